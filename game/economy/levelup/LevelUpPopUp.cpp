/*
 * Runs the level-up choice from opening to closing. Awake resolves the components and spawns the
 * offers, Start shows the rank and launches AppearFlow, and the first claimed choice stops
 * whatever is still running and launches DisappearFlow. m_choiceMade is the shared gate:
 * ClaimChoice sets it once, and the appearing flows check it after their waits so that they don't
 * wake anything already leaving. The closing event goes through SendClosed from both the normal
 * flow and OnDestroy, so it is raised at most once.
 */
#include "game/economy/levelup/LevelUpPopUp.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameLog.h"
#include "game/core/events/GameplayEvents.h"
#include "game/economy/levelup/LevelUpButton.h"
#include "game/economy/levelup/LevelUpKeyController.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(LevelUpPopUp);
WC_REQUIRE_ANIMATION_STATES(LevelUpPopUp, LevelUpPopUp::ANIM_APPEAR, LevelUpPopUp::ANIM_DISAPPEAR);

void LevelUpPopUp::Fields(engine::FieldSet& f) {
    f.Field("m_textLevelNumber", m_textLevelNumber);
    f.Field("m_buttonStandard", m_buttonStandard);
    f.Field("m_buttonRV", m_buttonRV);
    f.StructList("m_buttonDatas", m_buttonDatas);
    f.Field("m_buttonsParent", m_buttonsParent);
    f.Field("m_buttonNo", m_buttonNo);
}

void LevelUpPopUp::Awake() {
    m_animator = GetComponent<TQCore::AnimatorHelper>();
    m_keyController = GetComponent<LevelUpKeyController>();
    // The template may leave the controller out. It must exist before SpawnButtons, which hands it
    // to each offer.
    if (!m_keyController) {
        m_keyController = GetGameObject()->AddComponent<LevelUpKeyController>();
    }
    if (engine::GameObject* no = m_buttonNo.Get()) {
        m_buttonNoAnimator = no->GetComponent<TQCore::AnimatorHelper>();
        if (engine::ui::Button* button = no->GetComponent<engine::ui::Button>()) {
            // The listener captures a handle instead of a bare this, so a click arriving after the
            // pop-up is gone finds null and does nothing.
            engine::Handle<LevelUpPopUp> self(this);
            m_noListener = button->OnClick().AddListener([self] {
                if (LevelUpPopUp* me = self.Get()) {
                    me->OnNoPressed();
                }
            });
        }
    }
    SpawnButtons();
}

void LevelUpPopUp::SpawnButtons() {
    LevelUpKeyController* controller = m_keyController.Get();
    const bool allRV = LevelUpKeyController::IsEnabledAllRV();
    const GameEnums::LevelUpPurchaseType rv = LevelUpKeyController::GetCurrentRV();
    for (const LevelUpData& data : m_buttonDatas) {
        // With the switch off and carry stored as the last purchase, the carry offer gets the
        // highlighted template and the others the standard one.
        const engine::TemplateRef& kind = allRV || data.purchaseType == rv ? m_buttonRV : m_buttonStandard;
        engine::GameObject* go = engine::Instantiate(kind, m_buttonsParent.Get());
        LevelUpButton* button = go ? go->GetComponent<LevelUpButton>() : nullptr;
        if (!button) {
            GameLog("level-up pop-up: offer template \"" + kind.path + "\" has no offer");
            if (go) {
                // A template without an offer component would leave a dead object among the
                // buttons, so it is removed and the next offer still gets its turn.
                engine::Destroy(go);
            }
            continue;
        }
        button->InitializeData(data, controller, this);
        // Not pressable until its own "Appear" has played.
        button->SetInteractable(false);
        m_buttons.emplace_back(button);
    }
}

void LevelUpPopUp::Start() {
    m_openedAt = engine::Time::RealtimeAsDouble();
    // The bar's number is the rank held now, and the text shows the one being reached: a stored 3
    // shows 4. A missing or damaged value counts as 1 and shows 2.
    const int rank = std::max(1, Corvane::GetInt(SaveKeys::KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, 1));
    if (engine::ui::Text* text = m_textLevelNumber.Get()) {
        text->SetText(std::to_string(rank + 1));
    }
    // The decline stays locked until NoButtonFlow has shown it.
    SetNoButtonInteractable(false);
    if (engine::GameObject* no = m_buttonNo.Get()) {
        no->SetActive(LevelUpKeyController::IsEnabledAllRV());
    }
    StartRoutine(AppearFlow());
}

