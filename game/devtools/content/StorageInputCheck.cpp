/*
 * Gathers the machines that work from a storage input, then reports each input that none of them
 * names as its own.
 */
#include "game/devtools/content/StorageInputCheck.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/machines/MachineResourceDependant.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaInput.h"

#include <algorithm>
#include <vector>

namespace devtools {

void StorageInputCheck::Check(const engine::World& world, ObjectProblems& out) {
    std::vector<MachineResourceDependant*> machines;
    world.FindObjectsOfType(machines, true);
    std::vector<StorageAreaInput*> inputs;
    world.FindObjectsOfType(inputs, true);
    for (const StorageAreaInput* input : inputs) {
        // Matched by pointer, not by name or place. A machine whose input is null matches nothing,
        // so it cannot make an unused input look consumed.
        const bool consumed = std::any_of(machines.begin(), machines.end(), [input](const auto* machine) {
            return machine->GetStorageInput() == input;
        });
        if (!consumed) {
            out.push_back(
                {input->GetGameObject(),
                 "storage input is no machine's input: goods handed to it could never be taken out"});
        }
    }
}

} // namespace devtools
