#pragma once
// One sun with a shadow map and a sky/ground ambient; colours are display colours.
#include "engine/core/Math.h"

namespace engine {

struct SceneLighting {
    Vec3 sunDirection = Vec3{0.35f, -1.0f, 0.45f}.Normalized(); // the way the light travels
    Color sunColor = Color::Hex(0xFFF4DE);
    float sunIntensity = 0.75f;
    Color skyAmbient = Color::Hex(0xCFE6FF);
    Color groundAmbient = Color::Hex(0xB8A58C);
    float ambientIntensity = 0.55f;
    Color clearColor = Color::Hex(0x8FD3F4);

    bool shadows = true;
    float shadowStrength = 0.55f; // 0 none, 1 black
    float shadowDistance = 45.0f; // from the camera, world units
    int shadowMapSize = 2048;
    float shadowBias = 0.0015f;
};

} // namespace engine
