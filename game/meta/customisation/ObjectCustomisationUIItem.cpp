/*
 * Shows one shop item as a button and carries out its press. Configure ties the button to an item,
 * and UpdateButton derives what is shown from the manager's current answers, so events and
 * finished actions simply call it again. OnPress equips an unlocked item, asks for a rewarded
 * video or buys with coins, in that order of preference. Answers that come later hold a handle to
 * the button, because the screen may have destroyed it by then. Balance and equip events are heard
 * only while the button is enabled.
 */
#include "game/meta/customisation/ObjectCustomisationUIItem.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/bank/BaseBank.h"
#include "game/meta/customisation/ObjectCustomisationAdLocations.h"
#include "game/meta/customisation/ObjectCustomisationEvents.h"
#include "game/meta/customisation/ObjectCustomisationItemData.h"
#include "game/meta/customisation/ObjectCustomisationManager.h"
#include "game/meta/rewards/ProgressRewardManager.h"
#include "game/persistence/Corvane.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/text/NumberFormat.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(ObjectCustomisationUIItem);
// Lists the states played in this class as well as ANIM_RANDOM_SELECTION_PICKED, which the screen
// plays through GetAnimator. A newly played state belongs here too.
WC_REQUIRE_ANIMATION_STATES(ObjectCustomisationUIItem, ObjectCustomisationUIItem::ANIM_EQUIPPED,
                            ObjectCustomisationUIItem::ANIM_EQUIP, ObjectCustomisationUIItem::ANIM_PURCHASE,
                            ObjectCustomisationUIItem::ANIM_RV_LOCKED,
                            ObjectCustomisationUIItem::ANIM_CANT_AFFORD,
                            ObjectCustomisationUIItem::ANIM_PROGRESS_REWARD,
                            ObjectCustomisationUIItem::ANIM_HIGHLIGHTED_AVAILABLE,
                            ObjectCustomisationUIItem::ANIM_RANDOM_SELECTION_PICK_HINT,
                            ObjectCustomisationUIItem::ANIM_RANDOM_SELECTION_PICKED);

namespace {
ObjectCustomisationManager* Shop() {
    return ObjectCustomisationManager::Exist() ? ObjectCustomisationManager::Instance() : nullptr;
}
void Show(engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}
} // namespace

void ObjectCustomisationUIItem::Fields(engine::FieldSet& f) {
    f.Field("m_icon", m_icon);
    f.Field("m_lockedImage", m_lockedImage);
    f.Field("m_unlockTextFormat", m_unlockTextFormat);
    f.Field("m_lockedText", m_lockedText);
    f.Field("m_price", m_price);
    f.Field("m_mainButton", m_mainButton);
    f.Field("m_videoRewardButton", m_videoRewardButton);
    f.Field("m_animator", m_animator);
    f.Field("m_vfx", m_vfx);
    f.Field("m_vfxParent", m_vfxParent);
    f.Field("m_priceFormat", m_priceFormat);
}

// An authored animator takes precedence over one on the same object. Both buttons lead to OnPress,
// which goes by the item's state and not by which button was hit.
void ObjectCustomisationUIItem::Awake() {
    if (!m_animator) {
        m_animator = GetComponent<TQCore::AnimatorHelper>();
    }
    m_main.Listen(m_mainButton.Get(), this, &ObjectCustomisationUIItem::OnPress);
    m_video.Listen(m_videoRewardButton.Get(), this, &ObjectCustomisationUIItem::OnPress);
}

// The guard prevents a double subscription. The update at the end catches up with changes missed
// while disabled; before Configure it does nothing, as there is no item yet.
void ObjectCustomisationUIItem::OnEnable() {
    if (m_listening) {
        return;
    }
    BaseBank::SubscribeMoneyValueChanged(BaseBank::BankTransactionDelegate::Bind(
        this, &ObjectCustomisationUIItem::BaseBank_MoneyValueChanged));
    ObjectCustomisationEvents::SubscribeItemEquipped(ObjectCustomisationEvents::ItemDelegate::Bind(
        this, &ObjectCustomisationUIItem::ObjectCustomisationEvents_ItemEquipped));
    m_listening = true;
    UpdateButton();
}

void ObjectCustomisationUIItem::OnDisable() {
    if (!m_listening) {
        return;
    }
    BaseBank::UnsubscribeMoneyValueChanged(BaseBank::BankTransactionDelegate::Bind(
        this, &ObjectCustomisationUIItem::BaseBank_MoneyValueChanged));
    ObjectCustomisationEvents::UnsubscribeItemEquipped(ObjectCustomisationEvents::ItemDelegate::Bind(
        this, &ObjectCustomisationUIItem::ObjectCustomisationEvents_ItemEquipped));
    m_listening = false;
}

