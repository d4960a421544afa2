#pragma once

#include "engine/core/FiniteNumbers.h"

#include <string>

namespace engine {

// Shortest text that reads back as exactly the same double; "2" for 2.0. Non-finite values give "0".
std::string FormatShortest(double value);

// The double whose shortest text is the shortest text of `value` as a float, so 0.1f is kept as 0.1
// rather than 0.10000000149011612. Converting the result back to float gives `value` again.
double FloatToShortestDouble(float value);

} // namespace engine
