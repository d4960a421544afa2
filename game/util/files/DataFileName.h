#pragma once
// Names that come from data (a level id inside a ghost file name, a file name stored in a record, a
// mode name) turn into paths only through here, so none can reach outside the folder it is meant for:
// a name is one plain file name or nothing.
#include <string>
#include <string_view>

namespace TQCore {

class DataFileName {
public:
    static constexpr std::size_t MAX_LENGTH = 128;

    // Not empty, at most MAX_LENGTH bytes, and none of: a path separator ('/' or '\\'), a drive colon,
    // a control character, "..", a leading dot, a trailing dot or space, or a device name ("CON",
    // "NUL", "COM1", "LPT1" and the like, in any case and with any extension). `why` says which.
    static bool IsPlain(std::string_view name, std::string* why = nullptr);

    // folder + "/" + name when the name is plain and the joined path stays inside the folder (checked
    // again on the resolved path); empty, with `why` set, otherwise.
    static std::string PathInside(const std::string& folder, std::string_view name,
                                  std::string* why = nullptr);
};

} // namespace TQCore
