// The bat, the frog, the spiders and the web.
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyWorld.h"
#include "effects/particles/Particle.h"
#include "enemies/Batman.h"
#include "enemies/Fish.h"
#include "enemies/Frog.h"
#include "enemies/Spider.h"
#include "enemies/Spider2.h"
#include "enemies/Web.h"
#include "effects/decoration/Rope.h"
#include "support/ExitStatus.h"
#include "support/VectorNear.h"
#include "ui/GameInterface.h"

namespace {

// Exercises the bat, frog, spiders, fish and web by stepping a small level frame by frame and
// reading the enemies' public state. Apart from the path smoothing test, the tests build their
// level with Start, which also runs 15 frames, so enemies may have moved before the first check.
// Enemies are then fetched by class name and driven by blasts on the game's explosion event, by
// direct calls such as Attack or Kill, or by moving the hero. Sounds and kills are counted
// afterwards to show that a second blow on a dying enemy adds nothing.
class FlyersTest : public EnemyWorld {
protected:
    // The pack's flyers stand in a 64 x 64 picture.
    static constexpr float kHalf = 32.0f;

    // Raises the game's own explosion event instead of calling an enemy, so the reach is judged by
    // the listeners. The tests read the result straight after the call, without a frame between.
    void Blast(const Vector2& centre, float radius) { game->explosion.Raise(nullptr, centre, radius); }

    // Live plain particles drawn with the picture.
    static int PlainParticles(const std::string& picture)
    {
        // The cast gives null for a particle of another kind, and the && then keeps its sprite
        // from being read.
        int n = 0;
        for (BaseParticle* p : ParticleManager::Instance()->GetParticles()) {
            const auto* plain = dynamic_cast<const Particle*>(p);
            n += plain && plain->sprite.name == picture ? 1 : 0;
        }
        return n;
    }

    // The middle of the hero's bounding box, which need not be the point that GetPos returns.
    Vector2 HeroCentre() const { return hero->GetAABB().GetCentre(); }

