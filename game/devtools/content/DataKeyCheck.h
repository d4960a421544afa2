#pragma once
// The save data keys of one built file (fields declared with WC_DATA_KEY_FIELDS): each ends in a
// non-digit, and no two are equal.
#include "game/devtools/content/ObjectProblem.h"

#include <string>
#include <vector>

namespace devtools {

class DataKeyCheck {
public:
    // One declared data key field of a component.
    struct KeyField {
        std::string where; // "Type field m_x"
        std::string key;   // empty: not saved
        bool isString = true;
    };
    static std::vector<KeyField> Read(const engine::GameObject& go);

    void Check(const engine::GameObject& go, ObjectProblems& out);

private:
    struct Seen {
        std::string key;
        const engine::GameObject* at;
        std::string where;
    };
    std::vector<Seen> m_keys;
};

} // namespace devtools
