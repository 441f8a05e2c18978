/*
 * Turns the table of worlds into picture rows, one group for each scene, and leaves the registry
 * untouched. Every scene yields 15 rows: a sky, two backdrops, the block with its eight pieces,
 * and the post with its two trims. All but the first add a band and three decorations, so seven
 * scenes give 7 * 15 + 6 * 4 = 129 rows.
 */
#include "PackSection.h"
#include "WorldScenes.h"

namespace {

using Family = Manifest::Family;
using Look = Manifest::Look;

constexpr int kSkyWidth = 512, kSkyHeight = 256;
constexpr int kBackWidth = 512, kBackHeight = 256;
constexpr int kBlockSide = 128;

} // namespace

// The sample pack's skies, backdrops, ground blocks and scattered scenery
// of each world; the levels place them.
PackSection PackSections::WorldScenery()
{
    PackSection section;
    // Keep this a reference: BlockPieces and PostPieces find their entry by the scene's address
    // inside All(), which a copy would not have.
    for (const WorldScene& scene : WorldScene::All()) {
        section.pictures.push_back({scene.sky, kSkyWidth, kSkyHeight, Family::Plain, false, Look::Box,
                                    Manifest::TgaKind::TrueColour, Manifest::Role::Sky});
        for (const char* back : {scene.far_back, scene.near_back})
            section.pictures.push_back({back, kBackWidth, kBackHeight, Family::Plain, true, Look::Box,
                                        Manifest::TgaKind::TrueColour, Manifest::Role::Backdrop});
        section.pictures.push_back({scene.block, kBlockSide, kBlockSide, Family::Prop, false, Look::Box,
                                    Manifest::TgaKind::TrueColour, Manifest::Role::Ground});
        // The strings belong to static lists that outlive this call, so the pointers from c_str
        // stay valid in the returned section.
        for (const std::string& piece : scene.BlockPieces())
            section.pictures.push_back({piece.c_str(), kBlockSide, kBlockSide, Family::Prop, false, Look::Box,
                                        Manifest::TgaKind::TrueColour, Manifest::Role::Ground});
        section.pictures.push_back({scene.post, WorldScene::kPostSide, WorldScene::kPostSide, Family::Prop, false,
                                    Look::Box, Manifest::TgaKind::TrueColour, Manifest::Role::Ground});
        const std::vector<std::string>& trims = scene.PostPieces();
        // PostPieces puts the cap first and the side second. The cap is 8 by 8, the side 4 wide
        // and 8 high.
        section.pictures.push_back({trims[0].c_str(), WorldScene::kTrimLength, WorldScene::kCapHeight, Family::Prop,
                                    false, Look::Box, Manifest::TgaKind::TrueColour, Manifest::Role::Ground});
        section.pictures.push_back({trims[1].c_str(), WorldScene::kRimWidth, WorldScene::kTrimLength, Family::Prop,
                                    false, Look::Box, Manifest::TgaKind::TrueColour, Manifest::Role::Ground});
        // The first world's band and decorations are the level world's own rows.
        if (scene.decorations.front() == WorldScene::All().front().decorations.front())
            continue;
        // Rows that every world needs must go above the skip. That test compares pointers, not
        // text, and holds for the first scene because it meets its own entry in the one static
        // list.
        section.pictures.push_back({scene.band, 128, 64, Family::Prop, true, Look::Box, Manifest::TgaKind::TrueColour,
                                    Manifest::Role::Ground});
        section.pictures.push_back({scene.decorations[0], 128, 256, Family::Prop, true, Look::Disc,
                                    Manifest::TgaKind::TrueColour, Manifest::Role::Decoration});
        // The hill is filed as a backdrop, unlike the tree and the bush around it.
        section.pictures.push_back({scene.decorations[1], 256, 128, Family::Prop, true, Look::Disc,
                                    Manifest::TgaKind::TrueColour, Manifest::Role::Backdrop});
        section.pictures.push_back({scene.decorations[2], 128, 64, Family::Prop, true, Look::Disc,
                                    Manifest::TgaKind::TrueColour, Manifest::Role::Decoration});
    }
    return section;
}
