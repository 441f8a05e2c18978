#include "graphics/GLCalls.h"

#include <GLES/gl.h>

#include <vector>

#include "graphics/DXRenderSystem.h"
#include "graphics/DrawReach.h"
#include "graphics/FrameBatch.h"
#include "graphics/OpaqueCover.h"
#include "graphics/TextureAlpha.h"

namespace {

// The colour's alpha is 1 for every vertex: the vertex colours if any, else
// the current colour.
bool ColourAlphaIsOne(const float* colours, unsigned n)
{
    if (colours) {
        for (unsigned v = 0; v < n; ++v) {
            if (colours[4 * v + 3] != 1.0f)
                return false;
        }
        return true;
    }
    GLfloat colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    return colour[3] == 1.0f;
}

// The alpha of every fragment of the draw is 1: from the texture (when
// texturing) and the colour.
bool DrawsFullAlpha(const float* colours, unsigned n)
{
    if (glIsEnabled(GL_TEXTURE_2D)) {
        const TextureAlpha* alpha = BoundTextureAlpha();
        if (!alpha || !alpha->opaque)
            return false;
    }
    return ColourAlphaIsOne(colours, n);
}

// Blending that leaves a fragment of full alpha as it is: ordinary and
// premultiplied alpha blending.
bool BlendKeepsOpaque()
{
    if (!glIsEnabled(GL_BLEND))
        return false;
    GLint source = 0;
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    return (source == GL_SRC_ALPHA || source == GL_ONE) && destination == GL_ONE_MINUS_SRC_ALPHA;
}

// Blending that weighs the source by its alpha, so a fragment of alpha 0
// leaves the pixel below as it is: ordinary and additive blending.
bool BlendKeepsBelowClear()
{
    if (!glIsEnabled(GL_BLEND) || !glIsEnabled(GL_TEXTURE_2D))
        return false;
    GLint source = 0;
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    return source == GL_SRC_ALPHA && (destination == GL_ONE_MINUS_SRC_ALPHA || destination == GL_ONE);
}

// Where a quad can change the window; the whole of it unless its texture
// has clear margins that blending leaves out.
DrawReach ReachOf(GLenum mode, const float* positions, const float* uvs, unsigned n)
{
    if (mode != GL_TRIANGLE_FAN || n != 4 || !BlendKeepsBelowClear())
        return DrawReach{};
    const TextureAlpha* alpha = BoundTextureAlpha();
    if (!alpha || !alpha->HasClearMargin())
        return DrawReach{};
    return QuadReach(positions, uvs, *alpha);
}

// Modulating by white changes nothing: the cheaper replace gives the same
// fragments.
void ChooseTextureEnv(bool colours)
{
    GLint mode = GL_MODULATE;
    if (!colours) {
        GLfloat colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        glGetFloatv(GL_CURRENT_COLOR, colour);
        if (colour[0] == 1.0f && colour[1] == 1.0f && colour[2] == 1.0f && colour[3] == 1.0f)
            mode = GL_REPLACE;
    }
    GLint current = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &current);
    if (mode != current)
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
}

