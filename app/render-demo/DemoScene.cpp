/*
 * Builds a fixed sample scene once and then describes it anew for each rendered frame. The
 * constructor creates the materials, turns the site into a list of parts with ready world matrices
 * and sets up the particles and line styles. Update moves the particles on. Build sets the camera
 * first, because the particles and ribbons are built against it, then appends the parts, the
 * effects, the ground and label quads, and last the screen-space HUD. Text is skipped when the
 * font is null.
 */
#include "DemoScene.h"

#include <cstdio>

namespace demo {

using namespace engine;

namespace {

Quat Tilt(float xDeg, float yDeg, float zDeg) {
    return Quat::Euler(xDeg, yDeg, zDeg);
}

} // namespace

DemoScene::DemoScene(RenderResources& resources) : m_res(resources) {
    m_font = m_res.DefaultFont();
    BuildSite();

    ParticleSettings smoke;
    // At 7 puffs a second living 2.4 to 3.4 s, about 20 are alive once the plume has settled. Each
    // fades in over the first 15% of its life and out over the rest, growing all the while.
    smoke.rateOverTime = 7;
    smoke.startLifetime = {2.4f, 3.4f};
    smoke.startSpeed = {0.7f, 1.1f};
    smoke.startSize = {0.55f, 0.8f};
    smoke.startColorA = Color::Hex(0xFFFFFF, 0.95f);
    smoke.startColorB = Color::Hex(0xC5CFD8, 0.9f);
    smoke.gravityModifier = -0.02f;
    smoke.shapeAngle = 14;
    smoke.shapeRadius = 0.1f;
    smoke.sizeOverLifetime = ParticleCurve::Linear(0.6f, 2.2f);
    smoke.alphaOverLifetime = ParticleCurve{{{0, 0}, {0.15f, 0.9f}, {1, 0}}};
    smoke.billboardShape = IconShape::Circle;
    m_smoke = ParticleSystem(smoke);
    // Emits just below the top of the tank's vent pipe, which BuildSite centres at y 3.0 with a
    // height of 0.8, so it ends at 3.4.
    m_smoke.SetTransform({1.85f, 3.35f, 3.35f}, {});
    m_smoke.Play();

    ParticleSettings sparkle;
    sparkle.looping = true;
    sparkle.duration = 1.2f;
    sparkle.rateOverTime = 0;
    // With a rate of 0 all the stars come from this burst of 14, repeated with each 1.2 s loop. As
    // they live 0.9 to 1.3 s, the longest-lived can still be in the air when the next burst
    // starts.
    sparkle.bursts = {{0.0f, 14, 1, 0}};
    sparkle.startLifetime = {0.9f, 1.3f};
    sparkle.startSpeed = {2.0f, 3.2f};
    sparkle.startSize = {0.22f, 0.34f};
    sparkle.startRotation = {0, 72};
    sparkle.angularVelocity = {-90, 90};
    sparkle.startColorA = Color::Hex(0xFFE14D);
    sparkle.startColorB = Color::Hex(0xFF9F1C);
    sparkle.gravityModifier = 0.45f;
    sparkle.shape = EmitterShape::Cone;
    sparkle.shapeAngle = 35;
    sparkle.sizeOverLifetime = ParticleCurve::Linear(1.0f, 0.3f);
    sparkle.billboardShape = IconShape::Star;
    m_sparkles = ParticleSystem(sparkle);
    // Same x and z as the purchase area that Build lays on the ground, so the stars rise from its
    // middle.
    m_sparkles.SetTransform({-3.0f, 0.2f, 0.9f}, {});
    m_sparkles.Play();

    // Only the style of m_guide is used: Build works out the points itself and hands both to
    // AppendRibbon.
    m_guide.style.startWidth = 0.16f;
    m_guide.style.endWidth = 0.06f;
    m_guide.style.startColor = Color::Hex(0x36E27A, 0.95f);
    m_guide.style.endColor = Color::Hex(0x36E27A, 0.3f);

    m_hose.style.startWidth = m_hose.style.endWidth = 0.14f;
    m_hose.style.startColor = m_hose.style.endColor = Color::Hex(0x34495E);
    m_hose.style.alignment = LineAlignment::Flat;
    std::vector<Vec3> hose;
    // 25 points with one full sine wave added to z. The sine is 0 at both ends, so the hose still
    // starts at z 2.6 and ends at 3.2; at i = 6, t is 0.25 and z is 2.75 + 0.35 = 3.1.
    for (int i = 0; i <= 24; ++i) {
        float t = static_cast<float>(i) / 24.0f;
        hose.push_back({Lerp(-0.15f, 1.4f, t), 0.03f, Lerp(2.6f, 3.2f, t) + 0.35f * std::sin(t * PI * 2.0f)});
    }
    m_hose.SetPositions(hose);

    m_mapPath.style.startWidth = 6;
    m_mapPath.style.startColor = Color::Hex(0xFFFFFF);
    m_mapPath.dotSpacing = 16;
    m_mapPath.dotSize = 9;
}

// Finds a material by name or creates it. The colour counts only on creation: asking again for
// "Red" with another hex returns the existing material unchanged.
MaterialHandle DemoScene::Mat(const char* name, uint32_t hex) {
    MaterialHandle h = m_res.materials.Find(name);
    return h.IsValid() ? h : m_res.materials.Create(name, Color::Hex(hex));
}

// Bakes the placement into one matrix, with the rotation applied before the translation, so a part
// turns about its own origin.
void DemoScene::Add(const MeshDesc& mesh, MaterialHandle material, const Vec3& position, const Quat& rotation,
                    const Vec3& scale) {
    m_parts.push_back({m_res.meshes.Get(mesh), material, Mat4::TRS(position, rotation, scale)});
}

// Runs once from the constructor; it only appends to m_parts, so another call would double every
// part. Meshes are centred on their origin, which is why a box standing on the ground sits at half
// its height.
void DemoScene::BuildSite() {
    MaterialHandle grass = Mat("Grass", 0x8FD867);
    MaterialHandle sand = Mat("Sand", 0xF5DFA8);
    MaterialHandle concrete = Mat("Concrete", 0xC9D1D8);
    MaterialHandle steel = Mat("Steel", 0x5D6D7E);
    MaterialHandle yellow = Mat("PumpYellow", 0xFFC531);
    MaterialHandle red = Mat("Red", 0xEF5350);
    MaterialHandle white = Mat("TankWhite", 0xF4F7FA);
    MaterialHandle blue = Mat("BarrelBlue", 0x3D8BFF);
    MaterialHandle wood = Mat("Wood", 0xC98B4F);
    MaterialHandle leaf = Mat("Leaf", 0x4CC26A);
    MaterialHandle leafDark = Mat("LeafDark", 0x36A65A);
    MaterialHandle trunk = Mat("Trunk", 0x9A6A45);
    MaterialHandle orange = Mat("Worker", 0x4A90E2);
    MaterialHandle skin = Mat("Skin", 0xFFD3AC);
    MaterialHandle rock = Mat("Rock", 0xAEB7BF);

    Add(MeshDesc::Plane(80, 80), grass, {0, 0, 0});
    Add(MeshDesc::RoundedBox({9.5f, 0.1f, 9.0f}, 0.05f), sand, {0.3f, 0.0f, 2.3f});

    // Pump jack, facing +X, on a concrete pad.
    Vec3 p{-1.7f, 0, 2.7f};
    Add(MeshDesc::RoundedBox({3.8f, 0.22f, 1.7f}, 0.08f), concrete, p + Vec3{0.2f, 0.11f, 0});
    Add(MeshDesc::Box({3.2f, 0.22f, 0.9f}), steel, p + Vec3{0, 0.33f, 0});
    for (float side : {-1.0f, 1.0f}) {
        Add(MeshDesc::Box({0.16f, 2.3f, 0.16f}), steel, p + Vec3{0.25f, 1.45f, side * 0.3f},
            Tilt(side * 9.0f, 0, 0));
        Add(MeshDesc::Cylinder(0.46f, 0.12f, 10), steel, p + Vec3{-1.0f, 0.95f, side * 0.42f},
            Tilt(90, 0, 0));
    }
    // Shared by the beam and its head so they stay parallel. Each turns about its own centre, so
    // the head's place is set by hand: the beam's +X end, 1.7 from its middle, drops by 1.7 *
    // sin(7 degrees) = 0.21 to about y 2.34, where the head hangs.
    Quat beamTilt = Tilt(0, 0, -7);
    Add(MeshDesc::Box({3.4f, 0.3f, 0.3f}), yellow, p + Vec3{0.35f, 2.55f, 0}, beamTilt);
    Add(MeshDesc::RoundedBox({0.55f, 1.15f, 0.42f}, 0.12f), yellow, p + Vec3{2.05f, 2.2f, 0}, beamTilt);
    Add(MeshDesc::Cylinder(0.05f, 1.5f, 6), steel, p + Vec3{2.3f, 1.05f, 0});
    Add(MeshDesc::Cylinder(0.2f, 0.55f, 8), red, p + Vec3{2.3f, 0.5f, 0});
    Add(MeshDesc::Box({0.7f, 0.7f, 0.6f}), red, p + Vec3{-1.0f, 0.8f, 0});
    Add(MeshDesc::RoundedBox({0.7f, 0.5f, 0.55f}, 0.1f), Mat("Motor", 0x4F8DC9), p + Vec3{-1.65f, 0.7f, 0});
    Add(MeshDesc::Box({0.1f, 1.7f, 0.1f}), steel, p + Vec3{-1.15f, 1.7f, 0.22f}, Tilt(0, 0, 12));

    // Storage tank with a cone roof, red bands, ladder and vent.
    Vec3 t{2.6f, 0, 4.4f};
    Add(MeshDesc::Cylinder(1.45f, 2.6f, 16), white, t + Vec3{0, 1.3f, 0});
    Add(MeshDesc::Cone(1.55f, 0.6f, 16), white, t + Vec3{0, 2.9f, 0});
    for (float y : {0.75f, 1.85f}) {
        Add(MeshDesc::Torus(1.47f, 0.07f, 24, 6), red, t + Vec3{0, y, 0});
    }
    for (float dx : {-0.22f, 0.22f}) {
        Add(MeshDesc::Box({0.06f, 2.6f, 0.06f}), steel, t + Vec3{dx, 1.3f, -1.52f});
    }
    // Eight rungs 0.3 apart, from y 0.25 to 2.35, inside the 2.6 high rails. All sit at z -1.52,
    // just outside the tank's radius of 1.45 on the side the camera sees.
    for (int i = 0; i < 8; ++i) {
        Add(MeshDesc::Box({0.44f, 0.05f, 0.05f}), steel,
            t + Vec3{0, 0.25f + 0.3f * static_cast<float>(i), -1.52f});
    }
    Add(MeshDesc::Cylinder(0.12f, 0.8f, 8), steel, t + Vec3{-0.75f, 3.0f, -0.9f});

    // Barrels on a pallet, one stack of two.
    Vec3 b{2.4f, 0, 0.4f};
    Add(MeshDesc::Box({1.9f, 0.14f, 1.3f}), wood, b + Vec3{0, 0.07f, 0});
    // Centres of 0.9 tall barrels: y 0.6 puts the bottom at 0.15, just above the pallet's top at
    // 0.14, and 1.52 puts the last one's bottom at 1.07, over the third, which ends at 1.05.
    const Vec3 barrelSpots[] = {{-0.5f, 0.6f, -0.3f},
                                {0.2f, 0.6f, -0.3f},
                                {-0.15f, 0.6f, 0.35f},
                                {0.55f, 0.6f, 0.35f},
                                {-0.15f, 1.52f, 0.35f}};
    int n = 0;
    for (const Vec3& s : barrelSpots) {
        MaterialHandle m = (n++ % 2 == 0) ? red : blue;
        Add(MeshDesc::Cylinder(0.3f, 0.9f, 12), m, b + s);
        for (float ry : {-0.22f, 0.22f}) {
            Add(MeshDesc::Torus(0.3f, 0.035f, 12, 4), steel, b + s + Vec3{0, ry, 0});
        }
    }

    // The worker: capsule body, head, hard hat, a stack of cans on the back.
    Vec3 w{-0.8f, 0, 0.5f};
    Quat face = Tilt(0, 125, 0);
    Add(MeshDesc::Capsule(0.36f, 1.3f, 12, 3), orange, w + Vec3{0, 0.8f, 0}, face);
    Add(MeshDesc::Sphere(0.28f, 1), skin, w + Vec3{0, 1.72f, 0});
    Add(MeshDesc::Cylinder(0.28f, 0.05f, 12), yellow, w + Vec3{0, 1.9f, 0});
    Add(MeshDesc::Sphere(0.22f, 1), yellow, w + Vec3{0, 1.95f, 0}, {}, {1, 0.7f, 1});
    // The offset is turned with the body, so the cans stay on the back whichever way it faces.
    // They are 0.3 tall and 0.32 apart, leaving a gap of 0.02.
    for (int i = 0; i < 3; ++i) {
        Add(MeshDesc::RoundedBox({0.42f, 0.3f, 0.26f}, 0.06f), red,
            w + face * Vec3{0, 0, -0.42f} + Vec3{0, 0.65f + 0.32f * static_cast<float>(i), 0}, face);
    }

    // Trees and rocks around the pad.
    const Vec3 trees[] = {{-5.2f, 0, 7.5f}, {-3.2f, 0, 9.0f}, {5.8f, 0, 8.2f},  {-5.8f, 0, 2.0f},
                          {6.2f, 0, 2.5f},  {4.6f, 0, 10.5f}, {-6.5f, 0, -2.5f}};
    // The cones overlap, the lower from y 0.75 to 2.15 and the upper from 1.65 to 2.75. The 25
    // degree turn, about half of the 51 between seven sides, keeps their edges from lining up.
    for (const Vec3& tr : trees) {
        Add(MeshDesc::Cylinder(0.16f, 0.9f, 6), trunk, tr + Vec3{0, 0.45f, 0});
        Add(MeshDesc::Cone(0.95f, 1.4f, 7), leaf, tr + Vec3{0, 1.45f, 0});
        Add(MeshDesc::Cone(0.7f, 1.1f, 7), leafDark, tr + Vec3{0, 2.2f, 0}, Tilt(0, 25, 0));
    }
    const Vec3 rocks[] = {{-3.8f, 0.15f, -1.0f}, {4.4f, 0.12f, -0.6f}, {-4.3f, 0.2f, 5.2f}};
    for (const Vec3& r : rocks) {
        Add(MeshDesc::Sphere(0.45f, 0), rock, r, Tilt(10, 30, 0), {1, 0.6f, 1});
    }
}

void DemoScene::Update(float dt) {
    m_time += dt;
    m_smoke.Update(dt);
    m_sparkles.Update(dt);
}

// Appends to the frame's lists and clears none of them, so a frame used again has to be emptied by
// the caller first.
void DemoScene::Build(RenderFrame& frame, Vec2 screen) {
    Camera& cam = frame.camera;
    cam.screenSize = screen;
    cam.position = {0.4f, 17.5f, -11.5f};
    cam.rotation = Quat::LookRotation(Vec3{0.4f, 0.0f, 1.2f} - cam.position);
    cam.fieldOfView = 40;
    cam.nearClip = 0.5f;
    cam.farClip = 150;

    for (const Part& part : m_parts) {
        frame.meshes.Add(part.mesh, part.material, part.world);
    }
    // A tinted barrel through a per-renderer override, leaving the shared material alone.
    MeshDrawItem& tinted =
        frame.meshes.Add(m_res.meshes.Get(MeshDesc::Cylinder(0.3f, 0.9f, 12)), m_res.materials.Find("Red"),
                         Mat4::TRS({3.9f, 0.45f, 1.2f}, Quat::Euler(0, 0, 90), {1, 1, 1}));
    tinted.properties.SetColor("_Color", Color::Hex(0x2ECC71));

    m_smoke.AppendTo(frame.world, frame.meshes, cam);
    m_sparkles.AppendTo(frame.world, frame.meshes, cam);
    m_hose.AppendTo(frame.world, cam);
    std::vector<Vec3> guide;
    for (int i = 0; i <= 16; ++i) {
        float t = static_cast<float>(i) / 16.0f;
        guide.push_back({Lerp(-0.9f, 0.55f, t), 0.08f + 0.7f * std::sin(t * PI), Lerp(0.7f, 2.3f, t)});
    }
    LineRenderer::AppendRibbon(frame.world, guide, m_guide.style, cam);

    // A purchase area lying on the ground: plane spanned by +X and +Z.
    QuadBatch& world = frame.world;
    // From here rectangles are in the plane's own units: x runs along world X and y along world Z,
    // so the 2.2 square covers x -4.1 to -1.9 and z -0.2 to 2. The height of 0.06 keeps it above
    // the sand slab, whose top is at 0.05.
    world.SetPlane({-3.0f, 0.06f, 0.9f}, {1, 0, 0}, {0, 0, 1});
    world.AddRoundedRect({-1.1f, -1.1f, 2.2f, 2.2f}, 0.35f, Color::Hex(0xFFFFFF, 0.35f), 0.12f,
                         Color::Hex(0xFFFFFF, 0.95f));
    world.AddIcon(IconShape::Coin, {-0.75f, -0.45f, 0.7f, 0.9f}, Color::Hex(0xEF5350));
    if (m_font != nullptr) {
        TextStyle s;
        s.size = 0.7f;
        s.color = Color::White();
        s.outlineWidth = 0.06f;
        s.outlineColor = Color::Hex(0x2C3E50);
        world.AddText(*m_font, "5", {0.05f, -0.5f, 0.8f, 1.0f}, s);
    }

    // Billboard labels over the pump and the tank.
    if (m_font != nullptr) {
        Vec3 right = cam.Right(), up = cam.Up();
        world.SetPlane({-1.4f, 3.75f, 2.7f}, right, up);
        TextStyle label;
        label.size = 0.55f;
        label.color = Color::White();
        label.outlineWidth = 0.07f;
        label.outlineColor = Color::Hex(0x1B2631);
        world.AddText(*m_font, "OIL PUMP", {-2, -0.4f, 4, 0.8f}, label);

        world.SetPlane({0.9f, 3.6f, 4.6f}, right, up);
        world.AddRoundedRect({-1.0f, -0.42f, 2.0f, 0.84f}, 0.42f, Color::White(), 0.05f,
                             Color::Hex(0xD5DDE5));
        world.AddIcon(IconShape::Coin, {-0.85f, -0.3f, 0.5f, 0.6f}, Color::Hex(0x3D8BFF));
        TextStyle count;
        count.size = 0.5f;
        count.color = Color::Hex(0x2C3E50);
        count.alignH = TextAlignH::Left;
        world.AddText(*m_font, "3/10", {-0.25f, -0.4f, 1.2f, 0.8f}, count);
        world.ResetPlane();
    }
    BuildUi(frame, screen);
}

// Works in screen units with the origin at the bottom left and y upwards, so things at the top are
// placed down from the screen height.
void DemoScene::BuildUi(RenderFrame& frame, Vec2 s) {
    QuadBatch& ui = frame.ui;
    const Color ink = Color::Hex(0x2C3E50);
    const Color panel = Color::Hex(0xFFFFFF, 0.94f);
    const Color shadow = Color::Hex(0x000000, 0.18f);
    auto card = [&](const RectF& r, float radius, const Color& fill) {
        ImageStyle sh;
        sh.color = shadow;
        sh.cornerRadius = radius;
        sh.softness = 6;
        ui.AddImage({r.x, r.y - 4, r.w, r.h}, sh);
        ui.AddRoundedRect(r, radius, fill);
    };
    TextStyle t;
    t.color = ink;
    float top = s.y;

    // Coin counter, top left.
    card({16, top - 70, 170, 52}, 26, panel);
    ui.AddIcon(IconShape::Coin, {24, top - 64, 40, 40}, Color::Hex(0xFFC531));
    if (m_font != nullptr) {
        t.size = 30;
        t.alignH = TextAlignH::Left;
        ui.AddText(*m_font, "1,250", {72, top - 70, 108, 52}, t);
    }

    // Rank bar with a horizontal fill, top centre.
    RectF bar{200, top - 62, 200, 36};
    card(bar, 18, Color::Hex(0xDDE6EE));
    ImageStyle fill;
    fill.color = Color::Hex(0x2ECC71);
    fill.cornerRadius = 15;
    fill.fillMode = FillMode::Horizontal;
    fill.fillAmount = 0.65f;
    // Inset by 3, the bar is 30 high, hence the radius of 15, and 0.65 fills 126 of its 194 units.
    // The "RANK 65%" text is separate and has to be changed with it.
    ui.AddImage(bar.Inset(3), fill);
    ui.AddIcon(IconShape::Star, {186, top - 72, 54, 54}, Color::Hex(0xFFC531));
    if (m_font != nullptr) {
        // A copy, so that the white colour and outline do not carry over to the counters below,
        // which reuse t.
        TextStyle lv = t;
        lv.alignH = TextAlignH::Center;
        lv.size = 26;
        lv.color = Color::White();
        lv.outlineWidth = 2.5f;
        lv.outlineColor = Color::Hex(0x1E8449);
        ui.AddText(*m_font, "3", {186, top - 72, 54, 54}, lv);
        lv.size = 20;
        lv.outlineWidth = 2.0f;
        ui.AddText(*m_font, "RANK 65%", {240, top - 62, 160, 36}, lv);
    }

    // Resource counters down the right side.
    const IconShape icons[] = {IconShape::Star, IconShape::Heart, IconShape::Diamond};
    const Color colors[] = {Color::Hex(0xEF5350), Color::Hex(0xFF9F1C), Color::Hex(0x3D8BFF)};
    const char* counts[] = {"12", "4", "2"};
    for (int i = 0; i < 3; ++i) {
        RectF r{s.x - 124, top - 130 - 58.0f * static_cast<float>(i), 108, 48};
        card(r, 24, panel);
        ui.AddIcon(icons[i], {r.x + 8, r.y + 6, 36, 36}, colors[i]);
        if (m_font != nullptr) {
            t.size = 28;
            t.alignH = TextAlignH::Left;
            ui.AddText(*m_font, counts[i], {r.x + 52, r.y, 52, r.h}, t);
        }
    }

    // Radial countdown badge.
    RectF badge{28, top - 190, 88, 88};
    card(badge, 44, panel);
    ImageStyle radial;
    radial.isIcon = true;
    radial.icon = IconShape::Ring;
    radial.color = Color::Hex(0xDDE6EE);
    ui.AddImage(badge.Inset(8), radial);
    // The same ring again over the pale full one, now 70% of it; the fill fields are set only
    // after the first draw because both share one style.
    radial.color = Color::Hex(0xFF7F27);
    radial.fillMode = FillMode::Radial;
    radial.fillOrigin = FillOrigin::Top;
    radial.fillAmount = 0.7f;
    ui.AddImage(badge.Inset(8), radial);
    if (m_font != nullptr) {
        t.size = 34;
        t.alignH = TextAlignH::Center;
        ui.AddText(*m_font, "7", badge, t);
    }

    // A scroll list clipped to its viewport: the last row is cut.
    RectF list{20, 150, 220, 150};
    card(list, 18, panel);
    ui.PushClip(list.Inset(8));
    const char* rows[] = {"Faster pumps", "Bigger bag", "Hire worker", "Truck upgrade"};
    for (int i = 0; i < 4; ++i) {
        // Rows go down from y 252 in steps of 42. The last spans 126 to 164 while the clip begins
        // at 158, so only its top 6 units show.
        RectF row{list.x + 10, list.Top() - 48 - 42.0f * static_cast<float>(i), list.w - 20, 38};
        ui.AddRoundedRect(row, 12, Color::Hex(i % 2 == 0 ? 0xEAF2F8 : 0xFDF2E9));
        ui.AddIcon(i == 3 ? IconShape::Lock : IconShape::Plus, {row.x + 6, row.y + 6, 28, 28},
                   Color::Hex(i == 3 ? 0x95A5A6 : 0x2ECC71));
        if (m_font != nullptr) {
            TextStyle rt = t;
            rt.size = 20;
            rt.alignH = TextAlignH::Left;
            rt.bestFit = true;
            rt.minSize = 12;
            ui.AddText(*m_font, rows[i], {row.x + 46, row.y, row.w - 52, row.h}, rt);
        }
    }
    ui.PopClip();

    // A level-map style dotted path between two markers, drawn up to 80 %.
    m_mapPath.SetControlPoints({{382, 172, 0}, {470, 200, 0}, {420, 240, 0}, {488, 272, 0}});
    m_mapPath.SetFraction(0.8f);
    card({356, 150, 164, 150}, 18, Color::Hex(0x5DADE2));
    m_mapPath.AppendUi(ui);
    // Both icons are centred on the path's end points: 368 + 14 = 382 and 158 + 14 = 172 here, and
    // the lock to within a unit.
    ui.AddIcon(IconShape::Circle, {368, 158, 28, 28}, Color::Hex(0xFFC531));
    ui.AddIcon(IconShape::Lock, {472, 256, 30, 30}, Color::White());

    // Icon row.
    const IconShape row[] = {IconShape::Heart,    IconShape::Check,   IconShape::Cross, IconShape::Arrow,
                             IconShape::Triangle, IconShape::Diamond, IconShape::Ring};
    const uint32_t rowColors[] = {0xFF5C8A, 0x2ECC71, 0xE74C3C, 0x3D8BFF, 0xFFC531, 0x9B59B6, 0x1ABC9C};
    card({20, 316, s.x - 40, 58}, 22, panel);
    for (int i = 0; i < 7; ++i) {
        // The pitch is fixed while the card follows the screen: the last icon ends at 502, so the
        // card holds them all from a screen width of 522.
        ui.AddIcon(row[i], {42 + 70.0f * static_cast<float>(i), 325, 40, 40}, Color::Hex(rowColors[i]));
    }

    // The big button.
    RectF button{120, 34, s.x - 240, 80};
    ImageStyle sh;
    sh.color = Color::Hex(0x1E8449);
    sh.cornerRadius = 30;
    // A darker copy 7 units lower shows below the button as its thick edge.
    ui.AddImage({button.x, button.y - 7, button.w, button.h}, sh);
    ui.AddRoundedRect(button, 30, Color::Hex(0x2ECC71), 4, Color::Hex(0x58D68D));
    if (m_font != nullptr) {
        TextStyle bt;
        bt.size = 36;
        bt.color = Color::White();
        bt.outlineWidth = 3;
        bt.outlineColor = Color::Hex(0x1E8449);
        ui.AddText(*m_font, "UPGRADE", button, bt);
    }
}

} // namespace demo
