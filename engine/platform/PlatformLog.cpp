#include "engine/platform/PlatformLog.h"

#include <cstdio>

namespace engine {
namespace {

void StderrSink(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

PlatformLogSink g_sink = &StderrSink;

} // namespace

void SetPlatformLogSink(PlatformLogSink sink) {
    g_sink = sink ? sink : &StderrSink;
}

void PlatformLog(const std::string& line) {
    g_sink(line);
}

} // namespace engine
