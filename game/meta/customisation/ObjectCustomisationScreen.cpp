/*
 * Builds the tabs and item buttons of the customisation shop and runs its random unlock. Start
 * spawns the tabs and hands one to OpenCategory, which replaces the item buttons, collects those
 * the random unlock may draw and refreshes its price and button. Item presses and balance changes
 * arrive as events, and a press starts a timed input block. The random unlock is a routine that
 * shares the input blocker with that timer, so m_randomRunning and m_blockRoutine together decide
 * which of the two hides it.
 */
#include "game/meta/customisation/ObjectCustomisationScreen.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/bank/BaseBank.h"
#include "game/meta/customisation/ObjectCustomisationCategoryData.h"
#include "game/meta/customisation/ObjectCustomisationCategoryUIItem.h"
#include "game/meta/customisation/ObjectCustomisationEvents.h"
#include "game/meta/customisation/ObjectCustomisationItemData.h"
#include "game/meta/customisation/ObjectCustomisationManager.h"
#include "game/meta/customisation/ObjectCustomisationUIItem.h"
#include "game/persistence/Corvane.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/math/GameRandom.h"
#include "game/util/text/NumberFormat.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(ObjectCustomisationScreen);

namespace {
// Null when no manager exists, so callers test the result before they use it.
ObjectCustomisationManager* Shop() {
    return ObjectCustomisationManager::Exist() ? ObjectCustomisationManager::Instance() : nullptr;
}
} // namespace

// The strings are the authored names listed in the header; renaming a member must leave its string
// as it is, or authored data no longer matches.
void ObjectCustomisationScreen::Fields(engine::FieldSet& f) {
    f.Field("m_upgradeTabsRoot", m_upgradeTabsRoot);
    f.Field("m_upgradePanelsRoot", m_upgradePanelsRoot);
    f.Field("m_tabTemplate", m_tabTemplate);
    f.Field("m_buttonTemplate", m_buttonTemplate);
    f.Field("m_blockInputForXAfterPressed", m_blockInputForXAfterPressed);
    f.Field("m_inputBlocker", m_inputBlocker);
    f.Field("m_unlockRandomText", m_unlockRandomText);
    f.Field("m_unlockRandomButton", m_unlockRandomButton);
    f.Field("m_minButtonsAvailable", m_minButtonsAvailable);
    f.Field("m_numberLoops", m_numberLoops);
    f.Field("m_delayTime", m_delayTime);
    f.Field("m_unlockRandomAnimatorHelper", m_unlockRandomAnimatorHelper);
}

void ObjectCustomisationScreen::Awake() {
    m_randomClick.Listen(m_unlockRandomButton.Get(), this, &ObjectCustomisationScreen::OnRandomUnlockPressed);
}

// Subscribes before it looks at the catalogue, so OnDestroy has the same two subscriptions to undo
// even when there turn out to be no tabs.
void ObjectCustomisationScreen::Start() {
    BaseBank::SubscribeMoneyValueChanged(BaseBank::BankTransactionDelegate::Bind(
        this, &ObjectCustomisationScreen::BaseBank_MoneyValueChanged));
    ObjectCustomisationEvents::SubscribeObjectCustomisationButtonPressed(
        ObjectCustomisationEvents::BasicDelegate::Bind(
            this, &ObjectCustomisationScreen::ObjectCustomisationEvents_ButtonPressed));
    m_listening = true;
    ShowBlocker(false);
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);
    CreateTabs();
    ObjectCustomisationManager* shop = Shop();
    if (!shop || m_spawnedTabs.empty()) {
        // No categories: nothing to open.
        RefreshRandomValues();
        return;
    }
    const ObjectCustomisationCategoryData* first = nullptr;
    // The forced tab counts only when the flag and a category are both set; otherwise the most
    // expensive affordable item chooses the category, and first stays null when there is no such
    // item.
    if (shop->ForceTab() && shop->TabToUse()) {
        first = shop->TabToUse();
    } else if (const ObjectCustomisationItemData* best = shop->FindMostExpensiveAffordableItem()) {
        first = best->category;
    }
    // A category without a spawned tab gives null here, as does a null first; both cases fall back
    // to the leftmost tab.
    ObjectCustomisationCategoryUIItem* tab = first ? GetTab(first) : nullptr;
    OpenCategory(tab ? tab : m_spawnedTabs.front().Get());
}

