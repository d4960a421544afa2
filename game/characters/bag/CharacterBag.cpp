/*
 * Keeps carried items in fixed slots, restores them from a per-level record and hands them one at
 * a time to a receiver. Config has to run before items are added, because it creates the slots and
 * sets the player ID and level used for saving. A pickup first asks IsBagFull, which picks the
 * free slot, and AddItem then fills it and saves. DeliverItems starts a routine that walks the
 * slots from the top down, closing gaps and saving after each item that leaves.
 */
#include "game/characters/bag/CharacterBag.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/IPlayerResourceTransationInterface.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/records/HybridSaveRecords.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePools.h"
#include "game/services/Trellis.h"

#include <algorithm>

using engine::Vec3;

namespace {
constexpr GameEnums::ResourceType HUD_TYPES[] = {GameEnums::ResourceType::OIL_BARREL,
                                                 GameEnums::ResourceType::JERRY_CAN,
                                                 GameEnums::ResourceType::CANISTER};

// A receiver is a scene component; a flight or a pass must not call it once it is gone.
engine::HandleBase WatchReceiver(IPlayerResourceTransationInterface* receiver) {
    // The interface itself cannot be watched, so the cross-cast reaches the engine object behind
    // it.
    return engine::HandleBase(dynamic_cast<const engine::Object*>(receiver));
}
} // namespace

void CharacterBag::SlotData::AddItem(ResourceItem* resourceItem) {
    m_resourceItem = resourceItem;
}

ResourceItem* CharacterBag::SlotData::GetResourceItem() const {
    return m_resourceItem.Get();
}

// COUNT stands for an empty slot, and also for one whose item no longer exists.
GameEnums::ResourceType CharacterBag::SlotData::GetResourcesType() const {
    const ResourceItem* item = m_resourceItem.Get();
    return item ? item->GetResourceType() : GameEnums::ResourceType::COUNT;
}

void CharacterBag::Fields(engine::FieldSet& f) {
    f.Field("m_bagYMax", m_bagYMax);
    f.Field("m_bagOffset", m_bagOffset);
    f.Field("m_deliverWaitTimer", m_deliverWaitTimer);
    f.Field("m_attachTransform", m_attachTransform);
}

void CharacterBag::SetLayout(int bagYMax, Vec3 bagOffset, float deliverWaitTimer) {
    m_bagYMax = bagYMax;
    m_bagOffset = bagOffset;
    m_deliverWaitTimer = deliverWaitTimer;
}

void CharacterBag::Awake() {
    GameplayEvents::SubscribeGameStarted(
        GameplayEvents::BasicDelegate::Bind(this, &CharacterBag::GameplayEvents_GameStarted));
    GameplayEvents::SubscribeLevelUpUpgradePurchasedEvent(
        GameplayEvents::LevelUpUpgradePurchased::Bind(this, &CharacterBag::LevelUpPurchased));
    GameplayEvents::SubscribeVehicleFullEvent(
        GameplayEvents::BasicDelegate::Bind(this, &CharacterBag::GameplayEvents_VehicleFullEvent));
}

void CharacterBag::Start() {
    m_slotsOrder.clear();
}

void CharacterBag::OnDestroy() {
    GameplayEvents::UnsubscribeGameStarted(
        GameplayEvents::BasicDelegate::Bind(this, &CharacterBag::GameplayEvents_GameStarted));
    GameplayEvents::UnsubscribeLevelUpUpgradePurchasedEvent(
        GameplayEvents::LevelUpUpgradePurchased::Bind(this, &CharacterBag::LevelUpPurchased));
    GameplayEvents::UnsubscribeVehicleFullEvent(
        GameplayEvents::BasicDelegate::Bind(this, &CharacterBag::GameplayEvents_VehicleFullEvent));
}

// Subscribing needs a member of this class; the virtual call then lets each kind of bag decide
// what a purchase does.
void CharacterBag::LevelUpPurchased(GameEnums::LevelUpPurchaseType purchaseType, float value) {
    GameplayEvents_LevelUpUpgradePurchasedEvent(purchaseType, value);
}

void CharacterBag::Config(const std::string& playerID) {
    m_playerID = playerID;
    m_level = Trellis::CurrentLevel();
    // CreateSlots only appends past the present size, so old slots must go first or they would
    // keep their items and positions.
    m_slotsData.clear();
    m_slotsOrder.clear();
    UpdateMaxBagSize();
    CreateSlots();

    std::optional<CharacterBagSaveData> saved =
        HybridSaveManager::GetSavedDataFromKey<CharacterBagSaveData>(GetSaveKey(), m_level);
    if (saved) {
        m_activeSaveData = *saved;
        // Saved types beyond the present slot count are not restored: with 7 saved and 5 slots,
        // the first 5 come back.
        const std::size_t count = std::min(saved->storeditemTypes.size(), m_slotsData.size());
        for (std::size_t i = 0; i < count; ++i) {
            ResourceItem* item = ResourcePools::CreateItem(saved->storeditemTypes[i], GetTransform());
            // A type that yields no item leaves its own slot empty, and the later ones still land
            // in their own slots.
            if (!item) {
                continue;
            }
            m_slotsData[i].AddItem(item);
            item->InstantPickup(GetTransform(), m_slotsData[i].GetPosition());
        }
    } else {
        m_activeSaveData = CharacterBagSaveData{};
        SaveBagContents();
    }
    if (engine::Transform* anchor = m_attachTransform.Get()) {
        GetTransform()->SetParent(anchor, false);
    }
}

