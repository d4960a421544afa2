#pragma once
// The authored parts of one coin upgrade: how its cost and its value grow with the level, whether
// the level is capped, and how its value decays. The same records come from the remote settings
// (TQGameSettings::UpgradeSettings) and are copied in field by field.
#include <cstdint>
#include <vector>

namespace engine {
class FieldSet;
}
namespace TQGameSettings {
struct Cost;
struct Value;
struct LevelCapSettings;
struct DecaySettings;
} // namespace TQGameSettings

namespace TQGameplay {

struct UpgradeCost {
    bool exponential = false;
    bool quadratic = false;
    std::int64_t initialValue = 0;
    float increaseValue = 0;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    // -1: never hint.
    int attemptsWhilstAvailableBeforeUpgradeHint = -1;
    int freeUpgradeAfterUpgradingChance = 0;
    bool forceUpgradeOnHint = false;
    // One cost per level; the last entry holds for every level after it.
    std::vector<float> manualEntry;

    void Fields(engine::FieldSet& f);
    void CopyFrom(const TQGameSettings::Cost& settings);
};

struct UpgradeValue {
    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0;
    float increaseValue = 0;
    // 0 or less: no ceiling.
    float maxValue = 0;
    float decay = 0;
    std::vector<float> manualEntry;

    void Fields(engine::FieldSet& f);
    void CopyFrom(const TQGameSettings::Value& settings);
};

struct UpgradeLevelCap {
    bool isCapped = false;
    // An internal cap only stops the value growing; an external one stops buying.
    bool cappedInternal = false;
    int maxLevel = 0;

    void Fields(engine::FieldSet& f);
    void CopyFrom(const TQGameSettings::LevelCapSettings& settings);
};

struct UpgradeDecayData {
    float minValue = 0;
    float maxValue = 0;
    bool enabled = false;
    float decay = 0;

    void Fields(engine::FieldSet& f);
    void CopyFrom(const TQGameSettings::DecaySettings& settings);
};

} // namespace TQGameplay
