/*
 * Turns the first pointer's drag into offsets for one IJoyControllable. Update opens a drag with
 * Press and closes it with Release; Track, run from Update or FixedUpdate as the registration
 * chose, measures the pointer against the stored centre and sends the result on. That centre, kept
 * in pixels, also decides where the graphic and its knob are drawn. A controllable has to be
 * registered, or found by Start, before a press is taken.
 */
#include "game/characters/player/VirtualJoystick.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/IJoyControllable.h"
#include "game/characters/player/TQInput.h"

namespace TQGameplay {

using TQCore::TQInput;

WC_REGISTER_COMPONENT(VirtualJoystick);

void VirtualJoystick::Fields(engine::FieldSet& f) {
    f.Field("m_followDistance", m_followDistance);
    f.Field("m_deadZone", m_deadZone);
    f.Field("m_factor", m_factor);
    f.Field("m_uiVisuals", m_uiVisuals);
}

void VirtualJoystick::RegisterControllable(IJoyControllable* controllable, bool useFixedUpdate) {
    m_controllable = controllable;
    // The interface pointer cannot tell whether its object still lives, so a handle to the same
    // object is kept beside it. The controllable must therefore also be an engine::Object;
    // otherwise the cast gives null and there is nothing to track.
    m_controllableOwner = engine::HandleBase(dynamic_cast<const engine::Object*>(controllable));
    m_useFixedUpdate = useFixedUpdate;
}

void VirtualJoystick::DeregisterControllble() {
    m_controllable = nullptr;
    m_controllableOwner.Reset();
}

void VirtualJoystick::RegisterUIVisuals(engine::GameObject* uiVisual) {
    m_uiVisuals = uiVisual;
    // A graphic swapped in during a drag is left as it is; outside a drag it stays hidden until
    // the next press.
    if (uiVisual && !m_mouseDown) {
        uiVisual->SetActive(false);
    }
}

void VirtualJoystick::Start() {
    // A controllable registered before Start wins. Otherwise the first component on this object
    // that implements the interface is taken.
    if (!m_controllable) {
        std::vector<engine::Component*> own;
        GetGameObject()->GetComponents(own);
        for (engine::Component* c : own) {
            if (auto* controllable = dynamic_cast<IJoyControllable*>(c)) {
                RegisterControllable(controllable, m_useFixedUpdate);
                break;
            }
        }
    }
    if (engine::GameObject* visuals = m_uiVisuals.Get()) {
        visuals->SetActive(false);
    }
    // A finger that went down earlier will not report BEGAN again, so its press is opened here. If
    // it went down this very frame, m_mouseDown keeps Update from opening it twice.
    if (TQInput::GetMouseButton(0)) {
        Press();
    }
}

void VirtualJoystick::Update() {
    // A controllable that has been destroyed is no controllable.
    if (m_controllable && !m_controllableOwner.GetObject()) {
        DeregisterControllble();
    }
    if (!m_mouseDown && TQInput::GetMouseButtonDown(0)) {
        Press();
    } else if (m_mouseDown && !TQInput::GetMouseButton(0)) {
        Release();
    }
    if (!m_useFixedUpdate) {
        Track();
    }
}

void VirtualJoystick::FixedUpdate() {
    if (m_useFixedUpdate) {
        Track();
    }
}

void VirtualJoystick::Press() {
    // Without a controllable m_mouseDown stays false, so registering one while the finger is held
    // does not start a drag; that takes the next finger down.
    if (!m_controllable) {
        return;
    }
    m_mouseDown = true;
    m_controllable->ControlStart();
    const engine::Vec2 p = TQInput::GetPosition(0);
    m_initialMousePress = {p.x, p.y, 0};
    if (engine::GameObject* visuals = m_uiVisuals.Get()) {
        visuals->SetActive(true);
        if (visuals->GetTransform()->GetChildCount() > 0) {
            // The knob may still lie where the last drag left it.
            visuals->GetTransform()->GetChild(0)->SetLocalPosition({});
        }
    }
    PlaceVisuals();
}

void VirtualJoystick::Release() {
    m_mouseDown = false;
    m_moving = false;
    if (m_controllable) {
        m_controllable->ControlStop();
    }
    if (engine::GameObject* visuals = m_uiVisuals.Get()) {
        visuals->SetActive(false);
    }
}

void VirtualJoystick::Track() {
    if (!m_mouseDown || !m_controllable) {
        return;
    }
    const float width = engine::Input::GetScreenSize().x;
    if (width <= 0) {
        return;
    }
    const engine::Vec2 pointer = TQInput::GetPosition(0);
    engine::Vec2 offset{(pointer.x - m_initialMousePress.x) / width,
                        (pointer.y - m_initialMousePress.y) / width};
    const float length = offset.Length();
    // The dead zone counts only until the drag first leaves it. With 0.05 on a screen 1000 pixels
    // wide, more than 50 pixels start the movement; after that smaller offsets are sent as well,
    // until the release.
    if (length > m_deadZone) {
        m_moving = true;
    } else if (!m_moving) {
        return;
    }
    if (length > m_followDistance) {
        // The offset is capped and the centre pulled along behind the finger. With 0.3 and a width
        // of 1000, a centre at x 200 and a finger at 600 give a length of 0.4: the offset becomes
        // 0.3 and the centre moves to 300.
        const engine::Vec2 direction = offset / length;
        offset = direction * m_followDistance;
        m_initialMousePress = {pointer.x - direction.x * m_followDistance * width,
                               pointer.y - direction.y * m_followDistance * width, 0};
        PlaceVisuals();
    }
    PlaceKnob(pointer);
    m_controllable->ControlChanged(offset * m_factor);
}

void VirtualJoystick::PlaceKnob(engine::Vec2 pointer) {
    engine::GameObject* visuals = m_uiVisuals.Get();
    engine::Transform* knob = visuals && visuals->GetTransform()->GetChildCount() > 0
                                  ? visuals->GetTransform()->GetChild(0)
                                  : nullptr;
    auto* rect = visuals ? visuals->GetComponent<engine::ui::RectTransform>() : nullptr;
    engine::Vec2 finger;
    engine::Vec2 centre;
    // The knob follows the finger up to the rim of the graphic.
    if (knob && rect && rect->ScreenToLocalPoint(pointer, finger) &&
        rect->ScreenToLocalPoint({m_initialMousePress.x, m_initialMousePress.y}, centre)) {
        // Both points are in the graphic's local units here, so they compare with half its width
        // whatever the screen's pixel size.
        engine::Vec2 offset = finger - centre;
        const float rim = rect->GetSize().x * 0.5f;
        if (offset.Length() > rim && rim > 0) {
            offset = offset.Normalized() * rim;
        }
        knob->SetLocalPosition({offset.x, offset.y, 0});
    }
}

// m_mouseDown and m_moving are kept, so a drag that has left the dead zone goes on from the new
// centre without having to leave it again.
void VirtualJoystick::ResetStickPosition() {
    if (m_controllable) {
        m_controllable->ControlChanged({});
    }
    const engine::Vec2 p = TQInput::GetPosition(0);
    m_initialMousePress = {p.x, p.y, 0};
    PlaceVisuals();
}

void VirtualJoystick::PlaceVisuals() {
    engine::GameObject* visuals = m_uiVisuals.Get();
    if (!visuals) {
        return;
    }
    engine::Transform* t = visuals->GetTransform();
    engine::Transform* parent = t->GetParent();
    auto* parentRect = parent ? parent->GetGameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    engine::Vec2 local;
    // An interface graphic goes where the finger is on its canvas; it stays put until laid out once.
    if (parentRect && parentRect->ScreenToLocalPoint({m_initialMousePress.x, m_initialMousePress.y}, local)) {
        t->SetLocalPosition({local.x, local.y, 0});
    } else if (!parentRect) {
        // Without an interface parent the pixel position is used directly as the world position.
        t->SetPosition(m_initialMousePress);
    }
}

void VirtualJoystick::OnDisable() {
    // The handle is asked before the raw pointer is used, since the controllable may have been
    // destroyed after the last Update.
    if (m_mouseDown && m_controllable && m_controllableOwner.GetObject()) {
        m_controllable->ControlStop();
    }
    m_mouseDown = false;
    m_moving = false;
}

void VirtualJoystick::OnDestroy() {
    // If OnDisable has run, m_mouseDown is false by now and the stop is not sent a second time.
    if (m_mouseDown && m_controllable && m_controllableOwner.GetObject()) {
        m_controllable->ControlStop();
    }
    m_mouseDown = false;
}

} // namespace TQGameplay
