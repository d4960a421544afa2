/*
 * Serializes the colour and raycast flag shared by graphics and maps animation ids to the colour;
 * the tint is neither saved nor animated here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"

namespace engine::ui {

void Graphic::GraphicFields(FieldSet& f) {
    f.Field("m_color", m_color);
    f.Field("m_raycastTarget", m_raycastTarget);
}

int Graphic::FindAnimatable(AnimatableKind kind, std::string_view) const {
    switch (kind) {
    case AnimatableKind::Color:
        return ANIM_COLOR;
    case AnimatableKind::Alpha:
        return ANIM_ALPHA;
    // ANIM_FILL is not offered at this level.
    default:
        return -1;
    }
}

void Graphic::ReadAnimatable(int id, float out[4]) const {
    if (id == ANIM_COLOR) {
        out[0] = m_color.r;
        out[1] = m_color.g;
        out[2] = m_color.b;
        out[3] = m_color.a;
    } else if (id == ANIM_ALPHA) {
        // A lone alpha travels in slot 0, not slot 3 as within a colour.
        out[0] = m_color.a;
    }
}

void Graphic::WriteAnimatable(int id, const float in[4]) {
    if (id == ANIM_COLOR) {
        m_color = {in[0], in[1], in[2], in[3]};
    } else if (id == ANIM_ALPHA) {
        // Leaves red, green and blue alone, so a fade keeps the current colour.
        m_color.a = in[0];
    }
}

} // namespace engine::ui
