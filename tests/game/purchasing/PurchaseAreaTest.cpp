/*
 * Drives a purchase pad from the first delivery to the last level, with a simple carrier or the
 * real player, and checks what the owner, the bubble, the bag, the experience and the save record
 * see. An item is booked when it leaves the bag and counts for the rows and the experience when it
 * lands. Once a level is filled, the area moves to the next one and calls its owner with the level
 * index, the payer or null, and whether the call is a replay of a saved purchase. Tests call
 * EnableSpeechBubble(true) to open a level's requirements before they deliver. A restart goes
 * through Relaunch, after which areas, owners and carriers have to be made anew.
 */
#include "PurchaseFixture.h"

#include "engine/input/Input.h"
#include "game/characters/bag/CharacterBagSaveData.h"
#include "game/characters/player/Player.h"
#include "game/core/GameManager.h"
#include "game/machines/UpgradeSpot.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/purchasing/IPurchaseRegistry.h"
#include "game/purchasing/LevelRequirementsDataAsset.h"
#include "game/resources/ResourceItem.h"

#include <gmock/gmock.h>

using namespace purchasetest;
using ::testing::ElementsAre;

namespace {

// The four amounts differ, so a recorded amount tells which kind of item or build it came from.
constexpr float BARREL_XP = 1, CAN_XP = 2, CANISTER_XP = 3, BUILD_XP = 10; // the built-in settings

class PurchaseAreaTest : public PurchaseFixture {};

TEST_F(PurchaseAreaTest, BagDeliversOnlyWhatIsStillNeededItemByItem) {
    FakeOwner* owner = MakeOwner();
    auto* area =
        MakeArea(owner, {Level({{RT::OIL_BARREL, 3}, {RT::JERRY_CAN, 2}}), Level({{RT::CANISTER, 1}})});
    area->EnableSpeechBubble(true);
    ASSERT_EQ(area->GetSpeechBubble()->GetRowCount(), 2);
    EXPECT_EQ(RowText(area, RT::OIL_BARREL), "3");
    EXPECT_EQ(RowText(area, RT::JERRY_CAN), "2");

    // What the bubble's barrel and can rows say after each landing.
    std::vector<std::string> seen;
    Carrier* carrier = MakeCarrier();
    // The callback runs at each landing and keeps references to locals of this test, so the
    // landings have to happen before the test returns.
    area->ListenToResourcesReceived([&] {
        std::string line = "b";
        line += RowText(area, RT::OIL_BARREL);
        line += " c";
        line += RowText(area, RT::JERRY_CAN);
        seen.push_back(line);
    });
    // The last item is on top of the stack. Barrel, barrel, can and can leave first, then the
    // barrel below them, which fills both needs and leaves the three cans at the bottom.
    Carry(carrier, {RT::JERRY_CAN, RT::JERRY_CAN, RT::JERRY_CAN, RT::OIL_BARREL, RT::JERRY_CAN, RT::JERRY_CAN,
                    RT::OIL_BARREL, RT::OIL_BARREL});

    // The top of the stack goes first: two barrels, then cans until both are booked; the third can
    // stays although only barrels were asked for meanwhile.
    area->OnPlayerEnter(carrier);
    area->TryInteract(carrier);
    Step();
    EXPECT_EQ(Remaining(area, RT::OIL_BARREL), 2) << "booked as it leaves the bag";
    StandIn(area, carrier, 30);
    EXPECT_EQ(Remaining(area, RT::JERRY_CAN), 0);
    EXPECT_FALSE(area->CheckResourceNeeded(RT::JERRY_CAN));
    StandIn(area, carrier);

    ASSERT_THAT(owner->calls, ElementsAre(FakeOwner::Call{0, carrier, false}));
    EXPECT_EQ(BagCount(carrier, RT::JERRY_CAN), 3);
    EXPECT_EQ(BagCount(carrier, RT::OIL_BARREL), 0);
    // A row is rewritten when an item of its type lands, with what is still to leave the bag; the
    // completed type's row goes.
    EXPECT_THAT(seen, ElementsAre("b1 c2", "b1 c2", "b1 c0", "b1 c<none>", "b<none> c<none>"));
    EXPECT_EQ(area->GetPurchaseLevel(), 1);
    EXPECT_EQ(area->GetSpeechBubble()->GetRowCount(), 0);

    // Experience: each item's worth at landing, then the build on completion (before the last item's).
    std::vector<float> amounts;
    for (const Xp& xp : m_xp) {
        amounts.push_back(xp.amount);
        EXPECT_NEAR((xp.pos - AREA_POS).Length(), 0, 1e-5f);
    }
    EXPECT_THAT(amounts, ElementsAre(BARREL_XP, BARREL_XP, CAN_XP, CAN_XP, BUILD_XP, BARREL_XP));
}

TEST_F(PurchaseAreaTest, AfterAPurchaseTheNextLevelWaitsForANewVisit) {
    FakeOwner* owner = MakeOwner();
    auto* area =
        MakeArea(owner, {Level({{RT::OIL_BARREL, 2}}), Level({{RT::JERRY_CAN, 1}, {RT::OIL_BARREL, 1}})});
    // The owner shows the next level's bubble from inside its purchase call.
    owner->onPurchased = [area](int) { area->EnableSpeechBubble(true); };
    area->EnableSpeechBubble(true);
    Carrier* carrier = MakeCarrier();
    // Three barrels lie on top and the first level takes two. The third stays in the bag although
    // the next level asks for a barrel as well.
    Carry(carrier, {RT::JERRY_CAN, RT::OIL_BARREL, RT::OIL_BARREL, RT::OIL_BARREL});

    StandIn(area, carrier);
    ASSERT_EQ(owner->calls.size(), 1u);
    EXPECT_EQ(area->GetPurchaseLevel(), 1);
    EXPECT_EQ(RowText(area, RT::JERRY_CAN), "1");
    EXPECT_EQ(RowText(area, RT::OIL_BARREL), "1");
    // The requirements of the new level are open and shown, but the area is not armed until the
    // player has left and entered again.
    EXPECT_FALSE(area->CanTransactionHappen());
    EXPECT_EQ(BagCount(carrier, RT::OIL_BARREL), 1) << "standing on, the player feeds nothing more";

    Leave(area);
    StandIn(area, carrier);
    EXPECT_THAT(owner->calls,
                ElementsAre(FakeOwner::Call{0, carrier, false}, FakeOwner::Call{1, carrier, false}));
    EXPECT_TRUE(area->IsFullyPurchased());
    EXPECT_TRUE(carrier->GetBag()->IsBagEmpty());

    // Done: a new visit re-arms nothing and the bubble stays down.
    Leave(area);
    area->OnPlayerEnter(carrier);
    EXPECT_FALSE(area->CanTransactionHappen());
    EXPECT_FALSE(area->TryInteract(carrier));
    area->EnableSpeechBubble(true);
    EXPECT_EQ(area->GetSpeechBubble()->GetRowCount(), 0);
    EXPECT_EQ(owner->calls.size(), 2u);
}

// The authored pad with the real player: walking on arms it, standing still pays, walking off lets go.
TEST_F(PurchaseAreaTest, ThePlayerPaysByStandingOnThePad) {
    // Injected steering is global and outlasts a test, so it is cleared here and again at the end.
    engine::Input::Reset();
    FakeOwner* owner = MakeOwner();
    auto* area = MakeArea(owner, {Level({{RT::OIL_BARREL, 2}})});
    area->EnableSpeechBubble(true);
    Corvane::SetBool(SaveKeys::BOOL_VALUE, true, Player::IntroSubKey(Trellis::CurrentLevel()));
    engine::GameObject* go = engine::Instantiate("Prefabs/Characters/Player");
    // The player starts six units before the pad on the z axis, so steering (0, 1) walks straight
    // on to it.
    go->GetTransform()->SetPosition(AREA_POS + engine::Vec3(0, 0, -6));
    auto* player = go->GetComponent<Player>();
    Step();
    GameplayEvents::SendIntroEvent();
    Step(2);
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(player->GetBag()->IsBagFull());
        player->GetBag()->AddItem(carrytest::MakeItem(RT::OIL_BARREL));
    }

