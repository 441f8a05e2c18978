#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/core/Box2.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"

class SimpleSprite;

// A drawable picture: names a picture, points to the shared texture of the
// texture registry that holds it, and puts it on the virtual screen in many
// ways. A small value type: copies share the texture, which they never own.
// Every corner set is worked out when the picture is bound, so a draw is a
// few additions and one renderer command.
class Sprite {
public:
    // Alias names (".tgi") to the texture files that hold them.
    static std::map<std::string, std::string> tgis;
    // Puts the built-in aliases into tgis, overwriting what is there.
    static void LoadTgiFils();

    Sprite() = default;
    explicit Sprite(const std::string& name);
    // A picture of the text rasterised at a font size, wrapped at a width
    // (0: no wrapping); an empty text shows "?".
    Sprite(std::string text, int size, int wrap);

    // Binds the picture of the name, resolving ".tgi" aliases through the
    // existing files first and the alias table second. An empty name
    // changes nothing.
    void Load(const std::string& picture, int unused = 0);

    void SetFlip(bool fx, bool fy);
    void SetRepeat(bool s, bool t);
    // Binds the texture and sends the blend code and repeat flags, for
    // owners that then send raw geometry to the renderer.
    void ApplyParams();
    unsigned GetXSize() const;
    unsigned GetYSize() const;
    // The power-of-two size of the texture.
    Vector2 GetRealSize() const;
    void Reload();
    void DeleteFromVideoMemory();
    // Hides an outer border of the picture, border texels wide.
    void BuildCountur(float border);
    void BuildShadow(int, int, int, int, int) { }
    void PrintInfo() { }

    void Draw(const Vector2& pos, float r, float g, float b, float a);
    void DrawS(const Vector2& pos, float scale, float r, float g, float b, float a);
    void DrawC(const Vector2& pos, float r, float g, float b, float a);
    void DrawCR(const Vector2& pos, float scale, float angle, float r, float g, float b, float a);
    void DrawCRS(const Vector2& pos, float scaleX, float scaleY, float angle, float r, float g,
                 float b, float a);
    // rel holds texture coordinates relative to the picture (0..1).
    void DrawQuad(const Vector2* points, const Vector2* rel, float r, float g, float b, float a);
    void DrawQuad(const Vector2* points, const Vector2* rel);
    void DrawQuad(const Vector2& p0, const Vector2& t0, const Vector2& p1, const Vector2& t1,
                  const Vector2& p2, const Vector2& t2, const Vector2& p3, const Vector2& t3,
                  float r, float g, float b, float a);
    // Texture coordinates used as given.
    void DrawTriangle(const Vector2* points, const Vector2* uvs);
    void DrawTriangle(const Vector2* points, const Vector2* rel, float r, float g, float b,
                      float a);
    void DrawTriangle(const Vector2& p0, const Vector2& t0, const Vector2& p1, const Vector2& t1,
                      const Vector2& p2, const Vector2& t2, float r, float g, float b, float a);
    // A colour per corner; texture coordinates used as given.
    void DrawQuadAdv(const Vector2& p0, const Vector2& t0, float r0, float g0, float b0, float a0,
                     const Vector2& p1, const Vector2& t1, float r1, float g1, float b1, float a1,
                     const Vector2& p2, const Vector2& t2, float r2, float g2, float b2, float a2,
                     const Vector2& p3, const Vector2& t3, float r3, float g3, float b3, float a3);
    // The picture as a band 3 units wide from one point to the other.
    void DrawLine(const Vector2& from, const Vector2& to, float r, float g, float b, float a);

    // A band along the refined and smoothed path.
    void DrawPathed(const std::vector<Vector2>& path, float widthScale, int smoothPasses, float r,
                    float g, float b, float a, float shift, bool upright, bool tile,
                    float thickness);
    // A band as wide as the picture, the picture running along the path.
    void DrawPathedY(const std::vector<Vector2>& path, int smoothPasses, float textureLength,
                     bool joined, float r, float g, float b, float a);
    // The picture over the box, showing only between the lines and its top.
    void DrawQuadSeparated(const Box2& box, float r, float g, float b, float a,
                           const std::deque<Line2>& lines);
    void DrawQuadSeparatedSlow(const Box2& box, float r, float g, float b, float a,
                               const std::deque<Line2>& lines);
    void DrawClipped(const Vector2& pos, const Box2& clip, float r, float g, float b, float a);
    void DrawClipped(const Box2& area, const Box2& clip, float r, float g, float b, float a);

    // Blend code sent before every draw: 1 additive, 3 premultiplied,
    // anything else normal alpha blending.
    unsigned blend = 0;
    unsigned filter = 0;
    bool flipX = false;
    bool flipY = false;
    // Added to the texture coordinates of the anchored and mapped draws.
    Vector2 tex_offset;
    // As last given to Load, or as alias resolution rewrote it.
    std::string name;
    // The alias target, or the text of a text sprite.
    std::string source_name;
    bool repeatS = false;
    bool repeatT = false;
    // Mirrored in place by SetFlip.
    Vector2 centred_uv[4];
    float centred_xyz[4][3] = {};
    Vector2 anchored[4];
    // Never mirrored in place: the anchored draws mirror at draw time.
    Vector2 anchored_uv[4];
    Vector2 centred[4];
    float uMin = 0.0f;
    float vMin = 0.0f;
    float uMax = 0.0f;
    float vMax = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    SimpleSprite* texture = nullptr;

private:
    bool BindAlias(const std::string& alias, const std::string& suffix);
    void BindTexture(const std::string& picture);
    void BuildGeometry();
    // Binds the texture and sends blend code and repeat flags; false
    // without a texture.
    bool Prepare();
    // A relative coordinate into the texture rectangle, mirrored by the flags.
    Vector2 Map(const Vector2& rel) const;
    Vector2 Mirror(const Vector2& uv) const;
    void FanAt(const Vector2& pos, const Vector2* corners, float r, float g, float b, float a);
};
