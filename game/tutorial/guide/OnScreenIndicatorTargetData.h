#pragma once
// One world object tracked by the screen-edge markers, with its marker and the state of its
// placement and of its once-only enter and exit notifications.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>

namespace engine {
class GameObject;
}

struct OnScreenIndicatorTargetData {
    using Callback = std::function<void()>;

    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> indicator;
    int uniqueId = 0;
    // Where the target will come into view along its forward direction (projected markers only).
    engine::Vec3 projectedPosition;
    bool projectionCalculated = false;
    bool onceOnScreen = false;
    bool onScreenNotified = false;
    bool outOfScreenNotified = false;
    // The marker shows on screen too, over the target.
    bool forceShowOnScreen = false;
    // Set while the target is on screen: the next placement snaps instead of gliding.
    bool wasOnScreen = true;
    bool active = true;
    Callback EnterScreenCallback;
    Callback ExitScreenCallback;
};