    engine::Input::SetInjectedSteering({0, 1});
    // The loop stops at the first contact. The bound of 120 steps turns a player who does not
    // arrive into a failed assertion instead of an endless loop.
    for (int i = 0; i < 120 && !player->GetInteractionArea(); ++i) {
        Step();
    }
    // The player holds the area as an interface pointer, so the area is converted to that type
    // before the two are compared.
    ASSERT_EQ(player->GetInteractionArea(), static_cast<IPlayerInteractionInterface*>(area));
    EXPECT_EQ(area->GetInteractingPlayer(), player);
    // Payment needs a player who stands still, so the steering is released before the 90 steps of
    // waiting. Two of the three barrels are then taken.
    engine::Input::SetInjectedSteering({});
    Step(90);
    EXPECT_THAT(owner->calls, ElementsAre(FakeOwner::Call{0, player, false}));
    EXPECT_EQ(BagCount(player, RT::OIL_BARREL), 1);

    // The same direction carries the player on over the far edge, and the area has to forget its
    // player once contact ends.
    engine::Input::SetInjectedSteering({0, 1});
    for (int i = 0; i < 120 && player->GetInteractionArea(); ++i) {
        Step();
    }
    engine::Input::SetInjectedSteering({});
    EXPECT_EQ(area->GetInteractingPlayer(), nullptr);
    engine::Input::Reset();
}

