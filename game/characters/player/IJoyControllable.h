#pragma once
// What a joystick steers: told when a drag starts, each offset while it lasts, and when it stops.
#include "engine/core/Math.h"

namespace TQGameplay {

class IJoyControllable {
public:
    virtual ~IJoyControllable() = default;
    // Offset of the finger from the stick's centre, in screen widths.
    virtual void ControlChanged(engine::Vec2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;
};

} // namespace TQGameplay
