#pragma once
// A click listener on an interface button, kept by the component that listens: it is removed when
// the listener goes (with its owner) or is cleared, and a click that comes after the owner has gone
// calls nothing.
//
//     ClickListener m_buy;  ...  m_buy.Listen(m_button.Get(), this, &UpgradeButton::OnPress);
#include "engine/core/Object.h"

#include <functional>

namespace engine::ui {
class Button;
}

class ClickListener {
public:
    ClickListener() = default;
    ~ClickListener();
    ClickListener(ClickListener&& other) noexcept;
    ClickListener& operator=(ClickListener&& other) noexcept;
    ClickListener(const ClickListener&) = delete;
    ClickListener& operator=(const ClickListener&) = delete;

    // Replaces an earlier hook; without a button nothing listens.
    void Listen(engine::ui::Button* button, std::function<void()> onClick);
    template <class T> void Listen(engine::ui::Button* button, T* owner, void (T::*method)()) {
        engine::Handle<T> self(owner);
        Listen(button, [self, method] {
            if (T* t = self.Get()) {
                (t->*method)();
            }
        });
    }
    void Clear();

private:
    engine::Handle<engine::ui::Button> m_button;
    int m_id = 0;
};