// m_listening is still false when Start never ran, and then there is nothing to undo. The
// delegates are bound again to the same object and methods as in Start.
void ObjectCustomisationScreen::OnDestroy() {
    if (!m_listening) {
        return;
    }
    BaseBank::UnsubscribeMoneyValueChanged(BaseBank::BankTransactionDelegate::Bind(
        this, &ObjectCustomisationScreen::BaseBank_MoneyValueChanged));
    ObjectCustomisationEvents::UnsubscribeObjectCustomisationButtonPressed(
        ObjectCustomisationEvents::BasicDelegate::Bind(
            this, &ObjectCustomisationScreen::ObjectCustomisationEvents_ButtonPressed));
    m_listening = false;
}

void ObjectCustomisationScreen::OnBackPressed() {
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(false);
    if (m_onComplete) {
        m_onComplete();
    }
}

void ObjectCustomisationScreen::CreateTabs() {
    ObjectCustomisationManager* shop = Shop();
    if (!shop) {
        return;
    }
    int index = 0;
    for (ObjectCustomisationCategoryData* category : shop->Categories()) {
        engine::GameObject* go = engine::Instantiate(m_tabTemplate, m_upgradeTabsRoot.Get());
        auto* tab = go ? go->GetComponent<ObjectCustomisationCategoryUIItem>() : nullptr;
        if (!tab) {
            continue;
        }
        go->SetName("Tab_" + category->clientID);
        // The index advances only for a tab that was really made. With three categories whose
        // second tab fails to spawn, the others get 0 and 1, without a gap.
        tab->Configure(category, this, index++);
        m_spawnedTabs.emplace_back(tab);
    }
}

ObjectCustomisationCategoryUIItem*
ObjectCustomisationScreen::GetTab(const ObjectCustomisationCategoryData* category) const {
    for (const engine::Handle<ObjectCustomisationCategoryUIItem>& handle : m_spawnedTabs) {
        if (ObjectCustomisationCategoryUIItem* tab = handle.Get(); tab && tab->GetCategory() == category) {
            return tab;
        }
    }
    return nullptr;
}

const ObjectCustomisationCategoryData* ObjectCustomisationScreen::GetOpenCategory() const {
    const ObjectCustomisationCategoryUIItem* tab = m_currentSelectedTab.Get();
    return tab ? tab->GetCategory() : nullptr;
}

// Makes the tab the open one and rebuilds the item buttons from scratch, also when it is open
// already. A null tab or a missing manager leaves the screen as it was.
void ObjectCustomisationScreen::OpenCategory(ObjectCustomisationCategoryUIItem* tab) {
    ObjectCustomisationManager* shop = Shop();
    if (!tab || !shop) {
        return;
    }
    if (ObjectCustomisationCategoryUIItem* old = m_currentSelectedTab.Get()) {
        old->SetDeselected();
    }
    // The buttons belong to the old category; their objects are destroyed before the handles are
    // dropped, since afterwards nothing here could reach them.
    for (const engine::Handle<ObjectCustomisationUIItem>& handle : m_spawnedButtons) {
        if (ObjectCustomisationUIItem* button = handle.Get()) {
            engine::Destroy(button->GetGameObject());
        }
    }
    m_spawnedButtons.clear();
    for (ObjectCustomisationItemData* item : shop->GetDataForCategory(tab->GetCategory())) {
        engine::GameObject* go = engine::Instantiate(m_buttonTemplate, m_upgradePanelsRoot.Get());
        auto* button = go ? go->GetComponent<ObjectCustomisationUIItem>() : nullptr;
        if (!button) {
            continue;
        }
        go->SetName("Item_" + item->clientID);
        button->Configure(item);
        m_spawnedButtons.emplace_back(button);
    }
    ObjectCustomisationEvents::SendCategorySelected(tab->GetCategory());
    m_currentSelectedTab = engine::Handle<ObjectCustomisationCategoryUIItem>(tab);
    tab->SetSelected();
    // Comes after the new buttons are in m_spawnedButtons and m_currentSelectedTab is set:
    // collecting reads the first, and the price refresh reads the second as well as the collected
    // list.
    CollectRandomUnlockButtons();
    RefreshRandomValues();
}

void ObjectCustomisationScreen::OnTabPressed(ObjectCustomisationCategoryUIItem* tab) {
    OpenCategory(tab);
    ObjectCustomisationEvents::SendCategorySelected(tab ? tab->GetCategory() : nullptr);
}

