/*
 * Checks fixed coins and physical coins: what taking one pays, which sound it plays, how the
 * magnet and blasts move it, and how a level's coins are counted. Coins are put relative to the
 * hero's body centre and act when a frame runs. The five sound slots and the streak number are
 * static and shared by all coins, so tests of sound first let earlier sounds end. The second
 * fixture writes its own registry and level, to check coins placed by a level file.
 */
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "player/PlayersManager.h"
#include "hero/pickups/Monetka.h"
#include "hero/pickups/PhysicsMonetka.h"
#include "platform/ck/CkSound.h"
#include "support/ExitStatus.h"
#include "support/HeroSoundWorld.h"
#include "ui/GameInterface.h"
#include "world/ScoreSystem.h"

namespace {

// Flat ground of the first sample level, clear of objects above it.
const Vector2 kFlat(2720.0f, 100.0f);
// The code-made coin's picture is "empty.tga", 16 units square.
const Vector2 kCodeCoinHalf(8.0f, 8.0f);

class CoinTest : public HeroSoundWorld {
protected:
    void SetUp() override
    {
        HeroSoundWorld::SetUp();
        LoadLevel(0);
        PlaceHero(kFlat);
    }

    Vector2 HeroCentre() const { return hero->GetAABB().GetCentre(); }

    // A fixed coin whose rest point is the hero's body centre plus the offset.
    Monetka* CoinAt(const Vector2& offset, int type = 3)
    {
        // The constructor takes the picture's corner, so half its size is taken off to bring the
        // coin's centre to the wanted point.
        auto* coin = new Monetka(type, HeroCentre() + offset - kCodeCoinHalf);
        game->Add(coin);
        return coin;
    }

    PhysicsMonetka* PhysicalCoinAt(const Vector2& offset)
    {
        auto* coin = new PhysicsMonetka(1, HeroCentre() + offset, Vector2(0.0f, 0.0f), 1, false);
        game->Add(coin);
        return coin;
    }

    // Lets every earlier pick-up sound end and the streak lapse.
    void Quiet() { Frames(60); }

    // The slots belong to the class, not to a coin, and keep their state from one test to the next
    // in the same process.
    static std::vector<SoundEffect*> Slots()
    {
        return {&BaseMonetka::snd1, &BaseMonetka::snd2, &BaseMonetka::snd3, &BaseMonetka::snd4, &BaseMonetka::snd5};
    }

    static int PlayingSlots()
    {
        int count = 0;
        for (SoundEffect* slot : Slots())
            count += slot->isPlay() ? 1 : 0;
        return count;
    }

