// The flying experience icons on a real stage: each earning takes one from the general pool, it starts
// over the world point on the interface, ends on the bar's marker at 0.3 of its size, and goes back.
#include "game/economy/rank/LevelVisualXP.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/FlowFixture.h"
#include "game/economy/rank/LevelProgressBar.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/resources/GeneralPoolController.h"

#include <vector>

namespace {

class LevelVisualXPTest : public FlowFixture {
protected:
    // The interface is laid out at a phone's size, so world points land somewhere on the canvas.
    void SetUp() override {
        FlowFixture::SetUp();
        engine::Input::SetScreenSize({540, 960});
        m_world->AddSystem(&m_ui);
    }
    void TearDown() override {
        m_world->RemoveSystem(&m_ui);
        FlowFixture::TearDown();
        engine::Input::Reset();
    }
    std::vector<LevelVisualXP*> Flying() const {
        std::vector<LevelVisualXP*> all;
        m_world->FindObjectsOfType(all);
        std::vector<LevelVisualXP*> moving;
        for (LevelVisualXP* xp : all) {
            if (xp->IsMoving()) {
                moving.push_back(xp);
            }
        }
        return moving;
    }

    engine::ui::UiSystem m_ui;
};

TEST_F(LevelVisualXPTest, EachEarningFliesAnIconFromTheWorldPointToTheBar) {
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    GeneralPoolController* pool = Game().GetGeneralPoolController();
    ASSERT_NE(pool, nullptr);
    const int queued = pool->QueuedCount();
    Frames(2);

    GameplayEvents::SendIncreaseLevelProgressBarEvent(1, {0, 0, 0});
    GameplayEvents::SendIncreaseLevelProgressBarEvent(1, {5, 0, 10});
    std::vector<LevelVisualXP*> icons = Flying();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(pool->QueuedCount(), queued - 2);
    // Two world points, two places on the canvas, both away from the marker they fly to.
    const engine::Vec3 a = icons[0]->GetTransform()->GetLocalPosition();
    const engine::Vec3 b = icons[1]->GetTransform()->GetLocalPosition();
    EXPECT_GT((a - b).Length(), 10.0f);
    EXPECT_GT(a.Length(), 100.0f);
    const engine::Vec3 scale = icons[0]->GetTransform()->GetLocalScale();

    Frames(15); // half way in time, still far: the flight speeds up at its end
    EXPECT_GT(icons[0]->GetTransform()->GetLocalPosition().Length(), 0.5f * a.Length());
    engine::Handle<LevelVisualXP> first(icons[0]);
    Frames(20);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsMoving());
    EXPECT_FALSE(first->GetGameObject()->IsActiveSelf());
    EXPECT_NEAR(first->GetTransform()->GetLocalScale().x, scale.x * LevelVisualXP::SCALE_MULTIPLIER, 1e-5f);
    EXPECT_EQ(pool->QueuedCount(), queued);

    // Out again, it is full size.
    GameplayEvents::SendIncreaseLevelProgressBarEvent(1, {0, 0, 0});
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->GetTransform()->GetLocalScale(), scale);
}

TEST_F(LevelVisualXPTest, AtMaxRankNoIconFlies) {
    Corvane::SetBool(SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_CARRY_MAX, true);
    Corvane::SetBool(SaveKeys::KEY_LEVEL_UP_PURCHASE_LEVEL_SPEED_MAX, true);
    StartMain();
    ASSERT_TRUE(RunUntilPlaying());
    GameplayEvents::SendIncreaseLevelProgressBarEvent(5, {0, 0, 0});
    EXPECT_TRUE(Flying().empty());
}

} // namespace
