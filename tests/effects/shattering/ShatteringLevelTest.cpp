/*
 * Loads a level from a written level file with one stone box, cuts the box's picture along an
 * outline file, and follows the resulting PhysicsStripParticle pieces through real game updates.
 * Both tests take the same path: load the level, find the box, place the camera and the outline at
 * its drawn picture, call Explore, then step frame by frame. The pieces live in the
 * ParticleManager, so the tests find them there by type. Loading comes first, because the camera
 * and the managers are reached through their Instance() calls only afterwards.
 */
#include <string>
#include <vector>

#include "ShatterFixture.h"
#include "effects/shattering/AILoader.h"
#include "effects/shattering/PhysicsStripParticle.h"
#include "tools/LevelWriter.h"
#include "world/LoadedGameObject.h"

namespace {

// A level of one stone box, 200 units wide, as the sample levels place it
// (higher up),
// and an outline that cuts its 128 x 128 picture into four squares.
class ShatteringLevelTest : public ShatterTest {
protected:
    void SetUp() override
    {
        ShatterTest::SetUp();
        LinkSamplePack();
        WritePicture("stone_block_all_128.tga", 128, 128);
        std::string outline = "%%Note:\r";
        // The index gives the column as i % 2 and the row as i / 2: i = 2 is the square at (0,
        // 64), i = 3 the one at (64, 64).
        for (int i = 0; i < 4; ++i) {
            const int x = 64 * (i % 2), y = 64 * (i / 2);
            // The first corner is written again at the end so that the ring closes: i = 1 lists
            // (64, 0), (128, 0), (128, 64), (64, 64) and (64, 0).
            for (const int* corner : {kSquare[0], kSquare[1], kSquare[2], kSquare[3], kSquare[0]})
                outline += std::to_string(x + corner[0]) + " " + std::to_string(y + corner[1]) + "\r";
            outline += "N\r";
        }
        AddAsset("stone_block_all_128.ai", outline + "%%EOF\r");
        AddAsset("orrin_objects.xml", "<Objects></Objects>");
        // Box2 takes the upper corner first, so this level spans (0, 0)-(4000, 2000).
        LevelWriter writer(Box2(Vector2(4000, 2000), Vector2(0, 0)));
        LevelWriter::Object box;
        box.key = box.record.picture = "stone_block_all_128.tga";
        box.record.kind = 8;
        box.record.points = {Vector2(1500, 900), Vector2(1700, 1100)};
        box.record.z_level = 3;
        writer.Add(box);
        AddAsset("box_level.bin", writer.Encode());
    }

    // Picks the pieces out by dynamic type and skips other particles. The pointers are borrowed
    // from the manager, so ask again after an update that may end a piece.
    std::vector<PhysicsStripParticle*> Fragments() const
    {
        std::vector<PhysicsStripParticle*> out;
        for (BaseParticle* p : ParticleManager::Instance()->GetParticles()) {
            if (auto* fragment = dynamic_cast<PhysicsStripParticle*>(p))
                out.push_back(fragment);
        }
        return out;
    }

    static constexpr int kSquare[4][2] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
};

TEST_F(ShatteringLevelTest, ABoxShattersIntoFallingFragmentsThatFadeAndGoWithinTheirLife)
{
    game = std::make_unique<Game>();
    game->Load("box_level.bin");
    ASSERT_EQ(game->GetAllObjects().size(), 1u);
    auto* stone = dynamic_cast<LoadedGameObject*>(game->GetAllObjects()[0]);
    ASSERT_NE(stone, nullptr);
    const Box2 drawn = stone->GetSpriteBox();
    // The picture near the top of the view: the pieces fall through it.
    Camera::Instance()->SetCameraPos(drawn.GetCentre() - Vector2(0, 200));

    AILoader outline("stone_block_all_128.ai", "stone_block_all_128.tga", 1.0f);
    outline.MoveRotate(drawn.GetCentre(), 0.0f);
    outline.Explore(drawn.GetCentre(), 100.0f, Vector2(0, 100), 1.0f, 2.0f, 2.0f, true, 3, true, false, 0);
    std::vector<PhysicsStripParticle*> fragments = Fragments();
    ASSERT_EQ(fragments.size(), 4u);
    std::vector<float> startY;
    for (PhysicsStripParticle* f : fragments) {
        // Each quarter of the picture starts inside the drawn picture.
        const Box2 box = f->GetAABB();
        EXPECT_GE(box.min.x, drawn.min.x - 1) << f->GetPos().x;
        EXPECT_LE(box.max.x, drawn.max.x + 1) << f->GetPos().x;
        EXPECT_GE(box.min.y, drawn.min.y - 1) << f->GetPos().y;
        EXPECT_LE(box.max.y, drawn.max.y + 1) << f->GetPos().y;
        // The 1.0 and 2.0 given to Explore bound each life as a half-open range.
        EXPECT_GE(f->life, 1.0f);
        EXPECT_LT(f->life, 2.0f);
        startY.push_back(f->GetPos().y);
    }

    // Half a second on, every piece is lower than it started and still opaque.
    for (int frame = 0; frame < 30; ++frame) {
        GameEngine::SetDeltaTime(kStep);
        game->Update();
    }
    // The same pointers in the same order prove that no piece has gone after 0.5 s, so the saved
    // ones can still be read below.
    ASSERT_EQ(Fragments(), fragments);
    for (size_t i = 0; i < fragments.size(); ++i) {
        EXPECT_LT(fragments[i]->GetPos().y, startY[i] - 10.0f) << i;
        EXPECT_GT(fragments[i]->alpha, 0.999f) << i;
    }
    // Fading: alpha falls below 1 before a piece goes; all are gone by 2 s.
    bool faded = false;
    // Counting goes on from frame 30, so the last update is the 121st, at about 2.02 s, just past
    // the longest possible life.
    for (int frame = 30; frame < 121 && !Fragments().empty(); ++frame) {
        for (PhysicsStripParticle* f : Fragments())
            faded = faded || f->alpha < 0.9f;
        GameEngine::SetDeltaTime(kStep);
        game->Update();
    }
    EXPECT_TRUE(faded);
    EXPECT_TRUE(Fragments().empty());
}

TEST_F(ShatteringLevelTest, ClearingTheLevelWhilePiecesFlyReleasesThem)
{
    game = std::make_unique<Game>();
    game->Load("box_level.bin");
    auto* stone = dynamic_cast<LoadedGameObject*>(game->GetAllObjects().at(0));
    ASSERT_NE(stone, nullptr);
    const Vector2 centre = stone->GetSpriteBox().GetCentre();
    Camera::Instance()->SetCameraPos(centre);
    AILoader outline("stone_block_all_128.ai", "stone_block_all_128.tga", 1.0f);
    outline.MoveRotate(centre, 30.0f);
    // Lives of at least 3 s far outlast the five frames (0.08 s) that follow, so the pieces are
    // still flying when the level is cleared.
    outline.Explore(centre, 300.0f, Vector2(0, 300), 3.0f, 5.0f, 4.0f, true, 3, true, false, 1);
    for (int frame = 0; frame < 5; ++frame) {
        GameEngine::SetDeltaTime(kStep);
        game->Update();
    }
    EXPECT_EQ(Fragments().size(), 4u);
    // TearDown calls Clear on this same game again, so Clear has to stand a second call.
    game->Clear();
    EXPECT_EQ(ParticleManager::Instance(), nullptr);
    EXPECT_EQ(PhysicsSystem::Instance(), nullptr);
}

}  // namespace
