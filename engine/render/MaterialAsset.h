#pragma once
// An authored material, resources/Materials/<Name>.json:
//     {"type": "MaterialAsset", "m_color": "#FFC531", "m_emission": "#000000", "m_unlit": false,
//      "m_colors": [{"m_property": "_RimColor", "m_color": "#FFFFFF"}]}
// Renderers name it; it is copied into the material library under that name on first use.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class MaterialLibrary;

// A colour property by name, as authored on materials and renderers.
struct ColorOverride {
    std::string m_property = "_Color";
    Color m_color = Color::White();
    void Fields(FieldSet& f);
};

class MaterialAsset : public Asset {
public:
    static constexpr const char* TYPE_NAME = "MaterialAsset";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void Fields(FieldSet& f) override;

    Material ToMaterial(std::string name) const;

    Color m_color = Color::White();
    Color m_emission = Color::Black();
    bool m_unlit = false;
    bool m_transparent = false;
    bool m_castShadows = true;
    bool m_receiveShadows = true;
    std::vector<ColorOverride> m_colors;
};

// Where materials are looked up by name: the folder under resources/.
inline constexpr const char* MATERIALS_FOLDER = "Materials/";

// The library's material of that name; otherwise the asset Materials/<name> copied into the library.
// Invalid (and one log line per name) when neither exists.
MaterialHandle ResolveMaterial(MaterialLibrary& library, const std::string& name);

// Shared plain materials for renderers that give only a colour.
MaterialHandle BuiltinMaterial(MaterialLibrary& library, bool unlit);

} // namespace engine
