// The authored first stage's tutorial, played from the main scene: the guide arrow leads through
// every step in order, no step leaves the worker held or the camera away from it, and a relaunch in
// the middle brings back only what is left.
#include "game/core/FlowFixture.h"

#include "game/core/IFTUEItem.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/components/CameraComponent.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/core/camera/VirtualCameraBrain.h"
#include "game/machines/MachineBase.h"
#include "game/machines/extensions/MachineExtensionConnectorArea.h"
#include "game/machines/extensions/OilPipeExtension.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaOutput.h"
#include "game/tutorial/FTUEController.h"
#include "game/tutorial/FTUEItemBase.h"
#include "game/tutorial/guide/FTUEHintText.h"
#include "game/tutorial/guide/PlayerFTUEArrow.h"

#include <memory>
#include <string>

namespace {

class FirstStageTutorialTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        AddAnimation();
    }
    void TearDown() override {
        DropAnimation();
        FlowFixture::TearDown();
    }
    void AddAnimation() {
        m_animation = std::make_unique<engine::AnimationSystem>();
        m_world->AddSystem(m_animation.get());
    }
    void DropAnimation() {
        if (m_world && m_animation) {
            m_world->RemoveSystem(m_animation.get());
        }
        m_animation.reset();
    }
    // Quit (the save store flushed, every object gone) and launch again on the same folder.
    void Relaunch() {
        DropAnimation();
        m_world.reset();
        HybridSaveManager::ClearRegisteredMachines();
        Corvane::Shutdown();
        Corvane::Init(m_dir.Path());
        GameplayEvents::ResetRaiseCounts();
        m_world = std::make_unique<engine::World>();
        AddAnimation();
    }

    FTUEController* Tutorial() const { return Game().GetLevelFTUEController(); }
    Player* Worker() const { return m_world->FindObjectOfType<Player>(); }
    template <class T> T* Named(const char* name) const {
        engine::GameObject* go = m_world->Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The name of the next step's item, "" for none.
    std::string Next() const {
        const FTUEStep* next = Tutorial() ? Tutorial()->GetNextFTUEStep() : nullptr;
        return next && next->ftueItem ? next->ftueItem->GetGameObject()->GetName() : std::string();
    }
    // Play goes on until the worker may walk and the camera films it again: nothing holds them.
    bool Settled() {
        return RunUntil([this] {
            const Player* worker = Worker();
            const CameraBrain* brain = engine::CameraComponent::Main()->GetComponent<CameraBrain>();
            return worker && worker->CanMove() && !brain->IsBlending() &&
                   brain->GetLiveCamera()->GetGameObject()->GetName() == "FollowShot";
        });
    }
    // The guide arrow points at the item of `name`.
    ::testing::AssertionResult ArrowAt(const std::string& name) {
        if (!RunUntil([&] { return Next() == name; }, 600)) {
            return ::testing::AssertionFailure() << "next step is \"" << Next() << "\", not " << name;
        }
        Frames(2);
        const PlayerFTUEArrow* arrow = PlayerFTUEArrow::Current();
        const engine::Transform* target = arrow ? arrow->GetCurrentTarget() : nullptr;
        if (!target || target->GetGameObject()->GetName() != name) {
            return ::testing::AssertionFailure()
                   << "the arrow points at " << (target ? target->GetGameObject()->GetName() : "nothing");
        }
        return ::testing::AssertionSuccess();
    }

    // The worker drills the deposit and walks off; its pipe is built.
    void Drill(const char* pipeName) {
        auto* pipe = Named<OilPipeExtension>(pipeName);
        ASSERT_NE(pipe, nullptr);
        ASSERT_TRUE(RunUntil([this] { return Worker()->CanMove(); }));
        ASSERT_TRUE(pipe->TryInteract(Worker()));
        ASSERT_TRUE(RunUntil([pipe] { return pipe->GetUpgradeLevel() > 0; }, 1200)) << pipeName << " built";
    }
    // The rope end carried to the station and plugged in; while it is carried the arrow leads to
    // the station's socket.
    void Plug(const char* pipeName, const char* plugItem) {
        auto* pipe = Named<OilPipeExtension>(pipeName);
        auto* station = Named<MachineBase>("OilStation");
        ASSERT_TRUE(pipe && station);
        ASSERT_TRUE(RunUntil([pipe] { return pipe->CanGrab(); }));
        engine::GameObject* hold = engine::GameObject::Create("HoldPoint");
        hold->GetTransform()->SetPosition(pipe->GetRopeEndPosition());
        ASSERT_TRUE(pipe->Grab(hold->GetTransform(), {}));
        Frames(10);
        engine::Transform* item = m_world->Find(plugItem)->GetTransform();
        int socket = -1;
        const engine::Transform* spot =
            station->GetConnectorArea()->GetClosestZone(pipe->GetRopeEndPosition(), socket);
        ASSERT_NE(spot, nullptr);
        EXPECT_LT((item->GetPosition() - spot->GetPosition()).Length(), 0.01f)
            << "the arrow leads to the socket";
        engine::Vec3 connected;
        ASSERT_TRUE(station->TryConnectExtension(pipe, connected, -1, false));
        Frames(40);
        engine::Destroy(hold);
        EXPECT_TRUE(pipe->IsConnected());
    }
    // The line of text on the game screen.
    std::string Line() {
        Frames(2);
        const auto* line = m_world->FindObjectOfType<FTUEHintText>();
        return line ? line->GetShownText() : "(no line on the screen)";
    }
    // A barrel put on the worker's back.
    void CarryABarrel() {
        engine::GameObject* go = engine::Instantiate("Prefabs/Items/OilBarrel", nullptr, false);
        go->SetActive(true);
        CharacterBag* bag = Worker()->GetBag();
        ASSERT_FALSE(bag->IsBagFull());
        bag->AddItem(go->GetComponent<ResourceItem>());
        ASSERT_EQ(bag->GetTotalBagCount(GameEnums::ResourceType::OIL_BARREL), 1);
    }
    static void Buy(PurchaseArea* area) {
        ASSERT_NE(area, nullptr);
        area->ForcePurchase();
    }
    PurchaseArea* CapacityArea() const {
        return Named<MachineBase>("OilStation")->GetStorageOutput()->GetUpgradePurchaseArea();
    }
    // The first steps: barrels, first deposit, its hose, the oil pile's capacity.
    void PlayUpToTheSecondDeposit() {
        ASSERT_TRUE(ArrowAt("Barrels"));
        GameplayEvents::SendResourceCollectedEvent(); // the first pick-up
        ASSERT_TRUE(ArrowAt("DrillA"));
        ASSERT_NO_FATAL_FAILURE(Drill("OilPipe1"));
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(ArrowAt("PlugA"));
        ASSERT_NO_FATAL_FAILURE(Plug("OilPipe1", "PlugA"));
        ASSERT_TRUE(ArrowAt("Capacity"));
        Buy(CapacityArea());
        ASSERT_TRUE(ArrowAt("DrillB"));
    }

    std::unique_ptr<engine::AnimationSystem> m_animation;
};

