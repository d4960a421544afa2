// Upgrades in play: once a machine stands, the stage's opening state offers its next purchase level
// and its output's capacity, as the tutorial's repeated steps would; a capacity purchase adds a layer
// and shows its notice, and a relaunch restores the bought layers before the output's contents.
#include "MachineFixture.h"

#include "engine/ui/Text.h"
#include "game/machines/StageInitialState.h"
#include "game/purchasing/SpeechBubbleAnimator.h"
#include "game/purchasing/TextBubbleAnimator.h"
#include "game/util/animation/AnimatorHelper.h"

using namespace machinetest;

namespace {

// A missing area or one without a zone object counts as closed, and so does a zone under an
// inactive parent, because the check is on the hierarchy and not on the zone's own flag.
bool IsOpen(PurchaseArea* area) {
    engine::GameObject* zone = area ? area->GetArea() : nullptr;
    return zone && zone->IsActiveInHierarchy();
}

// The blocked states count too, so the tests don't depend on whether the machine has input or room
// when they look; every other state means it is not standing yet.
bool Stands(MachineBase* machine) {
    return machine->GetState() == MS::PROCESSING || machine->GetState() == MS::BLOCK_INPUT ||
           machine->GetState() == MS::BLOCK_OUTPUT || machine->GetState() == MS::PROCESSED;
}

class UpgradesTest : public MachineFixture {
protected:
    // Only the id and the initial state are chosen here: the machine type and the accepted
    // extension type are read from the component and handed back, so the prefab's values survive.
    DistillationPlant* HiddenStill(const std::string& id) {
        return Spawn<DistillationPlant>(
            "Prefabs/Machines/DistillationPlant", {0, 0, 0}, [&](engine::GameObject* go) {
                auto* still = go->GetComponent<DistillationPlant>();
                still->SetIdentity(id, still->GetMachineType(), still->GetExtensionAcceptedType(),
                                   MachineBase::InitialState::DEFAULT);
            });
    }
    void OpeningState() {
        engine::GameObject::Create("StageInitialState")->AddComponent<StageInitialState>();
    }
    // Needs a TextBubbleAnimator on the output or below it; when that has no AnimatorHelper the
    // name is empty.
    static std::string NoticeState(StorageAreaOutput* output) {
        auto* helper = output->GetGameObject()
                           ->GetComponentInChildren<TextBubbleAnimator>(true)
                           ->GetComponent<TQCore::AnimatorHelper>();
        return helper ? helper->GetCurrentStateName() : std::string();
    }
};

TEST_F(UpgradesTest, AStandingMachineOffersEachNextLevelAndItsOutputsCapacity) {
    DistillationPlant* still = HiddenStill("still_a");
    OpeningState();
    Step(4);
    PurchaseArea* area = still->GetPurchaseArea();
    PurchaseArea* capacity = still->GetStorageOutput()->GetUpgradePurchaseArea();
    ASSERT_NE(capacity, nullptr) << "the output sells capacity";
    ASSERT_TRUE(IsOpen(area)) << "a hidden machine is offered";
    EXPECT_FALSE(IsOpen(capacity)) << "no capacity for a machine that is not there";
    // Two levels are needed below: the first purchase builds the machine, the second replaces its
    // model.
    ASSERT_GE(area->GetNumPurchaseLevels(), 2);

    area->ForcePurchase();
    Step();
    EXPECT_FALSE(IsOpen(area)) << "closed while it builds";
    ASSERT_LT(StepUntil([&] { return Stands(still); }), 2000);
    Step(2);
    EXPECT_TRUE(IsOpen(area)) << "the next level is for sale";
    EXPECT_FALSE(area->GetOpenRequirements().empty()) << "with its requirements in the bubble";
    EXPECT_TRUE(IsOpen(capacity));

    // A capacity layer, live: one more layer of slots and the notice.
    const int before = still->GetStorageOutput()->GetMaxQuantity();
    capacity->ForcePurchase();
    // The expected growth is a third of the old capacity, so 9 slots must become 12. No frame is
    // stepped in between, so the capacity has to change within the purchase call.
    EXPECT_EQ(still->GetStorageOutput()->GetMaxQuantity(), before + before / 3);
    Step(10); // past the cross-fade
    EXPECT_EQ(NoticeState(still->GetStorageOutput()), TextBubbleAnimator::ANIM_NOTIFICATION);

    // The machine's last level: the new model replaces the old, the cycle goes on, nothing more is sold.
    engine::GameObject* firstModel = still->GetCurrentModel();
    area->ForcePurchase();
    Step(3);
    EXPECT_NE(still->GetCurrentModel(), firstModel);
    EXPECT_TRUE(area->IsFullyPurchased());
    Step(30);
    EXPECT_TRUE(Stands(still));
}

TEST_F(UpgradesTest, BoughtLayersComeBackBeforeTheOutputsContents) {
    // Both runs spawn through this, so the second station has the same id as the first and finds
    // what was saved under it.
    auto spawn = [this] {
        return SpawnBuiltMachine<CentralOilStation>("Prefabs/Machines/CentralOilStation", {0, 0, 0},
                                                    "station_a");
    };
    int full = 0;
    {
        CentralOilStation* station = spawn();
        ASSERT_LT(StepUntil([&] { return station->GetStorageOutput()->GetSlots().size() > 0; }), 100);
        PurchaseArea* capacity = station->GetStorageOutput()->GetUpgradePurchaseArea();
        ASSERT_NE(capacity, nullptr);
        capacity->ForcePurchase();
        capacity->ForcePurchase();
        StorageAreaOutput* output = station->GetStorageOutput();
        ASSERT_EQ(output->GetUpgradeLevel(), 2);
        // Filling to the last slot makes the order of the restore visible: with 9 slots and two
        // layers of 3, for example, 15 barrels are stored, and putting them back before the layers
        // would leave room for only 9.
        while (output->DoesHaveSpace()) {
            output->StoreItem(carrytest::MakeItem(RT::OIL_BARREL));
        }
        full = output->GetNumStoredResources(RT::OIL_BARREL);
        Step(5);
    }
    Relaunch();

    CentralOilStation* station = spawn();
    Step(6);
    EXPECT_EQ(station->GetStorageOutput()->GetUpgradeLevel(), 2);
    EXPECT_EQ(station->GetStorageOutput()->GetNumStoredResources(RT::OIL_BARREL), full)
        << "the layers bought were restored after the items";
}

// The count bubble over a machine's input: out of sight until the machine stands, then current / maximum
// with a pulse for every item that arrives.
TEST_F(UpgradesTest, TheInputsBubbleShowsItsCountOnceTheMachineStands) {
    DistillationPlant* still = HiddenStill("still_a");
    Step(2);
    StorageAreaInput* input = still->GetStorageInput();
    auto* bubble = input->GetGameObject()->GetComponentInChildren<SpeechBubbleAnimator>(true);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->IsHiddenOrDisappearing());
    // A label that can't be found reads as a question mark, so a wrong path fails the comparison
    // instead of crashing the test.
    auto text = [&](const char* name) {
        engine::Transform* t = bubble->GetTransform()->Find(std::string("Canvas/Panel/") + name);
        auto* label = t ? t->GetGameObject()->GetComponent<engine::ui::Text>() : nullptr;
        return label ? label->GetText() : std::string("?");
    };
    EXPECT_EQ(text("Max"), std::to_string(input->GetMaxQuantity()));

    still->GetPurchaseArea()->ForcePurchase();
    ASSERT_LT(StepUntil([&] { return Stands(still); }), 2000);
    EXPECT_EQ(bubble->GetRequestedState(), SpeechBubbleAnimator::ANIM_APPEAR);
    ASSERT_TRUE(input->DoesHaveSpace());
    // The two calls go together: the first puts the item into a slot, and the second is handed it
    // back from slot 0, the first to be filled since the input was empty.
    input->PreReceiveItem(carrytest::MakeItem(RT::OIL_BARREL));
    input->ReceiveItem(input->GetSlots()[0].GetStoredItem());
    EXPECT_EQ(text("Current"), "1");
    EXPECT_EQ(bubble->GetRequestedState(), SpeechBubbleAnimator::ANIM_PULSE);
}

} // namespace