// Rebuilds the draw list from the spawned buttons: random-unlock items still locked. It must run
// again after each change of category or unlock, or the draw could land on an item the player
// already has.
void ObjectCustomisationScreen::CollectRandomUnlockButtons() {
    const ObjectCustomisationManager* shop = Shop();
    m_availableRandomUnlockButtons.clear();
    for (const engine::Handle<ObjectCustomisationUIItem>& handle : m_spawnedButtons) {
        const ObjectCustomisationUIItem* button = handle.Get();
        const ObjectCustomisationItemData* item = button ? button->GetItem() : nullptr;
        if (shop && item && item->isRandomUnlock && !shop->HasUnlocked(item->clientID)) {
            m_availableRandomUnlockButtons.push_back(handle);
        }
    }
}

// Recomputes price text, pressability, visibility and animation from the current state, so it can
// be called at any time. Without a manager the price is NO_PRICE and the button is not pressable.
void ObjectCustomisationScreen::RefreshRandomValues() {
    const ObjectCustomisationManager* shop = Shop();
    const ObjectCustomisationCategoryData* category = GetOpenCategory();
    const int price = shop ? shop->GetRandomUnlockPrice(category) : ObjectCustomisationManager::NO_PRICE;
    // NO_PRICE is -1 and would print as a number, so it is shown as a dash; a price of 1500 reads
    // 1,500.
    if (engine::ui::Text* text = m_unlockRandomText.Get()) {
        text->SetText(price == ObjectCustomisationManager::NO_PRICE
                          ? std::string("-")
                          : TQCore::NumberFormat::Format(price, "#,##0"));
    }
    // A running draw counts as not affordable, which keeps the button disabled when a balance
    // change refreshes it in the middle of the sweep.
    const bool affordable = shop && !m_randomRunning && shop->CanAffordRandomUnlock(category) &&
                            !m_availableRandomUnlockButtons.empty();
    if (engine::ui::Button* button = m_unlockRandomButton.Get()) {
        button->SetInteractable(affordable);
        // Strictly more than the minimum: with m_minButtonsAvailable at 2 the button shows while
        // three items are locked and disappears at two. At 0 it stays until the last one is won.
        button->GetGameObject()->SetActive(AvailableRandomUnlocks() > m_minButtonsAvailable);
    }
    if (TQCore::AnimatorHelper* helper = m_unlockRandomAnimatorHelper.Get()) {
        helper->Play(affordable ? ANIM_RANDOM_BUTTON_IDLE : ANIM_RANDOM_BUTTON_DEACTIVATED);
    }
}

// The amount and currency are ignored; the refresh asks the manager again whether the unlock can
// be paid for.
void ObjectCustomisationScreen::BaseBank_MoneyValueChanged(std::int64_t, const std::string&) {
    RefreshRandomValues();
}

void ObjectCustomisationScreen::ShowBlocker(bool shown) {
    if (engine::GameObject* blocker = m_inputBlocker.Get()) {
        blocker->SetActive(shown);
    }
}

// Looks at the whole hierarchy, so a blocker under an inactive parent does not count as blocking.
bool ObjectCustomisationScreen::IsInputBlocked() const {
    return m_inputBlocker && m_inputBlocker->IsActiveInHierarchy();
}

// Each press restarts the wait instead of adding a second one. With 0.75 seconds, presses at 0 and
// 0.5 keep the blocker up until 1.25; without the stop, the first wait would lift it at 0.75.
void ObjectCustomisationScreen::ObjectCustomisationEvents_ButtonPressed() {
    if (m_blockRoutine) {
        StopRoutine(m_blockRoutine);
    }
    m_blockRoutine = StartRoutine(BlockInputForAWhile());
}

engine::Routine ObjectCustomisationScreen::BlockInputForAWhile() {
    ShowBlocker(true);
    co_await engine::WaitSeconds{m_blockInputForXAfterPressed};
    // Cleared before the blocker is considered: an empty handle tells RandomUnlock that no timed
    // block is left, and keeps the next press from stopping a routine that is already ending.
    m_blockRoutine = {};
    // A random unlock keeps the blocker until it has ended.
    if (!m_randomRunning) {
        ShowBlocker(false);
    }
}

