/*
 * Draws through OpenGL ES by way of a small command queue and sets up the virtual screen. State
 * calls such as Color4f, Bind or SetBlendFunc just queue an opcode and its operands; matrix and
 * draw calls queue theirs and then replay the whole queue through Execute. InitDX works out the
 * virtual size and the pad places, which SetDisplaySize can move later. GenerateTexture converts
 * and uploads a picture and may keep its texels in datas_, from which GenerateTextureCache makes
 * the texture again. BeginFrameView and EndFrameView bracket a frame's drawing and its batch.
 */
#include "graphics/DXRenderSystem.h"

#include <GLES/gl.h>

#include <utility>

#include "app/engine/DeviceQueries.h"
#include "app/log/Globals.h"
#include "graphics/CacheData.h"
#include "graphics/DrawLog.h"
#include "graphics/FrameBatch.h"
#include "graphics/GLCalls.h"
#include "graphics/TexturePixels.h"

Vector2 DXRenderSystem::screen_min(0.0f, 0.0f);
Vector2 DXRenderSystem::screen_max(800.0f, 600.0f);
Vector2 DXRenderSystem::screen_size(800.0f, 600.0f);
Vector2 DXRenderSystem::screen_center(400.0f, 300.0f);
Vector2 DXRenderSystem::screen_box_size(400.0f, 300.0f);
Vector2 DXRenderSystem::real_size(800.0f, 600.0f);
Vector2 DXRenderSystem::pl(80.0f, 80.0f);
Vector2 DXRenderSystem::pr(160.0f, 80.0f);
Vector2 DXRenderSystem::psl(80.0f, 80.0f);
Vector2 DXRenderSystem::psr(160.0f, 80.0f);
Vector2 DXRenderSystem::pu(700.0f, 80.0f);
Vector2 DXRenderSystem::pp(700.0f, 500.0f);
float DXRenderSystem::ks = 1.0f;
float DXRenderSystem::ksr = 1.0f;
float DXRenderSystem::FF = 1.0f;

DXRenderSystem::DXRenderSystem() = default;

DXRenderSystem::~DXRenderSystem() = default;

void DXRenderSystem::Init(int width, int height)
{
    work_width = static_cast<float>(width);
    work_height = static_cast<float>(height);
    InitDX();
}

void DXRenderSystem::InitResolution()
{
    InitDX();
}

unsigned DXRenderSystem::GetMaxAspectRatio()
{
    return max_aspect_ratio;
}

// Takes the size from work_width and work_height and overwrites both with the virtual size, so a
// second run through InitResolution starts from whatever they hold then. Both must be above 0, as
// the aspect is one over the other and H is divided by it.
void DXRenderSystem::InitDX()
{
    const float w = work_width;
    const float h = work_height;
    AddToLog("BEG] %.1f x %.1f", w, h);
    real_size = Vector2(w, h);
    float a = w / h;
    // Wider screens are laid out as 1.95 to 1, while real_size keeps the size given.
    if (static_cast<double>(a) > 1.95)
        a = 1.95f;
    // The band fixes the virtual height, and the aspect then sets the width. 1280 by 720 has
    // aspect 1.78, so k is 1.185, W 1066.7 and H 600; 1024 by 768 gives 960 by 720. Above 1.8 the
    // height is 570.
    float k;
    if (a > 1.8f)
        k = static_cast<float>(static_cast<double>(a) / 1.5789);
    else if (a > 1.5f)
        k = a / 1.5f;
    else
        k = a / 1.25f;
    const float W = 900.0f * k;
    const float H = static_cast<float>(static_cast<int>(W / a + 0.5f));
    AddToLog("END] %.1f x %.1f %f", W, H, k);
    work_width = W;
    work_height = H;
    screen_max = screen_size = Vector2(W, H);
    screen_center = screen_box_size = Vector2(W * 0.5f, H * 0.5f);
    AddToLog("Set Display Size: %.1f", 4.0);
    // The places SetDisplaySize gives for sizes up to 6. Another InitDX puts them back, so the
    // layout for larger sizes has to be set again after it.
    pl = psl = Vector2(80.0f, 60.0f);
    pr = psr = Vector2(293.0f, 60.0f);
    pu = Vector2(W - 110.0f, 60.0f);
    pp = Vector2(W - 20.0f, H - 30.0f);
    ks = 0.78125f;
    ksr = static_cast<double>(H / W) > 0.74 ? H / 700.0f : H / 640.0f;
    AddToLog("end] %.1f x %.1f", W, H);
}

