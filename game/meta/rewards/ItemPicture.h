#pragma once
// The picture of a collectable item: items are drawn icon shapes (built in, or registered by the game
// such as "Shirt", "Hat" and "Key"), not bitmaps, so a picture is a shape's name and its colour.
//     "displayImage": {"shape": "Hat", "color": "#8D5A3B"}
#include "engine/core/Math.h"

#include <string>

namespace engine {
class FieldSet;
}
namespace engine::ui {
class Image;
}

namespace TQGameplay {

struct ItemPicture {
    std::string shape;
    engine::Color color = engine::Color::White();

    void Fields(engine::FieldSet& f);
    // No shape named: a record left without a picture.
    bool IsSet() const { return !shape.empty(); }
    // Draws the picture on the image (shape and colour); false, leaving the image as it is, when the
    // picture is not set or there is no image.
    bool ApplyTo(engine::ui::Image* image) const;
    // Only the shape, for images that keep their own colour (a grey cover over the picture).
    bool ApplyShapeTo(engine::ui::Image* image) const;
};

} // namespace TQGameplay
