/*
 * Turns a small shape description into flat-shaded triangles centred on the origin, with y as the
 * axis of round shapes. The MeshDesc makers fill in a description, Normalized brings it into
 * range, and Build dispatches it to the matching generator. Generators compute corner positions
 * and pass each face, with a rough outward direction, to TriangleOut or QuadOut, which fix the
 * winding before MeshData adds the face. Each generator recomputes the bounds last. Calling a
 * generator directly skips Normalized, so the caller must then pass sensible sizes and counts.
 */
#include "engine/render/mesh/MeshFactory.h"

#include <array>
#include <map>
#include <utility>

namespace engine {

namespace {

constexpr int MAX_SEGMENTS = 128;
constexpr int MAX_DETAIL = 8;
// Doubles as the smallest accepted size and as the limit below which a cone top counts as a point.
constexpr float MIN_EXTENT = 1e-4f;

// Faces are wound so that their normal points along `outward`; generators pass a vector from the
// shape's inside to the face, which keeps every primitive's winding right without case-by-case care.
void TriangleOut(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward) {
    // Only the sign of the dot product matters, so outward need not be unit length or exactly
    // perpendicular.
    if (Vec3::Dot(Vec3::Cross(b - a, c - a), outward) < 0) {
        m.AddTriangle(a, c, b);
    } else {
        m.AddTriangle(a, b, c);
    }
}

// Tests the same diagonal cross product that AddQuad uses for its normal. Swapping b and d
// reverses the winding but keeps a and c opposite, so the quad is split along the same diagonal
// either way.
void QuadOut(MeshData& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& outward) {
    if (Vec3::Dot(Vec3::Cross(c - a, d - b), outward) < 0) {
        m.AddQuad(a, d, c, b);
    } else {
        m.AddQuad(a, b, c, d);
    }
}

// Angle 0 lies on +z and a quarter turn lies on +x.
Vec3 Ring(float radius, float angle, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

// Returns the fallback for NaN, infinity, zero, negative values and anything up to MIN_EXTENT.
float Positive(float v, float fallback) {
    return std::isfinite(v) && v > MIN_EXTENT ? v : fallback;
}

// Sample positions along one axis of a rounded box face: the bevel, the flat middle, the bevel.
std::vector<float> BevelSamples(float half, float radius, int detail) {
    std::vector<float> s;
    float inner = half - radius;
    for (int k = detail; k >= 1; --k) {
        // The tangent makes the samples land at equal angles once RoundedBox projects them onto
        // the bevel. At k == detail it is 1, so the outermost sample reaches the box edge. Half
        // 0.5, radius 0.1 and detail 2 give about -0.5, -0.441, -0.4, 0.4, 0.441, 0.5.
        float theta = (PI / 4) * static_cast<float>(k) / static_cast<float>(detail);
        s.push_back(-inner - radius * std::tan(theta));
    }
    s.push_back(-inner);
    s.push_back(inner);
    for (int k = 1; k <= detail; ++k) {
        float theta = (PI / 4) * static_cast<float>(k) / static_cast<float>(detail);
        s.push_back(inner + radius * std::tan(theta));
    }
    return s;
}

} // namespace

// Like the other makers, this sets only the fields its shape uses and checks nothing; range limits
// come from Normalized.
MeshDesc MeshDesc::Box(const Vec3& s) {
    MeshDesc d;
    d.kind = MeshKind::Box;
    d.size = s;
    return d;
}
MeshDesc MeshDesc::RoundedBox(const Vec3& s, float corner, int bevelDetail) {
    MeshDesc d;
    d.kind = MeshKind::RoundedBox;
    d.size = s;
    d.radius = corner;
    d.detail = bevelDetail;
    return d;
}
MeshDesc MeshDesc::Cylinder(float r, float h, int seg) {
    MeshDesc d;
    d.kind = MeshKind::Cylinder;
    d.radius = r;
    d.height = h;
    d.segments = seg;
    return d;
}
// radius is the bottom and radius2 the top; a top of 0 gives a pointed cone.
MeshDesc MeshDesc::Cone(float r, float h, int seg, float top) {
    MeshDesc d;
    d.kind = MeshKind::Cone;
    d.radius = r;
    d.radius2 = top;
    d.height = h;
    d.segments = seg;
    return d;
}
// detail is the number of subdivision rounds, not a segment count.
MeshDesc MeshDesc::Sphere(float r, int sub) {
    MeshDesc d;
    d.kind = MeshKind::Sphere;
    d.radius = r;
    d.detail = sub;
    return d;
}
// h is the full height including both caps, and detail holds the rings per cap.
MeshDesc MeshDesc::Capsule(float r, float h, int seg, int rings) {
    MeshDesc d;
    d.kind = MeshKind::Capsule;
    d.radius = r;
    d.height = h;
    d.segments = seg;
    d.detail = rings;
    return d;
}
// radius runs from the centre to the middle of the tube, radius2 is the tube's own radius, and
// detail holds the sides around the tube.
MeshDesc MeshDesc::Torus(float ring, float tube, int seg, int sides) {
    MeshDesc d;
    d.kind = MeshKind::Torus;
    d.radius = ring;
    d.radius2 = tube;
    d.segments = seg;
    d.detail = sides;
    return d;
}
MeshDesc MeshDesc::Plane(float w, float depth, int cells) {
    MeshDesc d;
    d.kind = MeshKind::Plane;
    d.size = {w, 0, depth};
    d.detail = cells;
    return d;
}

// Fields the kind does not use are zeroed, so descriptions of the same shape compare equal and
// share a cache entry: two spheres that differ only in segments become one. Used fields are
// clamped or replaced by defaults. Normalising a result again changes nothing, which lets both
// MeshCache and Build do it.
MeshDesc MeshDesc::Normalized() const {
    MeshDesc n;
    n.kind = kind;
    n.size = {};
    n.radius = 0;
    n.radius2 = 0;
    n.height = 0;
    n.segments = 0;
    n.detail = 0;
    auto seg = [](int s, int lo) { return std::clamp(s, lo, MAX_SEGMENTS); };
    auto det = [](int d, int lo) { return std::clamp(d, lo, MAX_DETAIL); };
    Vec3 s{Positive(size.x, 1), Positive(size.y, 1), Positive(size.z, 1)};
    switch (kind) {
    case MeshKind::Box:
        n.size = s;
        break;
    case MeshKind::RoundedBox:
        n.size = s;
        // A radius of 0 is allowed and gives sharp edges. The upper limit is half the shortest
        // side, where opposite bevels meet.
        n.radius = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, std::min({s.x, s.y, s.z}) * 0.5f);
        n.detail = det(detail, 1);
        break;
    case MeshKind::Cylinder:
        n.radius = Positive(radius, 0.5f);
        n.height = Positive(height, 1);
        n.segments = seg(segments, 3);
        break;
    case MeshKind::Cone:
        n.radius = Positive(radius, 0.5f);
        // Zero is a legal top radius, so this cannot use Positive, which would replace it.
        n.radius2 = std::isfinite(radius2) ? std::max(0.0f, radius2) : 0.0f;
        n.height = Positive(height, 1);
        n.segments = seg(segments, 3);
        break;
    case MeshKind::Sphere:
        n.radius = Positive(radius, 0.5f);
        // Each round multiplies the facets by four: 20 at detail 0, 5120 at detail 4.
        n.detail = std::clamp(detail, 0, 4);
        break;
    case MeshKind::Capsule:
        n.radius = Positive(radius, 0.5f);
        // Needs n.radius set first. The height cannot fall below the two caps: radius 0.5 with
        // height 0.6 becomes height 1, a sphere shape.
        n.height = std::max(Positive(height, 2 * n.radius), 2 * n.radius);
        n.segments = seg(segments, 3);
        n.detail = det(detail, 1);
        break;
    case MeshKind::Torus:
        n.radius = Positive(radius, 0.5f);
        // The tube radius may not exceed the ring radius, so the tube does not cross the central
        // axis.
        n.radius2 = std::min(Positive(radius2, 0.15f), n.radius);
        n.segments = seg(segments, 3);
        // Sides go round the tube, so they take the segment limits of 3 to 128 rather than the
        // detail limit of 8.
        n.detail = seg(detail, 3);
        break;
    case MeshKind::Plane:
        n.size = {s.x, 0, s.z};
        n.detail = std::clamp(detail, 1, MAX_SEGMENTS);
        break;
    }
    return n;
}

namespace MeshFactory {

MeshData Build(const MeshDesc& in) {
    MeshDesc d = in.Normalized();
    switch (d.kind) {
    case MeshKind::Box:
        return Box(d.size);
    case MeshKind::RoundedBox:
        return RoundedBox(d.size, d.radius, d.detail);
    case MeshKind::Cylinder:
        return Cylinder(d.radius, d.height, d.segments);
    case MeshKind::Cone:
        return Cone(d.radius, d.radius2, d.height, d.segments);
    case MeshKind::Sphere:
        return Sphere(d.radius, d.detail);
    case MeshKind::Capsule:
        return Capsule(d.radius, d.height, d.segments, d.detail);
    case MeshKind::Torus:
        return Torus(d.radius, d.radius2, d.segments, d.detail);
    case MeshKind::Plane:
        return Plane(d.size.x, d.size.z, d.detail);
    }
    // Reached only when kind holds a value outside the enum; the mesh is then empty.
    return {};
}

MeshData Box(const Vec3& size) {
    return RoundedBox(size, 0.0f, 1);
}

// Lays a grid over each of the six box faces and pulls the grid points onto the rounded shape.
// Points on an edge shared by two faces start from the same position, so they project to the same
// place and the seams close. The sizes must not be negative, since the radius clamp needs an upper
// limit of at least 0.
MeshData RoundedBox(const Vec3& size, float radius, int detail) {
    MeshData m;
    Vec3 h = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    // (normal, u, v) with Cross(u, v) == normal.
    const std::array<std::array<Vec3, 3>, 6> faces = {{{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}},
                                                       {Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 1, 0}},
                                                       {Vec3{0, 1, 0}, Vec3{0, 0, 1}, Vec3{1, 0, 0}},
                                                       {Vec3{0, -1, 0}, Vec3{1, 0, 0}, Vec3{0, 0, 1}},
                                                       {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 1, 0}},
                                                       {Vec3{0, 0, -1}, Vec3{0, 1, 0}, Vec3{1, 0, 0}}}};
    // Picks the half size along an axis whatever its sign, so both x faces get h.x.
    auto extent = [&](const Vec3& axis) { return std::fabs(Vec3::Dot(axis, h)); };
    Vec3 inner{h.x - radius, h.y - radius, h.z - radius};
    auto project = [&](const Vec3& q) {
        if (radius <= 0) {
            return q;
        }
        // Clamping finds the nearest point of the inner box, and the result lies one radius away
        // from it. Over the flat middle only the normal direction differs, so the point stays on
        // the face.
        Vec3 c{std::clamp(q.x, -inner.x, inner.x), std::clamp(q.y, -inner.y, inner.y),
               std::clamp(q.z, -inner.z, inner.z)};
        return c + (q - c).Normalized() * radius;
    };
    for (const auto& f : faces) {
        const Vec3& n = f[0];
        const Vec3& u = f[1];
        const Vec3& v = f[2];
        float hn = extent(n), hu = extent(u), hv = extent(v);
        std::vector<float> su, sv;
        if (radius > 0) {
            su = BevelSamples(hu, radius, detail);
            sv = BevelSamples(hv, radius, detail);
        } else {
            // Sharp edges need one cell per face, which makes 12 triangles for the whole box.
            su = {-hu, hu};
            sv = {-hv, hv};
        }
        for (size_t i = 0; i + 1 < su.size(); ++i) {
            for (size_t j = 0; j + 1 < sv.size(); ++j) {
                auto p = [&](size_t a, size_t b) { return project(n * hn + u * su[a] + v * sv[b]); };
                Vec3 a = p(i, j), b = p(i + 1, j), c = p(i + 1, j + 1), d = p(i, j + 1);
                // The box surrounds the origin, so the midpoint of a cell's diagonal serves as its
                // outward direction. With the radius at half a side the middle strip has no width,
                // and AddQuad drops its cells.
                QuadOut(m, a, b, c, d, (a + c) * 0.5f);
            }
        }
    }
    m.RecomputeBounds();
    return m;
}

