#pragma once
// A visit to the prize box: nine closed chests and three keys. Each chest pressed uses a key and opens
// on the next prize amount, or on the next cosmetic at this visit's designated opening (or on the
// first opening once enough visits in a row went without one). With the keys used, a "more keys"
// offer grants three more, twice at most, with a close button after a delay; after the last set the
// pop-up collects by itself two seconds after the openings have played. Collecting pays the coins
// into the bank ("prize_box", "collect"), puts the cosmetic won on, and moves the saved counters on.
//
// The back button does not close it. PopUpClosed(cosmetic won, coins) is raised as it goes.
//
// Authored: "m_chestTemplate", "m_keyTemplate" (PrizeBoxCell and PrizeBoxKeyCell templates),
// "m_chestGrid", "m_keyGrid" (where they are built, named "Chest0".."Chest8" and "Key0".."Key2"),
// "m_moreKeysOffer" (object holding its button), "m_moreKeysAnimator", "m_closeButton" (object
// holding its button), "m_bestPrizeImage", "m_bestPrizeFallback" (a picture).
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/events/GameplayDelegate.h"
#include "game/meta/prizebox/PrizeManager.h"
#include "game/meta/rewards/ItemPicture.h"
#include "game/services/PopUpBase.h"
#include "game/util/math/RandomSource.h"
#include "game/util/widgets/ClickListener.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
}
namespace TQCore {
class AnimatorHelper;
}

namespace TQGameplay {

class PrizeBoxCell;
class PrizeBoxKeyCell;

class PopUpPrizeBox : public TQCore::UI::PopUpBase {
    WC_TYPE_NAME(PopUpPrizeBox)
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpPrizeBox";
    static constexpr const char* PRIZE_BOX_DESCRIPTION = "prize_box";
    static constexpr const char* COLLECT_REWARD_TYPE = "collect";
    static constexpr int MAX_REWARD_VIDEOS = 2;
    static constexpr int NUMBER_OF_CELLS = 9;
    static constexpr int NUMBER_OF_KEYS = 3;
    static constexpr float TIME_BETWEEN_WIGGLES = 2.5f;
    static constexpr int MAX_CELLS_CAN_UNLOCK = 9;
    static constexpr float CLOSE_DELAY = 2.0f;
    static constexpr const char* ANIM_DOUBLE_BUTTON_INTRO = "DoubleButton-Intro";
    static constexpr const char* ANIM_DOUBLE_BUTTON_PULSE = "DoubleButton-Pulse";
    // The value of the chest that holds the cosmetic.
    static constexpr int COSMETIC_VALUE = -1;

    using ClosedDelegate = GameplayDelegate<bool /*cosmeticUnlocked*/, std::int64_t /*amountEarned*/>;
    static void SubscribePopUpClosed(const ClosedDelegate& callback);
    static void UnsubscribePopUpClosed(const ClosedDelegate& callback);

    static bool IsShowing() { return s_isShowing; }

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;
    bool AllowHardBackButtonPress() const override { return false; }

    void Config(const std::array<int, PrizeManager::NUMBER_OF_PRIZES>& unlocks);
    void OnCellPressed(PrizeBoxCell* cell);
    void OnMoreKeysPressed();
    void OnAdSuccess();
    void OnAdFailed();
    void OnClosePrizePopUpPressed();
    bool CanOpenMore() const;

    // For tests and the showcase.
    int GetKeysLeft() const { return m_keyIndex + 1; }
    int GetUnlockIndex() const { return m_unlockIndex; }
    std::int64_t GetPrizeMoney() const { return m_prizeMoney; }
    const std::string& GetClientIDOfUnlock() const { return m_clientIDOfUnlock; }
    int GetExtraKeySets() const { return m_attempts - 1; }
    bool IsOfferShown() const;
    bool IsCloseButtonShown() const;
    PrizeBoxCell* GetCell(int index) const;
    // A generator of its own for the shakes instead of the run's shared one (tests).
    void SetRandomSeed(std::uint64_t seed) { m_ownRandom.emplace(seed); }

private:
    // The value of the next opening: coins, or COSMETIC_VALUE.
    int GetNextUnlockValue();
    int DesignatedCosmeticPosition() const;
    void UseKey();
    void RestartOfferFlow();
    engine::Routine OfferFlow();
    engine::Routine CloseWhenOpened();
    engine::Routine Wiggle();
    engine::Routine WaitForOpenings();
    void OnCellOpened();
    static void Show(const engine::Handle<engine::GameObject>& object, bool shown);

    engine::TemplateRef m_chestTemplate;
    engine::TemplateRef m_keyTemplate;
    engine::Handle<engine::Transform> m_chestGrid;
    engine::Handle<engine::Transform> m_keyGrid;
    engine::Handle<engine::GameObject> m_moreKeysOffer;
    engine::Handle<TQCore::AnimatorHelper> m_moreKeysAnimator;
    engine::Handle<engine::GameObject> m_closeButton;
    engine::Handle<engine::ui::Image> m_bestPrizeImage;
    ItemPicture m_bestPrizeFallback;

    std::array<int, PrizeManager::NUMBER_OF_PRIZES> m_unlocks{};
    std::vector<engine::Handle<PrizeBoxCell>> m_cells;
    std::vector<engine::Handle<PrizeBoxKeyCell>> m_keys;
    int m_unlockIndex = 0;
    int m_keyIndex = NUMBER_OF_KEYS - 1;
    int m_numberOfRewardVideosWatched = 0;
    std::string m_clientIDOfUnlock;
    std::int64_t m_prizeMoney = 0;
    int m_cellsWaitingToOpenFinish = 0;
    int m_attempts = 1;
    bool m_forceCosmeticApplied = false;
    bool m_collected = false;
    engine::RoutineHandle m_closeDelay;
    std::optional<TQCore::SeededRandom> m_ownRandom;
    ClickListener m_moreKeys;
    ClickListener m_close;

    inline static bool s_isShowing = false;
};

} // namespace TQGameplay
