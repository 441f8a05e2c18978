/*
 * Checks the scenery that reacts to its surroundings: flowers to a near hero, stones to blasts,
 * still and animated backs to tags and the camera. Each test loads a small level through
 * LoadDecor, lets it settle for some frames where needed, then moves the hero or raises a blast
 * and reads the object's state. The last test loads entries that lack an attribute and expects the
 * process to exit with a message.
 */
#include <string>
#include <vector>

#include "effects/particles/ParticleManager.h"
#include "objects/decor/AniBack.h"
#include "objects/decor/Back.h"
#include "objects/DecorWorld.h"
#include "objects/decor/DestructObject.h"
#include "objects/decor/Flower.h"
#include "world/PropServices.h"
#include "support/ExitStatus.h"
#include "world/Camera.h"

namespace {

constexpr const char* kFlower = "flower01.tga";
constexpr const char* kStone = "stone_block_all_128.tga";

class BackdropsTest : public DecorWorld {
protected:
    // The hero's feet at x on the ground, at rest, before the next frame.
    void HeroAt(float x)
    {
        // MoveTo takes the body's centre, so half its height is added to bring the feet to the
        // ground.
        hero->MoveTo(Vector2(x, kGround + hero->GetAABB().GetHalfSize().y));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    }

    size_t Particles() const { return ParticleManager::Instance()->GetParticles().size(); }
};

TEST_F(BackdropsTest, AFlowerOpensFullyHalfASecondAfterTheHeroComesNearAndClosesAtOneASecond)
{
    LoadDecor(200.0f, {At(kFlower, {Vector2(900, kGround)}, 2)});
    auto* flower = First<Flower>("Flower");
    ASSERT_NE(flower, nullptr);
    Steps(60);
    EXPECT_EQ(flower->open, Flower::kClosed);
    EXPECT_EQ(flower->FrameOfOpening(), 0);
    HeroAt(flower->position.x + 30.0f);
    // Guards the setup: if the reach shrank below this distance, the wait for the flower to open
    // would fail for a misleading reason.
    ASSERT_LT((hero->GetPos() - flower->position).Length(), Flower::kReach);
    // The exact comparison relies on the opening ending precisely at 1.0f. Half a second is 30
    // frames.
    const int opening = StepsUntil([flower] { return flower->open == 1.0f; }, 120);
    EXPECT_NEAR(opening, 30, 1);
    // Fully open is the last frame but one of the animation, not the last.
    EXPECT_EQ(flower->FrameOfOpening(), static_cast<int>(flower->animation.frames.size()) - 2);
    HeroAt(200.0f);
    const int closing = StepsUntil([flower] { return flower->open == Flower::kClosed; }, 120);
    // At one a second, closing from 1 down to kClosed takes 1 - kClosed seconds, so the flower
    // never closes to less than kClosed.
    EXPECT_NEAR(closing * kDt, 1.0f - Flower::kClosed, 1.5f * kDt);
}

TEST_F(BackdropsTest, ABlastCloseToTheStoneShattersItOnlyWhileItIsOnScreen)
{
    const Vector2 size = PictureSize(kStone);
    const struct {
        const char* name;
        float x;
        // The blast's centre from the stone's, and its radius.
        Vector2 offset;
        float radius;
        bool shatters;
    } cases[] = {
        {"in view, centre within one and a half radii", 600.0f, Vector2(140.0f, 0.0f), 100.0f, true},
        {"in view, beyond the reach", 600.0f, Vector2(160.0f, 0.0f), 100.0f, false},
        {"off screen, within the reach", 3000.0f, Vector2(50.0f, 0.0f), 100.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The level is loaded again for each case, because a shattered stone is gone from the
        // world.
        LoadDecor(200.0f, {At(kStone, {Vector2(c.x, kGround)}, 0)});
        Steps(2);
        auto* stone = First<DestructObject>("DestructObject");
        ASSERT_NE(stone, nullptr);
        // An object's placed position is the lower left corner of its picture, so half the size
        // leads to the centre. With a radius of 100 the reach is 150: an offset of 140 shatters
        // the stone and 160 does not.
        const Vector2 centre = Vector2(c.x, kGround) + size * 0.5f;
        ASSERT_EQ(stone->GetSpriteBox().GetCentre().x, centre.x);
        // Confirms the premise of each case: the stone at 600 is in the camera's box, the one at
        // 3000 is not.
        EXPECT_EQ(Camera::Instance()->GetBox().TestIntersection(stone->GetSpriteBox()), c.x < 1000.0f);
        // Counted before the blast, so that only the particles added by the blast's step are
        // compared.
        const size_t before = Particles();
        RaiseBlast(nullptr, centre + c.offset, c.radius);
        Step();
        EXPECT_EQ(game->GetObjects("DestructObject").empty(), c.shatters);
        // Every strip of the outline (3 x 3) flies off as a piece.
        if (c.shatters) {
            EXPECT_GE(Particles() - before, 9u);
        }
    }
}

TEST_F(BackdropsTest, ALaterBackWithRemBacksRemovesTheEarlierBacksNotItselfNorLaterOnes)
{
    LoadDecor(200.0f, {At("helowin_back1.tga", {Vector2(0, 0)}, -16, "first"),
                       At("helowin_back2.tga", {Vector2(0, 0)}, -16, "second"),
                       At("helowin_back1.tga", {Vector2(0, 0)}, -16, "third [RemBacks]"),
                       At("helowin_back2.tga", {Vector2(0, 0)}, -16, "fourth")});
    Steps(2);
    std::vector<std::string> kept;
    for (GameObject* back : game->GetObjects("Back"))
        kept.push_back(static_cast<Back*>(back)->tag);
    // Placement order matters: the tagged back is third, so the two before it go, while itself and
    // the fourth stay.
    EXPECT_EQ(kept, (std::vector<std::string>{"third [RemBacks]", "fourth"}));
    // Moving with the camera, a back stays on screen wherever the hero goes.
    StandHero(Vector2(2500.0f, kGround));
    for (GameObject* back : game->GetObjects("Back"))
        EXPECT_TRUE(back->drawn);
}

TEST_F(BackdropsTest, AnAnimatedBackWithDownIsDrawnAtTheBottomOfTheViewOnlyWhenItFloatsAboveIt)
{
    const struct {
        const char* name;
        float y;
        const char* tag;
        bool dropped;
    } cases[] = {
        {"floating, pinned down", 300.0f, "[Down]", true},
        {"below the view's bottom, drawn where it is", -40.0f, "[Down]", false},
        {"floating without the tag", 300.0f, "", false},
    };
    std::vector<LevelWriter::Object> backs;
    for (const auto& c : cases)
        backs.push_back(At("hell_fire_0001.tga", {Vector2(500, c.y)}, 2, c.tag));
    LoadDecor(200.0f, backs);
    Steps(2);
    const std::deque<GameObject*> built = game->GetObjects("AniBack");
    ASSERT_EQ(built.size(), std::size(cases));
    const float bottom = Camera::Instance()->GetBox().min.y;
    // Pairs each back with its case by index, which needs GetObjects to return them in the order
    // they were placed.
    for (size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto* back = static_cast<AniBack*>(built[i]);
        EXPECT_EQ(back->colour[3], 0.5f);
        // The drop is the gap between the box's bottom and the view's bottom. A back that already
        // starts below the view gets 0 rather than a negative drop, which would lift it.
        const float expected = cases[i].dropped ? back->GetCameraBox().min.y - bottom : 0.0f;
        EXPECT_FLOAT_EQ(back->Drop(), expected);
        EXPECT_EQ(back->Drop() > 0.0f, cases[i].dropped);
    }
}

TEST_F(BackdropsTest, AMissingAnimationOrOutlineNamesTheClassTheAttributeAndTheKey)
{
    // In this style the child process runs the test binary afresh up to the death statement,
    // instead of only forking in the middle of the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* key;
        const char* entry;
        const char* message;
    } cases[] = {
        {kFlower, "<Object File=\"flower01.tga\" ClassName=\"Flower\"/>\n",
         "Flower: the registry entry \"flower01.tga\" has no \"AniName\""},
        {kStone, "<Object File=\"stone_block_all_128.tga\" ClassName=\"DestructObject\" XDiv=\"3\"/>\n",
         "DestructObject: the registry entry \"stone_block_all_128.tga\" has no \"AIFile\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The load runs in the child process, so its exit leaves this one to go on with the next
        // case. The message is matched as a regular expression against the child's error output.
        EXPECT_EXIT(LoadDecor(200.0f, {At(c.key, {Vector2(600, kGround)})}, {Registry(c.entry)}), ExitedNonZero,
                    c.message);
    }
}

}  // namespace
