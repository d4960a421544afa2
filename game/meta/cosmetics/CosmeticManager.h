#pragma once
// The worker's looks: the authored cosmetics put in the order the remote settings give, which one is
// next to be won (by the prize box's top prize and, as the default collection, by the progress
// rewards), and unlocking, equipping and skipping them through its inventory. One look is worn at a
// time; an unlock through this collection always puts the look on.
//
// Ordered list: the remote unlock order's cosmetics (each once, unknown names passed over), then the
// always-available (VIP) ones, then every unlocked cosmetic that has left the order, then the
// purchasable ones in the remote purchasable order with their remote prices. Without a remote
// unlock order the authored list stays, with the purchasable ones after it.
//
// A saved look the content no longer has is taken off with one log line, and the default put on.
//
// Authored: "m_subKey" (inventory id), "m_cosmetics", "m_purchasableCosmetics", "m_defaultCosmetic",
// "m_VIPCosmetics" (data asset paths).
#include "game/core/SceneSingleton.h"
#include "game/meta/cosmetics/CosmeticData.h"
#include "game/meta/cosmetics/ItemInventory.h"
#include "game/meta/rewards/IProgressRewardable.h"

#include <string>
#include <vector>

namespace TQGameplay {

class CosmeticManager : public SceneSingleton<CosmeticManager>, public IProgressRewardable {
    WC_TYPE_NAME(CosmeticManager)
public:
    void Fields(engine::FieldSet& f) override;
    void OnDestroy() override;

    // Rebuilds the ordered list from the current remote settings.
    virtual void GameSettingsReceived();

    // The first cosmetic of the ordered list with that id, else the default (none without one).
    const CosmeticData* GetCosmeticFromClientID(const std::string& clientID) const;
    bool IsClientIDValid(const std::string& clientID) const;
    bool IsPurchasableOrNull(const std::string& clientID) const;
    // The look of the first equipped id; the default when nothing is equipped.
    const CosmeticData* GetEquippedCosmetic() const;
    void EquipCosmetic(const std::string& clientID);
    void UnlockCosmeticWithClientID(const std::string& clientID, bool equip);
    void SkipCosmeticWithClientID(const std::string& clientID);
    void LockCosmeticWithClientId(const std::string& clientID);
    bool HasUnlockedCosmetic(const std::string& clientID) const;
    bool HasSkippedCosmetic(const std::string& clientID) const;
    int NumberOfUnlocks() const;
    int NumberOfCosmetics() const;

    const std::vector<CosmeticData*>& GetAllCosmetics() const { return m_cosmetics; }
    std::vector<const CosmeticData*> GetAllCosmeticsInGame(bool onlyIncludeUnlocked) const;
    std::vector<const CosmeticData*> GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) const;
    int GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) const;
    int GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) const;
    // An index outside the listing is taken as 0; "" for an empty listing.
    std::string ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) const;
    std::string ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) const;
    // The unlocked cosmetic after the equipped one, wrapping round to the first.
    std::string GetNextCosmeticID() const;
    const CosmeticData* GetNextCosmetic() const { return GetCosmeticFromClientID(GetNextCosmeticID()); }
    const CosmeticData* GetNextSkippableCosmetic() const { return GetNextCosmetic(); }
    void CycleForwardsThroughCosmetics();
    // The next cosmetic to be won; none when every one is unlocked (or bought). With the flag, a
    // cosmetic with saved progress-reward progress counts as taken.
    const CosmeticData* GetNextUnlock(bool ignoreAnyItemWithProgress) const;
    bool HasUnlockedAllItemsInCosmeticOrder() const;

    // The progress rewards' collection.
    bool HasUnlockedAllProgressRewardItems() override { return HasUnlockedAllItemsInCosmeticOrder(); }
    const InventoryItemData* GetNextProgressRewardUnlock() override { return GetNextUnlock(false); }
    void UnlockItemWithClientId(const std::string& clientID, bool) override {
        UnlockCosmeticWithClientID(clientID, false);
    }
    void SkipItemWithClientId(const std::string& clientID) override { SkipCosmeticWithClientID(clientID); }

    const ItemInventory& GetInventory() const { return m_itemInventory; }
    const std::string& GetInventoryId() const { return m_subKey; }
    const CosmeticData* GetDefaultCosmetic() const { return m_defaultCosmetic; }

protected:
    void Init() override;

private:
    void SetupCosmetics(const std::vector<std::string>& order);
    void SetupPurchasableCosmetics(const std::vector<std::string>& order,
                                   const std::vector<std::int32_t>& prices);
    void CheckSeenCosmetics();
    // Takes off saved looks the content no longer has.
    void DropUnknownEquipped();
    bool IsAuthored(const std::string& clientID) const;
    int IndexIn(const std::vector<const CosmeticData*>& list, const std::string& clientID) const;

    std::string m_subKey = "cosmetics";
    std::vector<CosmeticData*> m_cosmetics;
    std::vector<CosmeticDataPurchasable*> m_purchasableCosmetics;
    CosmeticData* m_defaultCosmetic = nullptr;
    std::vector<CosmeticData*> m_VIPCosmetics;
    std::vector<CosmeticData*> m_allCosmetics;
    ItemInventory m_itemInventory;
    int m_settingsListener = -1;
};

} // namespace TQGameplay
