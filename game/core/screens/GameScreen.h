#pragma once
// The screen during play: the input hint until the first touch (after a short hold), and the level
// name banner, shown once per level.
#include "engine/core/Routine.h"
#include "game/core/screens/Screen.h"

#include <string>

class GameScreen : public TQUserInterface::Screen {
    WC_TYPE_NAME(GameScreen)
public:
    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* ANIM_DISAPPEAR = "Disappear";
    static constexpr float FTUE_DELAY_HOLD = 2.0f;
    static constexpr float LEVEL_DELAY = 2.0f;
    // Squared length of a steering input that counts as moving.
    static constexpr float STEERING_MIN = 0.0001f;

    // Touch-area notices: a press hides the hint once it may be hidden. So does having steered by keys,
    // stick or pilot.
    void OnTouch(bool pressed);
    bool IsFTUEShowing() const { return m_isFTUEShowing; }
    bool CanHideFTUE() const { return m_canHideFTUE; }
    // The level name shown on the banner; empty when none was shown.
    const std::string& GetLevelName() const { return m_levelName; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldSet& f) override;

    // "bool_value" sub key of the banner flag of a level.
    static std::string IntroLevelKey(int level);

private:
    void GameplayEvents_VehicleFullEvent();
    void ShowLevelName();
    void HideFTUE();
    engine::Routine HoldFTUE();
    engine::Routine BannerRoutine(int level);

    engine::Handle<engine::GameObject> m_inputFTUE;
    engine::Handle<engine::GameObject> m_levelAnimator; // carries an interface animator
    engine::Handle<engine::GameObject> m_levelText;     // carries a text target
    bool m_canHideFTUE = false;
    bool m_isFTUEShowing = true;
    bool m_isInputDown = false;
    bool m_hasSteered = false;
    std::string m_levelName;
};
