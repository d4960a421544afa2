/*
 * Shows a sign object while a bag is full and hides it otherwise. Each late update reads the bag,
 * switches the sign and then places both the sign and the warning object over the highest carried
 * item. Start runs the same pass once, so the sign is right from the beginning.
 */
#include "game/characters/bag/BagMaxSign.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/resources/ResourceItem.h"

WC_REGISTER_COMPONENT(BagMaxSign);

void BagMaxSign::Fields(engine::FieldSet& f) {
    f.Field("m_bag", m_bag);
    f.Field("m_sign", m_sign);
    f.Field("m_warning", m_warning);
    f.Field("m_height", m_height);
}

void BagMaxSign::Start() {
    LateUpdate();
}

bool BagMaxSign::IsShown() const {
    const engine::GameObject* sign = m_sign.Get();
    return sign && sign->IsActiveSelf();
}

void BagMaxSign::LateUpdate() {
    engine::GameObject* sign = m_sign.Get();
    CharacterBag* bag = m_bag.Get();
    if (!sign) {
        return;
    }
    // A bag without slots also answers true to IsBagFull, so the empty test keeps the sign hidden
    // for it.
    const bool full = bag && !bag->IsBagEmpty() && bag->IsBagFull();
    if (sign->IsActiveSelf() != full) {
        sign->SetActive(full);
    }
    if (!full) {
        return;
    }
    // Over the highest item on the back.
    bool found = false;
    engine::Vec3 top;
    for (const CharacterBag::SlotData& slot : bag->GetSlots()) {
        if (const ResourceItem* item = slot.GetResourceItem()) {
            const engine::Vec3 p = item->GetTransform()->GetPosition();
            // Compares heights instead of taking the last slot, since the last slot can sit low in
            // a new column.
            if (!found || p.y > top.y) {
                top = p;
                found = true;
            }
        }
    }
    if (!found) {
        return;
    }
    const engine::Vec3 over = top + engine::Vec3(0, m_height, 0);
    sign->GetTransform()->SetPosition(over);
    if (engine::GameObject* warning = m_warning.Get()) {
        warning->GetTransform()->SetPosition(over);
    }
}
