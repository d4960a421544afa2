#pragma once
// The animator states a component's code plays, declared in its .cpp beside WC_REGISTER_COMPONENT:
//     WC_REQUIRE_ANIMATION_STATES(Door, "Open", "Closed");
//     WC_REQUIRE_ANIMATION_STATES_ON_LAYER(Guard, 1, "Wave");
// The content check then proves, for every object carrying the component (or a subclass), that the
// animator it plays on holds each state on that layer (layer 0 unless given). Played through an
// AnimatorHelper on the same object when there is one (the helper must list the state too, and its
// m_animator, or the Animator beside it, must hold it); otherwise on the Animator of the same object.
#include "engine/core/detail/ComponentMatcher.h"

#include <string>
#include <vector>

namespace engine {

class AnimationStateRequirements {
public:
    static constexpr int ANY_LAYER = -1;

    struct Requirement {
        ComponentMatcher matches;
        std::vector<std::string> states;
        int layer = 0;
    };

    template <class T> static bool Declare(std::vector<std::string> states, int layer = 0) {
        return Add({MatcherFor<T>(), std::move(states), layer});
    }
    static bool Add(Requirement requirement);
    // Every requirement that applies to c, in declaration order.
    static std::vector<const Requirement*> For(const Component& c);
};

} // namespace engine

#define WC_REQUIRE_ANIMATION_STATES(T, ...)                                                                  \
    static const bool WC_ANIMATION_STATES_##T [[maybe_unused]] =                                             \
        ::engine::AnimationStateRequirements::Declare<T>({__VA_ARGS__})
#define WC_REQUIRE_ANIMATION_STATES_ON_LAYER(T, layer, ...)                                                  \
    static const bool WC_ANIMATION_STATES_##T [[maybe_unused]] =                                             \
        ::engine::AnimationStateRequirements::Declare<T>({__VA_ARGS__}, layer)
