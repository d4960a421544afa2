/*
 * Runs one tab of the customisation shop. Awake finds the parts and listens for presses, Configure
 * fills the tab from its category, and a press is handed to the screen. The tab does not change
 * its own look when pressed; that happens through SetSelected and SetDeselected.
 */
#include "game/meta/customisation/ObjectCustomisationCategoryUIItem.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/NotificationAlerts.h"
#include "game/meta/customisation/ObjectCustomisationCategoryData.h"
#include "game/meta/customisation/ObjectCustomisationScreen.h"
#include "game/util/animation/AnimatorHelper.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(ObjectCustomisationCategoryUIItem);
// Names both states that Play is given here; a new state needs adding to this list as well.
WC_REQUIRE_ANIMATION_STATES(ObjectCustomisationCategoryUIItem, ObjectCustomisationCategoryUIItem::ANIM_NORMAL,
                            ObjectCustomisationCategoryUIItem::ANIM_SELECTED);

void ObjectCustomisationCategoryUIItem::Fields(engine::FieldSet& f) {
    f.Field("m_animator", m_animator);
    f.Field("m_displayImage", m_displayImage);
    f.Field("m_text", m_text);
    f.Field("m_button", m_button);
    f.Field("m_badge", m_badge);
}

void ObjectCustomisationCategoryUIItem::Awake() {
    // An authored reference wins; the search on this object is a fallback. Until Awake has run,
    // GetButton can therefore return null for a tab that relies on it.
    if (!m_button) {
        m_button = GetComponent<engine::ui::Button>();
    }
    if (!m_animator) {
        m_animator = GetComponent<TQCore::AnimatorHelper>();
    }
    m_click.Listen(m_button.Get(), this, &ObjectCustomisationCategoryUIItem::TabClicked);
}

void ObjectCustomisationCategoryUIItem::Configure(ObjectCustomisationCategoryData* category,
                                                  ObjectCustomisationScreen* screen, int index) {
    m_categoryData = category;
    m_screen = engine::Handle<ObjectCustomisationScreen>(screen);
    // Without a category the picture, text, badge and animation stay as they were, though the
    // screen is already stored and presses still reach it.
    if (!category) {
        return;
    }
    category->displayImage.ApplyTo(m_displayImage.Get());
    if (engine::ui::Text* text = m_text.Get()) {
        text->SetText(category->displayText);
    }
    if (TabNotificationAlert* badge = m_badge.Get()) {
        // The badge gets the category's index, not its id, so the caller's index must follow the
        // numbering the badge uses.
        badge->SetCategory(index);
    }
    // Every tab starts out unselected, so the open one must be selected after Configure.
    SetDeselected();
}

engine::ui::Button* ObjectCustomisationCategoryUIItem::GetButton() const {
    return m_button.Get();
}

void ObjectCustomisationCategoryUIItem::TabClicked() {
    // If the screen is gone, the press does nothing.
    if (ObjectCustomisationScreen* screen = m_screen.Get()) {
        screen->OnTabPressed(this);
    }
}

void ObjectCustomisationCategoryUIItem::Play(const char* state) {
    if (TQCore::AnimatorHelper* helper = m_animator.Get()) {
        helper->Play(state);
    }
}

void ObjectCustomisationCategoryUIItem::SetSelected() {
    Play(ANIM_SELECTED);
}

void ObjectCustomisationCategoryUIItem::SetDeselected() {
    Play(ANIM_NORMAL);
}

} // namespace TQGameplay
