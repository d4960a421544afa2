/*
 * Keeps goods in a grid of slots and saves how many of each type it holds. Config ties the area to
 * a machine, whose ID gives the save key, and a frame later the slots are laid out and the saved
 * goods rebuilt. DoesHaveSpace picks a free slot, and the storing calls then act on that
 * selection. Storing and removing update one save record, written under the level in which the
 * area was set up; capacity purchases add layers on top without disturbing filled slots.
 */
#include "game/resources/storage/StorageAreaBase.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/IFTUEItem.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/ConstructionAnalytics.h"
#include "game/persistence/records/HybridSaveRecords.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/resources/ParticlePlayback.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePools.h"
#include "game/services/Trellis.h"

#include <cmath>

using engine::Vec3;

namespace {
// Restored goods take the slots in this order, barrels first; a type left out of the list would
// not be restored.
constexpr GameEnums::ResourceType LOAD_ORDER[] = {GameEnums::ResourceType::OIL_BARREL,
                                                  GameEnums::ResourceType::JERRY_CAN,
                                                  GameEnums::ResourceType::CANISTER};
}

ResourceItem* StorageAreaBase::StorageAreaData::GetStoredItem() const {
    return m_storedItem.Get();
}

void StorageAreaBase::StorageAreaData::Store(ResourceItem* itemToStore) {
    m_storedItem = itemToStore;
}

void StorageAreaBase::Fields(engine::FieldSet& f) {
    f.Field("m_areaSize", m_areaSize);
    f.Field("m_padding", m_padding);
    f.Field("m_maxItemHeight", m_maxItemHeight);
    f.Field("m_areaInitPoint", m_areaInitPoint);
    f.Field("m_areaModel", m_areaModel);
    f.Field("m_upgradePurchaseArea", m_upgradePurchaseArea);
    f.Field("m_capacityFtueItem", m_capacityFtueItem);
    f.Field("m_upgradeParticle", m_upgradeParticle);
}

void StorageAreaBase::Awake() {
    m_level = Trellis::CurrentLevel();
    m_defaultYHeight = m_areaSize.y;
    // The authored height is noted before purchases raise m_areaSize.y, since Config goes back to
    // it on each run.
    m_initialStorageHeight = m_areaSize.y;
    // Capacity is sold only once the machine stands and something (the tutorial, the stage's opening
    // state) opens the area.
    if (PurchaseArea* upgrade = m_upgradePurchaseArea.Get()) {
        upgrade->EnableArea(false);
    }
    GameplayEvents::SubscribeVehicleFullEvent(
        GameplayEvents::BasicDelegate::Bind(this, &StorageAreaBase::GameplayEvents_VehicleFullEvent));
    GameplayEvents::SubscribeStageComplete(
        GameplayEvents::BasicDelegate::Bind(this, &StorageAreaBase::GameplayEvents_StageComplete));
}

void StorageAreaBase::OnDestroy() {
    GameplayEvents::UnsubscribeVehicleFullEvent(
        GameplayEvents::BasicDelegate::Bind(this, &StorageAreaBase::GameplayEvents_VehicleFullEvent));
    GameplayEvents::UnsubscribeStageComplete(
        GameplayEvents::BasicDelegate::Bind(this, &StorageAreaBase::GameplayEvents_StageComplete));
}

// Lays out no slots itself: a new size takes effect at the next setup or upgrade, so it belongs
// before Config.
void StorageAreaBase::SetGrid(Vec3 areaSize, engine::Vec2 padding, float maxItemHeight) {
    m_areaSize = areaSize;
    m_padding = padding;
    m_maxItemHeight = maxItemHeight;
    m_defaultYHeight = areaSize.y;
    m_initialStorageHeight = areaSize.y;
}

void StorageAreaBase::SetUpgradePurchaseArea(PurchaseArea* area) {
    m_upgradePurchaseArea = area;
}

PurchaseArea* StorageAreaBase::GetUpgradePurchaseArea() const {
    return m_upgradePurchaseArea.Get();
}

IRegisteredMachine* StorageAreaBase::GetConnectedMachine() const {
    // The interface pointer cannot tell whether its object still lives; the owner handle can, so
    // the pointer is given out only while the owner resolves.
    return m_connectedMachineOwner.GetObject() ? m_connectedMachine : nullptr;
}

