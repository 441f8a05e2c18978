#pragma once

#include <string>
#include <vector>

#include "app/core/Vector2.h"
#include "graphics/RenderSystem.h"
#include "graphics/TextureObject.h"

// The OpenGL ES 1.x renderer. Requests are recorded into a command list;
// state requests only record, while every matrix and draw request records
// and then replays the whole list through GL at once.
class DXRenderSystem : public RenderSystem {
public:
    // Opcodes of the command list.
    enum Command : unsigned {
        kBind = 0,
        kColor = 1,
        kPushMatrix = 2,
        kPopMatrix = 3,
        kTranslate = 4,
        kScale = 5,
        kBlend = 6,
        kTriangles = 7,
        kTriangleStrip = 8,
        kTriangleFan = 9,
        kColouredFan = 10,
        kLoadIdentity = 11,
        kWrap = 12,
        kDepth = 13,
        kClipPlaneOn = 14,
        kClipPlaneOff = 15,
    };

    // Blend modes of SetBlendFunc; any other mode is ordinary alpha blending.
    static constexpr unsigned kBlendAdditive = 1;
    static constexpr unsigned kBlendPremultiplied = 3;

    // The virtual screen, set by InitDX and SetDisplaySize.
    static Vector2 screen_min, screen_max, screen_size, screen_center, screen_box_size, real_size;
    // The control pads.
    static Vector2 pl, pr, psl, psr, pu, pp;
    // Interface scales: fixed, and by screen height.
    static float ks, ksr;
    // Written by the level loader for each level.
    static float FF;

    DXRenderSystem();
    ~DXRenderSystem() override;

    using RenderSystem::Init;
    using RenderSystem::ReInit;
    // The real screen size in pixels; derives the virtual screen from it.
    void Init(int width, int height);
    void ReInit(int, int) {}

    void ToggleFullScreen() override {}
    void ToggleWindowed() override {}
    void Destroy() override {}
    void BeginDraw() override {}
    void EndDraw() override {}
    void InitResolution() override;
    unsigned GetMaxAspectRatio() override;

    // Makes a texture from power-of-two pixels (changed in place when the
    // name asks for a reduced size) and, unless noCache or memory is low,
    // keeps the converted pixels for GenerateTextureCache.
    virtual void GenerateTexture(unsigned char* pixels, unsigned width, unsigned height,
                                 unsigned imageWidth, unsigned imageHeight, unsigned bpp,
                                 TextureObject& texture, std::string name, bool noCache);
    // Makes the texture of name again from the kept pixels; false when they
    // are not kept. Only texture and name are used.
    virtual bool GenerateTextureCache(unsigned char*, unsigned&, unsigned&, unsigned&, unsigned&,
                                      unsigned&, TextureObject& texture, std::string name);
    virtual void SetBlendFunc(unsigned mode);
    virtual void ClearScreen(float, float, float) {}
    virtual void DrawQuad(float x1, float y1, float u1, float v1, float x2, float y2, float u2,
                          float v2, float x3, float y3, float u3, float v3, float x4, float y4,
                          float u4, float v4, float r, float g, float b, float a);
    virtual void DrawQuadAdv(float x1, float y1, float u1, float v1, float r1, float g1, float b1,
                             float a1, float x2, float y2, float u2, float v2, float r2, float g2,
                             float b2, float a2, float x3, float y3, float u3, float v3, float r3,
                             float g3, float b3, float a3, float x4, float y4, float u4, float v4,
                             float r4, float g4, float b4, float a4);
    virtual void DrawQuad3D(float x1, float y1, float z1, float u1, float v1, float x2, float y2,
                            float z2, float u2, float v2, float x3, float y3, float z3, float u3,
                            float v3, float x4, float y4, float z4, float u4, float v4, float r,
                            float g, float b, float a);
    virtual void DrawTriangle(float x1, float y1, float u1, float v1, float x2, float y2, float u2,
                              float v2, float x3, float y3, float u3, float v3, float r, float g,
                              float b, float a);
    virtual void DrawQuad(const Vector2* points, const Vector2* uvs);
    virtual void DrawTriangle(const Vector2* points, const Vector2* uvs);
    virtual void Bind(const TextureObject& texture);
    virtual void DestroyTexture(const TextureObject& texture);

    // State requests: recorded only.
    void Color4f(float r, float g, float b, float a);
    void SetRepeat(bool s, bool t);
    // Keeps what lies at y <= d in the coordinates current when replayed.
    void EnableClipPlane(float d);
    void DisableClipPlane();

    // Matrix requests: recorded, then the list is replayed.
    void LoadIdentity();
    void PushMatrix();
    void PopMatrix();
    void Translate(float x, float y);
    void Scale(float x, float y);

    // The array forms: n vertices, xyz as n triples (their z is overwritten
    // with the vertex depth) and uv as n pairs.
    void DrawTrianglesListFats2(float* xyz, float* uv, int n);
    void DrawTrianglesListFats2NC(float* xyz, float* uv, int n);
    // A strip, in the given colour (alpha first).
    void DrawTrianglesFanFats2(float* xyz, float* uv, int n, float a, float r, float g, float b);
    void DrawTrianglesFanFats3(float* xyz, float* uv, int n);
    void DrawTrianglesFan2Fats2(float* xyz, float* uv, int n);
    void DrawTrianglesFan2Fats2NC(float* xyz, float* uv, int n);

    // Replays the list through GL and empties it.
    void RenderCommands();

    // The frame's own GL state, set at once rather than recorded. Clears the
    // colour buffer to white; within the frame's view the clear is held back
    // with the draws, which leave it out when they cover every pixel.
    static void ClearFrame();
    // The view of the virtual screen, widened by g units on either side for
    // a wide window and by v units above and below for a narrow one; blending and texturing on, the vertex and texture-
    // coordinate arrays on, the other arrays and fixed-function tests off.
    // Draws from then on are held back until the view is taken back.
    static void BeginFrameView(float g, float v = 0.0f);
    // Draws the held-back draws, takes the view back and leaves the arrays
    // on as the shell expects.
    static void EndFrameView();
    // Exchanges the live lists with the spare ones.
    void SwapCommandTemp(bool clear);

    // The virtual screen from the real size held as the work-screen size.
    void InitDX();
    // Re-places the control pads for the display size the device reports.
    static void SetDisplaySize(float size);
    // Forgets every kept picture (not when memory is low).
    static void clearCache();

    void SetFilter(unsigned) {}
    void EnableDepth(int) {}
    void BeginStencil(int) {}
    void CreateDXWindow() {}
    void KillDXWindow() {}
    int Find16BitMode() { return 0; }

protected:
    void Draw(unsigned opcode, const float* positions, const float* uvs, unsigned n,
              const float* colours = nullptr);
    void DrawArray(unsigned opcode, float* xyz, const float* uv, int n);
    void Execute(unsigned opcode);

    std::vector<unsigned> commands;
    std::vector<float> floats;
    std::vector<unsigned> ints;
    std::vector<unsigned> spare_commands;
    std::vector<float> spare_floats;
    std::vector<unsigned> spare_ints;
    unsigned max_aspect_ratio = kMaxAspectRatio;
    float vertex_depth = 0.0f;
};
