#pragma once
// A floating joystick: it appears where the first finger goes down and measures the drag from there
// in screen widths. Beyond m_followDistance the centre follows the finger.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace TQGameplay {

class IJoyControllable;

class VirtualJoystick : public engine::Component {
    WC_TYPE_NAME(VirtualJoystick)
public:
    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RegisterControllable(IJoyControllable* controllable, bool useFixedUpdate);
    void DeregisterControllble();
    // The graphic shown at the centre while pressed (its position is moved in pixels).
    void RegisterUIVisuals(engine::GameObject* uiVisual);
    // Sends a zero offset and takes the current pointer as the new centre.
    void ResetStickPosition();

    bool IsPressed() const { return m_mouseDown; }
    bool IsMoving() const { return m_moving; }
    engine::Vec3 GetCentre() const { return m_initialMousePress; }

private:
    void Press();
    void Release();
    void Track();
    void PlaceVisuals();
    void PlaceKnob(engine::Vec2 pointer);

    float m_followDistance = 0.3f;
    float m_deadZone = 0.05f;
    float m_factor = 1.0f;
    IJoyControllable* m_controllable = nullptr;
    engine::HandleBase m_controllableOwner;
    engine::Handle<engine::GameObject> m_uiVisuals;
    bool m_mouseDown = false;
    engine::Vec3 m_initialMousePress{};
    bool m_moving = false;
    bool m_useFixedUpdate = false;
};

} // namespace TQGameplay
