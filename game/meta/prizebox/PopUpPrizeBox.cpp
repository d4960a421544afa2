/*
 * Runs a visit to a grid of chests that are opened with a limited set of keys. Config builds the
 * chests and keys; each accepted press in OnCellPressed draws the next prize, starts the chest's
 * opening and spends a key. When the last key is spent, UseKey starts either the offer of more
 * keys or an automatic close, and both wait for the openings still playing. Prizes are only
 * gathered during the visit; OnClosePrizePopUpPressed pays them out and updates the saved counters
 * once. A closed event with the result is raised on destruction.
 */
#include "game/meta/prizebox/PopUpPrizeBox.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/events/GameplayEvent.h"
#include "game/economy/bank/BaseBank.h"
#include "game/meta/cosmetics/CosmeticManager.h"
#include "game/meta/cosmetics/PopUpCosmeticUnlock.h"
#include "game/meta/prizebox/PrizeBoxCell.h"
#include "game/meta/prizebox/PrizeBoxKeyCell.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/audio/AudioSoundList.h"
#include "game/util/math/GameRandom.h"

#include <algorithm>

namespace TQGameplay {

WC_REGISTER_COMPONENT(PopUpPrizeBox);

namespace {
// Shared by all instances and kept outside them, so listeners can subscribe before a pop-up
// exists. It carries whether a cosmetic was drawn and the money gathered.
constinit GameplayEvent<bool, std::int64_t> g_popUpClosed{"PopUpClosed"};

engine::ui::Button* ButtonOf(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponentInChildren<engine::ui::Button>(true) : nullptr;
}
} // namespace

void PopUpPrizeBox::SubscribePopUpClosed(const ClosedDelegate& callback) {
    g_popUpClosed.Subscribe(callback);
}

void PopUpPrizeBox::UnsubscribePopUpClosed(const ClosedDelegate& callback) {
    g_popUpClosed.Unsubscribe(callback);
}

void PopUpPrizeBox::Fields(engine::FieldSet& f) {
    f.Field("m_chestTemplate", m_chestTemplate);
    f.Field("m_keyTemplate", m_keyTemplate);
    f.Field("m_chestGrid", m_chestGrid);
    f.Field("m_keyGrid", m_keyGrid);
    f.Field("m_moreKeysOffer", m_moreKeysOffer);
    f.Field("m_moreKeysAnimator", m_moreKeysAnimator);
    f.Field("m_closeButton", m_closeButton);
    f.Field("m_bestPrizeImage", m_bestPrizeImage);
    f.Struct("m_bestPrizeFallback", m_bestPrizeFallback);
}

void PopUpPrizeBox::Awake() {
    m_moreKeys.Listen(ButtonOf(m_moreKeysOffer), this, &PopUpPrizeBox::OnMoreKeysPressed);
    m_close.Listen(ButtonOf(m_closeButton), this, &PopUpPrizeBox::OnClosePrizePopUpPressed);
}

// Raising the event here covers every way the pop-up can go, and the prize members are still
// intact at this point. The money is the gathered total, whether or not it was collected.
void PopUpPrizeBox::OnDestroy() {
    if (g_popUpClosed.ListenerCount() > 0) {
        g_popUpClosed.Raise(!m_clientIDOfUnlock.empty(), m_prizeMoney);
    }
    s_isShowing = false;
    PopUpBase::OnDestroy();
}

void PopUpPrizeBox::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void PopUpPrizeBox::Config(const std::array<int, PrizeManager::NUMBER_OF_PRIZES>& unlocks) {
    m_unlocks = unlocks;
    Show(m_moreKeysOffer, false);
    Show(m_closeButton, false);
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    // The picture shows the cosmetic that would be won next; with no manager or nothing left to
    // unlock, the authored fallback is used.
    const CosmeticData* best = cosmetics ? cosmetics->GetNextUnlock(true) : nullptr;
    (best ? best->displayImage : m_bestPrizeFallback).ApplyTo(m_bestPrizeImage.Get());
    for (int i = 0; i < NUMBER_OF_CELLS; ++i) {
        engine::GameObject* go = engine::Instantiate(m_chestTemplate, m_chestGrid.Get());
        PrizeBoxCell* cell = go ? go->GetComponent<PrizeBoxCell>() : nullptr;
        if (!cell) {
            continue;
        }
        go->SetName("Chest" + std::to_string(i));
        cell->Config(this);
        // Only usable cells are stored, so m_cells may be shorter than the grid, and an index into
        // it need not equal the number in the chest's name.
        m_cells.emplace_back(cell);
    }
    for (int i = 0; i < NUMBER_OF_KEYS; ++i) {
        engine::GameObject* go = engine::Instantiate(m_keyTemplate, m_keyGrid.Get());
        PrizeBoxKeyCell* key = go ? go->GetComponent<PrizeBoxKeyCell>() : nullptr;
        if (!key) {
            continue;
        }
        go->SetName("Key" + std::to_string(i));
        key->ShowKey();
        m_keys.emplace_back(key);
    }
    s_isShowing = true;
    StartRoutine(Wiggle());
}

PrizeBoxCell* PopUpPrizeBox::GetCell(int index) const {
    return index >= 0 && index < static_cast<int>(m_cells.size())
               ? m_cells[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

// Three limits apply together: a key is left, the cap on openings is not reached, and the visit
// has not been collected. More keys therefore do not lift the cap.
bool PopUpPrizeBox::CanOpenMore() const {
    return m_keyIndex >= 0 && m_unlockIndex < MAX_CELLS_CAN_UNLOCK && !m_collected;
}

void PopUpPrizeBox::OnCellPressed(PrizeBoxCell* cell) {
    if (!cell || cell->IsOpen() || !CanOpenMore()) {
        return;
    }
    // Marked before anything else happens, so another press on the same chest is turned away by
    // IsOpen and cannot draw a second prize.
    cell->MarkOpen();
    const int value = GetNextUnlockValue();
    engine::Handle<PopUpPrizeBox> self(this);
    auto onOpened = [self] {
        if (PopUpPrizeBox* popUp = self.Get()) {
            popUp->OnCellOpened();
        }
    };
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    const CosmeticData* cosmetic =
        value == COSMETIC_VALUE && cosmetics ? cosmetics->GetNextUnlock(true) : nullptr;
    // Counted before the opening plays: an opening without an animation reports back at once.
    ++m_cellsWaitingToOpenFinish;
    if (cosmetic) {
        m_clientIDOfUnlock = cosmetic->clientID;
        cell->OpenWithTopPrize(cosmetic->displayImage, onOpened);
        // Shown, not given: the cosmetic is put on when the visit is collected.
        if (PopUpCosmeticUnlock* shown =
                TQCore::UI::PopUpBase::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::PREFAB_NAME)) {
            shown->Config(cosmetic, {}, true, false);
        }
        Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().PrizeBoxTopReward);
    } else {
        // A negative value counts as zero coins, so the visit's total cannot shrink. This branch
        // also takes a cosmetic value for which no cosmetic could be fetched.
        const int amount = std::max(0, value);
        cell->OpenWithCoins(amount, onOpened);
        m_prizeMoney += amount;
        Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().PrizeBoxCoins);
    }
    // Comes last because spending the final key starts a routine that waits on
    // m_cellsWaitingToOpenFinish; had this chest not been counted yet, the wait could end at once.
    UseKey();
}

