/*
 * Keeps a model's renderers coloured to match the equipped cosmetic. Awake binds one handler to
 * both inventory notices and dresses the model at once; a later notice for the cosmetics'
 * inventory runs Dress again. Dress asks ColourOf for each part's colour, so both give the same
 * answer.
 */
#include "game/meta/cosmetics/CosmeticWearer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/components/MeshRenderer.h"
#include "game/meta/cosmetics/CosmeticManager.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(CosmeticWearer);

void CosmeticWearer::Part::Fields(engine::FieldSet& f) {
    f.Field("m_part", m_part);
    f.Field("m_color", m_color);
    f.Field("m_renderers", m_renderers);
}

void CosmeticWearer::Fields(engine::FieldSet& f) {
    f.StructList("m_parts", m_parts);
}

void CosmeticWearer::Awake() {
    const auto changed = ItemInventory::StringDelegate::Bind(this, &CosmeticWearer::ItemInventory_Changed);
    ItemInventory::SubscribeItemEquipped(changed);
    ItemInventory::SubscribeItemUnEquipped(changed);
    m_subscribed = true;
    Dress();
}

void CosmeticWearer::OnDestroy() {
    if (m_subscribed) {
        // Rebuilt from the same object and method as in Awake, since no copy of the delegate is
        // kept.
        const auto changed =
            ItemInventory::StringDelegate::Bind(this, &CosmeticWearer::ItemInventory_Changed);
        ItemInventory::UnsubscribeItemEquipped(changed);
        ItemInventory::UnsubscribeItemUnEquipped(changed);
        m_subscribed = false;
    }
}

void CosmeticWearer::ItemInventory_Changed(const std::string&, const std::string& inventoryID) {
    const CosmeticManager* cosmetics = CosmeticManager::Exist() ? CosmeticManager::Instance() : nullptr;
    // The notices are shared by every inventory, so one from the customisation shop arrives here
    // too and must be ignored.
    if (cosmetics && inventoryID == cosmetics->GetInventoryId()) {
        Dress();
    }
}

engine::Color CosmeticWearer::ColourOf(const std::string& part) const {
    const CosmeticManager* cosmetics = CosmeticManager::Exist() ? CosmeticManager::Instance() : nullptr;
    const CosmeticData* look = cosmetics ? cosmetics->GetEquippedCosmetic() : nullptr;
    // The first entry of a name decides: with two "shirt" parts, both sets of renderers take the
    // first one's colour. A name not listed gives white, even if the look has a colour for it.
    for (const Part& p : m_parts) {
        if (p.m_part == part) {
            const engine::Color* worn = look ? look->ColourFor(part) : nullptr;
            return worn ? *worn : p.m_color;
        }
    }
    return engine::Color::White();
}

void CosmeticWearer::Dress() {
    for (const Part& part : m_parts) {
        const engine::Color colour = ColourOf(part.m_part);
        for (const engine::Handle<engine::MeshRenderer>& renderer : part.m_renderers) {
            if (engine::MeshRenderer* r = renderer.Get()) {
                r->SetBaseColor(colour);
            }
        }
    }
}

} // namespace TQGameplay
