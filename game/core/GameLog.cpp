/*
 * Sends each line through one replaceable function pointer that is never null, so logging needs no
 * check.
 */
#include "game/core/GameLog.h"

#include "engine/core/Log.h"

#include <string>

namespace {

void EngineSink(std::string_view line) {
    engine::Log(std::string(line));
}

GameLogSink g_sink = &EngineSink;

} // namespace

void GameLog(std::string_view line) {
    g_sink(line);
}

GameLogSink SetGameLogSink(GameLogSink sink) {
    GameLogSink previous = g_sink;
    g_sink = sink ? sink : &EngineSink;
    return previous;
}
