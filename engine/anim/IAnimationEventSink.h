#pragma once
// Receives authored clip events; the component layer calls the named method on the object.
#include <string_view>

namespace engine {

struct AnimationEvent {
    std::string_view functionName;
    std::string_view stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    int layer = 0;
    int stateHash = 0; // short-name hash of the state whose clip raised it
};

class IAnimationEventSink {
public:
    virtual ~IAnimationEventSink() = default;
    // Called after the frame's pose has been written; the handler may call back into the animator.
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace engine
