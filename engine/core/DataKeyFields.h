#pragma once
// Authored fields whose text is a save data key, declared in the component's .cpp beside
// WC_REGISTER_COMPONENT:
//     WC_DATA_KEY_FIELDS(Chest, "m_chestID");
// The content check reads each declared field (a string field of the component's Fields()) on every
// object carrying the component or a subclass: a key must end in a non-digit, since records are
// stored under key + level number, and no two keys may be equal within one scene or template.
// An empty key means "not saved" and is skipped.
#include "engine/core/detail/ComponentMatcher.h"

#include <string>
#include <vector>

namespace engine {

class DataKeyFields {
public:
    struct Declaration {
        ComponentMatcher matches;
        std::vector<std::string> fields;
    };

    template <class T> static bool Declare(std::vector<std::string> fields) {
        return Add({MatcherFor<T>(), std::move(fields)});
    }
    static bool Add(Declaration declaration);
    // The declared key fields of c, in declaration order, without repeats.
    static std::vector<std::string> For(const Component& c);
    // The current non-empty values of c's declared key fields (read through its Fields()), in
    // declaration order; empty for a component that declares none.
    static std::vector<std::string> ValuesOf(Component& c);
};

} // namespace engine

#define WC_DATA_KEY_FIELDS(T, ...)                                                                           \
    static const bool WC_DATA_KEY_FIELDS_##T [[maybe_unused]] =                                              \
        ::engine::DataKeyFields::Declare<T>({__VA_ARGS__})
