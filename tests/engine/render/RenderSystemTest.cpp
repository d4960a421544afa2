// The render components and the render system on the null renderer: what ends up in the frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/components/CameraComponent.h"
#include "engine/render/components/LightingSettings.h"
#include "engine/render/components/LineRendererComponent.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/ParticleSystemComponent.h"
#include "engine/render/components/PathRendererComponent.h"
#include "engine/render/components/RenderContributor.h"
#include "engine/render/components/RenderSystem.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The tolerance absorbs rounding between two ways of computing the same transform.
bool SameMatrix(const Mat4& a, const Mat4& b) {
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a.m[i] - b.m[i]) > 1e-5f) {
            return false;
        }
    }
    return true;
}

// Gives each test a temporary resource folder, a captured log and a world whose render system
// draws to a null renderer. A test sets up objects, calls Step and then reads the frame the system
// put together.
class RenderSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's files.
        m_dir = fs::temp_directory_path() / ("wc_rendersys_" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "resources/Prefabs");
        fs::create_directories(m_dir / "resources/Materials");
        Write("resources/Materials/Steel.json",
              R"({"type": "MaterialAsset", "m_color": "#5D6D7E", "m_emission": "#101010"})");
        // The body has its own shape and colour while the ring names a library material, so one
        // template covers both ways of colouring a part.
        Write("resources/Prefabs/Barrel.json", R"({"root": {"name": "Barrel", "children": [
            {"name": "Body", "position": [0, 0.45, 0], "components": [{"type": "MeshRenderer",
              "m_shape": "Cylinder", "m_radius": 0.3, "m_height": 0.9, "m_segments": 12, "m_color": "#EF5350"}]},
            {"name": "Ring", "position": [0, 0.2, 0], "components": [{"type": "MeshRenderer", "m_shape": "Torus",
              "m_radius": 0.3, "m_radius2": 0.03, "m_material": "Steel", "m_castShadows": false}]}]}})");
        // Twenty particles at the start of each 0.5 s cycle, living 5 s and not moving, so bursts
        // pile up where they were emitted. Both start colours have full red and differ only in
        // green.
        Write("resources/Prefabs/Burst.json", R"({"root": {"name": "Burst", "components": [{
            "type": "ParticleSystemComponent", "m_rateOverTime": 0, "m_duration": 0.5,
            "m_bursts": [{"m_time": 0, "m_count": 20}], "m_startSpeed": [0, 0], "m_startLifetime": [5, 5],
            "m_startColorA": "#FF0000", "m_startColorB": "#FFFF00", "m_shape": "Point",
            "m_sizeOverLifetime": [0, 1, 1, 0.5]}]}})");
        Resources::SetRoot(m_dir.string());
        // The sink captures this, so TearDown has to take it away before the fixture and its log
        // are gone.
        SetLogSink([this](const std::string& l) { m_log.push_back(l); });
        m_world.AddSystem(&m_system);
    }
    void TearDown() override {
        SetLogSink({});
        Resources::Clear();
        fs::remove_all(m_dir);
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(m_dir / rel) << text; }
    // Counts log lines that contain the text; a line with the text in it twice counts once.
    int Logged(const std::string& part) const {
        int n = 0;
        for (const auto& l : m_log) {
            n += l.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // The tag marks the camera that the scene is drawn through. It stands above and behind the
    // origin and looks at it.
    GameObject* AddCamera() {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(CameraComponent::MAIN_CAMERA_TAG);
        go->GetTransform()->SetPosition({0, 12, -8});
        go->GetTransform()->LookAt({0, 0, 0});
        go->AddComponent<CameraComponent>();
        return go;
    }
    // One frame at 60 Hz; the cycle counts in the particle test depend on this step.
    void Step() { m_world.Frame(1.0 / 60); }
    const RenderFrame& Frame() const { return m_system.LastFrame(); }
    // The frame's draw for that renderer's transform, or null.
    const MeshDrawItem* ItemAt(const Transform* t) const {
        for (const MeshDrawItem& item : Frame().meshes.Items()) {
            // The match is by matrix alone, so renderers standing at the same place cannot be told
            // apart and tests have to move them aside.
            if (SameMatrix(item.world, t->GetLocalToWorldMatrix())) {
                // Points into the last frame's list, so it has to be looked up again after another
                // Step.
                return &item;
            }
        }
        return nullptr;
    }

    fs::path m_dir;
    std::vector<std::string> m_log;
    World m_world;
    // Members are built in the order they are declared: the renderer takes the resources and the
    // system takes the renderer, so these three cannot change places.
    RenderResources m_resources;
    NullRenderer m_renderer{m_resources, {540, 960}};
    RenderSystem m_system{m_renderer};
};

// Notes its order and how many meshes the frame held when it was called. The count shows whether
// the scene's renderers had already run.
struct Recorder : IRenderContributor {
    Recorder(int order, std::vector<std::pair<int, size_t>>& calls) : order(order), calls(calls) {}
    int RenderOrder() const override { return order; }
    void Contribute(RenderFrame& frame) override { calls.emplace_back(order, frame.meshes.Size()); }
    int order;
    // Refers to the caller's vector, which must outlive the recorder.
    std::vector<std::pair<int, size_t>>& calls;
};

} // namespace

