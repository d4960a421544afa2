/*
 * Turns earned points into an animated rank bar and asks for the level-up pop-up when the bar is
 * full. An earning event starts a fill, which Update steps each frame through StepFill until time
 * runs out or the bar is full. While the pop-up is up, new points only gather in m_fillAddition;
 * its closing event leads to PopUpClosed, which reads the new rank, empties the bar and starts a
 * fill with the points owed. The save store holds rank and points, and m_fillFraction holds what
 * is drawn, so points always have to be read against the current rank's capacity.
 */
#include "game/economy/rank/LevelProgressBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"
#include "game/economy/levelup/LevelUpKeyController.h"
#include "game/economy/levelup/LevelUpPopUp.h"
#include "game/economy/rank/LevelVisualXP.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/resources/GeneralPoolController.h"

#include <algorithm>
#include <cmath>
#include <string>

WC_REGISTER_COMPONENT(LevelProgressBar);

namespace {
using GE = GameplayEvents;
using PurchaseType = GameEnums::LevelUpPurchaseType;
} // namespace

// The quoted names tie the members to the authored data, so renaming one here cuts the link to the
// layouts that use it.
void LevelProgressBar::Fields(engine::FieldSet& f) {
    f.Field("m_textLevel", m_textLevel);
    f.Field("m_fill", m_fill);
    f.Field("m_rectTransformParent", m_rectTransformParent);
    f.Field("m_holderXP", m_holderXP);
}

void LevelProgressBar::Awake() {
    GE::SubscribeIncreaseLevelProgressBarEvent(GE::IncreaseLevelProgressBar::Bind(
        this, &LevelProgressBar::GameplayEvents_IncreaseLevelProgressBarEvent));
    GE::SubscribeEnableLevelPopUpEvent(
        GE::BoolDelegate::Bind(this, &LevelProgressBar::GameplayEvents_EnableLevelPopUpEvent));
    GE::SubscribeLevelUpUpgradePurchasedEvent(GE::LevelUpUpgradePurchased::Bind(
        this, &LevelProgressBar::GameplayEvents_LevelUpUpgradePurchasedEvent));
    GE::SubscribeFinishedIntroEvent(
        GE::BasicDelegate::Bind(this, &LevelProgressBar::GameplayEvents_FinishedIntroEvent));
    GE::SubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &LevelProgressBar::GameplayEvents_VehicleFullEvent));
}

// Stops the fill first so that the points reached are saved, then drops the same five
// subscriptions Awake made. An event added to one list belongs in the other too.
void LevelProgressBar::OnDestroy() {
    StopFill();
    GE::UnsubscribeIncreaseLevelProgressBarEvent(GE::IncreaseLevelProgressBar::Bind(
        this, &LevelProgressBar::GameplayEvents_IncreaseLevelProgressBarEvent));
    GE::UnsubscribeEnableLevelPopUpEvent(
        GE::BoolDelegate::Bind(this, &LevelProgressBar::GameplayEvents_EnableLevelPopUpEvent));
    GE::UnsubscribeLevelUpUpgradePurchasedEvent(GE::LevelUpUpgradePurchased::Bind(
        this, &LevelProgressBar::GameplayEvents_LevelUpUpgradePurchasedEvent));
    GE::UnsubscribeFinishedIntroEvent(
        GE::BasicDelegate::Bind(this, &LevelProgressBar::GameplayEvents_FinishedIntroEvent));
    GE::UnsubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &LevelProgressBar::GameplayEvents_VehicleFullEvent));
}

void LevelProgressBar::OnDisable() {
    // A hidden bar does not animate; what it reached is kept.
    StopFill();
}

void LevelProgressBar::Start() {
    m_fillMaxPosX = ParentWidth();
    if (IsMaxLevel()) {
        if (engine::ui::Text* text = m_textLevel.Get()) {
            text->SetText(TEXT_LEVEL_MAX);
        }
        // At the top rank the fill is set directly, since points and capacity no longer decide
        // what is drawn.
        m_fillFraction = FILL_AMOUNT_MAX;
        if (engine::ui::Image* fill = m_fill.Get()) {
            fill->SetFillAmount(FILL_AMOUNT_MAX);
        }
        PlaceHolder();
        return;
    }
    SetLevelText(GetLevel());
    // Restores the drawn points without opening a pop-up, even when they fill the bar. That waits
    // for the end of the intro or the next earning.
    SetFillAmount(std::max(0.0f, Corvane::GetFloat(SaveKeys::KEY_LEVEL_PROGRESS_BAR_FILL_AMOUNT, 0)));
}

void LevelProgressBar::Update() {
    // The canvas lays the bar out after it starts, and may resize it: the marker follows the width.
    if (const float width = ParentWidth(); width != m_fillMaxPosX) {
        m_fillMaxPosX = width;
        PlaceHolder();
    }
    if (m_filling) {
        StepFill(engine::Time::DeltaTime());
    }
}