    // Takes several corners, for enemies whose record holds more than one point: a frog's landing
    // points, the ends of a fish's stretch or of a spider's thread. Corners are the picture's
    // lower left, so the point meant lies kHalf further right and up.
    static LevelWriter::Object Flyer(const std::string& key, const std::string& picture, std::vector<Vector2> corners)
    {
        return LevelWriter::Placed(key, picture, std::move(corners), 1);
    }
};

// The hero is about 430 units from the bat when 350 aside and 250 below, and about 383 when 290
// aside. The first must leave it asleep and the second must wake it.
TEST_F(FlyersTest, ABatSleepsWithTheHeroFarAsideAndTakesOffTowardHimWhenHeComesClose)
{
    // About 250 over the middle of the hero standing on the ground, far aside.
    const Vector2 roost(700.0f, kGround + 57.0f + 250.0f);
    // Enemy expects a corner, so half the picture is taken off to put the bat's middle on the
    // roost.
    Start(Flat({Enemy("batman.tga", roost - Vector2(kHalf, kHalf))}));
    Batman* bat = First<Batman>("Batman");
    ASSERT_NE(bat, nullptr);
    ASSERT_EQ(bat->state, Batman::kAsleep);
    const Vector2 c = bat->GetAABB().GetCentre();
    // The hero is held where he stands, 350 aside of the bat.
    const auto holdHero = [&](float aside) {
        // MoveTo sets the hero's position, not his middle. Adding the difference between the two
        // makes his middle land exactly the given distance left of the bat, while his height stays
        // as it is.
        const Vector2 offset = hero->GetPos() - HeroCentre();
        hero->MoveTo(Vector2(c.x - aside + offset.x, hero->GetPos().y));
        hero->SetVelocity(Vector2(0.0f, 0.0f));
    };
    // He is put back before each frame so that no drift adds up over the 30 frames.
    for (int i = 0; i < 30; ++i) {
        holdHero(350.0f);
        Frame();
    }
    // Checks the scene itself first: a hero standing at another height would make the sleeping bat
    // prove nothing.
    EXPECT_NEAR(c.y - HeroCentre().y, 250.0f, 10.0f);
    EXPECT_NEAR(c.x - HeroCentre().x, 350.0f, 5.0f);
    EXPECT_EQ(bat->state, Batman::kAsleep);
    ExpectNear(bat->GetAABB().GetCentre(), c, 1.0f);

    // A single frame at the shorter distance has to be enough, and the direction is -1 because the
    // hero is on the bat's left.
    holdHero(290.0f);
    Frame();
    EXPECT_EQ(bat->state, Batman::kFlying);
    EXPECT_EQ(bat->direction, -1.0f);
    // Its loop reaches down and out toward the hero's side.
    Vector2 lowest = c;
    // The smallest x and the smallest y are kept separately, so they may come from different
    // moments of the loop.
    for (int i = 0; i < 120; ++i) {
        Frame();
        lowest.x = std::min(lowest.x, bat->GetAABB().GetCentre().x);
        lowest.y = std::min(lowest.y, bat->GetAABB().GetCentre().y);
    }
    EXPECT_LT(lowest.x, c.x - 100.0f);
    EXPECT_LT(lowest.y, c.y - 100.0f);
}

// With a radius of 100 a bat 130 away dies and one 150 away sleeps on, so the reach goes beyond
// the radius by 30 to 50 units.
TEST_F(FlyersTest, ABlastOfRadius100KillsABat130AwayButNot150Away)
{
    // High over the hero, out of his reach, so that they stay asleep.
    Start(Flat({Enemy("batman.tga", Vector2(600.0f, 700.0f)), Enemy("batman.tga", Vector2(900.0f, 700.0f))}));
    const std::vector<Batman*> bats = All<Batman>("Batman");
    ASSERT_EQ(bats.size(), 2u);
    // Both centres are taken before the first blast, because the bat that is hit starts to move.
    // The blasts go off on the outer sides, at about x 502 and 1082, so each is over 400 units
    // from the other bat.
    const Vector2 near = bats[0]->GetAABB().GetCentre(), far = bats[1]->GetAABB().GetCentre();
    Blast(near - Vector2(130.0f, 0.0f), 100.0f);
    Blast(far + Vector2(150.0f, 0.0f), 100.0f);
    EXPECT_EQ(bats[0]->state, Batman::kDying);
    EXPECT_EQ(bats[1]->state, Batman::kAsleep);
    EXPECT_EQ(Kills(), 1);
    // Thrown away from the blast.
    EXPECT_GT(bats[0]->GetVelocity().x, 0.0f);
    // A second blast does not count it again.
    Blast(near - Vector2(100.0f, 0.0f), 100.0f);
    EXPECT_EQ(Kills(), 1);
}

TEST_F(FlyersTest, SmoothingAClosedPathKeepsItClosedAndRoundsItsCorners)
{
    // Two rounds of cutting turn the 4 corners into 4 * 3 * 3 = 36 points.
    std::deque<Vector2> square = {Vector2(0, 0), Vector2(100, 0), Vector2(100, 100), Vector2(0, 100)};
    SmotchPathCicle(square, 2, 8);
    // Each cut triples the points.
    ASSERT_EQ(square.size(), 36u);
    Vector2 mean;
    float nearest = 1e9f;
    for (const Vector2& p : square) {
        // The weight of 1/36 holds only for the size asserted above. Even cutting on all four
        // sides must leave the mean at the square's middle.
        mean += p * (1.0f / 36.0f);
        nearest = std::min(nearest, (p - Vector2(0, 0)).Length());
    }
    ExpectNear(mean, Vector2(50.0f, 50.0f), 1e-2f);
    // No point is left at a corner.
    EXPECT_GT(nearest, 10.0f);
}

// Five entries serve three points: the list runs A, B, C, B, C and then starts over. From the
// second entry the landings are C, B, C, A, B and again C, B, C, A.
TEST_F(FlyersTest, AFrogOnThreePointsLandsInItsJumpListOrder)
{
    const std::vector<Vector2> corners = {Vector2(150.0f, 300.0f), Vector2(350.0f, 300.0f), Vector2(550.0f, 300.0f)};
    Start(Flat({Flyer("frog.tga", "frog.tga", corners)}));
    Frog* frog = First<Frog>("Frog");
    ASSERT_NE(frog, nullptr);
    ASSERT_EQ(frog->jumpPoints.size(), 5u);
    // Names a point by the first three entries of the list, which are the distinct ones. A point
    // matching none gives '?', which shows up in the compared string.
    const auto pointOf = [&](const Vector2& p) {
        for (size_t i = 0; i < 3; ++i)
            if ((p - frog->jumpPoints[i]).Length() < 0.5f)
                return static_cast<char>('A' + i);
        return '?';
    };
    // A new frog rests on its second point, facing the third.
    EXPECT_EQ(pointOf(frog->jumpFrom), 'B');
    std::string landings;
    // Read before the loop, so that the resting point is not taken for a landing.
    int index = frog->jumpIndex;
    // The frame limit lets a frog that is stuck fail on the comparison below instead of looping
    // for ever.
    for (int frame = 0; frame < 2400 && landings.size() < 9; ++frame) {
        Frame();
        if (frog->jumpIndex != index) {
            index = frog->jumpIndex;
            // Once the index has moved on, jumpFrom holds the point just landed on.
            landings += pointOf(frog->jumpFrom);
        }
    }
    EXPECT_EQ(landings, "CBCABCBCA");
    EXPECT_TRUE(frog->alive);
}

TEST_F(FlyersTest, AFrogsLeapOf200TakesASecondAndRises140OverTheChord)
{
    const std::vector<Vector2> corners = {Vector2(150.0f, 300.0f), Vector2(350.0f, 300.0f), Vector2(550.0f, 300.0f)};
    Start(Flat({Flyer("frog.tga", "frog.tga", corners)}));
    Frog* frog = First<Frog>("Frog");
    ASSERT_NE(frog, nullptr);
    // The first leap, B to C.
    ASSERT_NEAR((frog->jumpTo - frog->jumpFrom).Length(), 200.0f, 1e-3f);
    const float chord = frog->jumpFrom.y;
    int airborne = 0;
    float rise = 0.0f, arcRise = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        // Sampled before the frame runs, so a frame counts as airborne when the frog enters it
        // neither waiting nor turning. The first frame after the leap ends the loop, and a second
        // leap is never measured.
        const bool leaping = frog->waitTimer == 0.0f && frog->turnTimer == 0.0f && frog->jumpLeft > 0.0f;
        if (!leaping && airborne > 0)
            break;
        Frame();
        if (leaping) {
            ++airborne;
            // Two heights are tracked: the body's, which physics moves, and the ideal arc's. That
            // is why the body gets a tolerance of 15 below and the arc only 1.
            rise = std::max(rise, frog->GetAABB().GetCentre().y + 5.0f - chord);
            arcRise = std::max(arcRise, frog->ArcPoint().y - chord);
        }
    }
    EXPECT_NEAR(airborne * kDt, 1.0f, 2.0f * kDt);
    EXPECT_NEAR(arcRise, 140.0f, 1.0f);
    // The body follows the arc closely.
    EXPECT_NEAR(rise, 140.0f, 15.0f);
    // The first argument picks a speed between the other two: 5 gives the lower bound 10, 100
    // gives the upper bound 700, and 40 lands halfway, at (10 + 700) / 2 = 355.
    EXPECT_EQ(CalcVel2(5.0f, 10.0f, 700.0f), 10.0f);
    EXPECT_EQ(CalcVel2(40.0f, 10.0f, 700.0f), 355.0f);
    EXPECT_EQ(CalcVel2(100.0f, 10.0f, 700.0f), 700.0f);
}

