#pragma once
// World, viewport and screen points as positions on a canvas: relative to the canvas centre, in
// canvas units, as of the canvas's last layout.
#include "engine/core/Math.h"

namespace engine {
class CameraComponent;
namespace ui {
class Canvas;
}
} // namespace engine

namespace CanvasPositioningExtensions {

// Through `camera`, or the main camera when it is null; the origin without any camera.
engine::Vec3 WorldToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec3 worldPosition,
                                   const engine::CameraComponent* camera = nullptr);
// A pixel of the game surface (origin bottom-left).
engine::Vec3 ScreenToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec2 screenPosition);
// (viewport - (0.5, 0.5, 0)) times the canvas size, component by component.
engine::Vec3 ViewportToCanvasPosition(const engine::ui::Canvas& canvas, engine::Vec3 viewportPosition);

} // namespace CanvasPositioningExtensions