int LevelProgressBar::GetLevel() {
    return std::max(1, Corvane::GetInt(SaveKeys::KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, 1));
}

bool LevelProgressBar::IsMaxLevel() {
    return LevelUpKeyController::IsMaxPurchase(PurchaseType::CARRY) &&
           LevelUpKeyController::IsMaxPurchase(PurchaseType::SPEED);
}

// Capacity grows in a straight line with the saved rank: with a multiplier of 10 and an initial
// value of 20, rank 3 needs 10 * 3 + 20 = 50 points.
float LevelProgressBar::GetMaxAmount() const {
    const TQGameSettings::UpgradeLevelSettings& s =
        Corvane::GetGameSettings().gushwellSettings.upgradeLevelSettings;
    return s.levelProgressMultiplier * static_cast<float>(GetLevel()) +
           static_cast<float>(s.levelProgressInitial);
}

// Reverses SetFillAmount: a fraction of 0.6 at capacity 50 is 30 points. The capacity follows the
// saved rank, so the same fraction is worth a different number of points once the rank changes.
float LevelProgressBar::GetCurrentAmount() const {
    return GetMaxAmount() * m_fillFraction;
}

void LevelProgressBar::SetFillAmount(float points) {
    const float capacity = GetMaxAmount();
    // Testing !(capacity > 0) before dividing makes a zero, negative or NaN capacity count as
    // full. Otherwise 30 points of 50 give 0.6, and negative points end at 0.
    m_fillFraction = points >= capacity || !(capacity > 0)
                         ? FILL_AMOUNT_MAX
                         : std::clamp(points / capacity, FILL_AMOUNT_MIN, FILL_AMOUNT_MAX);
    if (engine::ui::Image* fill = m_fill.Get()) {
        fill->SetFillAmount(m_fillFraction);
    }
    PlaceHolder();
}

void LevelProgressBar::SetLevelText(int level) {
    if (engine::ui::Text* text = m_textLevel.Get()) {
        text->SetText(std::string(TEXT_LEVEL) + " " + std::to_string(level));
    }
}

std::string LevelProgressBar::GetLevelText() const {
    const engine::ui::Text* text = m_textLevel.Get();
    return text ? text->GetText() : std::string();
}

float LevelProgressBar::ParentWidth() const {
    const engine::ui::RectTransform* parent = m_rectTransformParent.Get();
    return parent ? parent->GetSize().x : 0.0f;
}

// Moves only x and keeps the authored y: a fraction of 0.6 on a parent 400 wide puts the marker at
// 240. Needs running after either the fraction or the width changes.
void LevelProgressBar::PlaceHolder() {
    if (engine::ui::RectTransform* holder = m_holderXP.Get()) {
        const engine::Vec2 at = holder->GetAnchoredPosition();
        holder->SetAnchoredPosition({std::fabs(m_fillFraction * m_fillMaxPosX), at.y});
    }
}

// Stores points rather than the fraction, so that the value can be measured against the capacity
// when it is loaded. Points still owed are not part of it.
void LevelProgressBar::SaveProgress() const {
    Corvane::SetFloat(SaveKeys::KEY_LEVEL_PROGRESS_BAR_FILL_AMOUNT, GetCurrentAmount());
}

void LevelProgressBar::GameplayEvents_IncreaseLevelProgressBarEvent(float amount, engine::Vec3 pos) {
    // At the top rank there is nothing left to earn. A NaN or infinite amount is dropped because
    // it would spread through the sums into the saved points.
    if (IsMaxLevel() || !std::isfinite(amount)) {
        return;
    }
    if (m_shownUpgradePopUp) {
        m_fillAddition += amount;
    } else {
        // Ends a running fill before the full check, so the next one starts from the points now on
        // the bar.
        StopFill();
        if (IsMaxAmount()) {
            // Full already (a vehicle is full, or the pop-up could not open): kept for later.
            m_fillAddition += amount;
            OpenPopUp();
        } else {
            StartFill(m_fillAddition + amount);
        }
    }
    FlyVisualXP(pos);
}

// Works in points, not fractions, and lets m_fillEnd pass the capacity; StepFill notices when the
// bar gets full. The owed points have become part of this fill, so m_fillAddition is cleared.
void LevelProgressBar::StartFill(float add) {
    m_fillStart = GetCurrentAmount();
    m_fillEnd = m_fillStart + add;
    m_fillAddition = 0;
    m_fillTimer = 0;
    m_filling = true;
}