GLint WrapMode(unsigned flag)
{
    return flag ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

void SetBlend(unsigned mode)
{
    if (mode == DXRenderSystem::kBlendPremultiplied)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (mode == DXRenderSystem::kBlendAdditive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepthMode(unsigned mode)
{
    if (mode > 3)
        return;
    const bool on = mode != 3;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
    if (on)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDepthFunc(mode == 1 ? GL_LEQUAL : GL_ALWAYS);
    if (mode == 0)
        glAlphaFunc(GL_GREATER, 0.4f);
}

// Where a quad replaces whole strips of pixels with fragments of full
// alpha: everywhere it covers when drawn unblended; when blended so that
// such fragments stay as they are, in a colour of alpha 1, where its
// samples read only texels of full alpha.
std::vector<StripRows> CoverOf(GLenum mode, const float* positions, const float* uvs,
                               const float* colours, unsigned n, bool unblended,
                               const DrawReach& reach)
{
    if (unblended && (mode != GL_TRIANGLE_FAN || n != 4 || !glIsEnabled(GL_TEXTURE_2D)))
        return MeshCover(mode, positions, n);
    if (mode != GL_TRIANGLE_FAN || n != 4 || !glIsEnabled(GL_TEXTURE_2D))
        return {};
    const TextureAlpha* alpha = BoundTextureAlpha();
    if (!alpha)
        return {};
    if (unblended)
        return OpaqueCover(positions, uvs, *alpha, true, reach);
    if (!BlendKeepsOpaque() || !ColourAlphaIsOne(colours, n))
        return {};
    return OpaqueCover(positions, uvs, *alpha, false, reach);
}

// Vertices as recorded: 3n positions, 2n texture coordinates, then 4n
// colours when there are colours. A draw whose fragments all have full
// alpha is drawn without blending, which would leave them as they are:
// the rasteriser then skips reading and mixing the pixels below. A blended
// one is cut to the pixels it can change. Within a frame the draw is held
// back to be drawn with the frame's others at its end.
void DrawVertices(CommandCursor& at, GLenum mode, bool withColours)
{
    const unsigned n = *at.i++;
    const float* positions = at.f;
    const float* uvs = positions + 3 * n;
    at.f = uvs + 2 * n;
    const float* colours = withColours ? at.f : nullptr;
    if (colours)
        at.f += 4 * n;
    ChooseTextureEnv(colours != nullptr);
    const bool unblended = BlendKeepsOpaque() && DrawsFullAlpha(colours, n);
    const DrawReach reach = unblended ? DrawReach{} : ReachOf(mode, positions, uvs, n);
    FrameBatch& batch = FrameBatch::Instance();
    if (batch.IsOpen()) {
        glDisableClientState(GL_COLOR_ARRAY);
        if (reach.kind == DrawReach::kNothing)
            return;
        const TextureAlpha* alpha = BoundTextureAlpha();
        const bool clearLeaves =
            !unblended && mode == GL_TRIANGLE_FAN && BlendKeepsBelowClear() && alpha;
        const std::vector<StripRows> cover = CoverOf(mode, positions, uvs, colours, n, unblended, reach);
        if (unblended)
            glDisable(GL_BLEND);
        batch.Add(mode, positions, uvs, colours, n, reach, cover, clearLeaves ? alpha : nullptr);
        if (unblended)
            glEnable(GL_BLEND);
        return;
    }
    if (colours) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, colours);
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
    }
    if (unblended)
        glDisable(GL_BLEND);
    if (reach.kind == DrawReach::kBox) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(reach.x, reach.y, reach.width, reach.height);
    }
    glVertexPointer(3, GL_FLOAT, 0, positions);
    glTexCoordPointer(2, GL_FLOAT, 0, uvs);
    if (reach.kind != DrawReach::kNothing)
        glDrawArrays(mode, 0, static_cast<GLsizei>(n));
    if (reach.kind == DrawReach::kBox)
        glDisable(GL_SCISSOR_TEST);
    if (unblended)
        glEnable(GL_BLEND);
    if (colours)
        glDisableClientState(GL_COLOR_ARRAY);
}

} // namespace

void ReplayCommand(unsigned opcode, CommandCursor& at)
{
    switch (opcode) {
    case DXRenderSystem::kBind:
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, *at.i++);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        break;
    case DXRenderSystem::kColor:
        glColor4f(at.f[0], at.f[1], at.f[2], at.f[3]);
        at.f += 4;
        break;
    case DXRenderSystem::kPushMatrix: glPushMatrix(); break;
    case DXRenderSystem::kPopMatrix: glPopMatrix(); break;
    case DXRenderSystem::kTranslate:
        glTranslatef(at.f[0], at.f[1], 0.0f);
        at.f += 2;
        break;
    case DXRenderSystem::kScale:
        glScalef(at.f[0], at.f[1], 1.0f);
        at.f += 2;
        break;
    case DXRenderSystem::kBlend: SetBlend(*at.i++); break;
    case DXRenderSystem::kTriangles: DrawVertices(at, GL_TRIANGLES, false); break;
    case DXRenderSystem::kTriangleStrip: DrawVertices(at, GL_TRIANGLE_STRIP, false); break;
    case DXRenderSystem::kTriangleFan: DrawVertices(at, GL_TRIANGLE_FAN, false); break;
    case DXRenderSystem::kColouredFan: DrawVertices(at, GL_TRIANGLE_FAN, true); break;
    case DXRenderSystem::kLoadIdentity: glLoadIdentity(); break;
    case DXRenderSystem::kWrap:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(at.i[0]));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(at.i[1]));
        at.i += 2;
        break;
    case DXRenderSystem::kDepth:
        // Held draws keep no depth state: those of the frame so far are
        // drawn now, and the rest as they come.
        FrameBatch::Instance().Close();
        SetDepthMode(*at.i++);
        break;
    case DXRenderSystem::kClipPlaneOn: {
        const GLfloat equation[4] = {0.0f, -1.0f, 0.0f, *at.f++};
        glEnable(GL_CLIP_PLANE0);
        glClipPlanef(GL_CLIP_PLANE0, equation);
        break;
    }
    case DXRenderSystem::kClipPlaneOff: glDisable(GL_CLIP_PLANE0); break;
    default: break;
    }
}

void UploadTexture(TextureObject& texture, unsigned format, unsigned type, unsigned width,
                   unsigned height, const unsigned char* pixels)
{
    glGenTextures(1, &texture.texture);
    glBindTexture(GL_TEXTURE_2D, texture.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Rows of 3- and 2-byte texels are packed tightly, whatever their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(width),
                 static_cast<GLsizei>(height), 0, format, type, pixels);
    RecordTextureAlpha(texture.texture, format, type, width, height, pixels);
}

void DeleteTexture(const TextureObject& texture)
{
    FrameBatch::Instance().Touch(texture.texture);
    glDeleteTextures(1, &texture.texture);
    ForgetTextureAlpha(texture.texture);
}
