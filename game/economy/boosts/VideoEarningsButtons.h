#pragma once
// The pay-out buttons beside a reward: a plain collect, and a double or (once the double has been
// passed over often enough) a triple that plays a rewarded video first. Each press tells the owner
// which button was chosen, then reports the pay-out multiplier (1, 2 or 3) as the video's success.
// The collect button appears after its delay and the multiplier after its own, both in real time;
// while no rewarded video is available the multiplier stays hidden.
// Only the first press counts.
//
// The times the double was passed over are kept under "double_button_ignore_count" + earningsType.
//
// Authored: "m_collectButton", "m_doubleButton", "m_tripleButton", each {"m_anim": animator helper,
// "m_text": text, "m_button": button, "m_visual": object shown and hidden (the button's own object
// when absent)}.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/util/widgets/ClickListener.h"

#include <cstdint>
#include <functional>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}

namespace TQGameplay {

class VideoEarningsButtons : public engine::Component {
    WC_TYPE_NAME(VideoEarningsButtons)
public:
    enum class ButtonTypePressed : int { NONE = 0, COLLECT = 1, DOUBLE = 2, TRIPLE = 3 };

    struct ButtonConfig {
        engine::Handle<TQCore::AnimatorHelper> m_anim;
        engine::Handle<engine::ui::Text> m_text;
        engine::Handle<engine::ui::Button> m_button;
        engine::Handle<engine::GameObject> m_visual;
        void Fields(engine::FieldSet& f);
    };

    using ButtonClicked = std::function<void(ButtonTypePressed)>;
    using VideoSuccess = std::function<void(ButtonTypePressed, int multiplier)>;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // claimDelayOverrideSeconds above 0 replaces the settings' collect delay.
    void Config(std::int64_t amount, const TQGameSettings::VideoRewardButtonSettings& settings,
                ButtonClicked onButtonClicked, VideoSuccess onVideoSuccess, bool forceTriple = false,
                std::function<void()> onAdFailed = {}, float claimDelayOverrideSeconds = -1);
    // For owners that only want to hear which button was chosen.
    void Config(std::int64_t amount, ButtonClicked onButtonClicked);

    void OnCollectPressed();
    void OnDoublePressed();
    void OnTriplePressed();
    void OnVideoSuccess();
    void OnRewardAdPressed(ButtonTypePressed type);
    void AdFailed();
    void UpdateAmount(std::int64_t amount) { m_amount = amount; }

    std::int64_t GetAmount() const { return m_amount; }
    ButtonTypePressed GetOffered() const { return m_videoRewardTryingToShow; }
    ButtonTypePressed GetPressed() const { return m_rewardPressed; }
    int GetIgnoreCount() const;

private:
    void Show(ButtonConfig& config, bool visible);
    // The video of a multiplier, through the facade; its success is the press.
    void RequestVideo(ButtonTypePressed type);
    void Press(ButtonTypePressed type);
    void CloseStep();
    void SetIgnoreCount(int count);
    engine::Routine ShowCollectAfter(float seconds);
    engine::Routine ShowMultiplierAfter(float seconds, bool forceTriple);

    ButtonConfig m_collectButton;
    ButtonConfig m_doubleButton;
    ButtonConfig m_tripleButton;
    std::int64_t m_amount = 0;
    ButtonTypePressed m_rewardPressed = ButtonTypePressed::NONE;
    ButtonTypePressed m_videoRewardTryingToShow = ButtonTypePressed::NONE;
    VideoSuccess m_videoSuccess;
    std::function<void()> m_onAdFailed;
    ButtonClicked m_onButtonClicked;
    engine::RoutineHandle m_collectDelay;
    engine::RoutineHandle m_multiplierDelay;
    TQGameSettings::VideoRewardButtonSettings m_settings;
    bool m_pressed = false;
    ClickListener m_clicks[3];
};

} // namespace TQGameplay