// Follows a template from its JSON to the draws in the frame, then checks that moving, hiding and
// destroying show up in the frames after.
TEST_F(RenderSystemTest, TemplatesComposeModelsThatDrawAtTheirTransforms) {
    AddCamera();
    GameObject* barrel = Instantiate("Prefabs/Barrel");
    ASSERT_NE(barrel, nullptr);
    barrel->GetTransform()->SetPosition({2, 0, 3});
    barrel->GetTransform()->SetRotation(Quat::Euler(0, 40, 0));
    Step();
    EXPECT_EQ(m_renderer.FramesRendered(), 1u);
    ASSERT_EQ(Frame().meshes.Size(), 2u);

    const Transform* body = barrel->GetTransform()->Find("Body");
    const MeshDrawItem* item = ItemAt(body);
    ASSERT_NE(item, nullptr) << "the body is drawn with its world matrix";
    // Equal parameters give equal handles, so this one comparison checks shape, radius, height and
    // segments together.
    EXPECT_EQ(item->mesh, m_resources.meshes.Get(MeshDesc::Cylinder(0.3f, 0.9f, 12)));
    ASSERT_NE(item->properties.Find(ColorProperty()), nullptr);
    // The renderer's own colour travels with the draw as a property and is not stored in a
    // material.
    EXPECT_EQ(*item->properties.Find(ColorProperty()), Color::Hex(0xEF5350));
    EXPECT_TRUE(item->castShadows);

    const MeshDrawItem* ring = ItemAt(barrel->GetTransform()->Find("Ring"));
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->castShadows);
    const Material* steel = m_resources.materials.Get(ring->material);
    ASSERT_NE(steel, nullptr) << "named material read from resources/Materials";
    EXPECT_EQ(steel->Name(), "Steel");
    EXPECT_EQ(steel->MainColor(), Color::Hex(0x5D6D7E));
    EXPECT_EQ(steel->GetColor(EmissionProperty()), Color::Hex(0x101010));
    EXPECT_TRUE(ring->properties.Empty()) << "a named material is not tinted unless asked";

    // Moving the object moves the draw; hiding a part drops it; destroying drops the rest.
    barrel->GetTransform()->Translate({0, 0, 1});
    body->GetGameObject()->SetActive(false);
    Step();
    ASSERT_EQ(Frame().meshes.Size(), 1u);
    EXPECT_NE(ItemAt(barrel->GetTransform()->Find("Ring")), nullptr);
    Destroy(barrel);
    // Two frames go by, so a removal that takes effect only at the end of the first one is covered
    // too.
    Step();
    Step();
    EXPECT_EQ(Frame().meshes.Size(), 0u);
    // The message is evaluated only if the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(m_log.empty()) << m_log.front();
}

