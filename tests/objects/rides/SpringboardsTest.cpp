/*
 * Runs two kinds of springboard in small levels written for the purpose and checks what they do to
 * the hero and to other bodies on the plate. The record's angle, tag and speed go into a level,
 * the hero is dropped or pushed onto the plate, and frames run until the stroke falls through 0.5,
 * the moment at which the velocities are read. Further tests watch the queue of touching bodies,
 * the shared count behind the launch sounds and the geometry of a turned plate. Where several
 * cases run in one test, their levels are written together before the first is entered.
 */
#include <cmath>
#include <deque>
#include <memory>

#include "objects/rides/AngularJumper.h"
#include "objects/rides/BokJumper2.h"
#include "objects/rides/RidesWorld.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "support/ReusedStorage.h"
#include "support/VectorNear.h"

namespace {

// The springboard's picture corner: its plate spans x 1000..1128 and stands
// 70 to 110 units above the ground.
const Vector2 kJumperAt(1000.0f, RidesWorld::kGround);
constexpr float kPlateTop = 110.0f;

class SpringboardsTest : public RidesWorld {
protected:
    // Float slot 1 holds the launch speed. A speed of 0 makes the springboard report its default
    // of 800, which the throwing test checks through GetLaunchSpeed().
    LevelWriter::Object Jumper(float angle, const std::string& tag, float speed) const
    {
        LevelWriter::Object o = Placed("angular_jumper.tga", {kJumperAt});
        o.record.rotation = angle;
        o.record.tag = tag;
        SetFloat(o, 1, speed);
        return o;
    }

    // The hero drops onto the plate's middle; the frames run until the
    // stroke passes its middle. Before each frame of the stroke the
    // hero's carrier gives it the horizontal speed.
    bool RunToLaunch(AngularJumper& jumper, float heroVx)
    {
        // The limit turns a plate that never fires into a false result, so the caller's ASSERT
        // fails instead of the loop running on.
        for (int frame = 0; frame < 240; ++frame) {
            if (jumper.GetStroke() > 0.0f)
                hero->carrier_velocity = Vector2(heroVx, 0.0f);
            // The stroke is read on both sides of the frame because the launch is a downward
            // crossing: 0.52 then 0.48 returns true, while a plate at rest (0 then 0) or still
            // above the middle does not. On return the hero has the velocity left by that very
            // frame.
            const float before = jumper.GetStroke();
            Frame();
            if (before >= 0.5f && jumper.GetStroke() < 0.5f)
                return true;
        }
        return false;
    }

    // At x 1064, the middle of the plate's 1000..1128, and 40 units above its top, so the hero has
    // to fall before the stroke can begin.
    static Vector2 HeroAbovePlate() { return kJumperAt + Vector2(64.0f, kPlateTop + 40.0f); }
};

TEST_F(SpringboardsTest, TheMiddleOfTheStrokeThrowsTheHeroAlongThePlate)
{
    // One springboard record with the velocity expected right after the launch. The field thrown
    // is the push of the plate, and jump is the speed from which JumpSpeed() works out the hero's
    // own jump.
    struct Case {
        const char* name;
        float angle;
        const char* tag;
        float speed;  // 0: the default 800
        float heroVx;
        Vector2 thrown;
        float jump;  // 0: no jump requested
    };
    // Sine and cosine of 30 degrees. The throw is 1.25 times the launch speed: 800 gives 1000 and
    // 600 gives 750. Turned by 30 degrees, 1000 splits into 500 sideways and about 866 up, and the
    // jump uses the upward share of 800, about 693. The flat cases expect the hero's own 300
    // sideways to survive the throw.
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) * 0.5f;
    const Case cases[] = {
        {"flat, default speed", 0.0f, "", 0.0f, 300.0f, Vector2(300.0f, 1000.0f), 800.0f},
        {"NoV throws without a jump", 0.0f, "NoV", 0.0f, 300.0f, Vector2(300.0f, 1000.0f), 0.0f},
        {"a slower spring", 0.0f, "", 600.0f, 300.0f, Vector2(300.0f, 750.0f), 600.0f},
        // Turned 30 degrees clockwise: up and to the right.
        {"tilted", -30.0f, "", 800.0f, 0.0f, Vector2(1000.0f * s30, 1000.0f * c30), 800.0f * c30},
    };
    std::vector<std::pair<std::string, LevelWriter>> written;
    // The index in the file name ties a level to its case; the second loop relies on both lists
    // having the same order.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        written.emplace_back("jumper" + std::to_string(i) + ".bin",
                             FlatLevel({Jumper(c.angle, c.tag, c.speed)}, HeroAbovePlate()));
    }
    WriteLevels(written);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Enter(written[i].first);
        AngularJumper* jumper = Only<AngularJumper>("AngularJumper");
        ASSERT_NE(jumper, nullptr);
        EXPECT_EQ(jumper->GetLaunchSpeed(), c.speed == 0.0f ? 800.0f : c.speed);
        ASSERT_TRUE(RunToLaunch(*jumper, c.heroVx));
        const Vector2 v = hero->GetVelocity();
        EXPECT_NEAR(v.x, c.thrown.x, 1.0f);
        // A post_jump of 7 marks a requested jump. Without one the vertical speed must be the bare
        // throw.
        if (c.jump == 0.0f) {
            EXPECT_NEAR(v.y, c.thrown.y, 1.0f);
            EXPECT_NE(hero->post_jump, 7);
        } else {
            // The jump keeps the faster of the throw and its own speed.
            EXPECT_EQ(hero->post_jump, 7);
            EXPECT_NEAR(v.y, std::max(c.thrown.y, JumpSpeed(c.jump)), 1.0f);
        }
        // The launch also has to take the hero out of the queue.
        EXPECT_TRUE(jumper->GetQueue().empty());
    }
}

