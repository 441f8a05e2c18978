/*
 * Holds the fixed table of worlds and derives the names of their block pieces and post trims from
 * it. All() builds the table once; the two piece getters each build a list parallel to it on first
 * use and pick their entry by the scene's position. Of() goes the other way, from a level name to
 * its scene.
 */
#include "WorldScenes.h"

namespace {

// The sides a piece faces outwards on: down, left, right, up and corners.
const char* const kPieceSides[] = {"_D", "_L", "_LD", "_LU", "_R", "_RD", "_RU", "_U"};

// Cuts the extension and puts the side before a new one: "hell_block_all_128.tga" gives
// "hell_block_all_128_D.tga" first. A name without a dot is kept whole as the stem.
std::vector<std::string> PiecesOf(const std::string& block)
{
    const std::string stem = block.substr(0, block.rfind('.'));
    std::vector<std::string> pieces;
    for (const char* sides : kPieceSides)
        pieces.push_back(stem + sides + ".tga");
    return pieces;
}

// The first row matters: Of() falls back to it, and the scenery section skips its band and
// decorations. Rows that end after the decorations keep the default white water tint.
std::vector<WorldScene> Scenes()
{
    return {
        {"forest", "forest_level_sky.tga", "forest_level_back_far.tga", "forest_level_back_near.tga",
         "forest_block_all_128.tga", "spline_forest_block_all_128.tgi", "band_edge.tga", "forest_post.tga", 0,
         {"tree.tga", "hill.tga", "bush.tga"}},
        {"pesch", "pesch_level_sky.tga", "pesch_level_back_far.tga", "pesch_level_back_near.tga",
         "pesch_block_all_128.tga", "spline_pesch_block_all_128.tgi", "pesch_band_edge.tga", "pesch_post.tga", 1,
         {"pesch_tree.tga", "pesch_hill.tga", "pesch_bush.tga"}, {0.45f, 0.62f, 0.6f}},
        {"egipth", "egipth_level_sky.tga", "egipth_level_back_far.tga", "egipth_level_back_near.tga",
         "egipth_block_all_128.tga", "spline_egipth_block_all_128.tgi", "egipth_band_edge.tga", "egipth_post.tga", 5,
         {"egipth_tree.tga", "egipth_hill.tga", "egipth_bush.tga"}},
        {"winter", "winter_level_sky.tga", "winter_level_back_far.tga", "winter_level_back_near.tga",
         "winter_block_all_128.tga", "spline_winter_block_all_128.tgi", "winter_band_edge.tga", "winter_post.tga", 3,
         {"winter_tree.tga", "winter_hill.tga", "winter_bush.tga"}},
        {"water", "water_level_sky.tga", "water_level_back_far.tga", "water_level_back_near.tga",
         "water_block_all_128.tga", "spline_water_block_all_128.tgi", "water_band_edge.tga", "water_post.tga", 2,
         {"water_tree.tga", "water_hill.tga", "water_bush.tga"}},
        {"helowin", "helowin_level_sky.tga", "helowin_level_back_far.tga", "helowin_level_back_near.tga",
         "helowin_block_all_128.tga", "spline_helowin_block_all_128.tgi", "helowin_band_edge.tga", "helowin_post.tga", 4,
         {"helowin_tree.tga", "helowin_hill.tga", "helowin_bush.tga"}, {0.6f, 0.8f, 0.3f}},
        {"hell", "hell_level_sky.tga", "hell_level_back_far.tga", "hell_level_back_near.tga",
         "hell_block_all_128.tga", "spline_hell_block_all_128.tgi", "hell_band_edge.tga", "hell_post.tga", -1,
         {"hell_tree.tga", "hell_hill.tga", "hell_bush.tga"}},
    };
}

} // namespace

const std::vector<WorldScene>& WorldScene::All()
{
    // Built on the first call and never changed, so references and addresses into it hold for the
    // rest of the run.
    static const std::vector<WorldScene> scenes = Scenes();
    return scenes;
}

const std::vector<std::string>& WorldScene::BlockPieces() const
{
    static const std::vector<std::vector<std::string>> pieces = [] {
        std::vector<std::vector<std::string>> all;
        for (const WorldScene& scene : All())
            all.push_back(PiecesOf(scene.block));
        return all;
    }();
    // The distance from the table's start is the index, 3 for "winter". This is valid only for an
    // element of All(); on a copied scene the subtraction is undefined.
    return pieces.at(static_cast<size_t>(this - All().data()));
}

const std::vector<std::string>& WorldScene::PostPieces() const
{
    static const std::vector<std::vector<std::string>> pieces = [] {
        std::vector<std::vector<std::string>> all;
        for (const WorldScene& scene : All()) {
            const std::string post(scene.post);
            const std::string stem = post.substr(0, post.rfind('.'));
            // Callers pick these by position, so the cap must stay ahead of the side.
            all.push_back({stem + "_cap.tga", stem + "_side.tga"});
        }
        return all;
    }();
    return pieces.at(static_cast<size_t>(this - All().data()));
}

const WorldScene& WorldScene::Of(const std::string& levelName)
{
    // Searching from position 0 only makes this a case-sensitive test of how the name starts. No
    // prefix begins another, "hell" and "helowin" included, so the order of rows does not affect
    // the match.
    for (const WorldScene& scene : All())
        if (levelName.rfind(scene.prefix, 0) == 0)
            return scene;
    return All().front();
}

