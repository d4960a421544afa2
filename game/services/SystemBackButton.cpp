/*
 * Polls the back input in each Update and raises the event that open pop-ups subscribe to in
 * PopUpBase.
 */
#include "game/services/SystemBackButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "game/services/CoreEvents.h"

namespace TQCore {

WC_REGISTER_COMPONENT(SystemBackButton);

void SystemBackButton::Update() {
    if (engine::Input::BackPressed()) {
        CoreEvents::SendSystemBackPressed();
    }
}

} // namespace TQCore
