#pragma once
// Pointer events of the interface. A press goes to the topmost raycast-target graphic under the
// pointer and from there up the parents to the first object with a handler: down, then up on
// the same object at release, and a click when the release is still over it and no drag began.
// Drag handlers (the first one up from the pressed graphic) get the movement once the pointer
// has moved past the drag threshold; that cancels the click.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PointerEventType : uint8_t { Down, Move, Up };

struct PointerEventData {
    int pointerId = 0;
    PointerEventType type = PointerEventType::Down;
    // Screen pixels of the game surface, origin bottom-left.
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;                        // since the previous event of this pointer
    GameObject* hitObject = nullptr;   // topmost raycast target under the pointer now, if any
    GameObject* pressObject = nullptr; // the object that took the press, if any
    bool overUi = false;               // hitObject is set
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

} // namespace engine::ui
