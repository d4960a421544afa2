/*
 * Writes a prefixed printf-style message to stderr and ends the line, so callers omit the newline.
 */
#include "engine/render/RenderLog.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void RenderLog(const char* format, ...) {
    std::fputs("render: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

} // namespace engine
