#pragma once
// Letterboxes or pillarboxes the camera it sits on to a fixed aspect ratio, once, when it first runs:
// bands above and below on a narrower screen, left and right on a wider one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace TQGameplay {

class CameraAutoFit : public engine::Component {
    WC_TYPE_NAME(CameraAutoFit)
public:
    // Width over height.
    static constexpr float TARGET_ASPECT = 0.56097174f;

    void Start() override;

    // The viewport that fits TARGET_ASPECT into a screen of that size; the full screen when the size
    // is unknown.
    static engine::RectF FittedViewport(engine::Vec2 screenSize);
};

} // namespace TQGameplay
