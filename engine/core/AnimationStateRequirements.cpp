/*
 * Gathers requirements in one list and filters it by component on request.
 */
#include "engine/core/AnimationStateRequirements.h"

namespace engine {

namespace {
// Built on first use, so static initialisers in other files can add to it in any order.
std::vector<AnimationStateRequirements::Requirement>& All() {
    static std::vector<AnimationStateRequirements::Requirement> all;
    return all;
}
} // namespace

// The result lets a static bool's initialiser make the call.
bool AnimationStateRequirements::Add(Requirement requirement) {
    All().push_back(std::move(requirement));
    return true;
}

std::vector<const AnimationStateRequirements::Requirement*>
AnimationStateRequirements::For(const Component& c) {
    std::vector<const Requirement*> out;
    for (const Requirement& r : All()) {
        if (r.matches(c)) {
            // Points into the list; a later Add may reallocate it.
            out.push_back(&r);
        }
    }
    return out;
}

} // namespace engine
