#pragma once
// A sound effect made from parameters: a few synthesised voices mixed together (see SynthVoice.h).
// Authored as {"type": "SynthClip", "volume": 0.8, "seed": 7, "voices": [{...}, ...]}.
#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthVoice.h"

namespace engine {

class SynthClip final : public AudioClip {
public:
    static constexpr const char* TYPE_NAME = "SynthClip";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(FieldSet& f) override;

    float GetLength() const override;

    std::vector<SynthVoice> voices;
    float volume = 1.0f;
    int seed = 1; // of the noise

protected:
    void Render(std::vector<float>& out) const override;
};

} // namespace engine
