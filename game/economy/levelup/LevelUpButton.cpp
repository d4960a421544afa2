/*
 * Holds the behaviour shared by the level-up offer cards: filling in the texts, gating presses and
 * carrying out the purchase. InitializeData supplies the data, the key controller and the pop-up,
 * and Appear then plays the entrance and enables the button when it is over. A tap runs through
 * OnClick, which must win the pop-up's ClaimChoice before the subclass's Pressed is called. Buy,
 * available to subclasses, raises the purchase level through the controller and then tells the
 * pop-up that the choice is made.
 */
#include "game/economy/levelup/LevelUpButton.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameLog.h"
#include "game/economy/levelup/LevelUpButtonIcon.h"
#include "game/economy/levelup/LevelUpKeyController.h"
#include "game/economy/levelup/LevelUpPopUp.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void LevelUpButton::Fields(engine::FieldSet& f) {
    f.Field("m_iconContainer", m_iconContainer);
    f.Field("m_textLevel", m_textLevel);
    f.Field("m_textTitle", m_textTitle);
    f.Field("m_textValueBefore", m_textValueBefore);
    f.Field("m_textValueAfter", m_textValueAfter);
}

void LevelUpButton::Awake() {
    Bind();
}

void LevelUpButton::Bind() {
    // Both Awake and InitializeData call this, and a listener id other than 0 marks the work as
    // done; a second listener would handle each tap twice. If no button was found the id stays 0
    // and a later call tries again.
    if (m_listener != 0) {
        return;
    }
    m_button = GetComponent<engine::ui::Button>();
    m_animator = GetComponent<TQCore::AnimatorHelper>();
    if (engine::ui::Button* button = m_button.Get()) {
        engine::Handle<LevelUpButton> self(this);
        m_listener = button->OnClick().AddListener([self] {
            if (LevelUpButton* me = self.Get()) {
                me->OnClick();
            }
        });
    }
}

void LevelUpButton::OnDestroy() {
    if (engine::ui::Button* button = m_button.Get(); button && m_listener != 0) {
        button->OnClick().RemoveListener(m_listener);
    }
    m_listener = 0;
}

void LevelUpButton::InitializeData(const LevelUpData& data, LevelUpKeyController* keyController,
                                   LevelUpPopUp* popUp) {
    // Offers are made under a parent that is not awake yet: what Awake would take is taken now.
    Bind();
    m_data = data;
    m_keyController = keyController;
    m_levelUpPopUp = popUp;
    if (engine::ui::Text* text = m_textLevel.Get()) {
        // Shows the level being bought, not the one held: a purchase level of 2 reads "Level 3".
        text->SetText(std::string(LEVEL) + " " +
                      std::to_string(LevelUpKeyController::GetPurchaseLevel(data.purchaseType) + 1));
    }
    if (engine::ui::Text* text = m_textTitle.Get()) {
        text->SetText(data.name);
    }
    ShowValues();
}

void LevelUpButton::ShowValues() {
    using PurchaseType = GameEnums::LevelUpPurchaseType;
    const PurchaseType type = m_data.purchaseType;
    const float now = LevelUpKeyController::GetCurrentUpgradeValue(type);
    const float step = LevelUpKeyController::GetPurchaseValue(type);
    // Production is shown as the seconds taken off every cycle.
    const bool seconds = type == PurchaseType::PRODUCTION;
    auto shown = [seconds](float v) {
        std::string text = FormatValue(v);
        if (seconds) {
            // A production value of 1.5 reads "-1.5s", while 0 gets no minus sign and reads "0s".
            if (v > 0) {
                text.insert(0, 1, '-');
            }
            text.push_back('s');
        }
        return text;
    };
    // The carry step is rounded to a whole number before it is added: 4 with a step of 1.4 gives
    // 5. Other types add the step as it is.
    const float next = type == PurchaseType::CARRY ? now + std::nearbyint(step) : now + step;
    if (engine::ui::Text* text = m_textValueBefore.Get()) {
        text->SetText(shown(now));
    }
    if (engine::ui::Text* text = m_textValueAfter.Get()) {
        // A step of 0 or less means there is nothing further to gain, so "MAX" replaces the next
        // value.
        text->SetText(step > 0 ? shown(next) : std::string("MAX"));
    }
}

