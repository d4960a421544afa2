#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"

namespace engine::ui {

void Graphic::GraphicFields(FieldSet& f) {
    f.Field("m_color", m_color);
    f.Field("m_raycastTarget", m_raycastTarget);
}

} // namespace engine::ui