TEST_F(FlyersTest, AStompKillsTheFrogOnceAndNothingElseHarmsIt)
{
    Start(Flat({Flyer("frog.tga", "frog.tga", {Vector2(400.0f, kGround + 10.0f), Vector2(550.0f, kGround + 10.0f)})}));
    Frog* frog = First<Frog>("Frog");
    ASSERT_NE(frog, nullptr);
    // None of these four ways of dying may change the frog's state; only the Attack further down
    // does.
    frog->Kill(frog->GetPos());
    frog->KillNogi(frog->GetPos());
    static_cast<AbstarctFrag*>(frog)->OnWater(frog->GetPos(), 2);
    frog->KillMass(frog->GetPos(), Vector2(0.0f, -100.0f));
    EXPECT_EQ(frog->state, Frog::kAlive);
    // Clears what was held so far, so that the count below covers the two attacks alone.
    ForgetSounds();
    frog->Attack(frog->GetPos() + Vector2(0.0f, 20.0f));
    frog->Attack(frog->GetPos() + Vector2(0.0f, 20.0f));
    EXPECT_EQ(frog->state, Frog::kDying);
    EXPECT_EQ(Played("FrogDead"), 1);
    EXPECT_EQ(Kills(), 1);
}

TEST_F(FlyersTest, AThreadSpiderRecordWithThreeFramePointsIsFatal)
{
    // The renderer and the sound kit run threads: the child starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child process only. The broken record is a spare one, so the level
    // itself loads and the exit comes from Spawn.
    EXPECT_EXIT(
        {
            Start(Flat({}), {Flyer("spider2.tga", "spider.tga",
                                   {Vector2(700.0f, 500.0f), Vector2(700.0f, 400.0f), Vector2(700.0f, 300.0f)})});
            Spawn<Spider2>(0, "Spider2");
        },
        ExitedNonZero, "Spider2 Frames size != 2");
}

