/*
 * Checks the parts of rendering that need no graphics device: the vertices a quad batch builds,
 * PNG files written from a bitmap, and a renderer that accepts frames without drawing them. The
 * batch tests read the vertex list directly, and the PNG test decodes its file with stb_image, so
 * the writer is judged by an independent reader.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/Bitmap.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/QuadBatch.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#pragma GCC diagnostic pop

using namespace engine;

TEST(QuadBatch, ImagesCarryTheirStyleAndGeometry) {
    QuadBatch b;
    ImageStyle s;
    s.color = Color(1, 0, 0, 1);
    s.cornerRadius = 500; // clamped to half the short side
    s.fillMode = FillMode::Radial;
    s.fillAmount = 1.5f;
    s.fillOrigin = FillOrigin::Top;
    s.fillClockwise = false;
    // A quarter turn takes an offset (dx, dy) from the centre to (-dy, dx). The corner (10, 20)
    // lies at (-20, -10) from (30, 30), which becomes (10, -20) and so lands on (40, 10).
    s.rotation = 90;
    b.AddImage({10, 20, 40, 20}, s);
    ASSERT_EQ(b.QuadCount(), 1u);
    const QuadVertex& v = b.Vertices()[0];
    // The short side is 20, so the radius of 500 is cut to 10; the fill amount of 1.5 is likewise
    // cut to 1.
    EXPECT_EQ(v.radius, 10);
    EXPECT_EQ(v.fillAmount, 1.0f);
    EXPECT_EQ(v.fillMode, static_cast<uint8_t>(FillMode::Radial));
    // The origin and the direction share one field: 2 is the top origin and the 0x80 bit is set
    // because the fill is not clockwise.
    EXPECT_EQ(v.fillOrigin, 2u | 0x80u);
    EXPECT_EQ(v.color, PackColor(Color(1, 0, 0, 1)));
    // Turned a quarter about its centre (30, 30): the bottom-left corner goes to the bottom-right.
    EXPECT_NEAR(v.position.x, 40, 1e-4f);
    EXPECT_NEAR(v.position.y, 10, 1e-4f);

    s.fillMode = FillMode::Horizontal;
    s.fillAmount = 0;
    b.AddImage({0, 0, 10, 10}, s); // nothing to fill
    // A rectangle without width adds no quad either, so the count stays at the one from before.
    b.AddImage({0, 0, 0, 10}, ImageStyle{});
    EXPECT_EQ(b.QuadCount(), 1u);
}

TEST(QuadBatch, PlaneMapsLocalCoordinatesIntoTheWorld) {
    QuadBatch b;
    // Local x runs along world x and local y along world z, so the corner (2, 3) lands at (5 + 2,
    // 0, 5 + 3) = (7, 0, 8).
    b.SetPlane({5, 0, 5}, {1, 0, 0}, {0, 0, 1}); // lying on the ground
    b.AddRect({0, 0, 2, 3}, Color::White());
    const auto& v = b.Vertices();
    EXPECT_EQ(v[0].position, Vec3(5, 0, 5));
    EXPECT_EQ(v[2].position, Vec3(7, 0, 8));
    b.Clear();
    b.AddRect({0, 0, 2, 3}, Color::White()); // Clear resets the plane
    EXPECT_EQ(b.Vertices()[2].position, Vec3(2, 3, 0));

    std::vector<Vec2> zigzag = {{0, 0}, {10, 0}, {10, 10}};
    // Three points give two segments when open and three when closed, one quad each: 1 + 2 = 3,
    // then 3 + 3 = 6.
    b.AddPolyline(zigzag, 2, Color::White());
    EXPECT_EQ(b.QuadCount(), 3u);
    b.AddPolyline(zigzag, 2, Color::White(), true);
    EXPECT_EQ(b.QuadCount(), 6u);
}

TEST(Bitmap, PngRoundTripKeepsPixelsAndOrientation) {
    Bitmap img;
    img.width = 3;
    img.height = 2;
    img.rgba = {255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255,
                10,  20, 30, 255, 40, 50,  60, 255, 70, 80, 90,  255};
    std::string path = ::testing::TempDir() + "render_png_roundtrip.png";
    ASSERT_TRUE(WritePng(path, img));
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels fixes the decoded size at 3 * 2 * 4 = 24 bytes, the length compared
    // below.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(std::vector<uint8_t>(data, data + 24), img.rgba);
    stbi_image_free(data);
    std::remove(path.c_str());

    img.FlipVertically();
    // The rows have changed places: the old second row, starting with 10, is now first, and the
    // blue pixel that ended the first row is at (2, 1).
    EXPECT_EQ(img.Pixel(0, 0)[0], 10);
    EXPECT_EQ(img.Pixel(2, 1)[2], 255);

    // Both failures come back as false: a folder that does not exist, and a bitmap without pixels.
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", img));
    EXPECT_FALSE(WritePng(path, Bitmap{}));
}

TEST(NullRenderer, AcceptsFramesAndHasNothingToShow) {
    RenderResources res;
    NullRenderer r(res, {1080, 1920});
    RenderFrame frame;
    frame.meshes.Add(res.meshes.Get(MeshDesc::Box({1, 1, 1})), {}, Mat4::Identity());
    r.Render(frame);
    r.Present();
    EXPECT_EQ(r.FramesRendered(), 1u);
    EXPECT_TRUE(r.IsHeadless());
    EXPECT_EQ(r.ScreenSize(), Vec2(1080, 1920));
    EXPECT_FALSE(res.meshes.IsBuilt(frame.meshes.Items()[0].mesh)); // costs nothing: never generated
    Bitmap img;
    // A caller must be ready for false here, as no picture exists to read back or save.
    EXPECT_FALSE(r.ReadPixels(img));
    EXPECT_FALSE(r.SaveScreenshot(::testing::TempDir() + "null.png"));
}
