#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "objects/CrusherWorld.h"
#include "objects/crushers/Press.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "ui/GameInterface.h"

namespace {

// A heavy body (a stone, a barrel) that rests on the ground.
class HeavyBody : public PhysicsBoxObject {
public:
    HeavyBody(const Vector2& min, const Vector2& max) : PhysicsBoxObject(min, max)
    {
        Flatland::ObjectProperties& p = GetObject()->properties;
        p.category = 0x8;
        p.group = 0xf;
        p.exclusion = 0;
        PhysicsSystem::Instance()->Add(this);
    }
};

class PressTest : public CrusherWorld {
protected:
    // A press one tile wide and two high resting on the ground at x.
    static LevelWriter::Object PressAt(float x, float travel, float wait)
    {
        return Tiled("press1.tga", Vector2(x, kGround), 1, 2, travel, wait);
    }

    // The press whose tiles start at x.
    Press* PressNear(float x) const
    {
        for (Press* press : All<Press>("Press"))
            if (std::fabs(press->GetBody()->GetAABB().min.x - (x + 5.0f)) < 1.0f)
                return press;
        return nullptr;
    }

    float Y(const Press* press) const { return press->GetBody()->GetAABB().GetCentre().y; }
};

TEST_F(PressTest, PressesStrikeOutOfStepAndReturnToWait)
{
    const struct Case {
        float x;
        float travel;
        float wait;
        float first_strike;
        // Start above (positive) or below the rest position.
        float start_offset;
        float strike_speed;
    } cases[] = {
        {100, 0, 1, 0.5f, 96.0f, -400.0f},
        {300, 0, 1, 1.5f, 96.0f, -400.0f},
        {500, 0, 0.5f, 0.5f, 96.0f, -400.0f},
        // A negative travel strikes upward.
        {1100, -120, 1, 1.5f, -120.0f, 400.0f},
    };
    std::vector<LevelWriter::Object> presses;
    for (const Case& c : cases)
        presses.push_back(PressAt(c.x, c.travel, c.wait));
    Load(Level(800.0f, presses));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Press* press = PressNear(c.x);
        ASSERT_NE(press, nullptr);
        // Travel 0 is three quarters of the 128-unit body.
        EXPECT_NEAR(press->GetStart().y - press->GetRest().y, c.start_offset, 0.01f);
        EXPECT_NEAR(press->GetRest().y, kGround + kTile, 0.01f);
        EXPECT_NEAR(Y(press), press->GetStart().y, 0.5f);
    }
    // Each press watched at once: its first strike, its fastest speed during
    // it and its speed once it has turned back.
    struct Seen {
        int strike = -1;
        float fastest = 0.0f;
        int turned = -1;
        float returning = 0.0f;
    };
    std::vector<Seen> seen(std::size(cases));
    for (int f = 0; f < 150; ++f) {
        Step();
        for (size_t i = 0; i < std::size(cases); ++i) {
            Press* press = PressNear(cases[i].x);
            Seen& s = seen[i];
            const float vy = press->GetBody()->GetVelocity().y;
            if (press->GetState() == Press::kStriking && s.strike < 0)
                s.strike = frame;
            if (s.strike >= 0 && s.turned < 0 && std::fabs(vy) > std::fabs(s.fastest))
                s.fastest = vy;
            if (s.turned >= 0 && frame == s.turned + 1)
                s.returning = vy;
            if (s.strike >= 0 && s.turned < 0 && press->GetState() == Press::kReturning) {
                s.turned = frame;
                EXPECT_NEAR(Y(press), press->GetRest().y, 0.01f) << cases[i].x;
            }
        }
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(static_cast<float>(seen[i].strike) * kDt, c.first_strike, 0.02f);
        EXPECT_NEAR(seen[i].fastest, c.strike_speed, 1.0f);
        EXPECT_NEAR(seen[i].returning, -0.5f * c.strike_speed, 1.0f);
    }
    // Each press is back at its start and waits there again.
    Press* first = PressNear(500);
    ASSERT_EQ(StepsUntil([first] { return first->GetState() == Press::kWaiting; }, 120) < 120, true);
    EXPECT_NEAR(Y(first), first->GetStart().y, 4.0f);
    EXPECT_GE(FramesOf("PressUpEnd").size(), 4u);
    EXPECT_GE(FramesOf("PressHit").size(), 4u);
}

TEST_F(PressTest, WaitZeroStrikesAgainOneFrameAfterItIsBack)
{
    Load(Level(800.0f, {PressAt(100, 0, 0)}));
    Press* press = PressNear(100);
    ASSERT_NE(press, nullptr);
    StepsUntil([press] { return press->GetState() == Press::kReturning; }, 120);
    StepsUntil([press] { return press->GetState() == Press::kWaiting; }, 120);
    Step();
    EXPECT_EQ(press->GetState(), Press::kStriking);
}