// Once bought, a machine's pad moves beside it, and may land under the player who stands there with
// goods meant for something else: that is no visit, and the pad takes nothing until the player leaves
// and walks in again.
TEST_F(PurchaseAreaTest, APadMovedUnderAStandingPlayerWaitsForAVisit) {
    engine::Input::Reset();
    FakeOwner* owner = MakeOwner();
    auto* area = MakeArea(owner, {Level({{RT::OIL_BARREL, 1}}), Level({{RT::OIL_BARREL, 2}})});
    const engine::Vec3 spot = AREA_POS + engine::Vec3(0, 0, -5);
    engine::Transform* beside = engine::GameObject::Create("UpgradeSpot")->GetTransform();
    beside->SetPosition(spot);
    // The move happens inside the purchase call, as the next level opens, so the pad changes place
    // while the area is still finishing the purchase.
    owner->onPurchased = [area, beside](int) {
        UpgradeSpot::MoveAreaTo(area, beside);
        area->EnableSpeechBubble(true);
    };
    area->EnableSpeechBubble(true);
    Player* player = SpawnReturningPlayer(spot);
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(player->GetBag()->IsBagFull());
        player->GetBag()->AddItem(carrytest::MakeItem(RT::OIL_BARREL));
    }
    Step(30);
    // The player must be off the pad before the purchase. Otherwise contact after the move would
    // say nothing about a pad arriving under a standing player.
    ASSERT_EQ(player->GetInteractionArea(), nullptr);

    area->ForcePurchase(); // built from elsewhere; the pad comes to the player
    Step(30);
    // Contact and visit are separate: the player already reports this area, yet nothing may be
    // taken.
    EXPECT_EQ(player->GetInteractionArea(), static_cast<IPlayerInteractionInterface*>(area));
    // The pad blinks off and on (as it does while what was built settles) round the player.
    area->EnableArea(false);
    Step(5);
    // Switching the zone back on finds the player again, and that renewed contact must not count
    // as walking in.
    area->EnableArea(true);
    Step(90);
    EXPECT_EQ(player->GetInteractionArea(), static_cast<IPlayerInteractionInterface*>(area));
    EXPECT_EQ(BagCount(player, RT::OIL_BARREL), 3) << "nothing taken from a player who did not walk in";
    EXPECT_EQ(area->GetPurchaseLevel(), 1);

    // Off the pad and back on: now it is a visit.
    for (const engine::Vec2 way : {engine::Vec2{0, -1}, engine::Vec2{0, 1}}) {
        const bool leaving = way.y < 0;
        engine::Input::SetInjectedSteering(way);
        // The comparison serves both directions. While leaving, it loops as long as there is an
        // area; while returning, it loops as long as there is none.
        for (int i = 0; i < 120 && (player->GetInteractionArea() != nullptr) == leaving; ++i) {
            Step();
        }
        // The extra steps carry the player clear of the edge, so that the contact does not change
        // again when the steering stops.
        Step(leaving ? 10 : 5);
        engine::Input::SetInjectedSteering({});
    }
    Step(90);
    // The second level takes two of the three barrels the player kept through the move and the
    // blink.
    EXPECT_EQ(area->GetPurchaseLevel(), 2);
    EXPECT_EQ(BagCount(player, RT::OIL_BARREL), 1);
    engine::Input::Reset();
}

