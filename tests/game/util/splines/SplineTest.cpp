// Splines: sampling (ends, even evaluation, curves of no length), editing under the handle modes, and
// the drawer and placer built on them.
#include "game/util/splines/Spline.h"
#include "game/util/splines/SplineDrawer.h"
#include "game/util/splines/SplinePlacer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/components/LineRendererComponent.h"
#include "game/core/LogCapture.h"

#include "game/util/ExpectVec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

using engine::Vec3;
using TQCore::BezierControlPointMode;
using TQCore::Spline;

namespace {

// Gives each test its own world and, through the log capture base, the lines logged while it runs.
class SplineTest : public LogCaptureTest {
protected:
    // An empty list leaves the new spline with its default points instead of clearing them.
    Spline* Make(std::vector<Vec3> points = {}) {
        auto* spline = engine::GameObject::Create("Spline")->AddComponent<Spline>();
        if (!points.empty()) {
            spline->SetPoints(std::move(points));
        }
        return spline;
    }
    // Constructed before the test body runs, so there is a world by the time Make creates objects.
    engine::World m_world;
};

} // namespace

TEST_F(SplineTest, SampledAtItsEndsInLocalOrWorldSpace) {
    Spline* spline = Make();
    ASSERT_EQ(spline->ControlPointCount(), 4) << "a new spline resets to the default four points";
    // Values of t outside 0..1 give the nearer end, and the middle of the straight line from 1 to
    // 4 is 2.5.
    for (const auto& [t, want] : std::vector<std::pair<float, Vec3>>{{-1.0f, {1, 0, 0}},
                                                                     {0.0f, {1, 0, 0}},
                                                                     {0.5f, {2.5f, 0, 0}},
                                                                     {1.0f, {4, 0, 0}},
                                                                     {7.0f, {4, 0, 0}}}) {
        SCOPED_TRACE(t);
        ExpectNear(spline->GetPoint(t), want);
    }
    // Moved and scaled, the curve moves with its object, unless its points are world positions.
    spline->GetTransform()->SetPosition({0, 0, 10});
    spline->GetTransform()->SetLocalScale({2, 2, 2});
    // The last point, x = 4, is doubled by the scale and then moved by 10 in z.
    ExpectNear(spline->GetPoint(1), {8, 0, 10});
    // At the start a cubic's velocity is three times the step to the first handle, 3 * 1 = 3, and
    // the scale doubles it to 6. The object's position has no part in a velocity.
    ExpectNear(spline->GetVelocity(0), {6, 0, 0});
    spline->SetIsInWorldSpace(true);
    ExpectNear(spline->GetPoint(1), {4, 0, 0});
    ExpectNear(spline->GetVelocity(0), {3, 0, 0});
}

// The middle curve of three has no length at all: nothing divides by its share or steps by zero.
TEST_F(SplineTest, ACurveOfNoLengthIsSampledWithoutFault) {
    Spline* spline = Make({{0, 0, 0},
                           {1, 0, 0},
                           {2, 0, 0},
                           {3, 0, 0},
                           {3, 0, 0},
                           {3, 0, 0},
                           {3, 0, 0},
                           {4, 0, 0},
                           {5, 0, 0},
                           {6, 0, 0}});
    spline->SetDistributedEvaluation(true);
    // The three curves are 3, 0 and 3 long, so their shares of the whole are 0.5, 0 and 0.5.
    const std::vector<float>& shares = spline->SegmentDistribution();
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_NEAR(shares[0], 0.5f, 1e-3f);
    EXPECT_NEAR(shares[1], 0.0f, 1e-5f);
    EXPECT_NEAR(shares[2], 0.5f, 1e-3f);
    for (float t = 0; t <= 1.0f; t += 0.05f) {
        const Vec3 p = spline->GetPoint(t);
        ASSERT_TRUE(p.IsFinite()) << t;
        EXPECT_NEAR(p.x, 6 * t, 0.05f) << "even steps of t cover even distances";
    }
    EXPECT_EQ(spline->GetLengthApproximately(0.5f, 0.5f, 100), 0.0f) << "an empty range, not an endless walk";
    EXPECT_NEAR(spline->GetLengthApproximately(0, 1, 100), 6.0f, 1e-3f);

    // Here the total length is zero as well, so shares cannot come from dividing by it; sampling
    // must still give the one point.
    Spline* point = Make({{2, 0, 2}, {2, 0, 2}, {2, 0, 2}, {2, 0, 2}});
    point->SetDistributedEvaluation(true);
    ExpectNear(point->GetPoint(0.3f), {2, 0, 2});
    EXPECT_NEAR(point->GetLengthApproximately(0, 1, 100), 0.0f, 1e-4f);
}

