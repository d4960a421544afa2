#pragma once
// Resource icons are drawn shapes, named like sprites in the data: "icon_oil_barrel",
// "icon_jerry_can", "icon_canister", and barrel colour variants "icon_oil_barrel_red" and so on.
#include <string>

namespace engine::ui {
class Image;
}

namespace ResourceIcons {
// Sets the image's icon shape and colour; false (image untouched) for a name it does not know.
bool Apply(engine::ui::Image* image, const std::string& sprite);
} // namespace ResourceIcons
