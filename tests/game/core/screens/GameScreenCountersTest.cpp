// The heads-up resource counters belong to the game screen: every stage of the campaign shows them,
// and a machine restored as built from the save shows its product's counter from the start.
#include "game/core/FlowFixture.h"

#include "game/core/screens/GameScreen.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/resources/ResourceCounter.h"
#include "game/resources/ResourceCounterContainer.h"

namespace {

using RT = GameEnums::ResourceType;

std::vector<ResourceCounterContainer*> Containers(engine::World& world) {
    std::vector<ResourceCounterContainer*> containers;
    world.FindObjectsOfType(containers);
    return containers;
}

bool UnderGameScreen(const engine::Component* c) {
    for (const engine::Transform* t = c->GetTransform(); t; t = t->GetParent()) {
        if (t->GetGameObject()->GetComponent<GameScreen>()) {
            return true;
        }
    }
    return false;
}

TEST_F(FlowFixture, EveryStageShowsTheCountersOnTheGameScreen) {
    ForEachCampaignStage([this] {
        Frames(3);
        const std::vector<ResourceCounterContainer*> containers = Containers(*m_world);
        ASSERT_EQ(containers.size(), 1u);
        EXPECT_TRUE(UnderGameScreen(containers[0]));
        ASSERT_NE(containers[0]->GetCounter(RT::OIL_BARREL), nullptr);
        EXPECT_TRUE(containers[0]->GetCounter(RT::OIL_BARREL)->GetGameObject()->IsActiveInHierarchy());
    });
}

TEST_F(FlowFixture, AMachineRestoredFromTheSaveShowsItsProductsCounter) {
    // Desert's second stage with its distillation plant bought in an earlier run.
    HybridSaveManager::SaveJsonUsingKey("s2_distillation", R"({"purchaseLevel":1,"m_savedItems":null})", 0);
    StartMain(0, 1);
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(Loaded("Desert_Stage2"));
    Frames(3);
    const std::vector<ResourceCounterContainer*> containers = Containers(*m_world);
    ASSERT_EQ(containers.size(), 1u);
    EXPECT_NE(containers[0]->GetCounter(RT::JERRY_CAN), nullptr) << "the still never announced a build";
    EXPECT_EQ(containers[0]->GetCounter(RT::CANISTER), nullptr);
}

} // namespace
