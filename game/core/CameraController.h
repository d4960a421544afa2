#pragma once
// Only the shot kinds for now, so events can name them; the controller itself comes with the renderer.
#include <cstdint>

class CameraController {
public:
    enum class VirtualCameraType : std::int32_t {
        START = 0,
        FOLLOW = 1,
        END = 2,
        FOCUS = 3,
        DRILL = 4,
        OVERVIEW = 5,
    };
};