void StorageAreaBase::Config(IRegisteredMachine* machine) {
    m_connectedMachine = machine;
    m_connectedMachineOwner.Assign(machine ? machine->GetRegistryOwner() : nullptr);
    m_level = Trellis::CurrentLevel();
    m_storageAreaDatas.clear();
    // Slots are laid out from this world position as it is now; moving the area later does not
    // move them until Config runs again.
    m_pivotStartPos = m_areaInitPoint ? m_areaInitPoint->GetPosition() : GetTransform()->GetPosition();
    // The authored layers, whatever capacity was bought before.
    m_defaultYHeight = m_initialStorageHeight;
    m_storageAreaUpgradeLevel = 0;
    m_areaSize.y = m_defaultYHeight;
    // The capacity area's record is keyed by this area's data key, known now that the machine is.
    // Its replay, started here, reaches OnPurchased before the routine below resumes (routines resume
    // in start order), so the restore sees every bought layer.
    if (PurchaseArea* upgrade = m_upgradePurchaseArea.Get()) {
        upgrade->Initialize(this, true);
    }
    StartRoutine(SetupAfterConfig());
}

engine::Routine StorageAreaBase::SetupAfterConfig() {
    co_await engine::NextFrame{};
    // Slots come before goods, because LoadItems needs them to find space. The reset drops slots
    // that replayed purchases may already have laid out and builds them all at the full height.
    CreateStorageAreaDatas(true);
    LoadItems();
}

std::string StorageAreaBase::GetStoredDataKey() const {
    IRegisteredMachine* machine = GetConnectedMachine();
    // An empty key means no machine, which Persist and LoadItems take as nothing to save or load.
    return machine ? machine->GetMachineID() + STORED_DATA_SUFFIX : std::string();
}

std::string StorageAreaBase::GetConnectedClientID() {
    return GetStoredDataKey() + CAPACITY_UPGRADE_SUFFIX;
}

void StorageAreaBase::CreateStorageAreaDatas(bool reset) {
    if (reset) {
        m_storageAreaDatas.clear();
    }
    SetNewUpgradeSize();
    CalculateAreaData();
}

void StorageAreaBase::SetNewUpgradeSize() {
    // Each upgrade level adds one layer: an authored height of 2 at upgrade level 3 gives 5.
    m_areaSize.y = m_defaultYHeight + static_cast<float>(m_storageAreaUpgradeLevel);
}

void StorageAreaBase::UpgradeLandingAreaData() {
    SetNewUpgradeSize();
    CalculateAreaData();
}

void StorageAreaBase::GetGroundFootprint(engine::Vec2& min, engine::Vec2& max) const {
    const engine::Transform* initPoint = m_areaInitPoint.Get();
    const Vec3 pivot = initPoint ? initPoint->GetPosition() : GetTransform()->GetPosition();
    // As CalculateAreaData lays the slots out: columns along x, rows along z.
    min = {pivot.x, pivot.z};
    // With the pivot at x 10, 3 columns and a padding of 0.8 the far edge is 12.4; a size below 1
    // still counts as one cell.
    max = {pivot.x + std::max(1.0f, m_areaSize.x) * m_padding.x,
           pivot.z + std::max(1.0f, m_areaSize.z) * m_padding.y};
}

void StorageAreaBase::CalculateAreaData() {
    const float columns = m_areaSize.x;
    const float layers = m_areaSize.y;
    const float rows = m_areaSize.z;
    const float h = m_maxItemHeight;
    const Vec3 p = m_pivotStartPos;
    std::size_t index = 0;
    // Layers are the outer loop so that extra height only adds indices at the end: 3 columns, 2
    // rows and 2 layers give slots 0 to 5 below and 6 to 11 above, and a third layer adds 12 to
    // 17. Another loop order would shift the indices that stored items keep as their land ID.
    for (int y = 0; static_cast<float>(y) <= layers - 1; ++y) {
        for (int x = 0; static_cast<float>(x) <= columns - 1; ++x) {
            for (int z = 0; static_cast<float>(z) < rows; ++z, ++index) {
                // Slots that exist are passed over, goods and all. A new one gets the centre of
                // its cell: with the pivot at x 10 and a padding of 0.8, column 0 lies at 10.4 and
                // column 1 at 11.2.
                if (index == m_storageAreaDatas.size()) {
                    m_storageAreaDatas.emplace_back(Vec3(p.x + m_padding.x / 2 + x * m_padding.x,
                                                         p.y + y * h + h / 2,
                                                         p.z + m_padding.y / 2 + z * m_padding.y));
                }
            }
        }
    }
    if (engine::Transform* initPoint = m_areaInitPoint.Get()) {
        initPoint->SetLocalScale(Vec3(columns * m_padding.x * 2, 1, rows * m_padding.y * 2));
    }
}

