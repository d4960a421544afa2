/*
 * Turns saved purchase counts into offer values and carries out a purchase. The type picks a pair
 * of save keys and a branch of the rank-up settings; for speed and carry the count is then the
 * index into a table of steps, while production has one fixed step. IncreasePurchaseLevel ties
 * these together, and its order matters: the value and the report come from the old count, and
 * only then are the new count, the max flag and the next highlighted type stored and saved.
 */
#include "game/economy/levelup/LevelUpKeyController.h"

#include "engine/core/ComponentRegistry.h"
#include "game/characters/ConfigParams.h"
#include "game/core/data/LevelUpData.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/ConstructionAnalytics.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"

#include <algorithm>
#include <cmath>
#include <vector>

WC_REGISTER_COMPONENT(LevelUpKeyController);

namespace {

using PurchaseType = GameEnums::LevelUpPurchaseType;

struct TypeKeys {
    const char* level;
    const char* max;
};

// Null for a value outside the three types.
const TypeKeys* KeysOf(PurchaseType type) {
    // Indexed by the enum's number, so the rows must stay in the enum's order.
    static constexpr TypeKeys KEYS[] = {
        {SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_SPEED, SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_SPEED_MAX},
        {SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY, SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY_MAX},
        {SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_PRODUCTION,
         SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_PRODUCTION_MAX},
    };
    const int index = static_cast<int>(type);
    // An enum cast from a saved number can hold any value, so the range is tested before the table
    // is touched.
    return index >= 0 && index < 3 ? &KEYS[index] : nullptr;
}

const TQGameSettings::RankUpSettings& RankUp() {
    return Corvane::GetGameSettings().gushwellSettings.upgradeLevelSettings.rankUpSettings;
}

int MaxLevelOf(PurchaseType type) {
    const TQGameSettings::RankUpSettings& s = RankUp();
    switch (type) {
    case PurchaseType::SPEED:
        return s.rankUpSettingsSpeed.rankUpMaxLevel;
    case PurchaseType::CARRY:
        return s.rankUpSettingsCarry.rankUpMaxLevel;
    case PurchaseType::PRODUCTION:
        return s.rankUpSettingsOil.rankUpMaxLevel;
    }
    // Reached only by a value outside the three types. A maximum of 0 makes GetPurchaseValue
    // return 0 for it too.
    return 0;
}

// Entry `level` of the table, the last entry repeating; 0 for an empty table.
template <class T> float Entry(const std::vector<T>& table, int level) {
    // Must leave here: size() - 1 is unsigned and would wrap round to a huge index.
    if (table.empty()) {
        return 0;
    }
    // The negative is removed before the cast, which would otherwise turn it into a huge number.
    // With three entries, level 1 reads entry 1 and level 7 reads entry 2.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(level, 0)), table.size() - 1);
    return static_cast<float>(table[index]);
}

} // namespace

int LevelUpKeyController::GetPurchaseLevel(PurchaseType type) {
    const TypeKeys* keys = KeysOf(type);
    return keys ? std::max(0, Corvane::GetInt(keys->level, 0)) : 0;
}

float LevelUpKeyController::GetPurchaseValue(PurchaseType type) {
    const int level = GetPurchaseLevel(type);
    // Counts start at 0, so with a maximum of 5 the counts 0 to 4 still have a step and 5 has
    // none.
    if (level >= MaxLevelOf(type)) {
        return 0;
    }
    const TQGameSettings::RankUpSettings& s = RankUp();
    switch (type) {
    case PurchaseType::SPEED:
        return Entry(s.rankUpSettingsSpeed.rankUpIncrease, level);
    case PurchaseType::CARRY:
        return Entry(s.rankUpSettingsCarry.rankUpIncrease, level);
    case PurchaseType::PRODUCTION:
        // Not a table: every production purchase is worth the same, and the count matters only for
        // the maximum above.
        return s.rankUpSettingsOil.rankUpIncrease;
    }
    return 0;
}

