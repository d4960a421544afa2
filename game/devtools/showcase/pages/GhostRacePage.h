#pragma once
// The ghosts' page: a lap of a small track, recorded as a ghost and raced against the ghost of the
// fastest lap recorded before. Starting a lap loads the track's ghost files (fastest first) and sets
// the best one replaying in the inner lane; the live car drives the outer lane, boosted by a press,
// and each boost is recorded as an event (the ghost's marker flares when its replay passes one).
// When the lap ends it is written as the track's next ghost file in the data folder, so the next run
// races it.
//
// Authored: "m_trackId" (the ghost files' level id), "m_racer", "m_ghost", "m_ghostPlayer",
// "m_startButton", "m_boostButton", "m_statusText", "m_lapText", "m_ghostText", "m_boostEvent" (1),
// "m_progressKey" (1: the lap fraction recorded with each boost).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/widgets/ClickListener.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQGameplay {
class GhostPlayer;
}
class ShowcaseGhostRival;
class ShowcaseRacer;

class GhostRacePage : public engine::Component {
    WC_TYPE_NAME(GhostRacePage)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Update() override;

    void StartLap();
    void Boost();
    bool IsRacing() const { return m_racing; }
    // The ghost file the current lap races; empty when there was none.
    const std::string& GhostName() const { return m_ghostName; }
    const std::string& GetStatus() const { return m_status; }

private:
    void FinishLap();
    void SetStatus(std::string status);
    void ShowTimes();

    std::string m_trackId = "Showcase";
    engine::Handle<ShowcaseRacer> m_racer;
    engine::Handle<ShowcaseGhostRival> m_ghost;
    engine::Handle<TQGameplay::GhostPlayer> m_ghostPlayer;
    engine::Handle<engine::ui::Button> m_startButton;
    engine::Handle<engine::ui::Button> m_boostButton;
    engine::Handle<engine::ui::Text> m_statusText;
    engine::Handle<engine::ui::Text> m_lapText;
    engine::Handle<engine::ui::Text> m_ghostText;
    int m_boostEvent = 1;
    int m_progressKey = 1;

    bool m_racing = false;
    float m_lapTime = 0;
    float m_ghostTime = -1;
    std::string m_ghostName;
    std::string m_status;
    ClickListener m_startClick;
    ClickListener m_boostClick;
};
