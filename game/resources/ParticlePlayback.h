#pragma once
// Effects authored as particle systems on an object and its children.
namespace engine {
class GameObject;
}

namespace ParticlePlayback {
// Starts every particle system of the object and its children from the beginning of its cycle.
void PlayWithChildren(engine::GameObject* effect);
// Destroys the object once none of its particle systems has a live particle (at once if it has none).
void DestroyWhenFinished(engine::GameObject* effect);
} // namespace ParticlePlayback
