/*
 * Rolls and drops boulders and ship stones in small levels and checks their landing boom, mass,
 * harm to the hero and to enemies, roll sound and hold on the camera. The tests place objects by
 * the middle of their lower edge, set velocities by hand and step until a condition holds or a
 * step limit runs out. Sounds are read from the fixture's record of what was heard, which a test
 * clears before a new measurement. The camera, the interface with the hearts and the particle
 * manager are singletons, so tests set or sample their state before the action they measure.
 */
#include <cmath>
#include <string>
#include <vector>

#include <ode/ode.h>

#include "graphics/DXRenderSystem.h"
#include "effects/particles/OrrinParticle.h"
#include "effects/particles/ParticleManager.h"
#include "enemies/Druid.h"
#include "objects/props/BigKamen.h"
#include "objects/CrusherWorld.h"
#include "objects/props/ShipStone.h"
#include "support/VectorNear.h"
#include "tools/Manifest.h"
#include "ui/GameInterface.h"
#include "world/Camera.h"

namespace {

constexpr const char* kBoulder = "kamen_big.tga";
constexpr const char* kShipStone = "ship_stone.tga";
constexpr const char* kBreakable = "box_destr.tga";
constexpr const char* kBreakablePicture = "box.tga";

// Half the width from the manifest's row for the picture, which must be listed there.
float HalfWidth(const std::string& picture)
{
    return static_cast<float>(Manifest::FindPicture(picture)->width) * 0.5f;
}

class BoulderTest : public CrusherWorld {
protected:
    // The picture standing on the ground with its middle at x.
    static LevelWriter::Object Standing(const std::string& key, float x, const std::string& name = "",
                                        float lift = 0.0f, const std::string& picture = "")
    {
        // Without a picture of its own the object is drawn with its key. The breakable box needs
        // both, as its key and its picture differ.
        const std::string shown = picture.empty() ? key : picture;
        // A record's point is the picture's lower left corner, so half the width is taken off to
        // bring the middle to x.
        LevelWriter::Object o = LevelWriter::Placed(key, shown, {Vector2(x - HalfWidth(shown), kGround + lift)}, 1);
        o.record.tag = name;
        return o;
    }

    static LevelWriter::Object Trigger(int type, const Vector2& min, const Vector2& max)
    {
        // The type becomes the suffix of the key, as in script_enabler_15. The second point lies
        // 64 short of the box's upper corner on both axes: a box up to (1100, 300) is written as
        // (1036, 236).
        return LevelWriter::Placed("script_enabler_" + std::to_string(type), "script_enabler.tga",
                                   {min, max - Vector2(64.0f, 64.0f)}, 1);
    }

    template <class T = BigKamen>
    T* Only(const std::string& className) const
    {
        const std::vector<T*> found = All<T>(className);
        // Null stands for none as well as for several, so a caller's null check also catches a
        // duplicate.
        return found.size() == 1 ? found.front() : nullptr;
    }

    // Live particles drawn with the picture.
    static int Particles(const std::string& picture)
    {
        int n = 0;
        for (BaseParticle* p : ParticleManager::Instance()->GetParticles()) {
            // Particles of another type give a null cast and are not counted.
            const auto* o = dynamic_cast<const OrrinParticle*>(p);
            n += o && o->sprite.name == picture ? 1 : 0;
        }
        return n;
    }

    static float Radius(const BigKamen& boulder) { return boulder.GetAABB().GetHalfSize().x; }

    static float MassOf(BigKamen& boulder)
    {
        dMass mass;
        dBodyGetMass(boulder.GetObject()->GetBody(), &mass);
        // The factor cancels out in the mass test, which compares ratios only.
        return static_cast<float>(mass.mass) * 100.0f;
    }

