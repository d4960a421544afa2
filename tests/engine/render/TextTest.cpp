/*
 * Checks font loading, UTF-8 decoding, text measuring and layout, the glyph atlas and the grouping
 * of quads into draws. The TextTest cases share one default font through a static pointer, loaded
 * by the first case that needs it. Its atlas may therefore already hold glyphs from earlier cases,
 * so a case can't count on an empty one. Where no font loads, these cases skip.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

class TextTest : public ::testing::Test {
protected:
    // gtest makes a new fixture object for each test, so release() hands the font to the static,
    // where it outlives them. After a failed load the pointer stays null and the next test tries
    // again. The skip also keeps the test body from running, which is why F() can dereference
    // without a check.
    void SetUp() override {
        if (s_font == nullptr) {
            s_font = Font::LoadDefault().release();
        }
        if (s_font == nullptr) {
            GTEST_SKIP() << "no font file installed";
        }
    }
    Font& F() { return *s_font; }
    static Font* s_font;
};
Font* TextTest::s_font = nullptr;

} // namespace

TEST(Font, MissingFileIsReportedNotThrown) {
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
}

TEST(Font, Utf8DecodingSurvivesBadBytes) {
    // In order: 'a', sequences of two, three and four bytes, a lone FF, and a C3 cut off by the
    // end of the string. C3 A9 gives (3 << 6) | 0x29 = 0xE9; the last two bytes give one U+FFFD
    // each.
    std::string s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFF\xC3";
    size_t i = 0;
    std::vector<char32_t> got;
    // Ends only because NextCodepoint moves i forward on every call, bad bytes included.
    while (i < s.size()) {
        got.push_back(NextCodepoint(s, i));
    }
    EXPECT_EQ(got, (std::vector<char32_t>{U'a', 0xE9, 0x20AC, 0x1F600, 0xFFFD, 0xFFFD}));
}

TEST_F(TextTest, MeasureScalesWithSizeAndLength) {
    Vec2 small = TextLayout::Measure(F(), "Barrels", 20);
    Vec2 big = TextLayout::Measure(F(), "Barrels", 40);
    EXPECT_GT(small.x, 20);
    EXPECT_NEAR(big.x, small.x * 2, 0.01f);
    EXPECT_NEAR(big.y, small.y * 2, 0.01f);
    EXPECT_GT(TextLayout::Measure(F(), "Barrels and cans", 20).x, small.x);
    EXPECT_EQ(TextLayout::Measure(F(), "", 20).x, 0.0f);
    // Trailing spaces do not widen the text; leading ones do.
    EXPECT_NEAR(TextLayout::Measure(F(), "Barrels   ", 20).x, small.x, 0.01f);
    EXPECT_GT(TextLayout::Measure(F(), "  Barrels", 20).x, small.x);
    Vec2 two = TextLayout::Measure(F(), "Barrels\nCans", 20);
    // LineHeight() is measured at BASE_SIZE, so it is scaled to size 20 first.
    EXPECT_NEAR(two.y - small.y, F().LineHeight() * 20 / Font::BASE_SIZE, 0.01f);
    // Code points no face has fall back to '?' rather than vanishing.
    EXPECT_NEAR(TextLayout::Measure(F(), "\xF4\x8F\xBF\xBD", 20).x, TextLayout::Measure(F(), "?", 20).x,
                0.01f);
}

TEST_F(TextTest, AlignmentPlacesTheLinesInTheBox) {
    RectF box{100, 200, 300, 80};
    TextLayoutResult r;
    struct Case {
        TextAlignH h;
        TextAlignV v;
    } cases[] = {{TextAlignH::Left, TextAlignV::Top},
                 {TextAlignH::Center, TextAlignV::Middle},
                 {TextAlignH::Right, TextAlignV::Bottom}};
    // The cases use each listed horizontal and vertical value once. y grows upwards, so Bottom
    // lines up y (200) and Top lines up Top() (280).
    for (const Case& c : cases) {
        TextStyle s;
        s.size = 24;
        s.alignH = c.h;
        s.alignV = c.v;
        TextLayout::Layout(F(), "Level 3", box, s, r);
        ASSERT_FALSE(r.glyphs.empty());
        EXPECT_TRUE(r.fits);
        const RectF& b = r.bounds;
        float tol = 0.01f;
        if (c.h == TextAlignH::Left) {
            EXPECT_NEAR(b.x, box.x, tol);
        } else if (c.h == TextAlignH::Right) {
            EXPECT_NEAR(b.Right(), box.Right(), tol);
        } else {
            EXPECT_NEAR(b.Center().x, box.Center().x, tol);
        }
        if (c.v == TextAlignV::Top) {
            EXPECT_NEAR(b.Top(), box.Top(), tol);
        } else if (c.v == TextAlignV::Bottom) {
            EXPECT_NEAR(b.y, box.y, tol);
        } else {
            EXPECT_NEAR(b.Center().y, box.Center().y, tol);
        }
        for (const PositionedGlyph& g : r.glyphs) {
            EXPECT_GE(g.x1, box.x);
            EXPECT_LE(g.x0, box.Right());
            EXPECT_LT(g.u0, g.u1);
            EXPECT_LT(g.v0, g.v1);
        }
    }
}

TEST_F(TextTest, WrapAndBestFitKeepTextInItsBox) {
    TextStyle s;
    s.size = 30;
    s.wrap = true;
    RectF box{0, 0, 160, 400};
    TextLayoutResult r;
    TextLayout::Layout(F(), "Deliver oil barrels to the truck", box, s, r);
    EXPECT_GE(r.lineCount, 3);
    EXPECT_LE(r.bounds.w, box.w + 0.01f);

    // Too wide for one line at 40: best fit shrinks until it fits.
    TextStyle fit;
    fit.size = 40;
    fit.bestFit = true;
    fit.minSize = 10;
    RectF narrow{0, 0, 120, 50};
    TextLayout::Layout(F(), "UPGRADE NOW", narrow, fit, r);
    EXPECT_LT(r.size, 40);
    EXPECT_GE(r.size, 10);
    EXPECT_TRUE(r.fits);
    // Width grows with size, so if half a unit more overflows the 120, r.size is within half a
    // unit of the largest that fits.
    EXPECT_GT(TextLayout::Measure(F(), "UPGRADE NOW", r.size + 0.5f).x, narrow.w); // not needlessly small
    EXPECT_LE(TextLayout::Measure(F(), "UPGRADE NOW", r.size).x, narrow.w + 0.01f);
    // A box nothing fits in stops at the minimum.
    TextLayout::Layout(F(), "UPGRADE NOW", {0, 0, 5, 5}, fit, r);
    EXPECT_EQ(r.size, 10);
    EXPECT_FALSE(r.fits);
    // Text that already fits keeps its size.
    TextLayout::Layout(F(), "OK", {0, 0, 300, 100}, fit, r);
    EXPECT_EQ(r.size, 40);
}

TEST_F(TextTest, GlyphsLandInTheAtlasOnce) {
    // An earlier test may have put 'W' in the atlas already, so the first lookup need not raise
    // the version; the second must leave it alone.
    uint32_t before = F().AtlasVersion();
    const GlyphInfo& g = F().Glyph(U'W');
    EXPECT_TRUE(g.visible);
    uint32_t after = F().AtlasVersion();
    F().Glyph(U'W');
    EXPECT_EQ(F().AtlasVersion(), after);
    EXPECT_GE(after, before);
    EXPECT_FALSE(F().Glyph(U' ').visible);
    EXPECT_GT(F().Glyph(U' ').advance, 0);
    // The distance field is inside-high: the middle of an 'l' stroke is above the edge value.
    const GlyphInfo& l = F().Glyph(U'l');
    int cx = static_cast<int>((l.u0 + l.u1) * 0.5f * Font::ATLAS_SIZE);
    int cy = static_cast<int>((l.v0 + l.v1) * 0.5f * Font::ATLAS_SIZE);
    // u and v run from 0 to 1, so ATLAS_SIZE turns them into a column and a row, and the pixels
    // are stored row by row.
    EXPECT_GT(F().AtlasPixels()[static_cast<size_t>(cy) * Font::ATLAS_SIZE + cx], 128);
}

// Names in Han, kana and Hangul come from the scripts face; what no face has still reads as '?'.
TEST_F(TextTest, OtherScriptsComeFromTheScriptsFace) {
    // Without one of these faces its characters would fall back to '?' and fail the checks below.
    for (const char* path : Font::SCRIPTS_PATHS) {
        if (!std::filesystem::exists(path)) {
            GTEST_SKIP() << path << " is not installed";
        }
    }
    const GlyphInfo question = F().Glyph(U'?');
    for (char32_t cp : {U'\u5FD7', U'\u306F', U'\uBBFC'}) {
        const GlyphInfo& g = F().Glyph(cp);
        EXPECT_TRUE(g.visible) << static_cast<uint32_t>(cp);
        EXPECT_NE(g.u0, question.u0) << "its own glyph, not the '?'";
    }
    const GlyphInfo& none = F().Glyph(U'\U0010FFFD');
    EXPECT_EQ(none.u0, question.u0);
}

TEST_F(TextTest, BatchSplitsDrawsOnlyWhereStateChanges) {
    QuadBatch b;
    b.AddRect({0, 0, 10, 10}, Color::White());
    b.AddText(F(), "Hi", {0, 0, 100, 40}, TextStyle{});
    b.AddRoundedRect({0, 0, 10, 10}, 3, Color::White());
    EXPECT_EQ(b.Commands().size(), 1u); // shapes ignore the atlas, so they join the text's draw
    b.PushClip({0, 0, 50, 50});
    b.AddRect({0, 0, 100, 100}, Color::White());
    b.PushClip({25, 25, 100, 100});
    b.AddRect({0, 0, 100, 100}, Color::White());
    b.PopClip();
    b.PopClip();
    // The clip is back to none, as in the first command, but joining that one would draw this quad
    // before the clipped ones.
    b.AddRect({0, 0, 1, 1}, Color::White());
    ASSERT_EQ(b.Commands().size(), 4u);
    EXPECT_FALSE(b.Commands()[0].clipped);
    EXPECT_EQ(b.Commands()[1].clip, RectF(0, 0, 50, 50));
    // The inner clip runs from 25 to 125 and the outer ends at 50, which leaves 25 each way.
    EXPECT_EQ(b.Commands()[2].clip, RectF(25, 25, 25, 25)); // nested clips intersect
    EXPECT_FALSE(b.Commands()[3].clipped);
    uint32_t quads = 0;
    for (const QuadCommand& c : b.Commands()) {
        // Each command starts where the one before ended, so no quad is drawn twice or left out.
        EXPECT_EQ(c.firstQuad, quads);
        quads += c.quadCount;
    }
    EXPECT_EQ(quads, b.QuadCount());
}
