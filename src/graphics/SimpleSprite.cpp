/*
 * Keeps a picture or a rendered text as a GL texture, along with the arguments it was made from,
 * so the texture can be dropped and made again. Load and LoadText first ask the renderer's cache,
 * otherwise produce pixels and pass them through Upload; both end in Finish. Drawing and binding
 * call MakeResident first, which rebuilds a deleted texture on demand. A zero texture handle
 * together with a cleared loaded flag marks a sprite that needs rebuilding.
 */
#include "graphics/SimpleSprite.h"

#include <memory>

#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "graphics/DXRenderSystem.h"
#include "graphics/GraphicFile.h"
#include "graphics/TexturePixels.h"
#include "platform/AssetManager.h"
#include "platform/TextRasterizer.h"

namespace {

DXRenderSystem& Render()
{
    return *GameEngine::GetRender();
}

// The pack's font, or the system's in its stead, said once in the log.
TextRasterizer& Rasterizer()
{
    // One rasteriser serves all text sprites, built at first use.
    static TextRasterizer rasterizer;
    // The initialiser of a function static runs once, which is what limits the log message to a
    // single time.
    static const bool told = [] {
        const std::string& path = rasterizer.GetFontPath();
        if (path.empty())
            AddToLog("Font %s not read, nor the system's font", TextRasterizer::kFontName);
        else if (path != AssetManager::GetRoot() + "/" + TextRasterizer::kFontName)
            AddToLog("Font %s not in the assets folder: %s stands in", TextRasterizer::kFontName, path.c_str());
        return true;
    }();
    (void)told;
    return rasterizer;
}

bool IsPow2Size(unsigned width, unsigned height)
{
    return isPow2(static_cast<int>(width)) && isPow2(static_cast<int>(height));
}

} // namespace

// Frees the texture even when keep is set, unlike Delete, which refuses in that case.
SimpleSprite::~SimpleSprite()
{
    keep = false;
    if (texture.texture != 0) {
        reload_mark = false;
        Render().DestroyTexture(texture);
        texture.texture = 0;
        loaded = false;
    }
}

void SimpleSprite::Load(const std::string& name, const std::string& text, int p0, int p1, int p2,
                        int p3, int p4)
{
    // The arguments are stored before anything else because Recreate replays them. It passes these
    // very members back by reference, so the assignments must tolerate assigning a string to
    // itself, as std::string does.
    file_name = name;
    second_name = text;
    blur0 = p0;
    blur1 = p1;
    blur2 = p2;
    blur3 = p3;
    blur4 = p4;
    unsigned unused = 0;
    // The cache holds pixels only; a sprite that never held its sizes
    // must read them from the file.
    if (tex_width != 0 && Render().GenerateTextureCache(nullptr, unused, unused, unused, unused,
                                                        unused, texture, file_name)) {
        // On a cache hit the sizes are those left by the earlier load.
        Finish();
        return;
    }
    std::unique_ptr<unsigned char[]> pixels(LoadGraphicFile(file_name, &bpp, &width, &height));
    Upload(pixels.get(), false);
    Finish();
}

void SimpleSprite::LoadText(const std::string& text, int size, int wrap)
{
    file_name = text;
    second_name = text;
    blur0 = blur1 = blur2 = blur3 = blur4 = 0;
    // Marks this as a text sprite: Recreate takes any value but -1 to mean that LoadText made it.
    text_size = size;
    wrap_width = wrap;
    unsigned unused = 0;
    // As in Load, sizes from an earlier rendering are required, since Finish divides by them.
    if (tex_width != 0 && Render().GenerateTextureCache(nullptr, unused, unused, unused, unused,
                                                        unused, texture, file_name)) {
        Finish();
        return;
    }
    TextRasterizer::Bitmap bitmap;
    if (!Rasterizer().Render(file_name, size, wrap, bitmap))
        AppError("Text sprite %s: %s", file_name.c_str(), Rasterizer().GetError().c_str());
    width = static_cast<unsigned>(bitmap.width);
    height = static_cast<unsigned>(bitmap.height);
    // The bitmap's pixels are RGBA, four bytes each.
    bpp = 32;
    AddToLog("TextSprite %s %d %d", file_name.c_str(), bitmap.width, bitmap.height);
    Upload(bitmap.rgba.data(), true);
    Finish();
}

// Pads the picture to power-of-two sides when it needs it, then makes the
// GL texture.
void SimpleSprite::Upload(unsigned char* pixels, bool noCache)
{
    // Declared outside the branch because pixels may point into it until GenerateTexture has
    // returned.
    std::unique_ptr<unsigned char[]> padded;
    if (IsPow2Size(width, height)) {
        tex_width = width;
        tex_height = height;
    } else {
        padded.reset(PadToPowerOfTwo(reinterpret_cast<const char*>(pixels), bpp, width, height,
                                     &tex_width, &tex_height));
        pixels = padded.get();
    }
    Render().GenerateTexture(pixels, tex_width, tex_height, width, height, bpp, texture, file_name,
                             noCache);
}