TEST_F(RenderSystemTest, ColourOverridesTintOneRendererAndLeaveTheSharedMaterialAlone) {
    AddCamera();
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    // Moved aside so that ItemAt can tell the two renderers apart.
    b->GetTransform()->SetPosition({1, 0, 0});
    a->SetMaterial("Steel");
    b->SetMaterial("Steel");
    const Color green = Color::Hex(0x2ECC71);
    EXPECT_TRUE(a->SetColor("_Color", green));
    Step();
    const MeshDrawItem* ia = ItemAt(a->GetTransform());
    const MeshDrawItem* ib = ItemAt(b->GetTransform());
    ASSERT_TRUE(ia && ib);
    EXPECT_EQ(ia->material, ib->material) << "both share one library material";
    ASSERT_NE(ia->properties.Find(ColorProperty()), nullptr);
    EXPECT_EQ(*ia->properties.Find(ColorProperty()), green);
    EXPECT_EQ(ib->properties.Find(ColorProperty()), nullptr);
    // The library material keeps its own colour, as the tint sits only in the draw's properties.
    EXPECT_EQ(m_resources.materials.Get(ia->material)->MainColor(), Color::Hex(0x5D6D7E));
    Color read;
    ASSERT_TRUE(a->TryGetColor("_Color", read));
    EXPECT_EQ(read, green);

    // A plain-colour renderer: the override replaces its base colour, clearing brings it back.
    b->SetMaterial("");
    b->SetBaseColor(Color::Hex(0x3D8BFF));
    EXPECT_TRUE(b->SetColor("_Color", green));
    // With _Color above, the next three calls fill the four places in the block, so the fifth name
    // is refused.
    EXPECT_TRUE(b->SetColor("_EmissionColor", Color::Black()));
    EXPECT_TRUE(b->SetColor("_RimColor", Color::White()));
    EXPECT_TRUE(b->SetColor("_Extra", Color::White()));
    EXPECT_FALSE(b->SetColor("_OneTooMany", Color::White())) << "the block holds four";
    Step();
    EXPECT_EQ(*ItemAt(b->GetTransform())->properties.Find(ColorProperty()), green);
    b->ClearColors();
    Step();
    EXPECT_EQ(*ItemAt(b->GetTransform())->properties.Find(ColorProperty()), Color::Hex(0x3D8BFF));
    // What remains is the base colour, which takes up one property itself.
    EXPECT_EQ(ItemAt(b->GetTransform())->properties.Count(), 1);

    // Authored overrides apply when the renderer wakes, but not over a tint code set while it slept.
    Write("resources/Prefabs/Tinted.json",
          R"({"root": {"name": "Tinted", "components": [{"type": "MeshRenderer",
        "m_colorOverrides": [{"m_property": "_Color", "m_color": "#FFFFFF"},
                             {"m_property": "_EmissionColor", "m_color": "#202020"}]}]}})");
    // Created inactive, so the colour below is set before the renderer wakes and applies its
    // authored overrides.
    GameObject* tinted = Instantiate("Prefabs/Tinted", nullptr, false);
    ASSERT_NE(tinted, nullptr);
    tinted->GetTransform()->SetPosition({0, 0, 4});
    EXPECT_TRUE(tinted->GetComponent<MeshRenderer>()->SetColor("_Color", green));
    tinted->SetActive(true);
    Step();
    const MeshDrawItem* it = ItemAt(tinted->GetTransform());
    ASSERT_NE(it, nullptr);
    // The authored white loses to the green that was set first. The two sources merge by property,
    // so the authored emission, which code never touched, still arrives.
    EXPECT_EQ(*it->properties.Find(ColorProperty()), green);
    ASSERT_NE(it->properties.Find(EmissionProperty()), nullptr);
    EXPECT_EQ(*it->properties.Find(EmissionProperty()), Color::Hex(0x202020));
}

// An unknown material and an unknown shape must each be reported and replaced by something that
// can be drawn.
TEST_F(RenderSystemTest, BadAuthoringIsLoggedOnceAndStillDraws) {
    AddCamera();
    auto* missing = GameObject::Create("Missing")->AddComponent<MeshRenderer>();
    missing->SetMaterial("NoSuchMaterialAnywhere");
    // A second renderer with the same missing name, drawn over two frames: a report per renderer
    // or per frame would push the count above one.
    auto* again = GameObject::Create("Again")->AddComponent<MeshRenderer>();
    again->SetMaterial("NoSuchMaterialAnywhere");
    again->GetTransform()->SetPosition({1, 0, 0});
    // The unknown shape falls back to a box, which still uses the authored size of 2 by 1 by 1.
    Write("resources/Prefabs/Odd.json", R"({"root": {"name": "Odd", "components": [
        {"type": "MeshRenderer", "m_shape": "Donut", "m_size": [2, 1, 1]}]}})");
    GameObject* odd = Instantiate("Prefabs/Odd");
    Step();
    Step();
    EXPECT_EQ(Logged("NoSuchMaterialAnywhere"), 1);
    EXPECT_EQ(Logged("Donut"), 1);
    EXPECT_EQ(Frame().meshes.Size(), 3u);
    EXPECT_EQ(odd->GetComponent<MeshRenderer>()->GetMesh(), MeshDesc::Box({2, 1, 1}).Normalized());
    // The missing material is replaced by one that exists, so the draw still has something to use.
    EXPECT_TRUE(m_resources.materials.Get(ItemAt(missing->GetTransform())->material) != nullptr);
}