TEST_F(SplineTest, EvenEvaluationPutsThreeQuartersAtTheEndOfAThreeTimesLongerFirstCurve) {
    // Two straight curves, 3 and 1 long, meeting at x = 3.
    Spline* spline =
        Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {10.0f / 3, 0, 0}, {11.0f / 3, 0, 0}, {4, 0, 0}});
    // Without even evaluation each curve gets half of t whatever its length, so the joint is at
    // 0.5. With it the joint moves to 3 / 4 = 0.75.
    ExpectNear(spline->GetPoint(0.5f), {3, 0, 0}, 1e-3f);
    spline->SetDistributedEvaluation(true);
    ExpectNear(spline->GetPoint(0.75f), {3, 0, 0}, 1e-2f);
    float t = 0;
    // The nearest point lies straight below at x = 2, half of the total length of 4, so t is
    // written back as about 0.5. The search uses a limited number of steps, hence the wide
    // tolerances.
    ExpectNear(spline->FindClosestPoint({2, 5, 0}, t, 100), {2, 0, 0}, 0.05f);
    EXPECT_NEAR(t, 0.5f, 0.01f);
}

TEST_F(SplineTest, AnchorsCarryTheirHandlesAndModesShapeTheOppositeHandle) {
    // Seven points make two curves. 0, 3 and 6 are anchors, and 2 and 4 are the handles on either
    // side of anchor 3.
    const std::vector<Vec3> points{{0, 0, 0},  {1, 0, 1},  {2, 0, 1}, {3, 0, 0},
                                   {4, 0, -2}, {5, 0, -1}, {6, 0, 0}};
    {
        Spline* spline = Make(points);
        // The anchor moves by 2 in z and both handles follow by the same amount: 1 becomes 3 and
        // -2 becomes 0.
        spline->SetControlPoint(3, {3, 0, 2});
        ExpectNear(spline->GetControlPoint(2), {2, 0, 3});
        ExpectNear(spline->GetControlPoint(4), {4, 0, 0});
    }
    {
        Spline* spline = Make(points);
        spline->SetControlPointMode(3, BezierControlPointMode::Mirrored);
        // Mirroring puts the other handle at twice the anchor less this one: 2 * (3, 0, 0) - (1,
        // 0, 3) = (5, 0, -3).
        spline->SetControlPoint(2, {1, 0, 3});
        {
            SCOPED_TRACE("mirrored exactly");
            ExpectNear(spline->GetControlPoint(4), {5, 0, -3});
        }
    }
    {
        Spline* spline = Make(points);
        spline->SetControlPointMode(3, BezierControlPointMode::Aligned);
        // The handle now points along -x, so the opposite one points along +x. It keeps its old
        // length, from (3, 0, 0) to (4, 0, -2), which is the square root of 1 + 4.
        spline->SetControlPoint(2, {2, 0, 0});
        {
            SCOPED_TRACE("opposite, its length kept");
            ExpectNear(spline->GetControlPoint(4), {3 + std::sqrt(5.0f), 0, 0});
        }
    }
    {
        Spline* spline = Make(points);
        spline->SetLoop(true);
        {
            SCOPED_TRACE("a loop's last anchor is its first");
            ExpectNear(spline->GetControlPoint(6), {0, 0, 0});
        }
        // Moving the shared anchor by 1 in z must move its copy at index 6 and the handles on both
        // sides, 1 and 5, which sit at opposite ends of the list.
        spline->SetControlPoint(0, {0, 0, 1});
        ExpectNear(spline->GetControlPoint(6), {0, 0, 1});
        ExpectNear(spline->GetControlPoint(1), {1, 0, 2});
        ExpectNear(spline->GetControlPoint(5), {5, 0, 0});
    }
}