TEST_F(PurchaseAreaTest, AHiddenZoneTakesNothing) {
    auto* area = MakeArea(MakeOwner(), {Level({{RT::OIL_BARREL, 2}})});
    area->EnableSpeechBubble(true);
    Carrier* carrier = MakeCarrier();
    Carry(carrier, {RT::OIL_BARREL});
    area->EnableArea(false);
    // The requirements are open and the carrier has a wanted item, so the disabled zone is the one
    // thing that holds the delivery back.
    StandIn(area, carrier, 60);
    EXPECT_EQ(BagCount(carrier, RT::OIL_BARREL), 1);
    area->EnableArea(true);
    StandIn(area, carrier, 60);
    EXPECT_EQ(BagCount(carrier, RT::OIL_BARREL), 0);
}

TEST_F(PurchaseAreaTest, PartialDeliveriesAndLevelsSurviveARestart) {
    // Each start needs the same level tables, because the saved record is measured against them.
    // The lambda builds a new set each time.
    const auto levels = [] {
        return std::vector{Level({{RT::OIL_BARREL, 3}, {RT::JERRY_CAN, 2}}), Level({{RT::JERRY_CAN, 2}})};
    };
    {
        auto* area = MakeArea(MakeOwner(), levels());
        area->EnableSpeechBubble(true);
        // Two barrels, then the last barrel with a can on a later trip.
        Carrier* carrier = MakeCarrier();
        Carry(carrier, {RT::OIL_BARREL, RT::OIL_BARREL});
        StandIn(area, carrier);
        // The barrel is on top and completes its type, then the can brings the cans from 2 to 1.
        // The level stays open.
        Carry(carrier, {RT::JERRY_CAN, RT::OIL_BARREL});
        StandIn(area, carrier);
        ASSERT_EQ(Remaining(area, RT::JERRY_CAN), 1);
        // A completed type has no entry any more, so its data is null instead of an entry with a
        // count of zero.
        ASSERT_EQ(area->TryGetPurchaseAreaData(RT::OIL_BARREL), nullptr) << "barrels are complete";
    }
    // The old area and carrier live in the block above, which keeps their pointers out of reach
    // once the world has been replaced.
    Relaunch();
    {
        // Barrels were completed while cans were still open: they are not asked for again.
        FakeOwner* owner = MakeOwner();
        auto* area = MakeArea(owner, levels());
        area->EnableSpeechBubble(true);
        EXPECT_EQ(area->TryGetPurchaseAreaData(RT::OIL_BARREL), nullptr);
        EXPECT_EQ(Remaining(area, RT::JERRY_CAN), 1);
        EXPECT_EQ(RowText(area, RT::JERRY_CAN), "1");
        EXPECT_EQ(area->GetSpeechBubble()->GetRowCount(), 1);
        Carrier* carrier = MakeCarrier();
        // One can completes the first level. The other stays in the bag until the new visit below
        // and brings the second level from 2 cans to 1.
        Carry(carrier, {RT::JERRY_CAN, RT::JERRY_CAN});
        StandIn(area, carrier);
        ASSERT_EQ(owner->calls.size(), 1u);
        // The owner shows the next level later (after its build animation); one can goes into it.
        area->EnableSpeechBubble(true);
        Leave(area);
        StandIn(area, carrier);
        ASSERT_EQ(Remaining(area, RT::JERRY_CAN), 1);
    }
    Relaunch();
    {
        FakeOwner* owner = MakeOwner();
        auto* area = MakeArea(owner, levels());
        EXPECT_EQ(area->GetPurchaseLevel(), 1);
        EXPECT_TRUE(owner->calls.empty()) << "the replay waits a frame";
        Step();
        // A replay has no payer, so the carrier is null and the last field is true. It tells a new
        // owner which level had been built before the restart.
        EXPECT_THAT(owner->calls, ElementsAre(FakeOwner::Call{0, nullptr, true}));
        // The further steps show that the replay is not repeated in later frames.
        Step(5);
        EXPECT_EQ(owner->calls.size(), 1u);
        area->EnableSpeechBubble(true);
        EXPECT_EQ(Remaining(area, RT::JERRY_CAN), 1) << "the next level's delivery was saved during play";
    }
}

