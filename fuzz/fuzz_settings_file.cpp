// settings.json over the built-in record: no input may crash the reader, empty a list the game
// indexes, or leave a record that does not write back and read back to itself.
#include "engine/platform/PlatformLog.h"
#include "game/persistence/settings/BuiltInGameSettings.h"
#include "game/persistence/settings/GameSettingsJson.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using TQGameSettings::GameSettings;
using TQGameSettings::GameSettingsJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GameSettings builtIn = TQGameSettings::MakeBuiltInGameSettings();
    GameSettings settings = builtIn;
    const GameSettingsJson::ApplyReport report =
        GameSettingsJson::Apply(std::string_view(reinterpret_cast<const char*>(data), size), settings);
    if (!GameSettingsJson::FindEmptyRequiredLists(settings).empty()) {
        std::abort(); // a file emptied a list that readers index
    }
    if (!report.parsed) {
        return 0;
    }
    const std::string written = GameSettingsJson::ToJson(settings);
    GameSettings again = builtIn;
    const GameSettingsJson::ApplyReport second = GameSettingsJson::Apply(written, again);
    if (!second.parsed || !second.problems.empty() || GameSettingsJson::ToJson(again) != written) {
        std::abort(); // what was accepted does not read back as itself
    }
    return 0;
}
