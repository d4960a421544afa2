#include "engine/anim/AnimatedProperty.h"

#include <array>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 8> NAMES = {{
    {"position", AnimatedProperty::LocalPosition},
    {"rotation", AnimatedProperty::LocalRotation},
    {"scale", AnimatedProperty::LocalScale},
    {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},
    {"fill", AnimatedProperty::FillAmount},
    {"active", AnimatedProperty::Active},
    {"float", AnimatedProperty::Float},
}};
} // namespace

int ComponentCount(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::LocalPosition:
    case AnimatedProperty::LocalScale:
        return 3;
    case AnimatedProperty::LocalRotation:
    case AnimatedProperty::Color:
        return 4;
    default:
        return 1;
    }
}

std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name) {
    for (const auto& [n, p] : NAMES) {
        if (n == name) {
            return p;
        }
    }
    return std::nullopt;
}

std::string_view AnimatedPropertyName(AnimatedProperty property) {
    for (const auto& [n, p] : NAMES) {
        if (p == property) {
            return n;
        }
    }
    return "?";
}

} // namespace engine
