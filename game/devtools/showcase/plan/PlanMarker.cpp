/*
 * Binds the authored look that PlanView reads: the icon once, when it makes the image, size and
 * colour at later refreshes too.
 */
#include "game/devtools/showcase/plan/PlanMarker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

WC_REGISTER_COMPONENT(PlanMarker);

void PlanMarker::Fields(engine::FieldSet& f) {
    f.Field("m_icon", m_icon);
    f.Field("m_color", m_color);
    f.Field("m_size", m_size);
    f.Field("m_turn", m_turn);
    f.Field("m_order", m_order);
}