// Besides answering, this selects the lowest free slot for StoreItem, FillSelectedSlot and the
// other methods that use the selection. When the area is full the old selection stays, so a caller
// must not store after a false.
bool StorageAreaBase::DoesHaveSpace() {
    for (std::size_t i = 0; i < m_storageAreaDatas.size(); ++i) {
        if (!m_storageAreaDatas[i].IsFilled()) {
            m_storageAreaDataIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool StorageAreaBase::IsEmpty() const {
    return CountFilled() == 0;
}

int StorageAreaBase::CountFilled() const {
    int filled = 0;
    for (const StorageAreaData& slot : m_storageAreaDatas) {
        filled += slot.IsFilled() ? 1 : 0;
    }
    return filled;
}

int StorageAreaBase::GetNumStoredResources(GameEnums::ResourceType type) const {
    if (type == GameEnums::ResourceType::COUNT) {
        return CountFilled();
    }
    int count = 0;
    for (const StorageAreaData& slot : m_storageAreaDatas) {
        const ResourceItem* item = slot.GetStoredItem();
        count += item && item->GetResourceType() == type ? 1 : 0;
    }
    return count;
}

int StorageAreaBase::GetMaxQuantity() const {
    return static_cast<int>(m_areaSize.x * m_areaSize.y * m_areaSize.z);
}

// Level 0 is the authored capacity: 3 columns, 2 rows and a height of 1 give 6 there and 18 at
// level 2.
int StorageAreaBase::GetTotalNumberSlotsForLevel(int level) const {
    return static_cast<int>(m_areaSize.x * (m_defaultYHeight + static_cast<float>(level)) * m_areaSize.z);
}

Vec3 StorageAreaBase::GetWorldCenterPosition() const {
    const Vec3 corner = m_areaInitPoint ? m_areaInitPoint->GetPosition() : GetTransform()->GetPosition();
    return corner + Vec3(m_areaSize.x / 2, 0, m_areaSize.z / 2);
}

void StorageAreaBase::ShowVisualArea(bool show) {
    if (engine::GameObject* model = m_areaModel.Get()) {
        model->SetActive(show);
    }
}

ResourceItem* StorageAreaBase::GetStoredItemAt(int index) const {
    // An item that has no slot asks with -1, and LeaveStorageArea relies on getting null for it.
    if (index < 0 || index >= static_cast<int>(m_storageAreaDatas.size())) {
        return nullptr;
    }
    return m_storageAreaDatas[index].GetStoredItem();
}

ResourceItem* StorageAreaBase::SelectedItem() const {
    if (m_storageAreaDataIndex < 0 || m_storageAreaDataIndex >= static_cast<int>(m_storageAreaDatas.size())) {
        return nullptr;
    }
    return m_storageAreaDatas[m_storageAreaDataIndex].GetStoredItem();
}

Vec3 StorageAreaBase::SelectedLocalPosition() const {
    if (m_storageAreaDataIndex < 0 || m_storageAreaDataIndex >= static_cast<int>(m_storageAreaDatas.size())) {
        return Vec3();
    }
    return GetTransform()->InverseTransformPoint(m_storageAreaDatas[m_storageAreaDataIndex].GetPosition());
}

// Unlike StoreItem, this leaves the save record and its counts alone.
void StorageAreaBase::FillSelectedSlot(ResourceItem* item) {
    if (m_storageAreaDataIndex >= 0 && m_storageAreaDataIndex < static_cast<int>(m_storageAreaDatas.size())) {
        m_storageAreaDatas[m_storageAreaDataIndex].Store(item);
    }
}

void StorageAreaBase::StoreItem(ResourceItem* itemToStore) {
    if (!itemToStore || m_storageAreaDataIndex < 0 ||
        m_storageAreaDataIndex >= static_cast<int>(m_storageAreaDatas.size())) {
        return;
    }
    m_storageAreaDatas[m_storageAreaDataIndex].Store(itemToStore);
    // Areas hold one type, so the filled count is that type's count.
    m_activeSaveData.SetNumStored(itemToStore->GetResourceType(), CountFilled());
    m_hasSaveData = true;
    // After ClearAllSavedData the count is still kept in memory but no longer written from here.
    if (m_canSave) {
        Persist();
    }
}

void StorageAreaBase::RemoveResourceFromArea(int index) {
    if (index < 0 || index >= static_cast<int>(m_storageAreaDatas.size())) {
        return;
    }
    StorageAreaData& slot = m_storageAreaDatas[index];
    ResourceItem* item = slot.GetStoredItem();
    if (!item) {
        return;
    }
    // The type is read while the slot still names the item, and the count is taken after clearing,
    // so 5 stored goods are recorded as 4.
    const GameEnums::ResourceType type = item->GetResourceType();
    slot.Clear();
    m_activeSaveData.SetNumStored(type, CountFilled());
    m_hasSaveData = true;
    // Taking items out is recorded even after the stage has stopped storing.
    Persist();
}

void StorageAreaBase::Persist() {
    const std::string key = GetStoredDataKey();
    if (key.empty()) {
        return;
    }
    HybridSaveManager::SaveDataUsingKey(key, m_activeSaveData, m_level);
}

void StorageAreaBase::LoadItems() {
    const std::string key = GetStoredDataKey();
    std::optional<StorageAreaSaveData> saved;
    if (!key.empty()) {
        saved = HybridSaveManager::GetSavedDataFromKey<StorageAreaSaveData>(key, m_level);
    }
    // A record with zero goods counts as restored too, which tells an emptied area from one with
    // no record yet.
    m_restored = saved.has_value();
    if (!saved) {
        m_activeSaveData = StorageAreaSaveData{};
        m_hasSaveData = true;
        return;
    }
    m_activeSaveData = *saved;
    m_hasSaveData = true;
    for (GameEnums::ResourceType type : LOAD_ORDER) {
        const int count = saved->GetNumStored(type);
        for (int i = 0; i < count; ++i) {
            // Counts above the capacity are cut.
            if (!DoesHaveSpace()) {
                break;
            }
            ResourceItem* item = ResourcePools::CreateItem(type, GetTransform());
            if (!item) {
                break;
            }
            // The item learns its slot first. HandleItemLoaded then has to fill that slot, or
            // DoesHaveSpace would offer the same one to the next item.
            item->SetStorageArea(this, m_storageAreaDataIndex);
            HandleItemLoaded(item);
        }
    }
}

void StorageAreaBase::ClearAllSavedData() {
    m_canSave = false;
    // With nothing loaded or stored yet there is no record to reset, but saving on store is
    // already closed by then.
    if (!m_hasSaveData) {
        return;
    }
    m_activeSaveData = StorageAreaSaveData{};
    // Only the level this stage belongs to: by the time StageComplete arrives the progress counters
    // may have moved on, and writing the next or the previous level would recreate records for
    // levels that were never played or have already been cleaned away.
    Persist();
}

void StorageAreaBase::OnPurchased(int purchaseLevel, CharacterBase* /*buyer*/, bool purchasedFromSavedData) {
    // Purchase levels count from 0, so the first purchase, level 0, gives upgrade level 1 and one
    // extra layer.
    m_storageAreaUpgradeLevel = purchaseLevel + 1;
    UpgradeLandingAreaData();
    IFTUEItem::Hide(m_capacityFtueItem.Get(), true);
    // Purchases replayed from the save must not play the effect or be reported to analytics a
    // second time.
    if (!purchasedFromSavedData) {
        ParticlePlayback::PlayWithChildren(m_upgradeParticle.Get());
        IRegisteredMachine* machine = GetConnectedMachine();
        const int value = static_cast<int>(
            m_areaSize.x * (m_defaultYHeight + static_cast<float>(purchaseLevel - 1)) * m_areaSize.z);
        ConstructionAnalytics::UpgradeBuildingCapacity("building",
                                                       machine ? machine->GetMachineID() : std::string(),
                                                       "capacity", purchaseLevel - 1, value);
    }
    OnCapacityChanged(purchasedFromSavedData);
}

void StorageAreaBase::GameplayEvents_VehicleFullEvent() {
    ClearAllSavedData();
}

// This can follow a vehicle-full clear: goods taken out in between have written their counts
// again, and this empties the record once more.
void StorageAreaBase::GameplayEvents_StageComplete() {
    ClearAllSavedData();
}
