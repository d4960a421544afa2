#pragma once
#include <functional>
#include <string>

namespace engine {

// One plain line to the engine's log (stderr unless a sink is set).
void Log(const std::string& line);

// Replaces where lines go; an empty function restores stderr. Tests use it to capture lines.
void SetLogSink(std::function<void(const std::string&)> sink);

} // namespace engine
