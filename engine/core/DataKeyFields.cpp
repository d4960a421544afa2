/*
 * Gathers declarations from static initialisers into one list and merges those that match a
 * component. A subclass can match both its own declaration and its base class's, so a field named
 * in both is returned once, at its first position.
 */
#include "engine/core/DataKeyFields.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<DataKeyFields::Declaration>& All() {
    static std::vector<DataKeyFields::Declaration> all;
    return all;
}
} // namespace

bool DataKeyFields::Add(Declaration declaration) {
    All().push_back(std::move(declaration));
    return true;
}

std::vector<std::string> DataKeyFields::For(const Component& c) {
    std::vector<std::string> out;
    for (const Declaration& d : All()) {
        if (!d.matches(c)) {
            continue;
        }
        for (const std::string& f : d.fields) {
            if (std::find(out.begin(), out.end(), f) == out.end()) {
                out.push_back(f);
            }
        }
    }
    return out;
}

} // namespace engine
