/*
 * Picks, when a barrel model starts, the barrel material that fits the level's environment colours
 * and sets it by name on the listed renderers.
 */
#include "game/resources/BarrelMaterialSwapper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/components/MeshRenderer.h"
#include "game/core/data/BarrelColourSelection.h"
#include "game/core/data/BarrelMaterialsData.h"
#include "game/resources/LevelPalette.h"

WC_REGISTER_COMPONENT(BarrelMaterialSwapper);

void BarrelMaterialSwapper::Fields(engine::FieldSet& f) {
    f.Field("m_meshRenderers", m_meshRenderers);
}

void BarrelMaterialSwapper::Start() {
    // No matching entry means Config is not called and the authored materials stay.
    if (const BarrelMaterial* entry =
            SelectBarrelMaterial(LevelPalette::BarrelMaterials(), LevelPalette::EnvironmentColours())) {
        Config(entry->Material);
    }
}

void BarrelMaterialSwapper::Config(const std::string& material) {
    for (const engine::Handle<engine::MeshRenderer>& renderer : m_meshRenderers) {
        // The handle yields null once its renderer is gone; the others still get the material.
        if (engine::MeshRenderer* r = renderer.Get()) {
            r->SetMaterial(material);
        }
    }
}
