#pragma once
// Opens the settings pop-up.
#include "engine/core/Component.h"

namespace TQUserInterface {

class SettingsButton : public engine::Component {
    WC_TYPE_NAME(SettingsButton)
public:
    void OnPress();
};

} // namespace TQUserInterface
