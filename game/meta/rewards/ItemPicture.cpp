/*
 * Puts a named icon shape on an image, with the colour as a separate last step so that the shape
 * can be applied alone.
 */
#include "game/meta/rewards/ItemPicture.h"

#include "engine/core/Fields.h"
#include "engine/render/IconShapes.h"
#include "engine/ui/Image.h"

namespace TQGameplay {

void ItemPicture::Fields(engine::FieldSet& f) {
    f.Field("shape", shape);
    f.Field("color", color);
}

bool ItemPicture::ApplyShapeTo(engine::ui::Image* image) const {
    if (!image || !IsSet()) {
        return false;
    }
    // An unknown shape name draws a circle and still counts as success.
    image->SetIcon(engine::IconShapes::Find(shape, engine::IconShape::Circle));
    image->SetPreserveAspect(true);
    return true;
}

bool ItemPicture::ApplyTo(engine::ui::Image* image) const {
    if (!ApplyShapeTo(image)) {
        return false;
    }
    image->SetColor(color);
    return true;
}

} // namespace TQGameplay