void CharacterBag::UpdateMaxBagSize() {
    const int additional =
        std::clamp(Corvane::GetInt(GetAdditionalCapacityKey(), 0), 0, MAX_ADDITIONAL_CAPACITY);
    // Recomputed from all three sources each time, so no source can be counted twice: a minimum of
    // 5, a stored 3 and a temporary 10 give 18.
    m_maxMagSize = std::max(0, GetBagSlotsMin() + additional + m_tempBagIncreaseSize);
}

// Only ever adds slots. The loop also steps over existing ones to keep row and column right for
// the new ones. With a column height of 5 and the default offset, slot 7 is row 2 of column 1, at
// y 1.0 and z -0.6.
void CharacterBag::CreateSlots() {
    int row = 0;
    int column = 0;
    for (int i = 0; i < m_maxMagSize; ++i) {
        if (i >= static_cast<int>(m_slotsData.size())) {
            m_slotsData.emplace_back(Vec3(0, m_bagOffset.y * row, m_bagOffset.z * column));
        }
        if (row < m_bagYMax - 1) {
            ++row;
        } else {
            row = 0;
            ++column;
        }
    }
}

bool CharacterBag::IsBagFull() {
    // Slots past m_maxMagSize can remain after a temporary increase ends. They may still hold
    // items but take no new ones, so they are left out here. A limit of 0 counts as full.
    const int limit = std::min(m_maxMagSize, static_cast<int>(m_slotsData.size()));
    for (int i = 0; i < limit; ++i) {
        if (!m_slotsData[i].GetResourceItem()) {
            m_slotDataAddIndex = i;
            return false;
        }
    }
    return true;
}

// Looks at every slot, also those past the current limit, so items left there can still be
// delivered.
bool CharacterBag::IsBagEmpty() const {
    return std::none_of(m_slotsData.begin(), m_slotsData.end(),
                        [](const SlotData& slot) { return slot.GetResourceItem() != nullptr; });
}

int CharacterBag::GetTotalBagCount(GameEnums::ResourceType type) const {
    return static_cast<int>(
        std::count_if(m_slotsData.begin(), m_slotsData.end(), [type](const SlotData& slot) {
            // The item test is needed because an empty slot reports COUNT as its type.
            return slot.GetResourceItem() && slot.GetResourcesType() == type;
        }));
}

void CharacterBag::AddItem(ResourceItem* resourceItem) {
    if (!resourceItem || m_slotDataAddIndex < 0 ||
        m_slotDataAddIndex >= static_cast<int>(m_slotsData.size())) {
        return;
    }
    // The index comes from the last IsBagFull call and is not advanced here; a second AddItem
    // without a new call would replace the item just stored.
    SlotData& slot = m_slotsData[m_slotDataAddIndex];
    slot.AddItem(resourceItem);
    resourceItem->PickUp(GetTransform(), slot.GetPosition());
    SaveBagContents();
}

void CharacterBag::DeliverItems(IPlayerResourceTransationInterface* interactionArea) {
    if (!interactionArea || !m_canSave || IsBagEmpty() || m_deliverRoutine) {
        return;
    }
    engine::RoutineHandle h = StartRoutine(ApplyDeliver(interactionArea));
    // A pass that ends inside its first step is not left behind as running.
    if (engine::World::Current().GetScheduler().IsRunning(h)) {
        m_deliverRoutine = h;
    }
}

