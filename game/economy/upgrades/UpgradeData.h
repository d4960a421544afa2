#pragma once
// One coin upgrade as an authored data asset: its name, cost and value curves, level cap, decay and
// the formats its button shows them in.
//     {"type": "UpgradeData", "m_name": "Pump speed", "m_cost": {"initialValue": 100, "increaseValue": 50},
//      "m_value": {"initialValue": 1, "increaseValue": 0.25}, "m_valueFormat": "x{0}"}
//
// Cost at level L: the manual table (entry min(L, last)), else initial × increase^L (exponential), else
// increase × L² + initial (quadratic), else initial + L × increase rounded half to even; truncated and
// held inside the 64-bit range. Value at level L: the manual table (entry i = min(L, last), minus
// decay × i), else the same three curves minus decay × L; held at maxValue when that is above 0.
#include "engine/core/Asset.h"
#include "game/economy/upgrades/UpgradeRecords.h"

#include <cstdint>
#include <string>

namespace TQGameSettings {
struct UpgradeSettings;
}

namespace TQGameplay {

class UpgradeData : public engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "UpgradeData";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(engine::FieldSet& f) override;

    std::int64_t GetCost(int level) const;
    // capped: an internal level cap stops the growth at its level.
    float GetValue(int level, bool capped) const;
    std::string FormatCost(std::int64_t cost) const;
    std::string FormatValue(float value) const;
    // Takes the curves, cap, decay, free-upgrade switch and order of the settings.
    void CopyFrom(const TQGameSettings::UpgradeSettings& settings);

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int GetOrder() const { return m_order; }
    bool GetFreeUpgradeAfterUpgrading() const { return m_freeUpgradeAfterUpgrading; }
    UpgradeCost& Cost() { return m_cost; }
    const UpgradeCost& Cost() const { return m_cost; }
    UpgradeValue& Value() { return m_value; }
    const UpgradeValue& Value() const { return m_value; }
    UpgradeLevelCap& LevelCap() { return m_levelCap; }
    const UpgradeLevelCap& LevelCap() const { return m_levelCap; }
    // Disabled decay stands for none.
    UpgradeDecayData& DecayData() { return m_decayData; }
    const UpgradeDecayData& DecayData() const { return m_decayData; }

private:
    std::string m_costFormat = "${0}";
    std::string m_costNumberFormat = "#,##0";
    std::string m_valueFormat = "{0}s";
    std::string m_valueNumberFormat = "#,##0";
    std::string m_name;
    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
    UpgradeDecayData m_decayData;
    bool m_freeUpgradeAfterUpgrading = false;
    int m_order = -1;
};

} // namespace TQGameplay
