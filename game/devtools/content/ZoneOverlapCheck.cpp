/*
 * Compares the ground footprint of each output's slots with the trigger bounds of each input and
 * reports every pair that overlaps, so one output can be named several times.
 */
#include "game/devtools/content/ZoneOverlapCheck.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"

#include <algorithm>
#include <vector>

namespace devtools {

void CheckZoneOverlaps(const engine::World& world, ObjectProblems& out) {
    std::vector<StorageAreaOutput*> outputs;
    world.FindObjectsOfType(outputs, true);
    std::vector<StorageAreaInput*> inputs;
    world.FindObjectsOfType(inputs, true);
    for (const StorageAreaOutput* output : outputs) {
        engine::Vec2 lo, hi;
        // The footprint is flat: its y is the world's z, which is why hi.y meets zone.max.z below.
        output->GetGroundFootprint(lo, hi);
        for (const StorageAreaInput* input : inputs) {
            const engine::Collider* trigger = input->GetTrigger();
            if (!trigger) {
                continue;
            }
            const engine::Bounds zone = trigger->GetBounds();
            // The smaller upper edge minus the larger lower edge. A span of 0 to 2 against 1.5 to
            // 4 gives 0.5; against 2 to 4 it gives 0, a shared edge, which the strict test below
            // lets pass.
            const float overlapX = std::min(hi.x, zone.max.x) - std::max(lo.x, zone.min.x);
            const float overlapZ = std::min(hi.y, zone.max.z) - std::max(lo.y, zone.min.z);
            if (overlapX > 0 && overlapZ > 0) {
                out.push_back(
                    {output->GetGameObject(), "the output's slots reach into the input zone of " +
                                                  ObjectPath(input->GetGameObject()) +
                                                  ": what is picked up there goes straight into that input"});
            }
        }
    }
}

} // namespace devtools
