/*
 * Prints a text by rasterising it into a temporary sprite and drawing that twice, shadow first. A
 * print looks its id up in one of two tables, one for lines and one for blocks, using the language
 * that the installed query returns, then picks a raster size and scales by wanted size over raster
 * size. The fitted forms lower that scale to suit a box. Prints return at once while hold_off is
 * not 0, which is how a new object starts.
 */
#include "graphics/FontHelper.h"

#include <algorithm>

#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "graphics/Sprite.h"

// Shared by all instances, so it can be installed before the first one exists.
int (*FontHelper::language_query)() = nullptr;

namespace {

constexpr int kEnglish = 0;
constexpr int kFrench = 2;
constexpr int kSmallRaster = 24;
constexpr int kLargeRaster = 32;
constexpr int kHelp2Wrap = 300;
constexpr float kLeastShrink = 0.25f;
const Vector2 kBaseShift(3.0f, 0.0f);
const Vector2 kShadowShift(2.0f, -2.0f);

struct LineSizes {
    int id;
    int en, fr, other;
};

const LineSizes kLineSizes[] = {
    {1, 68, 46, 50},  {2, 48, 42, 48},  {3, 42, 38, 42},  {5, 32, 28, 30},  {6, 32, 28, 28},
    {7, 46, 30, 32},  {8, 40, 30, 30},  {9, 40, 32, 32},  {10, 30, 22, 22}, {11, 60, 48, 48},
    {15, 32, 32, 32}, {16, 36, 36, 36}, {17, 24, 20, 20}, {19, 38, 32, 38}, {20, 22, 18, 21},
    {21, 24, 18, 18}, {22, 24, 20, 20}, {23, 36, 36, 36}, {24, 28, 26, 26},
};
constexpr int kDefaultSize = 60;

// The size of 0 is a filler: BlockStyle puts in the row's size or the default before it returns a
// style.
const FontHelper::Style kWhite{0, 1.0f, 1.0f, 1.0f};
const FontHelper::Style kBlack{0, 0.0f, 0.0f, 0.0f};
const FontHelper::Style kOrange{0, 1.0f, 0.7f, 0.3f};

struct BlockRow {
    int id;
    int size;
    FontHelper::Style colour;
};

const BlockRow kBlockStyles[] = {
    {1, 68, kWhite},   {2, 52, kWhite},  {3, 46, kWhite},  {4, 26, kWhite},   {5, 38, kWhite},
    {6, 36, kWhite},   {7, 46, kWhite},  {8, 40, kWhite},  {10, 30, kWhite},  {11, 50, kWhite},
    {12, 22, kBlack},  {14, 22, kBlack}, {18, 20, kWhite}, {19, 40, kOrange}, {20, 26, kWhite},
    {21, 24, kOrange}, {22, 24, kWhite}, {23, 36, kWhite}, {24, 22, kWhite},
};
// The one block style whose size depends on the language.
constexpr int kSmallHelp = 12;
constexpr int kSmallHelpOther = 21;
constexpr int kHelp2Only = 25;
constexpr int kHelp2OnlySize = 24;

} // namespace

void FontHelper::SetLanguageQuery(int (*query)())
{
    language_query = query;
}

int FontHelper::Language()
{
    return language_query ? language_query() : kEnglish;
}

FontHelper* FontHelper::Instance()
{
    // The pointer is not lost: the constructor registers the new object with Current, where the
    // return line finds it.
    if (!Current<FontHelper>::Get())
        new FontHelper();
    return Current<FontHelper>::Get();
}

FontHelper::FontHelper()
{
    Current<FontHelper>::Set(this);
}

FontHelper::~FontHelper()
{
    Current<FontHelper>::Clear(this);
}

void FontHelper::Clear()
{
    AddToLog("Clear FontHelper");
    hold_off = 2;
}

int FontHelper::LineSize(int id, int language)
{
    for (const LineSizes& row : kLineSizes)
        if (row.id == id)
            return language == kEnglish ? row.en : language == kFrench ? row.fr : row.other;
    return kDefaultSize;
}

