#pragma once
// What the flow asks of a stage's tutorial controller (the game manager's tutorial slot): whether all
// its steps are done and whether one of them wants the camera now. The camera's first shot reads it.
class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;
    virtual bool AreAllStepsComplete() const = 0;
    virtual bool IsFocusing() const = 0;
};
