#pragma once
// The short line on the game screen that says what to do now: the hint text of the tutorial's next
// step (or its line for a worker with empty hands), shown in m_panel while there is one and hidden otherwise:
// for m_startDelay seconds after play starts (the stage's name is on screen then), and once the stage's
// vehicle is full.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine::ui {
class Text;
}

class Player;

class FTUEHintText : public engine::Component {
    WC_TYPE_NAME(FTUEHintText)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The line shown now; empty while hidden.
    const std::string& GetShownText() const { return m_shown; }
    // The next step's line for what the worker carries, or empty.
    std::string CurrentHint();

    void GameplayEvents_VehicleFullEvent() { m_stageOver = true; }
    void GameplayEvents_GameStarted();

private:
    engine::Handle<engine::ui::Text> m_text;
    engine::Handle<engine::GameObject> m_panel;
    float m_startDelay = 0;
    std::string m_shown;
    engine::Handle<Player> m_worker; // the stage's worker, found again once its stage is gone
    bool m_stageOver = false;
    // Game time at which the line may show.
    double m_showFrom = 0;
    bool m_subscribed = false;
};