TEST_F(RenderSystemTest, CameraLightingAndContributorsInOrderAroundTheScene) {
    std::vector<std::pair<int, size_t>> calls;
    // Added below in the order 100, -5, 0, so the expected sequence can only come from sorting and
    // not from the order of the calls.
    Recorder ui(100, calls), before(-5, calls), scene(0, calls);
    // The registry is given the addresses of these locals, so they are removed again before the
    // function ends.
    RenderContributors::Add(&ui);
    RenderContributors::Add(&before);
    RenderContributors::Add(&scene);
    GameObject::Create("Box")->AddComponent<MeshRenderer>();

    // No camera: only the interface draws.
    Step();
    // The box exists, but without a camera its renderer is not collected.
    EXPECT_FALSE(Frame().drawScene);
    EXPECT_EQ(Frame().meshes.Size(), 0u);

    GameObject* cam = AddCamera();
    cam->GetComponent<CameraComponent>()->SetFieldOfView(35);
    auto* light = GameObject::Create("Light")->AddComponent<LightingSettings>();
    SceneLighting l;
    l.clearColor = Color::Hex(0x123456);
    // Two values out of range on purpose: the direction has length 2 and comes back as a unit
    // vector, and the strength of 3 is cut to 1.
    l.sunDirection = {0, -2, 0};
    l.shadowStrength = 3;
    light->SetLighting(l);
    // Drops the calls recorded during the frame without a camera.
    calls.clear();
    Step();
    EXPECT_TRUE(Frame().drawScene);
    EXPECT_FLOAT_EQ(Frame().camera.fieldOfView, 35);
    EXPECT_EQ(Frame().camera.position, cam->GetTransform()->GetPosition());
    EXPECT_EQ(Frame().camera.screenSize, m_renderer.ScreenSize());
    EXPECT_EQ(Frame().lighting.clearColor, Color::Hex(0x123456));
    EXPECT_EQ(Frame().lighting.sunDirection, (Vec3{0, -1, 0}));
    EXPECT_FLOAT_EQ(Frame().lighting.shadowStrength, 1.0f);
    // Pairs of order and mesh count: -5 sees an empty frame, while 0 and 100 see the one box
    // already in it.
    const std::vector<std::pair<int, size_t>> expected = {{-5, 0}, {0, 1}, {100, 1}};
    EXPECT_EQ(calls, expected) << "negative orders before the scene's renderers, the rest after";

    // The screen size reaches camera conversions.
    m_renderer.SetScreenSize({1080, 1920});
    Step();
    EXPECT_EQ(CameraComponent::ScreenSize(), (Vec2{1080, 1920}));
    light->SetEnabled(false);
    Step();
    // With its only light settings disabled, the scene goes back to the default lighting.
    EXPECT_EQ(Frame().lighting.clearColor, SceneLighting{}.clearColor);

    RenderContributors::Remove(&ui);
    RenderContributors::Remove(&before);
    RenderContributors::Remove(&scene);
}

