#pragma once
// The service layer's canvas: pop-ups and the splash cover are placed on it, above the screens.
// The first one created is the service canvas until it is destroyed.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace TQCore::UI {

class ServiceCanvas : public engine::Component {
    WC_TYPE_NAME(ServiceCanvas)
public:
    // Null when there is none: pop-ups are then not shown.
    static engine::Transform* GetCanvas();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace TQCore::UI
