#pragma once
// Numbers read from outside (content, saves, settings) into floats and ints. Casting a double beyond
// a float's range, or beyond an int's, is undefined behaviour; these refuse such values instead.
#include <nlohmann/json_fwd.hpp>

#include <climits>

namespace engine {

// The float nearest to `value`; false when that is not a finite float (NaN, infinities, out of range).
bool DoubleToFiniteFloat(double value, float& out);

// A JSON number as a finite float; false for other kinds and for numbers no float holds.
bool JsonToFloat(const nlohmann::json& j, float& out);

// A JSON number with no fractional part inside [lo, hi]; false otherwise.
bool JsonToInt(const nlohmann::json& j, int& out, int lo = INT_MIN, int hi = INT_MAX);

} // namespace engine
