#pragma once

#include "game/persistence/settings/GameSettings.h"

namespace TQGameSettings {

// The game's own complete record: every section the game reads is filled, so nothing depends on a
// settings file being present.
GameSettings MakeBuiltInGameSettings();

} // namespace TQGameSettings
