#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace TQCore::SaveData {

enum class SaveValueType { INT, FLOAT, BOOL, LONG, STRING, LIST, UNUSED };

// A default given by the key's owner; monostate where the caller supplies it.
using SaveKeyDefault = std::variant<std::monostate, std::int32_t, float, bool, std::int64_t, const char*>;

struct SaveKeyInfo {
    const char* bucketKey;
    SaveValueType type;
    SaveKeyDefault defaultValue;
    const char* storageKey; // the bucket that registers it
    const char* owner;
};

// Every bucket key the game and its service layer use, with the bucket that owns it. The buckets
// register their keys from this table, so a key missing here is a key that is never kept.
class SaveKeyRegistry {
public:
    static std::span<const SaveKeyInfo> All();
    static const SaveKeyInfo* Find(std::string_view bucketKey);
};

} // namespace TQCore::SaveData
