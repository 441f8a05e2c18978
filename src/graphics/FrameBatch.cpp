/*
 * Keeps draws and clears back with the GL state they were made under, then issues them in order
 * with pixels that later draws cover cut away. Adding copies vertices, state, bounding box and
 * per-strip cover into shared arrays, where a draw refers to its share by offset and count. Before
 * issuing, a pass from the last draw to the first gathers the covered rows of vertical strips and
 * turns what stays visible into scissor rectangles. All draws of a batch share one view, and a
 * texture must go through Touch before it changes, since kept draws still sample it.
 */
#include "graphics/FrameBatch.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "graphics/SavedGLState.h"

namespace {

// Pixels around a draw's vertices kept for the rasteriser's rounding.
constexpr long kBoxBorder = 1;
// A piece of a draw costs the driver about what shading this many pixels
// does (each new scissor box makes it store its whole fragment state
// again): neighbouring strips are drawn as one piece when that shades fewer
// extra pixels.
constexpr long kJoinedPixels = 1024;

// The pixels around window positions, within the viewport.
PixelSpan Around(float low, float high, long first, long end)
{
    // Clamps as floats, before the conversion to long, which is undefined for values out of its
    // range. From 10.3 to 20.6 becomes 9 to 22, with the end exclusive.
    const float from = std::max(std::floor(low) - float(kBoxBorder), float(first));
    const float to = std::min(std::ceil(high) + float(kBoxBorder), float(end));
    return from < to ? PixelSpan{long(from), long(to)} : PixelSpan{};
}

// The smallest span holding both.
PixelSpan Hull(PixelSpan a, PixelSpan b)
{
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return PixelSpan{std::min(a.first, b.first), std::max(a.end, b.end)};
}

} // namespace

// Keeps the hidden rows of a strip as at most two spans, sorted and apart, by inserting the new
// one, merging and dropping. Forgetting a span costs shading but hides no visible pixel, so losing
// one is allowed, while widening over a gap is not.
void FrameBatch::Hidden::Add(PixelSpan rows)
{
    if (rows.Empty())
        return;
    PixelSpan spans[3];
    int count = 0;
    for (PixelSpan span : {low, high}) {
        if (!span.Empty())
            spans[count++] = span;
    }
    int at = count++;
    for (; at > 0 && spans[at - 1].first > rows.first; --at)
        spans[at] = spans[at - 1];
    spans[at] = rows;
    int kept = 0;
    for (int k = 0; k < count; ++k) {
        if (kept > 0 && spans[k].first <= spans[kept - 1].end)
            spans[kept - 1].end = std::max(spans[kept - 1].end, spans[k].end);
        else
            spans[kept++] = spans[k];
    }
    // With 0 to 10, 20 to 24 and 50 to 60 the middle one, as the shortest, is forgotten.
    if (kept == 3) {
        PixelSpan* shortest = std::min_element(spans, spans + 3, [](PixelSpan a, PixelSpan b) {
            return a.Length() < b.Length();
        });
        std::copy(shortest + 1, spans + 3, shortest);
        kept = 2;
    }
    low = kept > 0 ? spans[0] : PixelSpan{};
    high = kept > 1 ? spans[1] : PixelSpan{};
}