void ObjectCustomisationUIItem::BaseBank_MoneyValueChanged(std::int64_t, const std::string&) {
    UpdateButton();
}

void ObjectCustomisationUIItem::ObjectCustomisationEvents_ItemEquipped(const ObjectCustomisationItemData*) {
    UpdateButton();
}

// Binds the button to an item and draws it. Null clears the binding and returns early, leaving the
// visuals as they were.
void ObjectCustomisationUIItem::Configure(ObjectCustomisationItemData* item) {
    m_customisationItemData = item;
    m_clientId = item ? item->clientID : std::string();
    m_upgradeCategory = item ? item->category : nullptr;
    if (!item) {
        return;
    }
    item->displayImage.ApplyTo(m_icon.Get());
    if (m_priceFormat.empty()) {
        if (engine::ui::Text* price = m_price.Get()) {
            // The number is grouped before it goes into the pattern, so 1500 is inserted as 1,500.
            price->SetText(
                TQCore::NumberFormat::Substitute("${0}", TQCore::NumberFormat::Format(item->price, "#,##0")));
        }
    }
    UpdateButton();
    ObjectCustomisationManager* shop = Shop();
    // Counts an offer only for a reward-video item that is still locked. It happens per Configure,
    // so opening the category again counts again.
    if (shop && item->isRewardVideo && !shop->HasUnlocked(m_clientId)) {
        Corvane::IncreaseRewardAdOfferedCount();
    }
}

// True for a reward-video item and for a progress reward the player skipped, which can then be had
// by video. It does not look at whether the item is unlocked; callers check that themselves.
bool ObjectCustomisationUIItem::IsVideoUnlock() const {
    const ObjectCustomisationManager* shop = Shop();
    const ObjectCustomisationItemData* item = m_customisationItemData;
    return item && (item->isRewardVideo || (shop && shop->IsProgressRewardSkipped(m_clientId)));
}

// Reads everything afresh and keeps no earlier result, so repeated calls are harmless. Without a
// manager or an item it changes nothing.
void ObjectCustomisationUIItem::UpdateButton() {
    const ObjectCustomisationManager* shop = Shop();
    const ObjectCustomisationItemData* item = m_customisationItemData;
    if (!shop || !item) {
        return;
    }
    const bool unlocked = shop->HasUnlocked(m_clientId);
    const bool video = IsVideoUnlock();
    const bool affordable = shop->CanAfford(m_clientId, true);
    const bool equipped = shop->IsEquipped(m_clientId);
    const bool multi = shop->IsItemMultiEquip(m_clientId);
    const bool progress = shop->IsProgressReward(m_clientId);

    // Random-unlock items and progress rewards are not bought with the button.
    const bool closedOff = !unlocked && (item->isRandomUnlock || (progress && !video));
    if (engine::ui::Button* main = m_mainButton.Get()) {
        // An unlocked item can be pressed whatever the balance. A multi-equip item can be pressed
        // even when it is not affordable, but closedOff overrules both affordability and
        // multi-equip.
        main->SetInteractable((unlocked || affordable || multi) && !closedOff);
    }
    Show(m_videoRewardButton ? m_videoRewardButton->GetGameObject() : nullptr, video && !unlocked);
    Show(m_price ? m_price->GetGameObject() : nullptr, !unlocked && !video && !item->isRandomUnlock);
    Show(m_lockedImage.Get(), !unlocked);

    // The first match wins, so the order matters: ownership hides the other states, and a progress
    // reward shows as such before its price is considered. A locked video item reaches
    // ANIM_RV_LOCKED only if CanAfford accepted it.
    const char* state = unlocked               ? (equipped ? ANIM_EQUIPPED : ANIM_EQUIP)
                        : (!video && progress) ? ANIM_PROGRESS_REWARD
                        : !affordable          ? ANIM_CANT_AFFORD
                        : video                ? ANIM_RV_LOCKED
                                               : ANIM_HIGHLIGHTED_AVAILABLE;
    m_shownState = state;
    Play(state);
    if (engine::ui::Text* text = m_lockedText.Get()) {
        const int level = shop->GetUnlockLevel(item);
        // The level counts from zero and is shown from one: level 4 reads 5. NEVER has no number
        // to show and becomes a dash.
        text->SetText(m_unlockTextFormat + " " +
                      (level == ProgressRewardManager::NEVER ? std::string("-") : std::to_string(level + 1)));
    }
}

void ObjectCustomisationUIItem::Play(const char* state) {
    if (TQCore::AnimatorHelper* helper = m_animator.Get()) {
        helper->Play(state);
    }
}

