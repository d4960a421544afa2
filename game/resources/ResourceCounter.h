#pragma once
// One heads-up counter: a resource's icon and how many of it the player carries.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}

class ResourceCounter : public engine::Component {
    WC_TYPE_NAME(ResourceCounter)
public:
    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* ANIM_DISAPPEAR = "Disappear";
    static constexpr const char* ANIM_COUNTCHANGE = "CountChange";

    void Fields(engine::FieldSet& f) override;
    // Without an authored helper, the one on this object.
    void Awake() override;

    // Sets the icon (a drawn shape by sprite name) and plays "Appear".
    void Initialize(const std::string& icon, GameEnums::ResourceType resourceType);
    void PlayAppear();
    void SetQuantityText(int quantity);
    void PlayCountChange();

    GameEnums::ResourceType GetResourceType() const { return m_resourceType; }
    std::string GetQuantityText() const;

private:
    void Play(const char* state);

    engine::Handle<engine::ui::Image> m_icon;
    engine::Handle<engine::ui::Text> m_text;
    engine::Handle<TQCore::AnimatorHelper> m_animator;
    GameEnums::ResourceType m_resourceType = GameEnums::ResourceType::COUNT;
};
