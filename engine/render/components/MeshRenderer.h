#pragma once
#include "engine/core/AnimatableProperty.h"
// Draws one primitive mesh at its object's transform. The material is named (library or
// resources/Materials/<name>.json) or, when no name is given, a plain material in m_color.
// Colour overrides by property name tint this renderer only:
//     {"type": "MeshRenderer", "m_shape": "Cylinder", "m_radius": 0.3, "m_height": 0.9,
//      "m_color": "#EF5350", "m_castShadows": true,
//      "m_colorOverrides": [{"m_property": "_EmissionColor", "m_color": "#201000"}]}
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/components/RendererComponent.h"
#include "engine/render/mesh/MeshShape.h"

namespace engine {

class MeshRenderer final : public RendererComponent, public IAnimatableProperty {
    WC_TYPE_NAME(MeshRenderer)
public:
    void Fields(FieldSet& f) override;
    void Awake() override;
    void AppendTo(RenderFrame& frame, RenderResources& resources) override;

    void SetMesh(const MeshDesc& desc);
    const MeshDesc& GetMesh() const { return m_desc; }

    // An empty name draws the plain colour material.
    void SetMaterial(std::string name);
    const std::string& GetMaterialName() const { return m_material; }
    // The albedo used when no material is named.
    void SetBaseColor(const Color& c);
    Color GetBaseColor() const { return m_color; }
    void SetUnlit(bool unlit);

    // Per-renderer colour, e.g. SetColor("_Color", c). False when the block is full.
    bool SetColor(std::string_view property, const Color& c) { return SetColor(PropertyIdOf(property), c); }
    bool SetColor(PropertyId property, const Color& c);
    // The override of that property, if any.
    bool TryGetColor(std::string_view property, Color& out) const;
    // Drops code and authored overrides; the base colour stays.
    void ClearColors();
    const PropertyBlock& GetPropertyBlock() const { return m_block; }

    bool GetCastShadows() const { return m_castShadows; }
    void SetCastShadows(bool v) { m_castShadows = v; }
    bool GetReceiveShadows() const { return m_receiveShadows; }
    void SetReceiveShadows(bool v) { m_receiveShadows = v; }
    // Where something else hides the mesh its outline shows through in this flat colour ("m_xrayColor");
    // alpha 0, the default, never.
    Color GetXRayColor() const { return m_xrayColor; }
    void SetXRayColor(const Color& c) { m_xrayColor = c; }

    // Clips drive the main colour ("_Color") and its alpha.
    int FindAnimatable(AnimatableKind kind, std::string_view channel) const override;
    void ReadAnimatable(int id, float out[4]) const override;
    void WriteAnimatable(int id, const float in[4]) override;

    // The handles resolved in the given resources (mesh built lazily by the cache).
    MeshHandle MeshIn(RenderResources& resources);
    MaterialHandle MaterialIn(RenderResources& resources);

private:
    void Resolve(RenderResources& resources);
    bool UsesBaseColor() const;
    void RebuildBlock();

    MeshShape m_shapeFields;
    MeshDesc m_desc = MeshDesc{}.Normalized();
    std::string m_material;
    Color m_color = Color::White();
    bool m_unlit = false;
    bool m_castShadows = true;
    bool m_receiveShadows = true;
    Color m_xrayColor{0, 0, 0, 0};
    std::vector<ColorOverride> m_colorOverrides;

    std::vector<std::pair<PropertyId, Color>> m_overrides; // authored and code overrides
    PropertyBlock m_block; // what is drawn: the base colour (no material), then the overrides
    RenderResources* m_resolvedIn = nullptr;
    MeshHandle m_mesh;
    MaterialHandle m_materialHandle;
};

} // namespace engine
