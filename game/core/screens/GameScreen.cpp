/*
 * Runs the input hint and the level name banner, and passes the vehicle full event on to the
 * current level's data. Start shows the hint and starts a hold timer; Update polls pointers and
 * steering and hides the hint once the timer has allowed it. The banner runs in a routine of its
 * own, and its stored flag is set from the disappear animation's callback.
 */
#include "game/core/screens/GameScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "game/core/events/GameplayEvents.h"
#include "game/core/levels/ClientLevelData.h"
#include "game/core/levels/LevelDisplayName.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/ui/ITextTarget.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/IUIAnimator.h"

WC_REGISTER_COMPONENT(GameScreen);

namespace {
// A pointer in the ended phase is still listed but counts as lifted; a second finger still held
// keeps the answer true.
bool AnyPointerDown() {
    for (const engine::Pointer& p : engine::Input::GetPointers()) {
        if (p.phase != engine::PointerPhase::ENDED) {
            return true;
        }
    }
    return false;
}
} // namespace

std::string GameScreen::IntroLevelKey(int level) {
    // The level number is appended in decimal, so each level has its own flag: level 12 gives the
    // prefix followed by 12.
    return std::string(SaveKeys::SUB_INTRO_LEVEL_COMPLETED) + std::to_string(level);
}

void GameScreen::Fields(engine::FieldSet& f) {
    f.Field("m_inputFTUE", m_inputFTUE);
    f.Field("m_levelAnimator", m_levelAnimator);
    f.Field("m_levelText", m_levelText);
}

void GameScreen::Awake() {
    GameplayEvents::SubscribeVehicleFullEvent(
        GameplayEvents::BasicDelegate::Bind(this, &GameScreen::GameplayEvents_VehicleFullEvent));
}

void GameScreen::OnDestroy() {
    GameplayEvents::UnsubscribeVehicleFullEvent(
        GameplayEvents::BasicDelegate::Bind(this, &GameScreen::GameplayEvents_VehicleFullEvent));
}

void GameScreen::Start() {
    if (m_inputFTUE) {
        m_inputFTUE->SetActive(true);
    }
    m_isFTUEShowing = true;
    StartRoutine(HoldFTUE());
    ShowLevelName();
}

void GameScreen::Update() {
    // Polls the pointers until the touch area widget sends its notices.
    const bool down = AnyPointerDown();
    // Only changes are passed on, so a finger held down since before the hold ended causes no
    // second call. The test at the end of Update covers it: a press at 1.5 seconds, still held,
    // hides the hint just after 2.
    if (down != m_isInputDown) {
        OnTouch(down);
    }
    // Keys, a gamepad's stick and the pilot move the worker without a touch; any of them counts.
    if (engine::Input::GetSteering().SqrLength() > STEERING_MIN) {
        // Stays set once steering was seen, so a short push during the hold still hides the hint
        // when the hold ends. The limit is on the squared length: 0.0001 means a length of 0.01.
        m_hasSteered = true;
    }
    if (m_isFTUEShowing && m_canHideFTUE && (m_isInputDown || m_hasSteered)) {
        HideFTUE();
    }
}

void GameScreen::OnTouch(bool pressed) {
    m_isInputDown = pressed;
    if (pressed && m_isFTUEShowing && m_canHideFTUE) {
        HideFTUE();
    }
}

void GameScreen::HideFTUE() {
    m_isFTUEShowing = false;
    if (m_inputFTUE) {
        m_inputFTUE->SetActive(false);
    }
}

engine::Routine GameScreen::HoldFTUE() {
    co_await engine::WaitSeconds{FTUE_DELAY_HOLD};
    m_canHideFTUE = true;
}

void GameScreen::ShowLevelName() {
    const int level = LevelManager::CurrentLevel();
    // A level whose flag is set gets no banner, and the stored name stays empty.
    if (Corvane::GetBool(SaveKeys::BOOL_VALUE, false, IntroLevelKey(level))) {
        return;
    }
    m_levelName = LevelDisplayName::ForCurrentLevel();
    if (auto* text = m_levelText ? m_levelText->GetComponent<TQUserInterface::ITextTarget>() : nullptr) {
        text->SetText(m_levelName);
    }
    StartRoutine(BannerRoutine(level));
}

engine::Routine GameScreen::BannerRoutine(int level) {
    using TQCore::UI::IUIAnimator;
    auto* animator = m_levelAnimator ? m_levelAnimator->GetComponent<IUIAnimator>() : nullptr;
    IUIAnimator::PlayOrFinish(animator, ANIM_APPEAR, {});
    co_await engine::WaitSeconds{LEVEL_DELAY};
    // Looked up again because the object may have gone during the wait, and a pointer kept across
    // it could dangle.
    animator = m_levelAnimator ? m_levelAnimator->GetComponent<IUIAnimator>() : nullptr;
    // The callback captures just the level number and the key function is static, so it does not
    // need this screen to be alive.
    IUIAnimator::PlayOrFinish(animator, ANIM_DISAPPEAR, [level] {
        Corvane::SetBool(SaveKeys::BOOL_VALUE, true, IntroLevelKey(level));
    });
}

void GameScreen::GameplayEvents_VehicleFullEvent() {
    if (const ClientLevelData* data = ClientLevelData::ForCurrentLevel()) {
        data->FinishedLevel();
    }
}
