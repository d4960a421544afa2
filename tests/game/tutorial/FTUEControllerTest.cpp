// The tutorial's steps over purchase areas built in code: order and gating, a purchase made before
// its step shows, shared items, the camera's requests, and a relaunch in the middle.
#include "game/tutorial/TutorialFixture.h"

#include "engine/core/Transform.h"

namespace {

using namespace tutorialtest;

class FTUEControllerTest : public TutorialFixture {};

TEST_F(FTUEControllerTest, StepsShowInOrderAsTheirRequirementsAreMet) {
    Guarded drill = MakeGuarded("drill");
    Guarded plant = MakeGuarded("plant", 2);
    Guarded truck = MakeGuarded("truck");
    FTUEController* tutorial = MakeController(
        {Step(drill.item), Step(plant.item, {drill.area}), Step(truck.item, {}, /*connections*/ 1)});
    PurchaseFixture::Step(2);
    EXPECT_FALSE(Open(drill.area) || Open(plant.area) || Open(truck.area)) << "closed until play starts";
    EXPECT_EQ(Next(tutorial), 0);
    EXPECT_FALSE(tutorial->IsFocusing()) << "nothing focuses before play";

    StartPlay();
    EXPECT_TRUE(drill.item->IsShowingFTUE());
    EXPECT_TRUE(Open(drill.area));
    EXPECT_TRUE(HintShown(drill.item));
    EXPECT_FALSE(Open(plant.area));
    EXPECT_FALSE(Open(truck.area));

    // The plant bought before its step shows (its area forced open from outside) counts for nothing:
    // the step shows later and is done by the plant's next level.
    Buy(plant.area);
    EXPECT_FALSE(tutorial->IsStepComplete(1));

    const std::uint64_t built = Count("BuildingBuiltEvent");
    Buy(drill.area);
    EXPECT_TRUE(tutorial->IsStepComplete(0));
    EXPECT_TRUE(Saved("drill00")) << "key, step index and level, no separators";
    EXPECT_FALSE(Open(drill.area));
    EXPECT_FALSE(HintShown(drill.item));
    EXPECT_GT(Count("BuildingBuiltEvent"), built);
    EXPECT_TRUE(plant.item->IsShowingFTUE());
    EXPECT_TRUE(Open(plant.area));
    EXPECT_EQ(Next(tutorial), 1);

    tutorial->IncreaseConnections(1);
    EXPECT_TRUE(truck.item->IsShowingFTUE());
    EXPECT_EQ(Next(tutorial), 1) << "the earlier step stays next";

    Buy(plant.area);
    EXPECT_TRUE(tutorial->IsStepComplete(1));
    EXPECT_EQ(Next(tutorial), 2);
    EXPECT_FALSE(tutorial->AreAllStepsComplete());

    // Once the stage is complete, nothing is shown or hidden any more by evaluations.
    Guarded late = MakeGuarded("late");
    tutorial->EditSteps().push_back(Step(late.item));
    GameplayEvents::SendStageCompleteEvent();
    tutorial->IncreaseConnections(1);
    EXPECT_FALSE(late.item->IsShowingFTUE());

    // A stage without steps.
    FTUEController* empty = MakeController({});
    EXPECT_TRUE(empty->AreAllStepsComplete());
    EXPECT_EQ(empty->GetNextFTUEStep(), nullptr);
    EXPECT_FALSE(empty->IsFocusing());
}

TEST_F(FTUEControllerTest, AnItemSharedBySteps_ServesThemInTurnEachUnderItsOwnKey) {
    Guarded station = MakeGuarded("station", 3);
    Guarded pipe = MakeGuarded("pipe");
    auto build = [&] {
        return MakeController(
            {Step(station.item), Step(pipe.item, {station.area}), Step(station.item, {pipe.area})});
    };
    FTUEController* tutorial = build();
    StartPlay();
    Buy(station.area);
    EXPECT_TRUE(Saved("station00"));
    EXPECT_EQ(station.item->GetFTUEID(), 2);
    EXPECT_FALSE(station.item->IsShowingFTUE()) << "step 2 waits for the pipe, its own requirement";
    EXPECT_FALSE(Open(station.area));
    EXPECT_EQ(Next(tutorial), 1);

    Buy(pipe.area);
    EXPECT_TRUE(station.item->IsShowingFTUE());
    EXPECT_TRUE(Open(station.area));
    EXPECT_EQ(Next(tutorial), 2);

    // Again after a relaunch: the first step is found done, hidden at once, and the item moves on
    // to step 2, which shows once the restored pipe is registered.
    Relaunch();
    station = MakeGuarded("station", 3);
    pipe = MakeGuarded("pipe");
    tutorial = build();
    PurchaseFixture::Step(3); // restored purchases reach the tutorial
    EXPECT_EQ(station.item->GetFTUEID(), 2);
    EXPECT_FALSE(HintShown(pipe.item));
    EXPECT_TRUE(station.item->IsShowingFTUE());
    EXPECT_EQ(Next(tutorial), 2);
    EXPECT_EQ(tutorial->GetNumPipeConnections(), 0) << "counters are not saved";
}

TEST_F(FTUEControllerTest, TheCameraGoesToARevealedItemOnceAndOnlyWhilePlaying) {
    Guarded first = MakeGuarded("first");
    Guarded second = MakeGuarded("second");
    FTUEStep a = Step(first.item);
    FTUEStep b = Step(second.item, {first.area});
    for (FTUEStep* step : {&a, &b}) {
        step->focusCamera = true;
        step->delayBeforeCameraMove = 1.0f;
        step->delayAfterCameraMove = 0.5f;
    }
    std::vector<engine::Transform*> flights;
    GameplayEvents::SubscribeFocusCameraTargetEvent(GameplayEvents::TransformFloatDelegate::Bind(
        this, [&](engine::Transform* target, float, float) { flights.push_back(target); }));
    FTUEController* tutorial = MakeController({a, b});

    // Shown while the stage loads (a restored purchase): revealed after its delay, flown to at the start.
    tutorial->RegisterPurchase(nullptr);
    PurchaseFixture::Step(70);
    EXPECT_TRUE(HintShown(first.item));
    EXPECT_TRUE(flights.empty());
    StartPlay();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0], first.item->GetTransform());
    EXPECT_TRUE(tutorial->IsFocusing());

    // Done while its reveal is still pending: the hint never appears and the camera stays.
    Buy(first.area);
    EXPECT_TRUE(second.item->IsShowingFTUE());
    Buy(second.area);
    PurchaseFixture::Step(90);
    EXPECT_FALSE(HintShown(second.item));
    EXPECT_EQ(flights.size(), 1u);
    EXPECT_FALSE(tutorial->IsFocusing());
    EXPECT_TRUE(tutorial->AreAllStepsComplete());
    GameplayEvents::UnsubscribeFocusCameraTargetEvent(
        GameplayEvents::TransformFloatDelegate::Bind(this, [](engine::Transform*, float, float) {}));
}

} // namespace
