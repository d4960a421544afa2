/*
 * Converts numbers to float or int, returning false for values the target cannot hold. The output
 * is written only on success, so a caller's default survives a refusal.
 */
#include "engine/core/FiniteNumbers.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

bool DoubleToFiniteFloat(double value, float& out) {
    constexpr double MAX = std::numeric_limits<float>::max();
    // Values up to half a step above the largest float still round to it.
    constexpr double ROUNDS_TO_MAX = MAX + MAX * 0x1p-25;
    if (!std::isfinite(value) || std::fabs(value) >= ROUNDS_TO_MAX) {
        return false;
    }
    // Between MAX and the limit a plain cast would leave float's range, so the result is clamped
    // to MAX with its sign kept.
    out = std::fabs(value) > MAX ? static_cast<float>(std::copysign(MAX, value)) : static_cast<float>(value);
    return true;
}

bool JsonToFloat(const nlohmann::json& j, float& out) {
    return j.is_number() && DoubleToFiniteFloat(j.get<double>(), out);
}

bool JsonToInt(const nlohmann::json& j, int& out, int lo, int hi) {
    // Tested first because is_number_integer is also true for unsigned values, and 2^64-1 read as
    // int64 would become -1.
    if (j.is_number_unsigned()) {
        const std::uint64_t u = j.get<std::uint64_t>();
        // Without the hi < 0 test, a hi of -1 would cast to the largest uint64 and exclude
        // nothing.
        if (hi < 0 || u > static_cast<std::uint64_t>(hi) || static_cast<std::int64_t>(u) < lo) {
            return false;
        }
        out = static_cast<int>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const std::int64_t i = j.get<std::int64_t>();
        if (i < lo || i > hi) {
            return false;
        }
        out = static_cast<int>(i);
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || d < lo || d > hi) {
            return false;
        }
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

} // namespace engine
