/*
 * Simulates a rope between two transforms in a running world and checks its length, its ends, its
 * switches and the loss of a target. RopeScene builds the objects from JSON, so the attachment
 * targets are resolved from ids as in a template. The tests move the hand, run frames and compare
 * particle 0 and particle 29, the last of 30, with the anchor and the hand. Because the rope
 * advances in fixed steps, its end can trail a hand that has just moved, so a few frames are run
 * before comparing.
 */
#include "engine/rope/RopeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace engine;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// An anchor, a hand and a rope of rest length 10 between them, as a template authors them.
struct RopeScene {
    World world;
    GameObject* root = nullptr;
    Transform* anchor = nullptr;
    Transform* hand = nullptr;
    RopeComponent* rope = nullptr;

    // endMode is pasted into the JSON as a bare number: "1" pins the end to the hand, "2" lets the
    // rope pull the hand.
    explicit RopeScene(Vec3 handAt, const char* endMode = "1") {
        // The ground lies at -100, far below the lowest point a rope of length 10 can reach from
        // height 5, so it plays no part.
        std::string text = R"({"name": "Extension", "children": [
            {"name": "Anchor", "id": "anchor", "position": [0, 5, 0]},
            {"name": "Hand", "id": "hand", "position": [)" +
                           std::to_string(handAt.x) + "," + std::to_string(handAt.y) + "," +
                           std::to_string(handAt.z) + R"(]},
            {"name": "Rope", "components": [{"type": "RopeComponent", "m_restLength": 10,
                "m_particleCount": 30, "m_gravity": [0, -20, 0], "m_groundHeight": -100,
                "m_startTarget": "anchor", "m_endTarget": "hand",
                "m_startAttachment": 1, "m_endAttachment": )" +
                           endMode + R"(}]}]})";
        ObjectBuilder builder("test");
        root = builder.Build(nlohmann::json::parse(text), nullptr, nullptr);
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_EQ(builder.Errors(), 0);
        anchor = root->GetTransform()->Find("Anchor");
        hand = root->GetTransform()->Find("Hand");
        rope = root->GetTransform()->Find("Rope")->GetGameObject()->GetComponent<RopeComponent>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(FRAME);
        }
    }
};

float Distance(const Vec3& a, const Vec3& b) {
    return Vec3::Distance(a, b);
}

struct PinCase {
    const char* name;
    Vec3 hand;
    float circleRadius; // the hand circles its start this wide, once every two seconds
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const PinCase& c, std::ostream* os) {
    *os << c.name;
}

class RopePinnedTest : public ::testing::TestWithParam<PinCase> {};

TEST_P(RopePinnedTest, KeepsItsLengthWithEndsOnTheirTransforms) {
    const PinCase& c = GetParam();
    RopeScene s(c.hand);
    ASSERT_NE(s.rope, nullptr);
    ASSERT_EQ(s.rope->GetParticleCount(), 30);
    EXPECT_FLOAT_EQ(s.rope->GetRestLength(), 10.0f);
    EXPECT_EQ(s.rope->GetAttachmentTarget(RopeEnd::END), s.hand);
    // Two seconds for the rope to swing down and settle before its length is measured.
    s.Frames(120);
    float worst = 0;
    for (int i = 0; i < 180; ++i) {
        float a = 2 * PI * static_cast<float>(i) / 120.0f;
        // At i = 0 the offset is zero, so the hand starts without a jump. With radius 1.5 it moves
        // between x = 7 and x = 4, and 180 frames make one and a half turns.
        s.hand->SetPosition(c.hand + Vec3{std::cos(a) - 1, 0, std::sin(a)} * c.circleRadius);
        s.world.Frame(FRAME);
        worst = std::max(worst, std::fabs(s.rope->GetCurrentLength() - 10.0f));
        ASSERT_LT(Distance(s.rope->GetParticlePosition(0), s.anchor->GetPosition()), 1e-3f);
    }
    EXPECT_LT(worst, 0.2f) << "the rope stretched or shrank by " << worst;
    // The last fixed step put the end where the hand stood then; the path runs end to end.
    s.Frames(3);
    EXPECT_LT(Distance(s.rope->GetParticlePosition(29), s.hand->GetPosition()), 1e-3f);
    std::vector<Vec3> path = s.rope->GetPathPoints();
    // More points than particles, so the path is a refined curve and not just the particle list.
    ASSERT_GT(path.size(), 30u);
    EXPECT_LT(Distance(path.front(), s.anchor->GetPosition()), 1e-3f);
    EXPECT_LT(Distance(path.back(), s.hand->GetPosition()), 1e-3f);
    EXPECT_LT(Distance(s.rope->SamplePath(1), s.hand->GetPosition()), 1e-3f);
}

// The hand stays less than 10 from the anchor in each case, so the rope can keep its length
// without stretching.
INSTANTIATE_TEST_SUITE_P(Pins, RopePinnedTest,
                         ::testing::Values(PinCase{"Slack", {8, 5, 0}, 0},
                                           PinCase{"HangingLow", {2, 5, 0}, 0},
                                           PinCase{"HandCircling", {7, 5, 0}, 1.5f}),
                         [](const ::testing::TestParamInfo<PinCase>& info) { return info.param.name; });

// Updater and solver are switched off in turn, and either one alone must freeze the rope.
// Positions are compared exactly, so even a tiny drift fails. The hand moves meanwhile, and the
// end catches up only once both are on again.
TEST(RopeComponent, SwitchedOffItStaysExactlyWhereItIs) {
    RopeScene s({8, 5, 0});
    s.Frames(30);
    std::vector<Vec3> before = s.rope->GetParticlePositions();
    s.rope->SetUpdaterEnabled(false);
    s.hand->SetPosition({0, 5, 8});
    s.Frames(30);
    EXPECT_EQ(s.rope->GetParticlePositions(), before);

    s.rope->SetUpdaterEnabled(true);
    s.rope->SetSolverEnabled(false);
    s.Frames(30);
    EXPECT_EQ(s.rope->GetParticlePositions(), before);

    s.rope->SetSolverEnabled(true);
    s.Frames(3);
    EXPECT_LT(Distance(s.rope->GetParticlePosition(29), s.hand->GetPosition()), 1e-3f);
}

TEST(RopeComponent, AnEndWhoseTransformIsDestroyedStaysWhereItWas) {
    RopeScene s({8, 5, 0});
    s.Frames(30);
    // Copied before Destroy, since s.hand must not be used afterwards.
    Vec3 last = s.hand->GetPosition();
    Destroy(s.hand->GetGameObject());
    s.Frames(60);
    EXPECT_EQ(s.rope->GetAttachmentTarget(RopeEnd::END), nullptr);
    EXPECT_LT(Distance(s.rope->GetParticlePosition(29), last), 1e-3f);
}

TEST(RopeComponent, ADynamicEndPullsItsTransformBack) {
    RopeScene s({8, 5, 0}, "2");
    s.rope->SetMaxLength(10);
    s.Frames(30);
    // The player walks off far beyond the rope's length; the rope holds it.
    for (int i = 0; i < 60; ++i) {
        // Unhindered, 60 moves of 0.3 would take the hand from x = 8 to x = 26. The lower bound
        // below also rules out a rope that drags it too far back.
        s.hand->Translate({0.3f, 0, 0});
        s.world.Frame(FRAME);
    }
    float reach = Distance(s.hand->GetPosition(), s.anchor->GetPosition());
    EXPECT_LT(reach, 10.5f);
    EXPECT_GT(reach, 9.0f);
}

} // namespace