TEST_F(FlyersTest, AThreadSpiderSwingsUnderItsAnchorAndLeavesATwentyPointRopeWhenKilled)
{
    // The two corners give the thread's ends, (632, 452) above and (632, 332) below, 120 units
    // apart.
    Start(Flat({Flyer("spider2.tga", "spider.tga", {Vector2(600.0f, 420.0f), Vector2(600.0f, 300.0f)})}));
    Spider2* spider = First<Spider2>("Spider2");
    ASSERT_NE(spider, nullptr);
    // The thread's soft hinges sag under the swinging spider.
    const Vector2 anchor(600.0f + kHalf, 420.0f + kHalf);
    ExpectNear(spider->UpperEnd(), anchor, 40.0f);
    float left = anchor.x, right = anchor.x;
    // In every frame the lower end must hang more than 60 below the anchor, while over the whole
    // run it must pass 20 units to either side of it.
    for (int i = 0; i < 180; ++i) {
        Frame();
        left = std::min(left, spider->LowerEnd().x);
        right = std::max(right, spider->LowerEnd().x);
        EXPECT_LT(spider->LowerEnd().y, anchor.y - 60.0f);
    }
    ExpectNear(spider->UpperEnd(), anchor, 40.0f);
    EXPECT_LT(left, anchor.x - 20.0f);
    EXPECT_GT(right, anchor.x + 20.0f);

    // The rope is registered under the class name Lantern. None may exist yet, or the one found
    // after the kill could be another.
    ASSERT_TRUE(All<Rope>("Lantern").empty());
    spider->Attack(spider->GetPos() + Vector2(0.0f, 20.0f));
    EXPECT_EQ(spider->state, Spider::kDead);
    EXPECT_EQ(Kills(), 1);
    const std::vector<Rope*> ropes = All<Rope>("Lantern");
    ASSERT_EQ(ropes.size(), 1u);
    ASSERT_EQ(ropes.front()->GetChain().size(), 20u);
    ExpectNear(ropes.front()->GetChain().front(), spider->UpperEnd(), 1.0f);
    // A second death leaves no second rope.
    spider->Attack(spider->GetPos());
    EXPECT_EQ(All<Rope>("Lantern").size(), 1u);
    for (int i = 0; i < 30; ++i)
        Frame();
    // Half a second later the rope's first point is still near the anchor, so the rope hangs there
    // and does not fall.
    ExpectNear(ropes.front()->GetChain().front(), anchor, 40.0f);
}

TEST_F(FlyersTest, ASpiderHoversAroundItsHomeAndIsKilledOnceByABlast)
{
    Start(Flat({Flyer("spider.tga", "spider.tga", {Vector2(600.0f, 400.0f)})}));
    Spider* spider = First<Spider>("Spider");
    ASSERT_NE(spider, nullptr);
    float farthest = 0.0f;
    Vector2 start = spider->GetAABB().GetCentre(), moved = start;
    for (int i = 0; i < 180; ++i) {
        Frame();
        moved = spider->GetAABB().GetCentre();
        farthest = std::max(farthest, (moved - spider->home).Length());
    }
    // The sum passes if the spider ended away from where it began or at any time strayed from its
    // home, so a wander that happens to end at its start still counts.
    EXPECT_GT((moved - start).Length() + farthest, 10.0f);
    // The body may overshoot the radius it wanders in, hence the 40 units of slack.
    EXPECT_LT(farthest, spider->wanderRadius + 40.0f);
    // The blast is 60 from the centre with a radius of 50, so it is the body's own extent that
    // brings it into reach.
    Blast(moved + Vector2(60.0f, 0.0f), 50.0f);
    EXPECT_EQ(spider->state, Spider::kDead);
    Blast(moved + Vector2(60.0f, 0.0f), 50.0f);
    EXPECT_EQ(Kills(), 1);
}

