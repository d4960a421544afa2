/*
 * Maps world, pixel and viewport points onto a canvas by bringing each to viewport form and
 * passing it through ViewportToCanvasPosition, the one place where the canvas size is applied.
 */
#include "game/core/camera/CanvasPositioningExtensions.h"

#include "engine/render/components/CameraComponent.h"
#include "engine/ui/Canvas.h"

namespace CanvasPositioningExtensions {

engine::Vec3 WorldToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec3 worldPosition,
                                   const engine::CameraComponent* camera) {
    if (!camera) {
        camera = engine::CameraComponent::Main();
    }
    if (!camera) {
        return engine::Vec3::Zero();
    }
    return ViewportToCanvasPosition(canvas, camera->WorldToViewportPoint(worldPosition));
}

engine::Vec3 ScreenToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec2 screenPosition) {
    const engine::Vec2 screen = engine::CameraComponent::ScreenSize();
    // The negated comparisons turn away a NaN size as well as zero and negative ones, before the
    // divisions below.
    if (!(screen.x > 0) || !(screen.y > 0)) {
        return engine::Vec3::Zero();
    }
    return ViewportToCanvasPosition(canvas, {screenPosition.x / screen.x, screenPosition.y / screen.y, 0});
}

engine::Vec3 ViewportToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec3 viewportPosition) {
    const engine::Vec2 size = canvas.GetSize();
    // On a 1080 x 1920 canvas the viewport point (0.75, 0.5) becomes (270, 0). The viewport depth
    // is dropped.
    return {(viewportPosition.x - 0.5f) * size.x, (viewportPosition.y - 0.5f) * size.y, 0};
}

} // namespace CanvasPositioningExtensions
