#pragma once
// What the service layer knows of the device. The platform sets these as it finds out (a gamepad with
// rumble means haptics are supported); until then haptics count as unsupported and there is no network.
namespace TQCore {

class DeviceServices {
public:
    static bool SupportsHaptics() { return s_supportsHaptics; }
    static void SetSupportsHaptics(bool supported) { s_supportsHaptics = supported; }
    static bool HasInternetReachability() { return false; }

private:
    inline static bool s_supportsHaptics = false;
};

} // namespace TQCore
