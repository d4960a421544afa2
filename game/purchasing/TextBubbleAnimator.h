#pragma once
// A short text bubble (the bag-full warning, a storage upgrade notice) that flashes and hides again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace TQCore {
class AnimatorHelper;
}

class TextBubbleAnimator : public engine::Component {
    WC_TYPE_NAME(TextBubbleAnimator)
public:
    static constexpr const char* ANIM_WARNING = "Warning";
    static constexpr const char* ANIM_NOTIFICATION = "Notification";
    static constexpr const char* ANIM_HIDDEN = "Hidden";
    static constexpr float CROSS_FADE_WARNING = 0.1f;
    static constexpr float CROSS_FADE_NOTIFICATION = 0.1f;

    // Takes the animator helper on this object.
    void Awake() override;

    // Each returns to "Hidden" when it has played.
    void PlayWarning();
    void PlayNotification();
    void PlayHidden();

private:
    TQCore::AnimatorHelper* Helper() const;
    void PlayThenHide(const char* state, float crossFade);

    engine::Handle<TQCore::AnimatorHelper> m_animator;
};
