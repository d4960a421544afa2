#pragma once
#include <functional>
#include <string>

namespace engine {

// One plain line to the engine's log (stderr unless a sink is set). A process-wide sink, set by
// the program (or a test capturing lines) before it starts and reset afterwards.
void Log(const std::string& line);

// Replaces where lines go; an empty function restores stderr. Tests use it to capture lines.
void SetLogSink(std::function<void(const std::string&)> sink);

} // namespace engine
