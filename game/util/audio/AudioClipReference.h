#pragma once
// One sound of the game with the volume it plays at. An empty reference plays nothing.
namespace engine {
class AudioClip;
class FieldSet;
} // namespace engine

namespace TQAudio {

struct AudioClipReference {
    engine::AudioClip* audioClip = nullptr;
    float volume = 1.0f;

    bool HasSound() const { return audioClip != nullptr; }
    // Authored as {"audioClip": "Audio/Sounds/Name", "volume": 0.8}.
    void Fields(engine::FieldSet& f);
};

} // namespace TQAudio
