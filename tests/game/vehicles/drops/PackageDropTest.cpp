/*
 * Checks where a PackageDropController puts its crates, when a landing point becomes free again,
 * and how a crate's countdown and leftover goods decide its life. The tests build a scene through
 * DropsFixture, then advance simulated time with Seconds, Step and StepUntil before looking at the
 * result. The run seed in GameRandom is static state that outlives a controller, so it has to be
 * set before the drops and cleared after the test. Tests that open a box call MakeRewards first
 * and send the player in after the landing wait.
 */
#include "game/vehicles/drops/DropsFixture.h"

#include "engine/core/ComponentRegistry.h"
#include "game/resources/storage/StorageAreaOutput.h"
#include "game/util/math/GameRandom.h"
#include "game/vehicles/drops/ExtraResourcesSpawner.h"
#include "game/vehicles/drops/MysteryBoxDroppable.h"

#include <optional>
#include <set>

using namespace dropstest;

namespace {

// A crate with no model or animations, openable once landed; counts its openings.
class BareCrate : public DroppablePackage {
    WC_TYPE_NAME(BareCrate)
public:
    // Turning interaction on from the landing callback lets CanInteract show whether that callback
    // has run.
    void OnPackageDropped() override { SetCanInteract(true); }
    void OnInteractionTimerFinished() override { ++opened; }
    void OnPlayerEnter(CharacterBase*) override {}
    int opened = 0;
};

class PackageDropTest : public DropsFixture {
protected:
    // LandingOrder leaves its last seed set, and without this clearing the next test would draw
    // its landing points from it.
    void TearDown() override {
        TQCore::GameRandom::ClearRunSeed();
        DropsFixture::TearDown();
    }
    // Which of six points the first three crates land on, for a run started with `seed` (none: the
    // controller's fixed sequence).
    std::vector<int> LandingOrder(std::optional<std::uint64_t> seed) {
        // An optional keeps seed 0 distinct from no seed. Either way the state is settled before
        // the controller exists, so nothing it draws can come from the previous call's seed.
        if (seed) {
            TQCore::GameRandom::SetRunSeed(*seed);
        } else {
            TQCore::GameRandom::ClearRunSeed();
        }
        PackageDropController* controller =
            MakeController("Prefabs/Drops/MysteryBox",
                           {{-10, 0, 0}, {-6, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {6, 0, 0}, {10, 0, 0}});
        std::vector<int> order;
        for (int i = 0; i < 3; ++i) {
            DroppablePackage* crate = controller->DropNewPackage({});
            EXPECT_NE(crate, nullptr);
            // The x of the parent point identifies it, since the six points differ in x: crates on
            // the second, fifth and first give {-6, 6, -10}. A failed drop records 0, which is no
            // point's x.
            order.push_back(crate ? static_cast<int>(crate->GetTransform()->GetParent()->GetPosition().x)
                                  : 0);
        }
        engine::Destroy(controller->GetGameObject());
        Step();
        return order;
    }
    MysteryBoxDroppable* LandedBox(PackageDropController* controller) {
        auto* box = dynamic_cast<MysteryBoxDroppable*>(controller->DropNewPackage({}));
        EXPECT_NE(box, nullptr);
        Seconds(LANDING_SECONDS);
        return box;
    }
};

TEST_F(PackageDropTest, EveryPointTakenStopsTheDropsUntilACrateIsReleased) {
    PackageDropController* controller =
        MakeController("Prefabs/Drops/MysteryBox", {{-6, 0, 0}, {0, 0, 0}, {6, 0, 0}});
    std::vector<DroppablePackage*> crates;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(controller->CanDrop());
        crates.push_back(controller->DropNewPackage({}));
        ASSERT_NE(crates.back(), nullptr);
    }
    EXPECT_FALSE(controller->CanDrop());
    // Each on a point of its own.
    EXPECT_NE(crates[0]->GetTransform()->GetParent(), crates[1]->GetTransform()->GetParent());
    EXPECT_NE(crates[1]->GetTransform()->GetParent(), crates[2]->GetTransform()->GetParent());
    EXPECT_NE(crates[0]->GetTransform()->GetParent(), crates[2]->GetTransform()->GetParent());

    // The raw pointer can't tell whether the crate still exists; the handle turns false once it is
    // destroyed.
    engine::Handle<DroppablePackage> released(crates[1]);
    crates[1]->ReleaseDroppable();
    // The point is free at once, while the released crate is still playing its disappear
    // animation.
    EXPECT_TRUE(controller->CanDrop());
    EXPECT_EQ(controller->GetFreePointCount(), 1);
    EXPECT_EQ(controller->GetAllActiveDroppables().size(), 2u);
    Seconds(1);
    EXPECT_FALSE(released) << "gone once its disappear animation has played";

    controller->ClearAllDroppedPackages();
    EXPECT_EQ(controller->GetFreePointCount(), 3) << "cleared crates give their points back";
}

// A run named by its seed lands its crates where that seed says; without one they land as always, so
// runs and tests repeat.
TEST_F(PackageDropTest, TheRunsSeedChoosesWhereCratesLand) {
    EXPECT_EQ(LandingOrder(std::nullopt), LandingOrder(std::nullopt));
    EXPECT_EQ(LandingOrder(7), LandingOrder(7));
    // Equal orders collapse in the set. Two seeds may well share one of the 6 x 5 x 4 = 120
    // possible orders, so the test asks just that the six don't all agree.
    std::set<std::vector<int>> orders;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        orders.insert(LandingOrder(seed));
    }
    EXPECT_GT(orders.size(), 1u) << "six seeds, one landing order";
}

