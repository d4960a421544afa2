#pragma once
// Analytics of what the player switched or pressed in the interface: the event "player_interaction"
// with the control's name (string 0), the kind of interaction (string 1) and, for a toggle, its new
// value (bool 0).
#include <string>

namespace TQCore {

class PlayerInteractionEvent {
public:
    static constexpr const char* EVENT_NAME = "player_interaction";
    static constexpr const char* KIND_TOGGLED = "toggled";

    // Nothing is sent while the service layer is not running.
    static void SendToggled(const std::string& name, bool value);
};

} // namespace TQCore
