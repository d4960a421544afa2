/*
 * Reads and writes single values in the preference store of the running service core. The store is
 * looked up again on each call, so no pointer to it is held while the core comes or goes.
 */
#include "game/persistence/store/PreferenceExtension.h"

#include "game/services/Trellis.h"
#include "game/services/TrellisCore.h"

#include <charconv>
#include <string>

namespace TQGameplay {
namespace {

engine::PreferenceStore* Preferences() {
    TQCore::TrellisCore* core = Trellis::Core();
    return core ? &core->GetPreferences() : nullptr;
}

} // namespace

std::int64_t PreferenceExtension::GetLong(std::string_view key, std::int64_t defaultValue) {
    engine::PreferenceStore* preferences = Preferences();
    std::string text = preferences ? preferences->GetString(key, "") : std::string();
    if (text.empty()) {
        return defaultValue;
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: "12x" stops before the end and gives 0, not 12.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void PreferenceExtension::SetLong(std::string_view key, std::int64_t value) {
    if (engine::PreferenceStore* preferences = Preferences()) {
        // Kept as decimal text, the form GetLong parses.
        preferences->SetString(key, std::to_string(value));
    }
}

bool PreferenceExtension::GetBool(std::string_view key, bool defaultValue) {
    engine::PreferenceStore* preferences = Preferences();
    // Only a stored 1 counts as true; a 2 reads as false whatever the default.
    return preferences ? preferences->GetInt(key, defaultValue ? 1 : 0) == 1 : defaultValue;
}

void PreferenceExtension::SetBool(std::string_view key, bool value) {
    if (engine::PreferenceStore* preferences = Preferences()) {
        preferences->SetInt(key, value ? 1 : 0);
    }
}

} // namespace TQGameplay
