/*
 * Handles the button's press by asking the pop-up base to show PopUpSettings from its own prefab
 * name.
 */
#include "game/core/screens/SettingsButton.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/screens/PopUpSettings.h"

namespace TQUserInterface {

WC_REGISTER_COMPONENT(SettingsButton);

void SettingsButton::OnPress() {
    TQCore::UI::PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
}

} // namespace TQUserInterface
