// wildcatter-sound-render: makes the game's sounds and music from their parameter files in assets/
// (the same code the game plays them with), writes each to a .wav to listen to, and prints its
// length and levels. Exit 0 when every clip was made, 1 for a bad command line, 2 when a clip could
// not be loaded or written, or clips (reaches full scale).
#include "engine/audio/AudioClip.h"
#include "engine/audio/WaveFile.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr const char* CLIP_FOLDER = "Audio";

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: wildcatter-sound-render [--assets DIR] [--out DIR] [--passes N] [CLIP...]\n"
                 "Makes each clip (a resource path such as Audio/Sounds/PickUp; with none, every clip under\n"
                 "resources/%s of DIR, default %s) and writes OUT/<name>.wav (default: the current folder).\n"
                 "Music plays N passes (default 2, so the loop's seam can be heard).\n",
                 CLIP_FOLDER, WC_ASSETS_DIR);
}

// Level relative to full scale: 1.0 is 0 dB and 0.5 about -6. Silence gets -120 because log10(0)
// has no finite value.
double Db(double linear) {
    return linear > 0 ? 20.0 * std::log10(linear) : -120.0;
}

// Gives the samples to write. A clip that is not streamed is returned as it is, whatever passes
// says; a streamed one is read into a buffer of passes times its rounded length, then cut to the
// number of samples Read returned. Without a stream the result is empty.
std::vector<int16_t> Make(engine::AudioClip& clip, int passes) {
    if (!clip.IsStreamed()) {
        return clip.GetSamples();
    }
    const auto pass = static_cast<size_t>(std::lround(clip.GetLength() * engine::AudioClip::SAMPLE_RATE));
    std::vector<int16_t> samples(pass * static_cast<size_t>(passes));
    auto stream = clip.OpenStream();
    samples.resize(stream ? stream->Read(samples.data(), samples.size(), true) : 0);
    return samples;
}

} // namespace

int main(int argc, char** argv) {
    std::string assets = WC_ASSETS_DIR;
    std::string out = ".";
    int passes = 2;
    std::vector<std::string> clips;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        }
        // An option at the end of the line has no value and falls through to the "unexpected
        // argument" error below.
        if ((a == "--assets" || a == "--out" || a == "--passes") && i + 1 < argc) {
            const std::string v = argv[++i];
            if (a == "--assets") {
                assets = v;
            } else if (a == "--out") {
                out = v;
            } else {
                // atoi gives 0 for text that does not start with a number, so the range check
                // turns that away too.
                passes = std::atoi(v.c_str());
                if (passes < 1 || passes > 20) {
                    std::fprintf(stderr, "wildcatter-sound-render: --passes wants 1 to 20\n");
                    return 1;
                }
            }
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "wildcatter-sound-render: unexpected argument \"%s\"\n", a.c_str());
            Usage(stderr);
            return 1;
        } else {
            clips.push_back(a);
        }
    }
    engine::Resources::SetRoot(assets);
    if (clips.empty()) {
        // Only the files of sound types; the folder also holds the mixer and the game's lists.
        for (const std::string& path : engine::Resources::ListFolder(CLIP_FOLDER)) {
            const nlohmann::json* j = engine::Resources::LoadJson("resources/" + path + ".json");
            // The type is checked before the clip is loaded, so files that are not assets of a
            // registered type are passed over early, and a missing or non-text "type" is no error.
            const nlohmann::json* type = j && j->is_object() && j->contains("type") ? &(*j)["type"] : nullptr;
            if (type && type->is_string() && engine::ComponentRegistry::HasAsset(type->get<std::string>()) &&
                engine::Resources::Load<engine::AudioClip>(path)) {
                clips.push_back(path);
            }
        }
    }
    std::error_code ec;
    // A failure here is not reported by itself; it shows up when the files cannot be written, as
    // "(not written)" and status 2.
    std::filesystem::create_directories(out, ec);
    int status = 0;
    for (const std::string& path : clips) {
        auto* clip = engine::Resources::Load<engine::AudioClip>(path);
        if (!clip) {
            std::fprintf(stderr, "%s: not a sound\n", path.c_str());
            // The remaining clips are still made; the status only goes up to 2 and is not set
            // back.
            status = 2;
            continue;
        }
        const std::vector<int16_t> samples = Make(*clip, passes);
        int peak = 0;
        double sum = 0;
        for (int16_t s : samples) {
            // Widened to int first: -32768 has no positive counterpart in 16 bits, so the peak can
            // be 32768, which the full-scale test below also catches.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            sum += (s / 32767.0) * (s / 32767.0);
        }
        const double rms = samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
        // Only the last part of the path names the file, so Audio/Sounds/PickUp becomes
        // PickUp.wav; clips with the same last part share one file name.
        const std::string file =
            (std::filesystem::path(out) / (std::filesystem::path(path).filename().string() + ".wav"))
                .string();
        const bool written =
            engine::WriteWaveFile(file, samples.data(), samples.size(), engine::AudioClip::SAMPLE_RATE);
        const bool clipped = peak >= 32767;
        std::printf("%-38s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS%s%s\n", path.c_str(),
                    static_cast<double>(samples.size()) / engine::AudioClip::SAMPLE_RATE, Db(peak / 32767.0),
                    Db(rms), clipped ? "  CLIPS" : "", written ? "" : "  (not written)");
        if (clipped || !written) {
            status = 2;
        }
    }
    return status;
}
