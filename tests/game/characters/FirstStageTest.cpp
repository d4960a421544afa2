#include "game/resources/CarryFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/characters/player/Player.h"
#include "game/core/events/GameplayEvents.h"
#include "game/devtools/content/StorageInputCheck.h"
#include "game/machines/MachineBase.h"
#include "game/resources/ResourceCounter.h"
#include "game/resources/ResourceCounterContainer.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaOutput.h"

using engine::Input;
using engine::Vec2;
using engine::Vec3;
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

// A worker who stops beside a pile, or in a cell of the yard already emptied, still takes the goods next
// to it: its reach for items is wider than its body. The reach touches nothing but items.
TEST_F(FirstStageTest, StandingBesideThePileTakesTheGoodsNextToIt) {
    ASSERT_NO_FATAL_FAILURE(LoadStage());
    GameplayEvents::SendIntroEvent();
    Step(100);
    ASSERT_TRUE(m_player->CanMove());
    std::vector<ResourceItem*> items;
    m_world->FindObjectsOfType(items);
    const ResourceItem* west = nullptr;
    for (const ResourceItem* item : items) {
        if (item->CanPickup() &&
            (!west || item->GetTransform()->GetPosition().x < west->GetTransform()->GetPosition().x)) {
            west = item;
        }
    }
    ASSERT_NE(west, nullptr);
    // A cell's width west of the yard's west column: the body stops short of the barrels' own reach.
    const Vec3 at = west->GetTransform()->GetPosition();
    m_player->GetTransform()->SetPosition({at.x - 1.0f, m_player->GetTransform()->GetPosition().y, at.z});
    Step(60);
    EXPECT_GT(m_player->GetBag()->GetTotalBagCount(RT::OIL_BARREL), 0);
    EXPECT_EQ(m_player->GetInteractionArea(), nullptr) << "the reach entered no zone";

    // Two cells off, nothing comes.
    const int carried = m_player->GetBag()->GetTotalBagCount(RT::OIL_BARREL);
    const int left = m_yard->GetNumStoredResources(RT::OIL_BARREL);
    m_player->GetTransform()->SetPosition({at.x - 2.0f, m_player->GetTransform()->GetPosition().y, at.z});
    Step(60);
    EXPECT_EQ(m_player->GetBag()->GetTotalBagCount(RT::OIL_BARREL), carried);
    EXPECT_EQ(m_yard->GetNumStoredResources(RT::OIL_BARREL), left);
}

// Props, machines and the truck are solid: the worker stops against them instead of walking through, and
// the navigation surface the hired workers walk leaves a machine out once it has been built.
TEST_F(FirstStageTest, TheWorkerStopsAgainstPropsMachinesAndTheTruck) {
    engine::NavSystem nav(*m_world);
    ASSERT_NO_FATAL_FAILURE(LoadStage());
    GameplayEvents::SendIntroEvent();
    Step(100);
    ASSERT_TRUE(m_player->CanMove());
    auto* surface = m_world->FindObjectOfType<engine::NavMeshSurface>();
    ASSERT_TRUE(surface && surface->Bake());
    auto* station = m_world->Find("OilStation")->GetComponent<MachineBase>();
    station->OnPurchased(0, nullptr, true);
    Step(120); // built, and the surface baked again once it stood

    struct Case {
        const char* what;
        Vec3 from;
        float stopZ; // the worker's centre may get no further north than this
    };
    // A cactus at z 5.84 (radius 0.46), the truck's back at z 4.9, the station's pad at z 9.1.
    const Case cases[] = {
        {"a cactus", {-7.57f, 0, 2.5f}, 5.84f - 0.46f - 0.45f + 0.05f},
        {"the truck", {7.0f, 0, 2.5f}, 4.9f - 0.45f + 0.05f},
        {"the oil station", {0.0f, 0, 6.5f}, 9.1f - 0.45f + 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_player->GetTransform()->SetPosition(c.from);
        Step(2);
        Walk({0, 1}, 90);
        const Vec3 at = m_player->GetTransform()->GetPosition();
        EXPECT_LE(at.z, c.stopZ);
        EXPECT_GT(at.z, c.from.z + 0.5f) << "it did walk";
    }
    engine::NavMeshHit hit;
    EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 0, 11}, hit, 1.0f)) << "the station is no walkway";
    EXPECT_TRUE(engine::NavMesh::SamplePosition({0, 0, 6}, hit, 0.5f));
}

} // namespace
