#pragma once
// The island pictures of one theme on the level progression map. Pictures are the island's
// colours (islands are drawn shapes); level k shows picture k mod count.
#include "engine/core/Math.h"
#include "game/core/data/GameEnums.h"

#include <vector>

namespace engine {
class FieldSet;
}

struct MapSpriteData {
    std::vector<engine::Color> mapSprites;
    GameEnums::ThemeType theme = GameEnums::ThemeType::DESERT;

    void Fields(engine::FieldSet& f);

    // The picture for a level; null when there are none. Negative levels wrap too.
    const engine::Color* PictureForLevel(int level) const;

    // The first record of the theme, or null.
    static const MapSpriteData* FindForTheme(const std::vector<MapSpriteData>& datas,
                                             GameEnums::ThemeType theme);
};
