/*
 * Maps the parts of an upgrade to their authored field names and copies the same parts from the
 * game settings. Fields and CopyFrom are separate lists, so a new member has to be added to each
 * one that should carry it. The records only hold data; UpgradeData and UpgradeManager apply the
 * rules.
 */
#include "game/economy/upgrades/UpgradeRecords.h"

#include "engine/core/Fields.h"
#include "game/persistence/settings/GameSettings.h"

namespace TQGameplay {

// The strings are the keys used in authored data, so renaming one means changing that data as
// well.
void UpgradeCost::Fields(engine::FieldSet& f) {
    f.Field("exponential", exponential);
    f.Field("quadratic", quadratic);
    f.Field("initialValue", initialValue);
    f.Field("increaseValue", increaseValue);
    f.Field("gamesPlayedThisBootBeforeAdsOffered", gamesPlayedThisBootBeforeAdsOffered);
    f.Field("attemptsWhilstAvailableBeforeUpgradeHint", attemptsWhilstAvailableBeforeUpgradeHint);
    f.Field("freeUpgradeAfterUpgradingChance", freeUpgradeAfterUpgradingChance);
    f.Field("forceUpgradeOnHint", forceUpgradeOnHint);
    f.Field("manualEntry", manualEntry);
}

// Leaves manualEntry as it was; a table that is not empty goes on deciding the cost, whatever
// curve arrives here.
void UpgradeCost::CopyFrom(const TQGameSettings::Cost& s) {
    exponential = s.exponential;
    quadratic = s.quadratic;
    initialValue = s.initialValue;
    increaseValue = s.increaseValue;
    gamesPlayedThisBootBeforeAdsOffered = s.gamesPlayedThisBootBeforeAdsOffered;
    attemptsWhilstAvailableBeforeUpgradeHint = s.attemptsWhilstAvailableBeforeUpgradeHint;
    freeUpgradeAfterUpgradingChance = s.freeUpgradeAfterUpgradingChance;
    forceUpgradeOnHint = s.forceUpgradeOnHint;
}

void UpgradeValue::Fields(engine::FieldSet& f) {
    f.Field("exponential", exponential);
    f.Field("quadratic", quadratic);
    f.Field("initialValue", initialValue);
    f.Field("increaseValue", increaseValue);
    f.Field("maxValue", maxValue);
    f.Field("decay", decay);
    f.Field("manualEntry", manualEntry);
}

void UpgradeValue::CopyFrom(const TQGameSettings::Value& s) {
    exponential = s.exponential;
    quadratic = s.quadratic;
    initialValue = s.initialValue;
    increaseValue = s.increaseValue;
    maxValue = s.maxValue;
    // This decay is taken off per level, or per table index, unlike the one in UpgradeDecayData,
    // which adds up with each successful TryDecay.
    decay = s.decay;
}

void UpgradeLevelCap::Fields(engine::FieldSet& f) {
    f.Field("isCapped", isCapped);
    f.Field("cappedInternal", cappedInternal);
    f.Field("maxLevel", maxLevel);
}

void UpgradeLevelCap::CopyFrom(const TQGameSettings::LevelCapSettings& s) {
    // The two flags work together: cappedInternal has no effect unless isCapped is set.
    isCapped = s.isCapped;
    cappedInternal = s.cappedInternal;
    maxLevel = s.maxLevel;
}

void UpgradeDecayData::Fields(engine::FieldSet& f) {
    f.Field("minValue", minValue);
    f.Field("maxValue", maxValue);
    f.Field("enabled", enabled);
    f.Field("decay", decay);
}

// Replaces only the limits, the switch and the step. The amount already decayed is in the save
// store, so new settings do not reset it.
void UpgradeDecayData::CopyFrom(const TQGameSettings::DecaySettings& s) {
    minValue = s.minValue;
    maxValue = s.maxValue;
    enabled = s.enabled;
    decay = s.decay;
}

} // namespace TQGameplay
