/*
 * Takes items that characters unload, stacks them in the base's slots and gives them up to a
 * machine from the top down, while a bubble shows the count against the capacity. A delivery
 * starts in TryInteract, which hands this area to the character's bag as the receiver;
 * PreReceiveItem stores an item and ReceiveItem refreshes the bubble. Both directions share the
 * base's selected index: DoesHaveSpace points it at the lowest empty slot, GetLastItem at the
 * highest filled one, so storing has to follow a fresh DoesHaveSpace.
 */
#include "game/resources/storage/StorageAreaInput.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/core/data/ResourceItemData.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/purchasing/SpeechBubbleAnimator.h"
#include "game/purchasing/SpeechBubbleFraction.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePools.h"

WC_REGISTER_COMPONENT(StorageAreaInput);

using engine::Vec3;

void StorageAreaInput::Fields(engine::FieldSet& f) {
    StorageAreaBase::Fields(f);
    f.Field("m_acceptedItem", m_acceptedItem);
    f.Field("m_speechBubbleAnimator", m_speechBubbleAnimator);
    f.Field("m_speechBubbleFraction", m_speechBubbleFraction);
    f.Field("m_trigger", m_trigger);
}

const engine::Collider* StorageAreaInput::GetTrigger() const {
    return m_trigger.Get();
}

// A bubble enabled before Start stays visible, because m_bubbleShown is checked before hiding it.
// The first count is written without a pulse, since no item has moved.
void StorageAreaInput::Start() {
    m_bubbleMaximum = GetMaxQuantity();
    if (SpeechBubbleFraction* fraction = m_speechBubbleFraction.Get()) {
        fraction->SetMaxAmountText(m_bubbleMaximum);
    }
    // Out of sight until the machine is built and shows it.
    if (SpeechBubbleAnimator* bubble = m_speechBubbleAnimator.Get(); bubble && !m_bubbleShown) {
        bubble->PlayHidden();
    }
    UpdateCurrentAmountUI(false);
    // The machine enables it once it is built.
    if (engine::Collider* trigger = m_trigger.Get()) {
        trigger->SetEnabled(false);
    }
}

std::string StorageAreaInput::GetStoredDataKey() const {
    return StorageAreaBase::GetStoredDataKey() + STORAGE_AREA_INPUT_KEY;
}

// COUNT stands for "no accepted type". HasItemOfType turns it down, so HasResource is false for an
// area with no accepted item.
GameEnums::ResourceType StorageAreaInput::GetAcceptedResourceType() const {
    return m_acceptedItem ? m_acceptedItem->type : GameEnums::ResourceType::COUNT;
}

bool StorageAreaInput::HasResource() const {
    return HasItemOfType(GetAcceptedResourceType());
}

bool StorageAreaInput::HasItemOfType(GameEnums::ResourceType type) const {
    return type != GameEnums::ResourceType::COUNT && GetNumStoredResources(type) > 0;
}

// Also leaves the found slot selected, which TryUseItem reads to know what to empty. With slots 0
// to 4 filled it returns the item in 4 and selects 4; with none filled the selection stays as it
// was.
ResourceItem* StorageAreaInput::GetLastItem() {
    const auto& slots = GetSlots();
    for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i) {
        if (slots[i].IsFilled()) {
            SetSelectedIndex(i);
            return slots[i].GetStoredItem();
        }
    }
    return nullptr;
}

// The count by type decides whether there is something to use, but the item is then taken by
// position, without a look at its type. This relies on the pile holding accepted items only.
void StorageAreaInput::TryUseItem() {
    if (!HasResource()) {
        return;
    }
    ResourceItem* item = GetLastItem();
    if (!item) {
        return;
    }
    const int index = GetSelectedIndex();
    ResourcePools::ReturnToPool(item);
    RemoveResourceFromArea(index);
    UpdateCurrentAmountUI(true);
}

// Has to come after Start to last, because Start switches the trigger off.
void StorageAreaInput::EnableTrigger() {
    if (engine::Collider* trigger = m_trigger.Get()) {
        trigger->SetEnabled(true);
    }
}

void StorageAreaInput::EnableSpeechBubble(bool enable) {
    m_bubbleShown = enable;
    if (SpeechBubbleAnimator* bubble = m_speechBubbleAnimator.Get()) {
        if (enable) {
            bubble->PlayAppear(nullptr);
        } else {
            bubble->PlayDisappear(nullptr);
        }
    }
}

