/*
 * Checks a name from data in two stages before it becomes a path. IsPlain looks at the text alone
 * and stops at the first rule broken; PathInside then resolves the joined path on disk, which
 * catches links the text cannot show.
 */
#include "game/util/files/DataFileName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace TQCore {

namespace {

// Returns false so that a caller can record the reason and reject in one statement; the reason is
// optional.
bool Fail(std::string* why, const char* reason) {
    if (why) {
        *why = reason;
    }
    return false;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

// Names another system would open as a device rather than a file, whatever follows the first dot.
bool IsDeviceName(std::string_view name) {
    static constexpr std::array<std::string_view, 6> PLAIN = {"CON", "PRN",    "AUX",
                                                              "NUL", "CONIN$", "CONOUT$"};
    // Compares only the part before the first dot, in upper case: "con.tar.gz" becomes "CON" and
    // is refused.
    const std::string stem = Upper(name.substr(0, name.find('.')));
    if (std::find(PLAIN.begin(), PLAIN.end(), stem) != PLAIN.end()) {
        return true;
    }
    // "COM1" matches, while "COM10" has five characters and does not.
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           std::isdigit(static_cast<unsigned char>(stem[3]));
}

} // namespace

bool DataFileName::IsPlain(std::string_view name, std::string* why) {
    if (name.empty()) {
        return Fail(why, "the name is empty");
    }
    if (name.size() > MAX_LENGTH) {
        return Fail(why, "the name is too long");
    }
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 names, are not negative and taken for
    // control characters.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\') {
            return Fail(why, "the name holds a path separator");
        }
        if (c == ':') {
            return Fail(why, "the name holds a drive colon");
        }
        if (c < 0x20 || c == 0x7f) {
            return Fail(why, "the name holds a control character");
        }
    }
    // Refused anywhere in the name, so "a..b" fails too.
    if (name.find("..") != std::string_view::npos) {
        return Fail(why, "the name holds \"..\"");
    }
    if (name.front() == '.') {
        return Fail(why, "the name starts with a dot");
    }
    if (name.back() == '.' || name.back() == ' ') {
        return Fail(why, "the name ends in a dot or a space");
    }
    if (IsDeviceName(name)) {
        return Fail(why, "the name is a device name");
    }
    return true;
}

std::string DataFileName::PathInside(const std::string& folder, std::string_view name, std::string* why) {
    if (!IsPlain(name, why)) {
        return {};
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::path(folder), ec);
    if (ec || base.empty()) {
        Fail(why, "the folder cannot be resolved");
        return {};
    }
    // The file need not exist yet. If the name is a link to another folder, the resolved parent
    // differs from base and the name is refused.
    const fs::path joined = fs::weakly_canonical(base / fs::path(std::string(name)), ec);
    if (ec || joined.parent_path() != base) {
        // A link in the folder that leads elsewhere.
        Fail(why, "the name leads outside the folder");
        return {};
    }
    // The result keeps the folder as the caller wrote it, not its resolved form.
    return (fs::path(folder) / fs::path(std::string(name))).string();
}

} // namespace TQCore
