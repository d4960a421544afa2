/*
 * Tracks whether a countdown badge is showing and plays the matching animation on each change.
 * Show and hide share one flag, which the end of the disappear animation reads again before it
 * deactivates the object. Without an animator helper, hiding deactivates at once.
 */
#include "game/util/widgets/CountdownTimer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/util/animation/AnimatorHelper.h"

namespace TQCore {

WC_REGISTER_COMPONENT(CountdownTimer);

void CountdownTimer::Fields(engine::FieldSet& f) {
    f.Field("m_radialImage", m_radialImage);
    f.Field("m_animatorHelper", m_animatorHelper);
}

void CountdownTimer::SetParts(engine::ui::Image* radialImage, AnimatorHelper* animatorHelper) {
    m_radialImage = radialImage;
    m_animatorHelper = animatorHelper;
}

void CountdownTimer::ShowCountdown() {
    if (m_isShowing) {
        return;
    }
    m_isShowing = true;
    if (AnimatorHelper* helper = m_animatorHelper.Get()) {
        helper->Play(ANIM_APPEAR);
    }
}

void CountdownTimer::HideCountdown() {
    // The flag starts false, so hiding a badge that was never shown leaves its object as it is.
    if (!m_isShowing) {
        return;
    }
    // Must be cleared before deactivate can run, which would otherwise take the badge for shown
    // again and leave it active.
    m_isShowing = false;
    engine::Handle<CountdownTimer> self(this);
    auto deactivate = [self] {
        // Shown again while disappearing: the badge stays.
        if (CountdownTimer* timer = self.Get(); timer && !timer->m_isShowing) {
            timer->GetGameObject()->SetActive(false);
        }
    };
    if (AnimatorHelper* helper = m_animatorHelper.Get()) {
        helper->Play(ANIM_DISAPPEAR, deactivate);
    } else {
        deactivate();
    }
}

void CountdownTimer::UpdateFillImage(float t) {
    if (engine::ui::Image* image = m_radialImage.Get()) {
        image->SetFillAmount(t);
    }
}

} // namespace TQCore
