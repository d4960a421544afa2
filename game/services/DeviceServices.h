#pragma once
// What the service layer knows of the device. The platform sets these as it finds out (a gamepad with
// rumble means haptics are supported); until then haptics count as unsupported. Nothing here talks to a
// network: whether the device counts as connected is a setting the service layer applies at start
// (connected unless the settings say otherwise), and the airplane-mode answer is its opposite.
namespace TQCore {

class DeviceServices {
public:
    static bool SupportsHaptics() { return s_supportsHaptics; }
    static void SetSupportsHaptics(bool supported) { s_supportsHaptics = supported; }
    static bool HasInternetReachability() { return s_internetReachable; }
    static void SetInternetReachability(bool reachable) { s_internetReachable = reachable; }

private:
    inline static bool s_supportsHaptics = false;
    inline static bool s_internetReachable = true;
};

} // namespace TQCore
