/*
 * Builds the primitive meshes and checks their triangle counts, bounds, closed surfaces and
 * outward flat normals, then checks how the cache shares, builds and versions them. The shape
 * checks run over one table, where zero entries switch a check off. Edges are compared by rounded
 * position and not by vertex index, since flat-shaded triangles do not share vertices across a
 * crease.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/render/mesh/MeshCache.h"
#include "engine/render/mesh/MeshFactory.h"

using namespace engine;

namespace {

// One primitive with its expected results. An extent of 0 in x skips both x and z, and 0 in y
// skips y.
struct MeshCase {
    const char* name;
    MeshDesc desc;
    size_t triangles; // 0: not checked
    bool closed;
    Vec3 extent; // bounds size
};

// Rounds a position to steps of 0.0001 so that corners computed separately for neighbouring
// triangles compare equal: 0.30004 and 0.3 both become 3000.
std::tuple<long, long, long> Key(const Vec3& p) {
    auto q = [](float v) { return std::lround(v * 1e4f); };
    return {q(p.x), q(p.y), q(p.z)};
}

// Every edge of a closed surface is used once in each direction.
bool IsWatertight(const MeshData& m) {
    // Counts directed edges, so a to b and b to a are separate entries.
    std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            // The modulo closes the triangle: the third edge runs from corner 2 back to corner 0.
            auto a = Key(m.vertices[m.indices[t + e]].position);
            auto b = Key(m.vertices[m.indices[t + (e + 1) % 3]].position);
            edges[{a, b}]++;
        }
    }
    for (const auto& [edge, count] : edges) {
        auto reverse = edges.find({edge.second, edge.first});
        // A count above one means two triangles run the same way along an edge, so one is flipped
        // or doubled. A missing reverse edge means a hole.
        if (count != 1 || reverse == edges.end() || reverse->second != 1) {
            return false;
        }
    }
    // A mesh with no triangles also gets here, so this result alone does not show that something
    // was built.
    return true;
}

// The counts follow from the segments. A cylinder of 8 has 16 side triangles and 8 in each cap, 32
// together; the torus has 12 * 8 quads, 192 triangles; the plane has 3 * 3 cells, 18 triangles. A
// six-sided cone of radius 1 has corners on the z axis but flats towards x, so it is 2 deep but
// only 2 * cos(30°), about 1.73, wide.
const MeshCase CASES[] = {
    {"box", MeshDesc::Box({2, 1, 3}), 12, true, {2, 1, 3}},
    {"rounded box", MeshDesc::RoundedBox({2, 1, 3}, 0.3f, 2), 0, true, {2, 1, 3}},
    {"rounded box full radius", MeshDesc::RoundedBox({1, 1, 1}, 0.5f, 1), 0, true, {1, 1, 1}},
    {"cylinder", MeshDesc::Cylinder(0.5f, 2, 8), 32, true, {1, 2, 1}},
    {"cone", MeshDesc::Cone(1, 2, 6), 12, true, {2 * std::cos(PI / 6), 2, 2}},
    {"frustum", MeshDesc::Cone(1, 2, 6, 0.5f), 24, true, {2 * std::cos(PI / 6), 2, 2}},
    {"sphere", MeshDesc::Sphere(1, 1), 80, true, {0, 0, 0}},
    {"capsule", MeshDesc::Capsule(0.5f, 2, 8, 2), 2 * 8 * 3 + 2 * 8, true, {1, 2, 1}},
    {"torus", MeshDesc::Torus(1, 0.25f, 12, 8), 192, true, {0, 0.5f, 0}},
    {"plane", MeshDesc::Plane(4, 2, 3), 18, false, {4, 0, 2}},
};

} // namespace

TEST(MeshFactory, PrimitivesHaveFacetNormalsPointingOutAndCloseUp) {
    for (const MeshCase& c : CASES) {
        SCOPED_TRACE(c.name);
        MeshData m = MeshFactory::Build(c.desc);
        ASSERT_FALSE(m.indices.empty());
        if (c.triangles != 0) {
            EXPECT_EQ(m.TriangleCount(), c.triangles);
        }
        EXPECT_EQ(IsWatertight(m), c.closed);
        Vec3 size = m.boundsMax - m.boundsMin;
        if (c.extent.x > 0) {
            EXPECT_NEAR(size.x, c.extent.x, 1e-3f);
            EXPECT_NEAR(size.z, c.extent.z, 1e-3f);
        }
        if (c.extent.y > 0) {
            EXPECT_NEAR(size.y, c.extent.y, 1e-3f);
        }
        Vec3 centre = (m.boundsMin + m.boundsMax) * 0.5f;
        EXPECT_NEAR(centre.x, 0, 1e-3f);
        EXPECT_NEAR(centre.z, 0, 1e-3f);
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            const MeshVertex& a = m.vertices[m.indices[t]];
            const MeshVertex& b = m.vertices[m.indices[t + 1]];
            const MeshVertex& d = m.vertices[m.indices[t + 2]];
            // Flat: the three corners share one unit normal, agreeing with the winding.
            ASSERT_NEAR(a.normal.Length(), 1.0f, 1e-4f);
            ASSERT_EQ(a.normal, b.normal);
            ASSERT_EQ(a.normal, d.normal);
            // The cross product gives the side from which the corners run counter-clockwise. A dot
            // product above 0.9 allows about 25 degrees between it and the stored normal.
            Vec3 wound = Vec3::Cross(b.position - a.position, d.position - a.position).Normalized();
            ASSERT_GT(Vec3::Dot(wound, a.normal), 0.9f);
            Vec3 faceCentre = (a.position + b.position + d.position) / 3.0f;
            // The shapes are centred on the origin, so for the convex ones the face centre itself
            // points outwards.
            Vec3 outward = faceCentre;
            if (c.desc.kind == MeshKind::Torus) {
                // Faces on the inner side of the ring look towards the axis, so outwards is
                // measured from the circle in the middle of the tube. With radius 1, a face centre
                // at (0.8, 0, 0) gives (-0.2, 0, 0).
                Vec3 flat{faceCentre.x, 0, faceCentre.z};
                outward = faceCentre - flat.Normalized() * c.desc.radius;
            } else if (c.desc.kind == MeshKind::Plane) {
                // The plane passes through the origin, so its face centres lie in it and would
                // give a dot product of zero.
                outward = {0, 1, 0};
            }
            ASSERT_GT(Vec3::Dot(a.normal, outward), 0.0f) << "triangle " << t / 3;
        }
    }
}

TEST(MeshFactory, BadParametersAreClampedIntoAUsableMesh) {
    MeshDesc bad = MeshDesc::Cylinder(-1, std::nanf(""), 1);
    MeshData m = MeshFactory::Build(bad);
    // Three segments make 6 side triangles and 3 in each cap.
    EXPECT_EQ(m.TriangleCount(), 12u); // 3 segments at least
    EXPECT_TRUE(IsWatertight(m));
    MeshDesc capsule = MeshDesc::Capsule(1, 0.5f, 8, 2); // shorter than its caps: a sphere
    MeshData c = MeshFactory::Build(capsule);
    // The height of 0.5 is raised to twice the radius, which is 2.
    EXPECT_NEAR((c.boundsMax - c.boundsMin).y, 2.0f, 1e-3f);
    EXPECT_TRUE(IsWatertight(c));
}

TEST(MeshCache, SameParametersShareOneLazilyBuiltMesh) {
    MeshCache cache;
    MeshHandle a = cache.Get(MeshDesc::Box({1, 2, 3}));
    MeshHandle b = cache.Get(MeshDesc::Box({1, 2, 3}));
    MeshHandle c = cache.Get(MeshDesc::Box({1, 2, 4}));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Fields a kind ignores do not split the cache.
    MeshDesc noisy = MeshDesc::Box({1, 2, 3});
    noisy.segments = 99;
    noisy.radius = 7;
    EXPECT_EQ(cache.Get(noisy), a);
    // Get only hands out a handle; the first call to Data builds the mesh, so this check has to
    // come before it.
    EXPECT_FALSE(cache.IsBuilt(a));
    ASSERT_NE(cache.Data(a), nullptr);
    EXPECT_TRUE(cache.IsBuilt(a));
    EXPECT_EQ(cache.Data(a)->TriangleCount(), 12u);
    // An empty handle and one the cache never gave out both yield null.
    EXPECT_EQ(cache.Data(MeshHandle{}), nullptr);
    EXPECT_EQ(cache.Data(MeshHandle{42}), nullptr);
}

TEST(MeshCache, CustomMeshesUpdateTheirVersion) {
    MeshCache cache;
    MeshHandle h = cache.Add(MeshFactory::Box({1, 1, 1}));
    uint32_t v = cache.Version(h);
    EXPECT_TRUE(cache.Update(h, MeshFactory::Plane(1, 1, 1)));
    // The handle stays the same when its mesh is replaced, so the version is what tells a holder
    // of the handle that the data changed.
    EXPECT_GT(cache.Version(h), v);
    EXPECT_EQ(cache.Data(h)->TriangleCount(), 2u);
    EXPECT_FALSE(cache.Update(MeshHandle{9}, MeshData{}));
}
