#pragma once
// The rank bar at the top of the game screen. Goods paid into purchase areas and completed purchases
// earn points (IncreaseLevelProgressBarEvent); each earning flies a small icon from where it happened
// to the marker riding on the end of the fill, and the bar fills over half a second. A full bar opens
// the level-up pop-up; buying an offer raises the rank by one and empties the bar, which then fills
// with the points earned meanwhile. The rank tops out ("Max Rank") once the speed and carry
// purchases are both at their maximum.
//
// Points live in the save store as points ("key_level_progress_bar_fill_amount") beside the rank
// ("key_level_progress_bar_level_number"); the fill shows points / capacity, and capacity at rank N is
// levelProgressMultiplier * N + levelProgressInitial. A fill that is interrupted (new points, the bar
// going away) saves the points it had reached and keeps what it still owed in m_fillAddition.
//
// Authored: "m_textLevel", "m_fill" (its fill amount is the bar), "m_rectTransformParent" (the fill's
// full length), "m_holderXP" (the marker, anchored at the parent's left edge).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"

#include <string>

namespace engine::ui {
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

class LevelProgressBar : public engine::Component {
    WC_TYPE_NAME(LevelProgressBar)
public:
    static constexpr float FILL_AMOUNT_MIN = 0.0f;
    static constexpr float FILL_AMOUNT_MAX = 1.0f;
    static constexpr float FILL_TIMER = 0.5f;
    static constexpr const char* TEXT_LEVEL = "Rank";
    static constexpr const char* TEXT_LEVEL_MAX = "Max Rank";

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The rank saved, at least 1.
    static int GetLevel();
    // Both the speed and the carry purchases have reached their maximum.
    static bool IsMaxLevel();
    // Points on the bar: capacity times the fill shown.
    float GetCurrentAmount() const;
    // The bar's capacity at the current rank.
    float GetMaxAmount() const;
    bool IsMaxAmount() const { return m_fillFraction >= FILL_AMOUNT_MAX; }
    void SetFillAmount(float points);
    void SetLevelText(int level);
    // What the rank label shows; empty without a label.
    std::string GetLevelText() const;

    float GetFillFraction() const { return m_fillFraction; }
    float GetFillAddition() const { return m_fillAddition; }
    bool IsFilling() const { return m_filling; }
    bool IsPopUpShown() const { return m_shownUpgradePopUp; }
    bool IsTruckFull() const { return m_truckFull; }

private:
    void GameplayEvents_IncreaseLevelProgressBarEvent(float amount, engine::Vec3 pos);
    void GameplayEvents_EnableLevelPopUpEvent(bool enable);
    void GameplayEvents_LevelUpUpgradePurchasedEvent(GameEnums::LevelUpPurchaseType purchaseType,
                                                     float value);
    void GameplayEvents_FinishedIntroEvent();
    void GameplayEvents_VehicleFullEvent();

    // A half-second fill of `add` more points from where the bar is.
    void StartFill(float add);
    void StepFill(float deltaTime);
    // Stops a running fill where it is and saves the points reached.
    void StopFill();
    void OpenPopUp();
    // The pop-up has closed (or could not open): the new rank, an empty bar, then the points owed.
    void PopUpClosed();
    void SaveProgress() const;
    void PlaceHolder();
    float ParentWidth() const;
    void FlyVisualXP(engine::Vec3 pos);

    engine::Handle<engine::ui::Text> m_textLevel;
    engine::Handle<engine::ui::Image> m_fill;
    engine::Handle<engine::ui::RectTransform> m_rectTransformParent;
    engine::Handle<engine::ui::RectTransform> m_holderXP;

    float m_fillFraction = FILL_AMOUNT_MIN;
    float m_fillMaxPosX = 0;
    float m_fillAddition = 0;
    // The running fill: from and to, in points, and its clock.
    bool m_filling = false;
    float m_fillStart = 0;
    float m_fillEnd = 0;
    float m_fillTimer = 0;
    bool m_shownUpgradePopUp = false;
    bool m_truckFull = false;
};
