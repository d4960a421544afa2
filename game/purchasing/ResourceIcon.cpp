/*
 * Chooses a sprite name for a resource and turns such a name into a drawn shape and tint.
 * SpriteFor makes the choice from the resource and the game manager's colour records; ApplySprite
 * searches the name for the words in two tables, one for shapes and one for colours. The two share
 * no state, so ApplySprite works with a name from elsewhere too.
 */
#include "game/purchasing/ResourceIcon.h"

#include "engine/ui/Image.h"
#include "game/core/BarrelColourSelection.h"
#include "game/core/GameManager.h"
#include "game/core/ResourceItemData.h"

#include <algorithm>
#include <cctype>

namespace {

// One row of the shape table; the word must be lower case, because it is compared with a lowered
// name.
struct ShapeLook {
    const char* word;
    engine::IconShape shape;
    engine::Color color;
};

// The colours of the carried models, so icons and items match.
const ShapeLook SHAPES[] = {
    {"barrel", engine::IconShape::Barrel, engine::Color::Hex(0x2F7DD1)},
    {"jerry", engine::IconShape::JerryCan, engine::Color::Hex(0xD84A3A)},
    {"canister", engine::IconShape::Canister, engine::Color::Hex(0x2BB39B)},
};

struct ColourWord {
    const char* word;
    engine::Color color;
};

// Table order decides when a name holds several of these words: "barrel_pink_red" becomes red,
// since "red" is tested first.
const ColourWord COLOURS[] = {
    {"red", engine::Color::Hex(0xE53935)},    {"purple", engine::Color::Hex(0x8E44AD)},
    {"pink", engine::Color::Hex(0xF06292)},   {"green", engine::Color::Hex(0x43A047)},
    {"orange", engine::Color::Hex(0xFB8C00)}, {"yellow", engine::Color::Hex(0xFDD835)},
};

std::string Lower(const std::string& text) {
    std::string out = text;
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

namespace ResourceIcon {

std::string SpriteFor(const ResourceItemData* resource) {
    if (!resource) {
        return std::string();
    }
    // Without a game manager both records are passed as null.
    const GameManager* gm = GameManager::Exist() ? GameManager::Instance() : nullptr;
    return SelectResourceIcon(*resource, gm ? gm->GetBarrelMaterialData() : nullptr,
                              gm ? gm->GetEnvironmentColourData() : nullptr);
}

void ApplySprite(engine::ui::Image& image, const std::string& sprite) {
    const std::string name = Lower(sprite);
    const ShapeLook* look = nullptr;
    for (const ShapeLook& candidate : SHAPES) {
        // Words match anywhere in the name, so "Icon_Barrel_Green" gives the barrel shape, and its
        // own blue is then replaced by the green below.
        if (name.find(candidate.word) != std::string::npos) {
            look = &candidate;
            break;
        }
    }
    // A colour word alone is not enough: with no known shape, neither icon nor tint is touched.
    if (!look) {
        return;
    }
    engine::Color color = look->color;
    for (const ColourWord& colour : COLOURS) {
        if (name.find(colour.word) != std::string::npos) {
            color = colour.color;
            break;
        }
    }
    image.SetIcon(look->shape);
    image.SetColor(color);
}

} // namespace ResourceIcon
