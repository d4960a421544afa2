#pragma once
// Whatever an OffsetControl steers: told when a drag starts, the offset from the press while it moves
// (a fraction of the screen width on each axis, times the control's factor), and when it stops.
#include "engine/core/Math.h"

namespace TQCore {

class IOffsetControllable {
public:
    virtual ~IOffsetControllable() = default;
    virtual void ControlStart() = 0;
    virtual void ControlChanged(engine::Vec2 offset) = 0;
    virtual void ControlStop() = 0;
};

} // namespace TQCore
