#include "game/core/GameLog.h"

#include <cstdio>

namespace {

void StderrSink(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

GameLogSink g_sink = &StderrSink;

} // namespace

void GameLog(std::string_view line) {
    g_sink(line);
}

GameLogSink SetGameLogSink(GameLogSink sink) {
    GameLogSink previous = g_sink;
    g_sink = sink ? sink : &StderrSink;
    return previous;
}
