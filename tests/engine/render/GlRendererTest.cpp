#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "support/GlDriver.h"

using namespace engine;

namespace {

// Draws real frames into a hidden window's offscreen surface. Skips where no GL 3.3 context can
// be made (no display and no offscreen driver).
class GlRendererTest : public ::testing::Test {
protected:
    static constexpr int W = 270, H = 480;

    void SetUp() override {
        WindowSettings ws;
        ws.hidden = true;
        ws.width = W;
        ws.height = H;
        ws.vsync = false;
        m_window = Window::Create(ws);
        if (!m_window) {
            GTEST_SKIP() << "no OpenGL 3.3 context available";
        }
        m_renderer = GlRenderer::Create(*m_window, m_res);
        ASSERT_NE(m_renderer, nullptr);
        testsupport::KeepGlDriverLoaded();
        m_renderer->SetFixedScreenSize({W, H});
        m_frame.camera.position = {0, 10, -8};
        m_frame.camera.rotation = Quat::LookRotation(Vec3{0, -10, 8});
        m_frame.camera.fieldOfView = 50;
        m_frame.lighting.sunDirection = Vec3{0, -1, 0}; // straight down: shadows right under casters
        m_ground = m_res.materials.Create("Ground", Color::Hex(0x808080));
    }

    Bitmap Draw() {
        m_renderer->Render(m_frame);
        Bitmap img;
        EXPECT_TRUE(m_renderer->ReadPixels(img));
        return img;
    }
    // Pixel at a world point, through the test camera.
    const uint8_t* At(const Bitmap& img, const Vec3& world) {
        Camera cam = m_frame.camera;
        cam.screenSize = {W, H};
        Vec3 s = cam.WorldToScreenPoint(world);
        return AtScreen(img, s.x, s.y);
    }
    static const uint8_t* AtScreen(const Bitmap& img, float x, float y) {
        static const uint8_t OUTSIDE[4] = {0, 0, 0, 0};
        int px = static_cast<int>(x), py = img.height - 1 - static_cast<int>(y);
        if (px < 0 || py < 0 || px >= img.width || py >= img.height) {
            ADD_FAILURE() << "sample (" << x << ", " << y << ") is off the picture";
            return OUTSIDE;
        }
        return img.Pixel(px, py);
    }
    static int Brightness(const uint8_t* p) { return p[0] + p[1] + p[2]; }

    RenderResources m_res;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    RenderFrame m_frame;
    MaterialHandle m_ground;
};

} // namespace