TEST_F(PurchaseAreaTest, RecordsAreKeptPerStageLevelUnderTheOwnersID) {
    SetLevel(3);
    FakeOwner* owner = MakeOwner("pump_b");
    auto* area = MakeArea(owner, {Level({{RT::CANISTER, 4}})});
    area->EnableSpeechBubble(true);
    // The record key is the owner's ID followed by the level number, so the same machine has a
    // separate record in each level.
    EXPECT_EQ(area->GetRecordSubKey(), "pump_b3");
    auto saved = Record("pump_b", 3);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->purchaseLevel, 0);
    // The fallback -1 cannot be mistaken for a count, so the 4 must come from the record. It is
    // written when the level opens, before anything is delivered.
    EXPECT_EQ(saved->GetNumResourcesRemainingForType(RT::CANISTER, -1), 4);
    EXPECT_FALSE(Record("pump_b", 0));

    area->ForcePurchase();
    saved = Record("pump_b", 3);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->purchaseLevel, 1);
    // The only level is bought, so the record keeps the level number and no list of open items.
    EXPECT_FALSE(saved->HasItemData());

    // An owner that names a level keeps its record there.
    FakeOwner* fixed = MakeOwner("crane_c");
    // The override 1 differs from the current level 3, so the two lookups below show which of them
    // named the record.
    fixed->levelOverride = 1;
    auto* other = MakeArea(fixed, {Level({{RT::OIL_BARREL, 1}})});
    other->EnableSpeechBubble(true);
    EXPECT_TRUE(Record("crane_c", 1));
    EXPECT_FALSE(Record("crane_c", 3));
}

// A quit while the last items fly: the bag has saved itself without them and the area has counted
// them, so the restarted area owes nothing and completes as soon as it is filled.
TEST_F(PurchaseAreaTest, AQuitWhileTheLastItemsFlyCompletesThePurchaseOnRestart) {
    {
        auto* area = MakeArea(MakeOwner(), {Level({{RT::OIL_BARREL, 2}}), Level({{RT::JERRY_CAN, 1}})});
        area->EnableSpeechBubble(true);
        Carrier* carrier = MakeCarrier();
        Carry(carrier, {RT::OIL_BARREL, RT::OIL_BARREL});
        area->OnPlayerEnter(carrier);
        // The loop ends as soon as the bag is empty, while the last barrel is still in the air.
        // Further steps would let it land and complete the purchase before the restart.
        for (int i = 0; i < 8 && !carrier->GetBag()->IsBagEmpty(); ++i) {
            area->TryInteract(carrier);
            Step();
        }
        ASSERT_TRUE(carrier->GetBag()->IsBagEmpty());
        ASSERT_EQ(area->GetPurchaseLevel(), 0) << "still flying";
    }
    Relaunch();
    auto bag = HybridSaveManager::GetSavedDataFromKey<CharacterBagSaveData>(
        "carrier_" + std::string(CharacterBag::SAVE_KEY_SUFFIX), 0);
    ASSERT_TRUE(bag);
    EXPECT_TRUE(bag->storeditemTypes.empty());

    FakeOwner* owner = MakeOwner();
    auto* area = MakeArea(owner, {Level({{RT::OIL_BARREL, 2}}), Level({{RT::JERRY_CAN, 1}})});
    area->EnableSpeechBubble(true);
    // Opening the level finds nothing left to deliver and completes it on the spot, without a
    // payer. It is a new purchase and not a replay, so the last field is false.
    EXPECT_THAT(owner->calls, ElementsAre(FakeOwner::Call{0, nullptr, false}));
    EXPECT_EQ(area->GetPurchaseLevel(), 1);
    ASSERT_TRUE(Record("machine_a"));
    EXPECT_EQ(Record("machine_a")->purchaseLevel, 1);
    // The barrels did not land before the quit, so their experience is not paid. The build's is.
    ASSERT_EQ(m_xp.size(), 1u);
    EXPECT_EQ(m_xp[0].amount, BUILD_XP);
}

