/*
 * Applies the optional capitals, remembers the result and forwards it to the Text beside it.
 */
#include "game/core/ui/TextTarget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <cctype>

namespace TQUserInterface {

WC_REGISTER_COMPONENT(TextTarget);

void TextTarget::Fields(engine::FieldSet& f) {
    f.Field("m_upperCase", m_upperCase);
}

std::string TextTarget::ToUpper(std::string text) {
    for (char& c : text) {
        // std::toupper is undefined for negative values other than EOF, so a char that may be
        // signed goes through unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

void TextTarget::SetText(const std::string& text) {
    m_text = m_upperCase ? ToUpper(text) : text;
    if (auto* label = GetComponent<engine::ui::Text>()) {
        label->SetText(m_text);
    }
}

} // namespace TQUserInterface
