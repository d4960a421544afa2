/*
 * Picks a theme's record from a list and wraps a level number onto that record's pictures.
 */
#include "game/meta/map/MapSpriteData.h"

#include "engine/core/Fields.h"

void MapSpriteData::Fields(engine::FieldSet& f) {
    f.Field("mapSprites", mapSprites);
    f.Field("theme", theme);
}

const engine::Color* MapSpriteData::PictureForLevel(int level) const {
    const int count = static_cast<int>(mapSprites.size());
    if (count == 0) {
        return nullptr;
    }
    // The second remainder lifts negative results into range: with 3 pictures, level -1 gives -1,
    // then 2, and level 4 gives 1.
    return &mapSprites[static_cast<size_t>(((level % count) + count) % count)];
}

const MapSpriteData* MapSpriteData::FindForTheme(const std::vector<MapSpriteData>& datas,
                                                 GameEnums::ThemeType theme) {
    for (const MapSpriteData& d : datas) {
        if (d.theme == theme) {
            return &d;
        }
    }
    return nullptr;
}
