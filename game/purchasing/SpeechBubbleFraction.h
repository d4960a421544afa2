#pragma once
// A bubble over a machine input: its resource's icon and "current / maximum".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
struct ResourceItemData;

class SpeechBubbleFraction : public engine::Component {
    WC_TYPE_NAME(SpeechBubbleFraction)
public:
    // Authored: "m_resourceData" (ResourceItemData asset), "m_amountMaxText", "m_amountCurrentText"
    // (Text) and "m_icon" (Image).
    void Fields(engine::FieldSet& f) override;
    // Shows the resource's icon in the level's barrel colour.
    void Start() override;

    // OIL_BARREL when no resource is authored.
    GameEnums::ResourceType GetResourceType() const;
    void SetMaxAmountText(int amount);
    void SetCurrentAmountText(int amount);

    void SetResourceData(const ResourceItemData* data) { m_resourceData = data; }

private:
    const ResourceItemData* m_resourceData = nullptr;
    engine::Handle<engine::ui::Text> m_amountMaxText;
    engine::Handle<engine::ui::Text> m_amountCurrentText;
    engine::Handle<engine::ui::Image> m_icon;
};