// The same, one level further: the owner must see the saved level replayed before the new one.
TEST_F(PurchaseAreaTest, AnOwedPurchaseFoundAtLoadWaitsForTheReplay) {
    FakeOwner* first = MakeOwner();
    auto* area = MakeArea(first, {Level({{RT::OIL_BARREL, 1}}), Level({{RT::JERRY_CAN, 1}})});
    area->ForcePurchase();
    // The record is written by hand: the first level bought and no cans left to deliver in the
    // second, as a quit with the last can in flight would leave it.
    PurchaseAreaSaveData owed;
    owed.purchaseLevel = 1;
    owed.UpdateNumRequired(RT::JERRY_CAN, 0);
    HybridSaveManager::SaveDataUsingKey("machine_a", owed, 0);
    Relaunch();

    FakeOwner* owner = MakeOwner();
    area = MakeArea(owner, {Level({{RT::OIL_BARREL, 1}}), Level({{RT::JERRY_CAN, 1}})});
    area->EnableSpeechBubble(true);
    // The second level is already filled but may not complete yet. The owner would otherwise hear
    // of level 1 before level 0.
    EXPECT_TRUE(owner->calls.empty());
    Step();
    EXPECT_THAT(owner->calls,
                ElementsAre(FakeOwner::Call{0, nullptr, true}, FakeOwner::Call{1, nullptr, false}));
    EXPECT_TRUE(area->IsFullyPurchased());
}

// One saved record, with what the area should make of it. The barrel count is read after the
// bubble is opened, so -1 stands for a level without open barrels.
struct SavedCase {
    const char* name;
    const char* json;
    int level;            // after loading
    int barrelsRemaining; // with 5 required; -1: barrels not open
    int replays;          // OnPurchased calls from the replay
};

// Bad values are cut to the nearest allowed one or ignored, and the rest of the record is still
// used. Level 99 becomes 2, the number of levels in the table, and 1000 remaining becomes the 5
// required. Type 7 is skipped while the barrel entry beside it keeps its 2. A remaining count of
// -3 means that type is complete.
TEST_F(PurchaseAreaTest, SavedValuesAreCutToTheAreasTables) {
    const SavedCase cases[] = {
        {"level past the table", R"({"purchaseLevel": 99, "m_savedItems": null})", 2, -1, 1},
        {"negative level", R"({"purchaseLevel": -4, "m_savedItems": null})", 0, 5, 0},
        {"level of the wrong kind", R"({"purchaseLevel": "two"})", 0, 5, 0},
        {"remaining above required",
         R"({"purchaseLevel": 0, "m_savedItems": [{"type": 0, "numResourcesNeeded": 1000}]})", 0, 5, 0},
        {"negative remaining",
         R"({"purchaseLevel": 1, "m_savedItems": [{"type": 0, "numResourcesNeeded": -3}, {"type": 1, "numResourcesNeeded": 2}]})",
         1, -1, 1},
        {"unknown type",
         R"({"purchaseLevel": 0, "m_savedItems": [{"type": 7, "numResourcesNeeded": 1}, {"type": 0, "numResourcesNeeded": 2}]})",
         0, 2, 0},
        {"empty list", R"({"purchaseLevel": 0, "m_savedItems": []})", 0, 5, 0},
        {"not JSON", R"({"purchaseLevel": 1,)", 0, 5, 0},
    };
    int index = 0;
    for (const SavedCase& c : cases) {
        // Each case gets its own ID, case_a, case_b and so on, so no case finds the record of
        // another.
        const std::string id = "case_" + std::string(1, static_cast<char>('a' + index++));
        HybridSaveManager::SaveJsonUsingKey(id, c.json, 0);
        FakeOwner* owner = MakeOwner(id);
        auto* area =
            MakeArea(owner, {Level({{RT::OIL_BARREL, 5}}), Level({{RT::OIL_BARREL, 5}, {RT::JERRY_CAN, 2}})});
        // The replay comes a frame after the area is made, so the calls can be counted only after
        // some steps. A saved level of 2 still gives one call, not one for each level.
        Step(3);
        EXPECT_EQ(area->GetPurchaseLevel(), c.level) << c.name;
        EXPECT_EQ(static_cast<int>(owner->calls.size()), c.replays) << c.name;
        area->EnableSpeechBubble(true);
        EXPECT_EQ(Remaining(area, RT::OIL_BARREL), c.barrelsRemaining) << c.name;
    }
}

// A purchase is flushed at once; a process killed right after it keeps the new level.
TEST_F(PurchaseAreaTest, APurchaseIsOnDiskAtOnce) {
    auto* area = MakeArea(MakeOwner(), {Level({{RT::OIL_BARREL, 1}}), Level({{RT::OIL_BARREL, 1}})});
    area->EnableSpeechBubble(true);
    Carrier* carrier = MakeCarrier();
    Carry(carrier, {RT::OIL_BARREL});
    StandIn(area, carrier, 60);
    ASSERT_EQ(area->GetPurchaseLevel(), 1);
    DropWorld();
    // The store is dropped here without a save call, so the level read below has to come from the
    // flush made by the purchase itself.
    Corvane::ResetForTests();
    Corvane::Init(m_dir.Path());
    NewWorld();
    AddAnimation();
    ASSERT_TRUE(Record("machine_a"));
    EXPECT_EQ(Record("machine_a")->purchaseLevel, 1);
}