TEST_F(FirstStageTutorialTest, TheArrowLeadsThroughEveryStepAndNothingIsLeftHolding) {
    StartMain(0, 0);
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_NE(Tutorial(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayUpToTheSecondDeposit());

    // The camera shows the second deposit; the step is done while it is away (as its pipe reports a
    // drilling start), and still the worker is let go and the camera comes back.
    ASSERT_TRUE(RunUntil([this] { return Worker()->IsBlocked(Player::MoveBlock::CAMERA_FOCUS); }));
    IFTUEItem::Hide(Named<OilPipeExtension>("OilPipe2")->GetFtueDrill(), true);
    ASSERT_TRUE(Settled()) << "nothing holds the worker or the camera after the flight";
    EXPECT_NE(Next(), "DrillB");
    EXPECT_EQ(Count("FocusCameraTargetEvent"), 1u) << "no second look at a step already done";

    ASSERT_NO_FATAL_FAILURE(Drill("OilPipe2"));
    ASSERT_TRUE(ArrowAt("PlugB"));
    ASSERT_NO_FATAL_FAILURE(Plug("OilPipe2", "PlugB"));
    ASSERT_TRUE(ArrowAt("Upgrade"));

    // "Bring barrels here" tells a worker with empty hands nothing: the line says where they come
    // from until one is carried.
    const std::string& pay = Named<FTUEItemBase>("Upgrade")->GetHintText();
    ASSERT_TRUE(Worker()->GetBag()->IsBagEmpty());
    EXPECT_NE(Line(), pay);
    EXPECT_NE(Line().find("oil pile"), std::string::npos) << Line();
    ASSERT_NO_FATAL_FAILURE(CarryABarrel());
    EXPECT_EQ(Line(), pay);

    Buy(Named<MachineBase>("OilStation")->GetPurchaseArea());
    ASSERT_TRUE(ArrowAt("Truck"));
    ASSERT_TRUE(RunUntil([this] { return Worker()->IsBlocked(Player::MoveBlock::CAMERA_FOCUS); }))
        << "the camera shows the truck";
    ASSERT_TRUE(Settled());

    EXPECT_EQ(Count("FocusCameraTargetEvent"), 2u) << "the second deposit and the truck";
    for (int i = 0; i < static_cast<int>(Tutorial()->GetSteps().size()) - 1; ++i) {
        EXPECT_TRUE(Tutorial()->IsStepComplete(i)) << "step " << i;
    }
    EXPECT_FALSE(Tutorial()->IsStepComplete(static_cast<int>(Tutorial()->GetSteps().size()) - 1))
        << "the truck's step only gates the truck";
}

TEST_F(FirstStageTutorialTest, ARelaunchInTheMiddleShowsOnlyWhatIsLeft) {
    StartMain(0, 0);
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_NO_FATAL_FAILURE(PlayUpToTheSecondDeposit());

    Relaunch();
    StartMain(0, 0);
    ASSERT_TRUE(RunUntilPlaying());
    ASSERT_TRUE(ArrowAt("DrillB")) << "done steps stay done";
    ASSERT_TRUE(RunUntil([] { return Count("FocusCameraTargetEvent") > 0; }));
    EXPECT_EQ(Tutorial()->GetNumPipeConnections(), 1) << "the hose plugged in before is plugged in again";
    for (const char* done : {"Barrels", "DrillA", "Capacity"}) {
        const auto* item = Named<FTUEItemBase>(done);
        ASSERT_NE(item, nullptr) << done;
        EXPECT_FALSE(item->IsShowingFTUE()) << done;
        EXPECT_FALSE(item->GetFTUEObject()->IsActiveSelf()) << done << "'s hint";
    }
    EXPECT_FALSE(CapacityArea()->GetArea()->IsActiveSelf()) << "the bought capacity is not offered again";
    EXPECT_TRUE(Named<OilPipeExtension>("OilPipe1")->HasBeenDrilled());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Count("FocusCameraTargetEvent"), 1u) << "only the second deposit is shown again";
}

} // namespace
