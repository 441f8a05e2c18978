/*
 * Checks two rides that throw bodies: a trampoline with a sagging elastic arc, and a box that
 * shoots out when touched, returns and is glued again. Free bodies are added to the physics system
 * by hand and taken out by each test, while the hero comes with the level. The tests run frames
 * until a state or speed appears, with a limit so that a ride that never reacts fails instead of
 * hanging.
 */
#include <cmath>
#include <memory>

#include "objects/rides/BokJumper.h"
#include "objects/rides/DirJumper.h"
#include "objects/rides/RidesWorld.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "support/VectorNear.h"
#include "tools/Manifest.h"

namespace {

const Vector2 kTrampolineAt(1000.0f, RidesWorld::kGround);
const Vector2 kBoxAt(1000.0f, RidesWorld::kGround);

// A free body of one category, without friction so that a bounce keeps
// its horizontal speed.
std::unique_ptr<PhysicsBoxObject> Body(const Vector2& centre, uint32_t category)
{
    // The caller owns the body and has to call Del before the pointer dies, as the system is given
    // only a bare pointer. The speed limit is raised to 4000 so that throws of 1100 and 1200 stay
    // below it.
    auto body = std::make_unique<PhysicsBoxObject>(centre - Vector2(20.0f, 20.0f), centre + Vector2(20.0f, 20.0f));
    body->GetObject()->properties.category = category;
    body->SetFriction(0.0f);
    body->maxVelocity = Vector2(4000.0f, 4000.0f);
    PhysicsSystem::Instance()->Add(body.get());
    return body;
}

class TrampolineTest : public RidesWorld {
protected:
    void SetUp() override
    {
        RidesWorld::SetUp();
        // The level can be loaded only after the base SetUp. A fatal failure in SetUp keeps the
        // test body from running, so the tests use the trampoline without checking it.
        LoadRides({Placed("dir_jumper.tga", {kTrampolineAt})}, Vector2(300.0f, kGround));
        trampoline = Only<DirJumper>("DirJumper");
        ASSERT_NE(trampoline, nullptr);
    }

    // The lowest point of the elastic arc.
    Vector2 Bottom() const
    {
        Vector2 low = trampoline->GetOuterArc().front();
        for (const Vector2& p : trampoline->GetOuterArc())
            if (p.y < low.y)
                low = p;
        return low;
    }

    DirJumper* trampoline = nullptr;
};

TEST_F(TrampolineTest, TheArcsSagUnderThePicturesTopEdge)
{
    const Box2 box = trampoline->GetSpriteBox();
    const std::deque<Vector2>& outer = trampoline->GetOuterArc();
    const std::deque<Vector2>& inner = trampoline->GetInnerArc();
    ASSERT_EQ(outer.size(), 20u);
    ASSERT_EQ(inner.size(), 20u);
    // The sag is 75 * sqrt(sin(pi * t) + 0.01). At t = 0 that is 75 * 0.1 = 7.5, at t = 0.99 about
    // 15.3, and in the middle about 75.4, so the two ends hang at different heights.
    ExpectNear(outer.front(), Vector2(box.min.x, box.max.y - 7.5f), 1e-3f);
    ExpectNear(outer.back(), Vector2(box.max.x, box.max.y - 75.0f * std::sqrt(std::sin(0.99f * 3.14159265f) + 0.01f)),
               1e-2f);
    EXPECT_NEAR(Bottom().y, box.max.y - 75.3f, 0.5f);
    EXPECT_EQ(trampoline->GetZLevel(), 8);
    EXPECT_EQ(trampoline->GetBounceSpeed(), 1000.0f);
}

TEST_F(TrampolineTest, AFallingEnemyLeavesUpwardAtATenthMoreThanTheBounceSpeed)
{
    auto enemy = Body(Bottom() + Vector2(0.0f, 120.0f), 2);
    enemy->SetVelocity(Vector2(50.0f, -400.0f));
    // The frame of the contact is not known beforehand, so the highest upward speed is kept.
    // Starting at 0 ignores the fall, and passing 500 ends the loop before gravity takes much.
    float top = 0.0f;
    for (int i = 0; i < 40 && top < 500.0f; ++i) {
        Frame();
        top = std::max(top, enemy->GetVelocity().y);
    }
    // Set to 1100 in the contact; gravity takes its share of the frame's steps.
    EXPECT_NEAR(top, 1100.0f, 30.0f);
    EXPECT_NEAR(enemy->GetVelocity().x, 50.0f, 1.0f);
    PhysicsSystem::Instance()->Del(enemy.get());
}

TEST_F(TrampolineTest, ARisingBodyIsNotThrown)
{
    // Starts below the arc and crosses it from underneath. A throw would show as about 1100, well
    // over the 600 it starts with.
    auto enemy = Body(Bottom() - Vector2(0.0f, 60.0f), 2);
    enemy->SetVelocity(Vector2(0.0f, 600.0f));
    float top = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Frame();
        top = std::max(top, enemy->GetVelocity().y);
    }
    EXPECT_LE(top, 600.0f);
    PhysicsSystem::Instance()->Del(enemy.get());
}

