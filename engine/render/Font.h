#pragma once
// A FreeType face rendered into a single-channel signed-distance atlas, so one atlas serves every
// text size and gives outlines for free. Glyphs are rasterised on first use. Needs no GL.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct GlyphInfo {
    float advance = 0;    // base pixels
    float x0 = 0, y0 = 0; // quad's bottom-left relative to the pen on the baseline, base pixels, y up
    float width = 0, height = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // atlas coordinates; v0 is the quad's bottom edge
    bool visible = false;
};

class Font {
public:
    static constexpr int ATLAS_SIZE = 1024;
    static constexpr int BASE_SIZE = 40; // pixel size the atlas is rendered at
    static constexpr int SPREAD = 6;     // distance range in base pixels each side of the edge

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null (with a log line) when the file cannot be read as a font.
    static std::unique_ptr<Font> Load(const std::string& path);
    // Quicksand Bold, else DejaVu Sans Bold.
    static std::unique_ptr<Font> LoadDefault();
    static const char* DEFAULT_PATH;
    static const char* FALLBACK_PATH;
    // Faces with the scripts the main one lacks (Han and kana, then Hangul), asked in turn for a
    // glyph the main face does not have; those not installed are passed over.
    static const char* const SCRIPTS_PATHS[2];

    const std::string& Path() const { return m_path; }
    // Codepoints the face lacks come from the scripts face when it has them, else map to '?', then
    // to an empty glyph.
    const GlyphInfo& Glyph(char32_t codepoint);
    // Rasterises these glyphs now rather than on first use (a start-up can do it while the window
    // opens). Not safe alongside any other use of the font.
    void Prepare(std::u32string_view codepoints);
    // The printable ASCII range.
    static const std::u32string_view PRINTABLE_ASCII;
    float Kerning(char32_t left, char32_t right); // base pixels
    float Ascender() const { return m_ascender; }
    float Descender() const { return m_descender; } // negative
    float LineHeight() const { return m_lineHeight; }

    // Atlas pixels, row 0 at v = 0. The version changes whenever glyphs are added.
    const std::vector<uint8_t>& AtlasPixels() const { return m_atlas; }
    uint32_t AtlasVersion() const { return m_atlasVersion; }
    // Edge value of the distance field (0..1) and how much one base pixel moves it.
    static constexpr float EDGE_VALUE = 0.5f;
    static constexpr float VALUE_PER_PIXEL = 0.5f / SPREAD;

private:
    Font() = default;
    bool Rasterise(char32_t codepoint, GlyphInfo& out);
    bool RasteriseFrom(void* face, char32_t codepoint, GlyphInfo& out);

    struct FreeTypeState;
    std::unique_ptr<FreeTypeState> m_ft;
    std::string m_path;
    float m_ascender = 0, m_descender = 0, m_lineHeight = 0;
    std::unordered_map<char32_t, GlyphInfo> m_glyphs;
    std::vector<uint8_t> m_atlas;
    uint32_t m_atlasVersion = 0;
    int m_shelfX = 1, m_shelfY = 1, m_shelfHeight = 0;
    bool m_atlasFullLogged = false;
    GlyphInfo m_empty;
};

// Decodes one UTF-8 code point at `i` and advances it; malformed bytes read as U+FFFD.
char32_t NextCodepoint(const std::string& text, size_t& i);

} // namespace engine
