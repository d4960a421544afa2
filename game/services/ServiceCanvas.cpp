/*
 * Publishes one canvas's transform to the pop-up code through a file-wide handle, set in Awake and
 * cleared in OnDestroy.
 */
#include "game/services/ServiceCanvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace TQCore::UI {

WC_REGISTER_COMPONENT(ServiceCanvas);

namespace {
engine::Handle<ServiceCanvas> g_current;
}

engine::Transform* ServiceCanvas::GetCanvas() {
    ServiceCanvas* canvas = g_current.Get();
    // A canvas queued for destruction already counts as none, so another one waking now can take
    // its place.
    return canvas && !canvas->IsDestroyQueued() ? canvas->GetTransform() : nullptr;
}

void ServiceCanvas::Awake() {
    if (!GetCanvas()) {
        g_current = this;
    }
}

void ServiceCanvas::OnDestroy() {
    if (g_current.Get() == this) {
        g_current.Reset();
    }
}

} // namespace TQCore::UI
