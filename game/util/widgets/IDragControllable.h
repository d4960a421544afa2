#pragma once
// Something steered by a drag across the screen (DragControl): told when the drag starts, each
// movement as a fraction of the screen width, and when it stops.
#include "engine/core/Math.h"

namespace TQCore {

class IDragControllable {
public:
    virtual ~IDragControllable() = default;
    virtual void ControlStart() = 0;
    virtual void ControlChanged(engine::Vec2 offset) = 0;
    virtual void ControlStop() = 0;
};

} // namespace TQCore
