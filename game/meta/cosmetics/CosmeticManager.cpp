/*
 * Keeps one ordered list of looks, m_cosmetics, and answers from it which look is worn, which
 * comes next in the cycle and which is still to be won. Init fills the list from the authored
 * assets, and each settings update arranges it again. What is unlocked, skipped, seen or equipped
 * lives in m_itemInventory under client ids, so queries join the two by id. Unlocking and skipping
 * both end in CheckSeenCosmetics, which brings declined looks back once the whole list has been
 * seen.
 */
#include "game/meta/cosmetics/CosmeticManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/core/GameLog.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/persistence/settings/GameSettingsEvents.h"
#include "game/persistence/store/SaveKeys.h"

#include <algorithm>
#include <climits>

namespace TQGameplay {

WC_REGISTER_COMPONENT(CosmeticManager);

namespace {
// Compares pointers, not ids, so two assets sharing a clientID count as different items.
template <class List, class T> bool Has(const List& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
// An authored entry left empty names nothing.
template <class T> void DropEmpty(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}
} // namespace

void CosmeticManager::Fields(engine::FieldSet& f) {
    f.Field("m_subKey", m_subKey);
    f.Field("m_cosmetics", m_cosmetics);
    f.Field("m_purchasableCosmetics", m_purchasableCosmetics);
    f.Field("m_defaultCosmetic", m_defaultCosmetic);
    f.Field("m_VIPCosmetics", m_VIPCosmetics);
}

void CosmeticManager::Init() {
    engine::Handle<CosmeticManager> self(this);
    // The lambda holds a handle rather than a bare pointer, so a call that finds the manager gone
    // does nothing.
    m_settingsListener = GameSettingsEvents::SubscribeGameSettingsUpdated([self] {
        if (CosmeticManager* manager = self.Get()) {
            manager->GameSettingsReceived();
        }
    });
    DropEmpty(m_cosmetics);
    DropEmpty(m_purchasableCosmetics);
    DropEmpty(m_VIPCosmetics);
    // Copies the authored list before the settings are applied, because SetupCosmetics replaces
    // m_cosmetics and needs the full set to choose from on every later update.
    m_allCosmetics = m_cosmetics;
    // The inventory must be configured before the settings are applied, since SetupCosmetics asks
    // it which looks are unlocked.
    m_itemInventory.ConfigureSystem(m_defaultCosmetic, m_subKey);
    GameSettingsReceived();
    DropUnknownEquipped();
}

void CosmeticManager::OnDestroy() {
    if (m_settingsListener >= 0) {
        GameSettingsEvents::UnsubscribeGameSettingsUpdated(m_settingsListener);
        m_settingsListener = -1;
    }
}

void CosmeticManager::GameSettingsReceived() {
    const TQGameSettings::CosmeticSettings& settings =
        Corvane::GetGameSettings().gameplaySettings.cosmeticSettings;
    // The unlock order goes first because it replaces m_cosmetics, while the purchasable step
    // appends to it; the other way round the appended looks would be lost. An empty remote list
    // skips its step.
    if (!settings.cosmeticUnlockOrder.empty()) {
        SetupCosmetics(settings.cosmeticUnlockOrder);
    }
    if (!settings.cosmeticPurchasableOrder.empty() && !settings.cosmeticPurchasablePriceOrder.empty()) {
        SetupPurchasableCosmetics(settings.cosmeticPurchasableOrder, settings.cosmeticPurchasablePriceOrder);
    }
}

// With a, b and c authored, c unlocked, v always available and the order "b, a, x", the result is
// b, a, v, c: x matches nothing, and c is kept only because it is unlocked.
void CosmeticManager::SetupCosmetics(const std::vector<std::string>& order) {
    std::vector<CosmeticData*> ordered;
    for (const std::string& id : order) {
        for (CosmeticData* cosmetic : m_allCosmetics) {
            if (cosmetic && cosmetic->clientID == id && !Has(ordered, cosmetic)) {
                ordered.push_back(cosmetic);
            }
        }
    }
    ordered.insert(ordered.end(), m_VIPCosmetics.begin(), m_VIPCosmetics.end());
    // An unlocked look stays available after it leaves the remote order.
    for (CosmeticData* cosmetic : m_allCosmetics) {
        if (cosmetic && m_itemInventory.HasUnlockedItem(cosmetic->clientID) && !Has(ordered, cosmetic)) {
            ordered.push_back(cosmetic);
        }
    }
    m_cosmetics = std::move(ordered);
}

// The order decides which looks are added and in what sequence, but not their prices. With p and q
// authored, the order "q" and the prices 100 and 200, only q is added, and it costs 200 because it
// is second in the authored list.
void CosmeticManager::SetupPurchasableCosmetics(const std::vector<std::string>& order,
                                                const std::vector<std::int32_t>& prices) {
    std::vector<CosmeticData*> collected;
    for (const std::string& id : order) {
        for (std::size_t j = 0; j < m_purchasableCosmetics.size(); ++j) {
            CosmeticDataPurchasable* cosmetic = m_purchasableCosmetics[j];
            if (!cosmetic || cosmetic->clientID != id || Has(collected, cosmetic)) {
                continue;
            }
            // Priced by its place in the authored list; a short price list leaves the price as it is.
            if (j < prices.size()) {
                cosmetic->price = prices[j];
            }
            collected.push_back(cosmetic);
        }
    }
    m_cosmetics.insert(m_cosmetics.end(), collected.begin(), collected.end());
}

// Searches the authored copy as well as the ordered list, so a look that has merely left the
// remote order still counts as content and is not taken off.
bool CosmeticManager::IsAuthored(const std::string& clientID) const {
    const auto named = [&clientID](const CosmeticData* c) { return c && c->clientID == clientID; };
    return (m_defaultCosmetic && m_defaultCosmetic->clientID == clientID) ||
           std::any_of(m_allCosmetics.begin(), m_allCosmetics.end(), named) ||
           std::any_of(m_cosmetics.begin(), m_cosmetics.end(), named) ||
           std::any_of(m_purchasableCosmetics.begin(), m_purchasableCosmetics.end(), named) ||
           std::any_of(m_VIPCosmetics.begin(), m_VIPCosmetics.end(), named);
}

void CosmeticManager::DropUnknownEquipped() {
    const std::vector<std::string> dropped =
        m_itemInventory.DropEquipped([this](const std::string& id) { return IsAuthored(id); });
    for (const std::string& id : dropped) {
        GameLog("cosmetics: the saved look \"" + id + "\" is no longer in the content; wearing the default");
    }
    // The default goes on only when something was dropped and nothing else is worn. An inventory
    // that had nothing equipped to begin with is left alone.
    if (!dropped.empty() && m_itemInventory.GetEquippedItems().empty() && m_defaultCosmetic) {
        m_itemInventory.UnlockItem(m_defaultCosmetic->clientID);
        m_itemInventory.Equip(m_defaultCosmetic->clientID);
    }
}

// Because of the fall-back, a non-null result does not prove that the id was found;
// IsClientIDValid tests that.
const CosmeticData* CosmeticManager::GetCosmeticFromClientID(const std::string& clientID) const {
    for (const CosmeticData* cosmetic : m_cosmetics) {
        if (cosmetic && cosmetic->clientID == clientID) {
            return cosmetic;
        }
    }
    return m_defaultCosmetic;
}

// Has no fall-back to the default, so a default look that is not in m_cosmetics is not valid here
// and can't be unlocked or skipped by id.
bool CosmeticManager::IsClientIDValid(const std::string& clientID) const {
    return !clientID.empty() &&
           std::any_of(m_cosmetics.begin(), m_cosmetics.end(),
                       [&](const CosmeticData* c) { return c && c->clientID == clientID; });
}

// An unknown id resolves to the default look and is judged as that one; null arises only when
// there is no default either.
bool CosmeticManager::IsPurchasableOrNull(const std::string& clientID) const {
    const CosmeticData* found = GetCosmeticFromClientID(clientID);
    if (!found) {
        return true;
    }
    const auto* purchasable = dynamic_cast<const CosmeticDataPurchasable*>(found);
    // The type alone is not enough: a purchasable asset listed only among the ordinary cosmetics
    // is still one to be won.
    return purchasable && Has(m_purchasableCosmetics, purchasable);
}

const CosmeticData* CosmeticManager::GetEquippedCosmetic() const {
    const std::vector<std::string>& equipped = m_itemInventory.GetEquippedItems();
    return equipped.empty() ? m_defaultCosmetic : GetCosmeticFromClientID(equipped.front());
}

// Clearing first keeps a single look worn, which matters because GetEquippedCosmetic reads only
// the first equipped id. The id is not checked here.
void CosmeticManager::EquipCosmetic(const std::string& clientID) {
    m_itemInventory.UnEquipAll();
    m_itemInventory.Equip(clientID);
}

void CosmeticManager::UnlockCosmeticWithClientID(const std::string& clientID, bool /*equip*/) {
    if (!IsClientIDValid(clientID)) {
        GameLog(clientID + "  is not a valid unlock id");
        return;
    }
    m_itemInventory.UnlockItem(clientID);
    // A look won is a look worn, whatever the caller asked.
    EquipCosmetic(clientID);
    // Comes last so that the count is taken with this unlock already in the inventory.
    CheckSeenCosmetics();
}

void CosmeticManager::SkipCosmeticWithClientID(const std::string& clientID) {
    if (!IsClientIDValid(clientID)) {
        GameLog(clientID + "  is not a valid client id to skip");
        return;
    }
    m_itemInventory.SkipItemWithClientID(clientID);
    CheckSeenCosmetics();
}

void CosmeticManager::CheckSeenCosmetics() {
    // Acts only when the seen count equals the list size. With five looks listed, five seen and
    // two of those skipped, the two lose their seen mark and can be offered again.
    if (m_itemInventory.GetSeenItemsCount() != static_cast<int>(m_cosmetics.size())) {
        return;
    }
    // Every look has been offered: the declined ones come round again.
    for (const CosmeticData* cosmetic : m_cosmetics) {
        if (cosmetic && m_itemInventory.HasSkippedItem(cosmetic->clientID)) {
            m_itemInventory.RemoveFromSeenItems(cosmetic->clientID);
        }
    }
    // Cleared after the loop, which picks the looks to release by their skipped mark.
    m_itemInventory.ClearSkippedItems();
}

void CosmeticManager::LockCosmeticWithClientId(const std::string& clientID) {
    m_itemInventory.LockItemWithClientId(clientID);
}

bool CosmeticManager::HasUnlockedCosmetic(const std::string& clientID) const {
    return m_itemInventory.HasUnlockedItem(clientID);
}

bool CosmeticManager::HasSkippedCosmetic(const std::string& clientID) const {
    return m_itemInventory.HasSkippedItem(clientID);
}

// The inventory can hold ids that are not in the ordered list, so the count is capped: 7 unlocked
// against 6 listed gives 6.
int CosmeticManager::NumberOfUnlocks() const {
    return std::min(m_itemInventory.NumberOfItemsUnlocked(), static_cast<int>(m_cosmetics.size()));
}

// One less than the list size and at least 1: 12 looks give 11, while a list of one or none gives
// 1. Callers showing a total add the one back.
int CosmeticManager::NumberOfCosmetics() const {
    return std::clamp(static_cast<int>(m_cosmetics.size()) - 1, 1, INT_MAX);
}

// Follows the list order, except that an always-available look not yet unlocked goes to the end of
// the unlocked listing. With a, v, c listed and only a and c unlocked, the result is a, c, v, so
// an index is valid only for the same flag.
std::vector<const CosmeticData*> CosmeticManager::GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const {
    std::vector<const CosmeticData*> list;
    for (const CosmeticData* cosmetic : m_cosmetics) {
        if (cosmetic && (!onlyIncludeUnlocked || m_itemInventory.HasUnlockedItem(cosmetic->clientID))) {
            list.push_back(cosmetic);
        }
    }
    if (onlyIncludeUnlocked) {
        // The always-available looks count as unlocked.
        for (const CosmeticData* vip : m_VIPCosmetics) {
            if (vip && !Has(list, vip)) {
                list.push_back(vip);
            }
        }
    }
    return list;
}

std::vector<const CosmeticData*>
CosmeticManager::GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const {
    // Here the flag admits skipped looks beside unlocked ones, and always-available looks get no
    // special treatment.
    std::vector<const CosmeticData*> list;
    for (const CosmeticData* cosmetic : m_cosmetics) {
        if (cosmetic && (!onlyIncludeUnlocked || m_itemInventory.HasUnlockedItem(cosmetic->clientID) ||
                         m_itemInventory.HasSkippedItem(cosmetic->clientID))) {
            list.push_back(cosmetic);
        }
    }
    return list;
}

// Expects a list without null entries, which both listing methods guarantee by passing over them.
// Returns −1 when the id is absent.
int CosmeticManager::IndexIn(const std::vector<const CosmeticData*>& list,
                             const std::string& clientID) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->clientID == clientID) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CosmeticManager::GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const {
    const CosmeticData* equipped = GetEquippedCosmetic();
    return equipped ? IndexIn(GetAllCosmeticsInGame(onlyIncludeUnlocked), equipped->clientID) : -1;
}

int CosmeticManager::GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const {
    const CosmeticData* equipped = GetEquippedCosmetic();
    return equipped ? IndexIn(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked), equipped->clientID) : -1;
}

