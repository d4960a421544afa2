/*
 * Turns authored material assets into library materials on demand. ResolveMaterial asks the
 * library first and goes to disk only on a miss; the loaded asset passes through ToMaterial and is
 * stored under the requested name, so the next lookup stops at the library. BuiltinMaterial
 * follows the same find-or-create pattern without a file.
 */
#include "engine/render/MaterialAsset.h"

#include <filesystem>
#include <set>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/MaterialLibrary.h"

namespace engine {

WC_REGISTER_ASSET(MaterialAsset);

void ColorOverride::Fields(FieldSet& f) {
    f.Field("m_property", m_property);
    f.Field("m_color", m_color);
}

void MaterialAsset::Fields(FieldSet& f) {
    f.Field("m_color", m_color);
    f.Field("m_emission", m_emission);
    f.Field("m_unlit", m_unlit);
    f.Field("m_transparent", m_transparent);
    f.Field("m_castShadows", m_castShadows);
    f.Field("m_receiveShadows", m_receiveShadows);
    f.StructList("m_colors", m_colors);
}

Material MaterialAsset::ToMaterial(std::string name) const {
    Material m(std::move(name), m_color);
    m.SetColor(EmissionProperty(), m_emission);
    // Applied last and in list order, after the two fixed colours; entries with an empty property
    // name are skipped.
    for (const ColorOverride& c : m_colors) {
        if (!c.m_property.empty()) {
            m.SetColor(c.m_property, c.m_color);
        }
    }
    m.unlit = m_unlit;
    m.transparent = m_transparent;
    m.castShadows = m_castShadows;
    m.receiveShadows = m_receiveShadows;
    return m;
}

MaterialHandle ResolveMaterial(MaterialLibrary& library, const std::string& name) {
    if (name.empty()) {
        return {};
    }
    if (MaterialHandle h = library.Find(name); h.IsValid()) {
        return h;
    }
    std::string path = MATERIALS_FOLDER + name;
    std::error_code ec;
    // Checking for the file first sends a missing asset to the once-per-name log below. The
    // error_code form returns false on a filesystem error instead of throwing.
    if (std::filesystem::is_regular_file(Resources::PathOf("resources/" + path + ".json"), ec)) {
        if (auto* asset = Resources::Load<MaterialAsset>(path)) {
            return library.Create(asset->ToMaterial(name));
        }
        // Unreadable or of another type: the resource cache has logged why.
        return {};
    }
    static std::set<std::string> reported;
    // The insert succeeds only the first time a name is seen, so a renderer that asks every frame
    // logs once.
    if (reported.insert(name).second) {
        Log("material \"" + name + "\" is neither in the library nor at resources/" + path + ".json");
    }
    return {};
}

MaterialHandle BuiltinMaterial(MaterialLibrary& library, bool unlit) {
    const char* name = unlit ? "Builtin/Unlit" : "Builtin/Lit";
    if (MaterialHandle h = library.Find(name); h.IsValid()) {
        return h;
    }
    Material m(name, Color::White());
    m.unlit = unlit;
    return library.Create(std::move(m));
}

} // namespace engine
