#pragma once

#include <string>
#include <vector>

// The scenery pictures of each world of the sample levels: its sky, a far
// and a near backdrop, its ground block (which the world's spline alias
// names too) with its edge and corner pieces, a small block of the world's
// second material for posts, walls and ledges, and three decorations the
// levels scatter on the ground.
struct WorldScene {
    const char* prefix; // the level names' world word
    const char* sky;
    const char* far_back;
    const char* near_back;
    const char* block;
    const char* spline; // the alias of the block that ground splines use
    const char* band;   // a strip of ground with the world's cover on top
    const char* post;   // a kPostSide square that repeats along a post or wall
    int surface;        // the grass on the ground's edge; -1 for bare ground
    // Tree, hill and bush, in the order the levels place them.
    std::vector<const char*> decorations;
    // The tint of the world's water: the cave's is dark, the Halloween
    // swamp's green, the rest as the water's pictures are.
    struct Tint {
        float r, g, b;
    };
    Tint water{1.0f, 1.0f, 1.0f};

    // The scene of the level's world; the first world's when none matches.
    static const WorldScene& Of(const std::string& levelName);
    static const std::vector<WorldScene>& All();
    // The block's edge and corner pieces ("forest_block_all_128_LU.tga"),
    // as the decor blocks name them; for the scenes of All().
    const std::vector<std::string>& BlockPieces() const;
    // The trims that make a post whole ("hell_post_cap.tga", then
    // "hell_post_side.tga"): a capstone along its top and a rim down each
    // side, each uniform along its length so it stretches over any post.
    const std::vector<std::string>& PostPieces() const;

    static constexpr int kPostSide = 32;
    // The trims' pictures: the cap's height and the side's width, and their
    // length, short enough for the smallest post.
    static constexpr int kCapHeight = 8;
    static constexpr int kRimWidth = 4;
    static constexpr int kTrimLength = 8;
};
