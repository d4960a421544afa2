#pragma once

#include <cstdint>
#include <string_view>

namespace TQGameplay {

// Long and bool values straight in the device preference store, outside the buckets. Without a
// running service layer reads answer the default and writes do nothing.
class PreferenceExtension {
public:
    // Empty or absent text gives the default; text that is not a number gives 0.
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static void SetLong(std::string_view key, std::int64_t value);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
};

} // namespace TQGameplay