TEST_F(TrampolineTest, TheHeroBouncesWithAJumpOfTheBounceSpeed)
{
    hero->MoveTo(Bottom() + Vector2(0.0f, 150.0f));
    hero->SetVelocity(Vector2(0.0f, -300.0f));
    const int frames = FramesUntil([this] { return hero->GetVelocity().y > 1000.0f; }, 60);
    ASSERT_LT(frames, 60);
    // Read before JumpSpeed is called, because that makes the hero jump itself.
    EXPECT_GE(hero->post_jump, 6);
    EXPECT_NEAR(hero->GetVelocity().y, JumpSpeed(1000.0f), 60.0f);
}

class SpringBoxTest : public RidesWorld {
protected:
    LevelWriter::Object Box(float angle, bool flipped, const Vector2& at = kBoxAt) const
    {
        LevelWriter::Object o = Placed("bok_jumper.tga", {at});
        o.record.rotation = angle;
        o.record.flip_x = flipped;
        return o;
    }
};

TEST_F(SpringBoxTest, AHundredUnitBoxShootsOut95UnitsAndComesBackToItsRest)
{
    const Manifest::PictureRow* picture = Manifest::FindPicture("bok_jumper.tga");
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, 100);
    LoadRides({Box(0.0f, false)}, Vector2(300.0f, kGround));
    BokJumper* box = Only<BokJumper>("BokJumper");
    ASSERT_NE(box, nullptr);
    ExpectNear(box->GetEndPoint() - box->GetRestPoint(), Vector2(95.0f, 0.0f), 1e-3f);
    EXPECT_TRUE(box->IsGlued());
    Frames(30);
    ExpectNear(box->GetAABB().GetCentre(), box->GetRestPoint(), 0.01f);
    // A heavy prop pushed against its face frees it.
    auto prop = Body(box->GetRestPoint() + Vector2(70.0f, 0.0f), 8);
    prop->SetVelocity(Vector2(-100.0f, 0.0f));
    const int touched = FramesUntil([box] { return box->GetState() != BokJumper::kResting; }, 30);
    ASSERT_LT(touched, 30);
    EXPECT_FALSE(box->IsGlued());
    EXPECT_NEAR(prop->GetVelocity().x, 1200.0f, 1.0f);
    // Taken out at once so that the prop can't touch the box again during the measured run.
    PhysicsSystem::Instance()->Del(prop.get());
    float travel = 0.0f;
    int out = 0;
    // At 950 units a second the 95 units take 0.1 seconds. The travel is read after each frame, so
    // the frame in which the box turns counts too.
    while (box->GetState() == BokJumper::kShooting && out < 30) {
        ExpectNear(box->GetVelocity(), Vector2(950.0f, 0.0f), 1.0f);
        Frame();
        ++out;
        travel = std::max(travel, box->GetAABB().GetCentre().x - box->GetRestPoint().x);
    }
    ASSERT_EQ(box->GetState(), BokJumper::kReturning);
    EXPECT_NEAR(out * kDt, 0.1f, 2.0f * kDt);
    int back = 0;
    while (box->GetState() == BokJumper::kReturning && back < 120) {
        Frame();
        ++back;
        travel = std::max(travel, box->GetAABB().GetCentre().x - box->GetRestPoint().x);
        // The state is asked again because the frame may have brought the box to rest, where the
        // return speed no longer holds.
        if (box->GetState() == BokJumper::kReturning)
            ExpectNear(box->GetVelocity(), Vector2(-200.0f, 0.0f), 1.0f);
    }
    // It turns within two frames' run of the end and is glued again at
    // exactly its rest.
    EXPECT_GT(travel, 95.0f - 2.0f * 950.0f * kDt);
    EXPECT_LE(travel, 95.0f + 1.0f);
    EXPECT_EQ(box->GetState(), BokJumper::kResting);
    // The way back is timed from the travel really reached: 95 units at 200 a second take 0.475
    // seconds.
    EXPECT_NEAR(back * kDt, travel / 200.0f, 3.0f * kDt);
    EXPECT_TRUE(box->IsGlued());
    ExpectNear(box->GetAABB().GetCentre(), box->GetRestPoint(), 1e-3f);
    Frames(30);
    ExpectNear(box->GetAABB().GetCentre(), box->GetRestPoint(), 0.05f);
}

