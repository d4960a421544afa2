// Animation clips and controllers: no input may crash the readers, and a clip that reads must sample
// finite values and sweep its events at any time.
//
// First byte even: the rest is a clip. Odd: the rest is a controller whose states may name any clip.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/detail/AnimationLog.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetAnimationLogSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        auto any = std::make_shared<const engine::AnimationClip>(engine::AnimationClip::FromJsonText(
            R"({"name": "c", "length": 1, "tracks": [{"property": "alpha", "keys": [{"t": 0, "v": 1}]}]})",
            "c"));
        engine::AnimatorController::FromJsonText(
            text, [&](std::string_view) { return any; }, "fuzz");
        return 0;
    }
    const engine::AnimationClip clip = engine::AnimationClip::FromJsonText(text, "fuzz");
    for (double t : {-1.0, 0.0, 0.25, 0.5, 1.0, 7.5}) {
        for (bool loop : {false, true}) {
            const float local = clip.LocalTime(t, loop);
            for (size_t track = 0; track < clip.Tracks().size(); ++track) {
                engine::AnimationValue value;
                clip.SampleTrack(track, local, value);
                for (float v : value.v) {
                    if (!std::isfinite(v)) {
                        std::abort(); // finite keys must give finite samples
                    }
                }
            }
            std::vector<const engine::AnimationEventInfo*> events;
            clip.CollectEvents(t, t + 3.0, true, loop, events);
        }
    }
    return 0;
}
