#pragma once
// Waiting on an authored animation without trusting it to report back: a state the helper cannot
// play ends at once, and one whose end is never seen (its request dropped) ends after its length.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace TQCore {
class AnimatorHelper;
}

class AnimationDeadline {
public:
    // Added to a state's length before giving up on its callback.
    static constexpr float MARGIN = 0.25f;

    // Seconds one pass of the state takes on the helper's animator; negative when the helper does not
    // list it or its animator's layer lacks it.
    static float StateLength(const TQCore::AnimatorHelper* helper, const std::string& state, int layer);

    // Plays the state (hard cut, from the start) and ends when the helper calls back, or at the
    // state's length plus MARGIN, whichever comes first. Ends at once without a helper or a state.
    static engine::Routine PlayAndWait(engine::Handle<TQCore::AnimatorHelper> helper, std::string state,
                                       int layer);
    // Ends once *done is set (by the callback of a state someone else played), or after stateLength
    // plus MARGIN; a negative length (no such state) waits MARGIN only.
    static engine::Routine WaitForCallback(std::shared_ptr<bool> done, float stateLength);
};
