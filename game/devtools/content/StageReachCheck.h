#pragma once
// Whether the player can walk to every place a stage asks it to go: the zones characters stand in
// (purchase areas, inputs, deposits, rope ends), the machine outputs and the crate drop points, each
// joined by a walk on the stage's navigation mesh to where the player starts (where the intro walk
// ends, when it has one). The mesh is baked from
// the built scene as the game bakes it once the stage has loaded, before anything is bought.
#include "game/devtools/content/ObjectProblem.h"

namespace engine {
class World;
}

namespace devtools {

class StageReachCheck {
public:
    // How far from an output's middle a walk may end and still reach its goods.
    static constexpr float OUTPUT_REACH = 1.0f;
    // How far from a drop point a walk may end and still reach the crate's zone.
    static constexpr float DROP_REACH = 1.2f;
    // The least reach of a zone, however small it is authored.
    static constexpr float MIN_REACH = 0.3f;

    // Does nothing for a world without a player (not a stage).
    static void Check(engine::World& world, ObjectProblems& out);
};

} // namespace devtools