    // The volumes "Boom" was heard at.
    std::vector<float> Booms() const
    {
        std::vector<float> volumes;
        for (const Heard& h : heard)
            if (h.id == "Boom")
                volumes.push_back(h.volume);
        return volumes;
    }
};

// The expected strengths fit (speed - 200) / 200: 600 gives 2.0 and 240 gives 0.2. At 220 that
// would be 0.1, and such a weak landing is expected to make no boom, shake or smoke at all.
TEST_F(BoulderTest, TheLandingBoomFollowsTheFallSpeed)
{
    const struct Case {
        float speed;
        bool booms;
        float strength;
    } cases[] = {
        {-600.0f, true, 2.0f},
        {-240.0f, true, 0.2f},
        {-220.0f, false, 0.0f},
    };
    Load(Level(600.0f, {Standing(kBoulder, 800.0f)}));
    BigKamen* boulder = Only("BigKamen");
    ASSERT_NE(boulder, nullptr);
    // Falling at a steady speed: the boom's strength is the speed's alone.
    dBodySetGravityMode(boulder->GetObject()->GetBody(), 0);
    Camera* camera = Camera::Instance();
    const Vector2 rest(800.0f, kGround + Radius(*boulder));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // More than half a second since the last boom.
        Steps(40);
        // The shake, the sounds and the smoke of the previous case must not count for this one, so
        // the first two are cleared and the smoke is compared with its number before the landing.
        camera->shake_strength = 0.0f;
        heard.clear();
        const int puffs = Particles("smoke1.tga.32");
        // Two units over its resting place the boulder reaches the ground within the three steps
        // below.
        boulder->MoveTo(rest + Vector2(0.0f, 2.0f));
        boulder->SetVelocity(Vector2(0.0f, c.speed));
        Steps(3);
        ASSERT_NEAR(boulder->GetAABB().min.y, kGround, 2.0f);
        // Braking takes under a unit per second off the speed in the frame.
        EXPECT_NEAR(camera->shake_strength, c.strength, 0.01f);
        const std::vector<float> booms = Booms();
        ASSERT_EQ(booms.size(), c.booms ? 1u : 0u);
        if (c.booms) {
            // The volume is half the strength, so 2.0 is heard at 1.0 and 0.2 at 0.1. The number
            // of smoke puffs does not depend on the strength.
            EXPECT_NEAR(booms.front(), 0.5f * c.strength, 0.005f);
        }
        EXPECT_EQ(Particles("smoke1.tga.32") - puffs, c.booms ? 11 : 0);
    }
    // The silent landing took the boom's time: another within half a second is silent too.
    heard.clear();
    // The same fall at 600 boomed in the first case. Here only the pause that the landing at 220
    // began a few frames ago can silence it.
    boulder->MoveTo(rest + Vector2(0.0f, 2.0f));
    boulder->SetVelocity(Vector2(0.0f, -600.0f));
    Steps(3);
    EXPECT_TRUE(Booms().empty());
    EXPECT_EQ(camera->shake_strength, 0.0f);
}

TEST_F(BoulderTest, ABoulderDroppingOnTheStandingHeroHurtsHimOnceAndJumpsBack)
{
    // Just right of the hero's middle, high enough to fall faster than 300.
    Load(Level(600.0f, {Standing(kBoulder, 620.0f, "[NoCamera]", 300.0f)}));
    BigKamen* boulder = Only("BigKamen");
    ASSERT_NE(boulder, nullptr);
    GameInterface* hud = GameInterface::Instance();
    hud->hearts = 3;
    ASSERT_LE(StepsUntil([hud] { return hud->hearts < 3; }, 60), 60);
    // The hero can still jump, so he was standing when he was hit.
    EXPECT_TRUE(hero->CanJump());
    // 200 away from the hero, 300 up, less a frame's fall.
    ExpectNear(boulder->GetVelocity(), Vector2(200.0f, 300.0f), 30.0f);
    EXPECT_EQ(FramesOf("Boom").size(), 1u);
    // The boulder gets time to come down again; hearts still at 2 afterwards show that one drop
    // costs one heart only.
    Steps(90);
    EXPECT_EQ(hud->hearts, 2);
    EXPECT_GT(boulder->GetAABB().min.x, hero->GetAABB().max.x - 10.0f);
}