// Starts the draw only with at least one button to draw from, which RandomUnlock relies on for its
// range and its modulo by n.
void ObjectCustomisationScreen::OnRandomUnlockPressed() {
    ObjectCustomisationManager* shop = Shop();
    // Nothing left to draw from, or not affordable: the press does nothing.
    if (m_randomRunning || !shop || m_availableRandomUnlockButtons.empty() ||
        !shop->CanAffordRandomUnlock(GetOpenCategory())) {
        return;
    }
    StartRoutine(RandomUnlock());
}

engine::Routine ObjectCustomisationScreen::RandomUnlock() {
    m_randomRunning = true;
    ShowBlocker(true);
    RefreshRandomValues();
    // A copy, because OpenCategory can rebuild the member while the routine is suspended. The
    // indices and n stay valid, and a destroyed button merely yields an empty handle.
    const std::vector<engine::Handle<ObjectCustomisationUIItem>> buttons = m_availableRandomUnlockButtons;
    const int n = static_cast<int>(buttons.size());
    TQCore::IRandomSource& random =
        m_ownRandom ? static_cast<TQCore::IRandomSource&>(*m_ownRandom) : TQCore::GameRandom::Shared();
    // The winner is settled before the sweep begins; the animation has no influence on it.
    const int picked = TQCore::GameRandom::RangeInt(random, 0, n - 1);
    // The highlight goes round from the pick, slower each loop, and stops on it.
    for (int loop = 1; loop <= m_numberLoops; ++loop) {
        // With n = 5 and picked = 2 a loop visits 2, 3, 4, 0, 1.
        for (int j = 0; j < n; ++j) {
            if (ObjectCustomisationUIItem* button =
                    buttons[static_cast<std::size_t>((j + picked) % n)].Get()) {
                button->PlayPickHint();
            }
            Corvane::TriggerHaptics(TQHaptics::Haptics::HapticType::LIGHT);
            // The wait grows with the loop number: at 0.06 the three loops step every 0.06, 0.12
            // and 0.18 seconds, so five buttons take 1.8 seconds in all.
            co_await engine::WaitSeconds{m_delayTime * static_cast<float>(loop)};
        }
    }
    co_await engine::NextFrame{};
    ObjectCustomisationUIItem* winner = buttons[static_cast<std::size_t>(picked)].Get();
    if (winner) {
        // Puts the winner back to its normal state first, so that the picked animation does not
        // start from the sweep's highlight.
        winner->UpdateButton();
        engine::Handle<TQCore::AnimatorHelper> helper(winner->GetAnimator());
        co_await AnimationDeadline::PlayAndWait(helper,
                                                ObjectCustomisationUIItem::ANIM_RANDOM_SELECTION_PICKED, 0);
    }
    // Fetched only now, after the waits, since the manager, the open category and the price may
    // have changed while the routine was suspended.
    ObjectCustomisationManager* shop = Shop();
    const ObjectCustomisationCategoryData* category = GetOpenCategory();
    ObjectCustomisationItemData* item = winner ? winner->GetItem() : nullptr;
    BaseBank* bank = BaseBank::Instance();
    const int price = shop ? shop->GetRandomUnlockPrice(category) : ObjectCustomisationManager::NO_PRICE;
    // The price is paid when the draw lands; a balance spent meanwhile buys nothing.
    if (item && shop && bank && price != ObjectCustomisationManager::NO_PRICE && bank->Purchase(price)) {
        // The item takes on the price actually paid before the unlock is reported.
        item->price = price;
        shop->UnlockCustomisation(item, true);
        // Counted after the price was read and paid, so the rise applies to the next draw and not
        // to this one.
        shop->AddRandomUnlock(category);
    }
    // The list has to lose the item just won before the refresh below counts what is left.
    CollectRandomUnlockButtons();
    // Must be false before RefreshRandomValues, which otherwise keeps the button disabled, and
    // before a pending timed block ends, which otherwise leaves the blocker up.
    m_randomRunning = false;
    // With a timed block still running the blocker stays; that routine hides it when its wait is
    // over.
    if (!m_blockRoutine) {
        ShowBlocker(false);
    }
    RefreshRandomValues();
    // The sweep left its highlight on every button it passed.
    for (const engine::Handle<ObjectCustomisationUIItem>& handle : buttons) {
        if (ObjectCustomisationUIItem* button = handle.Get()) {
            button->UpdateButton();
        }
    }
}

} // namespace TQGameplay
