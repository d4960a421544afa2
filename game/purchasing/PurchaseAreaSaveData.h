#pragma once
// What a purchase area persists per level: how many purchases it has completed and, for the open
// level, how many items of each type are still needed.
#include "game/core/data/GameEnums.h"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

class PurchaseAreaData;

struct PurchaseAreaSaveData {
    struct SavedItemStruct {
        GameEnums::ResourceType type = GameEnums::ResourceType::OIL_BARREL;
        int numResourcesNeeded = 0; // the remaining count of that type
    };

    int purchaseLevel = 0;
    std::optional<std::vector<SavedItemStruct>> m_savedItems; // none: nothing saved for the open level

    // The first entry of that type, or defaultValue when there is no list or no such entry.
    int GetNumResourcesRemainingForType(GameEnums::ResourceType type, int defaultValue) const;
    // One entry per open requirement, holding its remaining count.
    void SetCurrentItemData(const std::map<GameEnums::ResourceType, PurchaseAreaData>& currentPurchaseData);
    // Sets every entry of that type, adding one when there is none, so a list built while some types
    // were already complete still records the rest.
    void UpdateNumRequired(GameEnums::ResourceType type, int newValue);
    void ResetData() { m_savedItems.reset(); }
    // An empty list counts as none.
    bool HasItemData() const { return m_savedItems && !m_savedItems->empty(); }
    void UpdatePurchaseLevel(int newPurchaseLevel) { purchaseLevel = newPurchaseLevel; }
};

void to_json(nlohmann::json& j, const PurchaseAreaSaveData& data);
// Tolerant: a missing or mistyped field keeps its default; entries that name no resource type are
// skipped. Values are not range-checked here; the area cuts them to its own tables.
void from_json(const nlohmann::json& j, PurchaseAreaSaveData& data);