TEST_F(BoulderTest, TheMassTagsSetTheMassAndHiMassWins)
{
    const struct Case {
        const char* name;
        // Without a tag the mass is the picture's width plus 350, so a picture 100 wide would
        // weigh 450. Both orders of the two tags are listed because the winner must not depend on
        // which comes first.
        float mass;
    } cases[] = {
        {"", 2.0f * HalfWidth(kBoulder) + 350.0f},
        {"[LowMass]", 150.0f},
        {"[HiMass]", 750.0f},
        {"[LowMass][HiMass]", 750.0f},
        {"[HiMass][LowMass]", 750.0f},
    };
    std::vector<LevelWriter::Object> boulders;
    for (size_t i = 0; i < std::size(cases); ++i)
        boulders.push_back(Standing(kBoulder, 800.0f + 200.0f * static_cast<float>(i), cases[i].name));
    Load(Level(600.0f, boulders));
    // The untagged boulder is the first one loaded and sets the scale, so it has to be at the
    // front of the list. Its own check then passes by construction, and the tagged ones are
    // measured against it.
    const float scale = MassOf(*All<BigKamen>("BigKamen").front()) / cases[0].mass;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        BigKamen* found = nullptr;
        // Boulders are matched by tag, which differs in each case, and not by their place in the
        // list.
        for (BigKamen* boulder : All<BigKamen>("BigKamen"))
            if (boulder->tag == cases[i].name)
                found = boulder;
        ASSERT_NE(found, nullptr);
        // The body's mass is the given one times the physics' own scale.
        EXPECT_NEAR(MassOf(*found) / scale, cases[i].mass, 0.01f);
    }
}

TEST_F(BoulderTest, ALevelTriggerMakesTheCameraFollowUntilThreeSecondsAfterTheBoulderLeavesIt)
{
    const Vector2 min(900.0f, 100.0f), max(1100.0f, 300.0f);
    // Both levels use a trigger of type 15, which starts the follow. The test further down uses
    // type 16, which ends it.
    Prepare({{"boulder.bin", Level(600.0f, {Standing(kBoulder, 1000.0f), Trigger(15, min, max)})},
             {"stone.bin", Level(600.0f, {Standing(kShipStone, 1000.0f), Trigger(15, min, max)})}});
    for (const char* key : {kBoulder, kShipStone}) {
        SCOPED_TRACE(key);
        // Comparing pointers is enough here, because the loop runs over the very constants it
        // compares with.
        Enter(key == kBoulder ? "boulder.bin" : "stone.bin");
        // The ship stone is handled as a BigKamen, so one loop body checks the follow for both.
        BigKamen* boulder = All<BigKamen>(key == kBoulder ? "BigKamen" : "ShipStone").front();
        ASSERT_NE(boulder, nullptr);
        Camera* camera = Camera::Instance();
        Steps(2);
        EXPECT_TRUE(boulder->IsFollowed());
        EXPECT_EQ(camera->mode, Camera::kScriptedMove);
        EXPECT_TRUE(hero->paused);
        // The trigger holds the follow while the boulder is in its box.
        Steps(240);
        EXPECT_TRUE(boulder->IsFollowed());
        // Leaving the box at x 900 to 1100 starts the three seconds. The boulder is stopped as
        // well, so that it stays outside and the camera can come to rest on it.
        boulder->MoveTo(Vector2(1500.0f, kGround + Radius(*boulder) + 1.0f));
        boulder->SetVelocity(Vector2(0.0f, 0.0f));
        Steps(150);
        // The boulder in the middle of the screen.
        ExpectNear(camera->view_origin, boulder->GetAABB().GetCentre() - DXRenderSystem::screen_center, 1.0f);
        // The count starts after the 150 steps already made since the boulder left the box, so
        // they are added back before the time is compared.
        const int steps = StepsUntil([boulder] { return !boulder->IsFollowed(); }, 200);
        // The timer rests one update at 1e-8 before it reads as run out.
        EXPECT_NEAR((steps + 150) * kDt, 3.0f + kDt, 1.5f * kDt);
        EXPECT_EQ(camera->mode, Camera::kFlyBack);
        // The follow's end does not put the camera back at once: it flies to the hero first, and
        // he is checked to be free again when it has arrived.
        StepsUntil([camera] { return camera->mode == Camera::kFollow; }, 300);
        EXPECT_EQ(camera->mode, Camera::kFollow);
        EXPECT_FALSE(hero->paused);
    }
}

