#pragma once
// A component that handles authored clip events. An AnimatorComponent hands each event to every
// enabled component on its own object that implements this; the receiver picks the events it
// knows by functionName and ignores the rest.
#include <string_view>

namespace engine {

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // The views are valid for the call only.
    virtual void OnAnimationEvent(std::string_view functionName, std::string_view stringParameter,
                                  float floatParameter, int intParameter) = 0;
};

} // namespace engine