// A cone with equal radii. The radius must exceed MIN_EXTENT, or the top is treated as a point.
MeshData Cylinder(float radius, float height, int segments) {
    return Cone(radius, radius, height, segments);
}

// Builds one wedge per segment: a side face, a slice of the bottom cap and, unless the top is a
// point, a slice of the top cap. height must be positive, as it divides the slope below.
MeshData Cone(float bottomRadius, float topRadius, float height, int segments) {
    MeshData m;
    float y0 = -height * 0.5f, y1 = height * 0.5f;
    Vec3 bottomCentre{0, y0, 0}, topCentre{0, y1, 0};
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2 * PI * static_cast<float>(i + 1) / static_cast<float>(segments);
        Vec3 b0 = Ring(bottomRadius, a0, y0), b1 = Ring(bottomRadius, a1, y0);
        Vec3 t0 = Ring(topRadius, a0, y1), t1 = Ring(topRadius, a1, y1);
        // Horizontal direction through the middle of the wedge, used as the outward hint for the
        // side.
        Vec3 mid = Ring(1.0f, (a0 + a1) * 0.5f, 0);
        if (topRadius > MIN_EXTENT) {
            QuadOut(m, b0, b1, t1, t0, mid);
            TriangleOut(m, topCentre, t0, t1, {0, 1, 0});
        } else {
            // The hint leans upwards with the slope: radius 0.5 and height 1 add 0.5 in y. The
            // side is a single triangle here, and no top cap is needed.
            TriangleOut(m, b0, b1, topCentre, mid + Vec3{0, bottomRadius / height, 0});
        }
        TriangleOut(m, bottomCentre, b1, b0, {0, -1, 0});
    }
    m.RecomputeBounds();
    return m;
}

