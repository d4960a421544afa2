// The cost and value curves of a coin upgrade, at their ends.
#include "game/economy/upgrades/UpgradeData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using TQGameplay::UpgradeData;

namespace {

// The curve as one choice, where the cost data has two flags; LINEAR is the case with neither set.
enum class Curve { LINEAR, EXPONENTIAL, QUADRATIC };

void SetCost(UpgradeData& data, Curve curve, std::int64_t initial, float increase) {
    // Both flags are written each time, so at most one is on and choosing LINEAR clears them both.
    data.Cost().exponential = curve == Curve::EXPONENTIAL;
    data.Cost().quadratic = curve == Curve::QUADRATIC;
    data.Cost().initialValue = initial;
    data.Cost().increaseValue = increase;
}

TEST(UpgradeCurves, CostsFollowTheirCurveAndStayInsideTheLongRange) {
    constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    // The linear step is rounded before it is multiplied: 49.5 and 50.5 both become 50, and 100 +
    // 50 x 3 = 250. The exponential cost is truncated: 100 x 1.5^3 = 337.5 gives 337. For 150 x
    // 1.8 the precision shows, because 1.8f is slightly below 1.8: in single precision the product
    // rounds to 270, while in double it would truncate to 269. The quadratic one is 200 + 100 x
    // 3^2 = 1100.
    const struct {
        const char* what;
        Curve curve;
        std::int64_t initial;
        float increase;
        int level;
        // At the top level the largest int becomes 2^31 as a float and its square 2^62, which
        // still fits; an int product would overflow. The linear sum starting from MAX - 5 does not
        // fit and is held at MAX.
        std::int64_t cost;
    } cases[] = {
        {"linear, 49.5 rounds to the even 50", Curve::LINEAR, 100, 49.5f, 3, 250},
        {"linear, 50.5 rounds to the even 50", Curve::LINEAR, 100, 50.5f, 3, 250},
        {"linear at level 0", Curve::LINEAR, 100, 50.0f, 0, 100},
        {"a negative saved level reads as 0", Curve::LINEAR, 100, 50.0f, -4, 100},
        {"exponential at level 0", Curve::EXPONENTIAL, 150, 1.8f, 0, 150},
        {"exponential in single precision", Curve::EXPONENTIAL, 150, 1.8f, 1, 270},
        {"exponential truncates", Curve::EXPONENTIAL, 100, 1.5f, 3, 337},
        {"exponential past the long range is held", Curve::EXPONENTIAL, 100, 10.0f, 400, MAX},
        {"quadratic", Curve::QUADRATIC, 200, 100.0f, 3, 1100},
        {"quadratic at the top level", Curve::QUADRATIC, 0, 1.0f, std::numeric_limits<int>::max(),
         static_cast<std::int64_t>(static_cast<float>(std::numeric_limits<int>::max()) *
                                   static_cast<float>(std::numeric_limits<int>::max()))},
        {"linear at the top level", Curve::LINEAR, MAX - 5, 1.0f, std::numeric_limits<int>::max(), MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UpgradeData data;
        SetCost(data, c.curve, c.initial, c.increase);
        EXPECT_EQ(data.GetCost(c.level), c.cost);
    }
}

TEST(UpgradeCurves, AManualCostTableHoldsItsLastEntryForEveryLevelAfterIt) {
    UpgradeData data;
    SetCost(data, Curve::EXPONENTIAL, 1, 100.0f); // ignored: the table wins
    // The level is the index, so level 0 reads 10.9 and levels from 2 on read 30. The exponential
    // curve would have given 10000 at level 2.
    data.Cost().manualEntry = {10.9f, 20, 30};
    EXPECT_EQ(data.GetCost(0), 10) << "truncated";
    EXPECT_EQ(data.GetCost(2), 30);
    EXPECT_EQ(data.GetCost(50), 30);
}

TEST(UpgradeCurves, ValuesFollowTheirCurveWithDecayCapsAndCeilings) {
    // Decay is taken off once per level: 10 + 5 x 4 - 1 x 4 = 26. A table counts by the entry
    // used: level 10 reads the last entry, index 2, so 7 - 1 x 2 = 5. A ceiling of 100 holds 10 +
    // 5 x 50 = 260. The internal cap at level 3 turns level 9 into 1 + 3 = 4, and the uncapped
    // reading gives 1 + 9 = 10.
    const struct {
        const char* what;
        bool exponential, quadratic;
        float initial, increase, maxValue, decay;
        std::vector<float> manual;
        bool internalCap;
        int level;
        bool capped;
        float value;
    } cases[] = {
        {"linear", false, false, 1.0f, 0.25f, 0, 0, {}, false, 2, true, 1.5f},
        {"maxValue 0: never a ceiling", false, false, 1.0f, 1.0f, 0, 0, {}, false, 1000, true, 1001.0f},
        {"held at maxValue", false, false, 10.0f, 5.0f, 100, 0, {}, false, 50, true, 100.0f},
        {"decay per level", false, false, 10.0f, 5.0f, 0, 1.0f, {}, false, 4, true, 26.0f},
        {"exponential", true, false, 10.0f, 1.5f, 0, 0, {}, false, 2, true, 22.5f},
        {"quadratic", false, true, 1.0f, 2.0f, 0, 0, {}, false, 3, true, 19.0f},
        {"manual table past its end, decay by the entry used",
         false,
         false,
         0,
         0,
         0,
         1.0f,
         {5, 6, 7},
         false,
         10,
         true,
         5.0f},
        {"an internal cap stops the growth", false, false, 1.0f, 1.0f, 0, 0, {}, true, 9, true, 4.0f},
        {"uncapped reading ignores it", false, false, 1.0f, 1.0f, 0, 0, {}, true, 9, false, 10.0f},
        {"exponential past float range is held finite",
         true,
         false,
         1.0f,
         10.0f,
         0,
         0,
         {},
         false,
         100,
         true,
         std::numeric_limits<float>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UpgradeData data;
        // Filled by position, so the order of the value fields matters: several neighbours share a
        // type, and a swap would still compile.
        data.Value() = {c.exponential, c.quadratic, c.initial, c.increase, c.maxValue, c.decay, c.manual};
        // The cap level is 3 in every case, but it has no effect while both switches are off.
        data.LevelCap() = {c.internalCap, c.internalCap, 3};
        EXPECT_FLOAT_EQ(data.GetValue(c.level, c.capped), c.value);
    }
}

TEST(UpgradeCurves, CostsAndValuesAreShownInTheirFormats) {
    UpgradeData data;
    // An increase of 0 leaves the initial amount as it is, so the text depends on the format
    // alone.
    SetCost(data, Curve::LINEAR, 1234567, 0);
    EXPECT_EQ(data.FormatCost(data.GetCost(0)), "$1,234,567");
    EXPECT_EQ(data.FormatValue(12.6f), "13s") << "the default value format rounds to whole numbers";
}

} // namespace