FrameBatch::Run FrameBatch::Run::Around(PixelSpan rows, const Hidden& hidden)
{
    // The rows below, between and above the hidden spans.
    PixelSpan left[3];
    int count = 0;
    long from = rows.first;
    // Relies on low lying below high, as Add leaves them: from only moves up.
    for (PixelSpan cut : {hidden.low, hidden.high}) {
        if (cut.Empty())
            continue;
        const PixelSpan below = rows.Meet(from, cut.first);
        if (!below.Empty())
            left[count++] = below;
        from = std::max(from, cut.end);
    }
    const PixelSpan rest = rows.Meet(from, rows.end);
    if (!rest.Empty())
        left[count++] = rest;
    // Rows 0 to 100 with 20 to 40 and 60 to 70 hidden leave 0 to 20, 40 to 60 and 70 to 100. The
    // gap of 10 is smaller than that of 20, so the result is 0 to 20 and 40 to 100.
    if (count == 3) {
        // One piece more would cost more than shading the smaller gap.
        if (left[1].first - left[0].end <= left[2].first - left[1].end)
            left[0] = PixelSpan{left[0].first, left[1].end}, left[1] = left[2];
        else
            left[1] = PixelSpan{left[1].first, left[2].end};
        count = 2;
    }
    // A single piece above the hidden rows goes into the high slot, so that Joined pairs it with
    // the upper piece of a neighbour and not with its lower one.
    if (count == 1 && !hidden.low.Empty() && left[0].first >= hidden.low.end)
        return Run{PixelSpan{}, left[0]};
    return Run{count > 0 ? left[0] : PixelSpan{}, count > 1 ? left[1] : PixelSpan{}};
}

FrameBatch::Run FrameBatch::Run::Joined(const Run& other) const
{
    // The result holds the rows of both runs and may take in hidden ones between them, which is
    // only extra shading. Slots that touch or overlap fall into one, so the two spans of a joined
    // run stay apart and no pixel is drawn twice.
    Run joined{Hull(low, other.low), Hull(high, other.high)};
    if (joined.low.Empty() || joined.high.Empty() || joined.low.end < joined.high.first)
        return joined.low.Empty() ? Run{joined.high, PixelSpan{}} : joined;
    return Run{Hull(joined.low, joined.high), PixelSpan{}};
}

long FrameBatch::Run::Rows() const
{
    return low.Length() + high.Length();
}

bool FrameBatch::Run::Is(const Run& other) const
{
    return low.first == other.low.first && low.end == other.low.end && high.first == other.high.first
        && high.end == other.high.end;
}

bool FrameBatch::View::operator==(const View& other) const
{
    return std::equal(std::begin(projection), std::end(projection), std::begin(other.projection))
        && std::equal(std::begin(viewport), std::end(viewport), std::begin(other.viewport));
}

FrameBatch::View FrameBatch::View::Current()
{
    View view;
    glGetFloatv(GL_PROJECTION_MATRIX, view.projection);
    glGetIntegerv(GL_VIEWPORT, view.viewport);
    return view;
}

void FrameBatch::View::Apply() const
{
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection);
    glMatrixMode(GL_MODELVIEW);
}

FrameBatch& FrameBatch::Instance()
{
    // Never destroyed: textures freed while the process ends (after a fatal
    // error, by objects destroyed at exit) still ask it whether to flush.
    static auto* batch = new FrameBatch();
    return *batch;
}

void FrameBatch::Open()
{
    open_ = true;
}

void FrameBatch::Close()
{
    Flush();
    open_ = false;
}

FrameBatch::Draw& FrameBatch::Start()
{
    const View view = View::Current();
    // view_ must still be the old one during the flush, since the kept boxes were reckoned with it
    // and Flush applies it if GL has moved on.
    if (!draws_.empty() && !(view == view_))
        Flush();
    view_ = view;
    draws_.emplace_back();
    return draws_.back();
}

void FrameBatch::AddClear()
{
    Draw& draw = Start();
    draw.clears = true;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, draw.colour);
    const int* v = view_.viewport;
    draw.box = Box{PixelSpan{v[0], long(v[0]) + v[2]}, PixelSpan{v[1], long(v[1]) + v[3]}};
    // A clear records no cover, so it does not hide the draws before it.
    draw.coverFirst = covers_.size();
    draw.reachedFirst = reached_.size();
}