MeshData Sphere(float radius, int subdivisions) {
    // Icosahedron, split and pushed onto the sphere; every facet stays flat.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vec3> verts = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                               {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    // Everything stays on the unit sphere until the end, so each midpoint only needs normalising;
    // the radius is applied when the facets are emitted.
    for (Vec3& v : verts) {
        v = v.Normalized();
    }
    std::vector<std::array<uint32_t, 3>> tris = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                 {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                 {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                 {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (int s = 0; s < subdivisions; ++s) {
        // Remembers the midpoint of each edge so that the two triangles sharing it use one vertex.
        // A new map is needed per round because the edges change.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mids;
        auto mid = [&](uint32_t a, uint32_t b) {
            // Ordering the pair makes edge 5-2 find the midpoint stored for 2-5.
            auto key = std::minmax(a, b);
            auto it = mids.find(key);
            if (it != mids.end()) {
                return it->second;
            }
            verts.push_back(((verts[a] + verts[b]) * 0.5f).Normalized());
            auto idx = static_cast<uint32_t>(verts.size() - 1);
            mids.emplace(key, idx);
            return idx;
        };
        std::vector<std::array<uint32_t, 3>> next;
        next.reserve(tris.size() * 4);
        for (const auto& tr : tris) {
            uint32_t ab = mid(tr[0], tr[1]), bc = mid(tr[1], tr[2]), ca = mid(tr[2], tr[0]);
            // Three corner triangles and the middle one replace the parent, all wound the same way
            // as it was.
            next.push_back({tr[0], ab, ca});
            next.push_back({tr[1], bc, ab});
            next.push_back({tr[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        tris = std::move(next);
    }
    MeshData m;
    // Facets do not share vertices, so each triangle needs three of its own.
    m.vertices.reserve(tris.size() * 3);
    m.indices.reserve(tris.size() * 3);
    for (const auto& tr : tris) {
        Vec3 a = verts[tr[0]] * radius, b = verts[tr[1]] * radius, c = verts[tr[2]] * radius;
        // The sum of the corners points from the centre through the facet.
        TriangleOut(m, a, b, c, a + b + c);
    }
    m.RecomputeBounds();
    return m;
}

MeshData Capsule(float radius, float height, int segments, int ringsPerCap) {
    MeshData m;
    // Half the length of the straight part, which is also the height of each cap's centre. Height
    // 2 and radius 0.5 give 0.5, so the poles sit at -1 and 1.
    float half = std::max(0.0f, height * 0.5f - radius);
    // Rings from the bottom pole to the top pole: (y, ring radius).
    std::vector<std::pair<float, float>> rings;
    // phi falls from a quarter turn at the pole to 0 at the equator, where the ring has its full
    // radius. The second loop mirrors this, and the two equator rings enclose the straight band.
    for (int k = ringsPerCap; k >= 0; --k) {
        float phi = (PI / 2) * static_cast<float>(k) / static_cast<float>(ringsPerCap);
        rings.push_back({-half - radius * std::sin(phi), radius * std::cos(phi)});
    }
    for (int k = 0; k <= ringsPerCap; ++k) {
        float phi = (PI / 2) * static_cast<float>(k) / static_cast<float>(ringsPerCap);
        rings.push_back({half + radius * std::sin(phi), radius * std::cos(phi)});
    }
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        auto [y0, r0] = rings[r];
        auto [y1, r1] = rings[r + 1];
        if (std::fabs(y1 - y0) < MIN_EXTENT && std::fabs(r1 - r0) < MIN_EXTENT) {
            continue; // zero-length middle band of a sphere-shaped capsule
        }
        for (int i = 0; i < segments; ++i) {
            float a0 = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
            float a1 = 2 * PI * static_cast<float>(i + 1) / static_cast<float>(segments);
            // At a pole one ring shrinks to almost nothing, so two corners nearly meet and AddQuad
            // keeps only the half with area.
            Vec3 p0 = Ring(r0, a0, y0), p1 = Ring(r0, a1, y0), p2 = Ring(r1, a1, y1), p3 = Ring(r1, a0, y1);
            Vec3 centroid = (p0 + p1 + p2 + p3) * 0.25f;
            // The nearest point on the line between the cap centres. With half 0.5, a face centred
            // at y 0.8 is measured from y 0.5, while one on the straight band is measured from its
            // own height.
            Vec3 axisPoint{0, std::clamp(centroid.y, -half, half), 0};
            QuadOut(m, p0, p1, p2, p3, centroid - axisPoint);
        }
    }
    m.RecomputeBounds();
    return m;
}

MeshData Torus(float ringRadius, float tubeRadius, int segments, int sides) {
    MeshData m;
    // i steps around the ring and j around the tube; j == 0 is the outermost circle. Indices one
    // past the end come back to the start, apart from float rounding, which closes the surface.
    auto point = [&](int i, int j) {
        float a = 2 * PI * static_cast<float>(i) / static_cast<float>(segments);
        float b = 2 * PI * static_cast<float>(j) / static_cast<float>(sides);
        float r = ringRadius + tubeRadius * std::cos(b);
        return Vec3{r * std::sin(a), tubeRadius * std::sin(b), r * std::cos(a)};
    };
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < sides; ++j) {
            Vec3 p0 = point(i, j), p1 = point(i + 1, j), p2 = point(i + 1, j + 1), p3 = point(i, j + 1);
            Vec3 centroid = (p0 + p1 + p2 + p3) * 0.25f;
            Vec3 flat{centroid.x, 0, centroid.z};
            // The point on the tube's centre circle at the same angle as the face. The origin
            // would not do as a reference, because faces lining the hole look towards the axis.
            Vec3 ringPoint = flat.Normalized() * ringRadius;
            QuadOut(m, p0, p1, p2, p3, centroid - ringPoint);
        }
    }
    m.RecomputeBounds();
    return m;
}

MeshData Plane(float width, float depth, int cells) {
    MeshData m;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            auto p = [&](int a, int b) {
                // Works from the fraction a / cells rather than adding steps, so neighbouring
                // cells get identical corners and the outer edges land on half the width and
                // depth.
                return Vec3{width * (static_cast<float>(a) / static_cast<float>(cells) - 0.5f), 0,
                            depth * (static_cast<float>(b) / static_cast<float>(cells) - 0.5f)};
            };
            // In this corner order the normal would point down, so QuadOut swaps two corners to
            // make the plane face +y. There is no underside.
            QuadOut(m, p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i, j + 1), {0, 1, 0});
        }
    }
    m.RecomputeBounds();
    return m;
}

} // namespace MeshFactory
} // namespace engine
