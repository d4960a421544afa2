#include "game/resources/CarryFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/characters/player/Player.h"
#include "game/core/events/GameplayEvents.h"
#include "game/devtools/content/StorageInputCheck.h"
#include "game/resources/ResourceCounter.h"
#include "game/resources/ResourceCounterContainer.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaOutput.h"

using engine::Input;
using engine::Vec2;
using RT = GameEnums::ResourceType;

namespace {

// The authored first stage: walk into the starter yard and fill the bag. Nothing on the stage may swallow
// what the worker carries: whatever it hands over must be taken out again by something.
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
        m_yard = m_world->Find("YardOutput")->GetComponent<StorageAreaOutput>();
        m_counters = m_world->FindObjectOfType<ResourceCounterContainer>();
        ASSERT_TRUE(m_player && m_yard && m_counters);
    }
    void Walk(Vec2 steering, int frames) {
        Input::SetInjectedSteering(steering);
        Step(frames);
        Input::SetInjectedSteering({});
        Step(2);
    }
    std::string Hud() const { return m_counters->GetCounter(RT::OIL_BARREL)->GetQuantityText(); }

    Player* m_player = nullptr;
    StorageAreaOutput* m_yard = nullptr;
    ResourceCounterContainer* m_counters = nullptr;
};

TEST_F(FirstStageTest, StarterGoodsStayOnTheWorkersBackUntilSomethingUsesThem) {
    ASSERT_NO_FATAL_FAILURE(LoadStage());
    ASSERT_EQ(m_yard->GetNumStoredResources(RT::OIL_BARREL), 12);
    // Every input on the stage is some machine's, which takes its goods out again.
    devtools::ObjectProblems freeInputs;
    devtools::StorageInputCheck::Check(*m_world, freeInputs);
    EXPECT_TRUE(freeInputs.empty()) << devtools::ObjectPath(freeInputs.front().at);

    GameplayEvents::SendIntroEvent();
    Step(100); // the intro walk to the intro point
    ASSERT_EQ(m_player->GetState(), Player::States::IDLE);
    ASSERT_TRUE(m_player->CanMove());

    // Up and left onto the yard, then up through it.
    Walk({-0.7071f, 0.7071f}, 36);
    Walk({0, 1}, 30);
    CharacterBag* bag = m_player->GetBag();
    const int carried = bag->GetTotalBagCount(RT::OIL_BARREL);
    EXPECT_GT(carried, 2);
    EXPECT_EQ(carried + m_yard->GetNumStoredResources(RT::OIL_BARREL), 12);
    EXPECT_EQ(Hud(), std::to_string(carried));

    // Across the yard's other half, where a new player would set them down, and stand still: the goods
    // stay on the worker's back and on the counter.
    Walk({1, 0}, 48);
    Step(180);
    EXPECT_EQ(bag->GetTotalBagCount(RT::OIL_BARREL), carried);
    EXPECT_EQ(Hud(), std::to_string(carried));

    // Quit and relaunch: the yard and the bag hold what they held.
    Restart();
    ASSERT_NO_FATAL_FAILURE(LoadStage());
    EXPECT_EQ(m_yard->GetNumStoredResources(RT::OIL_BARREL), 12 - carried)
        << "no second batch of starter goods";
    EXPECT_EQ(m_player->GetBag()->GetTotalBagCount(RT::OIL_BARREL), carried);
}

} // namespace
