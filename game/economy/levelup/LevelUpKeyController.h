#pragma once
// The level-up purchase counts and what the next purchase of each type is worth. Everything lives in
// the save store ("key_level_up_purchase_level_*"), so the controller itself holds no state: the
// pop-up carries it, and the rank bar reads the same max flags to know when the rank tops out.
//
// A purchase announces its step value (LevelUpUpgradePurchasedEvent) and the listeners apply it: the
// player's speed, the player's bag capacity, every machine's processing time, the rank itself.
#include "engine/core/Component.h"
#include "game/core/data/GameEnums.h"

#include <string>

struct LevelUpData;

class LevelUpKeyController : public engine::Component {
    WC_TYPE_NAME(LevelUpKeyController)
public:
    using PurchaseType = GameEnums::LevelUpPurchaseType;

    static constexpr const char* ANALYTICS_HOLDER_PLAYER = "player";
    static constexpr const char* ANALYTICS_ID_SPEED = "speed";
    static constexpr const char* ANALYTICS_ID_CARRY = "capacity";
    static constexpr const char* ANALYTICS_ID_PRODUCTION = "production";

    // Purchases made of the type; 0 for a value outside the three types (and for a damaged negative).
    static int GetPurchaseLevel(PurchaseType type);
    // What the next purchase of the type adds: the type's table entry for the purchase count (its
    // last entry repeating), or 0 once the count has reached the type's maximum level.
    static float GetPurchaseValue(PurchaseType type);
    float GetPurchaseValue(const LevelUpData& data) const;
    // Buys one level: announces the value, reports it, counts it, stores the max flag and makes
    // this type the video offer of the next pop-up.
    void IncreasePurchaseLevel(const LevelUpData& data, bool rvUsed);

    static bool IsMaxPurchase(PurchaseType type);
    static PurchaseType GetCurrentRV();
    static void SaveNextRV(PurchaseType type);
    static bool IsEnabledAllRV();
    // "speed", "capacity", "production"; empty for any other value.
    static std::string GetAnalyticsType(PurchaseType type);
    // The player's stat the offer raises: walking speed, or bag slots; 0 for production.
    static float GetCurrentPlayerUpgradeValue(PurchaseType type);
    float GetCurrentPlayerUpgradeValue(const LevelUpData& data) const;
    // What an offer card shows as "now": the player's stat, or for production the seconds already
    // taken off every machine's processing time.
    static float GetCurrentUpgradeValue(PurchaseType type);
};
