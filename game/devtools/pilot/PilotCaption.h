#pragma once
// A line at the bottom of the screen saying what the pilot is doing, for whoever watches it play in a
// window. Lives on its own overlay canvas under the pilot's object.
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
    void Create(engine::Transform* parent);
    void Show(const std::string& text);

private:
    engine::Handle<engine::ui::Text> m_text;
    std::string m_shown;
};
