#pragma once
// Follows the tutorial as a newcomer would: when the guide arrow points at something the worker can
// do now (drill that deposit, pick up the goods lying there, pay into that area with what it
// carries), that comes before the planner's own choice. A rope end in hand or a crate being opened
// is finished first; with no arrow on screen the planner decides alone.
#include "engine/core/Math.h"
#include "game/devtools/pilot/PilotStageView.h"
#include "game/devtools/pilot/PilotTask.h"

#include <string>

namespace pilot {

class TutorialGuide {
public:
    // How close to the arrow's target a deposit, area or pile must be to be what it points at.
    static constexpr float NEAR = 3.0f;

    // The task to do now, given what the planner chose and where the arrow points (none: planned).
    static Task Follow(const StageView& view, Task planned, const engine::Vec3* arrowTarget);
    // Where the guide arrow of the loaded stage points now, if it shows.
    static bool ReadArrow(engine::Vec3& target);
    // The name of the next tutorial step's item; empty when none is pending or the stage has none.
    static std::string NextStep();
    // "tutorial: 7 of 8 steps done, open: Truck"; empty on a stage without a tutorial.
    static std::string Summary();
};

} // namespace pilot
