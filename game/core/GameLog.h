#pragma once
// One plain text line to the engine's log; tests swap the sink to read what was written.
#include <string_view>

using GameLogSink = void (*)(std::string_view line);

// Writes one line (no trailing newline needed) through the current sink.
void GameLog(std::string_view line);

// Replaces the sink and returns the previous one; nullptr restores the default (the engine's log).
GameLogSink SetGameLogSink(GameLogSink sink);