TEST_F(BoulderTest, ASecondTriggerEndsTheFollowAndDeletingTheBoulderEndsItToo)
{
    // Far from the hero, so that the camera's flight back takes a while.
    Load(Level(600.0f, {Standing(kBoulder, 2000.0f), Standing(kShipStone, 2600.0f),
                        Trigger(16, Vector2(2500, 100), Vector2(2700, 300))}));
    BigKamen* boulder = Only("BigKamen");
    ShipStone* stone = Only<ShipStone>("ShipStone");
    ASSERT_NE(boulder, nullptr);
    ASSERT_NE(stone, nullptr);
    Camera* camera = Camera::Instance();
    Steps(2);
    // Only the first asked takes the camera.
    boulder->EnableCamera(true);
    stone->EnableCamera(true);
    EXPECT_TRUE(boulder->IsFollowed());
    EXPECT_FALSE(stone->IsFollowed());
    Steps(60);
    // Clearing the flag has the world delete the boulder in the next step. The pointer must not be
    // used after that, so the boulder is looked up again by its class.
    boulder->alive = false;
    Step();
    EXPECT_EQ(Only("BigKamen"), nullptr);
    EXPECT_EQ(camera->mode, Camera::kFlyBack);
    StepsUntil([camera] { return camera->mode == Camera::kFollow; }, 300);
    EXPECT_FALSE(hero->paused);

    // The ship stone stands in the ending trigger's box.
    stone->EnableCamera(true);
    EXPECT_TRUE(stone->IsFollowed());
    // At x 2600 the stone is inside the box from 2500 to 2700, so a follow begun by hand lasts
    // only until the trigger's next update.
    Step();
    EXPECT_FALSE(stone->IsFollowed());
    // The view had not left the hero yet: the flight back is over at once.
    EXPECT_NE(camera->mode, Camera::kScriptedMove);
    StepsUntil([camera] { return camera->mode == Camera::kFollow; }, 300);
    EXPECT_FALSE(hero->paused);
}

// The stone starts 100 over the ground, so staying at its start shows that it is held; a free one
// would fall during the first 30 steps.
TEST_F(BoulderTest, ACameraShipStoneWaitsAtItsStartUntilAThirdOfASecondAfterItIsSeen)
{
    // Out of view, over the ground.
    Load(Level(600.0f, {Standing(kShipStone, 3000.0f, "[Camera]", 100.0f)}));
    ShipStone* stone = Only<ShipStone>("ShipStone");
    ASSERT_NE(stone, nullptr);
    const Vector2 start = stone->GetAABB().GetCentre();
    Steps(30);
    EXPECT_TRUE(stone->IsHeld());
    ExpectNear(stone->GetAABB().GetCentre(), start, 0.5f);
    // Moving the hero to 300 left of the stone brings the stone into the camera's view.
    StandHero(Vector2(2700.0f, kGround), 0);
    ASSERT_LE(StepsUntil([stone] { return stone->seen; }, 120), 120);
    const int seen = frame;
    // The wait is counted from the frame the stone was seen in. The tolerance of two and a half
    // frames covers the whole steps in which both events are noticed.
    ASSERT_LE(StepsUntil([stone] { return !stone->IsHeld(); }, 60), 60);
    EXPECT_NEAR((frame - seen) * kDt, 1.0f / 3.0f, 2.5f * kDt);
    Steps(60);
    // Once let go, it drops the 100 units to the ground.
    EXPECT_NEAR(stone->GetAABB().min.y, kGround, 3.0f);
}

