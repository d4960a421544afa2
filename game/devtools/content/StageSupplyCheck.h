#pragma once
// Whether a stage can make what it asks for. From the goods lying ready (starter yards, hand-placed
// items), every machine and extension whose purchase asks only for goods in reach gets built, and a
// built machine's product comes into reach once it can run: its input's goods are in reach, or an
// extension of the kind it takes can be built and plugged in. Once nothing more comes into reach,
// what the vehicle asks for and every purchase level the stage offers must be in reach. Goods from
// crates are left out: when a crate falls is chance.
#include "game/devtools/content/ObjectProblem.h"

namespace engine {
class World;
}

namespace devtools {

class StageSupplyCheck {
public:
    // Does nothing for a world without a vehicle (not a stage).
    static void Check(engine::World& world, ObjectProblems& out);
};

} // namespace devtools
