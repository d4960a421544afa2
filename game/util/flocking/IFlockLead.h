#pragma once
// The leader a flock follows, supplied by the using code: how fast it goes and where it is.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace TQCore {

class IFlockLead {
public:
    virtual ~IFlockLead() = default;
    virtual engine::Vec3 GetVelocity() const = 0;
    virtual engine::Transform* GetTransform() const = 0;
};

} // namespace TQCore
