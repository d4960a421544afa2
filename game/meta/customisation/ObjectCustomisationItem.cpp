/*
 * Keeps a world object's active state in step with whether its item is worn. Configure subscribes
 * and refreshes once, and after that each equip notice refreshes again by asking the shop manager.
 * Hiding the object does not end the subscription; StopListening does, and OnDestroy calls it.
 */
#include "game/meta/customisation/ObjectCustomisationItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/meta/customisation/ObjectCustomisationEvents.h"
#include "game/meta/customisation/ObjectCustomisationItemData.h"
#include "game/meta/customisation/ObjectCustomisationManager.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(ObjectCustomisationItem);

void ObjectCustomisationItem::Fields(engine::FieldSet& f) {
    f.Field("m_data", m_data);
    f.Field("m_automaticallyUpdate", m_automaticallyUpdate);
}

void ObjectCustomisationItem::Configure() {
    // The flag keeps a second Configure from subscribing twice, while the refresh below still
    // runs.
    if (!m_listening) {
        ObjectCustomisationEvents::SubscribeItemEquipped(ObjectCustomisationEvents::ItemDelegate::Bind(
            this, &ObjectCustomisationItem::ObjectCustomisationEvents_ItemEquipped));
        m_listening = true;
    }
    Refresh();
}

void ObjectCustomisationItem::StopListening() {
    if (m_listening) {
        ObjectCustomisationEvents::UnsubscribeItemEquipped(ObjectCustomisationEvents::ItemDelegate::Bind(
            this, &ObjectCustomisationItem::ObjectCustomisationEvents_ItemEquipped));
        m_listening = false;
    }
}

// The delegate is bound to this component, so it has to be withdrawn before the component goes.
void ObjectCustomisationItem::OnDestroy() {
    StopListening();
}

// The item in the notice is ignored on purpose: putting on one hat can take off another, so this
// object may have to change although a different item was pressed.
void ObjectCustomisationItem::ObjectCustomisationEvents_ItemEquipped(const ObjectCustomisationItemData*) {
    Refresh();
}

void ObjectCustomisationItem::Refresh() {
    if (!m_automaticallyUpdate || !m_data) {
        return;
    }
    const ObjectCustomisationManager* shop =
        ObjectCustomisationManager::Exist() ? ObjectCustomisationManager::Instance() : nullptr;
    // Without a shop manager the object is hidden.
    GetGameObject()->SetActive(shop && shop->IsEquipped(m_data->clientID));
}

// Sets the state directly. With m_automaticallyUpdate on and an item assigned, the next equip
// notice overrides it.
void ObjectCustomisationItem::ManuallyUpdate(bool enable) {
    GetGameObject()->SetActive(enable);
}

} // namespace TQGameplay
