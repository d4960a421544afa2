/*
 * Fades its widget in, then opens the progression map with a restart as its callback. The restart
 * is called directly when no pop-up comes back.
 */
#include "game/core/screens/LevelCompleteScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/screens/ScreenFade.h"
#include "game/services/PopUpBase.h"

WC_REGISTER_COMPONENT(LevelCompleteScreen);

void LevelCompleteScreen::Fields(engine::FieldSet& f) {
    f.Field("m_fadeWidget", m_fadeWidget);
}

void LevelCompleteScreen::Start() {
    StartRoutine(FadeThenShowMap());
}

engine::Routine LevelCompleteScreen::FadeThenShowMap() {
    // Lets one frame pass before the fade, whose 1000 milliseconds are passed on as 1.0 second.
    co_await engine::NextFrame{};
    co_await TQUserInterface::FadeWidgetRoutine(m_fadeWidget, TQUserInterface::FadeAction::FADE_IN,
                                                static_cast<float>(FADE_TIME_MS) / 1000.0f,
                                                TQCore::TQEase::Type::IN_OUT_SINE);
    ShowLevelProgressMap();
}

void LevelCompleteScreen::ShowLevelProgressMap() {
    // The fade routine and the "ShowLevelProgressMap" button action both come here. The flag keeps
    // a press during the fade from leading to a second map and a second restart.
    if (m_mapShown) {
        return;
    }
    m_mapShown = true;
    // Captures nothing and finds the game manager when it runs, so it does not depend on this
    // screen still existing.
    auto restart = [] {
        if (GameManager* gm = GameManager::Instance()) {
            gm->Restart();
        }
    };
    auto* map = TQCore::UI::PopUpBase::ShowPopup<TQCore::UI::PopUpBase>(MAP_POPUP, restart);
    if (!map) {
        restart();
        return;
    }
    // The counters have already moved on, so this is the new level.
    if (auto* progressMap = dynamic_cast<ILevelProgressMap*>(map)) {
        progressMap->SetLevelIndex(LevelManager::CurrentLevel());
    }
}