engine::Routine LevelUpPopUp::AppearFlow() {
    co_await AnimationDeadline::PlayAndWait(m_animator, ANIM_APPEAR, 0);
    // The wait may outlast a choice; the offers must not appear once they have been told to
    // disappear.
    if (m_choiceMade) {
        co_return;
    }
    for (const engine::Handle<LevelUpButton>& h : m_buttons) {
        if (LevelUpButton* button = h.Get()) {
            button->Appear();
        }
    }
    if (LevelUpKeyController::IsEnabledAllRV()) {
        // Started as a routine of its own, so the decline's delay runs beside the offers'
        // appearance.
        StartRoutine(NoButtonFlow());
    }
}

engine::Routine LevelUpPopUp::NoButtonFlow() {
    co_await engine::WaitSeconds{NO_BUTTON_DELAY};
    co_await AnimationDeadline::PlayAndWait(m_buttonNoAnimator, ANIM_APPEAR, 0);
    if (!m_choiceMade) {
        SetNoButtonInteractable(true);
    }
}

LevelUpButton* LevelUpPopUp::GetOffer(GameEnums::LevelUpPurchaseType type) const {
    for (const engine::Handle<LevelUpButton>& h : m_buttons) {
        if (LevelUpButton* button = h.Get(); button && button->GetData().purchaseType == type) {
            return button;
        }
    }
    return nullptr;
}

LevelUpKeyController* LevelUpPopUp::GetKeyController() const {
    return m_keyController.Get();
}

engine::ui::Button* LevelUpPopUp::GetNoButton() const {
    engine::GameObject* no = m_buttonNo.Get();
    return no ? no->GetComponent<engine::ui::Button>() : nullptr;
}

void LevelUpPopUp::SetNoButtonInteractable(bool interactable) {
    if (engine::ui::Button* button = GetNoButton()) {
        button->SetInteractable(interactable);
    }
}

float LevelUpPopUp::PressGuardLeft() const {
    // m_openedAt is -1 until Start has run, and until then the whole guard is still to wait.
    if (m_openedAt < 0) {
        return PRESS_GUARD;
    }
    // Opened at 100.0 and asked at 100.4, this gives 0.6; from 101.0 on it gives 0.
    const double left = m_openedAt + PRESS_GUARD - engine::Time::RealtimeAsDouble();
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

bool LevelUpPopUp::ClaimChoice() {
    if (m_choiceMade || IsClosing()) {
        return false;
    }
    m_choiceMade = true;
    return true;
}

void LevelUpPopUp::OnNoPressed() {
    engine::ui::Button* button = GetNoButton();
    // The order counts: ClaimChoice comes last, so a press on a locked button doesn't use up the
    // single choice.
    if (!button || !button->IsInteractable() || !ClaimChoice()) {
        return;
    }
    ChoiceMade();
}

void LevelUpPopUp::ChoiceMade() {
    m_choiceMade = true;
    // Ends AppearFlow and NoButtonFlow wherever they wait. It must come before DisappearFlow is
    // started, or it would stop that too.
    StopAllRoutines();
    for (const engine::Handle<LevelUpButton>& h : m_buttons) {
        if (LevelUpButton* button = h.Get()) {
            button->Disappear();
        }
    }
    // Otherwise Start has hidden the decline button and there is nothing to animate away.
    if (LevelUpKeyController::IsEnabledAllRV()) {
        SetNoButtonInteractable(false);
        if (TQCore::AnimatorHelper* animator = m_buttonNoAnimator.Get()) {
            animator->Play(ANIM_DISAPPEAR);
        }
    }
    StartRoutine(DisappearFlow());
}

engine::Routine LevelUpPopUp::DisappearFlow() {
    co_await AnimationDeadline::PlayAndWait(m_animator, ANIM_DISAPPEAR, 0);
    // The event goes out before Close, and the flag it sets keeps OnDestroy from raising it again.
    SendClosed();
    Close();
}

void LevelUpPopUp::SendClosed() {
    if (m_closedSent) {
        return;
    }
    m_closedSent = true;
    GameplayEvents::SendEnableLevelPopUpEvent(false);
}

void LevelUpPopUp::OnDestroy() {
    if (engine::ui::Button* button = GetNoButton(); button && m_noListener != 0) {
        button->OnClick().RemoveListener(m_noListener);
    }
    m_noListener = 0;
    // Asked before the base class's OnDestroy runs, since the answer is needed for the state the
    // pop-up had before its teardown.
    const bool wasOpen = IsCounted();
    PopUpBase::OnDestroy();
    // Closed by the back button (or taken away) before its flow ended: whoever waits on it must hear.
    if (wasOpen) {
        SendClosed();
    }
}
