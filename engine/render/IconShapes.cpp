/*
 * Keeps one process-wide table with a slot per icon shape and turns the custom entries into GLSL.
 * Built-in slots carry only a name, while Register fills custom ones with a name and function
 * bodies. Splice reads the table as it stands at the call, so registrations have to come first.
 * Nothing here locks the table.
 */
#include "engine/render/IconShapes.h"

#include <array>

namespace engine {

namespace {
constexpr std::size_t SLOTS = static_cast<std::size_t>(IconShape::Count);

struct Slot {
    std::string name;
    std::string silhouette;
    std::string detail;
};

constexpr std::pair<IconShape, std::string_view> BUILT_IN[] = {
    {IconShape::Circle, "Circle"},         {IconShape::Ring, "Ring"},       {IconShape::Star, "Star"},
    {IconShape::Heart, "Heart"},           {IconShape::Check, "Check"},     {IconShape::Cross, "Cross"},
    {IconShape::Arrow, "Arrow"},           {IconShape::Lock, "Lock"},       {IconShape::Plus, "Plus"},
    {IconShape::Triangle, "Triangle"},     {IconShape::Diamond, "Diamond"}, {IconShape::Coin, "Coin"},
    {IconShape::SoftCircle, "SoftCircle"},
};

// Built on first use, so the built-in names are in place before any lookup or registration,
// whichever comes first.
std::array<Slot, SLOTS>& Slots() {
    static std::array<Slot, SLOTS> slots = [] {
        std::array<Slot, SLOTS> s;
        for (const auto& [shape, name] : BUILT_IN) {
            s[static_cast<std::size_t>(shape)].name = name;
        }
        return s;
    }();
    return slots;
}

// Replaces only the first occurrence of the marker; text without it stays unchanged.
void ReplaceLine(std::string& text, std::string_view marker, const std::string& with) {
    std::size_t at = text.find(marker);
    if (at != std::string::npos) {
        text.replace(at, marker.size(), with);
    }
}
} // namespace

bool IconShapes::IsCustom(IconShape shape) {
    switch (shape) {
    case IconShape::Custom0:
    case IconShape::Custom1:
    case IconShape::Custom2:
    case IconShape::Custom3:
    case IconShape::Custom4:
    case IconShape::Custom5:
    case IconShape::Custom6:
    case IconShape::Custom7:
    case IconShape::Custom8:
    case IconShape::Custom9:
    case IconShape::Custom10:
        return true;
    default:
        return false;
    }
}

bool IconShapes::Register(IconShape slot, std::string_view name, std::string silhouette, std::string detail) {
    if (!IsCustom(slot) || name.empty()) {
        return false;
    }
    // Find returns the slot itself both when the name is free and when this slot already holds it,
    // so any other result means another shape, built-in or custom, owns the name.
    IconShape taken = Find(name, slot);
    if (taken != slot) {
        return false;
    }
    Slot& s = Slots()[static_cast<std::size_t>(slot)];
    // A slot another shape holds stays its: content names both by number.
    if (!s.name.empty() && s.name != name) {
        return false;
    }
    s.name = name;
    s.silhouette = std::move(silhouette);
    s.detail = std::move(detail);
    return true;
}

IconShape IconShapes::Find(std::string_view name, IconShape fallback) {
    const auto& slots = Slots();
    for (std::size_t i = 0; i < SLOTS; ++i) {
        // Unregistered slots have empty names; skipping them makes a search for "" return the
        // fallback instead of a free slot.
        if (!slots[i].name.empty() && slots[i].name == name) {
            return static_cast<IconShape>(i);
        }
    }
    return fallback;
}

// The view points into the slot table, so it needs no copy while the name stays put; a shape
// outside the table gives an empty view.
std::string_view IconShapes::NameOf(IconShape shape) {
    auto i = static_cast<std::size_t>(shape);
    return i < SLOTS ? std::string_view(Slots()[i].name) : std::string_view();
}

std::string IconShapes::Splice(std::string_view shaderTemplate) {
    std::string functions, silhouettes, details;
    const auto& slots = Slots();
    for (std::size_t i = 0; i < SLOTS; ++i) {
        const Slot& s = slots[i];
        // A slot without a silhouette emits nothing, even if it has a detail body.
        if (!IsCustom(static_cast<IconShape>(i)) || s.silhouette.empty()) {
            continue;
        }
        std::string id = std::to_string(i);
        functions += "float IconSilhouette" + id + "(vec2 p) {\n" + s.silhouette + "\n}\n";
        // The slot number serves as both function suffix and the id compared in the shader, so the
        // two always match. A silhouette branch returns at once, whereas a detail branch assigns d
        // and lets the surrounding code go on.
        silhouettes += "if (id == " + id + ") { return IconSilhouette" + id + "(p); }\n    ";
        if (!s.detail.empty()) {
            functions += "float IconDetail" + id + "(vec2 p) {\n" + s.detail + "\n}\n";
            details += "if (id == " + id + ") { d = IconDetail" + id + "(p); }\n    ";
        }
    }
    std::string out(shaderTemplate);
    ReplaceLine(out, "// @CUSTOM_FUNCTIONS", functions);
    ReplaceLine(out, "// @CUSTOM_SILHOUETTES", silhouettes);
    ReplaceLine(out, "// @CUSTOM_DETAILS", details);
    return out;
}

} // namespace engine