GameEnums::ResourceType StorageAreaInput::BubbleResourceType() const {
    const SpeechBubbleFraction* fraction = m_speechBubbleFraction.Get();
    return fraction ? fraction->GetResourceType() : GetAcceptedResourceType();
}

// Recounts the stored items instead of adding or subtracting, so callers change the contents
// first. The pulse counter rises even while the bubble is hidden; only the animation needs it
// shown.
void StorageAreaInput::UpdateCurrentAmountUI(bool playPulse) {
    m_bubbleCurrent = GetNumStoredResources(BubbleResourceType());
    if (SpeechBubbleFraction* fraction = m_speechBubbleFraction.Get()) {
        fraction->SetCurrentAmountText(m_bubbleCurrent);
    }
    if (playPulse) {
        ++m_bubblePulses;
        if (SpeechBubbleAnimator* bubble = m_speechBubbleAnimator.Get(); bubble && m_bubbleShown) {
            bubble->PlayPulse();
        }
    }
}

void StorageAreaInput::TryDepositItem(ResourceItem* item) {
    if (item) {
        item->SetInteractable(false);
    }
    UpdateCurrentAmountUI(true);
}

Vec3 StorageAreaInput::GetClosestPointOnBounds(Vec3 referencePos) const {
    const Vec3 centre = GetWorldCenterPosition();
    const engine::Collider* trigger = m_trigger.Get();
    // The shape's bounds, enabled or not: an unbuilt machine's input still has a place to walk to.
    const Vec3 closest = trigger ? trigger->GetBounds().ClosestPoint(referencePos) : centre;
    // Stops at the centre instead of overshooting: a point 5 units away ends 3 from the centre,
    // one 1.5 away ends on it.
    return Vec3::MoveTowards(closest, centre, WORKER_TARGET_DISTANCE_OFFSET);
}

// True means only that the area was open to this player; it is also returned when there is no bag
// to deliver from.
bool StorageAreaInput::TryInteract(CharacterBase* player) {
    // Once the stage is over the area takes nothing more.
    if (!player || !CanSave() || !DoesHaveSpace()) {
        return false;
    }
    if (CharacterBag* bag = player->GetBag()) {
        bag->DeliverItems(this);
    }
    return true;
}

// More than a query: it selects the slot that the next PreReceiveItem fills, so it is needed again
// before each item.
bool StorageAreaInput::CanTransactionHappen() {
    return DoesHaveSpace();
}

bool StorageAreaInput::CheckResourceNeeded(GameEnums::ResourceType resourceType) {
    return resourceType == GetAcceptedResourceType();
}

// The slot is taken here, ahead of ReceiveItem, so the bubble's number can lag behind the contents
// between the two calls.
void StorageAreaInput::PreReceiveItem(ResourceItem* item) {
    StoreItem(item);
}

void StorageAreaInput::ReceiveItem(ResourceItem* item) {
    if (item) {
        item->SetInteractable(false);
    }
    UpdateCurrentAmountUI(true);
}

std::string StorageAreaInput::GetMachineID() const {
    IRegisteredMachine* machine = GetConnectedMachine();
    return machine ? machine->GetMachineID() : std::string();
}

// The whole capacity, whatever the type and however many slots are already filled.
int StorageAreaInput::GetMaxRequiredResourceOfType(GameEnums::ResourceType /*resourceType*/) {
    return GetMaxQuantity();
}

void StorageAreaInput::HandleItemLoaded(ResourceItem* loadedItem) {
    const Vec3 local = SelectedLocalPosition();
    StoreItem(loadedItem);
    loadedItem->GetTransform()->SetParent(GetTransform(), true);
    loadedItem->GetTransform()->SetLocalPosition(local);
    loadedItem->SetInteractable(false);
    UpdateCurrentAmountUI(true);
}

void StorageAreaInput::OnCapacityChanged(bool /*purchasedFromSavedData*/) {
    m_bubbleMaximum = GetMaxQuantity();
    if (SpeechBubbleFraction* fraction = m_speechBubbleFraction.Get()) {
        fraction->SetMaxAmountText(m_bubbleMaximum);
    }
}