void PopUpPrizeBox::OnCellOpened() {
    --m_cellsWaitingToOpenFinish;
}

// Returns which opening of this visit should hold the cosmetic, or -1 when no order is configured.
// The saved visit count picks the entry, and it is raised only on collection, so it does not move
// between chests.
int PopUpPrizeBox::DesignatedCosmeticPosition() const {
    const std::vector<std::int32_t>& order = PrizeManager::Settings().cosmeticUnlockOrder;
    if (order.empty()) {
        return -1;
    }
    const int last = static_cast<int>(order.size()) - 1;
    const int repeat = PrizeManager::Settings().repeatLastCosmeticUnlockOrder;
    int visit = std::max(0, Corvane::GetInt(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN, 0));
    if (visit > last) {
        // Past the end, the last `repeat` entries cycle. With five entries and a repeat of 2,
        // visits 5, 6 and 7 use entries 3, 4 and 3; with a repeat of 0 they all use entry 4. A
        // repeat larger than the list can give a negative index, which the clamp below turns into
        // 0.
        visit = repeat > 0 ? last - repeat + 1 + (visit - last - 1) % repeat : last;
    }
    return order[static_cast<std::size_t>(std::clamp(visit, 0, last))];
}

// Each call uses up one opening, cosmetic or not. If the designated position is 2, openings 0 and
// 1 pay m_unlocks[0] and [1], opening 2 gives the cosmetic, and opening 3 pays m_unlocks[3]; entry
// 2 is passed over.
int PopUpPrizeBox::GetNextUnlockValue() {
    const int i = m_unlockIndex++;
    CosmeticManager* cosmetics = CosmeticManager::Instance();
    const bool hasNext =
        cosmetics && cosmetics->GetNextUnlock(true) && !cosmetics->HasUnlockedAllItemsInCosmeticOrder();
    const bool forced = Corvane::GetInt(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0) >=
                        PrizeManager::Settings().forceCosmeticAfterX;
    if (hasNext && !m_forceCosmeticApplied && (i == DesignatedCosmeticPosition() || forced)) {
        // Forced once per visit, so a forced cosmetic is never followed by another.
        m_forceCosmeticApplied = m_forceCosmeticApplied || forced;
        return COSMETIC_VALUE;
    }
    return m_unlocks[static_cast<std::size_t>(std::clamp(i, 0, PrizeManager::NUMBER_OF_PRIZES - 1))];
}

