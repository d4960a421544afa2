#pragma once
// Passes the device's back button on to the service layer's listeners (open pop-ups), once per press.
#include "engine/core/Component.h"

namespace TQCore {

class SystemBackButton : public engine::Component {
    WC_TYPE_NAME(SystemBackButton)
public:
    void Update() override;
};

} // namespace TQCore
