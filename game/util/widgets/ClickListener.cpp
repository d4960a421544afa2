/*
 * Ties one button registration to the lifetime of this object: Listen stores the button with the
 * id it got back, and Clear uses that pair to remove it.
 */
#include "game/util/widgets/ClickListener.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/ui/Button.h"

#include <utility>

ClickListener::~ClickListener() {
    Clear();
}

// The source's id becomes 0, so its destructor cannot remove the registration that this object now
// holds.
ClickListener::ClickListener(ClickListener&& other) noexcept
    : m_button(std::move(other.m_button)), m_id(std::exchange(other.m_id, 0)) {}

ClickListener& ClickListener::operator=(ClickListener&& other) noexcept {
    if (this != &other) {
        Clear();
        m_button = std::move(other.m_button);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void ClickListener::Listen(engine::ui::Button* button, std::function<void()> onClick) {
    Clear();
    if (button) {
        m_button = button;
        m_id = button->OnClick().AddListener(std::move(onClick));
    }
}

void ClickListener::Clear() {
    // Id 0 means nothing is registered.
    if (engine::ui::Button* button = m_button.Get(); button && m_id) {
        button->OnClick().RemoveListener(m_id);
    }
    m_button = {};
    m_id = 0;
}
