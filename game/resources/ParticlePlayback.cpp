#include "game/resources/ParticlePlayback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/components/ParticleSystemComponent.h"

#include <vector>

void ParticlePlayback::PlayWithChildren(engine::GameObject* effect) {
    if (!effect) {
        return;
    }
    effect->SetActive(true);
    std::vector<engine::ParticleSystemComponent*> systems;
    effect->GetComponentsInChildren(systems, false);
    for (engine::ParticleSystemComponent* system : systems) {
        system->Stop();
        system->Play();
    }
}

namespace {
bool AnyAlive(engine::GameObject* effect) {
    std::vector<engine::ParticleSystemComponent*> systems;
    effect->GetComponentsInChildren(systems, false);
    for (engine::ParticleSystemComponent* system : systems) {
        if (system->IsAlive()) {
            return true;
        }
    }
    return false;
}

engine::Routine DestroyAfterParticles(engine::Handle<engine::GameObject> effect) {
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
