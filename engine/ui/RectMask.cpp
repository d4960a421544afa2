/*
 * Makes RectMask known to the component registry; nothing else happens here.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/ComponentRegistry.h"

namespace engine::ui {

WC_REGISTER_COMPONENT(RectMask);

} // namespace engine::ui
