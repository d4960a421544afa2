// The showcase book builds its pages from the page folder, ordered by their own order, and shows
// one at a time; the autoplay walks their tours and gives up, saying where, on a step it cannot press.
#include "game/devtools/showcase/ShowcaseAutoplay.h"
#include "game/devtools/showcase/ShowcaseBook.h"
#include "game/devtools/showcase/ShowcasePage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameLog.h"
#include "game/services/PopUpBase.h"
#include "game/services/ServiceCanvas.h"
#include "game/services/SystemBackButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// Lives outside the fixture because the log sink installed by SetUp captures nothing. The list
// outlasts a test, so SetUp has to clear it before the next one starts logging.
std::vector<std::string>& Logged() {
    static std::vector<std::string> lines;
    return lines;
}

// A test adds or rewrites page templates first and calls MakeBook after that, since the tests
// expect the book to hold its pages as soon as MakeBook returns.
class ShowcaseBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // File name and order disagree on purpose: a_second sorts first by name but has order 20,
        // b_first has 10. Going by file name would put SECOND in front and fail the order test.
        Page("a_second", "SECOND", 20);
        Page("b_first", "FIRST", 10);
        // Well-formed JSON whose root has no ShowcasePage component, so the template can be read
        // but yields no page. The book is expected to log it and carry on with the other two.
        Write("Pages/c_broken.json", {{"root", {{"name", "NotAPage"}}}});
        engine::Resources::SetRoot(m_dir.Path());
        Logged().clear();
        // The sink is handed a view, so each line is copied into a string that outlasts the call.
        // The sink it replaces is kept for TearDown to put back.
        m_previousSink = SetGameLogSink([](std::string_view line) { Logged().emplace_back(line); });
        engine::Input::Reset();
        m_world = std::make_unique<engine::World>();
        m_world->AddSystem(&m_input);
        m_world->AddSystem(&m_ui);
    }
    void TearDown() override {
        // The world goes first, so that whatever its objects do while being destroyed still finds
        // the input state, the log sink and the resources in place.
        m_world.reset();
        engine::Input::Reset();
        SetGameLogSink(m_previousSink);
        engine::Resources::Clear();
    }
    void Write(const std::string& path, const nlohmann::json& content) {
        const std::filesystem::path file = std::filesystem::path(m_dir.Path()) / "resources" / path;
        std::filesystem::create_directories(file.parent_path());
        // Opening the stream truncates, so writing a path a second time replaces the template. The
        // temporary stream is closed at the end of this statement, which leaves the file complete
        // for whoever reads it next.
        std::ofstream(file) << content.dump();
    }
    // A full-screen page with one button; its tour presses it.
    void Page(const std::string& file, const std::string& title, int order, bool buttonShown = true,
              bool showsScene = false) {
        // Anchors at opposite corners with no size delta make the rectangle exactly as large as
        // its parent, whatever the canvas measures.
        const nlohmann::json fill = {{"type", "RectTransform"},
                                     {"m_anchorMin", {0, 0}},
                                     {"m_anchorMax", {1, 1}},
                                     {"m_sizeDelta", {0, 0}}};
        // The tour step names its button by id, "go", which the child below carries next to its
        // name "Go". With buttonShown false the child is still in the template but inactive, so
        // the step has a target that cannot be pressed.
        Write("Pages/" + file + ".json",
              {{"root",
                {{"name", title},
                 {"components",
                  {fill,
                   {{"type", "ShowcasePage"},
                    {"m_title", title},
                    {"m_order", order},
                    {"m_showsScene", showsScene},
                    {"m_tour",
                     {{{"m_caption", "press " + title}, {"m_button", "go"}, {"m_waitAfter", 0.1}}}}}}},
                 {"children",
                  {{{"name", "Go"},
                    {"id", "go"},
                    {"active", buttonShown},
                    {"components",
                     {{{"type", "RectTransform"}, {"m_sizeDelta", {300, 120}}},
                      {{"type", "Image"}},
                      {{"type", "Button"}}}}}}}}}});
    }
    // The book on a screen canvas, its page switcher in the bottom corners.
    ShowcaseBook* MakeBook() {
        // One x serves anchors and pivot alike: 0 sets the button's left edge on the parent's left
        // edge, 1 its right edge on the right one. Either way the 100 by 100 square lies inside
        // the screen, where a pointer can reach it.
        const auto corner = [](const char* name, const char* id, float x) {
            return nlohmann::json{{"name", name},
                                  {"id", id},
                                  {"components",
                                   {{{"type", "RectTransform"},
                                     {"m_anchorMin", {x, 0}},
                                     {"m_anchorMax", {x, 0}},
                                     {"m_pivot", {x, 0}},
                                     {"m_sizeDelta", {100, 100}}},
                                    {{"type", "Image"}},
                                    {{"type", "Button"}}}}};
        };
        engine::ObjectBuilder builder("test");
        // The book's text, backdrop and button fields hold ids, which the children declare further
        // down. Changing an id on one side alone breaks the link.
        engine::GameObject* go =
            builder.Build({{"name", "Book"},
                           {"components",
                            {{{"type", "Canvas"}},
                             {{"type", "RectTransform"}},
                             {{"type", "ShowcaseBook"},
                              {"m_pageFolder", "Pages"},
                              {"m_titleText", "title"},
                              {"m_backdrop", "sky"},
                              {"m_previousButton", "previous"},
                              {"m_nextButton", "next"}}}},
                           {"children",
                            {{{"name", "Sky"}, {"id", "sky"}, {"components", {{{"type", "RectTransform"}}}}},
                             {{"name", "Title"},
                              {"id", "title"},
                              {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}},
                             corner("Previous", "previous", 0),
                             corner("Next", "next", 1)}}},
                          nullptr, nullptr);
        return go->GetComponent<ShowcaseBook>();
    }
    // Runs frames until the autoplay has finished or given up, at most `frames`.
    void Walk(int frames) {
        // Reaching the limit leaves both flags false, so a walk that hangs shows up as a failed
        // check in the test and not as an endless loop. The 600 frames the tests pass are ten
        // seconds of game time.
        for (int i = 0; i < frames && !ShowcaseAutoplay::IsFinished() && !ShowcaseAutoplay::HasGivenUp();
             ++i) {
            m_world->Frame(1.0 / 60);
        }
    }

    // Ages the frame's pointers and lets injected presses in, as the game's input does.
    struct InjectedInput : engine::ISystem {
        void OnInput() override { engine::Input::BeginFrame(); }
    };

    testsupport::TempDir m_dir;
    InjectedInput m_input;
    engine::ui::UiSystem m_ui;
    // Declared after the systems whose addresses it is given, so that it would also be destroyed
    // before them if TearDown had not already reset it.
    std::unique_ptr<engine::World> m_world;
    GameLogSink m_previousSink = nullptr;
};