std::string CosmeticManager::ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const {
    const std::vector<const CosmeticData*> list = GetAllCosmeticsInGame(onlyIncludeUnlocked);
    if (list.empty()) {
        return {};
    }
    if (index < 0 || index >= static_cast<int>(list.size())) {
        index = 0;
    }
    return list[static_cast<std::size_t>(index)]->clientID;
}

std::string CosmeticManager::ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const {
    const std::vector<const CosmeticData*> list = GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked);
    // Unlike ClientIDFromUnlockedIndex, an index out of range gives an empty id instead of the
    // first look; this test also covers an empty listing.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return {};
    }
    return list[static_cast<std::size_t>(index)]->clientID;
}

// With 5 looks listed, 3 unlocked and the third worn, current is 2 and next is 3. That passes the
// bound of 4 but lies outside the unlocked listing, so the first look is returned. With nothing
// found as worn, current is −1 and the cycle starts at 0.
std::string CosmeticManager::GetNextCosmeticID() const {
    const int current = GetIndexBasedOnCurrentEquipped(true);
    // The bound is the whole ordered list while the index runs over the unlocked ones; the fall-back
    // to index 0 of the unlocked listing makes the cycle wrap.
    const int next = current + 1 > static_cast<int>(m_cosmetics.size()) - 1 ? 0 : current + 1;
    return ClientIDFromUnlockedIndex(next, true);
}

