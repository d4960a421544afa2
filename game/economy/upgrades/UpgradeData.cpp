/*
 * Turns a level into a cost or a value from authored curves or tables, and into the text a button
 * shows. A manual table wins over the curves, and among the curves exponential wins over
 * quadratic, with linear as the fallback. Results pass through helpers that replace NaN and hold
 * the number inside the range of its return type. The calculations keep no state, so replacing the
 * curves with CopyFrom takes effect on the next call.
 */
#include "game/economy/upgrades/UpgradeData.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/util/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TQGameplay {

WC_REGISTER_ASSET(UpgradeData);

namespace {

// Truncated towards zero and held inside the 64-bit range; NaN reads as 0.
std::int64_t ToLong(long double v) {
    constexpr long double LIMIT = 9223372036854775807.0L;
    // NaN compares false with both limits and would otherwise reach the cast, which is undefined
    // for values that do not fit.
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= LIMIT) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (v <= -LIMIT) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(v);
}

float ToFloat(double v) {
    constexpr double LIMIT = std::numeric_limits<float>::max();
    if (std::isnan(v)) {
        return 0;
    }
    // An infinite result from a steep curve becomes the largest finite float of the same sign.
    return static_cast<float>(std::clamp(v, -LIMIT, LIMIT));
}

size_t TableIndex(int level, size_t size) {
    // Needs a level of 0 or more and a table that is not empty, since size - 1 would wrap at 0.
    // With 3 entries, level 5 reads index 2.
    return std::min(static_cast<size_t>(level), size - 1);
}

} // namespace

void UpgradeData::Fields(engine::FieldSet& f) {
    f.Field("m_costFormat", m_costFormat);
    f.Field("m_costNumberFormat", m_costNumberFormat);
    f.Field("m_valueFormat", m_valueFormat);
    f.Field("m_valueNumberFormat", m_valueNumberFormat);
    f.Field("m_name", m_name);
    f.Struct("m_cost", m_cost);
    f.Struct("m_value", m_value);
    f.Struct("m_levelCap", m_levelCap);
    f.Struct("m_decayData", m_decayData);
    f.Field("m_freeUpgradeAfterUpgrading", m_freeUpgradeAfterUpgrading);
    f.Field("m_order", m_order);
}

std::int64_t UpgradeData::GetCost(int level) const {
    level = std::max(level, 0);
    const UpgradeCost& c = m_cost;
    if (!c.manualEntry.empty()) {
        return ToLong(c.manualEntry[TableIndex(level, c.manualEntry.size())]);
    }
    // Single precision, as the curves are authored: 150 × 1.8 is 270, not 269.99.
    const float initial = static_cast<float>(c.initialValue);
    const float l = static_cast<float>(level);
    if (c.exponential) {
        return ToLong(initial * std::pow(c.increaseValue, l));
    }
    if (c.quadratic) {
        return ToLong(c.increaseValue * (l * l) + initial);
    }
    // The increase is rounded before it is multiplied: initial 100 and increase 2.5 give 100 + 3 ×
    // 2 = 106 at level 3. Staying out of float keeps digits of a large initialValue.
    return ToLong(static_cast<long double>(c.initialValue) +
                  level * std::nearbyint(static_cast<long double>(c.increaseValue)));
}

float UpgradeData::GetValue(int level, bool capped) const {
    level = std::max(level, 0);
    const UpgradeValue& v = m_value;
    if (capped && m_levelCap.isCapped && m_levelCap.cappedInternal) {
        // Limiting the level rather than the result also stops the decay term: with maxLevel 10,
        // level 15 gives exactly the value of level 10.
        level = std::min(level, std::max(m_levelCap.maxLevel, 0));
    }
    float value = 0;
    if (!v.manualEntry.empty()) {
        const size_t i = TableIndex(level, v.manualEntry.size());
        // Decay follows the table index, so the value stays constant past the last entry, while on
        // the curves it keeps growing with the level.
        value = v.manualEntry[i] - v.decay * static_cast<float>(i);
    } else {
        const float l = static_cast<float>(level);
        if (v.exponential) {
            value = v.initialValue * std::pow(v.increaseValue, l);
        } else if (v.quadratic) {
            value = v.initialValue + v.increaseValue * (l * l);
        } else {
            value = v.initialValue + v.increaseValue * l;
        }
        value -= v.decay * l;
    }
    // The ceiling comes after decay, so a curve above maxValue can still show the full maxValue
    // while decay eats into the excess.
    if (v.maxValue > 0 && value > v.maxValue) {
        value = v.maxValue;
    }
    return ToFloat(value);
}

std::string UpgradeData::FormatCost(std::int64_t cost) const {
    return TQCore::NumberFormat::Substitute(m_costFormat,
                                            TQCore::NumberFormat::Format(double(cost), m_costNumberFormat));
}

std::string UpgradeData::FormatValue(float value) const {
    return TQCore::NumberFormat::Substitute(m_valueFormat,
                                            TQCore::NumberFormat::Format(value, m_valueNumberFormat));
}

void UpgradeData::CopyFrom(const TQGameSettings::UpgradeSettings& s) {
    // Manual tables are not part of the copy, so an authored table still overrides the new curve.
    // The name and the formats stay as well.
    m_cost.CopyFrom(s.cost);
    m_value.CopyFrom(s.value);
    m_levelCap.CopyFrom(s.levelCapSettings);
    m_decayData.CopyFrom(s.decaySettings);
    m_freeUpgradeAfterUpgrading = s.freeUpgradeAfterUpgrading;
    m_order = s.order;
}

} // namespace TQGameplay
