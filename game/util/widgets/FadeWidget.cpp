/*
 * Runs a fade as two routines with the same duration and ease, one for the image's colour and one
 * for the group's alpha. Fade stops whatever an earlier call left running before it starts them.
 * The alpha routine carries the completion callback, so it alone decides when the fade is over and
 * what IsFading reports. Awake has to find the group before it starts the authored action, since
 * Fade and Hide both write to it.
 */
#include "game/util/widgets/FadeWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/util/tweens/AutoExtensions.h"
#include "game/util/tweens/RoutineRunner.h"

#include <utility>

namespace TQCore {

WC_REGISTER_COMPONENT(FadeWidget);

void FadeWidget::Fields(engine::FieldSet& f) {
    f.Field("m_opaqueColor", m_opaqueColor);
    f.Field("m_transparentColor", m_transparentColor);
    f.Field("m_backgroundImage", m_backgroundImage);
    f.Field("m_fadeTimeMs", m_fadeTimeMs);
    f.Field("m_fadeType", m_fadeType);
    f.Field("m_fadeActionOnStart", m_fadeActionOnStart);
}

void FadeWidget::Awake() {
    m_canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    // With the default action NOTHING this hides the widget, so its object is deactivated as soon
    // as it wakes.
    Fade(m_fadeActionOnStart);
}

void FadeWidget::OnDestroy() {
    StopRoutines();
}

void FadeWidget::Fade(FadeAction fadeAction, Callback fadeCompleteCallback, TQEase::Type easeType,
                      int timeOverrideMs) {
    // A fade that is replaced midway never calls its own callback.
    StopRoutines();
    if (fadeAction != FadeAction::FADE_IN && fadeAction != FadeAction::FADE_OUT) {
        // Hidden before the callback, so that a new fade started from there is not undone by this
        // call.
        Hide();
        if (fadeCompleteCallback) {
            fadeCompleteCallback();
        }
        return;
    }
    const TQEase::Type ease = easeType == TQEase::Type::NONE ? m_fadeType : easeType;
    // Only a negative override falls back to the stored time: -1 with the default 500 gives 0.5
    // seconds, and 0 is taken as a real duration of zero.
    const float seconds = static_cast<float>(timeOverrideMs >= 0 ? timeOverrideMs : m_fadeTimeMs) / 1000.0f;
    const bool fadeIn = fadeAction == FadeAction::FADE_IN;
    // An earlier fade out leaves the object inactive.
    GetGameObject()->SetActive(true);

    if (engine::ui::Image* image = m_backgroundImage.Get()) {
        m_colourRoutine =
            AutoExtensions::AutoLerpColourTo(image, fadeIn ? m_transparentColor : m_opaqueColor,
                                             fadeIn ? m_opaqueColor : m_transparentColor, seconds, ease);
    }
    // The group is written through a handle rather than tweened as a target, so that the fade still
    // ends (and calls back) without a group.
    engine::Handle<engine::ui::CanvasGroup> group = m_canvasGroup;
    auto writeAlpha = [group](float alpha) {
        if (engine::ui::CanvasGroup* g = group.Get()) {
            g->SetAlpha(alpha);
        }
    };
    Callback finished = std::move(fadeCompleteCallback);
    if (!fadeIn) {
        engine::Handle<FadeWidget> self(this);
        // Hides first, so a callback that starts the next fade in keeps its widget visible. The
        // callback sits outside the handle check and does not depend on the widget.
        finished = [self, callback = std::move(finished)] {
            if (FadeWidget* widget = self.Get()) {
                widget->Hide();
            }
            if (callback) {
                callback();
            }
        };
    }
    m_alphaRoutine = AutoExtensions::AutoLerpTo(fadeIn ? 0.0f : 1.0f, fadeIn ? 1.0f : 0.0f, seconds,
                                                std::move(writeAlpha), std::move(finished), ease, true);
}

// Leaves the routines alone: called directly during a fade, it does not cancel that fade or its
// callback.
void FadeWidget::Hide() {
    GetGameObject()->SetActive(false);
    if (engine::ui::CanvasGroup* group = m_canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

bool FadeWidget::IsFading() const {
    // Without a current world there is no scheduler to ask, and the answer is false.
    return engine::World::HasCurrent() && engine::World::Current().GetScheduler().IsRunning(m_alphaRoutine);
}

void FadeWidget::SetBackgroundImage(engine::ui::Image* image) {
    m_backgroundImage = image;
}

void FadeWidget::SetColours(engine::Color opaque, engine::Color transparent) {
    m_opaqueColor = opaque;
    m_transparentColor = transparent;
}

void FadeWidget::SetFadeTime(int fadeTimeMs, TQEase::Type ease) {
    m_fadeTimeMs = fadeTimeMs;
    m_fadeType = ease;
}

void FadeWidget::StopRoutines() {
    // OnDestroy also comes through here, possibly when no shared runner exists, and then there is
    // nothing to stop.
    if (!RoutineRunner::Exist()) {
        return;
    }
    RoutineRunner* runner = RoutineRunner::Instance();
    runner->Stop(m_colourRoutine);
    runner->Stop(m_alphaRoutine);
    // Emptied so that later calls do not refer to routines already stopped.
    m_colourRoutine = {};
    m_alphaRoutine = {};
}

} // namespace TQCore
