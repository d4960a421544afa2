#include "engine/platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

std::string FormatShortest(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

double FloatToShortestDouble(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double shortest = 0.0;
    std::from_chars(buffer, written.ptr, shortest);
    // Double rounding could in theory pick a neighbouring float; fall back to the exact widening then.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

bool DoubleToFiniteFloat(double value, float& out) {
    constexpr double MAX = std::numeric_limits<float>::max();
    // Values up to half a step above the largest float still round to it.
    constexpr double ROUNDS_TO_MAX = MAX + MAX * 0x1p-25;
    if (!std::isfinite(value) || std::fabs(value) >= ROUNDS_TO_MAX) {
        return false;
    }
    out = std::fabs(value) > MAX ? static_cast<float>(std::copysign(MAX, value)) : static_cast<float>(value);
    return true;
}

} // namespace engine
