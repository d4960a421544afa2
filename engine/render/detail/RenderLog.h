#pragma once
// One plain line on stderr for render-layer problems (bad font, shader error, failed write).

namespace engine {

void RenderLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
