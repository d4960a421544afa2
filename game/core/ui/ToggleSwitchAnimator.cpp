/*
 * Drives a switch's look from a single position between 0 and 1. Play picks the target for a state
 * and either applies it at once or starts Slide, which feeds Apply new positions as it runs.
 * Whether a slide ends by itself, is replaced or is cut off by disabling, FinishSlide settles it
 * by applying the target and running the pending callback.
 */
#include "game/core/ui/ToggleSwitchAnimator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/screens/PopUpSettings.h"
#include "game/util/tweens/RoutineUtils.h"

#include <string_view>

namespace TQUserInterface {

WC_REGISTER_COMPONENT(ToggleSwitchAnimator);

namespace {
bool IsOnState(std::string_view s) {
    return s == PopUpSettings::ANIM_ON || s == PopUpSettings::ANIM_SLIDEON;
}
bool IsSlideState(std::string_view s) {
    return s == PopUpSettings::ANIM_SLIDEON || s == PopUpSettings::ANIM_SLIDEOFF;
}
} // namespace

void ToggleSwitchAnimator::Fields(engine::FieldSet& f) {
    f.Field("m_knob", m_knob);
    f.Field("m_track", m_track);
    f.Field("m_label", m_label);
    f.Field("m_icon", m_icon);
    f.Field("m_iconOffMark", m_iconOffMark);
    f.Field("m_onColor", m_onColor);
    f.Field("m_offColor", m_offColor);
    f.Field("m_knobTravel", m_knobTravel);
    f.Field("m_slideTime", m_slideTime);
}

bool ToggleSwitchAnimator::HasState(const std::string& state) const {
    return IsSlideState(state) || state == PopUpSettings::ANIM_ON || state == PopUpSettings::ANIM_OFF;
}

void ToggleSwitchAnimator::Play(const std::string& state, Callback onComplete) {
    if (!HasState(state)) {
        // An unknown state changes nothing but still calls back, so a caller waiting for
        // completion is not left hanging.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Must come before m_target changes: it snaps a running slide to its own end and runs its
    // callback, and the new slide starts from there.
    FinishSlide();
    m_target = IsOnState(state) ? 1.0f : 0.0f;
    if (IsSlideState(state) && m_slideTime > 0.0f && IsActiveAndEnabled()) {
        m_pending = std::move(onComplete);
        m_sliding = StartRoutine(Slide(m_position, m_target));
        return;
    }
    Apply(m_target);
    if (onComplete) {
        onComplete();
    }
}

engine::Routine ToggleSwitchAnimator::Slide(float from, float to) {
    co_await TQCore::RoutineUtils::LerpFloat(
        from, to, m_slideTime, [this](float p) { Apply(p); }, {}, TQCore::TQEase::Type::OUT_QUAD);
    // Cleared first so that FinishSlide does not stop the routine it is being called from.
    m_sliding = {};
    FinishSlide();
}

void ToggleSwitchAnimator::FinishSlide() {
    if (m_sliding) {
        StopRoutine(m_sliding);
        m_sliding = {};
    }
    Apply(m_target);
    // The callback is moved out and the field emptied before the call, so it runs once and may
    // itself call Play with a new callback.
    if (Callback done = std::move(m_pending)) {
        m_pending = {};
        done();
    }
}

void ToggleSwitchAnimator::OnDisable() {
    FinishSlide();
}

void ToggleSwitchAnimator::Apply(float position) {
    m_position = engine::Clamp01(position);
    if (auto* knob = m_knob ? m_knob->GetComponent<engine::ui::RectTransform>() : nullptr) {
        const engine::Vec2 at = knob->GetAnchoredPosition();
        knob->SetAnchoredPosition({engine::Lerp(-m_knobTravel, m_knobTravel, m_position), at.y});
    }
    if (auto* track = m_track ? m_track->GetComponent<engine::ui::Image>() : nullptr) {
        track->SetColor(engine::Color::Lerp(m_offColor, m_onColor, m_position));
    }
    const bool on = m_position >= 0.5f;
    if (auto* icon = m_icon ? m_icon->GetComponent<engine::ui::Image>() : nullptr) {
        // The authored icon colour is taken before the first write; later the icon could already
        // hold the off colour.
        if (!m_iconColorTaken) {
            m_iconOnColor = icon->GetColor();
            m_iconColorTaken = true;
        }
        icon->SetColor(on ? m_iconOnColor : m_offColor);
    }
    if (engine::GameObject* mark = m_iconOffMark.Get()) {
        mark->SetActive(!on);
    }
    if (auto* label = m_label ? m_label->GetComponent<engine::ui::Text>() : nullptr) {
        label->SetText(on ? "ON" : "OFF");
        if (auto* rect = m_label->GetComponent<engine::ui::RectTransform>()) {
            const engine::Vec2 at = rect->GetAnchoredPosition();
            // With the default travel of 50 the label sits at -27.5 when on and 27.5 when off,
            // opposite the knob at 50 or -50.
            rect->SetAnchoredPosition({on ? -m_knobTravel * 0.55f : m_knobTravel * 0.55f, at.y});
        }
    }
}

} // namespace TQUserInterface
