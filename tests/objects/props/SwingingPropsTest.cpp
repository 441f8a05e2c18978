/*
 * Checks the props that swing or prick: chains with balls, clubs, the spiked ball and the spikes.
 * The helpers turn convenient points such as a pivot, a free end or a centre into the lower-left
 * picture corners that level records hold, and the tests load those records and step the world.
 * Damage is read from the hearts on the shared GameInterface, which a test sets to 3 beforehand.
 * Swinging is judged by positions taken before and after the steps, so objects are looked up while
 * they still hang where they were laid.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "objects/props/Cep.h"
#include "objects/props/Club.h"
#include "objects/CrusherWorld.h"
#include "objects/crushers/Koluchka.h"
#include "objects/crushers/Thorn.h"
#include "support/ExitStatus.h"
#include "support/VectorNear.h"
#include "tools/Manifest.h"
#include "ui/GameInterface.h"

namespace {

constexpr const char* kChain = "cep.tga";
constexpr const char* kChainBall = "kaluchka_heavy.tga";
constexpr const char* kSpikedBall = "kaluchka.tga";
constexpr const char* kClub = "club.tga";
constexpr const char* kClubHead = "club_head.tga";
constexpr const char* kThorn = "thorn_spikes.tga";
constexpr const char* kStone = "circle_stone.tga";
constexpr const char* kBreakable = "box_destr.tga";
constexpr const char* kBreakablePicture = "box.tga";
// The hero's body, standing.
constexpr float kHeroHalfWidth = 25.5f;
// Used to work out where his body will be before any level is loaded.
constexpr float kHeroHeight = 114.5f;

// The picture must be in the manifest, as the row is used without a check.
Vector2 SizeOf(const std::string& picture)
{
    const Manifest::PictureRow* row = Manifest::FindPicture(picture);
    return Vector2(static_cast<float>(row->width), static_cast<float>(row->height));
}

class SwingingPropsTest : public CrusherWorld {
protected:
    // A chain from the pivot to the free end, the points being its ball
    // picture's centres.
    static LevelWriter::Object Chain(const Vector2& pivot, const Vector2& end, int balls = 0, float spacing = 0.0f)
    {
        // Both points move by the same half size, so the distance between them, and with it the
        // chain's length, stays as given.
        const Vector2 half = SizeOf(kChainBall) * 0.5f;
        LevelWriter::Object o = LevelWriter::Placed(kChain, kChainBall, {pivot - half, end - half}, 1);
        // The count goes in as a 32-bit integer and the spacing as a float, each at the start of
        // its own parameter block. The explicit type fixes how many bytes are written.
        Put(o.record.param1, 0, int32_t{balls});
        Put(o.record.param2, 0, spacing);
        return o;
    }

    // A club from the top of its head to its pivot: the points are the
    // middles of the head picture's top edge.
    static LevelWriter::Object ClubFrom(const std::vector<Vector2>& at)
    {
        // Taking off half the width and the full height leads from the middle of the top edge to
        // the lower-left corner. The same shift applies to the pivot, so the first point is the
        // head and the second the pivot.
        const Vector2 size = SizeOf(kClubHead);
        std::vector<Vector2> points;
        for (const Vector2& p : at)
            points.push_back(p - Vector2(size.x * 0.5f, size.y));
        return LevelWriter::Placed(kClub, kClubHead, points, 1);
    }

    // The picture with its centre at the point.
    static LevelWriter::Object Centred(const std::string& key, const std::string& picture, const Vector2& at,
                                       float rotation = 0.0f)
    {
        LevelWriter::Object o = LevelWriter::Placed(key, picture, {at - SizeOf(picture) * 0.5f}, 1);
        o.record.rotation = rotation;
        return o;
    }

    // The first ball is the one at the free end. The match allows 1 unit, so call this before the
    // chain has swung; it gives null when no chain ends there.
    Cep* ChainEndingAt(float x) const
    {
        for (Cep* chain : All<Cep>("Cep"))
            if (std::fabs(chain->GetBalls().front()->GetAABB().GetCentre().x - x) < 1.0f)
                return chain;
        return nullptr;
    }
};

TEST_F(SwingingPropsTest, TheChainLaysAsManyBallsAsItsLengthHoldsAtItsSpacingFromTheFreeEnd)
{
    // A length of 400 at 130 has room for 400 / 130 = 3 whole gaps, so 4 balls, even when 10 are
    // asked. At 500 there is no whole gap and only the ball at the end remains.
    const struct Case {
        int balls;
        float spacing;
        std::vector<float> along;
    } cases[] = {
        {10, 130.0f, {0.0f, 130.0f, 260.0f, 390.0f}},
        // Nothing asked: one ball at the free end.
        {0, 0.0f, {0.0f}},
        // No usable spacing: 130.
        {3, -20.0f, {0.0f, 130.0f, 260.0f}},
        {10, 0.0f, {0.0f, 130.0f, 260.0f, 390.0f}},
        {2, 500.0f, {0.0f}},
    };
    // Each hangs 400 straight down from its pivot.
    std::vector<LevelWriter::Object> chains;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float x = 800.0f + 300.0f * static_cast<float>(i);
        chains.push_back(Chain(Vector2(x, 900.0f), Vector2(x, 500.0f), cases[i].balls, cases[i].spacing));
    }
    Load(Level(300.0f, chains));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const float x = 800.0f + 300.0f * static_cast<float>(i);
        Cep* chain = ChainEndingAt(x);
        ASSERT_NE(chain, nullptr);
        ASSERT_EQ(chain->GetBalls().size(), cases[i].along.size());
        // One link belongs to each ball.
        EXPECT_EQ(chain->GetLinks().size(), cases[i].along.size());
        for (size_t k = 0; k < cases[i].along.size(); ++k)
            ExpectNear(chain->GetBalls()[k]->GetAABB().GetCentre(), Vector2(x, 500.0f + cases[i].along[k]), 0.5f);
    }
    // Hanging straight down, they stay still.
    Steps(60);
    // Here chains are taken by index, which relies on the list keeping the level's order.
    // ChainEndingAt would be too strict, since a drift of up to 2 is accepted.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const float x = 800.0f + 300.0f * static_cast<float>(i);
        EXPECT_NEAR(All<Cep>("Cep")[i]->GetBalls().front()->GetAABB().GetCentre().x, x, 2.0f);
    }
}

TEST_F(SwingingPropsTest, ASpacingTooSmallToCountLaysTheBallsAsked)
{
    // 400 units over 1e-37 is past a float's range: every ball asked fits.
    Load(Level(300.0f, {Chain(Vector2(800, 900), Vector2(800, 500), 2, 1.0e-37f)}));
    // The quotient would be 4e39, while the largest float is about 3.4e38. The number of balls
    // asked must therefore win before the quotient is used as a count.
    Cep* chain = ChainEndingAt(800.0f);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetBalls().size(), 2u);
}

TEST_F(SwingingPropsTest, AChainLaidLevelSwingsDownAndItsBallHurtsTheHero)
{
    // Computed from the constants because the chain's record has to be written before the hero
    // exists.
    const Box2 body(Vector2(1000.0f - kHeroHalfWidth, kGround), Vector2(1000.0f + kHeroHalfWidth, kGround + kHeroHeight));
    // Its ball rests on the hero's head.
    Load(Level(1000.0f, {Chain(Vector2(1600, 700), Vector2(1900, 700)),
                         Chain(Vector2(1000, body.max.y + 200.0f), Vector2(1000, body.max.y + 25.0f))}));
    GameInterface* hud = GameInterface::Instance();
    // Starting from 3, a single hit reads as 2 and a repeated one would show.
    hud->hearts = 3;
    Cep* swinging = ChainEndingAt(1900.0f);
    ASSERT_NE(swinging, nullptr);
    Steps(30);
    const Vector2 ball = swinging->GetBalls().front()->GetAABB().GetCentre();
    // The free end has dropped by more than 100 and moved in toward the pivot at x 1600, as a
    // swing does and a plain fall would not.
    EXPECT_LT(ball.y, 700.0f - 100.0f);
    EXPECT_LT(ball.x, 1900.0f);
    EXPECT_EQ(hud->hearts, 2);
}

TEST_F(SwingingPropsTest, AChainOrClubWithTheWrongNumberOfPointsEndsTheProgram)
{
    // Each faulty object gets a level of its own, because loading it ends the process. The
    // messages are matched as regular expressions.
    const struct Case {
        const char* level;
        LevelWriter::Object object;
        const char* message;
    } cases[] = {
        {"chain1.bin", LevelWriter::Placed(kChain, kChainBall, {Vector2(1000, 500)}, 1), "CEP FRAMES SIZE != 2"},
        {"chain3.bin", LevelWriter::Placed(kChain, kChainBall, {Vector2(1000, 500), Vector2(1000, 300), Vector2(900, 300)}, 1),
         "CEP FRAMES SIZE != 2"},
        {"club1.bin", ClubFrom({Vector2(1000, 500)}), "Club frames size != 2"},
    };
    std::vector<std::pair<std::string, LevelWriter>> files;
    for (const Case& c : cases)
        files.emplace_back(c.level, Level(300.0f, {c.object}));
    // Three points: the club hangs from the first two.
    files.emplace_back("club3.bin", Level(300.0f, {ClubFrom({Vector2(1000, 300), Vector2(1000, 500), Vector2(800, 500)})}));
    Prepare(files);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Entered in a child process, so this one lives on to enter the next level and finally
        // club3.bin.
        EXPECT_EXIT(Enter(c.level), ExitedNonZero, c.message);
    }
    Enter("club3.bin");
    ASSERT_EQ(All<Club>("Club").size(), 1u);
    Club* club = All<Club>("Club").front();
    EXPECT_EQ(club->GetLinks().size(), 3u);
    // The last link ends at the pivot. It is the second point, (1000, 500), which shows that the
    // third at (800, 500) was left out.
    ExpectNear(club->GetLinks().back()->GetLine().b, Vector2(1000, 500), 0.5f);
}

TEST_F(SwingingPropsTest, TheClubHeadSmashesABreakableBoxAndSwingsOnThroughIt)
{
    // Let go level with its pivot, the head drops on its slack chain and
    // sweeps under the pivot about 240 below it, high over the ground.
    const Vector2 pivot(1500.0f, 600.0f);
    Load(Level(300.0f, {ClubFrom({pivot - Vector2(150.0f, 0.0f), pivot}),
                        Centred(kBreakable, kBreakablePicture, pivot - Vector2(0.0f, 240.0f)),
                        ClubFrom({Vector2(2500.0f, 250.0f), Vector2(2500.0f, 400.0f)})}));
    std::vector<Club*> clubs = All<Club>("Club");
    ASSERT_EQ(clubs.size(), 2u);
    // Tells the two clubs apart by place, not by list order: one head starts near 1350, the other
    // near 2500.
    Club* swinging = clubs[0]->GetHead().GetAABB().GetCentre().x < 2000.0f ? clubs[0] : clubs[1];
    Club* hanging = swinging == clubs[0] ? clubs[1] : clubs[0];
    // Taken before any step, as the reference for the club that must not swing.
    const float still = hanging->GetHead().GetAABB().GetCentre().x;
    ASSERT_EQ(game->GetObjects("DestrBox").size(), 1u);
    ASSERT_LE(StepsUntil([this] { return game->GetObjects("DestrBox").empty(); }, 120), 120);
    float furthest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        // The head's left edge is measured, so passing 1532 means the whole head has gone by the
        // pivot at 1500 and was not stopped by the box.
        furthest = std::max(furthest, swinging->GetHead().GetAABB().min.x);
    }
    EXPECT_GT(furthest, 1500.0f + 32.0f);
    // One straight over the other, it hangs still.
    EXPECT_NEAR(hanging->GetHead().GetAABB().GetCentre().x, still, 2.0f);
}

TEST_F(SwingingPropsTest, TheSpikedBallHurtsAndThrowsBackTheHeroOnceThenSwellsAndBursts)
{
    // Touching the hero's right side at his chest.
    const float side = kHeroHalfWidth + Koluchka::kRadius - 6.0f;
    // The 6 taken off the sum of half width and radius makes the two overlap from the start, so
    // contact comes within a few steps.
    Load(Level(1000.0f, {Centred(kSpikedBall, kSpikedBall, Vector2(1000.0f + side, kGround + 60.0f))}));
    GameInterface* hud = GameInterface::Instance();
    hud->hearts = 3;
    Koluchka* ball = All<Koluchka>("Koluchka").front();
    ASSERT_NE(ball, nullptr);
    // The timer reads -1 until the ball is touched, so leaving that value marks the contact.
    ASSERT_LE(StepsUntil([ball] { return ball->GetBurstTimer() != -1.0f; }, 10), 10);
    const int touched = frame;
    EXPECT_EQ(hud->hearts, 2);
    // Thrown straight back from the contact at 900, in that frame only:
    // standing, he stops himself in the next.
    EXPECT_NEAR(hero->GetVelocity().x, -900.0f, 30.0f);
    Step();
    EXPECT_LT(HeroCentre().x, 1000.0f - 10.0f);
    EXPECT_GT(hero->GetVelocity().x, -100.0f);
    float swell = 1.0f;
    // The list is checked before the ball is read, and the scale is read before the step. Once the
    // ball has gone from the list its pointer must not be used. The limit of 30 frames ends the
    // loop if it never bursts.
    while (frame - touched < 30 && !All<Koluchka>("Koluchka").empty()) {
        swell = std::max(swell, ball->GetDrawScale());
        Step();
    }
    ASSERT_TRUE(All<Koluchka>("Koluchka").empty());
    // The burst comes 0.2 seconds after the touch, with two and a half frames of slack for where
    // the steps fall.
    EXPECT_NEAR((frame - touched) * kDt, 0.2f, 2.5f * kDt);
    EXPECT_NEAR(swell, 1.4f, 0.01f);
    EXPECT_EQ(FramesOf("DestructBox").size(), 1u);
    // Bursting plays its sound but raises no explosion.
    EXPECT_TRUE(blasts.empty());
    Steps(60);
    // Sixty more steps show that the one contact cost one heart and nothing followed.
    EXPECT_EQ(hud->hearts, 2);
}

TEST_F(SwingingPropsTest, AStoneDroppedOnTheSpikedBallBurstsItWithoutABlast)
{
    // The stone starts with its centre 100 above the ball's and falls straight onto it.
    Load(Level(300.0f, {Centred(kSpikedBall, kSpikedBall, Vector2(1000.0f, kGround + 100.0f)),
                        Centred(kStone, kStone, Vector2(1000.0f, kGround + 200.0f))}));
    ASSERT_LE(StepsUntil([this] { return All<Koluchka>("Koluchka").empty(); }, 90), 90);
    EXPECT_TRUE(blasts.empty());
}

// The strip is 18 thick and lies around one edge of the picture: the lower at 0, the upper at 180,
// the right at 90 and the left at -90. On end it is 2 wide, and its height is the picture's plus
// 18 at 90 but minus 18 at -90. A picture 100 high would give 118 and 82.
TEST_F(SwingingPropsTest, SpikesLieAlongTheEdgeTheirTurnPutsDownAndStoodOnEndKeepAWidth)
{
    const struct Case {
        float rotation;
    } cases[] = {{0.0f}, {180.0f}, {90.0f}, {-90.0f}};
    std::vector<LevelWriter::Object> spikes;
    for (size_t i = 0; i < std::size(cases); ++i)
        spikes.push_back(Centred(kThorn, kThorn, Vector2(800.0f + 400.0f * static_cast<float>(i), 600.0f),
                                 cases[i].rotation));
    Load(Level(300.0f, spikes));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float rotation = cases[i].rotation;
        SCOPED_TRACE(rotation);
        const float x = 800.0f + 400.0f * static_cast<float>(i);
        Thorn* thorn = nullptr;
        // The strip is centred on an edge and not on the picture, so the match is loose. With the
        // spikes 400 apart, 200 still cannot pick a neighbour.
        for (Thorn* t : All<Thorn>("Thorn"))
            if (std::fabs(t->GetAABB().GetCentre().x - x) < 200.0f)
                thorn = t;
        ASSERT_NE(thorn, nullptr);
        const Box2 picture = thorn->GetSpriteBox();
        const Box2 strip = thorn->GetAABB();
        const float hy = picture.GetHalfSize().y;
        if (rotation == 0.0f || rotation == 180.0f) {
            const float edge = rotation == 0.0f ? picture.min.y : picture.max.y;
            EXPECT_NEAR(strip.min.y, edge - 9.0f, 0.5f);
            EXPECT_NEAR(strip.max.y, edge + 9.0f, 0.5f);
            EXPECT_NEAR(strip.GetWidth(), picture.GetWidth(), 0.5f);
        } else {
            const float edge = rotation > 0.0f ? picture.max.x : picture.min.x;
            EXPECT_NEAR(strip.GetCentre().x, edge, 0.5f);
            EXPECT_NEAR(strip.GetWidth(), 2.0f, 0.1f);
            EXPECT_NEAR(strip.GetHeight(), rotation > 0.0f ? 2.0f * hy + 18.0f : 2.0f * hy - 18.0f, 0.5f);
        }
    }
}

TEST_F(SwingingPropsTest, TheHeroDroppingOnFloorSpikesIsHurt)
{
    Load(Level(300.0f, {Centred(kThorn, kThorn, Vector2(1000.0f, kGround + SizeOf(kThorn).y * 0.5f))}));
    GameInterface* hud = GameInterface::Instance();
    hud->hearts = 3;
    // The hero is still at his start at 300, far from the spikes, so the hearts must not change
    // yet.
    Steps(10);
    EXPECT_EQ(hud->hearts, 3);
    // Let go 40 above the ground, he comes down on the spikes within these steps.
    StandHero(Vector2(1000.0f, kGround + 40.0f), 30);
    EXPECT_EQ(hud->hearts, 2);
}

}  // namespace
