#include "game/resources/ParticlePlayback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/components/ParticleSystemComponent.h"

#include <algorithm>
#include <vector>

void ParticlePlayback::PlayWithChildren(engine::GameObject* effect) {
    if (!effect) {
        return;
    }
    effect->SetActive(true);
    std::vector<engine::ParticleSystemComponent*> systems;
    effect->GetComponentsInChildren(systems, false);
    for (engine::ParticleSystemComponent* system : systems) {
        // Stopping first makes a system that is already playing start over.
        system->Stop();
        system->Play();
    }
}

namespace {
bool AnyAlive(engine::GameObject* effect) {
    std::vector<engine::ParticleSystemComponent*> systems;
    // The systems are gathered again on each call, so no component pointer is kept from one frame
    // to the next.
    effect->GetComponentsInChildren(systems, false);
    for (engine::ParticleSystemComponent* system : systems) {
        if (system->IsAlive()) {
            return true;
        }
    }
    return false;
}

// The longest a system of the effect emits in one cycle.
float LongestCycle(engine::GameObject* effect) {
    std::vector<engine::ParticleSystemComponent*> systems;
    effect->GetComponentsInChildren(systems, false);
    float longest = 0;
    for (engine::ParticleSystemComponent* system : systems) {
        const engine::ParticleSettings& settings = system->Settings();
        longest = std::max(longest, settings.startDelay + settings.duration);
    }
    return longest;
}

void StopEmitting(engine::GameObject* effect) {
    std::vector<engine::ParticleSystemComponent*> systems;
    effect->GetComponentsInChildren(systems, false);
    for (engine::ParticleSystemComponent* system : systems) {
        system->Stop();
    }
}

engine::Routine DestroyAfterParticles(engine::Handle<engine::GameObject> effect) {
    // One cycle is played; a looping system would otherwise keep the effect (and its particles)
    // alive for the rest of the run.
    engine::WaitSeconds cycle{effect ? LongestCycle(effect.Get()) : 0.0f};
    co_await cycle;
    if (engine::GameObject* go = effect.Get()) {
        StopEmitting(go);
    }
    while (effect && AnyAlive(effect.Get())) {
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* go = effect.Get()) {
        engine::Destroy(go);
    }
}
} // namespace

void ParticlePlayback::DestroyWhenFinished(engine::GameObject* effect) {
    if (!effect) {
        return;
    }
    // Owned by no object: the effect usually outlives whoever let it go.
    engine::World::Current().GetScheduler().Start(
        DestroyAfterParticles(engine::Handle<engine::GameObject>(effect)), nullptr);
}
