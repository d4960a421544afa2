#pragma once
// A radial countdown badge: appears and disappears through its animator helper and shows progress
// as the radial fill of its image. Hiding deactivates the object once "Disappear" has played.
//
// Authored fields: "m_radialImage" (a radially filled image), "m_animatorHelper".
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}

namespace TQCore {

class AnimatorHelper;

class CountdownTimer : public engine::Component {
    WC_TYPE_NAME(CountdownTimer)
public:
    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* ANIM_DISAPPEAR = "Disappear";

    void Fields(engine::FieldSet& f) override;

    // Each only acts when it changes whether the badge is showing.
    void ShowCountdown();
    void HideCountdown();
    // t in 0..1.
    void UpdateFillImage(float t);

    bool IsShowing() const { return m_isShowing; }
    void SetParts(engine::ui::Image* radialImage, AnimatorHelper* animatorHelper);

private:
    engine::Handle<engine::ui::Image> m_radialImage;
    engine::Handle<AnimatorHelper> m_animatorHelper;
    bool m_isShowing = false;
};

} // namespace TQCore
