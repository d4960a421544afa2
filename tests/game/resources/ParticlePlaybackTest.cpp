#include "game/resources/CarryFixture.h"

#include "engine/render/components/ParticleSystemComponent.h"
#include "game/resources/ParticlePlayback.h"

namespace {

using ParticlePlaybackTest = CarryFixture;

// An effect let go to play out (a despawn puff) goes once it has played, looping or not: a looping one
// would otherwise emit, and be drawn and sorted, for the rest of the run.
TEST_F(ParticlePlaybackTest, AnEffectLetGoPlaysOneCycleAndGoesLoopingOrNot) {
    for (bool looping : {false, true}) {
        engine::GameObject* effect = engine::GameObject::Create("Puff");
        auto* system = effect->AddComponent<engine::ParticleSystemComponent>();
        engine::ParticleSettings& settings = system->Settings();
        settings.looping = looping;
        settings.duration = 1.0f;
        settings.startLifetime = {0.5f};
        settings.rateOverTime = 20;
        const engine::Handle<engine::GameObject> watched(effect);

        ParticlePlayback::PlayWithChildren(effect);
        ParticlePlayback::DestroyWhenFinished(effect);
        Step(30);
        ASSERT_TRUE(watched) << "still playing its cycle";
        EXPECT_GT(system->System().ParticleCount(), 0u);
        Step(120); // the cycle, then the last particles' lives
        EXPECT_FALSE(watched) << (looping ? "looping" : "one-shot");
    }
}

} // namespace