TEST_F(GlRendererTest, LitSceneCastsShadowsAndHonoursOverrides) {
    m_frame.meshes.Add(m_res.meshes.Get(MeshDesc::Plane(40, 40)), m_ground, Mat4::Identity());
    // A box floating above (1.5, 0, 0): its shadow falls straight down there.
    MaterialHandle boxMat = m_res.materials.Create("Box", Color::Hex(0xFF0000));
    m_frame.meshes.Add(m_res.meshes.Get(MeshDesc::Box({2, 0.5f, 2})), boxMat,
                       Mat4::TRS({1.5f, 3, 0}, {}, {1, 1, 1}));
    // An unlit cube tinted per draw: the override wins over the material's colour.
    MaterialHandle flat = m_res.materials.Create("Flat", Color::Hex(0x0000FF));
    m_res.materials.Get(flat)->unlit = true;
    MeshDrawItem& tinted = m_frame.meshes.Add(m_res.meshes.Get(MeshDesc::Box({1, 1, 1})), flat,
                                              Mat4::TRS({-1.5f, 0.5f, 0}, {}, {1, 1, 1}));
    tinted.properties.SetColor(ColorProperty(), Color(0, 1, 0));
    tinted.castShadows = false;
    // Same mesh, other material: drawn in the same instanced run, still in its own colour.
    MaterialHandle flat2 = m_res.materials.Create("Flat2", Color::Hex(0xFF00FF));
    m_res.materials.Get(flat2)->unlit = true;
    m_frame.meshes
        .Add(m_res.meshes.Get(MeshDesc::Box({1, 1, 1})), flat2,
             Mat4::TRS({-1.5f, 0.5f, -2.5f}, {}, {1, 1, 1}))
        .castShadows = false;
    Bitmap img = Draw();
    if (const char* dump = std::getenv("WC_RENDER_TEST_DUMP")) {
        WritePng(dump, img);
    }

    const RenderStats& st = m_renderer->LastStats();
    EXPECT_EQ(st.meshesSubmitted, 4);
    EXPECT_EQ(st.meshesDrawn, 4);
    EXPECT_EQ(st.shadowCasters, 2);
    EXPECT_EQ(st.meshDrawCalls, 3 + 2); // plane, box, both cubes; then the two casters

    int lit = Brightness(At(img, {0, 0, -2}));
    int shadowed = Brightness(At(img, {1.5f, 0, 0.3f}));
    EXPECT_LT(shadowed, lit * 0.75) << "lit " << lit << " shadowed " << shadowed;
    const uint8_t* top = At(img, {-1.5f, 1.0f, 0});
    EXPECT_EQ(top[0], 0);
    EXPECT_EQ(top[1], 255);
    EXPECT_EQ(top[2], 0);
    const uint8_t* magenta = At(img, {-1.5f, 1.0f, -2.5f});
    EXPECT_EQ(magenta[0], 255);
    EXPECT_EQ(magenta[1], 0);
    EXPECT_EQ(magenta[2], 255);
    const uint8_t* red = At(img, {1.5f, 3.25f, 0});
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[1], 60);

    // Without shadows the same spot is as bright as open ground.
    m_frame.lighting.shadows = false;
    Bitmap flatImg = Draw();
    EXPECT_NEAR(Brightness(At(flatImg, {1.5f, 0, 0.3f})), lit, 6);
}