// Takes one burst effect through its life: it starts by itself, loops after a move, stops, is
// cleared, plays again and is hidden.
TEST_F(RenderSystemTest, ParticlesFollowTheirObjectAndStopOnRequest) {
    AddCamera();
    GameObject* go = Instantiate("Prefabs/Burst");
    ASSERT_NE(go, nullptr);
    go->GetTransform()->SetPosition({3, 1, 2});
    auto* ps = go->GetComponent<ParticleSystemComponent>();
    Step();
    // The burst is due at time 0, so the first frame already holds it, without a call to Play.
    ASSERT_EQ(ps->ParticleCount(), 20u);
    EXPECT_TRUE(ps->IsPlaying());
    const Color a = Color::Hex(0xFF0000), b = Color::Hex(0xFFFF00);
    bool mixed = false;
    for (const Particle& p : ps->System().Particles()) {
        EXPECT_LT(Vec3::Distance(ps->System().WorldPosition(p), {3, 1, 2}), 1e-3f);
        EXPECT_FLOAT_EQ(p.color.r, 1.0f);
        EXPECT_GE(p.color.g, a.g);
        EXPECT_LE(p.color.g, b.g);
        // Values near the two ends do not count, so at least one particle must be a real mix of
        // red and yellow.
        mixed |= p.color.g > 0.05f && p.color.g < 0.95f;
    }
    EXPECT_TRUE(mixed) << "start colours spread between the two";
    // One billboard quad for each particle.
    EXPECT_EQ(Frame().world.QuadCount(), 20u);

    // Moved, it emits the next cycle's burst from the new place.
    go->GetTransform()->SetPosition({-4, 0, 0});
    // Forty frames are about 0.67 s, so the run passes the end of one 0.5 s cycle and gets one
    // more burst. None of the first 20 has reached its 5 s, hence 40.
    for (int i = 0; i < 40; ++i) {
        Step();
    }
    ASSERT_EQ(ps->ParticleCount(), 40u);
    // New particles go to the back, so the last one comes from the second burst.
    EXPECT_LT(Vec3::Distance(ps->System().WorldPosition(ps->System().Particles().back()), {-4, 0, 0}), 1e-3f);

    ps->Stop();
    // These frames carry the clock past 1 s, where a third burst would have made 60.
    for (int i = 0; i < 40; ++i) {
        Step();
    }
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 40u) << "stopping lets the live ones finish";
    ps->StopAndClear();
    // The quads belong to the last frame built, so a new frame is needed before they disappear.
    Step();
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_EQ(Frame().world.QuadCount(), 0u);

    ps->SetStartColor(Color::Hex(0x00FF00));
    ps->Play();
    Step();
    ASSERT_EQ(ps->ParticleCount(), 20u);
    // Green instead of the red to yellow range shows that SetStartColor replaced the authored
    // colours.
    EXPECT_EQ(ps->System().Particles().front().color, Color::Hex(0x00FF00));
    go->SetActive(false);
    // Checked without a Step in between: deactivating the object clears the particles at once.
    EXPECT_EQ(ps->ParticleCount(), 0u) << "a hidden effect leaves nothing behind";
}

TEST_F(RenderSystemTest, LinesAndPathsInLocalSpaceFollowTheirObject) {
    AddCamera();
    GameObject* go = GameObject::Create("Hose");
    go->GetTransform()->SetPosition({1, 0, 1});
    auto* line = go->AddComponent<LineRendererComponent>();
    const Vec3 points[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    line->SetPositions(points);
    // Set after the points and changes only how they are read; the numbers themselves stay as they
    // are.
    line->SetUseWorldSpace(false);
    std::vector<Vec3> world;
    line->WorldPositions(world);
    ASSERT_EQ(world.size(), 3u);
    // The last point (2, 0, 2) plus the object's position (1, 0, 1).
    EXPECT_EQ(world[2], (Vec3{3, 0, 3}));
    Step();
    const size_t lineQuads = Frame().world.QuadCount();
    EXPECT_GT(lineQuads, 0u);
    // Cuts the list to its first point, which leaves no segment to draw.
    line->SetPositionCount(1);
    Step();
    EXPECT_EQ(Frame().world.QuadCount(), 0u) << "one point is no line";

    auto* path = GameObject::Create("Guide")->AddComponent<PathRendererComponent>();
    // Without smoothing the path is the straight line between its points, so its length is exactly
    // 4.
    path->Path().smooth = false;
    path->SetControlPoints({{0, 0, 0}, {4, 0, 0}});
    path->SetFraction(0.25f);
    EXPECT_FLOAT_EQ(path->Length(), 4.0f);
    // A quarter of the length of 4 puts the head at x = 1.
    EXPECT_LT(Vec3::Distance(path->Head(), {1, 0, 0}), 1e-4f);
    path->SetUseWorldSpace(false);
    path->GetTransform()->SetPosition({0, 0, 5});
    // The same head, now offset by the object's position.
    EXPECT_LT(Vec3::Distance(path->Head(), {1, 0, 5}), 1e-4f);
    path->GetTransform()->Translate({1, 0, 0});
    EXPECT_LT(Vec3::Distance(path->Head(), {2, 0, 5}), 1e-4f) << "a local path follows its object";
    path->SetFraction(2.0f);
    // A fraction above 1 is cut to the full path.
    EXPECT_FLOAT_EQ(path->GetFraction(), 1.0f);
    Step();
    // The line is down to one point and draws nothing, so these quads come from the path.
    EXPECT_GT(Frame().world.QuadCount(), 0u);
}