TEST_F(FlyersTest, AFishSwimsToAndFroAtItsHeightAndLeapsWithSprayUnlessTaggedNotTo)
{
    // The two fish differ only in height and tag, and the checks rely on All returning them in the
    // order they are placed.
    LevelWriter::Object leaper = Flyer("fish.tga", "fish.tga", {Vector2(300.0f, 250.0f), Vector2(600.0f, 250.0f)});
    LevelWriter::Object calm = Flyer("fish.tga", "fish.tga", {Vector2(300.0f, 450.0f), Vector2(600.0f, 450.0f)});
    calm.record.tag = "[NoJump]";
    Start(Flat({leaper, calm}));
    const std::vector<Fish*> fish = All<Fish>("Fish");
    ASSERT_EQ(fish.size(), 2u);
    bool leapt = false, calmLeapt = false;
    int spray = 0, turns = 0;
    float highest = 0.0f, calmDepth = 0.0f;
    float direction = fish[1]->direction;
    for (int i = 0; i < 360; ++i) {
        Frame();
        leapt = leapt || fish[0]->state == Fish::kLeaping;
        // Any state but swimming counts against the calm fish, not just a leap.
        calmLeapt = calmLeapt || fish[1]->state != Fish::kSwimming;
        if (fish[0]->state == Fish::kLeaping)
            spray = std::max(spray, PlainParticles("fish_particle1.tga"));
        highest = std::max(highest, fish[0]->GetAABB().GetCentre().y - fish[0]->swimHeight);
        calmDepth = std::max(calmDepth, std::fabs(fish[1]->GetAABB().GetCentre().y - fish[1]->swimHeight));
        // Each change of direction since the last frame is one turn. In 360 frames, six seconds,
        // the fish covers about 900 units, three times its stretch, which leaves room for the two
        // turns asked for.
        turns += fish[1]->direction != direction ? 1 : 0;
        direction = fish[1]->direction;
    }
    EXPECT_TRUE(leapt);
    EXPECT_GT(spray, 0);
    EXPECT_GT(highest, 60.0f);
    EXPECT_FALSE(calmLeapt);
    EXPECT_LT(calmDepth, 3.0f);
    // 150 a second over a stretch of 300: it turns at each end.
    EXPECT_GE(turns, 2);
    const float left = fish[1]->swimLeft, right = fish[1]->swimRight;
    EXPECT_NEAR(right - left, 300.0f, 1e-3f);
}

TEST_F(FlyersTest, AFishTouchedWhileLeapingHurtsTheHeroAndIsKnockedBackAndAStompKillsItOnce)
{
    Start(Flat({Flyer("fish.tga", "fish.tga", {Vector2(300.0f, 250.0f), Vector2(600.0f, 250.0f)})}));
    Fish* fish = First<Fish>("Fish");
    ASSERT_NE(fish, nullptr);
    GameInterface* hud = GameInterface::Instance();
    hud->hearts = 3;
    // Swimming, a touch is harmless, and water does not harm it.
    fish->OnPakoNonDownCD(hero->GetPos());
    static_cast<AbstarctFrag*>(fish)->OnWater(fish->GetPos(), 2);
    EXPECT_EQ(hud->hearts, 3);
    EXPECT_EQ(fish->state, Fish::kSwimming);
    // A leap comes in its own time, so the loop waits for one, and the assertion after it reports
    // a fish that never left the water.
    for (int i = 0; i < 200 && fish->state != Fish::kLeaping; ++i)
        Frame();
    ASSERT_EQ(fish->state, Fish::kLeaping);
    // Kept from before the touch, since being knocked back reverses the direction.
    const float direction = fish->direction;
    fish->OnPakoNonDownCD(hero->GetPos());
    EXPECT_EQ(hud->hearts, 2);
    EXPECT_EQ(fish->state, Fish::kKnockedBack);
    EXPECT_EQ(fish->direction, -direction);

    ForgetSounds();
    // The attack kills, and the Kill after it meets a fish already dying, which must add neither a
    // sound nor a kill.
    fish->Attack(fish->GetPos() + Vector2(0.0f, 20.0f));
    fish->Kill(fish->GetPos());
    EXPECT_EQ(fish->state, Fish::kDying);
    EXPECT_EQ(Played("FishDead"), 1);
    EXPECT_EQ(Kills(), 1);
}

TEST_F(FlyersTest, AWebOnlyDrawsItsPicture)
{
    Start(Flat({LevelWriter::Placed("web.tga", "web.tga", {Vector2(500.0f, 200.0f)}, -1)}));
    Web* web = First<Web>("Web");
    ASSERT_NE(web, nullptr);
    GameInterface* hud = GameInterface::Instance();
    hud->hearts = 3;
    const Box2 box = web->GetSpriteBox();
    // The hero held in the middle of the web: it neither hurts him nor
    // moves, and it stays in the level, seen.
    for (int i = 0; i < 30; ++i) {
        // He is put back before each frame because he would otherwise fall out of the web.
        hero->MoveTo(box.GetCentre());
        hero->SetVelocity(Vector2(0.0f, 0.0f));
        Frame();
    }
    EXPECT_EQ(hud->hearts, 3);
    ExpectNear(web->GetSpriteBox().min, box.min);
    ExpectNear(web->GetSpriteBox().max, box.max);
    EXPECT_TRUE(web->alive);
    EXPECT_TRUE(web->seen);
}

}  // namespace
