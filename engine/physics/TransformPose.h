#pragma once
// How the ground-plane physics sees a transform: its position and its heading about +Y.
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// Heading in radians of the rotation's forward axis on the ground plane (turns +Z towards +X);
// a forward axis pointing straight up or down falls back on the right axis.
float YawOf(const Quat& rotation);
Pose PoseOf(const Transform& transform);

// A world offset seen from a frame turned by `yaw`, and back.
Vec3 ToYawFrame(const Vec3& worldOffset, float yaw);
Vec3 FromYawFrame(const Vec3& localOffset, float yaw);

} // namespace engine