// Keys are spent from the highest index down, and -1 means none are left. The index drops even if
// the key's cell is missing, so the number of openings does not depend on the visuals.
void PopUpPrizeBox::UseKey() {
    if (m_keyIndex >= 0 && m_keyIndex < static_cast<int>(m_keys.size())) {
        if (PrizeBoxKeyCell* key = m_keys[static_cast<std::size_t>(m_keyIndex)].Get()) {
            key->UseKey();
        }
    }
    --m_keyIndex;
    if (m_keyIndex >= 0) {
        return;
    }
    if (GetExtraKeySets() < MAX_REWARD_VIDEOS) {
        RestartOfferFlow();
        return;
    }
    if (m_closeDelay) {
        StopRoutine(m_closeDelay);
    }
    m_closeDelay = StartRoutine(CloseWhenOpened());
}

// m_closeDelay holds either the offer routine or the automatic close. The old one is stopped
// before a new one starts, so the two never run side by side through this handle.
void PopUpPrizeBox::RestartOfferFlow() {
    if (m_closeDelay) {
        StopRoutine(m_closeDelay);
        m_closeDelay = {};
    }
    Show(m_closeButton, false);
    m_closeDelay = StartRoutine(OfferFlow());
}

// Lets chests opened in quick succession all finish; the counter goes up in OnCellPressed and down
// in OnCellOpened.
engine::Routine PopUpPrizeBox::WaitForOpenings() {
    engine::WaitUntil opened{[this] { return m_cellsWaitingToOpenFinish <= 0; }};
    co_await opened;
}

// The close button trails the offer by the configured time: 2500 milliseconds become 2 whole
// seconds.
engine::Routine PopUpPrizeBox::OfferFlow() {
    co_await WaitForOpenings();
    Show(m_moreKeysOffer, true);
    if (TQCore::AnimatorHelper* helper = m_moreKeysAnimator.Get()) {
        helper->Play(ANIM_DOUBLE_BUTTON_INTRO);
    }
    Corvane::IncreaseRewardAdOfferedCount();
    // Whole seconds: the remainder of the milliseconds is dropped.
    const std::int64_t seconds = PrizeManager::Settings().timeBeforeNoThanksAppears / 1000;
    co_await engine::WaitSeconds{static_cast<float>(seconds)};
    Show(m_closeButton, true);
}

