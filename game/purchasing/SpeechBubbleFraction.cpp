/*
 * Shows the icon of one resource and two separate numbers, the current amount and the maximum. The
 * resource comes from the authored field or from SetResourceData, and Start draws its icon.
 * Amounts are pushed in through the two text setters and are not kept here; a missing text is
 * skipped.
 */
#include "game/purchasing/SpeechBubbleFraction.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/BarrelColourSelection.h"
#include "game/core/data/ResourceItemData.h"
#include "game/resources/LevelPalette.h"
#include "game/resources/ResourceIcons.h"

#include <string>

WC_REGISTER_COMPONENT(SpeechBubbleFraction);

void SpeechBubbleFraction::Fields(engine::FieldSet& f) {
    // Read through a local, so an empty field does not wipe a resource already set.
    ResourceItemData* data = nullptr;
    f.Field("m_resourceData", data);
    if (data) {
        m_resourceData = data;
    }
    f.Field("m_amountMaxText", m_amountMaxText);
    f.Field("m_amountCurrentText", m_amountCurrentText);
    f.Field("m_icon", m_icon);
}

// The icon is chosen only here: a resource set later changes GetResourceType but not the picture.
void SpeechBubbleFraction::Start() {
    if (m_resourceData) {
        ResourceIcons::Apply(m_icon.Get(),
                             SelectResourceIcon(*m_resourceData, LevelPalette::BarrelMaterials(),
                                                LevelPalette::EnvironmentColours()));
    }
}

GameEnums::ResourceType SpeechBubbleFraction::GetResourceType() const {
    return m_resourceData ? m_resourceData->type : GameEnums::ResourceType::OIL_BARREL;
}

void SpeechBubbleFraction::SetMaxAmountText(int amount) {
    if (engine::ui::Text* text = m_amountMaxText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

void SpeechBubbleFraction::SetCurrentAmountText(int amount) {
    if (engine::ui::Text* text = m_amountCurrentText.Get()) {
        text->SetText(std::to_string(amount));
    }
}
