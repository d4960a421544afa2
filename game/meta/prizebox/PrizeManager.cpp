/*
 * Works out prize amounts and decides when the pop-up may open, using the game settings and saved
 * counters. TryGiveKey adds to the key count that TryDoUnlockFlow later checks, and the pop-up is
 * then given nine amounts based on the saved chest index and visit count. Nothing here spends keys
 * or advances those two counters, so GetNextUnlocks repeats its answer until they or the settings
 * change.
 */
#include "game/meta/prizebox/PrizeManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/meta/prizebox/PopUpPrizeBox.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"

#include <algorithm>
#include <cmath>

namespace TQGameplay {

WC_REGISTER_COMPONENT(PrizeManager);

const TQGameSettings::PrizeBoxSettings& PrizeManager::Settings() {
    return Corvane::GetGameSettings().gameplaySettings.prizeBoxSettings;
}

bool PrizeManager::IsEnabled() const {
    return Settings().enabled;
}

bool PrizeManager::WillLevelGiveKey(int level) const {
    const int every = Settings().giveKeyEveryX;
    // The check for a positive interval must stay ahead of the remainder, which would otherwise
    // divide by zero. With an interval of 5, levels 5 and 10 give a key.
    return IsEnabled() && level != 0 && every > 0 && level % every == 0;
}

bool PrizeManager::TryGiveKey(int level) {
    if (!WillLevelGiveKey(level)) {
        return false;
    }
    Corvane::IncrementAndSetInt(SaveKeys::PRIZE_BOX_KEYS, 0, {}, 1);
    return true;
}

int PrizeManager::GetWrappedPrize(int index) const {
    const std::vector<std::int32_t>& order = Settings().prizeOrder;
    if (order.empty()) {
        return 0;
    }
    const int last = static_cast<int>(order.size()) - 1;
    const int repeat = Settings().repeatLastXPrizeOrder;
    // With 10 entries and a repeat of 3, last is 9, so indexes 10, 11, 12 and 13 read entries 7,
    // 8, 9 and 7.
    if (index > last) {
        // Back over the last `repeat` entries; without a positive repeat, the last entry stays.
        index = repeat > 0 ? last - repeat + 1 + (index - last - 1) % repeat : last;
    }
    // The clamp covers a repeat longer than the order: with 3 entries and a repeat of 5, index 3
    // works out as -2 and reads entry 0.
    return GetPrizeAmountScaled(order[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

int PrizeManager::GetPrizeAmountScaled(int prizeAmount) const {
    const int visits = std::max(0, Corvane::GetInt(SaveKeys::VISITS_TO_PRIZE_BOX_SCREEN, 0));
    // Adding 1 keeps the first visit from paying nothing. With a scalar of 1.5, 2 saved visits and
    // an amount of 25, this gives 112.5, which rounds to 112.
    const double scaled = static_cast<double>(Settings().prizeOrderScalar) * (visits + 1.0) * prizeAmount;
    // Halves to the even neighbour; held inside the int range.
    return static_cast<int>(std::clamp(std::nearbyint(scaled), -2147483648.0, 2147483647.0));
}

std::array<int, PrizeManager::NUMBER_OF_PRIZES> PrizeManager::GetNextUnlocks() const {
    const int current = std::max(0, Corvane::GetInt(SaveKeys::PRIZE_BOX_CURRENT_INDEX, 0));
    std::array<int, NUMBER_OF_PRIZES> unlocks{};
    for (int k = 0; k < NUMBER_OF_PRIZES; ++k) {
        unlocks[static_cast<std::size_t>(k)] = GetWrappedPrize(current + k);
    }
    return unlocks;
}

int PrizeManager::GetKeyCount() const {
    return Corvane::GetInt(SaveKeys::PRIZE_BOX_KEYS, 0);
}

bool PrizeManager::TryDoUnlockFlow(Callback callback) {
    if (PopUpPrizeBox::IsShowing()) {
        return false;
    }
    if (IsEnabled() && GetKeyCount() >= KEYS_NEEDED_FOR_UNLOCK) {
        // The callback is passed without a move because it is still needed below if no pop-up
        // comes back.
        if (PopUpPrizeBox* popUp =
                TQCore::UI::PopUpBase::ShowPopup<PopUpPrizeBox>(PopUpPrizeBox::PREFAB_NAME, callback)) {
            popUp->Config(GetNextUnlocks());
            return true;
        }
    }
    if (callback) {
        callback();
    }
    return false;
}

} // namespace TQGameplay