TEST_F(PurchaseAreaTest, ForcedPurchaseSkipsResourcesAndExperience) {
    FakeOwner* owner = MakeOwner();
    auto* area = MakeArea(owner, {Level({{RT::OIL_BARREL, 4}}), Level({{RT::OIL_BARREL, 4}})});
    area->EnableSpeechBubble(true);
    Carrier* carrier = MakeCarrier();
    // A carrier stands on the pad during the forced purchase, yet the owner is given null: nobody
    // paid, so nobody is named.
    area->OnPlayerEnter(carrier);
    area->ForcePurchase();
    EXPECT_THAT(owner->calls, ElementsAre(FakeOwner::Call{0, nullptr, false}));
    EXPECT_EQ(area->GetPurchaseLevel(), 1);
    EXPECT_TRUE(m_xp.empty());
    EXPECT_EQ(area->GetSpeechBubble()->GetRowCount(), 0);
    // The next level exists but has not been opened, so there are no requirements until the owner
    // shows its bubble.
    EXPECT_TRUE(area->GetOpenRequirements().empty());
}

TEST_F(PurchaseAreaTest, NothingIsSavedOnceTheStageIsComplete) {
    auto* area = MakeArea(MakeOwner(), {Level({{RT::OIL_BARREL, 3}})});
    area->EnableSpeechBubble(true);
    GameplayEvents::SendStageCompleteEvent();
    Carrier* carrier = MakeCarrier();
    Carry(carrier, {RT::OIL_BARREL});
    StandIn(area, carrier, 60);
    // The delivery still counts in memory, 3 to 2, while the record keeps the 3 written when the
    // level was opened.
    EXPECT_EQ(Remaining(area, RT::OIL_BARREL), 2);
    EXPECT_EQ(Record("machine_a")->GetNumResourcesRemainingForType(RT::OIL_BARREL, -1), 3);
}

// A component that stands in for the tutorial and notes each area it is told about, in order. It
// keeps plain pointers and does not own the areas.
class FakeRegistry : public engine::Component, public IPurchaseRegistry {
public:
    static constexpr const char* TYPE_NAME = "FakePurchaseRegistry";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void RegisterPurchase(PurchaseArea* purchaseArea) override { registered.push_back(purchaseArea); }
    std::vector<PurchaseArea*> registered;
};

TEST_F(PurchaseAreaTest, PurchasesReachTheTutorialAFrameLater) {
    // The registry belongs to the world, so it has to be created and registered again after a
    // relaunch.
    const auto tutorial = [] {
        auto* registry = engine::GameObject::Create("Tutorial")->AddComponent<FakeRegistry>();
        GameManager::Instance()->RegisterFTUEController(registry);
        return registry;
    };
    FakeRegistry* registry = tutorial();
    auto* area = MakeArea(MakeOwner(), {Level({{RT::OIL_BARREL, 1}}), Level({{RT::OIL_BARREL, 1}})});
    area->ForcePurchase();
    // The notice to the tutorial is put off to the next step, so right after the purchase the list
    // is still empty.
    EXPECT_TRUE(registry->registered.empty());
    Step();
    EXPECT_THAT(registry->registered, ElementsAre(area));

    Relaunch();
    registry = tutorial();
    FakeOwner* owner = MakeOwner();
    area = MakeArea(owner, {Level({{RT::OIL_BARREL, 1}}), Level({{RT::OIL_BARREL, 1}})});
    Step();
    ASSERT_EQ(owner->calls.size(), 1u);
    // After a restart there are two waits in a row: the first step replays the purchase to the
    // owner, and the next one reports it to the tutorial.
    EXPECT_TRUE(registry->registered.empty());
    Step();
    EXPECT_THAT(registry->registered, ElementsAre(area));
}

// --- the vehicle's area

class PurchaseAreaVehicleTest : public PurchaseFixture {};

