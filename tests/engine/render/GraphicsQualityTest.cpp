/*
 * Drives the quality probe with made-up frame times and checks which quality it settles on and
 * after how many frames. Settle closes the loop: the probe's current quality decides the next
 * frame time, and that time may make the probe step down. The second test covers the names, the
 * stored indices and the order of the quality levels.
 */
#include "engine/render/GraphicsQuality.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Feeds the probe frames whose time depends on the quality in force, until it settles.
GraphicsQuality Settle(const std::function<double(GraphicsQuality, int)>& frameTime, int& framesFed) {
    QualityProbe probe(GraphicsQuality::HIGH);
    framesFed = 0;
    // The cap ends the loop for a probe that never settles; the frame count check then fails
    // instead of the test hanging.
    while (!probe.Done() && framesFed < 10000) {
        // The index counts from the start of the run and is not reset when the quality changes.
        probe.AddFrame(frameTime(probe.Current(), framesFed++));
    }
    return probe.Current();
}

} // namespace

// The probe keeps the best quality whose median frame fits the budget; the first frames of each
// quality (shaders compiling) and single slow frames do not count.
TEST(QualityProbe, KeepsTheBestQualityThatHoldsTheBudget) {
    constexpr double FAST = 0.004, SLOW = 0.030;
    // Frames spent on one quality before it is judged. Settling at MEDIUM after trying HIGH
    // therefore costs two runs, and reaching LOW costs three.
    const int RUN = QualityProbe::WARMUP_FRAMES + QualityProbe::MEASURED_FRAMES;
    struct Case {
        const char* machine;
        std::function<double(GraphicsQuality, int)> time;
        GraphicsQuality expected;
        int frames;
    };
    const Case cases[] = {
        {"fast everywhere, slow warm-up and a hitch every tenth frame",
         [&](GraphicsQuality, int i) {
             // After the warm-up one frame in ten takes 30 ms and the others 4 ms, so the median
             // stays at 4 ms while an average would be pulled up.
             return i < QualityProbe::WARMUP_FRAMES ? 1.0 : (i % 10 ? FAST : SLOW);
         },
         GraphicsQuality::HIGH, RUN},
        {"slow at high only",
         [&](GraphicsQuality q, int) { return q == GraphicsQuality::HIGH ? SLOW : FAST; },
         GraphicsQuality::MEDIUM, 2 * RUN},
        {"slow at high and medium",
         [&](GraphicsQuality q, int) { return q == GraphicsQuality::LOW ? FAST : SLOW; },
         GraphicsQuality::LOW, 3 * RUN},
        {"too slow for any quality: the lowest, and the probe stops",
         [&](GraphicsQuality, int) { return SLOW; }, GraphicsQuality::LOW, 3 * RUN},
    };
    for (const Case& c : cases) {
        int fed = 0;
        EXPECT_EQ(Settle(c.time, fed), c.expected) << c.machine;
        EXPECT_EQ(fed, c.frames) << c.machine;
    }
}

TEST(QualityProbe, NamesAndStoredIndicesRoundTripAndRejectTheRest) {
    for (GraphicsQuality q : {GraphicsQuality::LOW, GraphicsQuality::MEDIUM, GraphicsQuality::HIGH}) {
        EXPECT_EQ(ParseQuality(QualityName(q)), q);
        EXPECT_EQ(QualityFromIndex(static_cast<int>(q)), q);
    }
    // Only the exact names that QualityName gives are accepted, so a different case is refused.
    EXPECT_FALSE(ParseQuality("auto"));
    EXPECT_FALSE(ParseQuality("HIGH"));
    EXPECT_FALSE(QualityFromIndex(-1));
    // One past the last of the three qualities.
    EXPECT_FALSE(QualityFromIndex(3));
    EXPECT_LT(LevelOf(GraphicsQuality::LOW).maxShadowMapSize,
              LevelOf(GraphicsQuality::HIGH).maxShadowMapSize);
    EXPECT_LT(LevelOf(GraphicsQuality::LOW).samples, LevelOf(GraphicsQuality::HIGH).samples);
}
