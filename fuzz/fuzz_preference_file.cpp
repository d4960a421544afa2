// The preference file parser: no input may crash it, and whatever it accepts must write back and
// parse to the same entries.
#include "engine/platform/PreferenceStore.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The tag the game's store files carry, so the seed corpus of real stores parses.
    engine::PreferenceStore::SetFormatName("wildcatter-preferences");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::PreferenceStore::Entries entries;
    engine::PreferenceStore::ParseOutcome outcome = engine::PreferenceStore::Parse(text, entries);
    if (!outcome.valid) {
        return 0;
    }
    engine::PreferenceStore store("unused");
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            store.SetInt(key, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            if (!store.SetFloat(key, *f)) {
                std::abort(); // the parser let a non-finite float through
            }
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
    }
    engine::PreferenceStore::Entries again;
    engine::PreferenceStore::ParseOutcome second = engine::PreferenceStore::Parse(store.Serialize(), again);
    if (!second.valid || second.badEntries != 0 || again != entries) {
        std::abort();
    }
    return 0;
}