TEST_F(PurchaseAreaVehicleTest, ListsTheObjectiveAndTakesAnyItemWhileOpen) {
    LevelRequirementsDataAsset objective;
    // The counts stand for barrels, jerry cans and canisters in that order, so 3, 1, 0 asks for
    // three barrels and one can.
    objective.SetData(LevelRequirementsData{{3, 1, 0}});
    FakeOwner* owner = MakeOwner("truck_a");
    engine::GameObject* go = engine::Instantiate("Prefabs/Purchasing/PurchaseAreaVehicle");
    auto* area = go->GetComponent<PurchaseAreaVehicle>();
    // The objective is given before Initialize, because it takes the place of the level tables
    // that other areas are made with.
    area->SetLevelRequirementsData(&objective);
    area->Initialize(owner, false);
    area->EnableSpeechBubble(true);
    EXPECT_EQ(area->GetSpeechBubble()->GetRowCount(), 2) << "no canisters are required";
    EXPECT_EQ(RowText(area, RT::OIL_BARREL), "3");
    // This area takes items the objective does not list. The canister is accepted although its
    // count is 0.
    EXPECT_TRUE(area->CheckResourceNeeded(RT::CANISTER));

    Carrier* carrier = MakeCarrier();
    // The canister is on top and leaves first, then the can and the three barrels complete the
    // objective, so the bag ends up empty.
    Carry(carrier, {RT::OIL_BARREL, RT::OIL_BARREL, RT::OIL_BARREL, RT::JERRY_CAN, RT::CANISTER});
    StandIn(area, carrier);
    EXPECT_THAT(owner->calls, ElementsAre(FakeOwner::Call{0, carrier, false}));
    EXPECT_TRUE(carrier->GetBag()->IsBagEmpty());
    // The canister went first; it was not asked for and stays where it landed.
    std::vector<ResourceItem*> landed;
    go->GetComponentsInChildren(landed, false);
    // The items that were asked for are no longer found under the vehicle, which leaves the one
    // canister.
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0]->GetResourceType(), RT::CANISTER);
    EXPECT_FALSE(area->CanShowSpeechBubble());
    area->EnableSpeechBubble(true);
    EXPECT_EQ(area->GetSpeechBubble()->GetRowCount(), 0);
    Leave(area);
    area->OnPlayerEnter(carrier);
    EXPECT_FALSE(area->CanTransactionHappen()) << "a bought vehicle takes nothing more";
}

TEST_F(PurchaseAreaVehicleTest, ObjectiveRowsAreCutIntoTheTable) {
    TQGameSettings::LevelObjectiveSettings objectives;
    EXPECT_EQ(PurchaseAreaVehicle::ObjectiveCount(objectives, 0, RT::OIL_BARREL), 0) << "no rows";
    // The first row gives 8 barrels; the second gives 12 barrels, 6 cans and a negative canister
    // count that has to come out as 0.
    objectives.levelRequirements = {{8, 0, 0}, {12, 6, -2}};
    const struct {
        int index;
        RT type;
        int count;
    } cases[] = {{0, RT::OIL_BARREL, 8},
                 {1, RT::JERRY_CAN, 6},
                 {7, RT::OIL_BARREL, 12},
                 {-3, RT::OIL_BARREL, 8},
                 {1, RT::CANISTER, 0}};
    // The index is cut to the rows there are: 7 uses the last row and gives 12, and -3 uses the
    // first and gives 8.
    for (const auto& c : cases) {
        EXPECT_EQ(PurchaseAreaVehicle::ObjectiveCount(objectives, c.index, c.type), c.count) << c.index;
    }
}

TEST_F(PurchaseAreaVehicleTest, AnObjectiveOfNothingCompletesAtOnce) {
    LevelRequirementsDataAsset objective;
    objective.SetData(LevelRequirementsData{{0, 0, 0}});
    FakeOwner* owner = MakeOwner("truck_a");
    auto* area =
        engine::Instantiate("Prefabs/Purchasing/PurchaseAreaVehicle")->GetComponent<PurchaseAreaVehicle>();
    area->SetLevelRequirementsData(&objective);
    area->Initialize(owner, false);
    // With all counts at zero there is no delivery that could complete the level, so opening it
    // has to do so. Otherwise the stage could not go on.
    area->EnableSpeechBubble(true);
    EXPECT_THAT(owner->calls, ElementsAre(FakeOwner::Call{0, nullptr, false}));
}

} // namespace