TEST_F(GlRendererTest, UiShapesFillsClipsAndText) {
    m_frame.drawScene = false;
    m_frame.lighting.clearColor = Color::Black();
    QuadBatch& ui = m_frame.ui;
    ui.AddRoundedRect({20, 20, 100, 60}, 30, Color::White()); // a pill
    ImageStyle fill;
    fill.color = Color(1, 0, 0);
    fill.fillMode = FillMode::Horizontal;
    fill.fillAmount = 0.5f;
    ui.AddImage({140, 20, 100, 40}, fill);
    ImageStyle radial;
    radial.color = Color(0, 1, 0);
    radial.fillMode = FillMode::Radial;
    radial.fillOrigin = FillOrigin::Top;
    radial.fillAmount = 0.25f; // clockwise from the top: the upper-right quarter
    ui.AddImage({20, 120, 100, 100}, radial);
    ui.PushClip({140, 120, 50, 100});
    ui.AddRect({140, 120, 100, 100}, Color(0, 0, 1));
    ui.PopClip();
    Font* font = m_res.DefaultFont();
    ASSERT_NE(font, nullptr);
    TextStyle ts;
    ts.size = 28;
    ui.AddText(*font, "OIL 42", {20, 300, 230, 60}, ts);
    Bitmap img = Draw();

    EXPECT_GT(Brightness(AtScreen(img, 70, 50)), 760); // pill centre
    EXPECT_LT(Brightness(AtScreen(img, 22, 22)), 30);  // its rounded corner
    EXPECT_GT(AtScreen(img, 160, 40)[0], 250);         // filled half
    EXPECT_LT(AtScreen(img, 220, 40)[0], 5);           // empty half
    EXPECT_GT(AtScreen(img, 95, 195)[1], 250);         // upper right quarter
    EXPECT_LT(AtScreen(img, 45, 195)[1], 5);           // upper left: not yet
    EXPECT_LT(AtScreen(img, 95, 145)[1], 5);           // lower right: not yet
    EXPECT_GT(AtScreen(img, 165, 170)[2], 250);        // inside the clip
    EXPECT_LT(AtScreen(img, 215, 170)[2], 5);          // cut by the clip
    int inked = 0;
    for (int y = 300; y < 360; ++y) {
        for (int x = 20; x < 250; ++x) {
            inked += Brightness(AtScreen(img, static_cast<float>(x), static_cast<float>(y))) > 600 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 400);          // the glyphs were drawn...
    EXPECT_LT(inked, 230 * 60 / 2); // ...as glyphs, not as boxes
}

TEST_F(GlRendererTest, ScreenshotWritesThePicture) {
    m_frame.drawScene = false;
    m_frame.lighting.clearColor = Color(0, 0, 1);
    m_frame.ui.AddRect({0, H - 10.0f, 10, 10}, Color(1, 0, 0)); // top-left corner
    Bitmap img = Draw();
    EXPECT_EQ(img.width, W);
    EXPECT_EQ(img.height, H);
    EXPECT_GT(img.Pixel(2, 2)[0], 250); // row 0 is the top of the screen
    EXPECT_GT(img.Pixel(W - 2, H - 2)[2], 250);
    std::string path = ::testing::TempDir() + "render_gl_shot.png";
    EXPECT_TRUE(m_renderer->SaveScreenshot(path));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char sig[8] = {};
    EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(sig[1], 'P');
    std::remove(path.c_str());
}

// A mesh with an x-ray colour shows through in that flat colour where a wall stands in front of it, and
// in its own colour where nothing does; a mesh without one stays hidden behind the wall.
TEST_F(GlRendererTest, AnXRayMeshShowsItsOutlineThroughWhatHidesIt) {
    m_frame.meshes.Add(m_res.meshes.Get(MeshDesc::Plane(40, 40)), m_ground, Mat4::Identity());
    MaterialHandle wallMat = m_res.materials.Create("Wall", Color::Hex(0x00FF00));
    m_res.materials.Get(wallMat)->unlit = true;
    // A wall between the camera and the left half of the scene.
    m_frame.meshes.Add(m_res.meshes.Get(MeshDesc::Box({3, 4, 0.2f})), wallMat,
                       Mat4::TRS({-2.0f, 2, -2.0f}, {}, {1, 1, 1}));
    MaterialHandle boxMat = m_res.materials.Create("Worker", Color::Hex(0xFF0000));
    m_res.materials.Get(boxMat)->unlit = true;
    const MeshHandle cube = m_res.meshes.Get(MeshDesc::Box({1, 1, 1}));
    m_frame.meshes.Add(cube, boxMat, Mat4::TRS({-2.0f, 0.5f, 0}, {}, {1, 1, 1})).xray = Color(0, 0, 1, 1);
    m_frame.meshes.Add(cube, boxMat, Mat4::TRS({2.0f, 0.5f, 0}, {}, {1, 1, 1})).xray = Color(0, 0, 1, 1);
    m_frame.meshes.Add(cube, boxMat, Mat4::TRS({-1.0f, 0.5f, 0.6f}, {}, {1, 1, 1}));
    Bitmap img = Draw();
    if (const char* dump = std::getenv("WC_RENDER_TEST_DUMP")) {
        WritePng(dump, img);
    }
    const uint8_t* hidden = At(img, {-2.0f, 0.5f, 0});
    EXPECT_EQ(hidden[0], 0) << "behind the wall: the outline";
    EXPECT_EQ(hidden[1], 0);
    EXPECT_EQ(hidden[2], 255);
    const uint8_t* open = At(img, {2.0f, 1.0f, 0});
    EXPECT_EQ(open[0], 255) << "in the open: its own colour";
    EXPECT_EQ(open[2], 0);
    const uint8_t* plain = At(img, {-1.0f, 0.5f, 0.6f});
    EXPECT_EQ(plain[1], 255) << "no x-ray colour: the wall hides it";
    EXPECT_EQ(plain[2], 0);
}
