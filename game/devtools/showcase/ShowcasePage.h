#pragma once
// The root of one showcase page: its title, its place among the pages, and its tour, the steps the
// autoplay walks on it. A step presses a button of the page (m_button; or m_buttonPath, a path below
// the page's root looked up as the step runs, for buttons the page builds as it goes), or
// (m_popUpButton, a path below the pop-up's root) a button of the topmost open pop-up, then waits
// m_waitAfter seconds. An optional
// step (one the saved state may rule out, such as buying an upgrade already at its cap) is passed
// over when its button cannot be pressed.
//
//     {"type": "ShowcasePage", "m_title": "Coin bank", "m_order": 10,
//      "m_tour": [{"m_caption": "Add 1,000 coins", "m_button": "addLarge", "m_waitAfter": 1.5},
//                 {"m_caption": "Double it", "m_popUpButton": "Card/Buttons/Double"}]}
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

struct ShowcaseStep {
    std::string m_caption;
    engine::Handle<engine::ui::Button> m_button;
    std::string m_buttonPath;
    std::string m_popUpButton;
    float m_waitAfter = 0.5f;
    bool m_optional = false;

    void Fields(engine::FieldSet& f);
};

class ShowcasePage : public engine::Component {
    WC_TYPE_NAME(ShowcasePage)
public:
    void Fields(engine::FieldSet& f) override;

    const std::string& GetTitle() const { return m_title; }
    int GetOrder() const { return m_order; }
    const std::vector<ShowcaseStep>& GetTour() const { return m_tour; }
    // The page shows the scene through its card (m_showsScene): the book lifts its sky backdrop.
    bool ShowsScene() const { return m_showsScene; }

private:
    std::string m_title;
    int m_order = 0;
    bool m_showsScene = false;
    std::vector<ShowcaseStep> m_tour;
};
