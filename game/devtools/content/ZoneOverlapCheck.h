#pragma once
// Zones of one built file that a character cannot tell apart: an output whose grid of slots reaches
// into an input's trigger. A character picking items up there unloads them into the input at once, so
// it can never carry them anywhere else from that spot (a worker or a person would keep fetching the
// same goods for nothing).
#include "game/devtools/content/ObjectProblem.h"

namespace engine {
class World;
}

namespace devtools {

void CheckZoneOverlaps(const engine::World& world, ObjectProblems& out);

} // namespace devtools
