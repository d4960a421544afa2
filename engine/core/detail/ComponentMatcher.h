#pragma once
// Tells whether a component is of a class or of one derived from it; declarations keyed by class
// use it so a base class's declaration covers every registered subclass.
#include "engine/core/Component.h"

namespace engine {

using ComponentMatcher = bool (*)(const Component&);

template <class T> ComponentMatcher MatcherFor() {
    return [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
}

} // namespace engine
