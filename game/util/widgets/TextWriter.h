#pragma once
// Types a message into a text one character per step, waiting the type speed (scaled seconds) after
// each. A one-letter rich-text tag pair such as "<b>bold</b>" is typed in a single step, so a half
// open tag is never shown.
//
// Our texts have no rich-text switch of their own, so the writer carries it ("m_richText", default
// true). "m_sound" flips after every step, and the sound list's "Talk" plays on every second one.
//
// Authored fields: "m_textComp" (defaults to the text on this object), "m_sound", "m_message",
// "m_typeSpeed" (seconds per character, default 0.015), "m_richText".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine::ui {
class Text;
}

namespace TQCore {

class TextWriter : public engine::Component {
    WC_TYPE_NAME(TextWriter)
public:
    using Callback = std::function<void()>;
    static constexpr float DEFAULT_TYPE_SPEED = 0.015f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // Stops any typing, empties the text and types text; callback runs after the last step's wait.
    void SetText(std::string text, float typeSpeed = DEFAULT_TYPE_SPEED, Callback callback = {});
    // Shows the whole message at once; the typing's callback does not run.
    void FinishMessage();
    // Stops any typing and empties the text.
    void ClearMessage();

    bool IsTyping() const;
    bool GetSoundFlag() const { return m_sound; }
    void SetRichText(bool on) { m_richText = on; }

    // Where the step that types message[index] ends: one character on, or past the closing tag.
    static size_t NextStep(const std::string& message, size_t index, bool richText);

private:
    engine::Routine Typing(Callback callback);
    void StopTyping();
    void Show(const std::string& text);

    engine::Handle<engine::ui::Text> m_textComp;
    bool m_sound = false;
    std::string m_message;
    float m_typeSpeed = DEFAULT_TYPE_SPEED;
    bool m_richText = true;
    engine::RoutineHandle m_typing;
};

} // namespace TQCore
