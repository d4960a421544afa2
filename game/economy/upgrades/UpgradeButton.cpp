/*
 * Keeps one upgrade's button in step with the upgrade manager and the bank, and carries out its
 * purchase. Refresh rereads cost, value, level and balance and picks the look; start, enabling,
 * balance changes and the end of the press animation all lead to it. OnPress charges the bank
 * before it raises the level, then saves the purchase marks. Those marks, stored per upgrade type,
 * together with the count Start keeps of affordable starts, decide in UpdateHint whether the arrow
 * shows.
 */
#include "game/economy/upgrades/UpgradeButton.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/bank/BaseBank.h"
#include "game/economy/upgrades/UpgradeData.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/text/NumberFormat.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(UpgradeButton);
WC_REQUIRE_ANIMATION_STATES(UpgradeButton, UpgradeButton::ANIM_DEFAULT, UpgradeButton::ANIM_DISABLED,
                            UpgradeButton::ANIM_MAXED, UpgradeButton::ANIM_SHAKE,
                            UpgradeButton::ANIM_PRESSED);

namespace {
// A missing bank counts as a balance of 0, so upgrades with a price look unaffordable.
std::int64_t Balance() {
    const BaseBank* bank = BaseBank::Instance();
    return bank ? bank->Money() : 0;
}

void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.Get()) {
        t->SetText(value);
    }
}
} // namespace

void UpgradeButton::Fields(engine::FieldSet& f) {
    f.Field("m_levelFormat", m_levelFormat);
    f.Field("m_costText", m_costText);
    f.Field("m_nameText", m_nameText);
    f.Field("m_upgradeType", m_upgradeType);
    f.Field("m_levelText", m_levelText);
    f.Field("m_valueText", m_valueText);
    f.Field("m_FTUEUpgradeArrow", m_FTUEUpgradeArrow);
    f.Field("m_uiBlocker", m_uiBlocker);
    f.Field("m_onPressVFX", m_onPressVFX);
    f.Field("m_costType", m_costType);
    f.Field("m_animatorHelper", m_animatorHelper);
    f.Field("m_button", m_button);
}

void UpgradeButton::Awake() {
    // An authored helper wins; otherwise one on the same object is used.
    if (!m_animatorHelper) {
        m_animatorHelper = GetComponent<TQCore::AnimatorHelper>();
    }
    m_click.Listen(m_button.Get(), this, &UpgradeButton::OnPress);
}

void UpgradeButton::Start() {
    UpgradeManager* manager = UpgradeManager::Instance();
    if (manager) {
        SetText(m_nameText, manager->GetName(m_upgradeType));
        // Counts this start as one more time the upgrade was affordable. It has to precede Refresh
        // below, whose hint check reads the count.
        if (Balance() >= manager->GetCost(m_upgradeType)) {
            Corvane::IncrementAndSetInt(SaveKeys::UPGRADE_AFFORD_COST, 0, m_upgradeType, 1);
        }
        // A negative order leaves the button at its authored place among its siblings.
        if (const int order = manager->GetOrder(m_upgradeType); order >= 0) {
            GetTransform()->SetSiblingIndex(order);
        }
    }
    BaseBank::SubscribeMoneyValueChanged(
        BaseBank::BankTransactionDelegate::Bind(this, &UpgradeButton::BaseBank_MoneyValueChanged));
    m_subscribed = true;
    Refresh();
    m_started = true;
}

void UpgradeButton::OnEnable() {
    // Skips an enabling that comes before Start, which does the first refresh itself once name and
    // subscription are in place.
    if (m_started) {
        Refresh();
    }
}

// Hidden in mid-effect, the effect's timer stops with the button: the effect goes at once.
void UpgradeButton::OnDisable() {
    RemoveVfx();
}

void UpgradeButton::OnDestroy() {
    // A button destroyed before Start ran has no subscription to drop.
    if (m_subscribed) {
        BaseBank::UnsubscribeMoneyValueChanged(
            BaseBank::BankTransactionDelegate::Bind(this, &UpgradeButton::BaseBank_MoneyValueChanged));
    }
}

// Both arguments are ignored, since Refresh reads the balance again from the bank.
void UpgradeButton::BaseBank_MoneyValueChanged(std::int64_t, const std::string&) {
    Refresh();
}

TQCore::AnimatorHelper* UpgradeButton::GetAnimatorHelper() const {
    return m_animatorHelper.Get();
}

engine::ui::Button* UpgradeButton::GetButton() const {
    return m_button.Get();
}

// Looks at the price alone, so it can be true for an upgrade already at its level cap.
bool UpgradeButton::CanAffordCost() const {
    const UpgradeManager* manager = UpgradeManager::Exist() ? UpgradeManager::Instance() : nullptr;
    return manager && Balance() >= manager->GetCost(m_upgradeType);
}

bool UpgradeButton::IsHintShowing() const {
    return m_FTUEUpgradeArrow && m_FTUEUpgradeArrow->IsActiveSelf();
}

void UpgradeButton::Look(const char* state) {
    if (TQCore::AnimatorHelper* helper = m_animatorHelper.Get()) {
        helper->Play(state, nullptr, 0, true);
    }
}

void UpgradeButton::SetInteractable(bool on) {
    if (engine::ui::Button* button = m_button.Get()) {
        button->SetInteractable(on);
    }
}

