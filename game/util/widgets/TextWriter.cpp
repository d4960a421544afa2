/*
 * Types a message with a routine that shows an ever longer prefix of m_message and waits after
 * each step. Whatever replaces the text from outside stops that routine first, so an old message
 * cannot write over a new one. The routine reads the message, speed and rich-text switch from the
 * members at each step, so SetRichText also affects typing already under way.
 */
#include "game/util/widgets/TextWriter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/persistence/Corvane.h"
#include "game/util/audio/AudioSoundList.h"

#include <utility>

namespace TQCore {

WC_REGISTER_COMPONENT(TextWriter);

void TextWriter::Fields(engine::FieldSet& f) {
    f.Field("m_textComp", m_textComp);
    f.Field("m_sound", m_sound);
    f.Field("m_message", m_message);
    f.Field("m_typeSpeed", m_typeSpeed);
    f.Field("m_richText", m_richText);
}

void TextWriter::Awake() {
    if (!m_textComp) {
        m_textComp = GetComponent<engine::ui::Text>();
    }
    Show({});
}

void TextWriter::SetText(std::string text, float typeSpeed, Callback callback) {
    StopTyping();
    Show({});
    // Message and speed must be in place before the routine starts, because Typing reads them from
    // the members; only the callback travels with it.
    m_message = std::move(text);
    m_typeSpeed = typeSpeed;
    m_typing = StartRoutine(Typing(std::move(callback)));
}

void TextWriter::FinishMessage() {
    StopTyping();
    Show(m_message);
}

void TextWriter::ClearMessage() {
    // Typing on after a clear would bring the message back.
    StopTyping();
    Show({});
}

bool TextWriter::IsTyping() const {
    // The handle stays set when typing ends by itself, so the scheduler is asked instead of
    // testing the handle.
    return engine::World::HasCurrent() && engine::World::Current().GetScheduler().IsRunning(m_typing);
}

// Needs index below the message size, which Typing's loop ensures. For "<b>hi</b>!" at index 0 the
// closing tag is found at 5 and the result is 9, just past its '>'. A '<' without a matching
// closing tag is typed like any other character.
size_t TextWriter::NextStep(const std::string& message, size_t index, bool richText) {
    const size_t next = index + 1;
    if (!richText || message[index] != '<' || index + 2 >= message.size() || message[index + 2] != '>') {
        return next;
    }
    const std::string closing{'<', '/', message[index + 1]};
    const size_t found = message.find(closing, index + 3);
    // The closing tag is its three characters and one more.
    if (found == std::string::npos || found + 3 >= message.size()) {
        return next;
    }
    return found + 4;
}

engine::Routine TextWriter::Typing(Callback callback) {
    size_t shown = 0;
    while (shown < m_message.size()) {
        shown = NextStep(m_message, shown, m_richText);
        Show(m_message.substr(0, shown));
        // A talk sound on every second step.
        if (m_sound) {
            Corvane::PlaySFX(Corvane::GetAudioSoundList().Talk);
        }
        // The flag carries over between messages: after an odd number of steps the next message
        // starts with the opposite value.
        m_sound = !m_sound;
        co_await engine::WaitSeconds{m_typeSpeed};
    }
    // An empty message skips the loop, so its callback runs without any wait.
    if (callback) {
        callback();
    }
}

void TextWriter::StopTyping() {
    if (m_typing) {
        StopRoutine(m_typing);
        m_typing = {};
    }
}

void TextWriter::Show(const std::string& text) {
    if (engine::ui::Text* t = m_textComp.Get()) {
        t->SetText(text);
    }
}

} // namespace TQCore