engine::Routine CharacterBag::ApplyDeliver(IPlayerResourceTransationInterface* constructionArea) {
    const engine::HandleBase receiverAlive = WatchReceiver(constructionArea);
    for (int i = static_cast<int>(m_slotsData.size()) - 1; i >= 0; --i) {
        // Tested before each item because the receiver can vanish or close during the pause. The
        // handle comes first, since the last test calls through the raw pointer.
        if (!receiverAlive.GetObject() || !m_canSave || !constructionArea->CanTransactionHappen()) {
            break;
        }
        // Config can rebuild the slots during a pause, so the index may no longer exist.
        if (i >= static_cast<int>(m_slotsData.size())) {
            continue;
        }
        ResourceItem* item = m_slotsData[i].GetResourceItem();
        if (!item) {
            continue;
        }
        const GameEnums::ResourceType type = item->GetResourceType();
        if (!constructionArea->CheckResourceNeeded(type)) {
            // The walk runs downwards, so skipped indices are stored from high to low, an order
            // OrderItems relies on.
            m_slotsOrder.push_back(i);
            continue;
        }
        // Emptied before the gap closing and the save below, so neither still sees the departing
        // item.
        m_slotsData[i].RemoveItem();
        constructionArea->PreReceiveItem(item);
        engine::Handle<CharacterBag> self(this);
        engine::Handle<ResourceItem> flying(item);
        // The flight can outlast the bag, so the callback captures handles. If only the bag has
        // gone, the item goes straight to the receiver instead of being lost.
        item->Deliver(constructionArea->GetTransform(), constructionArea->GetLocalLandPos(),
                      [self, flying, constructionArea, receiverAlive]() {
                          CharacterBag* bag = self.Get();
                          ResourceItem* arrived = flying.Get();
                          if (bag && arrived && receiverAlive.GetObject()) {
                              bag->FinishedDeliver(constructionArea, arrived);
                          } else if (arrived && receiverAlive.GetObject()) {
                              constructionArea->ReceiveItem(arrived);
                          }
                      });
        OrderItems();
        SaveBagContents();
        // The slot is already empty, so a count sent from here leaves out the departed item.
        OnItemLeft(type);
        co_await engine::WaitSeconds{m_deliverWaitTimer};
    }
    m_slotsOrder.clear();
    m_deliverRoutine = {};
}

// Moves skipped items down into freed slots, lowest first so that they keep their order. If slots
// 4 and 3 were skipped and slot 2 was delivered, the list {4, 3} is read backwards: 3 moves to 2,
// then 4 to 3. The list becomes {3, 2}, ready for the next delivery.
void CharacterBag::OrderItems() {
    for (auto entry = m_slotsOrder.rbegin(); entry != m_slotsOrder.rend(); ++entry) {
        const int from = *entry;
        int to = -1;
        for (int i = 0; i < static_cast<int>(m_slotsData.size()); ++i) {
            if (!m_slotsData[i].GetResourceItem()) {
                to = i;
                break;
            }
        }
        // Only downwards: the stack closes the gap a delivered item left below it.
        if (to < 0 || to >= from) {
            continue;
        }
        ResourceItem* item = m_slotsData[from].GetResourceItem();
        m_slotsData[to].AddItem(item);
        m_slotsData[from].RemoveItem();
        if (item) {
            item->GetTransform()->SetLocalPosition(m_slotsData[to].GetPosition());
        }
        *entry = to;
    }
}

void CharacterBag::FinishedDeliver(IPlayerResourceTransationInterface* constructionArea,
                                   ResourceItem* resourceItem) {
    constructionArea->ReceiveItem(resourceItem);
}

// A stopped routine never reaches its own clean-up, so the handle and the skipped indices are
// reset here; stale indices would move the wrong items in the next pass.
void CharacterBag::StopDeliver() {
    if (m_deliverRoutine) {
        StopRoutine(m_deliverRoutine);
        m_deliverRoutine = {};
        m_slotsOrder.clear();
    }
}

// Replaces the previous extra instead of adding to it, so 10 given twice is still 10 and 0 takes
// it away. Slots already created stay.
void CharacterBag::SetTempBagSlotSize(int numToAdd) {
    m_tempBagIncreaseSize = std::clamp(numToAdd, 0, MAX_ADDITIONAL_CAPACITY);
    UpdateMaxBagSize();
    CreateSlots();
}

// Empty slots leave no entry, so items in slots 0 and 2 are restored into slots 0 and 1.
void CharacterBag::RebuildSaveData() {
    m_activeSaveData.storeditemTypes.clear();
    for (const SlotData& slot : m_slotsData) {
        if (slot.GetResourceItem()) {
            m_activeSaveData.storeditemTypes.push_back(slot.GetResourcesType());
        }
    }
}

void CharacterBag::SaveBagContents() {
    // Before Config there is no player ID, and the key would be the bare suffix shared by all
    // bags.
    if (!m_canSave || m_playerID.empty()) {
        return;
    }
    RebuildSaveData();
    HybridSaveManager::SaveDataUsingKey(GetSaveKey(), m_activeSaveData, m_level);
}

void CharacterBag::SendBagCount(GameEnums::ResourceType type) const {
    GameplayEvents::SendBagValueChangedEvent(GetTotalBagCount(type), type);
}

void CharacterBag::GameplayEvents_GameStarted() {
    if (ReportsToHud() && GetGameObject()->IsActiveInHierarchy()) {
        StartRoutine(SendCountsAfterStart());
    }
}

engine::Routine CharacterBag::SendCountsAfterStart() {
    for (GameEnums::ResourceType type : HUD_TYPES) {
        // Waits before each count, so the types go out one per frame, starting the frame after the
        // event.
        co_await engine::NextFrame{};
        SendBagCount(type);
    }
}

void CharacterBag::GameplayEvents_VehicleFullEvent() {
    StopDeliver();
    // From here on the last saved record stands, even if items are still added to the bag.
    m_canSave = false;
}