TEST_F(SpringboardsTest, HeroLaunchesCycleFourSpringSoundsSharedByAllSpringboards)
{
    LoadRides({Jumper(0.0f, "", 0.0f)}, HeroAbovePlate());
    AngularJumper* jumper = Only<AngularJumper>("AngularJumper");
    ASSERT_NE(jumper, nullptr);
    // A fresh program starts the count at 0: its first launch plays "M_Jumper2".
    const int start = AngularJumper::launch_sounds;
    // The count goes up before a name is picked. From a start of 0 the indexes are 1, 2, 3, 0, so
    // M_Jumper1 comes last. The start is read, not assumed to be 0, because the count is static
    // and launches in earlier tests of the same process have moved it on.
    const char* const names[] = {"M_Jumper1", "M_Jumper2", "M_Jumper3", "M_Jumper4"};
    std::vector<std::string> expected;
    for (int k = 1; k <= 4; ++k)
        expected.push_back(names[(start + k) % 4]);
    // A carrier speed of 0 gives the hero no sideways push, so it can fall back onto the same
    // plate for the next launch.
    for (int launches = 0; launches < 4; ++launches)
        ASSERT_TRUE(RunToLaunch(*jumper, 0.0f)) << launches;
    EXPECT_EQ(AngularJumper::launch_sounds, start + 4);
    std::vector<std::string> all;
    // Keeps the sounds whose name begins with M_Jumper, since other sounds may be played between
    // launches.
    for (const std::string& id : Played())
        if (id.rfind("M_Jumper", 0) == 0)
            all.push_back(id);
    EXPECT_EQ(all, expected);
    if (start == 0) {
        EXPECT_EQ(all.front(), "M_Jumper2");
    }
}

TEST_F(SpringboardsTest, ABodyMadeWhereAQueuedOneLayIsQueuedAfreshAndTheGoneOneIsNotThrown)
{
    // The hero stands 700 units left of the springboard, out of its way.
    LoadRides({Jumper(0.0f, "", 0.0f)}, Vector2(300.0f, kGround));
    PhysicsSystem* physics = PhysicsSystem::Instance();
    // Both coins are made in this one slot, so a queue that told bodies apart by address alone
    // would take the second for the first.
    ReusedStorage<PhysicsBoxObject> slot;
    const auto coin = [&slot, physics] {
        PhysicsBoxObject* body = slot.Make(Vector2(0.0f, 0.0f), Vector2(20.0f, 20.0f));
        // A pick-up's category: queued without starting the stroke.
        body->GetObject()->properties.category = 0x10;
        physics->Add(body);
        return body;
    };
    // Touch() works on the queue and stroke it is handed, so the test uses its own and needs no
    // real contact. The callback reports the body as being on the plate's face.
    std::deque<AngularJumper::JumpObjectData> queue;
    float stroke = 0.0f;
    const auto onFace = [] { return true; };
    AngularJumper::Touch(queue, stroke, coin(), 5, onFace);
    PhysicsBoxObject* next = coin();
    AngularJumper::Touch(queue, stroke, next, 5, onFace);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(stroke, 0.0f);
    EXPECT_EQ(AngularJumper::Queued(physics, queue[0]), nullptr);
    EXPECT_EQ(AngularJumper::Queued(physics, queue[1]), next);
    // Touched again, the same body is only kept longer.
    queue[1].frames = 1;
    // The entry's remaining frames go from 1 back to 5 and no third entry appears.
    AngularJumper::Touch(queue, stroke, next, 5, onFace);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[1].frames, 5);
}