// Reads screen_size, so it belongs after InitDX.
void DXRenderSystem::SetDisplaySize(float size)
{
    AddToLog("Set Display Size: %.1f", size);
    const float W = screen_size.x;
    const float H = screen_size.y;
    if (size > 6.0f) {
        pl = psl = Vector2(60.0f, 60.0f);
        pr = Vector2(238.0f, 60.0f);
        psr = Vector2(198.0f, 60.0f);
        pu = Vector2(W - 90.0f, 60.0f);
    } else {
        pl = psl = Vector2(80.0f, 60.0f);
        pr = psr = Vector2(293.0f, 60.0f);
        pu = Vector2(W - 110.0f, 60.0f);
    }
    pp = Vector2(W - 20.0f, H - 30.0f);
}

void DXRenderSystem::GenerateTexture(unsigned char* pixels, unsigned width, unsigned height,
                                     unsigned, unsigned, unsigned bpp, TextureObject& texture,
                                     std::string name, bool noCache)
{
    const bool fullColour = AsksFor32Bit(name) || isHQ();
    const int d = ReductionFactor(name);
    ConvertedPicture converted = fullColour ? GeneratePicture32(pixels, width, height, bpp, d)
                                            : GeneratePicture(pixels, width, height, bpp, d);
    // The entry keeps the size before reduction together with d, so that an upload from the cache
    // divides to the same texel size: a width of 512 with d = 2 uploads 256. Nothing is kept for
    // noCache or when memory is low.
    if (!noCache && !isLowMemory())
        datas_.push_back(CacheData{name, width, height, bpp, converted.format, converted.type, d,
                                   converted.pixels});
    UploadTexture(texture, converted.format, converted.type, width / d, height / d,
           converted.pixels.data());
}

// Uploads the first entry of that name in creation order, with no new conversion. The size and
// format parameters are left unwritten. False means that no texture was made here.
bool DXRenderSystem::GenerateTextureCache(unsigned char*, unsigned&, unsigned&, unsigned&,
                                          unsigned&, unsigned&, TextureObject& texture,
                                          std::string name)
{
    if (isLowMemory())
        return false;
    for (const CacheData& entry : datas_) {
        if (entry.name == name) {
            const unsigned d = static_cast<unsigned>(entry.d);
            UploadTexture(texture, entry.format, entry.type, entry.width / d, entry.height / d,
                   entry.pixels.data());
            return true;
        }
    }
    return false;
}

void DXRenderSystem::clearCache()
{
    AddToLog("DXRenderSystem::clearCache");
    if (!isLowMemory())
        datas_.clear();
}

// Queued until the next matrix or draw call replays it, like the other state calls.
void DXRenderSystem::SetBlendFunc(unsigned mode)
{
    commands.push_back(kBlend);
    ints.push_back(mode);
}

void DXRenderSystem::Color4f(float r, float g, float b, float a)
{
    commands.push_back(kColor);
    floats.insert(floats.end(), {r, g, b, a});
}

void DXRenderSystem::Bind(const TextureObject& texture)
{
    commands.push_back(kBind);
    ints.push_back(texture.texture);
}

void DXRenderSystem::SetRepeat(bool s, bool t)
{
    commands.push_back(kWrap);
    ints.insert(ints.end(), {s ? 1u : 0u, t ? 1u : 0u});
}

void DXRenderSystem::EnableClipPlane(float d)
{
    commands.push_back(kClipPlaneOn);
    floats.push_back(d);
}

void DXRenderSystem::DisableClipPlane()
{
    commands.push_back(kClipPlaneOff);
}

// Runs at once, outside the queue. Name 0 is GL's default texture and not a generated one.
void DXRenderSystem::DestroyTexture(const TextureObject& texture)
{
    if (texture.texture != 0)
        DeleteTexture(texture);
}

// Operands have to be queued before this call, because the replay starts here and empties all
// three lists.
void DXRenderSystem::Execute(unsigned opcode)
{
    commands.push_back(opcode);
    RenderCommands();
}

void DXRenderSystem::LoadIdentity()
{
    DrawLog::LoadIdentity();
    Execute(kLoadIdentity);
}

void DXRenderSystem::PushMatrix()
{
    DrawLog::PushMatrix();
    Execute(kPushMatrix);
}

