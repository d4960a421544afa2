#pragma once
// Effects authored as particle systems on an object and its children.
namespace engine {
class GameObject;
}

namespace ParticlePlayback {
// Starts every particle system of the object and its children from the beginning of its cycle.
void PlayWithChildren(engine::GameObject* effect);
// Lets the effect play one cycle (a looping system stops emitting after it), then destroys the object
// once none of its particle systems has a live particle.
void DestroyWhenFinished(engine::GameObject* effect);
} // namespace ParticlePlayback
