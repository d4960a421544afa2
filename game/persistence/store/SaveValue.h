#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace TQCore::SaveData {

// What a bucket's table holds under a full key: the kinds its JSON can carry. Floats are kept as the
// double of their shortest text; longs, lists and dictionaries are text.
using SaveValue = std::variant<std::int32_t, std::int64_t, double, std::string>;
using BucketTable = std::map<std::string, SaveValue, std::less<>>;

} // namespace TQCore::SaveData
