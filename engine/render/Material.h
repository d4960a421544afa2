#pragma once
// Materials carry named colour properties ("_Color", "_EmissionColor", ...). Names are interned to
// small ids once, so per-frame code compares integers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using PropertyId = uint32_t;

// Same name, same id, for the whole run. Never returns 0.
PropertyId PropertyIdOf(std::string_view name);
// The name an id was made from; empty for an unknown id.
const std::string& PropertyName(PropertyId id);

// The two properties the lit shader reads.
PropertyId ColorProperty();    // "_Color"
PropertyId EmissionProperty(); // "_EmissionColor"

class Material {
public:
    Material() = default;
    explicit Material(std::string name, const Color& color = Color::White());

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool HasColor(PropertyId id) const;
    bool HasColor(std::string_view name) const { return HasColor(PropertyIdOf(name)); }
    Color GetColor(PropertyId id, const Color& fallback = Color::White()) const;
    Color GetColor(std::string_view name, const Color& fallback = Color::White()) const {
        return GetColor(PropertyIdOf(name), fallback);
    }
    void SetColor(PropertyId id, const Color& c);
    void SetColor(std::string_view name, const Color& c) { SetColor(PropertyIdOf(name), c); }

    // The main colour is the property the shader takes as albedo ("_Color" unless changed).
    Color MainColor() const { return GetColor(m_mainProperty); }
    void SetMainColor(const Color& c) { SetColor(m_mainProperty, c); }
    PropertyId MainProperty() const { return m_mainProperty; }
    void SetMainProperty(PropertyId id) { m_mainProperty = id; }

    // Unlit: the albedo is drawn as is, no light or shadow.
    bool unlit = false;
    // Drawn after opaque objects with alpha blending, back to front.
    bool transparent = false;
    bool castShadows = true;
    bool receiveShadows = true;

    const std::vector<std::pair<PropertyId, Color>>& Colors() const { return m_colors; }

private:
    std::string m_name;
    PropertyId m_mainProperty = ColorProperty();
    std::vector<std::pair<PropertyId, Color>> m_colors;
};

// Per-draw colour overrides on top of the material, so one shared material can be tinted per renderer.
class PropertyBlock {
public:
    static constexpr int CAPACITY = 4;
    // False when full (the override is dropped).
    bool SetColor(PropertyId id, const Color& c);
    bool SetColor(std::string_view name, const Color& c) { return SetColor(PropertyIdOf(name), c); }
    const Color* Find(PropertyId id) const;
    bool Empty() const { return m_count == 0; }
    int Count() const { return m_count; }
    void Clear() { m_count = 0; }

private:
    PropertyId m_ids[CAPACITY] = {};
    Color m_colors[CAPACITY];
    int m_count = 0;
};

} // namespace engine
