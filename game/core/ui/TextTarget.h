#pragma once
// The text target of an interface text: what the screens write (the level name) goes to the Text on
// this object, in capitals when authored so. Without a Text the text is only remembered.
#include "engine/core/Component.h"
#include "game/core/ui/ITextTarget.h"

#include <string>

namespace TQUserInterface {

class TextTarget : public engine::Component, public ITextTarget {
    WC_TYPE_NAME(TextTarget)
public:
    // Latin letters only: the game's texts are plain ASCII.
    static std::string ToUpper(std::string text);

    void SetText(const std::string& text) override;
    // As shown (after the case change).
    const std::string& GetText() const { return m_text; }

    void Fields(engine::FieldSet& f) override;

private:
    std::string m_text;
    bool m_upperCase = false;
};

} // namespace TQUserInterface
