/*
 * Drops crates of extra resources on a bare stage and checks what they cost, what they spill and
 * when the next may fall. LandedCrate has a controller drop one and waits out its landing, Open
 * stands the player in its zone until the countdown has filled, and the tests then read the
 * crate's storage output, the opened count, the saved flags or the analytics file. The saved
 * GAINED_EXTRA_RESOURCES_RV flag decides between a free crate and a video offer, so tests that
 * need a paid first crate set it before the drop.
 */
#include "game/vehicles/drops/DropsFixture.h"

#include "engine/ui/Text.h"
#include "game/purchasing/SpeechBubble.h"
#include "game/purchasing/SpeechBubbleRow.h"
#include "game/resources/storage/StorageAreaOutput.h"
#include "game/services/AdService.h"
#include "game/vehicles/drops/ExtraResourcesDropZone.h"
#include "game/vehicles/drops/ExtraResourcesSpawner.h"
#include "game/vehicles/drops/ExtraResourcesStation.h"

#include <fstream>
#include <sstream>

using namespace dropstest;
using RT = GameEnums::ResourceType;

namespace {

class ExtraResourcesTest : public DropsFixture {
protected:
    // The callback runs when the crate is opened, not when it lands, and m_opened adds up over all
    // crates of a test. A failed cast is only noted by EXPECT, since ASSERT cannot be used in a
    // function that returns a value.
    ExtraResourcesDropZone* LandedCrate(PackageDropController* controller) {
        auto* crate =
            dynamic_cast<ExtraResourcesDropZone*>(controller->DropNewPackage([this] { ++m_opened; }));
        EXPECT_NE(crate, nullptr);
        Seconds(LANDING_SECONDS + 0.5f); // and the bubble's appear
        return crate;
    }
    // Stands the player in the crate until its countdown has filled.
    void Open(Player* player, ExtraResourcesDropZone* crate) {
        MoveTo(player, ZoneOf(crate));
        // Stops once the crate has opened, or half a second past its countdown. The result is
        // dropped, so a crate that stays shut has to be caught by the caller's own checks.
        StepUntil([crate] { return crate->IsOpened(); }, crate->GetInteractionTime() + 0.5f);
        MoveTo(player, {0, 0, -8});
        Seconds(1);
    }
    static int Spilled(ExtraResourcesDropZone* crate) {
        // COUNT stands for all kinds together: 5 barrels and 3 cans read as 8.
        return crate->GetSpawner()->GetStorageOutput()->GetNumStoredResources(RT::COUNT);
    }
    // Lists the rows in this fixed order and skips kinds the bubble has no row for, so comparing
    // the whole list also proves that the other kinds are not shown.
    static std::vector<std::string> RowTexts(SpeechBubble* bubble) {
        std::vector<std::string> texts;
        for (RT type : {RT::OIL_BARREL, RT::JERRY_CAN, RT::CANISTER}) {
            if (SpeechBubbleRow* row = bubble->GetRow(type)) {
                texts.push_back(row->GetIcon() + " " + row->GetQuantityText()->GetText());
            }
        }
        return texts;
    }
    std::string Analytics() const {
        std::ifstream in(m_dir.Path() + "/analytics.jsonl");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    int m_opened = 0;
};

// The first crate of the game is free and spills at once; from then on a crate is a video offer.
TEST_F(ExtraResourcesTest, TheFirstCrateIsFreeAndLaterOnesAskForAVideo) {
    UseSettings(
        R"({"gushwellSettings": {"extraResourcesSettings": {"resourceRewardsPreFurnace": [5, 3, 2]}}})");
    // Two points, because the first crate keeps its own while its goods lie there.
    PackageDropController* controller =
        MakeController("Prefabs/Drops/ExtraResourcesCrate", {{0, 0, 0}, {8, 0, 0}});
    Player* player = SpawnPlayer({0, 0, -8});

    ExtraResourcesDropZone* free = LandedCrate(controller);
    ASSERT_NE(free->GetActiveSpeechBubble(), nullptr);
    EXPECT_EQ(free->GetActiveSpeechBubble()->GetGameObject()->GetName(), "FreeBubble");
    EXPECT_EQ(RowTexts(free->GetActiveSpeechBubble()), std::vector<std::string>{"icon_oil_barrel 5"})
        << "barrels only until a distillation plant stands";
    Open(player, free);
    EXPECT_EQ(Spilled(free), 5);
    EXPECT_EQ(m_opened, 1);
    EXPECT_TRUE(player->CanMove());
    EXPECT_TRUE(Corvane::GetBool(SaveKeys::GAINED_EXTRA_RESOURCES_RV, false));
    EXPECT_NE(Analytics().find("extra_resources"), std::string::npos) << "the free crate is reported too";

    // A plant built while the next crate lies there adds its row.
    ExtraResourcesDropZone* paid = LandedCrate(controller);
    EXPECT_EQ(paid->GetActiveSpeechBubble()->GetGameObject()->GetName(), "RVBubble");
    // The machine has to be registered before the event, which itself says nothing about what was
    // built.
    HybridSaveManager::RegisterMachine(carrytest::MakeMachine("s2_distillation"));
    GameplayEvents::SendBuildingBuiltEvent();
    // A video offer writes its amounts with a plus. The third amount, 2, stays out, as this plant
    // adds only the cans.
    EXPECT_EQ(RowTexts(paid->GetActiveSpeechBubble()),
              (std::vector<std::string>{"icon_oil_barrel +5", "icon_jerry_can +3"}));
    Open(player, paid);
    EXPECT_EQ(Spilled(paid), 8) << "the video was watched";
    EXPECT_EQ(m_opened, 2);
    EXPECT_TRUE(player->CanMove());
}

// A failed video leaves the crate closed until the player steps out and back in.
TEST_F(ExtraResourcesTest, AFailedVideoNeedsTheZoneEnteredAgain) {
    Corvane::SetBool(SaveKeys::GAINED_EXTRA_RESOURCES_RV, true);
    PackageDropController* controller = MakeController("Prefabs/Drops/ExtraResourcesCrate", {{0, 0, 0}});
    Player* player = SpawnPlayer({0, 0, -8});
    ExtraResourcesDropZone* crate = LandedCrate(controller);
    MoveTo(player, ZoneOf(crate));
    Seconds(crate->GetInteractionTime() - 0.2f);
    // The countdown fills just as the video fails.
    crate->OnRewardAdFailed(player);
    // The player has not moved, so it is the failure alone that bars another try.
    EXPECT_FALSE(crate->CanRetry());
    EXPECT_FALSE(crate->CanInteract());
    EXPECT_TRUE(player->CanMove());
    MoveTo(player, {0, 0, -8});
    // Leaving the zone is enough to lift the bar; a few frames let the crate notice.
    Step(3);
    EXPECT_TRUE(crate->CanRetry());
    EXPECT_TRUE(crate->CanInteract());
}

// Videos gone while a paid crate lies on the ground: filling its countdown spills nothing, reports
// nothing, lets the player go at once, and the crate is offered again once videos are back.
TEST_F(ExtraResourcesTest, ACrateOpenedWhileNoVideoIsAvailableGivesNothingAndHoldsNoOne) {
    Corvane::SetBool(SaveKeys::GAINED_EXTRA_RESOURCES_RV, true);
    PackageDropController* controller = MakeController("Prefabs/Drops/ExtraResourcesCrate", {{0, 0, 0}});
    Player* player = SpawnPlayer({0, 0, -8});
    ExtraResourcesDropZone* crate = LandedCrate(controller);
    Trellis::Ads()->SetAvailability(false, true);
    MoveTo(player, ZoneOf(crate));
    Seconds(crate->GetInteractionTime() + 0.5f);
    EXPECT_FALSE(crate->IsOpened());
    EXPECT_TRUE(player->CanMove()) << "not held by a video that never came";
    EXPECT_EQ(Spilled(crate), 0);
    EXPECT_EQ(m_opened, 0);

    Trellis::Ads()->SetAvailability(true, true);
    MoveTo(player, {0, 0, -8});
    Step(3);
    Open(player, crate);
    EXPECT_GT(Spilled(crate), 0) << "the video was watched this time";
    EXPECT_EQ(m_opened, 1);
    EXPECT_TRUE(player->CanMove());
    const std::string analytics = Analytics();
    // Checked first, since two searches that both find nothing would also be equal. With a match,
    // equal first and last positions mean a single entry, so the attempt without a video wrote
    // none.
    ASSERT_NE(analytics.find("extra_resources"), std::string::npos);
    EXPECT_EQ(analytics.find("extra_resources"), analytics.rfind("extra_resources")) << "reported once";
}

TEST_F(ExtraResourcesTest, ASpillBiggerThanItsOutputLeavesTheRestBeside) {
    UseSettings(R"({"gushwellSettings": {"extraResourcesSettings": {"resourceRewardsPreFurnace": [30]}}})");
    PackageDropController* controller = MakeController("Prefabs/Drops/ExtraResourcesCrate", {{0, 0, 0}});
    Player* player = SpawnPlayer({0, 0, -8});
    ExtraResourcesDropZone* crate = LandedCrate(controller);
    EXPECT_EQ(crate->GetSpawner()->GetGeneratedResourcesToSpawn(), std::vector<int>{30})
        << "a short list gives amounts only for the types it covers";
    StorageAreaOutput* output = crate->GetSpawner()->GetStorageOutput();
    const int room = output->GetMaxQuantity();
    ASSERT_LT(room, 30);
    Open(player, crate);
    EXPECT_EQ(Spilled(crate), room);
    std::vector<ResourceItem*> items;
    m_world->FindObjectsOfType(items);
    int outside = 0;
    for (ResourceItem* item : items) {
        // Counts the items lying in the world without a storage area. Inactive items are not part
        // of the spill and are left out.
        outside += item->GetGameObject()->IsActiveInHierarchy() && !item->GetStorageArea() ? 1 : 0;
    }
    EXPECT_EQ(outside, 30 - room);
}

// No crate falls while no video could be shown, not even the free one; with the points all taken the
// station clears away the crates whose goods have gone.
TEST_F(ExtraResourcesTest, TheStationWaitsForAVideoAndForAFreePoint) {
    UseSettings(
        R"({"gushwellSettings": {"extraResourcesSettings": {"timeMSBetweenExtraResourcesShown": 1000}}})");
    PackageDropController* controller = MakeController("Prefabs/Drops/ExtraResourcesCrate", {{0, 0, 0}});
    Player* player = SpawnPlayer({0, 0, -8});
    Trellis::Ads()->SetAvailability(false, true);
    auto* station = engine::GameObject::Create("Station")->AddComponent<ExtraResourcesStation>();
    station->SetDropController(controller);
    // Runs well past the delay before the first crate, so only the missing video can be holding it
    // back.
    Seconds(ExtraResourcesStation::MS_BEFORE_INITIAL_SHOW / 1000.0f + 5);
    EXPECT_TRUE(controller->GetAllActiveDroppables().empty());
    Trellis::Ads()->SetAvailability(true, true);
    // Three frames are enough: the delay has already run out, so the crate falls as soon as a
    // video is there.
    Step(3);
    ASSERT_EQ(controller->GetAllActiveDroppables().size(), 1u);

    auto* crate = dynamic_cast<ExtraResourcesDropZone*>(controller->GetAllActiveDroppables()[0]);
    Seconds(LANDING_SECONDS + 0.5f);
    Open(player, crate);
    // The handle turns false once the crate is destroyed, where the raw pointer would dangle.
    engine::Handle<ExtraResourcesDropZone> first(crate);
    Seconds(ExtraResourcesStation::WAIT_CAN_DROP_SECONDS + 2);
    EXPECT_TRUE(first) << "its goods still lie there: it keeps the only point";
    EXPECT_FALSE(controller->CanDrop());

    StorageAreaOutput* output = crate->GetSpawner()->GetStorageOutput();
    // Takes each item out of its slot before handing it back to the pool, so the output keeps no
    // item that the pool may give out again. Empty slots give null and are skipped.
    for (int i = 0; i < static_cast<int>(output->GetSlots().size()); ++i) {
        if (ResourceItem* item = output->GetStoredItemAt(i)) {
            output->RemoveResourceFromArea(i);
            ResourcePools::ReturnToPool(item);
        }
    }
    // Once the wait is over the emptied crate is cleared and the next one takes its point, so from
    // here on the crate pointer must not be used.
    Seconds(ExtraResourcesStation::WAIT_CAN_DROP_SECONDS + 1);
    EXPECT_FALSE(first);
    ASSERT_EQ(controller->GetAllActiveDroppables().size(), 1u) << "the next crate fell onto the freed point";
    EXPECT_NE(controller->GetAllActiveDroppables()[0], nullptr);
    EXPECT_TRUE(Corvane::GetBool(SaveKeys::SHOTWN_FTUE_EXTRA_RESOURCES_RV, false));
}

} // namespace
