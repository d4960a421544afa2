#pragma once
// A primitive as authored in scenes and templates: the kind by name plus its parameters.
//     {"m_shape": "Cylinder", "m_radius": 0.3, "m_height": 0.9, "m_segments": 12}
#include <string>

#include "engine/render/mesh/MeshFactory.h"

namespace engine {

class FieldSet;

struct MeshShape {
    std::string m_shape = "Box"; // Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Torus, Plane
    Vec3 m_size{1, 1, 1};
    float m_radius = 0.5f;
    float m_radius2 = 0.0f;
    float m_height = 1.0f;
    int m_segments = 12;
    int m_detail = 1;

    // Reads the fields at the current level of f (a component's or a nested record's).
    void Fields(FieldSet& f);
    // False when the kind's name is unknown (the desc is then a box of the authored size).
    bool ToDesc(MeshDesc& out) const;
    static MeshShape FromDesc(const MeshDesc& desc);
};

// Name of a mesh kind as authored; "Box" for out-of-range values.
const char* MeshKindName(MeshKind kind);
bool MeshKindFromName(const std::string& name, MeshKind& out);

} // namespace engine