void UpgradeButton::Refresh() {
    UpgradeManager* manager = UpgradeManager::Instance();
    if (!manager) {
        return;
    }
    m_upgradeCost = manager->GetCost(m_upgradeType);
    SetText(m_costText, manager->GetCostFormatted(m_upgradeType));
    SetText(m_valueText, manager->GetValueFormatted(m_upgradeType));
    // Stored levels count from zero, so level 0 reads "Level 1" in the default format.
    SetText(m_levelText, TQCore::NumberFormat::Substitute(
                             m_levelFormat, std::to_string(manager->GetLevel(m_upgradeType) + 1)));
    const std::int64_t balance = Balance();
    // Comes before the cap check, whose early return would otherwise leave an old arrow showing on
    // a maxed upgrade.
    UpdateHint(balance, m_upgradeCost);
    if (manager->IsAtLevelCap(m_upgradeType)) {
        Look(ANIM_MAXED);
        SetInteractable(false);
        // Leaves before the affordability test, or a rich player would get the maxed button
        // enabled again.
        return;
    }
    // Only coin costs are built; a video cost would show the "UpgradeButton-RV" look.
    const bool affordable = balance >= m_upgradeCost;
    SetInteractable(affordable);
    Look(affordable ? ANIM_DEFAULT : ANIM_DISABLED);
}

void UpgradeButton::UpdateHint(std::int64_t balance, std::int64_t cost) {
    engine::GameObject* arrow = m_FTUEUpgradeArrow.Get();
    UpgradeManager* manager = UpgradeManager::Instance();
    if (!arrow || !manager) {
        return;
    }
    const UpgradeData* data = manager->GetUpgradeData(m_upgradeType);
    // Without upgrade data the value is -1, which switches the counting rule off.
    const int attempts = data ? data->Cost().attemptsWhilstAvailableBeforeUpgradeHint : -1;
    const int afforded = Corvane::GetInt(SaveKeys::UPGRADE_AFFORD_COST, 0, m_upgradeType);
    const bool boughtBefore = Corvane::GetBool(SaveKeys::UPGRADE_PURCHASED, false, m_upgradeType);
    const bool poor = balance < cost;
    // The arrow is hidden at the cap or when the balance is too low. An affordable upgrade that
    // was never bought shows it at once. One bought before needs enough affordable starts: with
    // attempts at 3, a count of 2 hides the arrow and 3 shows it, while -1 keeps it hidden.
    const bool hidden = manager->IsAtLevelCap(m_upgradeType) ||
                        ((afforded < attempts || attempts == -1 || poor) && (poor || boughtBefore));
    arrow->SetActive(!hidden);
    // Reported before the blocker asks about all hints, so the answer includes this button's new
    // state.
    manager->SetUpgradeHintActive(m_upgradeType, !hidden);
    if (data && data->Cost().forceUpgradeOnHint && m_uiBlocker) {
        m_uiBlocker->SetActive(manager->AreAllHintsActive());
    }
}

// Purchase stands last in the condition because it takes the money; any earlier reason to refuse
// stops before it.
void UpgradeButton::OnPress() {
    UpgradeManager* manager = UpgradeManager::Instance();
    BaseBank* bank = BaseBank::Instance();
    // The cap is checked before anything is charged.
    if (!manager || manager->IsAtLevelCap(m_upgradeType) || !bank ||
        !bank->Purchase(manager->GetCost(m_upgradeType))) {
        // The button stays off until a later Refresh finds the upgrade affordable and below its
        // cap.
        SetInteractable(false);
        return;
    }
    Corvane::PlaySFX(Corvane::GetAudioSoundList().UpgradeButton);
    // The count of affordable starts begins again at 0, so the next hint has to be earned anew.
    Corvane::SetInt(SaveKeys::UPGRADE_AFFORD_COST, 0, m_upgradeType);
    if (m_onPressVFX.IsSet()) {
        RemoveVfx();
        m_vfx = engine::Instantiate(m_onPressVFX, GetTransform());
        StartRoutine(RemoveVfxAfter(VFX_PRESS_SPAWN_TIME));
    }
    manager->Upgrade(m_upgradeType, false);
    Corvane::SetInt(SaveKeys::UPGRADE_UNAFFORD_COST, 0, m_upgradeType);
    // From now on UpdateHint applies the counting rule to this upgrade instead of showing the
    // arrow at once.
    Corvane::SetBool(SaveKeys::UPGRADE_PURCHASED, true, m_upgradeType);
    // Saves after all three marks are written, so they reach the store together.
    Corvane::Save();
    Refresh();
    // Replaces the disabled look Refresh may just have chosen if the next level costs too much.
    // The refresh after the press animation brings the right look back.
    Look(manager->IsAtLevelCap(m_upgradeType) ? ANIM_MAXED : ANIM_DEFAULT);
    StartRoutine(PressedLook());
}

// Waits a frame so that the look set by OnPress comes first, then plays the press. Without an
// animator helper there is no end to wait for, so it refreshes directly.
engine::Routine UpgradeButton::PressedLook() {
    co_await engine::NextFrame{};
    if (TQCore::AnimatorHelper* helper = m_animatorHelper.Get()) {
        // The callback holds a handle rather than a bare pointer, as the button may be gone when
        // the animation ends.
        engine::Handle<UpgradeButton> self(this);
        helper->Play(ANIM_PRESSED, [self] {
            if (UpgradeButton* b = self.Get()) {
                b->Refresh();
            }
        });
    } else {
        Refresh();
    }
}

// The wait belongs to the button, which is why OnDisable removes the effect itself.
engine::Routine UpgradeButton::RemoveVfxAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    RemoveVfx();
}

void UpgradeButton::RemoveVfx() {
    engine::Destroy(m_vfx.Get());
    m_vfx = {};
}

} // namespace TQGameplay
