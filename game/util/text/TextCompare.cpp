/*
 * Compares folded characters first, then length, then original case, so case decides only between
 * otherwise equal texts.
 */
#include "game/util/text/TextCompare.h"

#include <algorithm>
#include <cctype>

namespace TQCore {

int CompareText(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    // Sizes and folded characters match here, so a difference is one of case: "apple" comes before
    // "Apple".
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
        }
    }
    return 0;
}

} // namespace TQCore
