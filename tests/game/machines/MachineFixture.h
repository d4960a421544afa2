#pragma once
// Machines and extensions from their authored templates, in a world with physics and animation over
// a running service layer, with the stage's resource pool.
#include "game/resources/CarryFixture.h"
#include "game/resources/ResourceTestSupport.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/events/GameplayEvents.h"
#include "game/machines/CentralOilStation.h"
#include "game/machines/DistillationPlant.h"
#include "game/machines/FurnaceStation.h"
#include "game/machines/MachineContainer.h"
#include "game/machines/MachineProcessAnimator.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/machines/extensions/MachineExtensionConnectorArea.h"
#include "game/machines/rope/RopeDraggingController.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/resources/storage/StorageAreaInput.h"
#include "game/resources/storage/StorageAreaOutput.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace machinetest {

using RT = GameEnums::ResourceType;
using MS = MachineBase::States;
using ES = MachineExtensionBase::States;

class MachineFixture : public CarryFixture {
protected:
    using Configure = std::function<void(engine::GameObject*)>;

    void SetUp() override {
        CarryFixture::SetUp();
        StartStage();
    }
    void TearDown() override {
        engine::SetLogSink(nullptr);
        HybridSaveManager::ClearRegisteredMachines();
        CarryFixture::TearDown();
    }
    // Quit and launch again; every object is gone and the machine registry is cleared, as at a restart.
    void Relaunch() {
        HybridSaveManager::ClearRegisteredMachines();
        Restart();
        StartStage();
    }
    void StartStage() {
        m_animation = std::make_unique<engine::AnimationSystem>();
        m_world->AddSystem(m_animation.get());
        m_pool = carrytest::MakePool(4, 4, 4);
    }

    // A template instance set up before it wakes.
    template <class T>
    T* Spawn(const std::string& path, engine::Vec3 position, const Configure& configure = {}) {
        engine::GameObject* go = engine::Instantiate(path, nullptr, false);
        EXPECT_NE(go, nullptr) << path;
        if (!go) {
            return nullptr;
        }
        go->GetTransform()->SetPosition(position);
        if (configure) {
            configure(go);
        }
        go->SetActive(true);
        T* component = go->GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return component;
    }

    // A machine authored as already built, so it starts its cycle without being paid for.
    template <class T>
    T* SpawnBuiltMachine(const std::string& path, engine::Vec3 position, const std::string& id,
                         const Configure& configure = {}) {
        return Spawn<T>(path, position, [&](engine::GameObject* go) {
            T* machine = go->GetComponent<T>();
            machine->SetIdentity(id, machine->GetMachineType(), machine->GetExtensionAcceptedType(),
                                 MachineBase::InitialState::PRE_BUILD);
            if (configure) {
                configure(go);
            }
        });
    }

    template <class T>
    T* SpawnExtension(const std::string& path, engine::Vec3 position, const std::string& id) {
        return Spawn<T>(path, position, [&](engine::GameObject* go) {
            T* extension = go->GetComponent<T>();
            extension->SetIdentity(id, extension->GetExtensionType(),
                                   MachineExtensionBase::InitialState::DEFAULT);
        });
    }

    // Runs frames until the condition holds (at most `limit` frames); the frames it took.
    int StepUntil(const std::function<bool()>& condition, int limit = 2000) {
        int frames = 0;
        while (!condition() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    static void FillInput(StorageAreaInput* input, int count, RT type) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(input->DoesHaveSpace());
            input->StoreItem(carrytest::MakeItem(type));
        }
    }
    // Takes the product in the output's first filled slot away, as a character picking it up would.
    static void TakeProduct(StorageAreaOutput* output) {
        const auto& slots = output->GetSlots();
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            if (ResourceItem* item = slots[i].GetStoredItem()) {
                output->RemoveResourceFromArea(i);
                ResourcePools::ReturnToPool(item);
                return;
            }
        }
    }
    static int Products(MachineBase* machine) {
        return machine->GetStorageOutput()->GetNumStoredResources(machine->GetResourceData()->type);
    }

    // Plugs the extension in as the player does: grab with the hold point, carry the end next to the
    // socket nearest `near`, and walk into the machine's connector.
    bool Plug(MachineExtensionBase* extension, MachineBase* machine, engine::Vec3 near) {
        engine::GameObject* hold = engine::GameObject::Create("HoldPoint");
        hold->GetTransform()->SetPosition(extension->GetRopeEndPosition());
        if (!extension->Grab(hold->GetTransform(), {})) {
            return false;
        }
        Step(10);
        hold->GetTransform()->SetPosition(near);
        Step(2);
        engine::Vec3 pos;
        const bool connected = machine->TryConnectExtension(extension, pos, -1, false);
        Step(30);
        engine::Destroy(hold);
        return connected;
    }
    // The socket index holding the extension's rope end, or -1.
    static int SocketOf(MachineExtensionBase* extension, MachineBase* machine) {
        MachineExtensionConnectorArea* area = machine->GetConnectorArea();
        engine::Transform* end = extension->GetDraggingController()->GetRopeEndTransform();
        for (int i = 0; area && end && i < area->GetZoneCount(); ++i) {
            if (end->GetParent() == area->GetSpotAt(i)) {
                return i;
            }
        }
        return -1;
    }

    std::unique_ptr<engine::AnimationSystem> m_animation;
    ResourcePoolController* m_pool = nullptr;
};

} // namespace machinetest
