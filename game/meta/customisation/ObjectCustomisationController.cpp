/*
 * Collects the customisation items under this object and answers which one is showing and which
 * belong to an id. Awake fills a flat list, used for the search and the clean-up, and a map by
 * clientID for ItemsFor.
 */
#include "game/meta/customisation/ObjectCustomisationController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/meta/customisation/ObjectCustomisationItem.h"
#include "game/meta/customisation/ObjectCustomisationItemData.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(ObjectCustomisationController);

void ObjectCustomisationController::Awake() {
    std::vector<ObjectCustomisationItem*> found;
    GetGameObject()->GetComponentsInChildren(found, true);
    for (ObjectCustomisationItem* item : found) {
        m_cosmetics.emplace_back(item);
        // Several items may share an id, and those without data share the empty key. The id is
        // read before Configure, so an item's data must be set by then.
        m_sortedCosmetics[item->Data() ? item->Data()->clientID : std::string()].emplace_back(item);
        item->Configure();
    }
}

void ObjectCustomisationController::OnDestroy() {
    for (const engine::Handle<ObjectCustomisationItem>& handle : m_cosmetics) {
        // An item may have been destroyed before this object, hence the check.
        if (ObjectCustomisationItem* item = handle.Get()) {
            item->StopListening();
        }
    }
}

engine::GameObject* ObjectCustomisationController::GetCurrentCustomization() const {
    for (const engine::Handle<ObjectCustomisationItem>& handle : m_cosmetics) {
        const ObjectCustomisationItem* item = handle.Get();
        // The first active item in the order found wins; any others active are ignored.
        if (item && item->GetGameObject()->IsActiveInHierarchy()) {
            return item->GetGameObject();
        }
    }
    return nullptr;
}

std::vector<ObjectCustomisationItem*>
ObjectCustomisationController::ItemsFor(const std::string& clientID) const {
    std::vector<ObjectCustomisationItem*> items;
    // Uses find so that an unknown id gives an empty result without adding a map entry.
    const auto found = m_sortedCosmetics.find(clientID);
    if (found != m_sortedCosmetics.end()) {
        for (const engine::Handle<ObjectCustomisationItem>& handle : found->second) {
            if (ObjectCustomisationItem* item = handle.Get()) {
                items.push_back(item);
            }
        }
    }
    return items;
}

} // namespace TQGameplay
