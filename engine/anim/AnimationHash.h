#pragma once
// Stable 32-bit hash of state and parameter names (FNV-1a), the same on every run and computer,
// so hashes can be cached in authored data.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

} // namespace engine
