/*
 * Computes a centred viewport of the target aspect ratio and applies it to the camera on the same
 * object.
 */
#include "game/core/camera/CameraAutoFit.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/components/CameraComponent.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(CameraAutoFit);

engine::RectF CameraAutoFit::FittedViewport(engine::Vec2 screenSize) {
    // Written as negated comparisons so that NaN sizes also get the full screen.
    if (!(screenSize.x > 0) || !(screenSize.y > 0)) {
        return {0, 0, 1, 1};
    }
    const float r = (screenSize.x / screenSize.y) / TARGET_ASPECT;
    // An aspect of 0.45 gives r = 0.802: full width, height 0.802, y 0.099. A square screen gives
    // r = 1.783: full height, width 0.561, x 0.220.
    if (r < 1) {
        return {0, (1 - r) * 0.5f, 1, r};
    }
    return {(1 - 1 / r) * 0.5f, 0, 1 / r, 1};
}

void CameraAutoFit::Start() {
    if (auto* camera = GetComponent<engine::CameraComponent>()) {
        camera->SetViewport(FittedViewport(engine::CameraComponent::ScreenSize()));
    }
}

} // namespace TQGameplay
