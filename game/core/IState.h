#pragma once

namespace TQGameplay {

// A state as one object, for owners that prefer that to four separate callbacks.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnExit() = 0;
};

} // namespace TQGameplay
