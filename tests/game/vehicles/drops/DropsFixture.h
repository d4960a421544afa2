#pragma once
// Crates on a bare stage: a world with physics, animation and the interface, the service canvas for
// pop-ups, the stage's time controller and resource pool, a returning player, and drop controllers
// made from the authored crate templates onto points placed in code.
#include "game/resources/CarryFixture.h"
#include "game/resources/ResourceTestSupport.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/player/Player.h"
#include "game/core/TimeController.h"
#include "game/core/events/GameplayEvents.h"
#include "game/machines/mysterybox/MysteryBoxStation.h"
#include "game/machines/mysterybox/RewardController.h"
#include "game/meta/mysterybox/PopUpMysteryBox.h"
#include "game/persistence/settings/GameSettingsManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/services/PopUpBase.h"
#include "game/services/ServiceCanvas.h"
#include "game/services/Trellis.h"
#include "game/vehicles/drops/DroppablePackage.h"
#include "game/vehicles/drops/PackageDropController.h"

#include <fstream>
#include <functional>
#include <vector>

namespace dropstest {

using engine::Vec3;
using MB = GameEnums::MysteryBoxType;

// Seconds a dropped crate takes to become openable: the fall, the landing pause, and a little more.
constexpr float LANDING_SECONDS = 2.6f + DroppablePackage::DELAY_BEFORE_PACKAGE_OPEN + 0.2f;

class DropsFixture : public CarryFixture {
protected:
    void SetUp() override {
        CarryFixture::SetUp();
        engine::Input::Reset();
        engine::Input::SetScreenSize({540, 960});
        StartStage();
        GameplayEvents::SubscribeMysteryBoxRewardObtainedEvent(
            GameplayEvents::MysteryBoxDelegate::Bind(this, [this](MB type) { m_rewards.push_back(type); }));
    }
    void TearDown() override {
        GameplayEvents::UnsubscribeMysteryBoxRewardObtainedEvent(
            GameplayEvents::MysteryBoxDelegate::Bind(this, [](MB) {}));
        StopStage();
        engine::Input::Reset();
        HybridSaveManager::ClearRegisteredMachines();
        CarryFixture::TearDown();
    }
    // Quit and launch again on the same data folder.
    void Relaunch() {
        StopStage();
        HybridSaveManager::ClearRegisteredMachines();
        Restart();
        StartStage();
    }

    void StartStage() {
        m_ui = std::make_unique<engine::ui::UiSystem>();
        m_world->AddSystem(m_ui.get());
        engine::GameObject* canvas = engine::GameObject::Create("ServiceCanvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::CanvasScaler>();
        canvas->AddComponent<TQCore::UI::ServiceCanvas>();
        m_timeController = engine::GameObject::Create("Time")->AddComponent<TimeController>();
        carrytest::MakePool(20, 10, 10);
    }
    void StopStage() {
        if (m_world && m_ui) {
            m_world->RemoveSystem(m_ui.get());
        }
        DropWorld();
        m_ui.reset();
    }

    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Applies a settings file's worth of overrides over the running record.
    void UseSettings(const std::string& json) {
        const std::string path = m_dir.Path() + "/test-settings.json";
        std::ofstream(path) << json;
        Trellis::GameSettings()->LoadOverrides(path, true);
    }
    static const TQGameSettings::GameSettings& Settings() { return Corvane::GetGameSettings(); }

    Player* SpawnPlayer(Vec3 position) { return SpawnReturningPlayer(position); }
    static void MoveTo(Player* player, Vec3 position) { player->GetTransform()->SetPosition(position); }

    // A controller dropping the authored crate onto points at those places.
    PackageDropController* MakeController(const std::string& crate, const std::vector<Vec3>& points) {
        engine::GameObject* go = engine::GameObject::Create("Drops");
        std::vector<engine::GameObject*> made;
        for (const Vec3& p : points) {
            engine::GameObject* point = engine::GameObject::Create("Point", go->GetTransform());
            point->GetTransform()->SetPosition(p);
            made.push_back(point);
        }
        auto* controller = go->AddComponent<PackageDropController>();
        controller->SetTemplate({crate}, 14.0f, 2600);
        controller->SetDropPoints(made);
        return controller;
    }
    // The authored station's rewards, its own drops switched off.
    RewardController* MakeRewards() {
        engine::GameObject* station =
            engine::Instantiate("Prefabs/MysteryBox/MysteryBoxStation", nullptr, false);
        station->GetComponent<MysteryBoxStation>()->SetEnabled(false);
        station->SetActive(true);
        Step();
        return station->GetComponent<RewardController>();
    }

    // The zone's centre of a crate, where the player stands to open it.
    static Vec3 ZoneOf(DroppablePackage* crate) {
        engine::Transform* zone = crate->GetTransform()->Find("Zone");
        return zone ? zone->GetPosition() : crate->GetTransform()->GetPosition();
    }
    static PopUpMysteryBox* OpenPopUp(engine::World& world) {
        return world.FindObjectOfType<PopUpMysteryBox>();
    }

    bool StepUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }

    std::unique_ptr<engine::ui::UiSystem> m_ui;
    TimeController* m_timeController = nullptr;
    std::vector<MB> m_rewards; // MysteryBoxRewardObtainedEvent, in order
};

} // namespace dropstest
