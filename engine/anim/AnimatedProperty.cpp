/*
 * Ties each animated property to its text name and its number of floats, with one table serving
 * both parsing and naming.
 */
#include "engine/anim/AnimatedProperty.h"

#include "engine/anim/detail/NameTable.h"

namespace engine {
namespace {
// Both lookups below see only these rows, so a new property needs one here to be usable in clip
// files.
const std::pair<std::string_view, AnimatedProperty> NAMES[] = {
    {"position", AnimatedProperty::LocalPosition},
    {"rotation", AnimatedProperty::LocalRotation},
    {"scale", AnimatedProperty::LocalScale},
    {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},
    {"fill", AnimatedProperty::FillAmount},
    {"active", AnimatedProperty::Active},
    {"float", AnimatedProperty::Float},
};
} // namespace

int ComponentCount(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::LocalPosition:
    case AnimatedProperty::LocalScale:
        return 3;
    case AnimatedProperty::LocalRotation:
    case AnimatedProperty::Color:
        return 4;
    // A new property with several floats needs its own case, or its tracks would key one
    // component.
    default:
        return 1;
    }
}

std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name) {
    return ValueOfName(NAMES, name);
}

std::string_view AnimatedPropertyName(AnimatedProperty property) {
    return NameOfValue(NAMES, property);
}

} // namespace engine