FontHelper::Style FontHelper::BlockStyle(int id, int language)
{
    for (const BlockRow& row : kBlockStyles) {
        if (row.id != id)
            continue;
        Style style = row.colour;
        // Style 12 is 22 in English and 21 in any other language, French included.
        style.size = id == kSmallHelp && language != kEnglish ? kSmallHelpOther : row.size;
        return style;
    }
    Style style = kWhite;
    style.size = kDefaultSize;
    return style;
}

void FontHelper::Shadowed(Sprite& sprite, const Vector2& pos, float scale, float alpha, float r,
                          float g, float b)
{
    // Squaring alpha makes the shadow fade faster than the text: 0.5 at alpha 1, but 0.125 at
    // alpha 0.5.
    sprite.DrawCR(pos + kShadowShift, scale, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f * alpha * alpha);
    sprite.DrawCR(pos, scale, 0.0f, r, g, b, alpha);
}

void FontHelper::Print(int id, int alignment, const Vector2& pos, const std::string& text,
                       float alpha, int)
{
    // A box of 0 by 0 sets no limit. The last argument of Print is not read, so n has no effect in
    // PrintC, PrintL and PrintR either.
    PrintLine(id, alignment, pos, text, alpha, Vector2(0.0f, 0.0f));
}

void FontHelper::PrintCFit(int id, const Vector2& pos, const std::string& text, float alpha, const Vector2& fit)
{
    PrintLine(id, 0, pos, text, alpha, fit);
}

void FontHelper::PrintLFit(int id, const Vector2& pos, const std::string& text, float alpha, const Vector2& fit)
{
    PrintLine(id, -1, pos, text, alpha, fit);
}

void FontHelper::PrintRFit(int id, const Vector2& pos, const std::string& text, float alpha, const Vector2& fit)
{
    PrintLine(id, 1, pos, text, alpha, fit);
}

void FontHelper::PrintLine(int id, int alignment, const Vector2& pos, const std::string& text, float alpha,
                           const Vector2& fit)
{
    if (hold_off != 0)
        return;
    const Vector2 p = pos + kBaseShift;
    const int size = LineSize(id, Language());
    // A size of 40 still uses the 24 raster, at a scale of 40 / 24; a size of 46 uses the 32 one,
    // at 46 / 32 = 1.4375.
    const int raster = size > 40 ? kLargeRaster : kSmallRaster;
    Sprite sprite(text, raster, 0);
    float k = static_cast<float>(size) / static_cast<float>(raster);
    // A sprite 400 pixels wide at scale 1.4375 takes 575 units; a box of 300 brings the scale down
    // to 0.75. Unlike in PrintBlockFit there is no lower bound.
    if (fit.x > 0.0f)
        k = std::min(k, fit.x / static_cast<float>(sprite.GetXSize()));
    if (fit.y > 0.0f)
        k = std::min(k, fit.y / static_cast<float>(sprite.GetYSize()));
    // Half the width is taken after the shrinking, so the aligned edge stays on p.x for a shrunk
    // line too; the sprite is drawn by its centre.
    const float half = static_cast<float>(sprite.GetXSize()) * 0.5f * k;
    const float x = alignment == 1 ? p.x - half : alignment == -1 ? p.x + half : p.x;
    Shadowed(sprite, Vector2(x, p.y), k, alpha, 1.0f, 1.0f, 1.0f);
}

void FontHelper::PrintC(int id, const Vector2& pos, const std::string& text, float alpha, int n)
{
    Print(id, 0, pos, text, alpha, n);
}

void FontHelper::PrintL(int id, const Vector2& pos, const std::string& text, float alpha, int n)
{
    Print(id, -1, pos, text, alpha, n);
}

void FontHelper::PrintR(int id, const Vector2& pos, const std::string& text, float alpha, int n)
{
    Print(id, 1, pos, text, alpha, n);
}