TEST_F(SpringboardsTest, ABodyOutsideTheTriggersIsQueuedButNeverThrown)
{
    LoadRides({Jumper(0.0f, "", 0.0f)}, Vector2(300.0f, kGround));
    AngularJumper* jumper = Only<AngularJumper>("AngularJumper");
    ASSERT_NE(jumper, nullptr);
    Frames(5);
    // A pick-up's category: it rests on the plate like on the ground.
    const Vector2 at = jumper->GetRestPoint() + Vector2(0.0f, 40.0f);
    auto coin = std::make_unique<PhysicsBoxObject>(at - Vector2(10.0f, 10.0f), at + Vector2(10.0f, 10.0f));
    coin->GetObject()->properties.category = 0x10;
    // The test keeps ownership of the coin, so Del() must run before the unique_ptr frees it. The
    // checks in between are EXPECTs, which do not leave the function early and skip that call.
    PhysicsSystem::Instance()->Add(coin.get());
    bool queued = false;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Latched, because it is enough for the coin to be in the queue after one of the 60
        // frames.
        queued = queued || !jumper->GetQueue().empty();
        EXPECT_EQ(jumper->GetStroke(), 0.0f);
    }
    EXPECT_TRUE(queued);
    // A throw at the default speed would be about 1000 upward, far beyond this limit.
    EXPECT_LT(std::fabs(coin->GetVelocity().y), 50.0f);
    PhysicsSystem::Instance()->Del(coin.get());
}

TEST_F(SpringboardsTest, TheHousingAndPlateFollowTheTurnedPicture)
{
    LoadRides({Jumper(90.0f, "", 0.0f)}, Vector2(300.0f, kGround));
    AngularJumper* jumper = Only<AngularJumper>("AngularJumper");
    ASSERT_NE(jumper, nullptr);
    // Turned a quarter left, the plate's up points to -x.
    const Vector2 middle = kJumperAt + Vector2(64.0f, 64.0f);
    // The rest point lies 25 units from the picture's middle along the plate's up direction and
    // the base point 38 units the other way. With up turned to -x these become offsets of -25 and
    // +38 in x.
    ExpectNear(jumper->GetRestPoint(), middle + Vector2(-25.0f, 0.0f));
    ExpectNear(jumper->GetBasePoint(), middle + Vector2(38.0f, 0.0f));
    Frames(2);
    ExpectNear(jumper->GetAABB().GetCentre(), jumper->GetRestPoint(), 0.5f);
}

// The sideways plate kicks along its own x axis: a flat kick slides the
// hero, a kick above 30 degrees makes it jump, one within about 55 degrees
// of the horizontal does both.
TEST_F(SpringboardsTest, ASidewaysKickSlidesOrLiftsTheHeroByItsSlope)
{
    // The angles fall on both sides of the two limits: 0 is below 30, so it slides without a jump;
    // 45 lies between 30 and 55 and does both; 70 is above 55 and jumps without a slide.
    struct Case {
        float angle;
        bool slides;
        bool jumps;
    };
    const Case cases[] = {{0.0f, true, false}, {45.0f, true, true}, {70.0f, false, true}};
    std::vector<std::pair<std::string, LevelWriter>> written;
    for (const Case& c : cases) {
        LevelWriter::Object o = Placed("bok_jumper2.tga", {Vector2(1000.0f, 300.0f)});
        o.record.rotation = c.angle;
        written.emplace_back("side" + std::to_string(static_cast<int>(c.angle)) + ".bin",
                             FlatLevel({o}, Vector2(800.0f, kGround)));
    }
    WriteLevels(written);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.angle);
        Enter(written[i].first);
        BokJumper2* jumper = Only<BokJumper2>("BokJumper2");
        ASSERT_NE(jumper, nullptr);
        // The record sets neither value, so these are the defaults.
        EXPECT_EQ(jumper->GetSlideTime(), 3.0f);
        EXPECT_EQ(jumper->GetLaunchSpeed(), 1200.0f);
        // The hero just off the outer face, drifting onto it.
        const Vector2 face = jumper->GetAABB().GetCentre() + jumper->GetAxis() * 29.0f;
        // The hero's centre starts 69 units from the plate's centre along the axis: 29 to the face
        // and 40 beyond it.
        hero->MoveTo(face + jumper->GetAxis() * 40.0f);
        hero->SetVelocity(jumper->GetAxis() * -200.0f);
        bool launched = false;
        for (int frame = 0; frame < 120 && !launched; ++frame) {
            hero->carrier_velocity = jumper->GetAxis() * -200.0f;
            const float before = jumper->GetStroke();
            Frame();
            // The same downward crossing of 0.5 as in RunToLaunch(), which takes an AngularJumper
            // and cannot serve here.
            launched = before >= 0.5f && jumper->GetStroke() < 0.5f;
        }
        ASSERT_TRUE(launched);
        EXPECT_EQ(hero->IsZopa(), c.slides);
        EXPECT_EQ(hero->post_jump == 7, c.jumps);
        const Vector2 v = hero->GetVelocity();
        // Measured along the axis, so one limit, somewhat under the launch speed of 1200, fits the
        // three angles.
        EXPECT_GT(Dot(v, jumper->GetAxis()), 900.0f);
    }
}

}  // namespace
