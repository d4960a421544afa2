#pragma once
// Value types of the ground-plane physics world. World x maps to the plane's x, world z to its y;
// heights (y) only matter for bounds and for which shapes can meet.
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

enum class BodyId : std::uint32_t { None = 0 };
enum class ColliderId : std::uint32_t { None = 0 };

// One bit per layer index.
using LayerMask = std::uint32_t;
constexpr LayerMask ALL_LAYERS = 0xffffffffu;

enum class BodyType : std::uint8_t { Static, Kinematic, Dynamic };

enum class ColliderShape : std::uint8_t { Box, Sphere };

// Position in world space; yaw in radians about +Y (turns +Z towards +X).
struct Pose {
    Vec3 position;
    float yaw = 0;
};

struct BodyDesc {
    BodyType type = BodyType::Static;
    Pose pose;
    // Characters turn their model, not their body.
    bool fixedRotation = true;
    float linearDamping = 0;
    std::uint64_t userData = 0;
};

// Shape placement is in the body's frame (offset and yaw), sizes in world units.
struct ColliderDesc {
    ColliderShape shape = ColliderShape::Box;
    Vec3 center;
    float yaw = 0;
    Vec3 size{1, 1, 1};  // box: full size
    float radius = 0.5f; // sphere
    bool isTrigger = false;
    int layer = 0;
    bool enabled = true;
    float friction = 0;
    float density = 1;
    std::uint64_t userData = 0;
};

// Enter on the first step a pair overlaps, Stay on every later step while it does, Exit on the first
// step it does not, or at once when either collider is disabled or destroyed. A pair is any trigger
// and any other collider of another body whose layers meet, whatever the two bodies' types.
enum class TriggerEventKind : std::uint8_t { Enter, Stay, Exit };

// One pair notice; the component layer tells both owners. a < b by id.
struct TriggerEvent {
    TriggerEventKind kind = TriggerEventKind::Enter;
    ColliderId a = ColliderId::None;
    ColliderId b = ColliderId::None;
    std::uint64_t userDataA = 0;
    std::uint64_t userDataB = 0;
};

struct RayHit {
    ColliderId collider = ColliderId::None;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// How far and along which direction A must move to stop overlapping B.
struct Penetration {
    Vec3 direction;
    float distance = 0;
};

} // namespace engine