// Bypasses m_shownState, and nothing here ends the highlight; it lasts until UpdateButton plays
// the regular state again.
void ObjectCustomisationUIItem::PlayPickHint() {
    Play(ANIM_RANDOM_SELECTION_PICK_HINT);
}

// Keeps at most one effect on the button: a new one replaces the last, even if its time is not up.
// Without an authored effect it does nothing.
void ObjectCustomisationUIItem::ShowEffect() {
    if (!m_vfx.IsSet()) {
        return;
    }
    if (engine::GameObject* old = m_effect.Get()) {
        engine::Destroy(old);
    }
    m_effect = engine::Instantiate(m_vfx, m_vfxParent ? m_vfxParent.Get() : GetTransform());
    // The routine gets its own copy of the handle. When the timer of a replaced effect runs out,
    // it finds its own effect gone and leaves the newer one alone.
    StartRoutine(RemoveEffectAfter(EFFECT_TIME, m_effect));
}

engine::Routine ObjectCustomisationUIItem::RemoveEffectAfter(float seconds,
                                                             engine::Handle<engine::GameObject> effect) {
    co_await engine::WaitSeconds{seconds};
    if (engine::GameObject* go = effect.Get()) {
        engine::Destroy(go);
    }
}

// A press during a pending video request is dropped, so one button cannot have two requests open.
void ObjectCustomisationUIItem::OnPress() {
    ObjectCustomisationManager* shop = Shop();
    ObjectCustomisationItemData* item = m_customisationItemData;
    if (!shop || !item || m_videoPending) {
        return;
    }
    // Sent before the outcome is known, so the screen blocks input for a moment even when the
    // purchase then fails.
    ObjectCustomisationEvents::SendObjectCustomisationButtonPressed();
    if (shop->HasUnlocked(m_clientId)) {
        ShowEffect();
        // In a category that allows several items, this press can also take the item off.
        shop->EquipCustomisation(item);
    } else if (IsVideoUnlock()) {
        // Set before the request: the ad service may answer inside the call.
        m_videoPending = true;
        // The callbacks capture this handle instead of a raw pointer: switching tabs destroys the
        // button, and a late answer then finds the handle empty.
        engine::Handle<ObjectCustomisationUIItem> self(this);
        Corvane::ShowRewardAd(
            ObjectCustomisationAdLocations::UNLOCK_ITEM,
            [self] {
                if (ObjectCustomisationUIItem* button = self.Get()) {
                    button->m_videoPending = false;
                    button->ShowEffect();
                    if (ObjectCustomisationManager* s = Shop()) {
                        // The unlock comes before the update below, which would otherwise still
                        // draw the item as locked.
                        s->UnlockCustomisation(button->m_customisationItemData, true);
                    }
                    button->UpdateButton();
                }
            },
            [self] {
                if (ObjectCustomisationUIItem* button = self.Get()) {
                    // Without a reward only the flag is reset, so the video can be asked for
                    // again.
                    button->m_videoPending = false;
                }
            });
        // Skips the update at the end; the reward callback does its own once the answer is in.
        return;
    } else {
        BaseBank* bank = BaseBank::Instance();
        // The unlock follows only when the bank accepted the price; a refused purchase falls
        // through to the plain update.
        if (bank && bank->Purchase(item->price)) {
            ShowEffect();
            shop->PurchaseCustomisation(item, true);
            // After the purchase's own refresh, so the purchase plays before the button settles.
            engine::Handle<ObjectCustomisationUIItem> self(this);
            if (TQCore::AnimatorHelper* helper = m_animator.Get()) {
                helper->Play(ANIM_PURCHASE, [self] {
                    if (ObjectCustomisationUIItem* button = self.Get()) {
                        button->UpdateButton();
                    }
                });
                // Returning here keeps the final UpdateButton from replacing the purchase
                // animation at once. Without an animator there is no callback, so the code goes on
                // to that update.
                return;
            }
        }
    }
    UpdateButton();
}

TQCore::AnimatorHelper* ObjectCustomisationUIItem::GetAnimator() const {
    return m_animator.Get();
}

engine::ui::Button* ObjectCustomisationUIItem::GetMainButton() const {
    return m_mainButton.Get();
}

bool ObjectCustomisationUIItem::IsMainButtonInteractable() const {
    return m_mainButton && m_mainButton->GetInteractable();
}

// Checks the whole hierarchy, so the video button counts as hidden when a parent is inactive, and
// also when none is authored.
bool ObjectCustomisationUIItem::IsVideoButtonShown() const {
    return m_videoRewardButton && m_videoRewardButton->GetGameObject()->IsActiveInHierarchy();
}

bool ObjectCustomisationUIItem::IsPriceShown() const {
    return m_price && m_price->GetGameObject()->IsActiveInHierarchy();
}

} // namespace TQGameplay
