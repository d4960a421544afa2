/*
 * Turns an authored shape, material name and colours into one mesh draw item per AppendTo call.
 * Mesh and material handles are looked up on first use and kept until the mesh, material or unlit
 * setter clears m_resolvedIn, or other resources are passed. Colours take a second path: changes
 * to the base colour or the overrides rebuild m_block, which AppendTo hands to the item. Animation
 * clips write through the same overrides.
 */
#include "engine/render/components/MeshRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderResources.h"

namespace engine {

WC_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Fields(FieldSet& f) {
    m_shapeFields.Fields(f);
    if (!m_shapeFields.ToDesc(m_desc)) {
        Log(f.GetContext() + ": MeshRenderer has unknown shape \"" + m_shapeFields.m_shape +
            "\"; drawing a box");
    }
    f.Field("m_material", m_material);
    f.Field("m_color", m_color);
    f.Field("m_unlit", m_unlit);
    f.Field("m_castShadows", m_castShadows);
    f.Field("m_receiveShadows", m_receiveShadows);
    f.Field("m_xrayColor", m_xrayColor);
    f.StructList("m_colorOverrides", m_colorOverrides);
}

// Moves the overrides read by Fields into m_overrides, so it must run after Fields. Because a
// property that already has a colour is skipped, the first of two authored entries with the same
// name wins.
void MeshRenderer::Awake() {
    // Code may have tinted the renderer before it woke (an inactive object); that colour stays.
    Color already;
    for (const ColorOverride& o : m_colorOverrides) {
        if (!o.m_property.empty() && TryGetColor(o.m_property, already)) {
            continue;
        }
        if (o.m_property.empty() || !SetColor(o.m_property, o.m_color)) {
            Log(GetGameObject()->GetName() + ": MeshRenderer colour override \"" + o.m_property +
                "\" dropped (empty name or more than " + std::to_string(PropertyBlock::CAPACITY) + ")");
        }
    }
    // Needed even without overrides: Fields sets m_color but does not put it into the block.
    RebuildBlock();
}

void MeshRenderer::SetMesh(const MeshDesc& desc) {
    m_desc = desc.Normalized();
    // Fields derives m_desc from the shape fields, so both must describe the same mesh or a later
    // Fields call would bring the old one back.
    m_shapeFields = MeshShape::FromDesc(m_desc);
    m_resolvedIn = nullptr;
}

void MeshRenderer::SetMaterial(std::string name) {
    m_material = std::move(name);
    m_resolvedIn = nullptr;
    // Naming a material takes the base colour out of the block, and clearing the name puts it
    // back.
    RebuildBlock();
}

void MeshRenderer::SetBaseColor(const Color& c) {
    m_color = c;
    RebuildBlock();
}

void MeshRenderer::SetUnlit(bool unlit) {
    m_unlit = unlit;
    m_resolvedIn = nullptr;
}

// The base colour is drawn only without a named material and without a _Color override, as both it
// and the override would fill the same property.
bool MeshRenderer::UsesBaseColor() const {
    if (!m_material.empty()) {
        return false;
    }
    for (const auto& [id, c] : m_overrides) {
        if (id == ColorProperty()) {
            return false;
        }
    }
    return true;
}

bool MeshRenderer::SetColor(PropertyId property, const Color& c) {
    // Existing overrides are replaced before the capacity check, so recolouring works even when
    // the block is full.
    for (auto& [id, value] : m_overrides) {
        if (id == property) {
            value = c;
            RebuildBlock();
            return true;
        }
    }
    // A new _Color override takes the base colour's slot.
    size_t slots = m_overrides.size() + 1 + (UsesBaseColor() && property != ColorProperty() ? 1 : 0);
    if (property == 0 || slots > PropertyBlock::CAPACITY) {
        return false;
    }
    m_overrides.emplace_back(property, c);
    RebuildBlock();
    return true;
}

bool MeshRenderer::TryGetColor(std::string_view property, Color& out) const {
    PropertyId wanted = PropertyIdOf(property);
    for (const auto& [id, value] : m_overrides) {
        if (id == wanted) {
            out = value;
            return true;
        }
    }
    return false;
}

void MeshRenderer::ClearColors() {
    m_overrides.clear();
    RebuildBlock();
}

void MeshRenderer::RebuildBlock() {
    m_block.Clear();
    if (UsesBaseColor()) {
        m_block.SetColor(ColorProperty(), m_color);
    }
    for (const auto& [id, value] : m_overrides) {
        m_block.SetColor(id, value);
    }
}

void MeshRenderer::Resolve(RenderResources& resources) {
    if (m_resolvedIn == &resources) {
        return;
    }
    m_resolvedIn = &resources;
    m_mesh = resources.meshes.Get(m_desc);
    m_materialHandle = m_material.empty() ? BuiltinMaterial(resources.materials, m_unlit)
                                          : ResolveMaterial(resources.materials, m_material);
    // A name that does not resolve falls back to the built-in material. That result is kept as
    // well, so the name is not tried again until m_resolvedIn is cleared or the resources differ.
    if (!m_materialHandle.IsValid()) {
        m_materialHandle = BuiltinMaterial(resources.materials, m_unlit);
    }
}

MeshHandle MeshRenderer::MeshIn(RenderResources& resources) {
    Resolve(resources);
    return m_mesh;
}

MaterialHandle MeshRenderer::MaterialIn(RenderResources& resources) {
    Resolve(resources);
    return m_materialHandle;
}

void MeshRenderer::AppendTo(RenderFrame& frame, RenderResources& resources) {
    Resolve(resources);
    MeshDrawItem& item = frame.meshes.Add(m_mesh, m_materialHandle, GetTransform()->GetLocalToWorldMatrix());
    item.properties = m_block;
    item.castShadows = m_castShadows;
    item.receiveShadows = m_receiveShadows;
    item.xray = m_xrayColor;
}

} // namespace engine

namespace engine {

namespace {
// FindAnimatable hands out these ids, and the read and write methods get them back.
enum AnimatableId { ANIM_COLOR = 0, ANIM_ALPHA = 1 };
}

int MeshRenderer::FindAnimatable(AnimatableKind kind, std::string_view) const {
    if (kind == AnimatableKind::Color) {
        return ANIM_COLOR;
    }
    return kind == AnimatableKind::Alpha ? ANIM_ALPHA : -1;
}

void MeshRenderer::ReadAnimatable(int id, float out[4]) const {
    Color c = m_color;
    // Without an override TryGetColor leaves c alone, so the base colour is reported.
    TryGetColor("_Color", c);
    if (id == ANIM_ALPHA) {
        out[0] = c.a;
        return;
    }
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

void MeshRenderer::WriteAnimatable(int id, const float in[4]) {
    // Starts from the current colour so that an alpha clip keeps the rest: (1, 0.5, 0, 1) with
    // in[0] = 0.25 becomes (1, 0.5, 0, 0.25). The result is stored as a _Color override, so
    // m_color is untouched and shows again after ClearColors.
    Color c = m_color;
    TryGetColor("_Color", c);
    if (id == ANIM_ALPHA) {
        c.a = in[0];
    } else {
        c = {in[0], in[1], in[2], in[3]};
    }
    SetColor("_Color", c);
}

} // namespace engine
