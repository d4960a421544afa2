#pragma once
// The interface animator of an on/off switch: "On" and "Off" set it at once, "SlideOn" and "SlideOff"
// slide the knob across and blend the track's colour over m_slideTime. The label, when there is one,
// reads "ON" or "OFF" on the side away from the knob. The row's icon, when given, turns to the off colour
// and shows its off mark (a slash) while the switch is off, so a muted sound reads as muted at a
// glance. A slide cut short (the pop-up closing, another
// state played) jumps to its end and still calls back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/services/IUIAnimator.h"

namespace TQUserInterface {

class ToggleSwitchAnimator : public engine::Component, public TQCore::UI::IUIAnimator {
    WC_TYPE_NAME(ToggleSwitchAnimator)
public:
    bool HasState(const std::string& state) const override;
    void Play(const std::string& state, Callback onComplete) override;

    // 0 is off, 1 on; in between while sliding.
    float GetPosition() const { return m_position; }

    void OnDisable() override;
    void Fields(engine::FieldSet& f) override;

private:
    void Apply(float position);
    void FinishSlide();
    engine::Routine Slide(float from, float to);

    engine::Handle<engine::GameObject> m_knob;
    engine::Handle<engine::GameObject> m_track;
    engine::Handle<engine::GameObject> m_label;
    engine::Handle<engine::GameObject> m_icon;
    engine::Handle<engine::GameObject> m_iconOffMark;
    engine::Color m_onColor{0.30f, 0.85f, 0.39f, 1};
    engine::Color m_offColor{0.75f, 0.78f, 0.82f, 1};
    float m_knobTravel = 50.0f; // canvas units either side of the centre
    float m_slideTime = 0.15f;

    engine::Color m_iconOnColor;
    bool m_iconColorTaken = false;
    float m_position = 1.0f;
    float m_target = 1.0f;
    Callback m_pending;
    engine::RoutineHandle m_sliding;
};

} // namespace TQUserInterface
