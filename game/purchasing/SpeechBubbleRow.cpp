/*
 * Writes a row's icon and count into its authored image and text. Both SetQuantity versions format
 * the number and pass it to ShowText, the one place that touches the text element.
 */
#include "game/purchasing/SpeechBubbleRow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/ResourceIcons.h"

WC_REGISTER_COMPONENT(SpeechBubbleRow);
WC_REGISTER_COMPONENT(SpeechBubbleRowRV);

void SpeechBubbleRow::Fields(engine::FieldSet& f) {
    f.Field("m_icon", m_icon);
    f.Field("m_quantity", m_quantity);
}

engine::ui::Text* SpeechBubbleRow::GetQuantityText() const {
    return m_quantity.Get();
}

engine::ui::Image* SpeechBubbleRow::GetIconImage() const {
    return m_icon.Get();
}

void SpeechBubbleRow::ShowText(std::string text) {
    // A row without a text element ignores the count.
    if (engine::ui::Text* quantity = m_quantity.Get()) {
        quantity->SetText(std::move(text));
    }
}

void SpeechBubbleRow::SetQuantity(int quantity) {
    ShowText(std::to_string(quantity));
}

void SpeechBubbleRow::SetIcon(const std::string& icon) {
    // The name is kept apart from the image, so GetIcon returns it whatever is drawn.
    m_iconName = icon;
    ResourceIcons::Apply(m_icon.Get(), icon);
}

// Being virtual, this also runs for callers that hold a SpeechBubbleRow pointer, as SpeechBubble
// does.
void SpeechBubbleRowRV::SetQuantity(int quantity) {
    std::string text = "+";
    text += std::to_string(quantity);
    ShowText(std::move(text));
}
