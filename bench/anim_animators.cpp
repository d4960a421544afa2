// Cost of one animation frame: animators sitting in a static pose, animators playing loops and
// cross-fading, and the two together (10,000 idle + 1,000 playing).
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationTarget.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace engine;

// Stands in for the component layer: one stored value per binding.
class StoreTarget : public IAnimationTarget {
public:
    // Ignores the key and hands out the next free index, starting at 0, with a default value
    // behind it. Asking twice for one key gives two separate slots.
    int ResolveBinding(const AnimationBindingKey&) override {
        m_values.emplace_back();
        return static_cast<int>(m_values.size()) - 1;
    }
    AnimationValue ReadValue(int binding) const override { return m_values[binding]; }
    void WriteValue(int binding, const AnimationValue& value) override { m_values[binding] = value; }

private:
    std::vector<AnimationValue> m_values;
};

// Animators with the targets they write to. The targets sit behind unique_ptr so that the raw
// pointers given to Bind stay good while the vector grows.
struct Crowd {
    std::vector<std::unique_ptr<StoreTarget>> targets;
    std::vector<Animator> idle;
    std::vector<Animator> playing;
    int frame = 0;

    Crowd(int idleCount, int playingCount) {
        AnimationLibrary library(WC_ASSETS_DIR "/animations");
        auto widget = library.GetController("widget");
        auto bobbing = library.GetController("bobbing");
        // With the full count reserved, emplace_back does not reallocate and so leaves animators
        // that are already bound in place.
        idle.reserve(idleCount);
        playing.reserve(playingCount);
        for (int i = 0; i < idleCount; ++i) {
            idle.emplace_back(widget);
            Bind(idle.back());
            idle.back().Play("Idle");
        }
        for (int i = 0; i < playingCount; ++i) {
            // Even indices get the widget controller and odd ones bobbing; Frame relies on this
            // split when it picks a state to fade back to.
            if (i % 2 == 0) {
                playing.emplace_back(widget);
                Bind(playing.back());
                // The fraction runs from 0 up to 96/97, so the animators do not all start alike: i
                // = 100 gives 3/97.
                playing.back().Play("Pulse", 0, (i % 97) / 97.0f);
            } else {
                playing.emplace_back(bobbing);
                Bind(playing.back());
                playing.back().Play("Idle", 0, (i % 89) / 89.0f);
            }
        }
    }
    void Bind(Animator& a) {
        targets.push_back(std::make_unique<StoreTarget>());
        a.Bind(targets.back().get());
    }
    void Frame() {
        const float dt = 1.0f / 60.0f;
        // A thirtieth of the playing ones change state each frame: bounce, then fade back.
        for (size_t i = frame % 30; i < playing.size(); i += 30) {
            // Frame 31 starts at index 1 and takes 1, 31, 61 and so on, so each playing animator
            // has its turn every 30 frames, half a second of animation time. The parity test
            // matches the constructor: Pulse for widget, Idle for bobbing.
            Animator& a = playing[i];
            a.CrossFade(a.GetCurrentStateName(0) == "Bounce" ? (i % 2 == 0 ? "Pulse" : "Idle") : "Bounce",
                        0.2f);
        }
        for (Animator& a : idle) {
            a.Update(dt);
        }
        for (Animator& a : playing) {
            a.Update(dt);
        }
        ++frame;
    }
};

// The crowd is built before the timed loop, so loading controllers and binding targets are not
// measured. Its state carries over from one iteration to the next.
void RunFrames(benchmark::State& state, int idleCount, int playingCount) {
    Crowd crowd(idleCount, playingCount);
    for (auto _ : state) {
        crowd.Frame();
    }
    state.counters["animators"] = idleCount + playingCount;
}

void BM_Idle10000(benchmark::State& state) {
    RunFrames(state, 10000, 0);
}
void BM_Playing1000(benchmark::State& state) {
    RunFrames(state, 0, 1000);
}
void BM_Idle10000Playing1000(benchmark::State& state) {
    RunFrames(state, 10000, 1000);
}

BENCHMARK(BM_Idle10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Playing1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Idle10000Playing1000)->Unit(benchmark::kMicrosecond);

} // namespace
