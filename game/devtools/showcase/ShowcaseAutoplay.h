#pragma once
// The showcase's autoplay (--scene Library --autoplay): walks every page of the ShowcaseBook in
// order, turning pages with the book's next button and pressing each step of each page's tour, all
// through PilotFinger's injected touches, as the pilot plays the game. A pop-up that comes up in the
// way of a page (offline earnings from an earlier absence) is sent away with the back button. A step
// whose button does not
// become pressable within the step timeout ends the tour with one log line saying which; the host
// then ends the run with a failure status. What was pressed is kept for the run's report.
//
//     ShowcaseAutoplay::Install({});   // once the Library scene is loading
//     ... if (ShowcaseAutoplay::HasGivenUp()) exit 1; if (ShowcaseAutoplay::IsFinished()) stop
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/devtools/pilot/PilotCaption.h"
#include "game/devtools/pilot/PilotFinger.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}
class ShowcaseBook;
struct ShowcaseStep;

class ShowcaseAutoplay : public engine::Component {
    WC_TYPE_NAME(ShowcaseAutoplay)
public:
    struct Settings {
        // Game seconds a step may wait for its button.
        float stepTimeout = 15.0f;
        // One log line per step and a caption on screen (for watching in a window).
        bool logSteps = false;
        bool showCaption = false;
    };
    struct PageRecord {
        std::string title;
        std::vector<std::string> steps;
    };
    struct Record {
        std::vector<PageRecord> pages;
        bool finished = false;
        std::string gaveUp;
    };
    // A person reads the screen before pressing.
    static constexpr float BUTTON_DELAY = 0.5f;
    // How long an optional step waits for its button before it is passed over.
    static constexpr float OPTIONAL_WAIT = 1.5f;

    // Creates the autoplay on an object that outlives scene loads, replacing an earlier one.
    static ShowcaseAutoplay* Install(const Settings& settings);
    static bool HasGivenUp() { return !GetRecord().gaveUp.empty(); }
    static bool IsFinished() { return GetRecord().finished; }
    // What the last autoplay pressed; empty when none ran.
    static const Record& GetRecord() { return TheRecord(); }

    void Configure(const Settings& settings);
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Tour();
    // Presses the button a step names once it can be pressed; a pop-up in the way of a page's button
    // is closed with the back button first. Not pressed within the wait: gives up, or for an optional
    // step only leaves *pressed false.
    engine::Routine PressWhenReady(std::string what, std::function<engine::ui::Button*()> find, bool forPopUp,
                                   bool optional, bool* pressed);
    void Say(const std::string& line);
    void GiveUp(const std::string& reason);

    static Record& TheRecord();
    Settings m_settings;
    PilotFinger m_finger;
    std::unique_ptr<PilotCaption> m_caption;
};
