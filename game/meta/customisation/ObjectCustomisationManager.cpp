/*
 * Runs the customisation shop: it builds the catalogue from authored or server data, tracks what
 * is unlocked and worn through m_inventory, and answers what can be bought. Init must come first,
 * as it fills the raw lists that id lookups search, then the ordered lists, then the inventory. A
 * settings update repeats the later steps. Purchases pass down through the unlock methods to the
 * inventory, and equipping ends in a notice that makes world objects ask again what is worn.
 */
#include "game/meta/customisation/ObjectCustomisationManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/GameLog.h"
#include "game/core/ui/NotificationAlerts.h"
#include "game/economy/bank/BaseBank.h"
#include "game/meta/customisation/ObjectCustomisationCategoryData.h"
#include "game/meta/customisation/ObjectCustomisationEvents.h"
#include "game/meta/customisation/ObjectCustomisationItemData.h"
#include "game/meta/customisation/ShopCosmeticAnalytics.h"
#include "game/meta/rewards/ProgressRewardManager.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/settings/GameSettingsEvents.h"
#include "game/persistence/store/CorvaneCollections.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/util/math/GameRandom.h"

#include <algorithm>

namespace TQGameplay {

WC_REGISTER_COMPONENT(ObjectCustomisationManager);

namespace {
template <class T> bool Has(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
// Removes null entries, because the loops over these lists dereference their items without a
// check.
template <class T> void DropEmpty(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}
// Without a bank nothing is affordable, whatever the price.
bool CanBankAfford(std::int64_t price) {
    const BaseBank* bank = BaseBank::Instance();
    return bank && bank->CanAfford(price);
}
} // namespace

void ObjectCustomisationManager::Fields(engine::FieldSet& f) {
    f.Field("m_useLocalData", m_useLocalData);
    f.Field("m_categoryOrder", m_categoryOrder);
    f.Field("m_itemsOrder", m_itemsOrder);
    f.Field("m_showDefaultItems", m_showDefaultItems);
    f.Field("m_equipAsSingleCategory", m_equipAsSingleCategory);
    f.Field("m_progressRewardList", m_progressRewardList);
}

void ObjectCustomisationManager::Init() {
    DropEmpty(m_categoryOrder);
    DropEmpty(m_itemsOrder);
    DropEmpty(m_progressRewardList);
    // The raw lists keep the authored content for id lookups. LoadRemoteCatalogue replaces the
    // ordered lists but not these, so an item left out by one settings update can still be found
    // by the next.
    m_rawListCategories = m_categoryOrder;
    m_rawListItems = m_itemsOrder;
    if (m_useLocalData) {
        // Progress rewards that are not in the authored item order become findable by id here,
        // without being added to m_itemsOrder and so without appearing under a shop category.
        for (Item* item : m_progressRewardList) {
            if (!Has(m_rawListItems, item)) {
                m_rawListItems.push_back(item);
            }
        }
    }
    // The callbacks below hold a handle rather than a bare pointer, and do nothing or answer false
    // once the manager is gone.
    engine::Handle<ObjectCustomisationManager> self(this);
    m_settingsListener = GameSettingsEvents::SubscribeGameSettingsUpdated([self] {
        if (ObjectCustomisationManager* manager = self.Get()) {
            if (!manager->m_useLocalData) {
                manager->LoadRemoteCatalogue();
            }
            // Repeated after an update because the server may have changed which items are
            // defaults.
            manager->SetUpInventory();
        }
    });
    // The settings are read at start-up and never arrive later, so the catalogue is built here rather
    // than a frame on: the shop can be asked from the first frame.
    if (m_useLocalData) {
        BuildSortedItems();
    } else {
        LoadRemoteCatalogue();
    }
    SetUpInventory();
    // The badges of the start screen and the tabs ask the shop.
    NotificationAlertSource::SetCanAffordQuery([self](int category) {
        const ObjectCustomisationManager* manager = self.Get();
        if (!manager) {
            return false;
        }
        // The query's number is either the marker for any category or an index into Categories().
        // With three categories, 0 to 2 are looked up, while 3 or another negative number gives
        // false.
        if (category == NotificationAlertSource::ANY_CATEGORY) {
            return manager->CanAffordAnyRandomUnlock();
        }
        const std::vector<Category*>& categories = manager->Categories();
        return category >= 0 && category < static_cast<int>(categories.size()) &&
               manager->CanAffordRandomUnlock(categories[static_cast<std::size_t>(category)]);
    });
}

void ObjectCustomisationManager::OnDestroy() {
    // Only the manager that set itself up (a second one removes itself before Init) lets go.
    if (m_settingsListener >= 0) {
        GameSettingsEvents::UnsubscribeGameSettingsUpdated(m_settingsListener);
        m_settingsListener = -1;
        NotificationAlertSource::SetCanAffordQuery({});
    }
}

// Groups the ordered items by category pointer, keeping their order within each group. Starting
// from an empty map also brings back default items that GetDataForCategory had taken out.
void ObjectCustomisationManager::BuildSortedItems() {
    m_sortedItems.clear();
    for (Item* item : m_itemsOrder) {
        m_sortedItems[item->category].push_back(item);
    }
}

// Rebuilds the order, the groups and the progress rewards from the server settings. The server can
// only choose, arrange and reprice content that exists locally: ids that match nothing are logged
// and passed over.
void ObjectCustomisationManager::LoadRemoteCatalogue() {
    const TQGameSettings::ObjectCustomisationSettings& settings =
        Corvane::GetGameSettings().gameplaySettings.objectCustomisationSettings;
    // With no categories in the settings, the lists stay as they were.
    if (settings.categoryData.empty()) {
        GameLog("Object customisation settings are null");
        return;
    }
    std::vector<Category*> categories;
    std::vector<Item*> items;
    for (const TQGameSettings::ObjectCustomisationServerCategoryData& remote : settings.categoryData) {
        Category* category = FindCategory(remote.clientID);
        if (!category) {
            GameLog(remote.clientID + " doesn't match any local category");
            continue;
        }
        category->randomUnlockPrices = remote.randomUnlockPrices;
        for (const TQGameSettings::ObjectCustomisationItemServerData& remoteItem : remote.itemData) {
            Item* item = FindItem(remoteItem.clientID);
            if (!item) {
                GameLog(remoteItem.clientID + " doesn't match any local category");
                continue;
            }
            // These values are written into the shared item asset itself, so code holding a
            // pointer to the item sees the server's price and flags in place of the authored ones.
            item->price = remoteItem.price;
            item->isDefault = remoteItem.isDefault;
            item->isRewardVideo = remoteItem.isRewardVideo;
            item->isRandomUnlock = remoteItem.isRandomUnlock;
            item->category = category;
            items.push_back(item);
        }
        categories.push_back(category);
    }
    // Items follow their category's place in the order; a category named twice keeps its first place.
    std::map<std::string, int> position;
    // Maps each category id to its first index; emplace refuses a repeat. For hats, skins, hats
    // the map holds hats 0 and skins 1, so items from the third entry sort ahead of the skins.
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const std::string& id = categories[i]->clientID;
        if (id.empty()) {
            GameLog("One category data is missing the client ID");
        } else if (!position.emplace(id, static_cast<int>(i)).second) {
            GameLog("Dupped category " + id);
        }
    }
    // An item whose category has no recorded place gets -1 and sorts to the front.
    const auto place = [&position](const Item* item) {
        const auto found = item->category ? position.find(item->category->clientID) : position.end();
        return found == position.end() ? -1 : found->second;
    };
    // The sort has to be stable, as items of one category compare equal and should keep the order
    // the server sent them in.
    std::stable_sort(items.begin(), items.end(),
                     [&place](const Item* a, const Item* b) { return place(a) < place(b); });
    m_categoryOrder = std::move(categories);
    m_itemsOrder = std::move(items);
    // Must follow the two moves above, since the groups are built from m_itemsOrder.
    BuildSortedItems();
    m_progressRewardList.clear();
    for (const std::string& id : settings.progressRewardList) {
        if (Item* item = FindItem(id)) {
            m_progressRewardList.push_back(item);
        }
    }
}

// Hands the current defaults to the inventory, then brings in older saved lists, then checks what
// is worn. The check comes last so that ids taken from the older lists go through it too.
void ObjectCustomisationManager::SetUpInventory() {
    std::vector<std::string> defaults;
    for (const Item* item : m_itemsOrder) {
        if (item->isDefault) {
            defaults.push_back(item->clientID);
        }
    }
    m_inventory.ConfigureSystem(defaults, OBJECT_CUSTOMISATION_INVENTORY_ID);
    MoveLegacyLists();
    DropUnknownEquipped();
}

// Carries the unlocked and equipped lists once saved per category over into the inventory. Each
// key is deleted after its list is moved, so later runs find nothing to move and cannot put back
// an item the player has since taken off.
void ObjectCustomisationManager::MoveLegacyLists() {
    for (const Category* category : m_categoryOrder) {
        const std::string& sub = category->clientID;
        // Unlocked first: an equip of an item not yet unlocked would be refused and the choice lost.
        if (Corvane::GetStoredText(SaveKeys::OBJECT_CUSTOMISATION_UNLOCKED_ITEMS, sub)) {
            for (const std::string& id :
                 Corvane::GetList<std::string>(SaveKeys::OBJECT_CUSTOMISATION_UNLOCKED_ITEMS, sub)) {
                m_inventory.UnlockItem(id);
            }
            Corvane::DeleteKey(SaveKeys::OBJECT_CUSTOMISATION_UNLOCKED_ITEMS, sub);
        }
        if (Corvane::GetStoredText(SaveKeys::OBJECT_CUSTOMISATION_EQUIPPED_ITEMS, sub)) {
            for (const std::string& id :
                 Corvane::GetList<std::string>(SaveKeys::OBJECT_CUSTOMISATION_EQUIPPED_ITEMS, sub)) {
                m_inventory.Equip(id);
            }
            Corvane::DeleteKey(SaveKeys::OBJECT_CUSTOMISATION_EQUIPPED_ITEMS, sub);
        }
    }
}

// Takes off saved items that the content no longer knows, and dresses the categories left bare in
// their defaults.
void ObjectCustomisationManager::DropUnknownEquipped() {
    const std::vector<std::string> dropped =
        m_inventory.DropEquipped([this](const std::string& id) { return FindItem(id) != nullptr; });
    for (const std::string& id : dropped) {
        GameLog("customisation: the saved item \"" + id +
                "\" is no longer in the content; wearing the default");
    }
    // With nothing dropped, a bare category is left alone: ToggleEquipped lets a player take off
    // the last item, and that choice should hold.
    if (dropped.empty()) {
        return;
    }
    for (const Category* category : m_categoryOrder) {
        // A category that allows several items at once may also have none worn, so it gets no
        // default.
        if (IsMultiEquip(category)) {
            continue;
        }
        const std::vector<Item*>& items = m_sortedItems[category];
        // Something from this category is still worn, so the dropped item belonged elsewhere or
        // was not the only one.
        if (std::any_of(items.begin(), items.end(),
                        [this](const Item* i) { return IsEquipped(i->clientID); })) {
            continue;
        }
        for (const Item* item : items) {
            if (item->isDefault) {
                // Unlocked before equipping, because the inventory refuses to equip a locked item.
                m_inventory.UnlockItem(item->clientID);
                m_inventory.Equip(item->clientID);
            }
        }
    }
}

// Searches the raw list in order and returns the first match, or null. The result is the shared
// asset, not a copy.
ObjectCustomisationManager::Item* ObjectCustomisationManager::FindItem(const std::string& clientID) const {
    for (Item* item : m_rawListItems) {
        if (item->clientID == clientID) {
            return item;
        }
    }
    return nullptr;
}

ObjectCustomisationManager::Category*
ObjectCustomisationManager::FindCategory(const std::string& clientID) const {
    for (Category* category : m_rawListCategories) {
        if (category->clientID == clientID) {
            return category;
        }
    }
    return nullptr;
}

// An unknown id gets the fallback cost rather than an error, so callers that need a real item
// should test IsClientIDValid first.
int ObjectCustomisationManager::GetPrice(const std::string& clientID) const {
    const Item* item = FindItem(clientID);
    return item ? item->price : BACK_UP_COST;
}

bool ObjectCustomisationManager::IsVideoReward(const std::string& clientID) const {
    const Item* item = FindItem(clientID);
    return item && item->isRewardVideo;
}

// Returns the item itself as its base type, or null for an unknown id.
const InventoryItemData* ObjectCustomisationManager::GetItemDisplayImage(const std::string& clientID) const {
    return FindItem(clientID);
}

bool ObjectCustomisationManager::HasUnlocked(const std::string& clientID) const {
    return m_inventory.HasUnlockedItem(clientID);
}

bool ObjectCustomisationManager::IsEquipped(const std::string& clientID) const {
    return m_inventory.HasEquippedItem(clientID);
}

bool ObjectCustomisationManager::IsMultiEquip(const Category* category) const {
    return category && category->multiEquipInSameCategory;
}

bool ObjectCustomisationManager::IsItemMultiEquip(const std::string& clientID) const {
    const Item* item = FindItem(clientID);
    return item && IsMultiEquip(item->category);
}

bool ObjectCustomisationManager::IsProgressReward(const std::string& clientID) const {
    return std::any_of(m_progressRewardList.begin(), m_progressRewardList.end(),
                       [&clientID](const Item* i) { return i->clientID == clientID; });
}

bool ObjectCustomisationManager::IsProgressRewardSkipped(const std::string& clientID) const {
    return IsProgressReward(clientID) && m_inventory.HasSkippedItem(clientID);
}

// The test for an empty id comes first, so that it cannot match an asset whose own id was left
// blank.
bool ObjectCustomisationManager::IsClientIDValid(const std::string& clientID) const {
    return !clientID.empty() && FindItem(clientID) != nullptr;
}

// Turns the worn ids into items, leaving out blank ids and those that FindItem does not know. The
// list is built anew, so a caller may change what is worn while walking through it.
std::vector<ObjectCustomisationManager::Item*> ObjectCustomisationManager::GetEquippedItems() const {
    std::vector<Item*> items;
    for (const std::string& id : m_inventory.GetEquippedItems()) {
        if (id.empty()) {
            continue;
        }
        if (Item* item = FindItem(id)) {
            items.push_back(item);
        }
    }
    return items;
}

// Returns a copy of the category's items, but can shrink the stored group first. Once the defaults
// are taken out here, other methods that read m_sortedItems, such as GetRandomItems, no longer see
// them either, until BuildSortedItems runs again. m_itemsOrder still holds them.
std::vector<ObjectCustomisationManager::Item*>
ObjectCustomisationManager::GetDataForCategory(const Category* category) {
    std::vector<Item*>& items = m_sortedItems[category];
    if (!m_showDefaultItems) {
        // Out of the stored list, so they stay out.
        items.erase(std::remove_if(items.begin(), items.end(), [](const Item* i) { return i->isDefault; }),
                    items.end());
    }
    return items;
}

// Goes through GetDataForCategory, so it too can take the defaults out of the stored group.
std::vector<ObjectCustomisationManager::Item*>
ObjectCustomisationManager::GetLockedItems(const Category* category) {
    std::vector<Item*> locked;
    for (Item* item : GetDataForCategory(category)) {
        if (!HasUnlocked(item->clientID)) {
            locked.push_back(item);
        }
    }
    return locked;
}

// Gives the first position in the current order, or -1 if the category is not in it.
int ObjectCustomisationManager::GetIndexOfCategory(const Category* category) const {
    const auto found = std::find(m_categoryOrder.begin(), m_categoryOrder.end(), category);
    return found == m_categoryOrder.end() ? -1 : static_cast<int>(found - m_categoryOrder.begin());
}

// The item's place in the progress reward list decides its level. An item that is not on the list
// is passed on as index -1, and without a progress manager the answer is 0.
int ObjectCustomisationManager::GetUnlockLevel(const Item* item) const {
    const auto found = std::find(m_progressRewardList.begin(), m_progressRewardList.end(), item);
    const int index =
        found == m_progressRewardList.end() ? -1 : static_cast<int>(found - m_progressRewardList.begin());
    const ProgressRewardManager* progress = ProgressRewardManager::Instance();
    return progress ? progress->GetUnlockByIndex(index) : 0;
}

// Only records the wanted tab and whether it is forced; no notice is raised.
void ObjectCustomisationManager::SetTabToUse(Category* category, bool force) {
    m_tabToUse = category;
    m_forceTab = force;
}

// Puts an item on by one of three rules: alone among everything worn, as a toggle where the
// category allows several, or in place of whatever its category has on. Null items and those
// unknown to the catalogue are ignored without a notice.
void ObjectCustomisationManager::EquipCustomisation(const Item* item) {
    if (!item || !FindItem(item->clientID)) {
        return;
    }
    if (m_equipAsSingleCategory) {
        m_inventory.UnEquipAll();
        m_inventory.Equip(item->clientID);
    } else if (IsMultiEquip(item->category)) {
        if (IsEquipped(item->clientID)) {
            m_inventory.UnEquip(item->clientID);
        } else {
            m_inventory.Equip(item->clientID);
        }
    } else {
        // Only the item's own category is cleared. Wearing hat A and skin S, equipping hat B takes
        // off A, leaves S and puts on B. Pressing the hat already worn takes it off and puts it
        // back on, so it stays worn. Items without a category are treated as one group.
        const std::string categoryID = item->category ? item->category->clientID : std::string();
        for (const Item* worn : GetEquippedItems()) {
            if ((worn->category ? worn->category->clientID : std::string()) == categoryID) {
                m_inventory.UnEquip(worn->clientID);
            }
        }
        m_inventory.Equip(item->clientID);
    }
    // Sent after the inventory has changed, because listeners ask IsEquipped when the notice
    // arrives.
    ObjectCustomisationEvents::SendItemEquipped(item);
}

void ObjectCustomisationManager::EquipCustomisationWithClientId(const std::string& clientID) {
    EquipCustomisation(FindItem(clientID));
}

// Flips this one item and touches no other, so unlike EquipCustomisation it can leave a
// single-choice category with nothing worn.
void ObjectCustomisationManager::ToggleEquipped(const Item* item) {
    if (!item || !FindItem(item->clientID)) {
        return;
    }
    if (IsEquipped(item->clientID)) {
        m_inventory.UnEquip(item->clientID);
    } else {
        m_inventory.Equip(item->clientID);
    }
    ObjectCustomisationEvents::SendItemEquipped(item);
}

void ObjectCustomisationManager::UnlockCustomisationWithClientID(const std::string& clientID, bool equip) {
    if (!IsClientIDValid(clientID)) {
        GameLog(clientID + "  is not a valid unlock id");
        return;
    }
    // The unlock has to come before the equip, since a locked item would be refused.
    m_inventory.UnlockItem(clientID);
    if (equip) {
        EquipCustomisation(FindItem(clientID));
    }
    // The unlock may have completed the set of seen rewards, so the skip cycle is checked here as
    // well as after a skip.
    CheckSeenItems();
}

// Adds the analytics report to the unlock. Callers that have just an id use
// UnlockCustomisationWithClientID, which reports nothing.
void ObjectCustomisationManager::UnlockCustomisation(Item* item, bool equip) {
    if (!item) {
        return;
    }
    UnlockCustomisationWithClientID(item->clientID, equip);
    ShopCosmeticAnalytics::Send(*item);
}

// Neither checks the price nor takes coins, so payment is up to the caller. With equip set,
// listeners hear the equip notice before the purchase notice.
void ObjectCustomisationManager::PurchaseCustomisation(Item* item, bool equip) {
    if (!item) {
        return;
    }
    UnlockCustomisation(item, equip);
    ObjectCustomisationEvents::SendItemPurchased(item);
}

void ObjectCustomisationManager::SkipCustomisationWithClientID(const std::string& clientID) {
    if (!IsClientIDValid(clientID)) {
        GameLog(clientID + "  is not a valid client id to skip");
        return;
    }
    m_inventory.SkipItemWithClientID(clientID);
    CheckSeenItems();
}

// Starts a new round of progress rewards once the seen count equals the length of the list. With
// five rewards, a count of four changes nothing; at five, the skipped ones stop counting as seen
// and lose their skip mark, so GetNextProgressRewardUnlock can offer them again.
void ObjectCustomisationManager::CheckSeenItems() {
    if (m_inventory.GetSeenItemsCount() != static_cast<int>(m_progressRewardList.size())) {
        return;
    }
    for (const Item* item : m_progressRewardList) {
        if (m_inventory.HasSkippedItem(item->clientID)) {
            m_inventory.RemoveFromSeenItems(item->clientID);
        }
    }
    // Cleared only after the loop, which needs the skip marks to know which items to remove.
    m_inventory.ClearSkippedItems();
}

// An empty reward list counts as fully unlocked.
bool ObjectCustomisationManager::HasUnlockedAllProgressRewardItems() {
    return std::all_of(m_progressRewardList.begin(), m_progressRewardList.end(),
                       [this](const Item* i) { return HasUnlocked(i->clientID); });
}

// Picks the first reward in list order that is neither worn, unlocked nor skipped, or null when
// none is left.
const InventoryItemData* ObjectCustomisationManager::GetNextProgressRewardUnlock() {
    for (const Item* item : m_progressRewardList) {
        const std::string& id = item->clientID;
        if (!IsEquipped(id) && !HasUnlocked(id) && !m_inventory.HasSkippedItem(id)) {
            return item;
        }
    }
    return nullptr;
}

// A video item has no coin test, so the caller decides through includeRV whether it counts. An
// unknown id is not a video item and is measured against the fallback cost.
bool ObjectCustomisationManager::CanAfford(const std::string& clientID, bool includeRV) const {
    if (IsVideoReward(clientID)) {
        return includeRV;
    }
    return CanBankAfford(GetPrice(clientID));
}

// Looks for a locked item that passes CanAfford. Progress rewards are left out, as they are not
// for sale here.
bool ObjectCustomisationManager::CanAffordAnyItem(bool includeRV) const {
    return std::any_of(m_itemsOrder.begin(), m_itemsOrder.end(), [&](const Item* i) {
        return !HasUnlocked(i->clientID) && CanAfford(i->clientID, includeRV) &&
               !IsProgressReward(i->clientID);
    });
}

bool ObjectCustomisationManager::CanAffordItemInCategory(const Category* category, bool includeRV) const {
    // Uses find rather than the index operator, which would insert an empty group and is not
    // available in a const method.
    const auto found = m_sortedItems.find(category);
    if (found == m_sortedItems.end()) {
        return false;
    }
    return std::any_of(found->second.begin(), found->second.end(), [&](const Item* i) {
        if (HasUnlocked(i->clientID)) {
            return false;
        }
        if (i->isRewardVideo) {
            return includeRV;
        }
        return CanBankAfford(i->price) && !IsProgressReward(i->clientID);
    });
}

// The count is saved under the category's client id, so changing that id would start its prices
// again from the first.
int ObjectCustomisationManager::GetRandomUnlockCount(const Category* category) const {
    return category
               ? Corvane::GetInt(SaveKeys::OBJECT_CUSTOMISATION_RANDOM_UNLOCK_INDEX, 0, category->clientID)
               : 0;
}

// Moves the saved count that GetRandomUnlockPrice uses as its index. That method only reads it, so
// the price stays the same until this is called.
void ObjectCustomisationManager::AddRandomUnlock(const Category* category) {
    if (category) {
        Corvane::IncrementAndSetInt(SaveKeys::OBJECT_CUSTOMISATION_RANDOM_UNLOCK_INDEX, 0, category->clientID,
                                    1);
    }
}

int ObjectCustomisationManager::GetRandomUnlockPrice(const Category* category) const {
    if (!category || category->randomUnlockPrices.empty()) {
        return NO_PRICE;
    }
    // Past the end of the list the last price goes on applying. With prices 100, 200 and 300, a
    // count of 0 gives 100, a count of 2 gives 300 and so does a count of 7. The empty list was
    // turned away above, so last is at least 0.
    const int last = static_cast<int>(category->randomUnlockPrices.size()) - 1;
    return category
        ->randomUnlockPrices[static_cast<std::size_t>(std::clamp(GetRandomUnlockCount(category), 0, last))];
}

// Needs both a price the bank can cover and at least one locked item left to draw, so a category
// whose random items are all unlocked answers false however many coins there are.
bool ObjectCustomisationManager::CanAffordRandomUnlock(const Category* category) const {
    const int price = GetRandomUnlockPrice(category);
    if (price == NO_PRICE || !CanBankAfford(price)) {
        return false;
    }
    const auto found = m_sortedItems.find(category);
    return found != m_sortedItems.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [this](const Item* i) { return i->isRandomUnlock && !HasUnlocked(i->clientID); });
}

