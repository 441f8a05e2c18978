#pragma once

#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Renders UTF-8 text with FreeType into an RGBA bitmap: the text in
// "NotoSans-Bold.ttf" at a pixel size, every line centred, wrapped within a
// width. Glyphs the main font lacks (Hangul, kana, Han, full-width forms,
// some symbols) come from the first fallback font that holds them: Noto Sans
// CJK Bold, then the droid and nanum fonts, so every language draws in one
// font.
class TextRasterizer {
public:
    static constexpr const char* kFontName = "NotoSans-Bold.ttf";
    // Where fonts-noto-core installs it.
    static constexpr const char* kSystemFontPath = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    static constexpr int kMaxPixelSize = 512;

    // Rows from the top, 4 bytes a pixel; colour is straight (not
    // premultiplied) and alpha is the glyph coverage.
    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> rgba;
    };

    struct Colour {
        unsigned char r;
        unsigned char g;
        unsigned char b;
    };
    static constexpr Colour kWhite{255, 255, 255};

    // The font from the assets folder, else from the system's fonts.
    TextRasterizer();
    // The same with the folder given; an empty folder means the system's.
    explicit TextRasterizer(const std::string& assetsRoot);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    bool IsReady() const { return face_ != nullptr; }
    const std::string& GetFontPath() const { return fontPath_; }
    bool HasFallback() const { return !fallbacks_.empty(); }
    // The fallback fonts found, in the order they are asked.
    const std::vector<std::string>& GetFallbackPaths() const { return fallbackPaths_; }
    // Whether every printable character of the text has a glyph in the main
    // font or a fallback (others are drawn as the main font's blank box).
    bool HasGlyphs(const std::string& text) const;
    // The same question asked of the main font alone.
    bool MainFontHasGlyphs(const std::string& text) const;

    // Lines break at each line feed and, when widthLimit is above 0, where a
    // line would grow past widthLimit pixels: at a space, between CJK
    // characters, or inside a word that alone is too wide. Without a limit
    // the bitmap is as wide as the widest line; with one it is widthLimit
    // wide (wider only for a glyph that alone exceeds it). Its height is the
    // line pitch times the number of lines. An empty text gives a
    // transparent bitmap one line high. Answers false, with GetError()
    // telling why, when no font was found or the arguments are out of range.
    bool Render(const std::string& text, int pixelSize, int widthLimit, Bitmap& out,
                Colour colour = kWhite);
    // The lines Render draws for the same arguments, as UTF-8 without the
    // spaces dropped at the breaks; false as Render.
    bool BreakLines(const std::string& text, int pixelSize, int widthLimit, std::vector<std::string>& lines);
    const std::string& GetError() const { return error_; }

private:
    struct Glyph;
    struct GlyphCache;
    struct Item;
    struct Line;

    void LoadFonts(const std::string& assetsRoot);
    FT_FaceRec_* OpenFace(const std::string& path);
    // Checks the font and the size and sets every face to it.
    bool Prepare(int pixelSize);
    bool SetPixelSize(int pixelSize);
    // The text's lines, split at line feeds and wrapped.
    std::vector<Line> Layout(const std::string& text, int widthLimit, GlyphCache& cache);
    std::vector<Item> Shape(const std::u32string& text, GlyphCache& cache);
    const Glyph& GlyphFor(char32_t code, GlyphCache& cache);
    // The face to draw a character with and its glyph index there.
    FT_FaceRec_* FaceFor(char32_t code, unsigned& index) const;
    bool Covers(const std::string& text, bool withFallbacks) const;
    std::vector<Line> Wrap(const std::vector<Item>& items, int widthLimit) const;
    Line Measure(const std::vector<Item>& items, size_t begin, size_t end) const;
    void Blit(const Glyph& glyph, int x, int baseline, Bitmap& out) const;
    bool Fail(const std::string& reason);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::vector<FT_FaceRec_*> fallbacks_;
    std::vector<std::string> fallbackPaths_;
    std::string fontPath_;
    std::string error_;
};
