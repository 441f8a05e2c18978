/*
 * Builds one soft body in a running physics world and follows it from creation to removal. Its
 * ring of capsules is checked first, then the physics is stepped so that the ring falls, and the
 * camera box is compared with the moved capsules. Destroying the object must take its capsules out
 * of the physics system.
 */
#include "effects/decoration/SoftBody.h"

#include <cmath>

#include "effects/shattering/ShatterFixture.h"
#include "physics/PhysicsCapsuleObject.h"

namespace {

class SoftBodyTest : public ShatterTest {
protected:
    void SetUp() override
    {
        ShatterTest::SetUp();
        // The picture has to be written before it can be loaded by name.
        WritePicture("jelly.tga", 64, 32);
        picture.Load("jelly.tga");
        StartWorld();
    }

    Sprite picture;
};

TEST_F(SoftBodyTest, SixteenCapsulesRingThePositionAndLeaveWithTheObject)
{
    const Vector2 centre(600, 500);
    auto body = std::make_unique<SoftBody>(picture, centre, 30.0f, 2, Vector2(), 0.0f);
    EXPECT_EQ(body->GetClassName(), "SoftBody");
    ASSERT_EQ(body->capsules.size(), 16u);
    ASSERT_EQ(body->uvs.size(), 16u);
    EXPECT_EQ(body->uvs[0], Vector2(1.0f, 1.0f));
    // Two of the sixteen points cover half of the right edge, so four of them make up one side of
    // the picture.
    EXPECT_EQ(body->uvs[2], Vector2(1.0f, 0.5f));
    // About 45.8 units. The ring is then 288 units around, 18 for each capsule.
    const float radius = 1.5f * 96.0f / static_cast<float>(M_PI);
    for (PhysicsCapsuleObject* c : body->capsules) {
        EXPECT_NEAR((c->GetPos1() - centre).Length(), radius, 0.05f);
        EXPECT_EQ(c->GetObject()->properties.category, 1024u);
        EXPECT_EQ(c->GetObject()->properties.group, 5u);
        EXPECT_TRUE(c->registered);
    }
    // The first capsule starts at the top; the angle has no effect.
    EXPECT_NEAR(body->capsules[0]->GetPos1().x, centre.x, 0.05f);
    EXPECT_NEAR(body->capsules[0]->GetPos1().y, centre.y + radius, 0.05f);

    PhysicsSystem* physics = PhysicsSystem::Instance();
    for (int frame = 0; frame < 30; ++frame) {
        GameEngine::SetDeltaTime(kStep);
        physics->Update();
    }
    std::deque<Vector2> ends;
    for (const PhysicsCapsuleObject* c : body->capsules) {
        EXPECT_TRUE(std::isfinite(c->GetPos1().x) && std::isfinite(c->GetPos1().y));
        ends.push_back(c->GetPos1());
    }
    // The ring falls, and the camera box follows it.
    EXPECT_LT(ends[0].y, centre.y + radius - 10.0f);
    Box2 expected;
    expected.Set4(ends, Vector2(64, 64));
    EXPECT_EQ(body->GetCameraBox().min, expected.min);
    EXPECT_EQ(body->GetCameraBox().max, expected.max);

    // Copied because the list goes away with the body. The pointers are afterwards only handed
    // over for lookup and must not be dereferenced.
    const std::deque<PhysicsCapsuleObject*> capsules = body->capsules;
    body.reset();
    for (PhysicsCapsuleObject* c : capsules)
        EXPECT_FALSE(physics->IsExistObject(c));
}

}  // namespace