TEST_F(PressTest, AHeavyBodySetsOffOneBlastAndSendsThePressBack)
{
    // The first heavy hit of a run is heard, whatever the game time.
    Press::last_blast = -std::numeric_limits<float>::infinity();
    // Both strike together, each onto a stone.
    Load(Level(800.0f, {PressAt(100, 0, 1), PressAt(500, 0, 1)}));
    Press* left = PressNear(100);
    Press* right = PressNear(500);
    HeavyBody leftStone(Vector2(110.0f, kGround), Vector2(150.0f, kGround + 40.0f));
    HeavyBody rightStone(Vector2(510.0f, kGround), Vector2(550.0f, kGround + 40.0f));
    StepsUntil([this] { return !blasts.empty(); }, 90);
    ASSERT_EQ(blasts.size(), 1u);
    const Blast blast = blasts.front();
    EXPECT_FLOAT_EQ(blast.radius, 20.0f);
    Press* struck = blast.source == left ? left : right;
    ASSERT_TRUE(blast.source == left || blast.source == right);
    PhysicsBoxObject& stone = struck == left ? leftStone : rightStone;
    EXPECT_LT((blast.centre - stone.GetAABB().GetCentre()).Length(), 5.0f);
    // Back at once, well above the rest position it did not reach.
    Step();
    EXPECT_EQ(struck->GetState(), Press::kReturning);
    EXPECT_GT(Y(struck), struck->GetRest().y + 30.0f);
    EXPECT_GT(struck->GetBody()->GetVelocity().y, 0.0f);
    // The other press touches its stone in the same 0.2 s and raises
    // nothing; once they are over, a heavy hit is heard again.
    Steps(30);
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_NE(blasts[1].source, blast.source);
    EXPECT_GE(static_cast<float>(blasts[1].frame - blast.frame) * kDt, 0.2f);
    EXPECT_LT(static_cast<float>(blasts[1].frame - blast.frame) * kDt, 0.25f);
}

TEST_F(PressTest, TheHeroUnderAStrikeDiesAndBesideItLives)
{
    const struct {
        const char* where;
        float feet_x;
        bool dies;
    } cases[] = {
        {"under", 164.0f, true},
        // Touching its side.
        {"beside", 247.0f, false},
    };
    std::vector<std::pair<std::string, LevelWriter>> files;
    for (const auto& c : cases)
        // At rest its bottom is below the head of a hero standing under it.
        files.emplace_back(std::string(c.where) + ".bin",
                           Level(c.feet_x, {Tiled("press1.tga", Vector2(100.0f, kGround + 50.0f), 2, 1, 100.0f, 1.0f)}));
    Prepare(files);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Enter(std::string(c.where) + ".bin");
        GameInterface::Instance()->hearts = 3;
        Steps(60);
        EXPECT_EQ(hero->IsDead(), c.dies);
    }
}

TEST_F(PressTest, AStrikeCrushesAnEnemyUnderItAndSendsThePressBack)
{
    Load(Level(400.0f, {Tiled("press1.tga", Vector2(100.0f, kGround + 50.0f), 2, 1, 100.0f, 1.0f),
                         SnailAt(100.0f + kTile - 32.0f)}));
    Snail* snail = TheSnail();
    ASSERT_NE(snail, nullptr);
    Press* press = PressNear(100.0f);
    ASSERT_NE(press, nullptr);
    ASSERT_LE(StepsUntil([snail] { return snail->state == Snail::kDying; }, 180), 180);
    // Heard on that frame, once a point of contact.
    const std::vector<int> hits = FramesOf("PressHit");
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), frame);
    EXPECT_EQ(hits.back(), frame);
    EXPECT_EQ(press->GetState(), Press::kReturning);
}

TEST_F(PressTest, AWaitingPressCarriesTheHeroStandingOnIt)
{
    Load(Level(800.0f, {Tiled("press1.tga", Vector2(100.0f, kGround), 3, 1, 0.0f, 1.0f)}));
    Press* press = PressNear(100);
    ASSERT_NE(press, nullptr);
    const float top = press->GetBody()->GetAABB().max.y;
    // Still waiting: it strikes after half a second.
    StandHero(Vector2(196.0f, top), 25);
    ASSERT_EQ(press->GetState(), Press::kWaiting);
    EXPECT_NEAR(Feet(), top, 3.0f);
    EXPECT_TRUE(hero->CanJump());
    EXPECT_FALSE(hero->IsDead());
}

}  // namespace
