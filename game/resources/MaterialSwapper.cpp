/*
 * Tints the mesh renderers at and below its object with the colour found at its index in the
 * environment set. The renderers are gathered once, by Start or by the first usable Config call,
 * whichever comes first, and each Config call then walks that list and decides by material name
 * what to tint.
 */
#include "game/resources/MaterialSwapper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/components/MeshRenderer.h"
#include "game/core/data/MaterialColourData.h"

#include <algorithm>

WC_REGISTER_COMPONENT(MaterialSwapper);

namespace {
// Asks the renderer first, then falls back to the colours listed in its material asset, so a
// property that only the asset declares still counts.
bool HasColourProperty(const engine::MeshRenderer& renderer, const char* property) {
    engine::Color ignored;
    if (renderer.TryGetColor(property, ignored)) {
        return true;
    }
    const std::string& name = renderer.GetMaterialName();
    const auto* asset = name.empty()
                            ? nullptr
                            : engine::Resources::Load<engine::MaterialAsset>(engine::MATERIALS_FOLDER + name);
    return asset &&
           std::any_of(asset->m_colors.begin(), asset->m_colors.end(),
                       [property](const engine::ColorOverride& c) { return c.m_property == property; });
}
} // namespace

void MaterialSwapper::Fields(engine::FieldSet& f) {
    f.Field("m_colourIndex", m_colourIndex);
}

void MaterialSwapper::Start() {
    CollectRenderers();
}

void MaterialSwapper::CollectRenderers() {
    if (m_collected) {
        return;
    }
    m_collected = true;
    std::vector<engine::MeshRenderer*> renderers;
    GetGameObject()->GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* r : renderers) {
        m_meshRenderers.emplace_back(r);
    }
}

void MaterialSwapper::Config(const MaterialColourData* colourData) {
    engine::Color colour;
    // With no colour set, or no entry for this index, the renderers keep the colours they have.
    if (!colourData || !colourData->TryGetColour(m_colourIndex, colour)) {
        return;
    }
    // The level-generated event may call Config before Start has run, so the list is gathered here
    // if needed.
    CollectRenderers();
    for (const engine::Handle<engine::MeshRenderer>& handle : m_meshRenderers) {
        engine::MeshRenderer* renderer = handle.Get();
        if (!renderer) {
            continue;
        }
        const std::string& material = renderer->GetMaterialName();
        // A case-sensitive match anywhere in the name: "PineTree" is skipped, "pinetree" is
        // tinted.
        if (material.find("Tree") != std::string::npos) {
            continue;
        }
        // Water whose material lacks this property gets the main colour alone.
        if (material.find("Water") != std::string::npos &&
            HasColourProperty(*renderer, WATER_COLOUR_PROPERTY)) {
            renderer->SetColor(WATER_COLOUR_PROPERTY, colour);
        }
        renderer->SetColor(MAIN_COLOUR_PROPERTY, colour);
    }
}