void SimpleSprite::Finish()
{
    // The share of the texture the picture fills: 100 columns padded to 128 give 0.78125. With no
    // padding it is 1. The texture sides must not be zero here.
    u_scale = static_cast<float>(width) / static_cast<float>(tex_width);
    v_scale = static_cast<float>(height) / static_cast<float>(tex_height);
    real_width = tex_width;
    real_height = tex_height;
    loaded = true;
}

void SimpleSprite::Recreate()
{
    // Text sprites replay second_name with their size and wrap width; the others load their file
    // again with the same blur values.
    if (text_size != -1)
        LoadText(second_name, text_size, wrap_width);
    else
        Load(file_name, second_name, blur0, blur1, blur2, blur3, blur4);
    // Cleared here, so a sprite rebuilt by a draw call is not rebuilt again by AndroidReload.
    lost = false;
}

void SimpleSprite::Reload()
{
    if (texture.texture == 0)
        Recreate();
}

void SimpleSprite::MakeResident()
{
    // Both conditions must hold, so a sprite with a live texture costs nothing more than this
    // test.
    if (!loaded && texture.texture == 0)
        Recreate();
}

// Does nothing for a sprite that is kept or has no texture, and then leaves reload_mark as it was.
// Otherwise the stored arguments survive, and the next draw or bind brings the texture back.
void SimpleSprite::Delete(bool mark)
{
    if (texture.texture == 0 || keep)
        return;
    reload_mark = mark;
    Render().DestroyTexture(texture);
    texture.texture = 0;
    loaded = false;
}

void SimpleSprite::setAndroidNeedReload()
{
    // The handle is forgotten without DestroyTexture, and keep is not consulted. Until
    // AndroidReload runs, a draw or bind can already rebuild the sprite.
    texture.texture = 0;
    lost = true;
    loaded = false;
}

void SimpleSprite::AndroidReload(bool)
{
    if (!lost)
        return;
    texture.texture = 0;
    Recreate();
}

bool SimpleSprite::IdentBlur(int p0, int p1, int p2, int p3, int p4) const
{
    return blur0 == p0 && blur1 == p1 && blur2 == p2 && blur3 == p3 && blur4 == p4;
}

void SimpleSprite::BindTexture()
{
    // Has to come first: rebuilding fills in the handle that Bind is given.
    MakeResident();
    Render().Bind(texture);
}

// No texture is passed on to the renderer, so choosing this sprite's is left to BindTexture. The
// same holds for the other draw methods.
void SimpleSprite::DrawTriangle(const Vector2* points, const Vector2* uvs)
{
    MakeResident();
    Render().DrawTriangle(points, uvs);
}

void SimpleSprite::DrawTriangle(const Vector2* points, const Vector2* uvs, float r, float g,
                                float b, float a)
{
    MakeResident();
    // Reads three points and three uv pairs; one colour serves the whole triangle.
    Render().DrawTriangle(points[0].x, points[0].y, uvs[0].x, uvs[0].y, points[1].x, points[1].y,
                          uvs[1].x, uvs[1].y, points[2].x, points[2].y, uvs[2].x, uvs[2].y, r, g,
                          b, a);
}

void SimpleSprite::DrawQuad(const Vector2* points, const Vector2* uvs)
{
    MakeResident();
    Render().DrawQuad(points, uvs);
}

void SimpleSprite::DrawQuad(const Vector2* points, const Vector2* uvs, float r, float g, float b,
                            float a)
{
    MakeResident();
    // Reads four points and four uv pairs, passed on in the order given.
    Render().DrawQuad(points[0].x, points[0].y, uvs[0].x, uvs[0].y, points[1].x, points[1].y,
                      uvs[1].x, uvs[1].y, points[2].x, points[2].y, uvs[2].x, uvs[2].y,
                      points[3].x, points[3].y, uvs[3].x, uvs[3].y, r, g, b, a);
}

// Takes a separate colour for each corner, where the other quad methods accept one at most.
void SimpleSprite::DrawQuadAdv(float x1, float y1, float u1, float v1, float r1, float g1,
                               float b1, float a1, float x2, float y2, float u2, float v2,
                               float r2, float g2, float b2, float a2, float x3, float y3,
                               float u3, float v3, float r3, float g3, float b3, float a3,
                               float x4, float y4, float u4, float v4, float r4, float g4,
                               float b4, float a4)
{
    MakeResident();
    Render().DrawQuadAdv(x1, y1, u1, v1, r1, g1, b1, a1, x2, y2, u2, v2, r2, g2, b2, a2, x3, y3,
                         u3, v3, r3, g3, b3, a3, x4, y4, u4, v4, r4, g4, b4, a4);
}
