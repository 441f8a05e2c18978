/*
 * Checks when a pick-up is taken, how its effect reaches the hero or the display, and how a little
 * bomb bursts. Pick-ups are made in code near the hero and are either touched by running frames or
 * taken by calling OnPakoCD directly. Most effects come only after an icon has flown for a third
 * of a second, so the tests check once at the touch and again after the flight. Doughnut and
 * crystal act at once. Blasts are observed through a listener on the game's explosion event.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/events/DelegateProvider.h"
#include "player/PlayersManager.h"
#include "hero/pickups/BotyBonus.h"
#include "hero/pickups/FlyBonus.h"
#include "hero/pickups/HeartBonus.h"
#include "hero/pickups/LifeBonus.h"
#include "hero/pickups/LittleBomb.h"
#include "hero/pickups/MagnitBonus.h"
#include "hero/pickups/PonchikBonus.h"
#include "hero/pickups/ScoreBonus.h"
#include "hero/pickups/UndeadBonus.h"
#include "support/HeroSoundWorld.h"
#include "effects/particles/ParticleManager.h"
#include "ui/GameInterface.h"
#include "world/ScoreSystem.h"
#include "world/Messager.h"

namespace {

const Vector2 kFlat(2720.0f, 100.0f);

// Writes down every blast of the world.
class BlastLog {
public:
    // Only blasts raised after this registration are recorded, so a test creates the log before
    // its bomb.
    explicit BlastLog(Game& game) { game.explosion.Add(delegates.NewDelegate(this, &BlastLog::OnExplore)); }
    void OnExplore(GameObject* source, const Vector2&, float radius)
    {
        sources.push_back(source);
        radii.push_back(radius);
    }

    // Kept for comparing identity only; the tests never follow these pointers.
    std::vector<GameObject*> sources;
    std::vector<float> radii;

private:
    DelegateProvider delegates;
};

class BonusPickupTest : public HeroSoundWorld {
protected:
    void SetUp() override
    {
        HeroSoundWorld::SetUp();
        LoadLevel(0);
        PlaceHero(kFlat);
        hud = GameInterface::Instance();
        ASSERT_NE(hud, nullptr);
        hud->SetEnergyCount(0);
    }

    Vector2 HeroCentre() const { return hero->GetAABB().GetCentre(); }

    // Works for pick-ups built from a place, a velocity and a number. Without an offset the
    // pick-up overlaps the hero and is taken as soon as its delay allows. Tests that call OnPakoCD
    // themselves place it 200 units higher, so that theirs is the only touch.
    template <class T>
    T* Make(const Vector2& offset = Vector2(0.0f, 0.0f))
    {
        T* bonus = new T(HeroCentre() + offset, Vector2(0.0f, 0.0f), 1);
        game->Add(bonus);
        return bonus;
    }

    // Frames until the condition holds, at most limit; limit + 1 otherwise.
    int FramesUntil(const std::function<bool()>& condition, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (condition())
                return frame;
        }
        return limit + 1;
    }

    GameInterface* hud = nullptr;
};

TEST_F(BonusPickupTest, APickUpIsTakenOnlyOnceItsDelayIsOver)
{
    hud->hearts = 1;
    HeartBonus* heart = Make<HeartBonus>();
    // Touching the hero from the start, it waits out its 0.05 s.
    Frames(2);
    // Two frames are about 0.033 s, still short of the delay; the fourth frame, at 0.067 s, is
    // past it.
    EXPECT_TRUE(heart->alive);
    EXPECT_EQ(hud->hearts, 1);
    const int more = FramesUntil([heart] { return !heart->alive; }, 3);
    EXPECT_LE(more, 2);
    // Its icon flies into the display, which counts it on arrival.
    EXPECT_EQ(hud->hearts, 1);
    EXPECT_EQ(hud->flyIcons.size(), 1u);
    const int flight = FramesUntil([this] { return hud->hearts == 2; }, 60);
    EXPECT_NEAR(flight * kDt, 1.0f / 3.0f, 1.5f * kDt);
}

TEST_F(BonusPickupTest, ABarrelsPickUpWithoutDelayIsTakenAtItsFirstUpdate)
{
    const int lives = hud->lives;
    LifeBonus* life = Make<LifeBonus>();
    // Has to be cleared before the first update, which would otherwise start to wait out the
    // delay.
    life->pick_delay = 0.0f;
    Frame();
    EXPECT_FALSE(life->alive);
    // A third of a second is 20 frames at 60 a second; one more allows for rounding.
    Frames(21);
    EXPECT_EQ(hud->lives, lives + 1);
}

TEST_F(BonusPickupTest, TheIconArrivesAThirdOfASecondAfterTheTouch)
{
    BotyBonus* boots = Make<BotyBonus>(Vector2(0.0f, 200.0f));
    boots->OnPakoCD();
    EXPECT_TRUE(boots->IsFlying());
    const int frames = FramesUntil([this] { return hero->boty_time > 0.0f; }, 60);
    EXPECT_NEAR(frames * kDt, 1.0f / 3.0f, 1.5f * kDt);
    // The boots themselves fly and are gone once their bonus has started.
    EXPECT_FALSE(boots->alive);
}

TEST_F(BonusPickupTest, TwoBootsGiveThirtySecondsAndASecondTouchIsIgnored)
{
    for (int i = 0; i < 2; ++i) {
        BotyBonus* boots = Make<BotyBonus>(Vector2(0.0f, 200.0f));
        boots->OnPakoCD();
        // The second touch meets boots already on their way, and must not add to the time.
        boots->OnPakoCD();
    }
    // Both pairs are touched in the same frame and arrive together, so the wait stops with the
    // full 30 s, before any of it has run off.
    FramesUntil([this] { return hero->boty_time > 0.0f; }, 60);
    EXPECT_NEAR(hero->boty_time, 30.0f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(hero->boty_time, 30.0f - 30 * kDt, 1e-3f);
}

TEST_F(BonusPickupTest, TheTimedKindsStartTheirBonusOnArrival)
{
    const struct {
        // The pick-up is made inside the loop, not with the table, so the kinds do not act on the
        // hero together.
        std::function<BaseBonus*()> make;
        std::function<float()> timer;
    } cases[] = {
        {[this] { return Make<MagnitBonus>(Vector2(0.0f, 200.0f)); }, [this] { return hero->magnit_time; }},
        {[this] { return Make<UndeadBonus>(Vector2(0.0f, 200.0f)); }, [this] { return hero->imm_time; }},
        {[this] { return Make<FlyBonus>(Vector2(0.0f, 200.0f)); }, [this] { return hero->fly_flag; }},
    };
    for (const auto& c : cases) {
        BaseBonus* bonus = c.make();
        SCOPED_TRACE(bonus->GetClassName());
        bonus->OnPakoCD();
        // The touch alone starts nothing; the 25 frames that follow outlast the 20 of the flight.
        EXPECT_EQ(c.timer(), 0.0f);
        Frames(25);
        EXPECT_GT(c.timer(), 0.0f);
    }
}

TEST_F(BonusPickupTest, OnlyTheFlightPickUpShowsTheFlightMessage)
{
    const struct {
        std::function<BaseBonus*()> make;
        const char* sound;
        const char* message;
    } cases[] = {
        {[this] { return Make<FlyBonus>(Vector2(0.0f, 200.0f)); }, "BonusFly", "Fly Bonus"},
        {[this] { return Make<BotyBonus>(Vector2(0.0f, 200.0f)); }, "BonusAcc", "Acc Bonus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Empties the queue, so that the single message found below belongs to this pick-up.
        Messager::Instance()->HideAll();
        c.make()->OnPakoCD();
        // No frame has run yet: sound and message belong to the touch, not to the arrival.
        EXPECT_TRUE(PlayedSur(c.sound));
        ASSERT_EQ(Messager::Instance()->GetQueue().size(), 1u);
        EXPECT_EQ(Messager::Instance()->GetQueue().front().text, c.message);
    }
}

TEST_F(BonusPickupTest, ADoughnutGivesEightHeartsAtOnceAndNeverFlies)
{
    // Nine slots, so that eight hearts show apart from a full refill.
    PlayersManager players;
    players.hslots = 9;
    const struct {
        int before;
        int after;
    } cases[] = {{0, 8}, {1, 9}, {5, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        hud->hearts = c.before;
        PonchikBonus* doughnut = Make<PonchikBonus>(Vector2(0.0f, 200.0f));
        doughnut->OnPakoCD();
        EXPECT_EQ(hud->hearts, c.after);
        EXPECT_FALSE(doughnut->alive);
        EXPECT_FALSE(doughnut->IsFlying());
    }
    // Longer than an icon's flight, so a late arrival that started a bonus would show.
    Frames(30);
    EXPECT_EQ(hero->boty_time, 0.0f);
}

TEST_F(BonusPickupTest, TheMagnetWaitsOutThePickUpDelay)
{
    hero->magnit_time = 15.0f;
    BotyBonus* boots = Make<BotyBonus>(Vector2(300.0f, 0.0f));
    Frame();
    // After one frame, 0.017 s, the delay of 0.05 s still holds off the magnet. After five, 0.083
    // s, the boots move left toward the hero, hence the negative speed.
    EXPECT_GT(boots->GetVelocity().x, -1.0f);
    Frames(4);
    EXPECT_LT(boots->GetVelocity().x, -300.0f);
}

TEST_F(BonusPickupTest, ACrystalScoresFiftyPoints)
{
    ScoreBonus* crystal = Make<ScoreBonus>();
    crystal->pick_delay = 0.0f;
    // Read before the frame in which the crystal is taken, so the difference is its value alone.
    const unsigned score = ScoreSystem::Instance()->GetAbsolute();
    Frame();
    EXPECT_FALSE(crystal->alive);
    EXPECT_EQ(ScoreSystem::Instance()->GetAbsolute(), score + 50);
    EXPECT_TRUE(PlayedSur("Crystall"));
}

TEST_F(BonusPickupTest, ALittleBombBurstsOnceWithRadiusSixtyAtItsFirstContact)
{
    BlastLog blasts(*game);
    // Beside the hero, just above the ground: it lands at once.
    LittleBomb* bomb = Make<LittleBomb>(Vector2(150.0f, -30.0f));
    const int frames = FramesUntil([bomb] { return !bomb->alive; }, 60);
    EXPECT_LE(frames, 10);
    // Asserted, since the lines below read the first entry.
    ASSERT_EQ(blasts.radii.size(), 1u);
    EXPECT_EQ(blasts.radii[0], 60.0f);
    EXPECT_EQ(blasts.sources[0], bomb);
}

TEST_F(BonusPickupTest, ALittleBombTouchedAndHitInOneUpdateBurstsOnce)
{
    BlastLog blasts(*game);
    // Placed on the hero without delay, so the hero's touch and a body contact can fall in the
    // same frame.
    LittleBomb* bomb = Make<LittleBomb>();
    bomb->pick_delay = 0.0f;
    Frame();
    EXPECT_FALSE(bomb->alive);
    ASSERT_EQ(blasts.radii.size(), 1u);
    // A second pass in the same frame changes nothing.
    bomb->OnCollision(nullptr, Vector2(0.0f, 0.0f));
    bomb->Update();
    EXPECT_EQ(blasts.radii.size(), 1u);
}

TEST_F(BonusPickupTest, ALifeAtTheEndOfItsLifeBreaksApart)
{
    // Out of the hero's reach, so it can end only by its lifetime.
    LifeBonus* life = Make<LifeBonus>(Vector2(0.0f, 200.0f));
    const size_t particles = ParticleManager::Instance()->GetParticles().size();
    life->OnEndLifeTime();
    EXPECT_FALSE(life->alive);
    // No frame runs in between, so no older particle can vanish and distort the count.
    EXPECT_GT(ParticleManager::Instance()->GetParticles().size(), particles + 5);
}

}  // namespace