void LevelProgressBar::StepFill(float deltaTime) {
    if (m_fillTimer < FILL_TIMER) {
        // Moves evenly with time: from 10 to 30 points, 0.25 of the 0.5 seconds shows 20 and
        // leaves 10 owed. The timer advances after drawing, so the first step shows the starting
        // point.
        const float shown = m_fillStart + (m_fillEnd - m_fillStart) * (m_fillTimer / FILL_TIMER);
        SetFillAmount(shown);
        // What is still owed if the fill is cut short.
        m_fillAddition = m_fillEnd - shown;
        if (IsMaxAmount()) {
            m_filling = false;
            OpenPopUp();
            return;
        }
        m_fillTimer += deltaTime;
        return;
    }
    m_filling = false;
    // The steps above stop short of the end, so the exact target is set here once the time is up.
    SetFillAmount(m_fillEnd);
    m_fillAddition = 0;
    SaveProgress();
    // A fill that only reaches full at its end opens the pop-up too, owing what lies past full.
    if (IsMaxAmount()) {
        m_fillAddition = std::max(0.0f, m_fillEnd - GetMaxAmount());
        OpenPopUp();
    }
}

// Does nothing unless a fill is running, so callers need not check first, and an idle bar is not
// saved again.
void LevelProgressBar::StopFill() {
    if (!m_filling) {
        return;
    }
    m_filling = false;
    SaveProgress();
}

void LevelProgressBar::OpenPopUp() {
    // Saved even when no pop-up may open: the full bar is there again on the next stage.
    SaveProgress();
    // Once the vehicle is full no pop-up opens for the rest of this bar's life, as nothing sets
    // m_truckFull back.
    if (m_truckFull) {
        return;
    }
    // Raised before the pop-up is shown, so that points arriving from now on gather in
    // m_fillAddition instead of starting a fill.
    m_shownUpgradePopUp = true;
    // EnableLevelPopUpEvent(true) only for a pop-up that exists: its close is what ends the wait.
    if (!TQCore::UI::PopUpBase::ShowPopup<LevelUpPopUp>(LevelUpPopUp::PREFAB_NAME)) {
        PopUpClosed();
        return;
    }
    GE::SendEnableLevelPopUpEvent(true);
}

// Reacts only to the close of a pop-up this bar is waiting for. Its own "true" event comes through
// here as well and is ignored.
void LevelProgressBar::GameplayEvents_EnableLevelPopUpEvent(bool enable) {
    if (enable || !m_shownUpgradePopUp) {
        return;
    }
    PopUpClosed();
}

void LevelProgressBar::PopUpClosed() {
    m_shownUpgradePopUp = false;
    // The last purchase may have reached the top rank. The label then changes and the fill is left
    // as it stands.
    if (IsMaxLevel()) {
        if (engine::ui::Text* text = m_textLevel.Get()) {
            text->SetText(TEXT_LEVEL_MAX);
        }
        return;
    }
    // The rank is only read here, because the purchase event has already raised it. It must come
    // before the refill, whose capacity depends on it.
    SetLevelText(GetLevel());
    SetFillAmount(0);
    m_filling = false;
    SaveProgress();
    if (m_fillAddition > 0) {
        // Runs from the emptied bar: 12 owed points fill from 0 to 12, and may fill the bar again
        // and open the next pop-up.
        StartFill(m_fillAddition);
    }
}

// Changes the store alone; label and fill follow when the pop-up closes. Writing both values
// together keeps rank and points matched even if the bar is destroyed before that.
void LevelProgressBar::GameplayEvents_LevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType, float) {
    Corvane::SetInt(SaveKeys::KEY_LEVEL_PROGRESS_BAR_LEVEL_NUMBER, GetLevel() + 1);
    Corvane::SetFloat(SaveKeys::KEY_LEVEL_PROGRESS_BAR_FILL_AMOUNT, 0);
}

// Catches a bar that was loaded full, for which Start opened nothing.
void LevelProgressBar::GameplayEvents_FinishedIntroEvent() {
    if (IsMaxAmount() && !IsMaxLevel() && !m_shownUpgradePopUp) {
        OpenPopUp();
    }
}

void LevelProgressBar::GameplayEvents_VehicleFullEvent() {
    m_truckFull = true;
}

// Purely visual: the points are already booked, so without a pool or a free icon the method just
// returns. Without a marker the icon flies to the bar itself.
void LevelProgressBar::FlyVisualXP(engine::Vec3 pos) {
    GeneralPoolController* pool =
        GameManager::Exist() ? GameManager::Instance()->GetGeneralPoolController() : nullptr;
    LevelVisualXP* xp = pool ? pool->EnableVisualXP<LevelVisualXP>() : nullptr;
    if (!xp) {
        return;
    }
    xp->GetTransform()->SetParent(GetTransform(), false);
    engine::ui::RectTransform* holder = m_holderXP.Get();
    xp->MoveToTarget(pos, holder ? holder->GetTransform() : GetTransform());
}