TEST_F(SplineTest, AddingAPointSplitsACurveAndKeepsTheModes) {
    Spline* spline = Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
    spline->SetControlPointMode(6, BezierControlPointMode::Mirrored);
    spline->AddPointAtIndex(0);
    EXPECT_EQ(spline->CurveCount(), 2) << "curve 0 adds nothing";
    // Three points go in ahead of the old anchor at x = 3, which moves from index 3 to index 6.
    // The end of the spline stays where it was.
    spline->AddPointAtIndex(1);
    ASSERT_EQ(spline->CurveCount(), 3);
    ExpectNear(spline->GetControlPoint(3), {0.5f, 0, 0});
    ExpectNear(spline->GetControlPoint(4), {1.5f, 0, 0});
    ExpectNear(spline->GetControlPoint(6), {3, 0, 0});
    EXPECT_EQ(spline->GetControlPointMode(9), BezierControlPointMode::Mirrored)
        << "the new last mode copies the old";
    ExpectNear(spline->GetPoint(1), {6, 0, 0});
}

TEST_F(SplineTest, TheDrawerSamplesOneMoreThanItsAccuracyAndThePlacerLaysItsCopies) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() + "/resources/Prefabs");
    // The stream is a temporary that closes at the end of this statement, so the prefab is fully
    // written before anything loads it.
    std::ofstream(dir.Path() + "/resources/Prefabs/Post.json") << R"({"root": {"name": "Post"}})";
    engine::Resources::SetRoot(dir.Path());

    Spline* spline = Make();
    engine::GameObject* go = spline->GetGameObject();
    auto* drawer = go->AddComponent<TQCore::SplineDrawer>();
    drawer->SetSpline(spline);
    const nlohmann::json placing{{"m_density", 3}, {"m_objectToSpawn", "Prefabs/Post"}};
    // Two placers share the same settings, but just the first is given a spline; the second covers
    // the missing case.
    TQCore::SplinePlacer* placers[2];
    for (TQCore::SplinePlacer*& placer : placers) {
        placer = engine::GameObject::Create("Placer")->AddComponent<TQCore::SplinePlacer>();
        engine::FieldSet fields(placing, nullptr, "test");
        placer->Fields(fields);
    }
    placers[0]->SetSpline(spline);
    // One frame is enough for the drawer to fill its line and the placer to lay its copies.
    m_world.Frame(1.0 / 60.0);

    ASSERT_NE(drawer->LineRender(), nullptr);
    EXPECT_EQ(drawer->LineRender()->GetGameObject()->GetName(), TQCore::SplineDrawer::LINE_OBJECT_NAME);
    const std::vector<Vec3>& drawn = drawer->LineRender()->Positions();
    // An accuracy of 100 means 100 steps and so 101 points, both ends included; index 50 is then
    // exactly t = 0.5.
    ASSERT_EQ(drawn.size(), 101u);
    ExpectNear(drawn.front(), {1, 0, 0});
    ExpectNear(drawn[50], {2.5f, 0, 0});
    ExpectNear(drawn.back(), {4, 0, 0});

    const auto& placed = placers[0]->Placed();
    ASSERT_EQ(placed.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Copies stand at t = 0, 1/3 and 2/3, so the spline's end gets none. On a closed spline
        // that avoids two copies in one place.
        ExpectNear(placed[i]->GetTransform()->GetPosition(), spline->GetPoint(i / 3.0f));
        EXPECT_EQ(placed[i]->GetTransform()->GetParent(), placers[0]->GetTransform());
    }
    EXPECT_TRUE(placers[1]->Placed().empty());
    EXPECT_EQ(Lines(), std::vector<std::string>{"Spline is null"}) << "the placer without a spline says so";
    // The resource root was pointed at this test's temporary directory, so it must not carry over
    // into the next test.
    engine::Resources::Clear();
}