bool ObjectCustomisationManager::CanAffordAnyRandomUnlock() const {
    return std::any_of(m_categoryOrder.begin(), m_categoryOrder.end(),
                       [this](const Category* c) { return CanAffordRandomUnlock(c); });
}

// Walks the categories in shop order, considering locked items sold for coins. Returns null when
// none can be afforded.
ObjectCustomisationManager::Item* ObjectCustomisationManager::FindMostExpensiveAffordableItem() const {
    Item* best = nullptr;
    for (const Category* category : m_categoryOrder) {
        const auto found = m_sortedItems.find(category);
        if (found == m_sortedItems.end()) {
            continue;
        }
        for (Item* item : found->second) {
            if (HasUnlocked(item->clientID) || item->isRewardVideo || IsProgressReward(item->clientID) ||
                !CanBankAfford(item->price)) {
                continue;
            }
            // The strict comparison lets the first of equal prices win: with 500 coins and prices
            // of 250, 400 and 400, the first 400 is returned.
            if (!best || item->price > best->price) {
                best = item;
            }
        }
    }
    return best;
}

// Draws a random outfit without regard to what is unlocked, and equips nothing itself.
std::vector<ObjectCustomisationManager::Item*> ObjectCustomisationManager::GetRandomItems() {
    std::vector<Item*> picked;
    for (const Category* category : m_categoryOrder) {
        // A copy, because picks are erased from it below; that keeps one item from being drawn
        // twice and leaves the stored group whole.
        std::vector<Item*> pool = m_sortedItems[category];
        if (pool.empty()) {
            continue;
        }
        const int n = static_cast<int>(pool.size());
        TQCore::IRandomSource& random = TQCore::GameRandom::Shared();
        // A single-choice category gives one item. One that allows several gives a random number
        // below its size, so four items yield at most three.
        const int count = IsMultiEquip(category) ? TQCore::GameRandom::RangeInt(random, 0, n - 1) : 1;
        for (int k = 0; k < count && !pool.empty(); ++k) {
            const int at = TQCore::GameRandom::RangeInt(random, 0, static_cast<int>(pool.size()) - 1);
            picked.push_back(pool[static_cast<std::size_t>(at)]);
            pool.erase(pool.begin() + at);
        }
    }
    return picked;
}

} // namespace TQGameplay