// Used when no further key set can be offered. A close pressed during the delay is harmless,
// because the later call finds m_collected set.
engine::Routine PopUpPrizeBox::CloseWhenOpened() {
    co_await WaitForOpenings();
    co_await engine::WaitSeconds{CLOSE_DELAY};
    OnClosePrizePopUpPressed();
}

engine::Routine PopUpPrizeBox::Wiggle() {
    while (true) {
        // The wait stands at the top of the loop so that `continue` on an empty grid still yields.
        // The empty check also keeps the upper bound below from becoming -1.
        co_await engine::WaitSeconds{TIME_BETWEEN_WIGGLES};
        if (m_cells.empty()) {
            continue;
        }
        TQCore::IRandomSource& random =
            m_ownRandom ? static_cast<TQCore::IRandomSource&>(*m_ownRandom) : TQCore::GameRandom::Shared();
        const int pick = TQCore::GameRandom::RangeInt(random, 0, static_cast<int>(m_cells.size()) - 1);
        if (PrizeBoxCell* cell = m_cells[static_cast<std::size_t>(pick)].Get()) {
            cell->Wiggle();
        }
    }
}

void PopUpPrizeBox::OnMoreKeysPressed() {
    OnAdSuccess();
    Show(m_closeButton, true);
}

void PopUpPrizeBox::OnAdSuccess() {
    if (m_collected || GetExtraKeySets() >= MAX_REWARD_VIDEOS) {
        return;
    }
    ++m_attempts;
    ++m_numberOfRewardVideosWatched;
    // The pending offer routine must be stopped, or it would bring the close button back after its
    // delay. m_unlockIndex is left alone, so the new keys carry on with the prizes where the old
    // ones stopped.
    if (m_closeDelay) {
        StopRoutine(m_closeDelay);
        m_closeDelay = {};
    }
    Show(m_moreKeysOffer, false);
    Show(m_closeButton, false);
    m_keyIndex = NUMBER_OF_KEYS - 1;
    for (const engine::Handle<PrizeBoxKeyCell>& handle : m_keys) {
        if (PrizeBoxKeyCell* key = handle.Get()) {
            key->ShowKey();
            key->PlayRewardedAnim({});
        }
    }
}

void PopUpPrizeBox::OnAdFailed() {
    Show(m_closeButton, true);
}

void PopUpPrizeBox::OnClosePrizePopUpPressed() {
    if (m_collected) {
        return;
    }
    // Set first so that a second press or the delayed automatic close cannot pay out again.
    m_collected = true;
    // The saved index advances by the number of openings, so six opened chests add 6, including
    // one that held a cosmetic.
    Corvane::IncrementAndSetInt(SaveKeys::PRIZE_BOX_CURRENT_INDEX, 0, {}, m_unlockIndex);
    if (BaseBank* bank = BaseBank::Instance(); bank && m_prizeMoney > 0) {
        bank->AddMoney(m_prizeMoney, PRIZE_BOX_DESCRIPTION, COLLECT_REWARD_TYPE);
    }
    // The count of visits without a cosmetic, which GetNextUnlockValue compares with its limit,
    // grows by one here or starts again from zero.
    if (m_clientIDOfUnlock.empty()) {
        Corvane::IncrementAndSetInt(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0, {}, 1);
    } else {
        Corvane::SetInt(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 0);
        if (CosmeticManager* cosmetics = CosmeticManager::Instance()) {
            cosmetics->UnlockCosmeticWithClientID(m_clientIDOfUnlock, true);
        }
    }
    Corvane::IncrementAndSetInt(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN, 0, {}, 1);
    Corvane::SetInt(SaveKeys::PRIZE_BOX_KEYS, 0);
    Close();
}

bool PopUpPrizeBox::IsOfferShown() const {
    return m_moreKeysOffer && m_moreKeysOffer->IsActiveInHierarchy();
}

bool PopUpPrizeBox::IsCloseButtonShown() const {
    return m_closeButton && m_closeButton->IsActiveInHierarchy();
}

} // namespace TQGameplay
