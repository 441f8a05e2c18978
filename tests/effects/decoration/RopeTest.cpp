/*
 * Hangs ropes in a loaded level and runs whole game steps to check how the chain settles, how a
 * passing body pushes it, and what texture length and camera box it reports. Rope::Hang returns a
 * plain pointer that the tests never delete, or null when there are too few points. The level also
 * contains one lantern, which the last test uses to follow an object that is dead on loading until
 * a step removes it.
 */
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <ode/ode.h>

#include "app/log/Globals.h"
#include "effects/decoration/Lantern.h"
#include "effects/decoration/Rope.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsSystem.h"
#include "physics/flatland/Object.h"
#include "support/FlatWorld.h"
#include "support/TempDir.h"
#include "support/VectorNear.h"

namespace {

// In view of the hero standing at x 1000.
const Vector2 kTop(1000.0f, 560.0f);

class RopeTest : public FlatWorld {
protected:
    void SetUp() override
    {
        FlatWorld::SetUp();
        Load(Level(kTop.x, {Put("lantern.tgi", "lamp.tga", Vector2(1100.0f, 400.0f), "", 1)}));
    }

    // n points straight down from the top, `link` apart.
    static std::vector<Vector2> Hanging(int n, float link)
    {
        std::vector<Vector2> points;
        for (int i = 0; i < n; ++i)
            points.push_back(kTop - Vector2(0.0f, link * static_cast<float>(i)));
        return points;
    }
};

// The links start at 45 degrees and are 28.28 units long. After 300 steps the fifth point should
// be 4 * 28.28 = 113.1 units straight below the first, which has not moved. Link lengths are held
// much more tightly than positions, because the chain may still be swinging a little.
TEST_F(RopeTest, ASlantedRopeSettlesHangingStraightDownBelowItsFixedPoint)
{
    std::vector<Vector2> points;
    for (int i = 0; i < 5; ++i)
        points.push_back(kTop + Vector2(20.0f, -20.0f) * static_cast<float>(i));
    Rope* rope = Rope::Hang(points, "web_part.tga", 3);
    ASSERT_NE(rope, nullptr);
    const float link = Vector2(20.0f, -20.0f).Length();
    Steps(300);
    const std::vector<Vector2>& chain = rope->GetChain();
    ASSERT_EQ(chain.size(), 5u);
    EXPECT_EQ(chain[0], kTop);
    for (size_t i = 1; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR((chain[i] - chain[i - 1]).Length(), link, 0.01f);
        ExpectNear(chain[i], kTop - Vector2(0.0f, link * static_cast<float>(i)), 1.0f);
    }
}

TEST_F(RopeTest, ABodyMovingThroughTheFourthPointPushesItBySixtyTimesTheFrameTime)
{
    Rope* rope = Rope::Hang(Hanging(5, 100.0f), "web_part.tga", 3);
    ASSERT_NE(rope, nullptr);
    Steps(2);
    const Vector2 fourth = rope->GetChain()[3];
    // A body that floats through the point at 400 units/s, meeting nothing.
    auto body = std::make_unique<PhysicsBoxObject>(fourth - Vector2(10.0f, 10.0f), fourth + Vector2(10.0f, 10.0f));
    // The masks are set before the body joins the physics system. Together with gravity switched
    // off, they leave its velocity purely horizontal for the step that is measured.
    Flatland::ObjectProperties& p = body->GetObject()->properties;
    p.category = 0x8;
    p.exclusion = 0xFFFFFFFFu;
    PhysicsSystem::Instance()->Add(body.get());
    dBodySetGravityMode(body->GetObject()->GetBody(), 0);
    body->SetVelocity(Vector2(400.0f, 0.0f));
    Step();
    // The push, less what keeping the link's length takes back.
    EXPECT_NEAR(rope->GetChain()[3].x - fourth.x, 60.0f * kDt, 0.03f * 60.0f * kDt);
    // The third point is 100 units above the body, whose half size is 10, so it must stay where it
    // was.
    EXPECT_NEAR(rope->GetChain()[2].x, fourth.x, 1e-3f);
    body.reset();
}

TEST_F(RopeTest, ItsTextureRunsTheLengthOfTheOpenChain)
{
    Rope* rope = Rope::Hang(Hanging(20, 20.0f), "web_part.tga", 3);
    ASSERT_NE(rope, nullptr);
    Steps(10);
    // Twenty points have 19 links of 20 units, 380 in all. Counting a link from the last point
    // back to the first would double that.
    EXPECT_NEAR(rope->TextureLength(), 19.0f * 20.0f, 0.01f);
}

TEST_F(RopeTest, ItsCameraBoxIsItsPointsGrownBy128)
{
    const std::vector<Vector2> points = {Vector2(3000.0f, 500.0f), Vector2(3000.0f, 400.0f)};
    Rope* rope = Rope::Hang(points, "web_part.tga", 3);
    ASSERT_NE(rope, nullptr);
    const Box2 box = rope->GetCameraBox();
    // The lower edge may lie within 3 units of 270, while the upper edge must be at 628 almost
    // exactly.
    ExpectNear(box.min, Vector2(3000.0f - 128.0f, 400.0f - 128.0f - 2.0f), 3.0f);
    ExpectNear(box.max, Vector2(3000.0f + 128.0f, 500.0f + 128.0f), 0.01f);
    EXPECT_FALSE(box.TestIntersection(Vector2(0.0f, 0.0f)));
}

TEST_F(RopeTest, ARopeOfFewerThanTwoPointsIsNotHungButLogged)
{
    TempDir folder;
    const std::string log = folder / "log.txt";
    SetLogFile(log.c_str());
    const size_t objects = game->GetAllObjects().size();
    EXPECT_EQ(Rope::Hang({kTop}, "web_part.tga", 3), nullptr);
    EXPECT_EQ(Rope::Hang({}, "web_part.tga", 3), nullptr);
    // The log file is a global setting, so it is detached before the text is read and before the
    // folder goes out of scope.
    SetLogFile(nullptr);
    // A refused rope must not leave an entry in the game's object list either.
    EXPECT_EQ(game->GetAllObjects().size(), objects);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Rope web_part.tga of 1 points not hung"), std::string::npos) << text.str();
}

TEST_F(RopeTest, ALanternPlacedInALevelIsGoneAfterItsFirstUpdate)
{
    Lantern* lantern = nullptr;
    for (GameObject* object : game->GetAllObjects())
        if (object->GetClassName() == "Lantern")
            lantern = dynamic_cast<Lantern*>(object);
    ASSERT_NE(lantern, nullptr);
    // The lantern is already marked dead after loading but stays in the object list until the next
    // step. Its chain therefore has to be read before Step, and the pointer must not be used after
    // it.
    EXPECT_FALSE(lantern->alive);
    // Five links of 16 from the picture's centre, then one of 64.
    ASSERT_EQ(lantern->GetChain().size(), 6u);
    ExpectNear(lantern->GetChain().front(), lantern->GetSpriteBox().GetCentre());
    EXPECT_EQ(lantern->GetLinks().back(), 64.0f);
    Step();
    for (GameObject* object : game->GetAllObjects())
        EXPECT_NE(object->GetClassName(), "Lantern");
}

}  // namespace