std::string LevelUpButton::FormatValue(float value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    // Drop the trailing zeros of the decimals, and the point when none are left.
    int end = n;
    // The two decimals are always printed, so the point stops this loop before it reaches the
    // whole part: "100.00" becomes "100." and then "100", and "7.50" becomes "7.5".
    while (end > 0 && text[end - 1] == '0') {
        --end;
    }
    if (end > 0 && text[end - 1] == '.') {
        --end;
    }
    const std::string shown(text, static_cast<std::size_t>(std::max(end, 0)));
    // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0", which is shown as
    // plain "0".
    return shown == "-0" ? "0" : shown;
}

engine::ui::Button* LevelUpButton::GetButton() const {
    return m_button.Get();
}

LevelUpButtonIcon* LevelUpButton::GetIcon() const {
    return m_icon.Get();
}

// Returns null when the data names no icon, when the template cannot be created, or when the
// created object carries no LevelUpButtonIcon, so callers must check the result.
LevelUpButtonIcon* LevelUpButton::CreateIcon() {
    if (m_data.icon.empty()) {
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(m_data.icon, m_iconContainer.Get());
    if (!go) {
        GameLog("level-up offer: no icon template \"" + m_data.icon + "\"");
        return nullptr;
    }
    m_icon = go->GetComponent<LevelUpButtonIcon>();
    return m_icon.Get();
}

void LevelUpButton::Play(const char* state) {
    if (TQCore::AnimatorHelper* animator = m_animator.Get()) {
        animator->Play(state, nullptr, 0, false, 0, 0);
    }
}

void LevelUpButton::SetInteractable(bool interactable) {
    if (engine::ui::Button* button = m_button.Get()) {
        button->SetInteractable(interactable);
    }
}

bool LevelUpButton::IsInteractable() const {
    const engine::ui::Button* button = m_button.Get();
    return button && button->IsInteractable();
}

void LevelUpButton::Appear() {
    SetInteractable(false);
    StartRoutine(AppearFlow());
}

engine::Routine LevelUpButton::AppearFlow() {
    co_await AnimationDeadline::PlayAndWait(m_animator, ANIM_APPEAR, 0);
    // The guard is read after the animation, so only what is left of it by then is waited for.
    // Without a pop-up the wait is 0 and the card becomes pressable straight away.
    const LevelUpPopUp* popUp = m_levelUpPopUp.Get();
    // Named: g++ 12 mishandles awaiter temporaries in a block.
    const engine::WaitRealSeconds guard{popUp ? popUp->PressGuardLeft() : 0.0f};
    if (guard.seconds > 0) {
        co_await guard;
    }
    PlayIdle();
}

void LevelUpButton::PlayIdle() {
    SetInteractable(true);
}

void LevelUpButton::Disappear() {
    SetInteractable(false);
    // Stops an AppearFlow still waiting, which would otherwise make the card pressable again while
    // it disappears.
    StopAllRoutines();
    Play(ANIM_DISAPPEAR);
}

void LevelUpButton::OnClick() {
    LevelUpPopUp* popUp = m_levelUpPopUp.Get();
    // ClaimChoice comes last because it uses up the single choice shared by all the cards; a card
    // that is not pressable must not spend it.
    if (!IsInteractable() || !popUp || !popUp->ClaimChoice()) {
        return;
    }
    Pressed();
}

void LevelUpButton::Buy(bool rvUsed) {
    SetInteractable(false);
    if (LevelUpKeyController* controller = m_keyController.Get()) {
        // The level is raised before ChoiceMade, so the pop-up is told only after the purchase has
        // been passed on.
        controller->IncreasePurchaseLevel(m_data, rvUsed);
    }
    if (LevelUpPopUp* popUp = m_levelUpPopUp.Get()) {
        popUp->ChoiceMade();
    }
}
