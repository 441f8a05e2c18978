#pragma once

#include <string>

#include "app/core/Vector2.h"
#include "graphics/TextureObject.h"

// One GL texture of the texture registry, made from a picture file or from
// a rasterised text, with what it takes to make it again after it was freed
// or lost with the GL context.
class SimpleSprite {
public:
    SimpleSprite() = default;
    ~SimpleSprite();
    // Two copies would free one GL texture twice.
    SimpleSprite(const SimpleSprite&) = delete;
    SimpleSprite& operator=(const SimpleSprite&) = delete;

    // A picture texture; p0..p4 are the variant key.
    void Load(const std::string& name, const std::string& text, int p0, int p1, int p2, int p3,
              int p4);
    // A texture of the text rasterised at a font size within a width (0: no limit).
    void LoadText(const std::string& text, int size, int width);
    // Makes the texture again when it has none.
    void Reload();
    // Frees the GL texture unless kept; mark asks for a reload by the registry.
    void Delete(bool mark);
    // The GL context died with the texture: forget it without deleting it.
    void setAndroidNeedReload();
    void AndroidReload(bool);
    bool IdentBlur(int p0, int p1, int p2, int p3, int p4) const;

    // Each makes the texture resident first when it was freed or lost.
    void BindTexture();
    void DrawTriangle(const Vector2* points, const Vector2* uvs);
    void DrawTriangle(const Vector2* points, const Vector2* uvs, float r, float g, float b, float a);
    void DrawQuad(const Vector2* points, const Vector2* uvs);
    void DrawQuad(const Vector2* points, const Vector2* uvs, float r, float g, float b, float a);
    void DrawQuadAdv(float x1, float y1, float u1, float v1, float r1, float g1, float b1, float a1,
                     float x2, float y2, float u2, float v2, float r2, float g2, float b2, float a2,
                     float x3, float y3, float u3, float v3, float r3, float g3, float b3, float a3,
                     float x4, float y4, float u4, float v4, float r4, float g4, float b4, float a4);

    bool IsResident() const { return texture.texture != 0; }

    TextureObject texture;
    // The power-of-two size of the texture.
    unsigned tex_width = 0;
    unsigned tex_height = 0;
    // The picture or text inside it.
    unsigned width = 0;
    unsigned height = 0;
    unsigned bpp = 0;
    // The part of the texture the picture covers.
    float u_scale = 0.0f;
    float v_scale = 0.0f;
    unsigned real_width = 0;
    unsigned real_height = 0;
    bool loaded = false;
    // The picture name as asked, suffixes included; for a text, the text.
    std::string file_name;
    std::string second_name;
    int blur0 = -1;
    // -1 for a picture.
    int text_size = -1;
    int wrap_width = -1;
    int blur1 = 0;
    int blur2 = 0;
    int blur3 = 0;
    int blur4 = 0;
    bool lost = false;
    bool reload_mark = false;
    // While set, Delete leaves the texture resident.
    bool keep = false;

private:
    void MakeResident();
    void Recreate();
    void Upload(unsigned char* pixels, bool noCache);
    void Finish();
};
