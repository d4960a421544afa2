// The pool of flying experience icons: made up front, handed out active, taken back inactive and
// handed out again, growing when more are out than it made; without a template it hands out nothing.
#include "game/resources/CarryFixture.h"

#include "game/purchasing/TextBubbleAnimator.h"
#include "game/resources/GeneralPoolController.h"

namespace {

class GeneralPoolTest : public CarryFixture {
protected:
    GeneralPoolController* MakePool(engine::TemplateRef icon, int size) {
        engine::GameObject* go = engine::GameObject::Create("GeneralPool");
        go->SetActive(false);
        auto* pool = go->AddComponent<GeneralPoolController>();
        pool->SetVisualXP(std::move(icon), size);
        go->SetActive(true);
        return pool;
    }
};

TEST_F(GeneralPoolTest, IconsAreHandedOutTakenBackAndHandedOutAgain) {
    // Any template will do; the bubble stands in for the rank bar's icon.
    GeneralPoolController* pool = MakePool({"Prefabs/Purchasing/TextBubble"}, 2);
    EXPECT_EQ(pool->QueuedCount(), 2);
    auto* first = pool->EnableVisualXP<TextBubbleAnimator>();
    engine::GameObject* second = pool->EnableVisualXP();
    engine::GameObject* third = pool->EnableVisualXP(); // more than were made
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(first->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(pool->QueuedCount(), 0);

    pool->DisableResource(first);
    EXPECT_FALSE(first->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(first->GetTransform()->GetParent(), pool->GetTransform());
    pool->DisableResource(first);
    EXPECT_EQ(pool->QueuedCount(), 1) << "returned twice, queued once";
    EXPECT_EQ(pool->EnableVisualXP(), first->GetGameObject());

    GeneralPoolController* empty = MakePool({}, GeneralPoolController::POOL_SIZE_VISUAL_XP);
    EXPECT_EQ(empty->EnableVisualXP(), nullptr);
}

} // namespace
