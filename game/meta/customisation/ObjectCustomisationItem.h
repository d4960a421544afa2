#pragma once
// A world object that shows one customisation item (a hat on the worker's head): active exactly while
// its item is worn, checked when configured and on every equip notice, unless updated by hand.
//
// Authored: "m_data" (the item's data asset), "m_automaticallyUpdate" (true).
#include "engine/core/Component.h"

namespace TQGameplay {

class ObjectCustomisationItemData;

class ObjectCustomisationItem : public engine::Component {
    WC_TYPE_NAME(ObjectCustomisationItem)
public:
    void Fields(engine::FieldSet& f) override;
    void OnDestroy() override;

    // Starts listening and shows or hides the object for what is worn now.
    void Configure();
    void StopListening();
    void ManuallyUpdate(bool enable);
    const ObjectCustomisationItemData* Data() const { return m_data; }

private:
    void ObjectCustomisationEvents_ItemEquipped(const ObjectCustomisationItemData* item);
    void Refresh();

    ObjectCustomisationItemData* m_data = nullptr;
    bool m_automaticallyUpdate = true;
    bool m_listening = false;
};

} // namespace TQGameplay
