#pragma once
// The library showcase (--scene Library): every piece of the shared gameplay library that the game's
// own flow never starts, one page each, in a portrait frame with the balance on top and the page
// switcher below. Start reading here.
//
// Adding a page touches none of the pages already there: put a template in the page folder
// (Prefabs/Library/Pages/) whose root carries a ShowcasePage (title, order, tour) beside the page's
// own controller, and build it from the widgets in Prefabs/Library/Widgets/. When the scene starts
// the book builds every template in the folder, sorted by order (then path), and shows the first.
// With --autoplay, ShowcaseAutoplay turns the pages with the book's next button and walks each
// page's tour through the same pointer input a person uses.
//
// The sky behind the pages (m_backdrop) covers the scene, which the world pages' objects stand in;
// a page that shows the scene through its card (a model in a window) says so, and the book lifts
// the backdrop while it is shown (the camera's clear colour is the same sky).
//
// Authored: "m_pageFolder", "m_pageParent" (where pages are built), "m_backdrop" (optional),
// "m_titleText", "m_pageNumberText", "m_previousButton", "m_nextButton".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/widgets/ClickListener.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class ShowcasePage;

class ShowcaseBook : public engine::Component {
    WC_TYPE_NAME(ShowcaseBook)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    int CurrentPage() const { return m_current; }
    ShowcasePage* GetPage(int index) const;
    // Clamped to the pages there are.
    void ShowPage(int index);
    void NextPage() { ShowPage(m_current + 1); }
    void PreviousPage() { ShowPage(m_current - 1); }
    engine::ui::Button* GetNextButton() const;
    engine::ui::Button* GetPreviousButton() const;

private:
    void BuildPages();

    std::string m_pageFolder = "Prefabs/Library/Pages";
    engine::Handle<engine::Transform> m_pageParent;
    engine::Handle<engine::GameObject> m_backdrop;
    engine::Handle<engine::ui::Text> m_titleText;
    engine::Handle<engine::ui::Text> m_pageNumberText;
    engine::Handle<engine::ui::Button> m_previousButton;
    engine::Handle<engine::ui::Button> m_nextButton;
    std::vector<engine::Handle<ShowcasePage>> m_pages;
    int m_current = -1;
    ClickListener m_previousClick;
    ClickListener m_nextClick;
};
