/*
 * Registers the component and binds its three settings; sizes go unchecked because a negative one
 * means the child's own.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Fields(FieldSet& f) {
    f.Field("m_ignoreLayout", m_ignoreLayout);
    f.Field("m_preferredWidth", m_preferredWidth);
    f.Field("m_preferredHeight", m_preferredHeight);
}

} // namespace engine::ui
