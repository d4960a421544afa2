#pragma once
// What the game draws through. The GL renderer draws; the null renderer accepts the same calls and
// does nothing, for headless runs.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderResources.h"

namespace engine {

class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual bool IsHeadless() const = 0;
    // Pixels of the game surface (the 9:16 area of the window, without the bars).
    virtual Vec2 ScreenSize() const = 0;
    virtual RenderResources& Resources() = 0;

    // Draws the whole frame into the game surface.
    virtual void Render(const RenderFrame& frame) = 0;
    // Shows the last rendered frame in the window.
    virtual void Present() = 0;
    // The last rendered frame, top row first. False when there is none (headless).
    virtual bool ReadPixels(Bitmap& out) = 0;
    // Multisampling and the shadow map cap from the next frame on; the null renderer ignores it.
    virtual void SetQuality(GraphicsQuality) {}
    // Waits until everything drawn so far is done, so a frame's time can be measured whole.
    virtual void Finish() {}

    bool SaveScreenshot(const std::string& path);
};

} // namespace engine
