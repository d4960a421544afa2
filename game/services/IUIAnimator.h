#pragma once
// What screens and pop-ups need of an interface animator: whether it has a named state, and playing it
// with a callback that runs once when the state has played. Animator adapters implement it.
#include <functional>
#include <string>

namespace TQCore::UI {

class IUIAnimator {
public:
    using Callback = std::function<void()>;
    virtual ~IUIAnimator() = default;
    virtual bool HasState(const std::string& state) const = 0;
    virtual void Play(const std::string& state, Callback onComplete) = 0;

    // Plays when it can; without an animator or that state the callback runs at once, so no flow
    // waits on an animation that will never play.
    static void PlayOrFinish(IUIAnimator* animator, const std::string& state, Callback onComplete) {
        if (animator && animator->HasState(state)) {
            animator->Play(state, std::move(onComplete));
        } else if (onComplete) {
            onComplete();
        }
    }
};

} // namespace TQCore::UI
