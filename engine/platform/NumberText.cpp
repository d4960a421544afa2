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

} // namespace engine