float LevelUpKeyController::GetPurchaseValue(const LevelUpData& data) const {
    return GetPurchaseValue(data.purchaseType);
}

void LevelUpKeyController::IncreasePurchaseLevel(const LevelUpData& data, bool rvUsed) {
    const PurchaseType type = data.purchaseType;
    const TypeKeys* keys = KeysOf(type);
    if (!keys) {
        return;
    }
    // Read before anything is stored. If the count were raised first, the announced value would be
    // the step of the following purchase.
    const int before = GetPurchaseLevel(type);
    // The listeners apply the value first, so the report below carries the player's new stat.
    GameplayEvents::SendLevelUpUpgradePurchasedEvent(type, GetPurchaseValue(type));
    ConstructionAnalytics::UpgradePurchased(ANALYTICS_HOLDER_PLAYER, GetAnalyticsType(type), before,
                                            GetCurrentPlayerUpgradeValue(type), rvUsed);
    Corvane::SetInt(keys->level, before + 1);
    // Tested against the new count: with a maximum of 5, the purchase that starts from 4 stores 5
    // and sets the flag.
    Corvane::SetBool(keys->max, before + 1 >= MaxLevelOf(type));
    SaveNextRV(type);
    // A purchase is progress like a building bought: on disk now, not at the next auto-save.
    Corvane::Save();
}

bool LevelUpKeyController::IsMaxPurchase(PurchaseType type) {
    const TypeKeys* keys = KeysOf(type);
    // Answers from the flag stored by the last purchase, not by comparing the count again; an
    // unknown type is never at its maximum.
    return keys && Corvane::GetBool(keys->max, false);
}

LevelUpKeyController::PurchaseType LevelUpKeyController::GetCurrentRV() {
    // Until a purchase has been stored, production is the highlighted type.
    return static_cast<PurchaseType>(Corvane::GetInt(SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_CURRENT_RV,
                                                     static_cast<int>(PurchaseType::PRODUCTION)));
}

void LevelUpKeyController::SaveNextRV(PurchaseType type) {
    Corvane::SetInt(SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_CURRENT_RV, static_cast<int>(type));
}

bool LevelUpKeyController::IsEnabledAllRV() {
    return RankUp().rankUpEnableAllRV;
}

std::string LevelUpKeyController::GetAnalyticsType(PurchaseType type) {
    switch (type) {
    case PurchaseType::SPEED:
        return ANALYTICS_ID_SPEED;
    case PurchaseType::CARRY:
        return ANALYTICS_ID_CARRY;
    case PurchaseType::PRODUCTION:
        return ANALYTICS_ID_PRODUCTION;
    }
    return {};
}

float LevelUpKeyController::GetCurrentPlayerUpgradeValue(PurchaseType type) {
    const ConfigParams& config = ConfigParams::Instance();
    switch (type) {
    case PurchaseType::SPEED:
        // The save holds only the addition, so the configured base is added at each read: 1.5
        // saved on a base of 4 gives 5.5.
        return Corvane::GetFloat(SaveKeys::PLAYER_ADDITIONAL_SPEED, 0) + config.movementSpeed;
    case PurchaseType::CARRY:
        return static_cast<float>(Corvane::GetInt(SaveKeys::PLAYER_ADDITIONAL_CAPACITY, 0) +
                                  config.bagSlotsMinPlayer);
    case PurchaseType::PRODUCTION:
        return 0;
    }
    return 0;
}

float LevelUpKeyController::GetCurrentPlayerUpgradeValue(const LevelUpData& data) const {
    return GetCurrentPlayerUpgradeValue(data.purchaseType);
}

float LevelUpKeyController::GetCurrentUpgradeValue(PurchaseType type) {
    if (type != PurchaseType::PRODUCTION) {
        return GetCurrentPlayerUpgradeValue(type);
    }
    const float reduction = Corvane::GetFloat(SaveKeys::MACHINE_ADDITIONAL_SPEED, 0);
    // NaN or infinity from a damaged save would reach the offer card, so either reads as no
    // reduction.
    return std::isfinite(reduction) ? reduction : 0.0f;
}