void FrameBatch::Add(unsigned mode, const float* positions, const float* uvs,
                     const float* colours, unsigned n, const DrawReach& reach,
                     const std::vector<StripRows>& cover, const TextureAlpha* clearLeaves)
{
    Draw& draw = Start();
    draw.mode = mode;
    draw.count = n;
    // An offset, not a pointer, because the array may move as it grows. Positions, texture
    // coordinates and colours follow in that order: 12, 8 and 16 floats for 4 vertices, the layout
    // Issue counts on.
    draw.first = vertices_.size();
    vertices_.insert(vertices_.end(), positions, positions + 3 * n);
    vertices_.insert(vertices_.end(), uvs, uvs + 2 * n);
    draw.hasColours = colours != nullptr;
    if (colours)
        vertices_.insert(vertices_.end(), colours, colours + 4 * n);
    // State is read now because the caller may change it before the flush.
    glGetFloatv(GL_MODELVIEW_MATRIX, draw.modelView);
    glGetFloatv(GL_CURRENT_COLOR, draw.colour);
    draw.textured = GLEnabled(GL_TEXTURE_2D);
    draw.texture = static_cast<unsigned>(GLInteger(GL_TEXTURE_BINDING_2D));
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &draw.wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &draw.wrapT);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &draw.environment);
    draw.blended = GLEnabled(GL_BLEND);
    draw.blendSource = GLInteger(GL_BLEND_SRC);
    draw.blendDestination = GLInteger(GL_BLEND_DST);
    draw.clipped = GLEnabled(GL_CLIP_PLANE0);
    if (draw.clipped)
        glGetClipPlanef(GL_CLIP_PLANE0, draw.plane);
    draw.reach = reach;
    draw.box = BoxOf(positions, n, reach);
    draw.coverFirst = covers_.size();
    // A clip plane can take away part of the draw, so its cover can't be relied on to hide
    // anything.
    if (!draw.clipped)
        covers_.insert(covers_.end(), cover.begin(), cover.end());
    draw.coverCount = covers_.size() - draw.coverFirst;
    draw.reachedFirst = reached_.size();
    if (clearLeaves && n == 4) {
        const std::vector<StripRows> reached =
            ReachedRows(positions, uvs, *clearLeaves, draw.box.columns, draw.box.rows);
        reached_.insert(reached_.end(), reached.begin(), reached.end());
    }
    draw.reachedCount = reached_.size() - draw.reachedFirst;
}

FrameBatch::Box FrameBatch::BoxOf(const float* positions, unsigned n, const DrawReach& reach)
{
    const int* v = view_.viewport;
    Box box{PixelSpan{v[0], long(v[0]) + v[2]}, PixelSpan{v[1], long(v[1]) + v[3]}};
    window_.resize(2 * size_t(n));
    // Without usable positions the box stays the whole viewport: too large a box costs shading,
    // too small a one would lose pixels.
    if (n == 0 || !WindowPositions(positions, n, window_.data()))
        return box;
    float x0 = window_[0], x1 = window_[0], y0 = window_[1], y1 = window_[1];
    for (unsigned k = 1; k < n; ++k) {
        x0 = std::min(x0, window_[2 * k]);
        x1 = std::max(x1, window_[2 * k]);
        y0 = std::min(y0, window_[2 * k + 1]);
        y1 = std::max(y1, window_[2 * k + 1]);
    }
    // Positions beyond reckoning leave the draw the whole viewport.
    if (!std::isfinite(x0 + x1 + y0 + y1))
        return box;
    box.columns = Around(x0, x1, box.columns.first, box.columns.end);
    box.rows = Around(y0, y1, box.rows.first, box.rows.end);
    if (reach.kind == DrawReach::kBox) {
        box.columns = box.columns.Meet(reach.x, long(reach.x) + reach.width);
        box.rows = box.rows.Meet(reach.y, long(reach.y) + reach.height);
    }
    return box;
}