void DXRenderSystem::PopMatrix()
{
    DrawLog::PopMatrix();
    Execute(kPopMatrix);
}

void DXRenderSystem::Translate(float x, float y)
{
    DrawLog::Translate(x, y);
    floats.insert(floats.end(), {x, y});
    Execute(kTranslate);
}

void DXRenderSystem::Scale(float x, float y)
{
    DrawLog::Scale(x, y);
    floats.insert(floats.end(), {x, y});
    Execute(kScale);
}

// Queues 3 * n position floats, 2 * n texture floats and, when colours are given, 4 * n colour
// floats, then n itself. For a coloured quad that is 12, 8 and 16 floats. The replay depends on
// this order, so it can't change here alone.
void DXRenderSystem::Draw(unsigned opcode, const float* positions, const float* uvs, unsigned n,
                          const float* colours)
{
    floats.insert(floats.end(), positions, positions + 3 * n);
    floats.insert(floats.end(), uvs, uvs + 2 * n);
    if (colours)
        floats.insert(floats.end(), colours, colours + 4 * n);
    ints.push_back(n);
    Execute(opcode);
}

// The fan makes triangles 1-2-3 and 1-3-4, so the corners have to go round the outline; a zigzag
// order would fold the quad.
void DXRenderSystem::DrawQuad(float x1, float y1, float u1, float v1, float x2, float y2,
                              float u2, float v2, float x3, float y3, float u3, float v3,
                              float x4, float y4, float u4, float v4, float r, float g, float b,
                              float a)
{
    const float z = vertex_depth;
    const float positions[] = {x1, y1, z, x2, y2, z, x3, y3, z, x4, y4, z};
    const float uvs[] = {u1, v1, u2, v2, u3, v3, u4, v4};
    Color4f(r, g, b, a);
    Draw(kTriangleFan, positions, uvs, 4);
}

void DXRenderSystem::DrawQuadAdv(float x1, float y1, float u1, float v1, float r1, float g1,
                                 float b1, float a1, float x2, float y2, float u2, float v2,
                                 float r2, float g2, float b2, float a2, float x3, float y3,
                                 float u3, float v3, float r3, float g3, float b3, float a3,
                                 float x4, float y4, float u4, float v4, float r4, float g4,
                                 float b4, float a4)
{
    const float z = vertex_depth;
    const float positions[] = {x1, y1, z, x2, y2, z, x3, y3, z, x4, y4, z};
    const float uvs[] = {u1, v1, u2, v2, u3, v3, u4, v4};
    const float colours[] = {r1, g1, b1, a1, r2, g2, b2, a2, r3, g3, b3, a3, r4, g4, b4, a4};
    Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    Draw(kColouredFan, positions, uvs, 4, colours);
}

// The z values are offsets added to vertex_depth, not absolute depths.
void DXRenderSystem::DrawQuad3D(float x1, float y1, float z1, float u1, float v1, float x2,
                                float y2, float z2, float u2, float v2, float x3, float y3,
                                float z3, float u3, float v3, float x4, float y4, float z4,
                                float u4, float v4, float r, float g, float b, float a)
{
    const float z = vertex_depth;
    const float positions[] = {x1, y1, z + z1, x2, y2, z + z2, x3, y3, z + z3, x4, y4, z + z4};
    const float uvs[] = {u1, v1, u2, v2, u3, v3, u4, v4};
    Color4f(r, g, b, a);
    Draw(kTriangleFan, positions, uvs, 4);
}

void DXRenderSystem::DrawTriangle(float x1, float y1, float u1, float v1, float x2, float y2,
                                  float u2, float v2, float x3, float y3, float u3, float v3,
                                  float r, float g, float b, float a)
{
    const float z = vertex_depth;
    const float positions[] = {x1, y1, z, x2, y2, z, x3, y3, z};
    const float uvs[] = {u1, v1, u2, v2, u3, v3};
    Color4f(r, g, b, a);
    Draw(kTriangleFan, positions, uvs, 3);
}

void DXRenderSystem::DrawQuad(const Vector2* points, const Vector2* uvs)
{
    DrawQuad(points[0].x, points[0].y, uvs[0].x, uvs[0].y, points[1].x, points[1].y, uvs[1].x,
             uvs[1].y, points[2].x, points[2].y, uvs[2].x, uvs[2].y, points[3].x, points[3].y,
             uvs[3].x, uvs[3].y, 1.0f, 1.0f, 1.0f, 1.0f);
}

