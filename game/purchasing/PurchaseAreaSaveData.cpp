/*
 * Converts the remaining counts of an open purchase level between the live requirements, a flat
 * list of type and count, and JSON. The list is optional: no list is written as null, and anything
 * but an array is read back as no list. Lookups then fall back to the caller's default.
 */
#include "game/purchasing/PurchaseAreaSaveData.h"

#include "game/persistence/records/HybridSaveRecords.h"
#include "game/purchasing/PurchaseAreaData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int PurchaseAreaSaveData::GetNumResourcesRemainingForType(GameEnums::ResourceType type,
                                                          int defaultValue) const {
    if (!m_savedItems) {
        return defaultValue;
    }
    for (const SavedItemStruct& entry : *m_savedItems) {
        if (entry.type == type) {
            return entry.numResourcesNeeded;
        }
    }
    return defaultValue;
}

void PurchaseAreaSaveData::SetCurrentItemData(
    const std::map<GameEnums::ResourceType, PurchaseAreaData>& currentPurchaseData) {
    // Replaces any earlier list, so types no longer in the map drop out. An empty map leaves an
    // empty list, which HasItemData reports as no data.
    m_savedItems.emplace();
    for (const auto& [type, data] : currentPurchaseData) {
        m_savedItems->push_back({type, data.GetNumRemaining()});
    }
}

void PurchaseAreaSaveData::UpdateNumRequired(GameEnums::ResourceType type, int newValue) {
    if (!m_savedItems) {
        m_savedItems.emplace();
    }
    bool found = false;
    for (SavedItemStruct& entry : *m_savedItems) {
        if (entry.type == type) {
            entry.numResourcesNeeded = newValue;
            found = true;
        }
    }
    if (!found) {
        m_savedItems->push_back({type, newValue});
    }
}

void to_json(nlohmann::json& j, const PurchaseAreaSaveData& data) {
    j = nlohmann::json{{"purchaseLevel", data.purchaseLevel}, {"m_savedItems", nullptr}};
    if (data.m_savedItems) {
        nlohmann::json items = nlohmann::json::array();
        for (const PurchaseAreaSaveData::SavedItemStruct& entry : *data.m_savedItems) {
            items.push_back(
                {{"type", static_cast<int>(entry.type)}, {"numResourcesNeeded", entry.numResourcesNeeded}});
        }
        j["m_savedItems"] = std::move(items);
    }
}

namespace {
// Cuts to the int range instead of wrapping: 3000000000 becomes 2147483647, where a plain cast
// would give -1294967296.
int ToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

void from_json(const nlohmann::json& j, PurchaseAreaSaveData& data) {
    // Start from defaults so that nothing from the target's former contents survives a partial or
    // non-object record.
    data = PurchaseAreaSaveData{};
    if (!j.is_object()) {
        return;
    }
    std::int64_t level = 0;
    SaveJson::ReadField(j, "purchaseLevel", level);
    data.purchaseLevel = ToInt(level);
    auto it = j.find("m_savedItems");
    if (it == j.end() || !it->is_array()) {
        return;
    }
    data.m_savedItems.emplace();
    for (const nlohmann::json& entry : *it) {
        // Starting at -1 makes an entry without a readable type fail the range check below, rather
        // than pass as a real type.
        std::int64_t type = -1;
        std::int64_t needed = 0;
        SaveJson::ReadField(entry, "type", type);
        SaveJson::ReadField(entry, "numResourcesNeeded", needed);
        if (type < 0 || type >= static_cast<std::int64_t>(GameEnums::ResourceType::COUNT)) {
            continue;
        }
        data.m_savedItems->push_back({static_cast<GameEnums::ResourceType>(type), ToInt(needed)});
    }
}
