/*
 * Sends lines to one global sink that is never null, since setting null restores the default.
 */
#include "engine/platform/PlatformLog.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

void StderrSink(const std::string& line) {
    Log(line);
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