void FontHelper::PrintCHelp(int id, const Vector2& pos, float wrap, const std::string& text,
                            float alpha, int)
{
    if (hold_off != 0)
        return;
    const Style style = BlockStyle(id, Language());
    const int raster = style.size > 32 ? kLargeRaster : kSmallRaster;
    const float k = static_cast<float>(style.size) / static_cast<float>(raster);
    // The wrap width has to be in raster pixels: 480 units at size 36 mean a scale of 1.125, so
    // 426 pixels.
    Sprite sprite(text, raster, static_cast<int>(wrap / k));
    Shadowed(sprite, pos + kBaseShift, k, alpha, style.r, style.g, style.b);
}

void FontHelper::PrintCHelpFit(int id, const Vector2& pos, float wrap, float height, const std::string& text,
                               float alpha)
{
    // The limit of 32 is that of PrintCHelp, and the 40 in PrintCWrapFit is that of PrintLine, so
    // an id gets the same raster with and without a box.
    if (hold_off == 0)
        PrintBlockFit(BlockStyle(id, Language()), 32, pos, wrap, height, text, alpha);
}

void FontHelper::PrintCWrapFit(int id, const Vector2& pos, float wrap, float height, const std::string& text,
                               float alpha)
{
    if (hold_off == 0)
        PrintBlockFit(Style{LineSize(id, Language()), 1.0f, 1.0f, 1.0f}, 40, pos, wrap, height, text, alpha);
}

void FontHelper::PrintBlockFit(const Style& style, int largeFrom, const Vector2& pos, float wrap, float height,
                               const std::string& text, float alpha)
{
    if (wrap <= 0.0f)
        return;
    const int raster = style.size > largeFrom ? kLargeRaster : kSmallRaster;
    float k = static_cast<float>(style.size) / static_cast<float>(raster);
    // Letters shrink to a quarter of their size at most, however small the box.
    const float least = k * kLeastShrink;
    Sprite sprite(text, raster, static_cast<int>(wrap / k));
    const float tall = static_cast<float>(sprite.GetYSize()) * k;
    // Size 48 on raster 32 starts at scale 1.5: wrap 600 is then 400 pixels, and a sprite 200 high
    // takes 300 units. A height of 200 lowers the scale to 1, and the text wraps anew at 600
    // pixels.
    if (height > 0.0f && tall > height) {
        // Smaller letters take more words a line: wrap again at the smaller size.
        k = std::max(least, k * height / tall);
        sprite = Sprite(text, raster, static_cast<int>(wrap / k));
    }
    // A block that still reaches past the box shrinks to it.
    if (sprite.GetXSize() > 0)
        k = std::min(k, wrap / static_cast<float>(sprite.GetXSize()));
    if (height > 0.0f && sprite.GetYSize() > 0)
        k = std::min(k, height / static_cast<float>(sprite.GetYSize()));
    // The lower bound has the last word, so a text far too long for its box runs past it.
    k = std::max(k, least);
    Shadowed(sprite, pos + kBaseShift, k, alpha, style.r, style.g, style.b);
}

void FontHelper::PrintLHelp(int id, const Vector2& pos, float wrap, const std::string& text,
                            float alpha, int)
{
    if (hold_off != 0)
        return;
    const Style style = BlockStyle(id, Language());
    const float k = static_cast<float>(style.size) / kSmallRaster;
    Sprite sprite(text, kSmallRaster, static_cast<int>(wrap / k));
    Shadowed(sprite, pos + kBaseShift, k, alpha, style.r, style.g, style.b);
}

void FontHelper::PrintCHelp2(int id, const Vector2& pos, int, const std::string& text, float alpha)
{
    if (hold_off != 0)
        return;
    // Style 25 has no row in the block table and would come out at 60.
    const int size = id == kHelp2Only ? kHelp2OnlySize : BlockStyle(id, Language()).size;
    const float k = static_cast<float>(size) / kSmallRaster;
    // The wrap is fixed in raster pixels, so the width in units grows with the style: 300 at size
    // 24, 450 at size 36.
    Sprite sprite(text, kSmallRaster, kHelp2Wrap);
    Shadowed(sprite, pos + kBaseShift, k, alpha, 1.0f, 1.0f, 1.0f);
}

std::string FontHelper::getIDD(int id, int n, const std::string& text)
{
    // Id 7 with n 2 appends 707.
    return text + NumberToString<int>(id + 100 * n + 500);
}
