// The campaign as shipped sells upgrades: on every stage each machine and extension has a level
// beyond its first, never more levels than it has models for, and each machine's output sells capacity.
#include "game/core/FlowFixture.h"

#include "game/machines/MachineBase.h"
#include "game/machines/extensions/MachineExtensionBase.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/storage/StorageAreaOutput.h"

namespace {

TEST_F(FlowFixture, EveryMachineAndExtensionOfTheCampaignSellsUpgrades) {
    ForEachCampaignStage([this] {
        std::vector<MachineBase*> machines;
        m_world->FindObjectsOfType(machines);
        ASSERT_FALSE(machines.empty());
        for (MachineBase* machine : machines) {
            const PurchaseArea* area = machine->GetPurchaseArea();
            ASSERT_NE(area, nullptr) << machine->GetMachineID();
            EXPECT_GE(area->GetNumPurchaseLevels(), 2) << machine->GetMachineID();
            EXPECT_LE(area->GetNumPurchaseLevels(), machine->GetNumLevelModels()) << machine->GetMachineID();
            const PurchaseArea* capacity = machine->GetStorageOutput()->GetUpgradePurchaseArea();
            ASSERT_NE(capacity, nullptr) << machine->GetMachineID();
            EXPECT_GE(capacity->GetNumPurchaseLevels(), 1) << machine->GetMachineID();
        }
        std::vector<MachineExtensionBase*> extensions;
        m_world->FindObjectsOfType(extensions);
        for (MachineExtensionBase* extension : extensions) {
            const PurchaseArea* area = extension->GetPurchaseArea();
            ASSERT_NE(area, nullptr) << extension->GetClientID();
            EXPECT_GE(area->GetNumPurchaseLevels(), 2) << extension->GetClientID();
            EXPECT_LE(area->GetNumPurchaseLevels(), extension->GetNumLevelModels())
                << extension->GetClientID();
        }
    });
}

} // namespace
