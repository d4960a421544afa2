#pragma once
// Resource icons as the interface draws them. A sprite name picks a drawn shape and colour:
// "...barrel..." a barrel, "...jerry..." a jerry can, "...canister..." a canister, tinted by a colour
// word in the name ("red", "purple", "pink", "green", "orange", "yellow") or the resource's own colour.
#include <string>

namespace engine::ui {
class Image;
}
struct ResourceItemData;

namespace ResourceIcon {

// The sprite of a resource in the current level: an oil barrel takes the sprite of the barrel
// material matching the level's barrel colour (when the game manager has both records), anything
// else its own sprite. Empty for no resource.
std::string SpriteFor(const ResourceItemData* resource);

// Draws the sprite's shape on the image; an unknown name leaves the image as authored.
void ApplySprite(engine::ui::Image& image, const std::string& sprite);

} // namespace ResourceIcon
