#pragma once

#include <cstddef>
#include <vector>

#include "graphics/DrawReach.h"
#include "graphics/OpaqueCover.h"

// The draws of a frame, held back from the driver until the frame ends and
// then drawn in the order they came, each cut to the pixels that no later
// draw replaces with a fragment of full alpha: the rasteriser never shades
// what would be drawn over. Every pixel ends as drawing the whole frame
// would leave it.
class FrameBatch {
public:
    static FrameBatch& Instance();

    // Holds back every draw from now on.
    void Open();
    // Draws what is held back and stops holding draws.
    void Close();
    bool IsOpen() const { return open_; }

    // Holds back a draw of n vertices made with the current GL state:
    // matrices, colour, texture with its wrap modes and environment,
    // blending and clip plane; positions are xyz, uvs pairs and colours,
    // when given, rgba per vertex. The reach is where it may change pixels;
    // the cover, where it replaces them with fragments of full alpha. The
    // texture's facts, when given, say where a quad leaves the pixels as
    // they are: where its samples read only clear texels.
    void Add(unsigned mode, const float* positions, const float* uvs, const float* colours,
             unsigned n, const DrawReach& reach, const std::vector<StripRows>& cover,
             const TextureAlpha* clearLeaves);
    // Holds back a clear of the colour buffer to the current clear colour;
    // it is left out when later draws replace every pixel of the view.
    void AddClear();
    // The texture is about to change or go: draws held back that sample it
    // are drawn now.
    void Touch(unsigned texture);
    // Draws what is held back and leaves the GL state as it found it.
    void Flush();

private:
    // A box of window pixels.
    struct Box {
        PixelSpan columns;
        PixelSpan rows;
    };

    // The rows of a strip that later draws replace: two spans apart, the
    // lower first, or fewer.
    struct Hidden {
        PixelSpan low;
        PixelSpan high;

        // Joins the rows to the spans they meet; of three spans apart, the
        // shortest is let go.
        void Add(PixelSpan rows);
    };

    // The rows of a strip of a draw left to draw: below and above what
    // later draws replace, or one span, or none.
    struct Run {
        PixelSpan low;
        PixelSpan high;

        // Three spans left are drawn as two, over the smaller gap.
        static Run Around(PixelSpan rows, const Hidden& hidden);
        // Both runs' rows, in spans that never overlap.
        Run Joined(const Run& other) const;
        long Rows() const;
        bool Is(const Run& other) const;
    };

    struct Draw {
        unsigned mode = 0;
        unsigned count = 0;
        // Where its positions start in the vertex store; the texture
        // coordinates and colours follow.
        size_t first = 0;
        bool hasColours = false;
        float modelView[16] = {};
        float colour[4] = {};
        bool textured = false;
        unsigned texture = 0;
        int wrapS = 0;
        int wrapT = 0;
        int environment = 0;
        bool blended = false;
        int blendSource = 0;
        int blendDestination = 0;
        bool clipped = false;
        float plane[4] = {};
        // A clear of the colour buffer to the colour, drawing nothing else.
        bool clears = false;
        // Every pixel it may change lies in the box; it is scissored to the
        // box when cut, or to its reach when that is a box.
        Box box;
        DrawReach reach;
        // Its strips in the cover store and in the reached store, and its
        // pieces in the piece store.
        size_t coverFirst = 0;
        size_t coverCount = 0;
        size_t reachedFirst = 0;
        size_t reachedCount = 0;
        size_t pieceFirst = 0;
        size_t pieceCount = 0;
        bool cut = false;
    };

    // The projection and viewport every held draw was made under.
    struct View {
        float projection[16] = {};
        int viewport[4] = {};

        static View Current();
        // Sets it, leaving the model-view matrix current.
        void Apply() const;
        bool operator==(const View& other) const;
    };

    // Starts a draw under the current view, drawing what is held back
    // first when the view changed.
    Draw& Start();
    // Every pixel the draw may change, with the current matrices.
    Box BoxOf(const float* positions, unsigned n, const DrawReach& reach);
    // Works out, last draw first, the pieces of each draw that no later
    // one replaces.
    void CutHidden();
    void Cut(Draw& draw, const std::vector<Hidden>& covered);
    void AddPieces(const Run& run, long start, long end);
    void Issue(const Draw& draw);
    std::vector<unsigned> Textures() const;

    bool open_ = false;
    View view_;
    std::vector<Draw> draws_;
    std::vector<float> vertices_;
    std::vector<StripRows> covers_;
    std::vector<StripRows> reached_;
    std::vector<Box> pieces_;
    std::vector<float> window_;
};
