/*
 * Turns a written piece into a sorted list of notes when its fields are read, and plays that list
 * as a stream. SequenceClip::Fields ends in BuildNotes, OpenStream hands the list to a
 * SequenceStream, and Read starts a VoiceRenderer for each note as it falls due and adds up the
 * voices still sounding. The list is shared and not altered once built, so an open stream keeps
 * its notes even if the fields are read again.
 */
#include "engine/audio/SequenceClip.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

WC_REGISTER_ASSET(SequenceClip);

namespace {

// Plays the notes of a piece in order, keeping the voices that still sound.
class SequenceStream final : public IAudioStream {
public:
    SequenceStream(std::shared_ptr<const std::vector<SequenceClip::Note>> notes, int64_t length, float volume)
        : m_notes(std::move(notes)), m_length(length), m_volume(volume) {}

    // Gives fewer samples than asked only when the piece is over, no voice is left and there is
    // nothing to loop; after that it gives 0.
    size_t Read(int16_t* out, size_t frames, bool loop) override {
        m_mix.assign(frames, 0.0f);
        size_t produced = 0;
        while (produced < frames) {
            if (m_position >= m_length) {
                // Voices are left alone at the wrap, which lets them ring over the start. Testing
                // m_length keeps a piece of no length from wrapping for ever.
                if (loop && m_length > 0) {
                    m_position = 0;
                    m_next = 0;
                } else if (m_voices.empty()) {
                    break;
                }
            }
            StartDueNotes();
            size_t chunk = frames - produced;
            if (m_position < m_length) {
                // Stop at the next note or the end of the piece, so both land on their sample.
                int64_t until = m_length;
                if (m_next < m_notes->size()) {
                    until = std::min(until, (*m_notes)[m_next].start);
                }
                // At position 1000 with the next note at 1500, a request for 4096 is cut to 500.
                // StartDueNotes has already run, so the next note lies ahead.
                chunk = std::min(chunk, static_cast<size_t>(std::max<int64_t>(1, until - m_position)));
            } else {
                // Past the end without a loop: only the tails are left to play.
                int64_t tails = 0;
                for (const VoiceRenderer& v : m_voices) {
                    tails = std::max(tails, v.RemainingSamples());
                }
                chunk = std::min(chunk, static_cast<size_t>(tails));
            }
            for (VoiceRenderer& v : m_voices) {
                v.Mix(m_mix.data() + produced, chunk);
            }
            std::erase_if(m_voices, [](const VoiceRenderer& v) { return v.IsFinished(); });
            m_position += static_cast<int64_t>(chunk);
            produced += chunk;
        }
        for (size_t i = 0; i < produced; ++i) {
            m_mix[i] *= m_volume;
        }
        ConvertToPcm16(m_mix.data(), produced, out);
        return produced;
    }

private:
    void StartDueNotes() {
        while (m_next < m_notes->size() && (*m_notes)[m_next].start <= m_position) {
            const SequenceClip::Note& n = (*m_notes)[m_next];
            // m_seed is not reset at the wrap, so a noise note gets a different seed on the next
            // pass.
            m_voices.emplace_back(n.voice, n.pitchScale, n.gain,
                                  static_cast<uint32_t>(++m_seed * 2654435761u));
            ++m_next;
        }
    }

    std::shared_ptr<const std::vector<SequenceClip::Note>> m_notes;
    int64_t m_length;
    float m_volume;
    int64_t m_position = 0;
    size_t m_next = 0;
    uint32_t m_seed = 0;
    std::vector<VoiceRenderer> m_voices;
    std::vector<float> m_mix;
};

} // namespace

void SequenceClip::Track::Fields(FieldSet& f) {
    f.Field("instrument", instrument);
    f.Field("volume", volume);
    f.Field("notes", notes);
}

void SequenceClip::Fields(FieldSet& f) {
    f.Field("tempo", tempo);
    f.Field("beats", beats);
    f.Field("volume", volume);
    f.StructList("instruments", instruments);
    f.StructList("tracks", tracks);
    // Runs last, as it needs the fields read above. Nothing else rebuilds the notes, so setting
    // tempo or tracks directly leaves them as they were.
    BuildNotes(f.GetContext());
}

float SequenceClip::GetLength() const {
    return tempo > 0 && beats > 0 ? beats * 60.0f / tempo : 0.0f;
}

void SequenceClip::BuildNotes(const std::string& context) {
    auto notes = std::make_shared<std::vector<Note>>();
    const double secondsPerBeat = tempo > 0 ? 60.0 / tempo : 0.0;
    for (size_t t = 0; t < tracks.size(); ++t) {
        const Track& track = tracks[t];
        if (track.instrument < 0 || static_cast<size_t>(track.instrument) >= instruments.size()) {
            Log(context + ": track " + std::to_string(t) + " plays instrument " +
                std::to_string(track.instrument) + ", which does not exist");
            continue;
        }
        const SynthVoice& instrument = instruments[static_cast<size_t>(track.instrument)];
        for (const std::string& text : track.notes) {
            std::istringstream in(text);
            std::string pitch;
            // The -1 values remain when the text ends early, and the test below then refuses the
            // note.
            double beat = -1, length = -1, velocity = 1;
            in >> pitch >> beat >> length;
            if (!(in >> velocity)) {
                velocity = 1;
            }
            const float frequency = NoteFrequency(pitch);
            if (frequency <= 0 || !(beat >= 0) || !(length > 0) || beat >= beats) {
                Log(context + ": track " + std::to_string(t) + " has a note it cannot read: \"" + text +
                    "\"");
                continue;
            }
            Note n;
            // At tempo 80 a beat lasts 0.75 s, so beat 2 starts at 1.5 s, which is sample 66150 at
            // 44100 a second.
            n.start = static_cast<int64_t>(std::llround(beat * secondsPerBeat * SAMPLE_RATE));
            n.voice = instrument;
            n.voice.delay = 0;
            n.voice.duration = static_cast<float>(length * secondsPerBeat);
            // The renderer multiplies the instrument's frequency by this, which brings out the
            // note's own pitch: 880 Hz on a 440 Hz instrument gives 2. The 440 here must match the
            // renderer's fallback.
            n.pitchScale = frequency / (instrument.frequency > 0 ? instrument.frequency : 440.0f);
            n.gain = static_cast<float>(velocity) * track.volume;
            notes->push_back(std::move(n));
        }
    }
    // StartDueNotes walks the list with a single index, so a note out of order would hold up those
    // behind it.
    std::stable_sort(notes->begin(), notes->end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
    m_notes = std::move(notes);
}

// Length and volume are taken when the stream opens; a later change to the clip reaches only new
// streams.
std::unique_ptr<IAudioStream> SequenceClip::OpenStream() const {
    const auto length = static_cast<int64_t>(std::llround(GetLength() * SAMPLE_RATE));
    return std::make_unique<SequenceStream>(m_notes, length, volume);
}

} // namespace engine
