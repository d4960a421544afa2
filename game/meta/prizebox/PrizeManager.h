#pragma once
// Prize boxes: completed levels earn keys (every giveKeyEveryX-th level), and with three keys the
// prize box pop-up opens: nine closed chests, one opened per key, coins inside (one chest may hold
// the next cosmetic instead). Amounts follow the remote prize order by chests opened over all visits,
// wrapping back over its last entries, scaled by the number of visits. The manager holds the rules;
// PopUpPrizeBox runs a visit.
//
// Saved (ints, no sub key): "prize_box_keys", "prize_box_current_index" (chests opened, all visits),
// "visits_to_prize_box_screen", "visits_to_prize_box_screen_no_cosmetic" (visits in a row without).
#include "game/core/SceneSingleton.h"

#include <array>
#include <functional>

namespace TQGameSettings {
struct PrizeBoxSettings;
}

namespace TQGameplay {

class PrizeManager : public SceneSingleton<PrizeManager> {
    WC_TYPE_NAME(PrizeManager)
public:
    static constexpr int NUMBER_OF_PRIZES = 9;
    static constexpr int KEYS_NEEDED_FOR_UNLOCK = 3;
    using Callback = std::function<void()>;

    bool IsEnabled() const;
    // Level 0 never gives a key, nor does any level when giveKeyEveryX is 0.
    bool WillLevelGiveKey(int level) const;
    bool TryGiveKey(int level);
    // The scaled amount of the chest opened `index`-th over all visits; 0 without a prize order.
    int GetWrappedPrize(int index) const;
    int GetPrizeAmountScaled(int prizeAmount) const;
    std::array<int, NUMBER_OF_PRIZES> GetNextUnlocks() const;
    int GetKeyCount() const;
    // Opens the pop-up with three keys or more; false (calling back at once, unless a prize box is
    // already showing) when it does not.
    bool TryDoUnlockFlow(Callback callback);

    static const TQGameSettings::PrizeBoxSettings& Settings();

protected:
    void Init() override {}
};

} // namespace TQGameplay
