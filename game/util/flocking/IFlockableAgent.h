#pragma once
// What moves one flock agent, supplied by the using code: it is handed the velocity the flock chose
// every frame and says how fast it is going now.
#include "engine/core/Math.h"

namespace TQCore {

class IFlockableAgent {
public:
    virtual ~IFlockableAgent() = default;
    virtual void SetVelocity(const engine::Vec3& velocity) = 0;
    virtual engine::Vec3 GetCurrentVelocity() const = 0;
};

} // namespace TQCore
