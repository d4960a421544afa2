/*
 * Maps the authored keys of a page and its tour steps to their members. The data is acted on
 * elsewhere: ShowcaseBook sorts and displays pages by it, and ShowcaseAutoplay walks the tour.
 */
#include "game/devtools/showcase/ShowcasePage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

WC_REGISTER_COMPONENT(ShowcasePage);

void ShowcaseStep::Fields(engine::FieldSet& f) {
    f.Field("m_caption", m_caption);
    f.Field("m_button", m_button);
    f.Field("m_buttonPath", m_buttonPath);
    f.Field("m_popUpButton", m_popUpButton);
    f.Field("m_waitAfter", m_waitAfter);
    f.Field("m_optional", m_optional);
}

void ShowcasePage::Fields(engine::FieldSet& f) {
    f.Field("m_title", m_title);
    f.Field("m_order", m_order);
    f.Field("m_showsScene", m_showsScene);
    f.StructList("m_tour", m_tour);
}