TEST_F(SpringBoxTest, TheHeroIsThrownAlongTheBoxAxis)
{
    struct Case {
        const char* name;
        float angle;
        bool flipped;
        // Room on the ground for a slide of several seconds.
        float x;
        Vector2 thrown;
        bool slides;
    };
    const Case cases[] = {
        {"horizontal", 0.0f, false, 1000.0f, Vector2(1200.0f, 0.0f), true},
        {"flipped", 0.0f, true, 6500.0f, Vector2(-1200.0f, 0.0f), true},
        {"upright", 90.0f, false, 1000.0f, Vector2(0.0f, 1200.0f), false},
    };
    std::vector<std::pair<std::string, LevelWriter>> written;
    for (const Case& c : cases) {
        const Vector2 at(c.x, kGround);
        written.emplace_back(std::string(c.name) + ".bin",
                             FlatLevel({Box(c.angle, c.flipped, at)}, at - Vector2(300.0f, 0.0f)));
    }
    WriteLevels(written);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Enter(written[i].first);
        BokJumper* box = Only<BokJumper>("BokJumper");
        ASSERT_NE(box, nullptr);
        // The hero walks against the face the box shoots out of, or drops
        // onto an upright one.
        const Box2 b = box->GetAABB();
        const Vector2 axis = box->GetAxis();
        // A level axis has the hero start 40 units off the face and walk towards it: left when the
        // box shoots right, right when it is flipped. An upright axis has him dropped from above.
        if (std::fabs(axis.x) > 0.5f) {
            const bool fromRight = axis.x > 0.0f;
            PlaceHero(Vector2(fromRight ? b.max.x + 40.0f : b.min.x - 40.0f, kGround));
            input.left = fromRight;
            input.right = !fromRight;
        } else {
            hero->MoveTo(Vector2(b.GetCentre().x, b.max.y + 80.0f));
        }
        const int frames = FramesUntil([box] { return box->GetState() != BokJumper::kResting; }, 120);
        // Released before the slide is measured, and so that no key stays down in the next case.
        input.left = input.right = false;
        ASSERT_LT(frames, 120);
        ExpectNear(hero->GetVelocity(), c.thrown, c.slides ? 1.0f : 30.0f);
        EXPECT_EQ(hero->IsZopa(), c.slides);
        if (c.slides) {
            // Three seconds without braking, then the slide slows down.
            Frames(150);
            EXPECT_TRUE(hero->IsZopa());
            // Taken without its sign because the flipped box throws the hero to the left. Of the
            // 1200 at the start, over 1000 must be left here.
            const float slid = std::fabs(hero->GetVelocity().x);
            EXPECT_GT(slid, 1000.0f);
            Frames(60);
            EXPECT_LT(std::fabs(hero->GetVelocity().x), slid - 100.0f);
        }
    }
}

TEST_F(SpringBoxTest, PickUpsDoNotFreeTheBox)
{
    LoadRides({Box(0.0f, false)}, Vector2(300.0f, kGround));
    BokJumper* box = Only<BokJumper>("BokJumper");
    ASSERT_NE(box, nullptr);
    // Placed like the prop in the test above and twice as fast, so the category is what keeps the
    // box from being freed.
    auto coin = Body(box->GetRestPoint() + Vector2(70.0f, 0.0f), 0x10);
    coin->SetVelocity(Vector2(-200.0f, 0.0f));
    Frames(30);
    EXPECT_EQ(box->GetState(), BokJumper::kResting);
    EXPECT_TRUE(box->IsGlued());
    PhysicsSystem::Instance()->Del(coin.get());
}

}  // namespace