TEST_F(PackageDropTest, ACrateWithoutALandingAnimationBecomesOpenableAfterThePause) {
    engine::GameObject* point = engine::GameObject::Create("Point");
    auto* crate = engine::GameObject::Create("Crate", point->GetTransform())->AddComponent<BareCrate>();
    crate->Drop(nullptr, 10, 1000, {});
    // Stops 0.1 s short of the fall plus the pause; the 0.2 s below then ends 0.1 s past it, which
    // brackets the moment of opening.
    Seconds(1.0f + DroppablePackage::DELAY_BEFORE_PACKAGE_OPEN - 0.1f);
    EXPECT_FALSE(crate->CanInteract());
    Seconds(0.2f);
    EXPECT_TRUE(crate->HasLanded());
    EXPECT_TRUE(crate->CanInteract());
}

// Stepping out at 90% of the countdown loses it: back in, the full time is needed again. The box
// opens once, however often its countdown completes.
TEST_F(PackageDropTest, LeavingACrateBeforeItsCountdownEndsStartsItAgainFromZero) {
    MakeRewards();
    PackageDropController* controller = MakeController("Prefabs/Drops/MysteryBox", {{0, 0, 0}});
    MysteryBoxDroppable* box = LandedBox(controller);
    ASSERT_TRUE(box->CanInteract());
    const float time = box->GetInteractionTime();
    Player* player = SpawnPlayer({0, 0, -8});

    MoveTo(player, ZoneOf(box));
    Seconds(time * 0.9f);
    // The bound is 0.8 rather than 0.9 to allow for steps spent before the countdown starts.
    EXPECT_GT(box->GetInteractionTimer(), time * 0.8f);
    EXPECT_FALSE(box->IsBoxOpen());
    MoveTo(player, {0, 0, -8});
    Step(3);
    EXPECT_EQ(box->GetInteractionTimer(), 0.0f);
    EXPECT_FALSE(box->IsInteractionTimerComplete());

    MoveTo(player, ZoneOf(box));
    // Had the first stay counted, the total would now be 1.8 times the needed time and the box
    // would be open. The next wait brings this stay alone to 1.1 times.
    Seconds(time * 0.9f);
    EXPECT_FALSE(box->IsBoxOpen()) << "the countdown started again from zero";
    Seconds(time * 0.2f);
    EXPECT_TRUE(box->IsBoxOpen());
    EXPECT_FALSE(player->CanMove()) << "the player stands still for the opening";

    // Finishes the countdown a second time by hand on a box already open. The two steps after the
    // pop-up appears give a second one time to show before the count.
    box->OnInteractionTimerFinished();
    ASSERT_TRUE(StepUntil([this] { return OpenPopUp(*m_world) != nullptr; }, 2));
    Step(2);
    EXPECT_EQ(TQCore::UI::PopUpBase::NumPopupsActive(), 1) << "opened once";
}

// A box that spilled extra resources stays, with its point taken, until its goods are picked up; a
// box whose output is empty frees its point as it vanishes.
TEST_F(PackageDropTest, SpilledGoodsKeepTheBoxAndItsPointUntilTheyAreTaken) {
    // Two rewards in a fixed order make round 0 spill goods and round 1 leave the output empty.
    UseSettings(R"({"gushwellSettings": {"mysteryBoxSettings": {"rewardOrder":
        ["reward_extra_resources", "reward_segway"]}}})");
    RewardController* rewards = MakeRewards();
    ASSERT_EQ(rewards->GetRotation().size(), 2u);
    PackageDropController* controller = MakeController("Prefabs/Drops/MysteryBox", {{0, 0, 0}, {8, 0, 0}});
    Player* player = SpawnPlayer({0, 0, -8});

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        MysteryBoxDroppable* box = LandedBox(controller);
        engine::Handle<MysteryBoxDroppable> handle(box);
        MoveTo(player, ZoneOf(box));
        ASSERT_TRUE(StepUntil([&] { return OpenPopUp(*m_world) && OpenPopUp(*m_world)->IsOfferShown(); }, 8));
        EXPECT_TRUE(OpenPopUp(*m_world)->PressClaimButton());
        MoveTo(player, {0, 0, -8});
        Seconds(2);
        if (round == 0) {
            StorageAreaOutput* output = box->GetSpawner()->GetStorageOutput();
            const int spilled = output->GetNumStoredResources(GameEnums::ResourceType::COUNT);
            EXPECT_EQ(spilled,
                      Settings().gushwellSettings.extraResourcesSettings.resourceRewardsPreFurnace[0])
                << "barrels only: no machine makes anything else here";
            ASSERT_TRUE(handle);
            EXPECT_EQ(controller->GetFreePointCount(), 1) << "its point stays taken";
            // Empty slots return null and are skipped. The item is fetched before its removal
            // because the pool needs the pointer afterwards.
            for (int i = 0; i < static_cast<int>(output->GetSlots().size()); ++i) {
                if (ResourceItem* item = output->GetStoredItemAt(i)) {
                    output->RemoveResourceFromArea(i);
                    ResourcePools::ReturnToPool(item);
                }
            }
            // Waits out one whole check interval, with 0.1 s to spare, so the box has looked at
            // its emptied output.
            Seconds(MysteryBoxDroppable::RECYCLE_CHECK_INTERVAL + 0.1f);
        }
        EXPECT_FALSE(handle) << "nothing left in its output: the box is gone";
        EXPECT_EQ(controller->GetFreePointCount(), 2);
    }
    EXPECT_EQ(m_rewards, std::vector<MB>{MB::SEGWAY}) << "extra resources raise no reward event";
}

} // namespace

// Stands outside the unnamed namespace, whose names remain visible in the rest of this source
// file.
WC_REGISTER_COMPONENT(BareCrate);
