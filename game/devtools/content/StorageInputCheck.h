#pragma once
// Every storage input of a built scene belongs to a machine that consumes it. An input nothing takes
// from would keep for good whatever a character hands it.
#include "game/devtools/content/ObjectProblem.h"

namespace engine {
class World;
}

namespace devtools {

class StorageInputCheck {
public:
    static void Check(const engine::World& world, ObjectProblems& out);
};

} // namespace devtools
