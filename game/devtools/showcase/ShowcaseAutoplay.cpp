/*
 * Runs the showcase tour as one coroutine started from Start. Tour waits for the book, then for
 * each page turns to it and hands each step's button lookup to PressWhenReady, which polls once a
 * frame until the button can be pressed or a time limit passes. Results go into one static record
 * shared by every instance; the host polls it through the header's static getters. Install must
 * come first, since it clears that record and configures the new component. A run ends by setting
 * either the finished flag or a give-up reason.
 */
#include "game/devtools/showcase/ShowcaseAutoplay.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/devtools/showcase/ShowcaseBook.h"
#include "game/devtools/showcase/ShowcasePage.h"
#include "game/services/PopUpBase.h"

#include <cstdlib>

WC_REGISTER_COMPONENT(ShowcaseAutoplay);

namespace {

// At the foot of the screen, under the book's page buttons, so it hides no pop-up's buttons.
constexpr float CAPTION_BOTTOM_MARGIN = 24;

// The button at a path below the topmost pop-up that is open and not closing.
engine::ui::Button* PopUpButton(const std::string& path) {
    std::vector<TQCore::UI::PopUpBase*> popUps;
    engine::World::Current().FindObjectsOfType(popUps);
    // Walks the list backwards, taking the last counted pop-up as the topmost. The first match
    // decides: if the path is not found below it, the answer is null and pop-ups further down are
    // not searched.
    for (auto it = popUps.rbegin(); it != popUps.rend(); ++it) {
        if ((*it)->IsCounted() && !(*it)->IsClosing()) {
            engine::Transform* target = (*it)->GetTransform()->Find(path);
            return target ? target->GetGameObject()->GetComponent<engine::ui::Button>() : nullptr;
        }
    }
    return nullptr;
}

} // namespace

// Kept in a function static rather than in the component, so the result can still be read after
// the autoplay's object is destroyed.
ShowcaseAutoplay::Record& ShowcaseAutoplay::TheRecord() {
    static Record record;
    return record;
}

ShowcaseAutoplay* ShowcaseAutoplay::Install(const Settings& settings) {
    // Cleared before anything else, so a host polling after Install can't see the finished flag or
    // give-up reason of an earlier run.
    TheRecord() = Record();
    engine::World& world = engine::World::Current();
    if (ShowcaseAutoplay* old = world.FindObjectOfType<ShowcaseAutoplay>(true)) {
        engine::Destroy(old->GetGameObject());
    }
    engine::GameObject* go = engine::GameObject::Create("ShowcaseAutoplay");
    world.GetScenes().DontDestroyOnLoad(go);
    auto* autoplay = go->AddComponent<ShowcaseAutoplay>();
    Settings chosen = settings;
    // The variable can only switch logging on: unset, empty or starting with 0 leaves the caller's
    // setting as it was.
    if (const char* log = std::getenv("WILDCATTER_PILOT_LOG"); log && *log && *log != '0') {
        chosen.logSteps = true;
    }
    autoplay->Configure(chosen);
    return autoplay;
}

void ShowcaseAutoplay::Configure(const Settings& settings) {
    m_settings = settings;
    // The caption is built once. Calling again replaces the settings but keeps a caption that
    // already exists, even if showCaption is now false.
    if (settings.showCaption && !m_caption) {
        m_caption = std::make_unique<PilotCaption>();
        m_caption->Create(GetTransform(), CAPTION_BOTTOM_MARGIN);
    }
}

void ShowcaseAutoplay::Start() {
    StartRoutine(Tour());
}

// Destruction may fall between the touch going down and coming up in PressWhenReady; lifting here
// keeps the injected touch from staying held.
void ShowcaseAutoplay::OnDestroy() {
    m_finger.Up();
}

// Log and caption are independent outputs. The number in brackets is the frame, as in "showcase:
// [120] next page".
void ShowcaseAutoplay::Say(const std::string& line) {
    if (m_settings.logSteps) {
        engine::Log("showcase: [" + std::to_string(engine::Time::FrameCount()) + "] " + line);
    }
    if (m_caption) {
        m_caption->Show("Autoplay: " + line);
    }
}

// Records the reason but doesn't stop the tour; the calling coroutine has to return. The reason
// must not be empty, because HasGivenUp tests for a non-empty string. It is logged whatever
// logSteps says.
void ShowcaseAutoplay::GiveUp(const std::string& reason) {
    TheRecord().gaveUp = reason;
    engine::Log("showcase: gave up: " + reason);
}

