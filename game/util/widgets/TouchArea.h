#pragma once
// A full-screen press area: an interface element (give it a raycast-target image, transparent if
// need be) that tells the whole game when the screen is pressed and released. The pressed state is
// shared by every area and outlives scenes, so an area that is disabled or destroyed while pressed
// releases first.
//
// Without multi-touch only the first finger counts: presses while pressed are ignored, and only the
// remembered finger's release releases. With multi-touch every press presses and every release
// releases.
//
// Authored fields: "m_supportMultiTouch" (default true).
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"
#include "game/core/events/GameplayEvent.h"

#include <vector>

namespace TQCore {

class TouchArea : public engine::ui::UiComponent,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler {
    WC_TYPE_NAME(TouchArea)
public:
    enum class PressType { DOWN = 0, UP = 1 };
    using InputDelegate = GameplayDelegate<PressType>;

    void Fields(engine::FieldSet& f) override;
    void OnDisable() override;
    void OnPointerDown(const engine::ui::PointerEventData& e) override;
    void OnPointerUp(const engine::ui::PointerEventData& e) override;

    void SetSupportMultiTouch(bool on) { m_supportMultiTouch = on; }

    // Marks the shared state and raises the input event.
    static void SendInputEvent(PressType press);
    static bool IsInputDown() { return s_pressed; }
    // Where the first finger (or the mouse) is now, for the drag readers; false with no pointer.
    static bool PrimaryPointer(engine::Vec2& out);
    static void SubscribeInput(const InputDelegate& callback) { s_input.Subscribe(callback); }
    static void UnsubscribeInput(const InputDelegate& callback) { s_input.Unsubscribe(callback); }

private:
    bool m_supportMultiTouch = true;
    int m_lastTouchID = -1;
    std::vector<int> m_heldPointers; // pressed on this area and not yet released

    inline static bool s_pressed = false;
    inline static GameplayEvent<PressType> s_input{"TouchArea.Input"};
};

} // namespace TQCore
