#include "MachineFixture.h"

#include "engine/nav/NavMeshGround.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDrilling.h"
#include "game/machines/StageInitialState.h"
#include "game/machines/extensions/OilPipeExtension.h"
#include "game/persistence/store/SaveKeys.h"

#include <gmock/gmock.h>

using namespace machinetest;
using engine::Vec3;

namespace {

constexpr Vec3 DEPOSIT{4, 0, 10};

class DrillingTest : public MachineFixture {
protected:
    Player* MakePlayer(Vec3 position) {
        engine::GameObject* go = engine::GameObject::Create("Player");
        go->GetTransform()->SetPosition(position);
        auto* player = go->AddComponent<Player>();
        // A block is lifted by naming its reason. Without this the player would still be held by
        // the reason for a game that has not begun, and no drilling could start.
        player->SetCanMove(true, Player::MoveBlock::GAME_NOT_STARTED);
        return player;
    }
    // A missing purchase area or area object counts as closed. Activity is read through the
    // hierarchy, so an area under an inactive parent is closed too.
    static bool AreaOpen(PurchaseArea* purchaseArea) {
        engine::GameObject* area = purchaseArea ? purchaseArea->GetArea() : nullptr;
        return area && area->IsActiveInHierarchy();
    }
    static bool AreaOpen(MachineExtensionBase* extension) { return AreaOpen(extension->GetPurchaseArea()); }
    static bool AreaOpen(MachineBase* machine) { return AreaOpen(machine->GetPurchaseArea()); }
};

TEST_F(DrillingTest, DrillingOpensThePipesAreaOnlyOnceThePlayerIsPushedBack) {
    auto* pipe = SpawnExtension<OilPipeExtension>("Prefabs/Extensions/OilPipe", DEPOSIT, "pipe_a");
    Player* player = MakePlayer(DEPOSIT + Vec3{0, 0, 1});
    Step(3);
    EXPECT_FALSE(pipe->TryInteract(player)) << "a hidden deposit shows no crack to drill";
    pipe->ShowCrack(nullptr, true, false);
    EXPECT_FALSE(AreaOpen(pipe));

    EXPECT_FALSE(player->IsDrilling());
    ASSERT_TRUE(pipe->TryInteract(player));
    EXPECT_TRUE(player->IsDrilling());
    EXPECT_FALSE(pipe->TryInteract(player)) << "already drilling";
    EXPECT_FALSE(player->CanMove());
    StepUntil([&] { return pipe->HasBeenDrilled(); }, 120);
    EXPECT_TRUE(pipe->HasBeenDrilled());
    EXPECT_FALSE(AreaOpen(pipe));
    EXPECT_FALSE(pipe->TryInteract(player)) << "a drilled deposit cannot be drilled again";

    EXPECT_TRUE(player->IsDrilling()) << "until the push-back ends";
    StepUntil([&] { return player->CanMove(); }, 120);
    ASSERT_TRUE(player->CanMove());
    EXPECT_FALSE(player->IsDrilling());
    // Pushed out on the side it came from (north), at its own height.
    const Vec3 at = player->GetTransform()->GetPosition();
    EXPECT_NEAR(at.x, DEPOSIT.x, 1e-3f);
    EXPECT_NEAR(at.z, DEPOSIT.z + PlayerDrilling::DRILL_PUSH_BACK_DIST, 1e-3f);
    EXPECT_NEAR(at.y, DEPOSIT.y, 1e-3f);
    // The first pipe asks for nothing: the opened area builds it at once.
    Step(2);
    EXPECT_NE(pipe->GetState(), ES::HIDDEN);
    EXPECT_EQ(pipe->GetUpgradeLevel(), 1);
}

TEST_F(DrillingTest, APlayerHeldInPlaceByAnotherFlowDoesNotStartDrilling) {
    auto* pipe = SpawnExtension<OilPipeExtension>("Prefabs/Extensions/OilPipe", DEPOSIT, "pipe_a");
    Player* player = MakePlayer(DEPOSIT + Vec3{1, 0, 0});
    Step(3);
    pipe->ShowCrack(nullptr, true, false);
    // Movement is blocked by a reason other than drilling, and lifting that same reason is enough
    // for the next attempt to succeed.
    player->SetCanMove(false, Player::MoveBlock::TRANSPORT);
    EXPECT_FALSE(pipe->TryInteract(player));
    player->SetCanMove(true, Player::MoveBlock::TRANSPORT);
    EXPECT_TRUE(pipe->TryInteract(player));
}

// Pushed back along the walkable surface: a pump jack built beside the deposit, or the edge of the site,
// stops the push short instead of putting the worker inside the jack or off the site.
TEST_F(DrillingTest, ThePushBackStopsAtObstaclesAndAtTheSitesEdge) {
    engine::NavSystem nav(*m_world);
    // A 20 x 20 site around the origin.
    engine::GameObject::Create("Site")->AddComponent<engine::NavMeshGround>()->SetSize({20, 0.1f, 20});
    auto* surface = engine::GameObject::Create("Navigation")->AddComponent<engine::NavMeshSurface>();
    auto* built = SpawnExtension<OilPipeExtension>("Prefabs/Extensions/OilPipe", {0, 0, -5}, "pipe_b");
    auto* besideJack = SpawnExtension<OilPipeExtension>("Prefabs/Extensions/OilPipe", {0, 0, 0}, "pipe_a");
    auto* nearEdge = SpawnExtension<OilPipeExtension>("Prefabs/Extensions/OilPipe", {6, 0, 8}, "pipe_c");
    Step(3);
    built->OnPurchased(0, nullptr, true); // its jack stands on its deposit, solid
    Step(60);
    ASSERT_TRUE(surface->Bake());

    struct Case {
        const char* name;
        OilPipeExtension* pipe;
        Vec3 from;
        float minZ, maxZ; // where the push-back may end, along z
    };
    // The jack's pad reaches z = -5 + 0.85; a full push would end at z = -6, inside it. The site ends
    // at z = 10; a full push would end at z = 15.
    const Case cases[] = {
        {"towards the jack", besideJack, {0, 0, -1}, -4.15f + 0.45f, -2.0f},
        {"towards the site's edge", nearEdge, {6, 0, 9}, 9.0f, 10.0f - 0.45f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player* player = MakePlayer(c.from);
        Step(2);
        c.pipe->ShowCrack(nullptr, true, false);
        ASSERT_TRUE(c.pipe->TryInteract(player));
        StepUntil([&] { return !player->IsDrilling(); }, 240);
        ASSERT_FALSE(player->IsDrilling());
        const Vec3 at = player->GetTransform()->GetPosition();
        EXPECT_GE(at.z, c.minZ);
        EXPECT_LE(at.z, c.maxZ);
        EXPECT_NEAR(at.x, c.from.x, 1e-3f) << "straight back, only shorter";
        engine::Destroy(player->GetGameObject());
        Step(2);
    }
}

TEST(PlayerDrillingTest, PushBackPointIsSixUnitsOutOnTheApproachSide) {
    struct Case {
        Vec3 start, target, expected;
    };
    // The distance is measured from the target, not from the start. In the second case the way
    // from x = 2 to x = -3 points west, so the result is 2 - 6 = -4, and the height stays as it
    // was.
    const std::vector<Case> cases = {
        {{0, 1, 5}, {0, 1, 0}, {0, 1, 6}},
        {{-3, 1, 0}, {2, 1, 0}, {-4, 1, 0}},
        {{2, 1, 0}, {2, 1, 0}, {2, 1, 0}}, // standing on the centre: no direction, no push, no NaN
    };
    for (const Case& c : cases) {
        const Vec3 p = PlayerDrilling::PushBackPoint(c.start, c.target);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

TEST_F(DrillingTest, TheStagesOpeningStateShowsDepositsAndRemembersThemDrilled) {
    auto* pipe = SpawnExtension<OilPipeExtension>("Prefabs/Extensions/OilPipe", DEPOSIT, "pipe_a");
    auto* plant = Spawn<DistillationPlant>("Prefabs/Machines/DistillationPlant", {-10, 0, 0});
    Player* player = MakePlayer(DEPOSIT + Vec3{0, 0, -1});
    engine::Instantiate("Prefabs/Machines/StageInitialState");
    // The opening state needs its settling frames before it shows anything, so checking the areas
    // or drilling earlier would be too soon.
    Step(StageInitialState::SETTLE_FRAMES + 2);
    EXPECT_TRUE(AreaOpen(plant));
    EXPECT_FALSE(AreaOpen(pipe));
    ASSERT_TRUE(pipe->TryInteract(player));
    // Being able to move again marks the end of the whole sequence, so the saved flag is read
    // after both the drilling and the push back.
    StepUntil([&] { return player->CanMove(); }, 200);
    EXPECT_TRUE(Corvane::GetBool(SaveKeys::BOOL_VALUE, false, StageInitialState::DrilledSubKey("pipe_a")));

    // After a restart the pipe (built from its free first level) returns drilled, not to be drilled again.
    Relaunch();
    // Pointers from before the relaunch are not used again. The pipe and the opening state are
    // created anew, and no player is needed, since the drilled state must come from the save
    // alone.
    auto* again = SpawnExtension<OilPipeExtension>("Prefabs/Extensions/OilPipe", DEPOSIT, "pipe_a");
    engine::Instantiate("Prefabs/Machines/StageInitialState");
    Step(StageInitialState::SETTLE_FRAMES + 2);
    EXPECT_TRUE(again->HasBeenDrilled());
    EXPECT_NE(again->GetState(), ES::HIDDEN);
}

} // namespace
