#pragma once

#include "game/persistence/settings/GameSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace TQGameSettings {

// The settings file: JSON with the record's member names, naming only what it changes.
class GameSettingsJson {
public:
    struct ApplyReport {
        bool parsed = false;
        // Fields left as they were: wrong kind, out of range, empty where a list is required, unknown.
        std::vector<std::string> problems;
    };

    // Applies every valid member of `text` over `settings`; a bad member keeps the value it had.
    static ApplyReport Apply(std::string_view text, GameSettings& settings);

    // The whole record in the same form, for a starting file or a check that names match.
    static std::string ToJson(const GameSettings& settings);

    // Lists that readers index and so must not be empty; names of those that are.
    static std::vector<std::string> FindEmptyRequiredLists(const GameSettings& settings);
};

} // namespace TQGameSettings
