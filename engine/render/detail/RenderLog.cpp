/*
 * Formats a printf-style message, prefixes it with "render: " and passes it to the engine log.
 */
#include "engine/render/detail/RenderLog.h"

#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void RenderLog(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts the message at 511 characters plus the terminator.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    Log(std::string("render: ") + buf);
}

} // namespace engine