// Text and lookup are taken by value so the coroutine frame owns them across its waits. The
// pressed flag belongs to the caller and must outlive the routine, which holds as long as the
// caller awaits it.
engine::Routine ShowcaseAutoplay::PressWhenReady(std::string what, std::function<engine::ui::Button*()> find,
                                                 bool forPopUp, bool optional, bool* pressed) {
    *pressed = false;
    float waited = 0;
    float ready = 0;
    float covered = 0;
    engine::Vec2 at;
    while (true) {
        // A pop-up the step is not about (the offline earnings of an earlier absence) is read and
        // then sent away with the back button, as a person would before using the page.
        if (!forPopUp && TQCore::UI::PopUpBase::IsTherePopupActive()) {
            covered += engine::Time::DeltaTime();
            if (covered >= BUTTON_DELAY) {
                Say("back, past a pop-up");
                engine::Input::InjectBack();
                covered = 0;
            }
        } else {
            covered = 0;
        }
        // Looked up again every frame, because the button may appear, be rebuilt or vanish while
        // the step waits.
        engine::ui::Button* button = find();
        const bool pressable = button && PilotFinger::CanPress(*button, at);
        // Counts unbroken pressable time; one frame of not being pressable starts it over. With
        // frames of 0.25 s, the button is tried on the second pressable frame in a row. If Down
        // fails, the count stands and the next frame tries again.
        ready = pressable ? ready + engine::Time::DeltaTime() : 0;
        if (ready >= BUTTON_DELAY && m_finger.Down(*button)) {
            break;
        }
        waited += engine::Time::DeltaTime();
        // Tested before the step timeout, so an optional step leaves quietly. That needs a
        // stepTimeout of at least OPTIONAL_WAIT: with a timeout of 1 s, the check below would end
        // the tour first.
        if (optional && waited > OPTIONAL_WAIT) {
            co_return;
        }
        if (waited > m_settings.stepTimeout) {
            GiveUp("\"" + what + "\" could not be pressed for " +
                   std::to_string(int(m_settings.stepTimeout)) + " s of game time");
            co_return;
        }
        co_await engine::NextFrame{};
    }
    // The touch stays down across one frame and up across another, so the press and its release
    // are seen in separate frames. Success is reported after both.
    co_await engine::NextFrame{};
    m_finger.Up();
    co_await engine::NextFrame{};
    *pressed = true;
}

engine::Routine ShowcaseAutoplay::Tour() {
    ShowcaseBook* found = nullptr;
    {
        float waited = 0;
        // The scene may still be loading when the tour starts, so the book is awaited under the
        // same limit as a step.
        while (!(found = engine::World::Current().FindObjectOfType<ShowcaseBook>())) {
            waited += engine::Time::DeltaTime();
            if (waited > m_settings.stepTimeout) {
                GiveUp("the scene has no showcase book");
                co_return;
            }
            co_await engine::NextFrame{};
        }
    }
    // Held by handle from here on, because the book can be destroyed during any of the waits
    // below.
    engine::Handle<ShowcaseBook> book(found);
    for (int index = 0; book && index < book->PageCount(); ++index) {
        // Reads the page back from the book instead of assuming that the press turned it. The
        // first page normally needs no press, as the book opens on index 0.
        while (book && book->CurrentPage() < index) {
            Say("next page");
            bool pressed = false;
            engine::Handle<ShowcaseBook> b = book;
            std::function<engine::ui::Button*()> find = [b] { return b ? b->GetNextButton() : nullptr; };
            // Named: g++ 12 mishandles awaited temporaries that carry callables.
            engine::Routine press = PressWhenReady("next page", find, false, false, &pressed);
            co_await press;
            // A page turn isn't optional, so PressWhenReady has already recorded the reason for
            // giving up.
            if (!pressed) {
                co_return;
            }
        }
        ShowcasePage* page = book ? book->GetPage(index) : nullptr;
        if (!page) {
            continue;
        }
        engine::Handle<ShowcasePage> pageHandle(page);
        TheRecord().pages.push_back({page->GetTitle(), {}});
        // A copy, so the list being iterated doesn't depend on the page's own list across the
        // waits.
        const std::vector<ShowcaseStep> tour = page->GetTour();
        for (const ShowcaseStep& step : tour) {
            const std::string what = page->GetTitle() + ": " + step.m_caption;
            Say(what);
            bool pressed = false;
            std::function<engine::ui::Button*()> find;
            // A pop-up path wins over a button path, and either wins over the direct handle. Both
            // paths are resolved on each call, so a button built after the step began is still
            // found.
            if (!step.m_popUpButton.empty()) {
                find = [path = step.m_popUpButton] { return PopUpButton(path); };
            } else if (!step.m_buttonPath.empty()) {
                find = [pageHandle, path = step.m_buttonPath]() -> engine::ui::Button* {
                    engine::Transform* target = pageHandle ? pageHandle->GetTransform()->Find(path) : nullptr;
                    return target ? target->GetGameObject()->GetComponent<engine::ui::Button>() : nullptr;
                };
            } else {
                find = [target = step.m_button] { return target.Get(); };
            }
            engine::Routine press =
                PressWhenReady(what, find, !step.m_popUpButton.empty(), step.m_optional, &pressed);
            co_await press;
            // Must come before the check of pressed: giving up and passing over both leave it
            // false, and only the second may go on to the next step.
            if (HasGivenUp() || !book) {
                co_return;
            }
            if (!pressed) {
                Say(what + " (passed over: not possible now)");
                TheRecord().pages.back().steps.push_back(step.m_caption + " (passed over)");
                continue;
            }
            TheRecord().pages.back().steps.push_back(step.m_caption);
            co_await engine::WaitSeconds{step.m_waitAfter};
        }
        if (!pageHandle) {
            break;
        }
    }
    Say("every page walked");
    // Reached only when no step gave up, since those paths return earlier.
    TheRecord().finished = true;
}
