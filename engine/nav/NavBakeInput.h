#pragma once
// What a navigation mesh is baked from: walkable ground boxes (their top faces) and static obstacles.
#include "engine/core/Math.h"

#include <vector>

namespace engine {

// Yaw in radians about +Y, as for physics poses.
struct NavBox {
    Vec3 center;
    Vec3 size{1, 1, 1};
    float yaw = 0;
};

struct NavCircle {
    Vec3 center; // middle of the upright cylinder
    float radius = 0.5f;
    float height = 2;
};

struct NavBakeInput {
    std::vector<NavBox> ground;
    std::vector<NavBox> obstacleBoxes;
    std::vector<NavCircle> obstacleCircles;
};

struct NavBakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f; // degrees
    float cellSize = 0;          // 0: half the agent radius
    float cellHeight = 0.1f;
};

} // namespace engine
