#pragma once
// A component that an EventPropagator's authored listeners point at: it hears named moments.
#include <string>

class IStringEventListener {
public:
    virtual ~IStringEventListener() = default;
    virtual void OnStringEvent(const std::string& value) = 0;
};
