#pragma once
// A line at the bottom of the screen saying what the pilot is doing, for whoever watches it play in a
// window. Lives on its own overlay canvas under the pilot's object; its height above the bottom edge
// (reference units of a 1080x1920 screen) keeps it clear of the screen it narrates.
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Transform;
namespace ui {
class Text;
}
} // namespace engine

class PilotCaption {
public:
    static constexpr float BOTTOM_MARGIN = 330; // above the game's own hints

    void Create(engine::Transform* parent, float bottomMargin = BOTTOM_MARGIN);
    void Show(const std::string& text);

private:
    engine::Handle<engine::ui::Text> m_text;
    std::string m_shown;
};
