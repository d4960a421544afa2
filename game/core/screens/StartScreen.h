#pragma once
// The first screen of each stage. Once the current stage has been generated it waits a frame, fades its
// fade widget out and raises IntroEvent, which lets the player start. Waiting for the stage keeps the
// event from being raised before the stage's player exists to hear it. The fade widget holds the title
// and the level, so they are shown for as long as the fade takes; the cover, a curtain over the stage
// being swapped, lifts quickly at the same time. Nothing here waits for a tap.
#include "engine/core/Routine.h"
#include "game/core/screens/Screen.h"

class StartScreen : public TQUserInterface::Screen {
    WC_TYPE_NAME(StartScreen)
public:
    static constexpr int DEFAULT_FADE_TIME_MS = 500;
    static constexpr int DEFAULT_COVER_FADE_TIME_MS = 400;

    bool HasStartedIntro() const { return m_introStarted; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldSet& f) override;

private:
    void GameplayEvents_LevelGeneratedEvent();
    void BeginIntro();
    engine::Routine IntroRoutine();

    engine::Handle<engine::GameObject> m_fadeWidget;
    int m_fadeTimeMs = DEFAULT_FADE_TIME_MS;
    engine::Handle<engine::GameObject> m_coverWidget;
    int m_coverFadeTimeMs = DEFAULT_COVER_FADE_TIME_MS;
    bool m_introStarted = false;
};