// Unrelated textures don't break the batch up: a flush comes only if a kept draw has this one
// bound.
void FrameBatch::Touch(unsigned texture)
{
    const bool sampled = std::any_of(draws_.begin(), draws_.end(), [texture](const Draw& draw) {
        return draw.texture == texture;
    });
    if (sampled)
        Flush();
}

std::vector<unsigned> FrameBatch::Textures() const
{
    std::vector<unsigned> textures;
    for (const Draw& draw : draws_) {
        if (draw.texture != 0)
            textures.push_back(draw.texture);
    }
    std::sort(textures.begin(), textures.end());
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    return textures;
}

void FrameBatch::Flush()
{
    if (draws_.empty())
        return;
    CutHidden();
    // Issue sets wrap modes on the textures of the draws, so their names are handed over before it
    // runs.
    const SavedGLState saved(Textures());
    // Only a view changed behind the renderer's back is set again: a
    // matrix given back may lead the driver to other rounding.
    const View current = View::Current();
    const bool viewChanged = !(current == view_);
    if (viewChanged)
        view_.Apply();
    for (const Draw& draw : draws_)
        Issue(draw);
    if (viewChanged)
        current.Apply();
    saved.Restore();
    // The offsets in the draws point into the other arrays, so they are all emptied together.
    draws_.clear();
    vertices_.clear();
    covers_.clear();
    reached_.clear();
    pieces_.clear();
}

void FrameBatch::CutHidden()
{
    const long right = long(view_.viewport[0]) + view_.viewport[2];
    // Strips count from window column 0; rounding up keeps a partly filled last one.
    const long strips = (right + kCoverStripWidth - 1) / kCoverStripWidth;
    std::vector<Hidden> covered(size_t(std::max(0L, strips)));
    // Goes backwards, because a draw is hidden by what comes after it. Its own cover is added once
    // it has been cut, or it would hide itself.
    for (size_t i = draws_.size(); i-- > 0;) {
        Draw& draw = draws_[i];
        Cut(draw, covered);
        for (size_t k = draw.coverFirst; k < draw.coverFirst + draw.coverCount; ++k) {
            const StripRows& strip = covers_[k];
            if (strip.strip >= 0 && size_t(strip.strip) < covered.size())
                covered[size_t(strip.strip)].Add(strip.rows);
        }
    }
}

// Leaves one of three results: cut false means drawing whole, cut true with pieces means drawing
// through them, cut true without pieces means nothing shows. Pieces may be stored for a draw left
// uncut; Issue ignores them.
void FrameBatch::Cut(Draw& draw, const std::vector<Hidden>& covered)
{
    draw.pieceFirst = pieces_.size();
    draw.cut = false;
    const Box& box = draw.box;
    draw.pieceCount = 0;
    if (box.columns.Empty() || box.rows.Empty()) {
        // It changes no pixel.
        draw.cut = true;
        return;
    }
    // Strip numbers start at 0, so a box reaching left of the window is drawn uncut.
    if (box.columns.first < 0)
        return;
    Run run;
    long runStart = box.columns.first;
    const long firstStrip = box.columns.first / kCoverStripWidth;
    const long lastStrip = (box.columns.end - 1) / kCoverStripWidth;
    size_t reached = draw.reachedFirst;
    const size_t reachedEnd = draw.reachedFirst + draw.reachedCount;
    for (long strip = firstStrip; strip <= lastStrip; ++strip) {
        PixelSpan rows = box.rows;
        // Walks along once, which needs the entries in ascending strip order; a strip without an
        // entry keeps the box's full rows.
        while (reached < reachedEnd && reached_[reached].strip < strip)
            ++reached;
        if (reached < reachedEnd && reached_[reached].strip == strip)
            rows = rows.Meet(reached_[reached].rows.first, reached_[reached].rows.end);
        const Hidden hidden = size_t(strip) < covered.size() ? covered[size_t(strip)] : Hidden{};
        const Run visible = Run::Around(rows, hidden);
        draw.cut = draw.cut || !visible.Is(Run{box.rows, PixelSpan{}});
        const long start = std::max(strip * kCoverStripWidth, box.columns.first);
        const long end = std::min((strip + 1) * kCoverStripWidth, box.columns.end);
        if (strip == firstStrip) {
            run = visible;
        } else {
            const Run joined = run.Joined(visible);
            // The pixels that joining shades beyond drawing apart. A run of 100 rows over 64
            // columns and a strip of 80 rows and 32 columns give 100 * 96 - 6400 - 2560 = 640, so
            // they join. With 60 rows in the strip it is 1280, above 1024, and the run ends here.
            const long extra = joined.Rows() * (end - runStart) - run.Rows() * (start - runStart)
                - visible.Rows() * (end - start);
            if (extra <= kJoinedPixels) {
                run = joined;
            } else {
                AddPieces(run, runStart, start);
                runStart = start;
                run = visible;
            }
        }
    }
    AddPieces(run, runStart, box.columns.end);
    draw.pieceCount = pieces_.size() - draw.pieceFirst;
}

