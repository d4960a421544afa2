/*
 * Runs a one-time intro that can be triggered in two ways: by the level-generated event, or by
 * Start when the stage is already there. Both go through BeginIntro, whose flag lets just one
 * routine begin. The routine fades the widgets and then sends the intro event.
 */
#include "game/core/screens/StartScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"
#include "game/core/screens/ScreenFade.h"

WC_REGISTER_COMPONENT(StartScreen);

void StartScreen::Fields(engine::FieldSet& f) {
    f.Field("m_fadeWidget", m_fadeWidget);
    f.Field("m_fadeTimeMs", m_fadeTimeMs);
    f.Field("m_coverWidget", m_coverWidget);
    f.Field("m_coverFadeTimeMs", m_coverFadeTimeMs);
}

void StartScreen::Awake() {
    GameplayEvents::SubscribeLevelGeneratedEvent(
        GameplayEvents::BasicDelegate::Bind(this, &StartScreen::GameplayEvents_LevelGeneratedEvent));
}

void StartScreen::OnDestroy() {
    GameplayEvents::UnsubscribeLevelGeneratedEvent(
        GameplayEvents::BasicDelegate::Bind(this, &StartScreen::GameplayEvents_LevelGeneratedEvent));
}

void StartScreen::Start() {
    // Shown again over a stage that is already there (after game over): nothing more will be generated.
    if (GameManager::Exist() && GameManager::Instance()->IsLevelGenerated()) {
        BeginIntro();
    }
}

void StartScreen::GameplayEvents_LevelGeneratedEvent() {
    BeginIntro();
}

// The active check comes before the flag is set, so an event that arrives while the screen is
// inactive does not use up the intro.
void StartScreen::BeginIntro() {
    if (m_introStarted || !IsActiveAndEnabled()) {
        return;
    }
    m_introStarted = true;
    StartRoutine(IntroRoutine());
}

engine::Routine StartScreen::IntroRoutine() {
    co_await engine::NextFrame{};
    // Started without co_await, so the cover and the fade widget run side by side. With the
    // defaults the cover takes 0.4 s and the intro event follows the 0.5 s fade; the event does
    // not wait for the cover.
    if (m_coverWidget) {
        StartRoutine(TQUserInterface::FadeWidgetRoutine(m_coverWidget, TQUserInterface::FadeAction::FADE_OUT,
                                                        static_cast<float>(m_coverFadeTimeMs) / 1000.0f,
                                                        TQCore::TQEase::Type::IN_OUT_SINE));
    }
    co_await TQUserInterface::FadeWidgetRoutine(m_fadeWidget, TQUserInterface::FadeAction::FADE_OUT,
                                                static_cast<float>(m_fadeTimeMs) / 1000.0f,
                                                TQCore::TQEase::Type::IN_OUT_SINE);
    GameplayEvents::SendIntroEvent();
}
