#pragma once
// Turns the frame's pointers into interface events: finds what each press hits, sends down, up,
// click and drag to the handlers (see PointerEvents.h), remembers whether each pointer is over
// the interface, and tells listeners about every press, move and release wherever it lands.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class IUiRaycaster {
public:
    virtual ~IUiRaycaster() = default;
    // The object of the topmost raycast-target graphic under a screen point, or null.
    virtual GameObject* RaycastObject(Vec2 screen) const = 0;
};

class PointerRouter {
public:
    using Listener = std::function<void(const PointerEventData&)>;
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f; // pixels

    void Process(const std::vector<Pointer>& pointers, const IUiRaycaster& raycaster);
    // Releases every held pointer (up and end-drag events, no clicks).
    void CancelAll(const IUiRaycaster& raycaster);

    // For a held pointer: its position hit the interface at its last event.
    bool IsPointerOverUi(int pointerId) const;
    bool IsAnyPointerOverUi() const;
    bool IsPointerHeld(int pointerId) const;

    // Every press, move and release, over the interface or not (the floating joystick).
    int AddListener(Listener listener);
    void RemoveListener(int id);

    float GetDragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

private:
    struct State {
        int id = 0;
        Vec2 pressPosition, position;
        Handle<GameObject> press, click, drag;
        bool dragging = false;
        bool clickable = true;
        bool overUi = false;
        bool seen = false;
    };
    void Begin(const Pointer& p, const IUiRaycaster& raycaster);
    void Move(State& s, Vec2 position, const IUiRaycaster& raycaster);
    void End(State& s, Vec2 position, bool allowClick, const IUiRaycaster& raycaster);
    PointerEventData MakeEvent(const State& s, PointerEventType type, Vec2 position, Vec2 delta,
                               GameObject* hit) const;
    void Notify(const PointerEventData& e);
    State* Find(int id);

    std::vector<State> m_states;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextListener = 1;
    float m_dragThreshold = DEFAULT_DRAG_THRESHOLD;
};

} // namespace engine::ui
