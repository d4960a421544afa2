#pragma once
// The filling picture inside the progress reward pop-up: the item's picture under a grey cover that
// shrinks as the item's progress grows, a bar and a percentage. Config takes the next item (an item
// found already full, from an offer never answered, is skipped and the next one taken), draws its
// saved progress and starts the fill: after half a second of real time the progress runs up by the
// level's increase (to 100 at most) over the settings' fill time with a haptic tick every 0.1 s, is
// saved, and the pop-up hears whether the item is now unlocked ("Unlocked", with a burst and the
// target sound, or "StillLocked" played on the animation helper).
//
// Authored: "m_itemImage", "m_fillImage" (the cover), "m_progressBar" (optional), "m_percentageText",
// "m_animationHelper", "m_percentageFormat" ("{0}%").
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}

namespace TQGameplay {

class InventoryItemData;
class PopUpProgressReward;

class ProgressRewardItem : public engine::Component {
    WC_TYPE_NAME(ProgressRewardItem)
public:
    static constexpr const char* UNLOCKED_ANIM = "Unlocked";
    static constexpr const char* STILL_LOCKED_ANIM = "StillLocked";
    static constexpr float LERP_WAIT = 0.5f;
    static constexpr float HAPTICS_EVERY_X_SECONDS = 0.1f;

    void Fields(engine::FieldSet& f) override;

    void Config(int levelForOverride, PopUpProgressReward* popUp);
    // The text, bar and cover for a percentage (rounded half to even in the text).
    void Draw(float percent);
    static std::string FormatPercent(const std::string& format, float percent);

    const InventoryItemData* GetItem() const { return m_itemData; }
    float GetCurrentProgress() const { return m_currentProgress; }

private:
    engine::Routine Fill();

    engine::Handle<engine::ui::Image> m_itemImage;
    engine::Handle<engine::ui::Image> m_fillImage;
    engine::Handle<engine::ui::Image> m_progressBar;
    engine::Handle<engine::ui::Text> m_percentageText;
    engine::Handle<TQCore::AnimatorHelper> m_animationHelper;
    std::string m_percentageFormat = "{0}%";

    const InventoryItemData* m_itemData = nullptr;
    float m_currentProgress = 0;
    int m_levelForOverride = 0;
    engine::Handle<PopUpProgressReward> m_popUp;
};

} // namespace TQGameplay
