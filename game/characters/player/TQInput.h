#pragma once
// Finger queries by index over the platform's pointers (the mouse is finger 0).
#include "engine/core/Math.h"

namespace TQCore {

class TQInput {
public:
    // Went down this frame.
    static bool GetMouseButtonDown(int fingerIndex);
    // Is down (it may have gone down this frame).
    static bool GetMouseButton(int fingerIndex);
    // Went up this frame.
    static bool GetMouseButtonUp(int fingerIndex);
    // Pixels of the game view, origin bottom left; zero when the finger is not there.
    static engine::Vec2 GetPosition(int fingerIndex);
};

class InputExtension {
public:
    // The pointer position in screen widths on both axes (x / width, y / width).
    static engine::Vec2 UnescaledMousePosition();
};

} // namespace TQCore
