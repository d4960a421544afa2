/*
 * Turns code points into images packed in one distance-field atlas, and decodes UTF-8 text into
 * code points. Load opens the faces and fixes the metrics; after that Glyph answers from a cache,
 * or rasterises from the main face and then the script faces. New images are packed left to right
 * on shelves, with the cursor kept in the font between calls. A lookup can therefore change the
 * atlas and its version.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <cstring>
#include <vector>

#include "engine/render/detail/RenderLog.h"

namespace engine {

const char* Font::DEFAULT_PATH = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const char* Font::FALLBACK_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const Font::SCRIPTS_PATHS[2] = {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                            "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"};

// Owns the FreeType handles. Faces are closed first because closing the library destroys its
// remaining faces too, and FT_Done_Face would then touch freed memory. Null handles are skipped,
// so this also cleans up after a Load that stopped halfway.
struct Font::FreeTypeState {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<FT_Face> scripts;
    ~FreeTypeState() {
        for (FT_Face s : scripts) {
            FT_Done_Face(s);
        }
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

// Defined here because unique_ptr needs the complete FreeTypeState to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::unique_ptr<Font> font(new Font());
    font->m_ft = std::make_unique<FreeTypeState>();
    FreeTypeState& ft = *font->m_ft;
    if (FT_Init_FreeType(&ft.library) != 0) {
        RenderLog("font: FreeType failed to start");
        return nullptr;
    }
    if (FT_New_Face(ft.library, path.c_str(), 0, &ft.face) != 0) {
        RenderLog("font: cannot load '%s'", path.c_str());
        return nullptr;
    }
    FT_UInt spread = SPREAD;
    // "bsdf" is the renderer that makes distances from a bitmap, the path RasteriseFrom takes. Its
    // spread must equal the SPREAD behind VALUE_PER_PIXEL, or distances read from the atlas would
    // be scaled wrongly.
    FT_Property_Set(ft.library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(ft.face, 0, BASE_SIZE);
    // Optional: without them those scripts read as '?'.
    for (const char* scriptsPath : SCRIPTS_PATHS) {
        FT_Face scripts = nullptr;
        // A script face that already serves as the main face is not opened twice.
        if (path != scriptsPath && FT_New_Face(ft.library, scriptsPath, 0, &scripts) == 0) {
            FT_Set_Pixel_Sizes(scripts, 0, BASE_SIZE);
            ft.scripts.push_back(scripts);
        }
    }
    const FT_Size_Metrics& sm = ft.face->size->metrics;
    // Font units times the 16.16 scale give 26.6 fixed point, so 2560 becomes 40 pixels.
    font->m_ascender = static_cast<float>(FT_MulFix(ft.face->ascender, sm.y_scale)) / 64.0f;
    font->m_descender = static_cast<float>(FT_MulFix(ft.face->descender, sm.y_scale)) / 64.0f;
    font->m_lineHeight = static_cast<float>(FT_MulFix(ft.face->height, sm.y_scale)) / 64.0f;
    if (font->m_lineHeight <= 0) {
        font->m_lineHeight = font->m_ascender - font->m_descender;
    }
    font->m_path = path;
    font->m_atlas.assign(static_cast<size_t>(ATLAS_SIZE) * ATLAS_SIZE, 0);
    return font;
}

std::unique_ptr<Font> Font::LoadDefault() {
    if (auto f = Load(DEFAULT_PATH)) {
        return f;
    }
    return Load(FALLBACK_PATH);
}

const std::u32string_view Font::PRINTABLE_ASCII =
    U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

void Font::Prepare(std::u32string_view codepoints) {
    for (char32_t cp : codepoints) {
        Glyph(cp);
    }
}

// Fallback results are cached under the requested code point too, so the faces are searched once
// for each. Returned references survive later insertions, because unordered_map does not move its
// elements when it grows.
const GlyphInfo& Font::Glyph(char32_t cp) {
    auto it = m_glyphs.find(cp);
    if (it != m_glyphs.end()) {
        return it->second;
    }
    GlyphInfo g;
    if (!Rasterise(cp, g)) {
        // This test ends the recursion when '?' itself cannot be rasterised.
        if (cp != U'?') {
            g = Glyph(U'?');
        } else {
            g = m_empty;
        }
    }
    return m_glyphs.emplace(cp, g).first->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    FT_Face face = m_ft->face;
    if (!FT_HAS_KERNING(face)) {
        return 0;
    }
    FT_Vector k{};
    FT_UInt l = FT_Get_Char_Index(face, left), r = FT_Get_Char_Index(face, right);
    // Index 0 means the main face lacks the character, so glyphs taken from a script face get no
    // kerning.
    if (l == 0 || r == 0 || FT_Get_Kerning(face, l, r, FT_KERNING_UNFITTED, &k) != 0) {
        return 0;
    }
    return static_cast<float>(k.x) / 64.0f;
}

bool Font::Rasterise(char32_t cp, GlyphInfo& out) {
    if (RasteriseFrom(m_ft->face, cp, out)) {
        return true;
    }
    for (FT_Face scripts : m_ft->scripts) {
        if (RasteriseFrom(scripts, cp, out)) {
            return true;
        }
    }
    return false;
}

bool Font::RasteriseFrom(void* faceHandle, char32_t cp, GlyphInfo& out) {
    FT_Face face = static_cast<FT_Face>(faceHandle);
    FT_UInt index = FT_Get_Char_Index(face, cp);
    // Refusing the missing-glyph index lets Rasterise try the next face instead of drawing a
    // placeholder box.
    if (index == 0 && cp != U' ') {
        return false;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) != 0) {
        return false;
    }
    FT_GlyphSlot slot = face->glyph;
    // The linear advance is 16.16 fixed point and unrounded, so spacing stays even when text is
    // scaled.
    out.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
    if (slot->outline.n_points == 0) {
        return true; // blank glyph (space)
    }
    // Plain antialiased raster first, then the bitmap-to-distance pass: much faster than the
    // outline distance renderer and good enough at our sizes.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return false;
    }
    const FT_Bitmap& bm = slot->bitmap;
    int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    if (w == 0 || h == 0) {
        return true;
    }
    // Starts a new shelf when the image and its one-texel gap do not fit: at x 980 a width of 52
    // needs 1033 of 1024. The new shelf begins below the tallest image of the old one.
    if (m_shelfX + w + 1 > ATLAS_SIZE) {
        m_shelfX = 1;
        m_shelfY += m_shelfHeight + 1;
        m_shelfHeight = 0;
    }
    if (m_shelfY + h + 1 > ATLAS_SIZE) {
        if (!m_atlasFullLogged) {
            RenderLog("font: glyph atlas of '%s' is full; further glyphs are blank", m_path.c_str());
            m_atlasFullLogged = true;
        }
        // Still a success: the advance is set, so the text keeps its spacing, and the invisible
        // entry is cached.
        return true;
    }
    // The bitmap's first row is the glyph's top; store it so that v grows upwards with y.
    for (int row = 0; row < h; ++row) {
        // Steps by pitch, since a bitmap row may be longer than its visible width.
        const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
        int dstRow = m_shelfY + (h - 1 - row);
        std::memcpy(&m_atlas[static_cast<size_t>(dstRow) * ATLAS_SIZE + m_shelfX], src,
                    static_cast<size_t>(w));
    }
    const float inv = 1.0f / ATLAS_SIZE;
    out.x0 = static_cast<float>(slot->bitmap_left);
    // bitmap_top is the top edge above the baseline; with top 30 and height 36 the quad starts at
    // -6.
    out.y0 = static_cast<float>(slot->bitmap_top - h);
    out.width = static_cast<float>(w);
    out.height = static_cast<float>(h);
    out.u0 = static_cast<float>(m_shelfX) * inv;
    out.v0 = static_cast<float>(m_shelfY) * inv;
    out.u1 = static_cast<float>(m_shelfX + w) * inv;
    out.v1 = static_cast<float>(m_shelfY + h) * inv;
    out.visible = true;
    m_shelfX += w + 1;
    m_shelfHeight = std::max(m_shelfHeight, h);
    ++m_atlasVersion;
    return true;
}

// The caller must keep i below the text's size. Each call moves i forward by at least one byte, so
// a decoding loop ends even on malformed text.
char32_t NextCodepoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text uses up what remains and yields one U+FFFD.
    if (i + static_cast<size_t>(extra) >= s.size()) {
        i = s.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + static_cast<size_t>(k));
        if ((cc & 0xC0) != 0x80) {
            // Stops on the offending byte rather than after it, so a valid character there is
            // decoded by the next call.
            i += static_cast<size_t>(k);
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 = 233,
        // U+00E9.
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

} // namespace engine