void FrameBatch::AddPieces(const Run& run, long start, long end)
{
    for (PixelSpan rows : {run.low, run.high}) {
        if (!rows.Empty())
            pieces_.push_back(Box{PixelSpan{start, end}, rows});
    }
}

void FrameBatch::Issue(const Draw& draw)
{
    if (draw.clears) {
        // Cleared whole unless nothing of it shows: a piece of a clear
        // would cost the rasteriser as much as a quad.
        if (draw.cut && draw.pieceCount == 0)
            return;
        glDisable(GL_SCISSOR_TEST);
        glClearColor(draw.colour[0], draw.colour[1], draw.colour[2], draw.colour[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    GLSetClipPlane(draw.clipped, draw.plane, draw.modelView);
    GLEnable(GL_TEXTURE_2D, draw.textured);
    glBindTexture(GL_TEXTURE_2D, draw.texture);
    if (draw.texture != 0) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, draw.wrapS);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, draw.wrapT);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, draw.environment);
    glColor4f(draw.colour[0], draw.colour[1], draw.colour[2], draw.colour[3]);
    // Pointers are formed only now: vertices_ does not grow while a flush issues its draws, so
    // they hold.
    const float* positions = vertices_.data() + draw.first;
    const float* uvs = positions + 3 * draw.count;
    GLEnableArray(GL_COLOR_ARRAY, draw.hasColours);
    if (draw.hasColours)
        glColorPointer(4, GL_FLOAT, 0, uvs + 2 * draw.count);
    GLEnable(GL_BLEND, draw.blended);
    glBlendFunc(static_cast<GLenum>(draw.blendSource), static_cast<GLenum>(draw.blendDestination));
    glVertexPointer(3, GL_FLOAT, 0, positions);
    glTexCoordPointer(2, GL_FLOAT, 0, uvs);
    const GLsizei count = static_cast<GLsizei>(draw.count);
    if (!draw.cut) {
        const bool boxed = draw.reach.kind == DrawReach::kBox;
        GLEnable(GL_SCISSOR_TEST, boxed);
        if (boxed)
            glScissor(draw.reach.x, draw.reach.y, draw.reach.width, draw.reach.height);
        glDrawArrays(static_cast<GLenum>(draw.mode), 0, count);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Sends the full vertices once for each piece and lets the scissor select the part. The pieces
    // don't overlap, so blending hits a pixel no more often than in one whole draw.
    for (size_t k = draw.pieceFirst; k < draw.pieceFirst + draw.pieceCount; ++k) {
        const Box& piece = pieces_[k];
        glScissor(GLint(piece.columns.first), GLint(piece.rows.first),
                  GLsizei(piece.columns.end - piece.columns.first),
                  GLsizei(piece.rows.end - piece.rows.first));
        glDrawArrays(static_cast<GLenum>(draw.mode), 0, count);
    }
}