TEST_F(BoulderTest, AShipStoneRollingIntoTheHeroFromTheSideHurtsHim)
{
    Load(Level(600.0f, {Standing(kShipStone, 800.0f)}));
    ShipStone* stone = Only<ShipStone>("ShipStone");
    ASSERT_NE(stone, nullptr);
    GameInterface* hud = GameInterface::Instance();
    hud->hearts = 3;
    // The stone settles first, so the velocity given next rolls it left along the ground towards
    // the hero.
    Steps(5);
    stone->SetVelocity(Vector2(-300.0f, 0.0f));
    ASSERT_LE(StepsUntil([hud] { return hud->hearts < 3; }, 60), 60);
    // It hit the hero's side, not his head.
    EXPECT_LT(stone->GetAABB().max.y, hero->GetAABB().max.y + 5.0f);
}

TEST_F(BoulderTest, OnlyARollingBoulderCrushesTheEnemyItMeets)
{
    // The druid stands against the boulder's right side.
    Load(Level(600.0f, {Standing(kBoulder, 1000.0f, "[NoCamera]"),
                        LevelWriter::Placed("druid.tga", "druid.tga", {Vector2(1000.0f + 61.0f, kGround + 2.0f)}, 1)}));
    BigKamen* boulder = Only("BigKamen");
    ASSERT_NE(boulder, nullptr);
    ASSERT_EQ(All<Druid>("Druid").size(), 1u);
    // The druid must not walk away or into the boulder, so that mere contact with a resting
    // boulder is what the 60 steps test.
    All<Druid>("Druid").front()->walkSpeed = 0.0f;
    Steps(60);
    EXPECT_FALSE(boulder->IsRolling());
    EXPECT_EQ(game->enemies_killed, 0);
    // The boulder is taken 300 back for a run-up and meets the druid while rolling at 500.
    boulder->MoveOffset(Vector2(-300.0f, 0.0f));
    boulder->SetVelocity(Vector2(500.0f, 0.0f));
    ASSERT_LE(StepsUntil([this] { return game->enemies_killed == 1; }, 60), 60);
}

TEST_F(BoulderTest, TheRollSoundPlaysWhileTheBoulderRollsOnTheGroundAndStopsWithIt)
{
    Load(Level(600.0f, {Standing(kBoulder, 800.0f)}));
    BigKamen* boulder = Only("BigKamen");
    ASSERT_NE(boulder, nullptr);
    Steps(10);
    EXPECT_FALSE(boulder->GetRollSound().isPlay());
    boulder->SetVelocity(Vector2(400.0f, 0.0f));
    Steps(5);
    // A positive ground timer shows that the boulder touches the ground, which the roll sound
    // needs besides the speed.
    EXPECT_GT(boulder->GetGroundTimer(), 0.0f);
    EXPECT_TRUE(boulder->GetRollSound().isPlay());
    boulder->SetVelocity(Vector2(0.0f, 0.0f));
    // The spin is stopped too, because friction would turn what is left of it into rolling again.
    boulder->SetVelocityAng(0.0f);
    Steps(2);
    EXPECT_FALSE(boulder->GetRollSound().isPlay());
}

TEST_F(BoulderTest, ARollingBoulderBreaksABreakableBoxAndRollsOnThroughIt)
{
    Load(Level(600.0f, {Standing(kBoulder, 800.0f, "[NoCamera]"), Standing(kBreakable, 1100.0f, "", 0.0f, kBreakablePicture)}));
    BigKamen* boulder = Only("BigKamen");
    ASSERT_NE(boulder, nullptr);
    ASSERT_EQ(game->GetObjects("DestrBox").size(), 1u);
    Steps(5);
    boulder->SetVelocity(Vector2(600.0f, 0.0f));
    ASSERT_LE(StepsUntil([this] { return game->GetObjects("DestrBox").empty(); }, 60), 60);
    Steps(30);
    // Even the boulder's left edge has to be past the box's right edge, so it neither stopped at
    // the box nor bounced off it.
    EXPECT_GT(boulder->GetAABB().min.x, 1100.0f + HalfWidth(kBreakablePicture));
}

}  // namespace