TEST_F(ShowcaseBookTest, PagesComeInTheirOwnOrderOneAtATime) {
    ShowcaseBook* book = MakeBook();
    ASSERT_EQ(book->PageCount(), 2);
    EXPECT_EQ(book->GetPage(0)->GetTitle(), "FIRST") << "ordered by m_order, not by file name";
    EXPECT_EQ(book->GetPage(1)->GetTitle(), "SECOND");
    // An assertion, because the next line indexes the first entry. One line for three templates
    // also shows that the two good pages load without complaint.
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_NE(Logged()[0].find("c_broken"), std::string::npos)
        << "a template without a page is named and skipped";

    // Looks the label up afresh on each call, so a check after a page turn reads what the book has
    // just written.
    const auto title = [&] {
        return book->GetTransform()
            ->Find("Title")
            ->GetGameObject()
            ->GetComponent<engine::ui::Text>()
            ->GetText();
    };
    EXPECT_EQ(book->CurrentPage(), 0);
    EXPECT_EQ(title(), "FIRST");
    EXPECT_TRUE(book->GetPage(0)->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(book->GetPage(1)->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(book->GetPreviousButton()->GetGameObject()->IsActiveSelf()) << "no way off the front";

    // Raises the click event directly, with no pointer and no frame in between, so the page, the
    // title and the buttons must all have changed by the time Invoke returns.
    book->GetNextButton()->OnClick().Invoke();
    EXPECT_EQ(book->CurrentPage(), 1);
    EXPECT_EQ(title(), "SECOND");
    EXPECT_FALSE(book->GetPage(0)->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(book->GetPreviousButton()->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(book->GetNextButton()->GetGameObject()->IsActiveSelf()) << "nor off the back";

    // Two pages have the indices 0 and 1, so 7 lies past the end. Page 1 must stay up, and its
    // previous button must still lead back to page 0.
    book->ShowPage(7);
    EXPECT_EQ(book->CurrentPage(), 1);
    book->GetPreviousButton()->OnClick().Invoke();
    EXPECT_EQ(book->CurrentPage(), 0);
}

// A page that shows the scene through its card has the sky behind the pages lifted while it is shown.
TEST_F(ShowcaseBookTest, APageThatShowsTheSceneLiftsTheSky) {
    // Order 30 puts this page behind 10 and 20, hence index 2 below. The last argument is what
    // marks it as showing the scene.
    Page("c_window", "WINDOW", 30, true, true);
    ShowcaseBook* book = MakeBook();
    engine::GameObject* sky = book->GetTransform()->Find("Sky")->GetGameObject();
    EXPECT_TRUE(sky->IsActiveSelf());
    book->ShowPage(2);
    ASSERT_EQ(book->GetPage(2)->GetTitle(), "WINDOW");
    EXPECT_FALSE(sky->IsActiveSelf());
    book->ShowPage(0);
    EXPECT_TRUE(sky->IsActiveSelf());
}

TEST_F(ShowcaseBookTest, TheAutoplayWalksEveryPageThroughItsButtons) {
    MakeBook();
    ShowcaseAutoplay::Install({});
    Walk(600);
    ASSERT_TRUE(ShowcaseAutoplay::IsFinished()) << ShowcaseAutoplay::GetRecord().gaveUp;
    const auto& pages = ShowcaseAutoplay::GetRecord().pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].title, "FIRST");
    // The recorded step is the caption that Page gave the tour, not the id or name of the button
    // pressed.
    EXPECT_EQ(pages[0].steps, std::vector<std::string>{"press FIRST"});
    EXPECT_EQ(pages[1].title, "SECOND") << "turned to through the next button";
    EXPECT_EQ(pages[1].steps, std::vector<std::string>{"press SECOND"});
}

TEST_F(ShowcaseBookTest, APopUpInTheWayIsSentAwayWithTheBackButtonFirst) {
    MakeBook();
    engine::GameObject::Create("Services")->AddComponent<TQCore::SystemBackButton>();
    engine::GameObject::Create("ServiceCanvas")->AddComponent<TQCore::UI::ServiceCanvas>();
    engine::GameObject* model = engine::GameObject::Create("Welcome back");
    model->AddComponent<TQCore::UI::PopUpBase>();
    // Checked at once, since without a pop-up in the way the walk would pass and prove nothing.
    ASSERT_NE(TQCore::UI::PopUpBase::InitialisePopup<TQCore::UI::PopUpBase>(model), nullptr);
    ShowcaseAutoplay::Install({});
    Walk(600);
    EXPECT_TRUE(ShowcaseAutoplay::IsFinished()) << ShowcaseAutoplay::GetRecord().gaveUp;
    // The test never closes the pop-up itself, so it is up to the walk to bring the count down to
    // zero, and finishing shows that the page tours went on afterwards.
    EXPECT_EQ(TQCore::UI::PopUpBase::NumPopupsActive(), 0);
}

TEST_F(ShowcaseBookTest, TheAutoplayGivesUpOnAStepItCannotPressAndSaysWhich) {
    // Overwrites the template from SetUp under the same file name, this time with its button
    // inactive. FIRST can still be walked, so the autoplay gets stuck on the second page.
    Page("a_second", "SECOND", 20, false);
    MakeBook();
    ShowcaseAutoplay::Settings settings;
    // One second is about 60 frames, which leaves ample room within the 600 frames of the walk for
    // the first page and the wait.
    settings.stepTimeout = 1.0f;
    ShowcaseAutoplay::Install(settings);
    Walk(600);
    ASSERT_TRUE(ShowcaseAutoplay::HasGivenUp());
    // The message must contain the page title and the step's caption, joined by a colon. Searching
    // for that part leaves the wording around it free.
    EXPECT_NE(ShowcaseAutoplay::GetRecord().gaveUp.find("SECOND: press SECOND"), std::string::npos)
        << ShowcaseAutoplay::GetRecord().gaveUp;
    EXPECT_FALSE(ShowcaseAutoplay::IsFinished());
}

} // namespace