void DXRenderSystem::DrawTriangle(const Vector2* points, const Vector2* uvs)
{
    const float positions[] = {points[0].x, points[0].y, 0.0f, points[1].x, points[1].y, 0.0f,
                               points[2].x, points[2].y, 0.0f};
    const float coords[] = {uvs[0].x, uvs[0].y, uvs[1].x, uvs[1].y, uvs[2].x, uvs[2].y};
    Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    Draw(kTriangleFan, positions, coords, 3);
}

// Writes vertex_depth over the z of each vertex in the caller's own array. A count of 0 or less
// still goes to Execute, which replays the queued state.
void DXRenderSystem::DrawArray(unsigned opcode, float* xyz, const float* uv, int n)
{
    const unsigned count = n > 0 ? static_cast<unsigned>(n) : 0;
    for (unsigned v = 0; v < count; ++v)
        xyz[3 * v + 2] = vertex_depth;
    Draw(opcode, xyz, uv, count);
}

void DXRenderSystem::DrawTrianglesListFats2(float* xyz, float* uv, int n)
{
    Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    DrawArray(kTriangles, xyz, uv, n);
}

// Queues no colour, so the one set last stays in force.
void DXRenderSystem::DrawTrianglesListFats2NC(float* xyz, float* uv, int n)
{
    DrawArray(kTriangles, xyz, uv, n);
}

// Draws a strip despite the name, and alpha comes before red in the parameters.
void DXRenderSystem::DrawTrianglesFanFats2(float* xyz, float* uv, int n, float a, float r,
                                           float g, float b)
{
    Color4f(r, g, b, a);
    DrawArray(kTriangleStrip, xyz, uv, n);
}

void DXRenderSystem::DrawTrianglesFanFats3(float* xyz, float* uv, int n)
{
    DrawArray(kTriangleFan, xyz, uv, n);
}

void DXRenderSystem::DrawTrianglesFan2Fats2(float* xyz, float* uv, int n)
{
    Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    DrawArray(kTriangleFan, xyz, uv, n);
}

void DXRenderSystem::DrawTrianglesFan2Fats2NC(float* xyz, float* uv, int n)
{
    DrawArray(kTriangleFan, xyz, uv, n);
}

// One cursor walks the operand lists across all queued opcodes, so a command queued with an
// operand too few would shift the ones after it. The three lists are emptied together to stay in
// step.
void DXRenderSystem::RenderCommands()
{
    glDisableClientState(GL_NORMAL_ARRAY);
    CommandCursor at{floats.data(), ints.data()};
    for (unsigned opcode : commands)
        ReplayCommand(opcode, at);
    commands.clear();
    floats.clear();
    ints.clear();
}

// With a batch open the clear is added to it, to keep its place among the draws gathered there; a
// direct glClear would not wait for them.
void DXRenderSystem::ClearFrame()
{
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    FrameBatch& batch = FrameBatch::Instance();
    if (batch.IsOpen())
        batch.AddClear();
    else
        glClear(GL_COLOR_BUFFER_BIT);
}

// Shows the virtual screen plus a margin of g at left and right and v at top and bottom: g = 10 on
// a width of 960 covers -10 to 970. The batch is closed before the GL state changes and opened
// once the new state is complete, so that gathered draws don't run under the wrong one.
void DXRenderSystem::BeginFrameView(float g, float v)
{
    FrameBatch::Instance().Close();
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(-g, screen_size.x + g, -v, screen_size.y + v, -20.0f, 20.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    FrameBatch::Instance().Open();
}

// Its glPopMatrix answers the glPushMatrix of BeginFrameView, so matrix pushes and pops between
// the two have to balance. The batch closes first, while the frame's view is still in force. The
// projection is not restored.
void DXRenderSystem::EndFrameView()
{
    FrameBatch::Instance().Close();
    glPopMatrix();
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

// Passing true sets the pending queue aside and starts an empty one; a later call with false
// brings it back. Passing true that second time would throw away the queue set aside.
void DXRenderSystem::SwapCommandTemp(bool clear)
{
    std::swap(commands, spare_commands);
    std::swap(floats, spare_floats);
    std::swap(ints, spare_ints);
    if (clear) {
        commands.clear();
        floats.clear();
        ints.clear();
    }
}