void CosmeticManager::CycleForwardsThroughCosmetics() {
    m_itemInventory.Equip(GetNextCosmeticID());
}

// Walks forward from the saved index and stops at the first look that is not unlocked, purchasable
// or skipped, or else at the last one. With a unlocked, b skipped and c untouched, it gives c;
// without c it stops on b and gives b.
const CosmeticData* CosmeticManager::GetNextUnlock(bool ignoreAnyItemWithProgress) const {
    const int count = static_cast<int>(m_cosmetics.size());
    int i = Corvane::GetInt(SaveKeys::COSMETIC_UNLOCK_INDEX, 0);
    // A saved index outside the list means nothing is left to win, and the check also guards the
    // first access below.
    if (count == 0 || i < 0 || i >= count) {
        return nullptr;
    }
    bool taken = false;
    for (;; ++i) {
        const CosmeticData* cosmetic = m_cosmetics[static_cast<std::size_t>(i)];
        const std::string id = cosmetic ? cosmetic->clientID : std::string();
        bool unlocked = m_itemInventory.HasUnlockedItem(id);
        bool skipped = m_itemInventory.HasSkippedItem(id);
        const bool purchasable = IsPurchasableOrNull(id);
        if (ignoreAnyItemWithProgress &&
            Corvane::GetFloat(SaveKeys::PROGRESS_REWARD_CURRENT_PROGRESS, 0.0f, id) > 0.0f) {
            // Marking it unlocked, not just skipped, keeps a look with progress from being offered
            // even when it is last in the list.
            unlocked = skipped = true;
        }
        // Skipped is left out on purpose of this test, as it only moves the walk on and does not
        // rule the look out.
        taken = unlocked || purchasable;
        if (!(unlocked || purchasable || skipped) || i + 1 >= count) {
            break;
        }
    }
    // A last look that is only skipped is offered again.
    return taken ? nullptr : GetCosmeticFromClientID(m_cosmetics[static_cast<std::size_t>(i)]->clientID);
}

// Checks the whole list regardless of the saved unlock index. A skipped look still counts as
// missing, a purchasable one passes whether or not it was bought, and an empty list gives true.
bool CosmeticManager::HasUnlockedAllItemsInCosmeticOrder() const {
    return std::all_of(m_cosmetics.begin(), m_cosmetics.end(), [this](const CosmeticData* c) {
        const std::string id = c ? c->clientID : std::string();
        return m_itemInventory.HasUnlockedItem(id) || IsPurchasableOrNull(id);
    });
}

} // namespace TQGameplay
