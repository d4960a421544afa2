/*
 * Saves the last rendered frame as a PNG, logging and returning false when ReadPixels has none to
 * give.
 */
#include "engine/render/IRenderer.h"

#include "engine/render/detail/RenderLog.h"

namespace engine {

bool IRenderer::SaveScreenshot(const std::string& path) {
    Bitmap image;
    if (!ReadPixels(image)) {
        RenderLog("screenshot: no rendered frame to save to '%s'", path.c_str());
        return false;
    }
    return WritePng(path, image);
}

} // namespace engine
