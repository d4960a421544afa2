/*
 * Converts between the authored primitive, whose kind is a string, and the MeshDesc the generators
 * take, whose kind is an enum. One name table serves both directions, so a name written by
 * FromDesc reads back as the same kind. Only ToDesc normalises; FromDesc copies the numbers as
 * they are.
 */
#include "engine/render/mesh/MeshShape.h"

#include <utility>

#include "engine/core/Fields.h"

namespace engine {

namespace {
// A new MeshKind needs a row here: without one it is written as "Box" and its name is refused on
// reading.
constexpr std::pair<const char*, MeshKind> KINDS[] = {
    {"Box", MeshKind::Box},     {"RoundedBox", MeshKind::RoundedBox}, {"Cylinder", MeshKind::Cylinder},
    {"Cone", MeshKind::Cone},   {"Sphere", MeshKind::Sphere},         {"Capsule", MeshKind::Capsule},
    {"Torus", MeshKind::Torus}, {"Plane", MeshKind::Plane},
};
} // namespace

const char* MeshKindName(MeshKind kind) {
    for (const auto& [name, k] : KINDS) {
        if (k == kind) {
            return name;
        }
    }
    return "Box";
}

bool MeshKindFromName(const std::string& name, MeshKind& out) {
    for (const auto& [n, k] : KINDS) {
        if (name == n) {
            out = k;
            return true;
        }
    }
    return false;
}

void MeshShape::Fields(FieldSet& f) {
    f.Field("m_shape", m_shape);
    f.Field("m_size", m_size);
    f.Field("m_radius", m_radius);
    f.Field("m_radius2", m_radius2);
    f.Field("m_height", m_height);
    f.Field("m_segments", m_segments);
    f.Field("m_detail", m_detail);
}

bool MeshShape::ToDesc(MeshDesc& out) const {
    MeshDesc d;
    bool known = MeshKindFromName(m_shape, d.kind);
    if (!known) {
        d.kind = MeshKind::Box;
    }
    d.size = m_size;
    d.radius = m_radius;
    d.radius2 = m_radius2;
    d.height = m_height;
    d.segments = m_segments;
    d.detail = m_detail;
    // Clamping touches only the copy, so the authored fields keep their values; out is filled even
    // when false is returned.
    out = d.Normalized();
    return known;
}

MeshShape MeshShape::FromDesc(const MeshDesc& desc) {
    MeshShape s;
    s.m_shape = MeshKindName(desc.kind);
    s.m_size = desc.size;
    s.m_radius = desc.radius;
    s.m_radius2 = desc.radius2;
    s.m_height = desc.height;
    s.m_segments = desc.segments;
    s.m_detail = desc.detail;
    return s;
}

} // namespace engine
