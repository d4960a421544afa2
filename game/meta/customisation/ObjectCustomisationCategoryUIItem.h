#pragma once
// A tab of the customisation shop: the category's picture and name; a press opens its category.
// "Selected" while open, "Normal" otherwise.
//
// Authored: "m_animator" (the AnimatorHelper), "m_displayImage", "m_text", "m_button" (defaults to
// the button on this object), "m_badge" (optional TabNotificationAlert: lit when a random unlock of
// the category can be afforded).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/widgets/ClickListener.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}
class TabNotificationAlert;

namespace TQGameplay {

class ObjectCustomisationCategoryData;
class ObjectCustomisationScreen;

class ObjectCustomisationCategoryUIItem : public engine::Component {
    WC_TYPE_NAME(ObjectCustomisationCategoryUIItem)
public:
    static constexpr const char* ANIM_NORMAL = "Normal";
    static constexpr const char* ANIM_SELECTED = "Selected";

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    void Configure(ObjectCustomisationCategoryData* category, ObjectCustomisationScreen* screen, int index);
    virtual void TabClicked();
    virtual void SetSelected();
    virtual void SetDeselected();
    ObjectCustomisationCategoryData* GetCategory() const { return m_categoryData; }
    engine::ui::Button* GetButton() const;

private:
    void Play(const char* state);

    engine::Handle<TQCore::AnimatorHelper> m_animator;
    engine::Handle<engine::ui::Image> m_displayImage;
    engine::Handle<engine::ui::Text> m_text;
    engine::Handle<engine::ui::Button> m_button;
    engine::Handle<TabNotificationAlert> m_badge;
    engine::Handle<ObjectCustomisationScreen> m_screen;
    ObjectCustomisationCategoryData* m_categoryData = nullptr;
    ClickListener m_click;
};

} // namespace TQGameplay
