/*
 * Builds one instance of every page template in a folder, keeps them in sorted order and shows one
 * at a time by switching their objects on and off. Awake builds the pages, connects the two
 * buttons and opens the first page; from then on every page change goes through ShowPage, which
 * also updates the title, number, backdrop and buttons. The position in m_pages is the page index
 * used throughout, by ShowcaseAutoplay too.
 */
#include "game/devtools/showcase/ShowcaseBook.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameLog.h"
#include "game/devtools/showcase/ShowcasePage.h"

#include <algorithm>

WC_REGISTER_COMPONENT(ShowcaseBook);

void ShowcaseBook::Fields(engine::FieldSet& f) {
    f.Field("m_pageFolder", m_pageFolder);
    f.Field("m_pageParent", m_pageParent);
    f.Field("m_backdrop", m_backdrop);
    f.Field("m_titleText", m_titleText);
    f.Field("m_pageNumberText", m_pageNumberText);
    f.Field("m_previousButton", m_previousButton);
    f.Field("m_nextButton", m_nextButton);
}

void ShowcaseBook::Awake() {
    // Has to precede ShowPage, which does nothing while there are no pages.
    BuildPages();
    m_previousClick.Listen(m_previousButton.Get(), this, &ShowcaseBook::PreviousPage);
    m_nextClick.Listen(m_nextButton.Get(), this, &ShowcaseBook::NextPage);
    ShowPage(0);
}

void ShowcaseBook::BuildPages() {
    // Without an authored parent, the pages are built under the book itself.
    engine::Transform* parent = m_pageParent ? m_pageParent.Get() : GetTransform();
    struct Built {
        int order;
        std::string path;
        ShowcasePage* page;
    };
    std::vector<Built> built;
    // Built awake so every page sets itself up (registrations, saved state) before any is shown.
    for (const std::string& path : engine::Resources::ListFolder(m_pageFolder)) {
        engine::GameObject* go = engine::Instantiate(path, parent);
        if (!go) {
            continue;
        }
        auto* page = go->GetComponent<ShowcasePage>();
        if (!page) {
            GameLog(path + ": a showcase page template needs a ShowcasePage on its root");
            engine::Destroy(go);
            continue;
        }
        built.push_back({page->GetOrder(), path, page});
    }
    // The path breaks ties, so the result doesn't depend on the folder's listing order. Orders 20,
    // 10, 10 with paths C, B, A come out as A, B, C.
    std::stable_sort(built.begin(), built.end(), [](const Built& a, const Built& b) {
        return a.order != b.order ? a.order < b.order : a.path < b.path;
    });
    for (const Built& b : built) {
        b.page->GetGameObject()->SetActive(false);
        m_pages.emplace_back(b.page);
    }
}

// Null for an index out of range, and also for a page whose object has since been destroyed.
ShowcasePage* ShowcaseBook::GetPage(int index) const {
    return index >= 0 && index < PageCount() ? m_pages[index].Get() : nullptr;
}

engine::ui::Button* ShowcaseBook::GetNextButton() const {
    return m_nextButton.Get();
}

engine::ui::Button* ShowcaseBook::GetPreviousButton() const {
    return m_previousButton.Get();
}

void ShowcaseBook::ShowPage(int index) {
    // With no pages the clamp below would get an upper bound of -1 under its lower bound of 0,
    // which std::clamp doesn't allow. The current page then stays at -1.
    if (m_pages.empty()) {
        return;
    }
    // Lets NextPage and PreviousPage pass an index one step too far: with 5 pages, going on from
    // index 4 asks for 5 and stays at 4.
    index = std::clamp(index, 0, PageCount() - 1);
    m_current = index;
    for (int i = 0; i < PageCount(); ++i) {
        if (ShowcasePage* page = m_pages[i].Get()) {
            page->GetGameObject()->SetActive(i == index);
        }
    }
    const ShowcasePage* page = GetPage(index);
    if (engine::GameObject* backdrop = m_backdrop.Get()) {
        // The backdrop is on by default, including when the page itself is gone; only a page that
        // shows the scene turns it off.
        backdrop->SetActive(!(page && page->ShowsScene()));
    }
    if (engine::ui::Text* title = m_titleText.Get()) {
        title->SetText(page ? page->GetTitle() : std::string());
    }
    if (engine::ui::Text* number = m_pageNumberText.Get()) {
        number->SetText(std::to_string(index + 1) + " / " + std::to_string(PageCount()));
    }
    // No way off either end of the book.
    if (engine::ui::Button* previous = m_previousButton.Get()) {
        previous->GetGameObject()->SetActive(index > 0);
    }
    if (engine::ui::Button* next = m_nextButton.Get()) {
        // With 5 pages, index 4 gives 5 < 5 and hides the button. A single page hides both.
        next->GetGameObject()->SetActive(index + 1 < PageCount());
    }
}
