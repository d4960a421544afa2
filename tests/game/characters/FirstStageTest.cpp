#include "game/resources/CarryFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/characters/player/Player.h"
#include "game/core/events/GameplayEvents.h"
#include "game/resources/ResourceCounter.h"
#include "game/resources/ResourceCounterContainer.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"

using engine::Input;
using engine::Vec2;
using RT = GameEnums::ResourceType;

namespace {

// The authored first stage: walk into the starter output, fill the bag, unload it into the input.
class FirstStageTest : public CarryFixture {
protected:
    void SetUp() override {
        CarryFixture::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        CarryFixture::TearDown();
    }
    void LoadStage() {
        // The counters are the game screen's; the stage alone has none.
        engine::Instantiate("Prefabs/Items/ResourceCounters");
        m_world->GetScenes().LoadSceneNow("Desert_Stage1");
        Step(40); // areas built, starter goods landed
        m_player = m_world->FindObjectOfType<Player>();
        m_output = m_world->FindObjectOfType<StorageAreaOutput>();
        m_input = m_world->FindObjectOfType<StorageAreaInput>();
        m_counters = m_world->FindObjectOfType<ResourceCounterContainer>();
        ASSERT_TRUE(m_player && m_output && m_input && m_counters);
    }
    void Walk(Vec2 steering, int frames) {
        Input::SetInjectedSteering(steering);
        Step(frames);
        Input::SetInjectedSteering({});
        Step(2);
    }
    std::string Hud() const { return m_counters->GetCounter(RT::OIL_BARREL)->GetQuantityText(); }

    Player* m_player = nullptr;
    StorageAreaOutput* m_output = nullptr;
    StorageAreaInput* m_input = nullptr;
    ResourceCounterContainer* m_counters = nullptr;
};

TEST_F(FirstStageTest, WorkerFillsItsBagAtTheOutputAndUnloadsIntoTheInput) {
    ASSERT_NO_FATAL_FAILURE(LoadStage());
    ASSERT_EQ(m_output->GetNumStoredResources(RT::OIL_BARREL), 12);
    ASSERT_TRUE(m_input->IsEmpty());

    GameplayEvents::SendIntroEvent();
    Step(100); // the intro walk to the intro point
    ASSERT_EQ(m_player->GetState(), Player::States::IDLE);
    ASSERT_TRUE(m_player->CanMove());

    // Up and left onto the output, then up through it.
    Walk({-0.7071f, 0.7071f}, 36);
    Walk({0, 1}, 30);
    CharacterBag* bag = m_player->GetBag();
    const int carried = bag->GetTotalBagCount(RT::OIL_BARREL);
    EXPECT_GT(carried, 2);
    EXPECT_EQ(carried + m_output->GetNumStoredResources(RT::OIL_BARREL), 12);
    EXPECT_EQ(Hud(), std::to_string(carried));

    // Across to the input and stand still: the stack goes in one item at a time.
    Walk({1, 0}, 48);
    ASSERT_EQ(m_player->GetInteractionArea(), static_cast<IPlayerInteractionInterface*>(m_input));
    Step(6);
    const int early = m_input->GetNumStoredResources(RT::OIL_BARREL);
    EXPECT_GE(early, 1);
    EXPECT_LT(early, carried);
    Step(120);
    EXPECT_EQ(m_input->GetNumStoredResources(RT::OIL_BARREL), carried);
    EXPECT_TRUE(bag->IsBagEmpty());
    EXPECT_EQ(Hud(), "0");

    // Quit and relaunch: the areas hold what they held.
    Restart();
    ASSERT_NO_FATAL_FAILURE(LoadStage());
    EXPECT_EQ(m_output->GetNumStoredResources(RT::OIL_BARREL), 12 - carried)
        << "no second batch of starter goods";
    EXPECT_EQ(m_input->GetNumStoredResources(RT::OIL_BARREL), carried);
}

} // namespace