    // Finds a playing sound by its pitch, since the slot in use depends on the coins taken before.
    // Null when no playing slot has that pitch.
    static CkSound* SoundAtPitch(float pitch)
    {
        for (SoundEffect* slot : Slots())
            if (slot->isPlay() && std::fabs(slot->GetSound()->getSpeed() - pitch) < 1e-4f)
                return slot->GetSound();
        return nullptr;
    }
};

TEST_F(CoinTest, ATakenCoinScoresItsValueAndAddsTwoCoinsOnce)
{
    PlayersManager players;
    GameInterface* hud = GameInterface::Instance();
    const int32_t money = players.tcoins;
    const unsigned score = ScoreSystem::Instance()->GetAbsolute();
    const int32_t collected = game->coins_collected;
    // Type 2 is worth 25. The score gets that value, the player's purse always two, and the count
    // of collected coins one.
    Monetka* coin = CoinAt(Vector2(0.0f, 0.0f), 2);
    Frame();
    EXPECT_FALSE(coin->alive);
    EXPECT_EQ(ScoreSystem::Instance()->GetAbsolute(), score + 25);
    EXPECT_EQ(players.tcoins, money + 2);
    EXPECT_EQ(game->coins_collected, collected + 1);
    // The display counts the coin when its icon has flown in.
    EXPECT_EQ(hud->money, 0);
    // Gone from the world, it counts no more.
    Frames(21);
    EXPECT_EQ(hud->money, 25);
    EXPECT_EQ(players.tcoins, money + 2);
    EXPECT_EQ(game->coins_collected, collected + 1);
}

TEST_F(CoinTest, ADyingHeroTakesNoCoin)
{
    hero->Kill();
    Monetka* fixed = CoinAt(Vector2(0.0f, 0.0f));
    PhysicsMonetka* physical = PhysicalCoinAt(Vector2(0.0f, 0.0f));
    // One frame is enough for a living hero to take a coin at this spot.
    Frame();
    EXPECT_TRUE(fixed->alive);
    EXPECT_TRUE(physical->alive);
}

TEST_F(CoinTest, TheSixthCoinOfAStreakPlaysLouderAndHigher)
{
    Quiet();
    // A coin every fifth of a second: a streak, and each sound has ended
    // before its slot comes round again.
    for (int i = 0; i < 6; ++i) {
        // Eleven frames plus the one below make 12, a fifth of a second at 60 a second.
        if (i > 0)
            Frames(11);
        CoinAt(Vector2(0.0f, 0.0f));
        Frame();
    }
    // The streak counts from 0, so the sixth coin has number 5. It moves the pitch from 0.9 to
    // 0.95 and the volume from 0.2 to 0.3 of the sound setting.
    EXPECT_EQ(BaseMonetka::m_num, 5);
    CkSound* sixth = SoundAtPitch(0.95f);
    ASSERT_NE(sixth, nullptr);
    EXPECT_NEAR(sixth->getVolume(), 0.3f * sounds->GetSoundVolume(), 1e-5f);
    // After a pause the streak starts over.
    Quiet();
    CoinAt(Vector2(0.0f, 0.0f));
    Frame();
    EXPECT_EQ(BaseMonetka::m_num, 0);
    CkSound* single = SoundAtPitch(0.9f);
    ASSERT_NE(single, nullptr);
    EXPECT_NEAR(single->getVolume(), 0.2f * sounds->GetSoundVolume(), 1e-5f);
}

TEST_F(CoinTest, TenCoinsInOneFramePlayOneSoundAndCountAll)
{
    Quiet();
    ASSERT_EQ(PlayingSlots(), 0);
    for (int i = 0; i < 10; ++i)
        CoinAt(Vector2(0.0f, 0.0f));
    Frame();
    EXPECT_EQ(PlayingSlots(), 1);
    // Every coin advances the streak, from 0 to 9, though only one of them is heard.
    EXPECT_EQ(BaseMonetka::m_num, 9);
}

TEST_F(CoinTest, TheFirstCoinOfARunPlaysTheSecondPop)
{
    // This style starts the program anew for the child, so the static slots are untouched however
    // many tests ran before. The child reports its result through the exit code: 0 for the
    // expected sound, 3 otherwise.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fresh process: its first coin.
    EXPECT_EXIT(
        {
            CoinAt(Vector2(0.0f, 0.0f));
            Frame();
            _exit(BaseMonetka::snd2.isPlay() && PlayingSlots() == 1 ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(CoinTest, APhysicalCoinOfAnUnknownTypeIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Just above the valid types 1 to 3, just below them, and negative.
    for (int type : {4, 0, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EXIT(new PhysicsMonetka(type, HeroCentre(), Vector2(0.0f, 0.0f), 1, false), ExitedNonZero,
                    "Bad Monetka Type");
    }
}

TEST_F(CoinTest, TheMagnetPullsCoinsWithinReachFasterWhenNear)
{
    // The speeds follow 150 + 2.25 x (400 - distance), and never less than 150: 380 away gives 150
    // + 45 = 195, 389.5 gives 173.625. Distance is the straight line, but the reach is tested on
    // each axis, so the diagonal coin at 450 is still pulled while one at 390.5 along x is not.
    const struct {
        Vector2 offset;
        float speed;
    } cases[] = {
        {Vector2(380.0f, 0.0f), 195.0f},
        {Vector2(-380.0f, 0.0f), 195.0f},
        // 450 units away, both axes under 390.
        {Vector2(318.2f, 318.2f), 150.0f},
        // The reach ends at 390 along either axis.
        {Vector2(389.5f, 0.0f), 173.625f},
        {Vector2(390.5f, 0.0f), 0.0f},
        {Vector2(-395.0f, 100.0f), 0.0f},
    };
    hero->magnit_time = 15.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset.x);
        Monetka* coin = CoinAt(c.offset);
        const float x = coin->position.x;
        Frame();
        // The pull is along the offset; the bob is vertical only.
        const float along = c.offset.x / c.offset.Length();
        // The signed share turns the speed into movement along x. For the diagonal coin it is
        // 0.707, so 106 of the 150; on the left it is negative, as the coin then moves right.
        EXPECT_NEAR((x - coin->position.x) / kDt, c.speed * along, 1.0f);
        // Removes the coin, so that the next case has only its own in the world.
        coin->alive = false;
    }
}

TEST_F(CoinTest, APulledCoinMovesOnForTenUpdatesAPhysicalOneForThree)
{
    Monetka* fixed = CoinAt(Vector2(300.0f, 0.0f));
    // A single call, so any movement after the first frame is the pull running on by itself.
    fixed->EnableMoveCenter(HeroCentre());
    int moved = 0;
    for (int i = 0; i < 15; ++i) {
        const float x = fixed->position.x;
        Frame();
        moved += fixed->position.x != x ? 1 : 0;
    }
    EXPECT_EQ(moved, 10);

    // Falling, it rises toward the hero only while pulled.
    PhysicsMonetka* physical = PhysicalCoinAt(Vector2(-300.0f, -10.0f));
    physical->EnableMoveCenter(HeroCentre());
    int pulled = 0;
    for (int i = 0; i < 8; ++i) {
        Frame();
        // The coin falls unless pulled, so a vertical speed above -5 marks a pulled update.
        pulled += physical->GetVelocity().y > -5.0f ? 1 : 0;
    }
    EXPECT_EQ(pulled, 3);
}

TEST_F(CoinTest, ADelayedCoinMeetsNoBodyForItsFirstSixteenthOfASecondAndNoCoinEverMeetsTheHero)
{
    const struct {
        bool delayed;
        // Frames before it meets other bodies: the first update comes after
        // its first drawing, then 0.125 falling at 2 a second.
        int frames;
    } cases[] = {{true, 5}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delayed);
        auto* coin = new PhysicsMonetka(1, HeroCentre() + Vector2(-300.0f, 200.0f), Vector2(0.0f, 0.0f), 1, c.delayed);
        game->Add(coin);
        const Flatland::ObjectProperties& body = coin->GetObject()->properties;
        int frames = 0;
        // Group 0 marks a body that meets nothing yet. The test comes before the frame, so a coin
        // without delay gives 0.
        for (; frames < 30 && body.group == 0; ++frames)
            Frame();
        EXPECT_EQ(frames, c.frames);
        EXPECT_NE(body.group, 0u);
        // The hero's category, 4.
        EXPECT_NE(body.exclusion & 4u, 0u);
        coin->alive = false;
        Frame();
    }
}

TEST_F(CoinTest, ABlastThrowsPhysicalCoinsWithinItsReach)
{
    const struct {
        float distance;
        float speed;
    } cases[] = {{120.0f, 500.0f}, {140.0f, 0.0f}};
    for (const auto& c : cases) {
        PhysicsMonetka* coin = PhysicalCoinAt(Vector2(-400.0f, 200.0f));
        // Starts from rest, so the speed read after the blast is the blast's own.
        coin->SetVelocity(Vector2(0.0f, 0.0f));
        // The blast lies to the left of the coin and throws it to the right. With radius 100 it
        // still reaches a coin's centre at 120, but not at 140.
        const Vector2 centre = coin->GetAABB().GetCentre() - Vector2(c.distance, 0.0f);
        game->explosion.Raise(nullptr, centre, 100.0f);
        EXPECT_NEAR(coin->GetVelocity().x, c.speed, 0.5f) << c.distance;
        coin->alive = false;
        Frame();
    }
}

// A level of its own: ground, the hero, and coins placed with each form of
// the registry's "Type".
class PlacedCoinTest : public HeroSoundWorld {
protected:
    static std::string Registry()
    {
        return R"(<?xml version="1.0"?>
<Objects>
<Object File="hero.tga" ClassName="Hero"/>
<Object File="collider.tga" ClassName="Collider"/>
<Object File="coin.tga" ClassName="Monetka"/>
<Object File="coin1.tga" ClassName="Monetka" Type="1"/>
<Object File="coin2.tga" ClassName="Monetka" Type="2"/>
<Object File="coin3.tga" ClassName="Monetka" Type="3"/>
</Objects>
)";
    }

    static LevelWriter::Object Record(const std::string& key, const Vector2& at)
    {
        // All coins share one picture, so any difference in value must come from the key's
        // registry entry.
        return LevelWriter::Placed(key, "monetka3.tga", {at}, 2);
    }

    void SetUp() override
    {
        HeroSoundWorld::SetUp();
        LevelWriter writer(Box2(Vector2(4000.0f, 2000.0f), Vector2(0.0f, 0.0f)));
        // The 64-unit square at scale 30 is 1920 wide. Its centre is 32 from the given corner, at
        // (960, -860), so the ground spans x 0 to 1920 with its top at 100, where the hero is
        // placed.
        LevelWriter::Object ground = LevelWriter::Placed("collider.tga", "collider.tga", {Vector2(928.0f, -892.0f)});
        ground.record.scale = 30.0f;
        writer.Add(ground);
        writer.Add(LevelWriter::Placed("hero.tga", "hero.tga", {Vector2(40.0f, 100.0f)}, 1));
        const char* const keys[] = {"coin.tga", "coin1.tga", "coin2.tga", "coin3.tga"};
        for (int i = 0; i < 4; ++i)
            writer.Add(Record(keys[i], Vector2(400.0f + 100.0f * i, 400.0f)));
        // Registry and level must be in the folder before LoadLevel reads them.
        UseOwnFolder({{"orrin_objects.xml", Registry()}, {"coins.bin", Encode(writer)}});
        LoadLevel(0, "coins.bin");
    }
};

TEST_F(PlacedCoinTest, TypeTwoIsTheSmallCoinAndAnyOtherTheBig)
{
    std::vector<int> values;
    for (GameObject* object : game->GetObjects("Monetka"))
        values.push_back(static_cast<Monetka*>(object)->GetValue());
    // In the order of placing. The first coin has no type in the registry and counts as big.
    EXPECT_EQ(values, (std::vector<int>{50, 50, 25, 50}));
}

TEST_F(PlacedCoinTest, PlacedCoinsCountOnceAndThrownCoinsWhenMade)
{
    EXPECT_EQ(game->coins_total, 4);
    // A return to the checkpoint builds the coins again without counting.
    game->ReloadLevel(false);
    EXPECT_EQ(game->coins_total, 4);
    // The thrown coin raises the total as it is made; the fixed coin made in code on the next line
    // does not.
    game->Add(new PhysicsMonetka(2, Vector2(300.0f, 500.0f), Vector2(0.0f, 0.0f), 1, true));
    game->Add(new Monetka(2, Vector2(600.0f, 600.0f)));
    EXPECT_EQ(game->coins_total, 5);
    // A full reload counts afresh: the four placed coins, without the thrown one.
    game->ReloadLevel(true);
    EXPECT_EQ(game->coins_total, 4);
}

}  // namespace
