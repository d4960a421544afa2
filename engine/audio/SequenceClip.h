#pragma once
// Music written as note data: a piece of `beats` beats at `tempo` beats a minute, in tracks that each
// play one instrument (a SynthVoice; a note sets its pitch and held time). It streams: samples are made
// as they are played, and a looping piece lets the last notes ring on over its own start.
//
// Authored as {"type": "SequenceClip", "tempo": 80, "beats": 32, "volume": 0.6,
//   "instruments": [{...SynthVoice...}],
//   "tracks": [{"instrument": 0, "volume": 1, "notes": ["E4 0 1.5", "G4 2 2 0.8", ...]}]}
// where a note is "pitch beat length [velocity]": E4 from beat 0 held 1.5 beats at full velocity.
#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthVoice.h"

#include <string>
#include <vector>

namespace engine {

class SequenceClip final : public AudioClip {
public:
    static constexpr const char* TYPE_NAME = "SequenceClip";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(FieldSet& f) override;

    float GetLength() const override;
    bool IsStreamed() const override { return true; }
    std::unique_ptr<IAudioStream> OpenStream() const override;

    struct Track {
        int instrument = 0;
        float volume = 1.0f;
        std::vector<std::string> notes;
        void Fields(FieldSet& f);
    };
    // One note ready to play: its voice, pitch and where it starts.
    struct Note {
        int64_t start = 0; // sample within the piece
        SynthVoice voice;
        float pitchScale = 1.0f;
        float gain = 1.0f;
    };

    float tempo = 90.0f;
    float beats = 16.0f;
    float volume = 1.0f;
    std::vector<SynthVoice> instruments;
    std::vector<Track> tracks;

private:
    // Turns the tracks into notes in start order; logs notes it cannot read.
    void BuildNotes(const std::string& context);

    std::shared_ptr<const std::vector<Note>> m_notes = std::make_shared<std::vector<Note>>();
};

} // namespace engine
