/*
 * Holds an inventory's item lists in memory, writes them to the store and tells listeners about
 * changes. ConfigureSystem must come first: it sets the id that the lists are saved under and that
 * notices carry, then loads the lists. The changing methods check membership, edit the vectors and
 * call Save, which rewrites all four lists. Notices go through events shared by the whole program,
 * so listeners have to compare the inventory id.
 */
#include "game/meta/cosmetics/ItemInventory.h"

#include "game/core/events/GameplayEvent.h"
#include "game/meta/rewards/InventoryItemData.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/CorvaneCollections.h"
#include "game/persistence/store/SaveKeys.h"

#include <algorithm>

namespace TQGameplay {

namespace {
using Event = GameplayEvent<const std::string&, const std::string&>;
// Local to this file, so the header declares Raise with a plain int; the unscoped values convert
// to it.
enum Notice { EQUIPPED, UNEQUIPPED, UNLOCKED, SKIPPED };
// Constant initialisation makes the events ready before any dynamic initialiser runs, so code
// subscribing that early finds them built.
constinit Event g_itemEquipped{"ItemEquipped"};
constinit Event g_itemUnEquipped{"ItemUnEquipped"};
constinit Event g_itemUnlocked{"ItemUnlocked"};
constinit Event g_itemSkipped{"ItemSkipped"};

Event& NoticeEvent(int which) {
    switch (which) {
    case EQUIPPED:
        return g_itemEquipped;
    case UNEQUIPPED:
        return g_itemUnEquipped;
    case UNLOCKED:
        return g_itemUnlocked;
    default:
        return g_itemSkipped;
    }
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    // An empty id never counts as present, so Equip, UnEquip and LockItemWithClientId turn it away
    // through this check.
    return !id.empty() && std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

void ItemInventory::SubscribeItemEquipped(const StringDelegate& callback) {
    g_itemEquipped.Subscribe(callback);
}
void ItemInventory::UnsubscribeItemEquipped(const StringDelegate& callback) {
    g_itemEquipped.Unsubscribe(callback);
}
void ItemInventory::SubscribeItemUnEquipped(const StringDelegate& callback) {
    g_itemUnEquipped.Subscribe(callback);
}
void ItemInventory::UnsubscribeItemUnEquipped(const StringDelegate& callback) {
    g_itemUnEquipped.Unsubscribe(callback);
}
void ItemInventory::SubscribeItemUnlocked(const StringDelegate& callback) {
    g_itemUnlocked.Subscribe(callback);
}
void ItemInventory::UnsubscribeItemUnlocked(const StringDelegate& callback) {
    g_itemUnlocked.Unsubscribe(callback);
}
void ItemInventory::SubscribeItemSkipped(const StringDelegate& callback) {
    g_itemSkipped.Subscribe(callback);
}
void ItemInventory::UnsubscribeItemSkipped(const StringDelegate& callback) {
    g_itemSkipped.Unsubscribe(callback);
}

void ItemInventory::Raise(int which, const std::string& clientID) const {
    Event& event = NoticeEvent(which);
    if (event.ListenerCount() > 0) {
        event.Raise(clientID, m_inventoryId);
    }
}

void ItemInventory::ConfigureSystem(const InventoryItemData* defaultItem, const std::string& inventoryID) {
    ConfigureSystem(std::vector<const InventoryItemData*>{defaultItem}, inventoryID);
}

void ItemInventory::ConfigureSystem(const std::vector<const InventoryItemData*>& defaultItems,
                                    const std::string& inventoryID) {
    std::vector<std::string> ids;
    for (const InventoryItemData* item : defaultItems) {
        // Null entries are dropped: {a, null, b} yields two ids, and a single null default yields
        // no defaults at all.
        if (item) {
            ids.push_back(item->clientID);
        }
    }
    ConfigureSystem(ids, inventoryID);
}

void ItemInventory::ConfigureSystem(const std::vector<std::string>& defaultItems,
                                    const std::string& inventoryID) {
    // Set before the loads below, which use it as their sub key.
    m_inventoryId = inventoryID;
    m_seenItems = Corvane::GetList<std::string>(SaveKeys::SEEN_COSMETICS, m_inventoryId);
    m_equippedItems = Corvane::GetList<std::string>(SaveKeys::EQUIPED_ITEMS, m_inventoryId);
    m_skippedItems = Corvane::GetList<std::string>(SaveKeys::SKIPPED_ITEMS, m_inventoryId);
    m_unlockedItems = Corvane::GetList<std::string>(SaveKeys::UNLOCKED_ITEMS, m_inventoryId);
    if (!m_unlockedItems.empty()) {
        // Also true when the player took everything off last time: with [a, b] unlocked, nothing
        // equipped and default a, the player starts with a on again.
        if (m_equippedItems.empty()) {
            m_equippedItems.insert(m_equippedItems.end(), defaultItems.begin(), defaultItems.end());
        }
    } else {
        for (const std::string& id : defaultItems) {
            m_unlockedItems.push_back(id);
            m_equippedItems.push_back(id);
            m_seenItems.push_back(id);
        }
    }
    // After the defaults, so a first run still gets them; the legacy item then becomes the one worn.
    DataMigration();
    Save();
}

void ItemInventory::DataMigration() {
    // Deleting the key at the end makes this a one-time move. Example: default a on a first run
    // and legacy b give unlocked [a, b], seen [a, b] and equipped [b]. The lists are not saved
    // here; ConfigureSystem does that straight after.
    const std::string legacy = Corvane::GetString(SaveKeys::CURRENT_COSMETIC, "", m_inventoryId);
    if (legacy.empty()) {
        return;
    }
    if (!HasUnlockedItem(legacy)) {
        m_unlockedItems.push_back(legacy);
        if (!Contains(m_seenItems, legacy)) {
            m_seenItems.push_back(legacy);
        }
    }
    m_equippedItems.assign(1, legacy);
    Corvane::DeleteKey(SaveKeys::CURRENT_COSMETIC, m_inventoryId);
}

void ItemInventory::UnlockItem(const std::string& clientID) {
    if (clientID.empty() || HasUnlockedItem(clientID)) {
        return;
    }
    m_unlockedItems.push_back(clientID);
    // Seen records offers and may repeat an id: skipping x and later unlocking it leaves x in the
    // list twice.
    m_seenItems.push_back(clientID);
    // The id is already in the unlocked list, so a listener may call Equip for it from inside this
    // notice.
    Raise(UNLOCKED, clientID);
    Save();
}

void ItemInventory::Equip(const std::string& clientID) {
    if (!HasUnlockedItem(clientID) || HasEquippedItem(clientID)) {
        return;
    }
    // Added at the back without removing others: [a] becomes [a, b] and a stays first. To swap
    // items, the caller has to take the old one off.
    m_equippedItems.push_back(clientID);
    Save();
    Raise(EQUIPPED, clientID);
}

void ItemInventory::UnEquip(const std::string& clientID) {
    if (!HasUnlockedItem(clientID) || !HasEquippedItem(clientID)) {
        return;
    }
    // The check above proves the id is in the list, so find cannot return end(), which erase must
    // not be given.
    m_equippedItems.erase(std::find(m_equippedItems.begin(), m_equippedItems.end(), clientID));
    Save();
    Raise(UNEQUIPPED, clientID);
}

void ItemInventory::UnEquipAll() {
    // Unlike UnEquip, this raises no notice, so listeners are not told that the items came off.
    m_equippedItems.clear();
    Save();
}

void ItemInventory::LockItemWithClientId(const std::string& clientID) {
    if (!HasUnlockedItem(clientID)) {
        return;
    }
    // The equipped, skipped and seen lists keep the id. Locking the last unlocked item leaves this
    // list empty, which the next ConfigureSystem takes for a first run.
    m_unlockedItems.erase(std::find(m_unlockedItems.begin(), m_unlockedItems.end(), clientID));
    Save();
}

void ItemInventory::SkipItemWithClientID(const std::string& clientID) {
    if (!clientID.empty() && !HasUnlockedItem(clientID)) {
        // Not checked for duplicates, so NumberOfCosmeticsSkipped counts skips: declining x twice
        // counts 2.
        m_skippedItems.push_back(clientID);
        m_seenItems.push_back(clientID);
        Raise(SKIPPED, clientID);
    }
    Save();
}

std::vector<std::string> ItemInventory::DropEquipped(const std::function<bool(const std::string&)>& keep) {
    std::vector<std::string> dropped;
    std::vector<std::string> kept;
    // Runs over the live list, so `keep` must not equip or unequip anything in this inventory.
    for (const std::string& id : m_equippedItems) {
        (keep(id) ? kept : dropped).push_back(id);
    }
    // With nothing refused, the list stays as it is and the store is not written.
    if (!dropped.empty()) {
        m_equippedItems = std::move(kept);
        Save();
    }
    return dropped;
}

bool ItemInventory::HasUnlockedItem(const std::string& clientID) const {
    return Contains(m_unlockedItems, clientID);
}

bool ItemInventory::HasSkippedItem(const std::string& clientID) const {
    return Contains(m_skippedItems, clientID);
}

bool ItemInventory::HasEquippedItem(const std::string& clientID) const {
    return Contains(m_equippedItems, clientID);
}

void ItemInventory::RemoveFromSeenItems(const std::string& clientID) {
    auto found = std::find(m_seenItems.begin(), m_seenItems.end(), clientID);
    if (found != m_seenItems.end()) {
        m_seenItems.erase(found);
    }
}

void ItemInventory::ClearSkippedItems() {
    m_skippedItems.clear();
    Save();
}

void ItemInventory::Save() {
    Corvane::SetList(SaveKeys::UNLOCKED_ITEMS, m_unlockedItems, m_inventoryId);
    Corvane::SetList(SaveKeys::EQUIPED_ITEMS, m_equippedItems, m_inventoryId);
    Corvane::SetList(SaveKeys::SKIPPED_ITEMS, m_skippedItems, m_inventoryId);
    Corvane::SetList(SaveKeys::SEEN_COSMETICS, m_seenItems, m_inventoryId);
    Corvane::Save();
}

} // namespace TQGameplay
