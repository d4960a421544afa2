#pragma once

#include <string>

namespace engine {

// Where the platform layer's one-line reports go. Standard error until the app routes them elsewhere.
using PlatformLogSink = void (*)(const std::string& line);

void SetPlatformLogSink(PlatformLogSink sink);
void PlatformLog(const std::string& line);

} // namespace engine
