// The physics object base: contact dispatch, room hook, velocity, braking.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "physics/PhysicsBoxObject.h"
#include "physics/PhysicsBoxObjectStatic.h"
#include "physics/PhysicsLineObject.h"
#include "physics/PhysicsLineObjectStatic.h"

namespace {

// Most contact tests here follow one order: MakeBallOnFloor, subscribe the listeners, AddBoth,
// then Pass. Subscribing has to come before AddBoth, because an object added without subscribers
// gets no contact callback of its own. Pass only generates contacts and does not move anything, so
// the counts belong to a single known overlap.
class PhysicsObjectTest : public PhysicsFixture {
protected:
    // A ball sunk into a static floor box: one pair, one contact list.
    void MakeBallOnFloor()
    {
        floor = Make<PhysicsBoxObjectStatic>(Vector2(0, 0), Vector2(1000, 100));
        // The floor's top is at y = 100 and the ball's lowest point at 108 - 10 = 98, so they
        // overlap by 2 without any simulation.
        ball = Make<Ball>(Vector2(500, 108), 10);
    }
    void AddBoth()
    {
        physics->AddCollider(floor);
        physics->Add(ball);
    }
    // One contact pass, as a sub-step runs it.
    void Pass() { physics->world.GenerateContacts(); }

    // Both pointers are borrowed: the fixture's object list owns what they point to. They are null
    // until MakeBallOnFloor runs and dangle after Destroy.
    PhysicsBoxObjectStatic* floor = nullptr;
    Ball* ball = nullptr;
};

TEST_F(PhysicsObjectTest, DefaultsOfANewObject)
{
    // The box is made but not added, so it is neither awake nor registered. Tests that need the
    // velocity setters to work must add it first.
    auto* box = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(10, 10));
    EXPECT_FALSE(box->awake);
    EXPECT_FALSE(box->registered);
    EXPECT_FALSE(box->jumperImmune);
    EXPECT_FALSE(box->frozen);
    EXPECT_TRUE(box->linearBraking);
    EXPECT_TRUE(box->angularBraking);
    EXPECT_EQ(box->userFlags, 0u);
    EXPECT_EQ(box->maxVelocity, Vector2(1000, 1000));
    EXPECT_EQ(box->GetObjId(), 0);
    EXPECT_TRUE(box->vetoEvent.enabled && box->contactVetoEvent.enabled && box->collisionEvent.enabled &&
                box->collisionExtEvent.enabled && box->hideEvent.enabled);
}

TEST_F(PhysicsObjectTest, DispatchRaisesBothObjectsEventsInTheirOrder)
{
    MakeBallOnFloor();
    Listener listener;
    listener.Listen(*ball);
    listener.Listen(*floor);
    AddBoth();
    Pass();
    ASSERT_EQ(physics->world.contactCount, 1);
    // The ball's callback runs first, with the ball first: the floor's event,
    // then the ball's, at each step.
    const std::vector<std::string> order = {"veto", "veto", "contactVeto", "contactVeto",
                                            "collisionExt", "collisionExt", "collision", "collision"};
    // Both objects have subscribers, so both carry the callback, and each callback raises the
    // eight events for the one contact: 16 in all.
    ASSERT_EQ(listener.heard.size(), 2 * order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(listener.heard[i].event, order[i]) << i;
        // An event names the other party, so hearing the ball as "other" at even places means that
        // the floor's event was raised, and the reverse at odd places.
        EXPECT_EQ(listener.heard[i].other, i % 2 == 0 ? static_cast<PhysicsObject*>(ball) : floor) << i;
    }
    EXPECT_EQ(listener.heard[2].self, floor);
    EXPECT_EQ(listener.heard[3].self, ball);
    // Then the floor's callback, with the floor first.
    EXPECT_EQ(listener.heard[order.size()].other, floor);
}

TEST_F(PhysicsObjectTest, BothCarryingTheCallbackHearEachContactTwice)
{
    MakeBallOnFloor();
    Listener onBall;
    Listener onFloor;
    onBall.ListenCollision(*ball);
    onFloor.ListenCollision(*floor);
    AddBoth();
    Pass();
    ASSERT_GT(physics->world.contactCount, 0);
    // One callback tells both objects about a contact. With two callbacks on the pair, each object
    // hears it twice, so a handler that counts or adds up must allow for that.
    EXPECT_EQ(onBall.Count("collision"), 2 * physics->world.contactCount);
    EXPECT_EQ(onFloor.Count("collision"), 2 * physics->world.contactCount);
}

TEST_F(PhysicsObjectTest, VetoesDropThePairsContactsAndTheNotices)
{
    struct Case {
        const char* name;
        bool veto;
        bool contactVeto;
        int vetoes;
        int contactVetoes;
    };
    // Only the ball has subscribers, so there is one callback and each veto is asked at most once.
    // A point veto ends the dispatch before the contact veto is asked, hence 1 and 0; a contact
    // veto comes after the point veto has let the pair through, hence 1 and 1.
    const Case cases[] = {
        {"point veto", true, false, 1, 0},
        {"contact veto", false, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBallOnFloor();
        Listener listener;
        listener.vetoAnswer = c.veto;
        listener.contactVetoAnswer = c.contactVeto;
        listener.Listen(*ball);
        AddBoth();
        Pass();
        EXPECT_EQ(physics->world.contactCount, 0);
        EXPECT_EQ(listener.Count("veto"), c.vetoes);
        EXPECT_EQ(listener.Count("contactVeto"), c.contactVetoes);
        EXPECT_EQ(listener.Count("collision"), 0);
        EXPECT_EQ(listener.Count("collisionExt"), 0);
        // Both objects must go before the next case, or the old pair would still be in the world
        // and add its own contacts to the counts.
        Destroy(ball);
        Destroy(floor);
    }
}

TEST_F(PhysicsObjectTest, VetoedBallFallsThroughTheFloor)
{
    MakeBallOnFloor();
    ball->MoveTo({500, 150});
    Listener listener;
    listener.vetoAnswer = true;
    listener.Listen(*ball);
    AddBoth();
    for (int i = 0; i < 60; ++i)
        Frame();
    // Below 0 is under the underside of the floor box, so the ball has gone right through and is
    // not merely sunk into it.
    EXPECT_LT(ball->GetPos().y, 0);
}

TEST_F(PhysicsObjectTest, SubscribingAfterAddHearsOnlyThroughTheOthersCallback)
{
    MakeBallOnFloor();
    AddBoth();
    Listener onBall;
    onBall.ListenCollision(*ball);
    Pass();
    // Neither object had a subscriber when it was added, so no callback runs and the late
    // subscription hears nothing.
    EXPECT_EQ(onBall.Count("collision"), 0);

    Listener onFloor;
    Destroy(floor);
    floor = Make<PhysicsBoxObjectStatic>(Vector2(0, 0), Vector2(1000, 100));
    // The new floor has its subscriber before it is added, so it carries the callback. That one
    // callback also raises the ball's events, which is why the ball now hears each contact exactly
    // once.
    onFloor.ListenCollision(*floor);
    physics->AddCollider(floor);
    Pass();
    EXPECT_EQ(onBall.Count("collision"), physics->world.contactCount);
}

TEST_F(PhysicsObjectTest, DisabledEventIsNotRaised)
{
    MakeBallOnFloor();
    Listener listener;
    listener.vetoAnswer = true;
    listener.Listen(*ball);
    // The listener would answer the veto with true, so the contacts can survive only if the
    // disabled event is skipped altogether. The ball's other events stay enabled and are still
    // raised.
    ball->vetoEvent.enabled = false;
    AddBoth();
    Pass();
    EXPECT_EQ(listener.Count("veto"), 0);
    EXPECT_EQ(listener.Count("collision"), physics->world.contactCount);
    EXPECT_GT(physics->world.contactCount, 0);
}

TEST_F(PhysicsObjectTest, HandlerDeletingTheOtherObjectEndsTheDispatch)
{
    MakeBallOnFloor();
    struct Killer {
        // The struct has no fixture of its own to call Destroy on, so the test hands it in as a
        // function.
        std::function<void(PhysicsObject*)> kill;
        int calls = 0;
        bool OnVeto(PhysicsObject* other, const Vector2&)
        {
            ++calls;
            kill(other);
            // The handler does not veto. The contacts are dropped because the ball no longer
            // exists, and the dispatch must not touch it again after this return.
            return false;
        }
        DelegateProvider delegates;
    } killer;
    killer.kill = [this](PhysicsObject* other) { Destroy(other); };
    floor->vetoEvent.Add(killer.delegates.NewDelegate(&killer, &Killer::OnVeto));
    Listener listener;
    listener.Listen(*ball);
    AddBoth();
    Pass();
    // A single call shows that the floor is not told a second time about a ball that is gone.
    EXPECT_EQ(killer.calls, 1);
    EXPECT_EQ(listener.Count("collision"), 0);
    EXPECT_EQ(physics->world.contactCount, 0);
}

TEST_F(PhysicsObjectTest, VelocitySettersActOnlyWhileAwake)
{
    auto* box = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(10, 10));
    // The speed is set through ODE directly because the object is not awake yet and its own
    // setters would do nothing. The values 3 and 4 must then survive all four setters.
    dBodySetLinearVel(box->GetObject()->GetBody(), 3, 4, 0);
    box->SetVelocityH(10);
    box->SetVelocityV(10);
    box->SetVelocity({10, 10});
    box->SetVelocityAng(10);
    EXPECT_EQ(box->GetVelocity(), Vector2(3, 4));
    EXPECT_EQ(box->GetVelocityAng(), 0);
    physics->Add(box);
    box->SetVelocityH(7);
    // The vertical speed of 4 is gone by this point, whereas setting the vertical speed next keeps
    // the horizontal 7.
    EXPECT_EQ(box->GetVelocity(), Vector2(7, 0));
    box->SetVelocityV(-2);
    EXPECT_EQ(box->GetVelocity(), Vector2(7, -2));
    box->SetVelocityAng(1.5f);
    EXPECT_EQ(box->GetVelocityAng(), 1.5f);
    // Without a body nothing moves and nothing breaks.
    auto* fixed = Make<PhysicsBoxObjectStatic>(Vector2(0, 0), Vector2(10, 10));
    physics->Add(fixed);
    fixed->SetVelocity({5, 5});
    EXPECT_EQ(fixed->GetVelocity(), Vector2(0, 0));
    EXPECT_EQ(fixed->GetVelocityAng(), 0);
}

TEST_F(PhysicsObjectTest, BoundingBoxOfASegmentHasAnArea)
{
    auto* line = Make<PhysicsLineObjectStatic>(Vector2(0, 0), Vector2(10, 0));
    const Box2 box = line->GetAABB();
    // A segment is widened by 2 on every side: 10 + 2 + 2 = 14 along it and 0 + 2 + 2 = 4 across.
    // Without that, a level or upright line would have a box of no area. Plain boxes get no such
    // margin.
    EXPECT_FLOAT_EQ(box.GetWidth(), 14);
    EXPECT_FLOAT_EQ(box.GetHeight(), 4);
    EXPECT_EQ(box.GetCentre(), Vector2(5, 0));
    auto* upright = Make<PhysicsLineObject>(Vector2(0, 0), Vector2(0, 10));
    EXPECT_NEAR(upright->GetAABB().GetWidth(), 4, 1e-5f);
    EXPECT_NEAR(upright->GetAABB().GetHeight(), 14, 1e-5f);
    auto* box20 = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(20, 10));
    EXPECT_FLOAT_EQ(box20->GetAABB().GetWidth(), 20);
    EXPECT_FLOAT_EQ(box20->GetAABB().GetHeight(), 10);
}

TEST_F(PhysicsObjectTest, BrakingStopsAtRestInsteadOfTurningRound)
{
    struct Case {
        float v;
        float rate;
        bool on;
        float expected;
    };
    const Case cases[] = {
        {1, 100, true, 0},      // would cross zero
        {-1, 100, true, 0},
        {2, 100, true, 0},      // reaches zero exactly
        {10, 100, true, 8},
        {-10, 100, true, -8},
        {0, 100, true, 0},
        {10, 100, false, 10},   // braking switched off
    };
    // At a rate of 100, one call takes off 100 x 0.02 = 2, which is the step behind the expected
    // values. The fixture's constructor sets the frame time again for the next test.
    GameEngine::SetDeltaTime(0.02f);
    auto* box = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(10, 10));
    physics->Add(box);
    for (const Case& c : cases) {
        box->linearBraking = c.on;
        box->angularBraking = c.on;
        // Opposite signs on the two axes check braking from both directions in one call.
        box->SetVelocity({c.v, -c.v});
        box->SetVelocityAng(c.v);
        box->UpdateBreakingLinear(c.rate);
        box->UpdateBreakingAngular(c.rate);
        EXPECT_FLOAT_EQ(box->GetVelocity().x, c.expected) << c.v;
        EXPECT_FLOAT_EQ(box->GetVelocity().y, -c.expected) << c.v;
        EXPECT_FLOAT_EQ(box->GetVelocityAng(), c.expected) << c.v;
    }
}

TEST_F(PhysicsObjectTest, RoomChangeSleepsRegisteredObjectsOnly)
{
    // No room is current, so every camera box lies outside.
    Listener listener;
    auto* box = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(10, 10));
    auto* loose = Make<PhysicsBoxObject>(Vector2(50, 0), Vector2(60, 10));
    listener.Listen(*box);
    listener.Listen(*loose);
    physics->Add(box);
    box->SetVelocity({3000, -3000});
    portals->Update(Vector2(0, 0), true);
    EXPECT_FALSE(box->awake);
    EXPECT_FALSE(physics->IsExistObject(box));
    EXPECT_FALSE(dBodyIsEnabled(box->GetObject()->GetBody()));
    // Each axis is limited to the default maxVelocity of 1000 and keeps its sign.
    EXPECT_EQ(box->GetVelocity(), Vector2(1000, -1000));
    // One entry also proves that the loose box, which shares this listener, got no notice.
    EXPECT_EQ(listener.hides, std::vector<bool>{true});
    // Raised again: no second notice, but the body is disabled again.
    box->EnableBody();
    portals->Update(Vector2(0, 0), true);
    EXPECT_EQ(listener.hides, std::vector<bool>{true});
    EXPECT_FALSE(dBodyIsEnabled(box->GetObject()->GetBody()));
    // The unregistered object is left alone.
    EXPECT_TRUE(dBodyIsEnabled(loose->GetObject()->GetBody()));
    EXPECT_FALSE(physics->IsExistObject(loose));
}

TEST_F(PhysicsObjectTest, ObjectsThatMustNotSleepLeaveTheRoomEvent)
{
    auto* kept = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(10, 10));
    // This has to come before the room change below, which would otherwise put the box to sleep
    // like any other added one.
    kept->delPostUpdate();
    physics->Add(kept);
    auto* line = Make<PhysicsLineObjectStatic>(Vector2(0, 0), Vector2(100, 0));
    physics->Add(line);
    // The count is taken after the first two objects are in, so the comparison concerns
    // AddCollider alone: it must not subscribe the collider.
    const size_t subscribers = portals->roomChangedEvent.Count();
    auto* collider = Make<PhysicsBoxObject>(Vector2(20, 0), Vector2(30, 10));
    physics->AddCollider(collider);
    EXPECT_EQ(portals->roomChangedEvent.Count(), subscribers);
    portals->Update(Vector2(0, 0), true);
    EXPECT_TRUE(kept->awake);
    EXPECT_TRUE(line->awake);
    EXPECT_TRUE(collider->awake);
}

TEST_F(PhysicsObjectTest, DeletedObjectsHookIsDroppedByTheRoomEvent)
{
    auto* box = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(10, 10));
    auto* other = Make<PhysicsBoxObject>(Vector2(20, 0), Vector2(30, 10));
    physics->Add(box);
    physics->Add(other);
    const size_t subscribers = portals->roomChangedEvent.Count();
    Destroy(box);
    portals->Update(Vector2(0, 0), true);
    // The count is read only after the event has been raised with the dead hook in its list. It
    // falls by exactly one, so the other box was still reached and keeps its subscription although
    // it is now asleep.
    EXPECT_EQ(portals->roomChangedEvent.Count(), subscribers - 1);
    EXPECT_FALSE(other->awake);
}

TEST_F(PhysicsObjectTest, ParametersPlacementAndPass)
{
    auto* box = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(20, 10));
    dBodyID body = box->GetObject()->GetBody();
    box->SetMass(500);
    dMass mass;
    dBodyGetMass(body, &mass);
    EXPECT_FLOAT_EQ(mass.mass, 5.0f * 20 * 10);  // density 500 x 0.01 over the box
    box->SetFriction(1000);
    EXPECT_FLOAT_EQ(box->GetObject()->properties.friction, 15);
    for (int pass : {2, 4}) {
        box->SetPass(pass);
        EXPECT_EQ(dBodyGetPass(body), 1);
    }
    box->MoveTo({100, 50});
    EXPECT_EQ(box->GetPos(), Vector2(100, 50));
    EXPECT_FLOAT_EQ(dBodyGetPosition(body)[0], 100);
    box->MoveOffset({-10, 5});
    EXPECT_EQ(box->GetPos(), Vector2(90, 55));
    box->SetAxisAngle(90);
    EXPECT_NEAR(box->GetAxisAngle(), 90, 0.1f);
    box->DisableBody();
    EXPECT_FALSE(dBodyIsEnabled(body));
    box->EnableBody();
    EXPECT_TRUE(dBodyIsEnabled(body));
    box->DisableCollisions();
    const Flatland::ObjectProperties& p = box->GetObject()->properties;
    EXPECT_EQ(p.group, 0u);
    EXPECT_EQ(p.frictionMask, 0u);
    // All bits are set, so every category bit is excluded.
    EXPECT_EQ(p.exclusion, 0xFFFFFFFFu);
}

TEST_F(PhysicsObjectTest, BoundingBoxTests)
{
    auto* box = Make<PhysicsBoxObject>(Vector2(0, 0), Vector2(20, 10));
    EXPECT_TRUE(box->TestIntersection(Vector2(5, 5)));
    EXPECT_FALSE(box->TestIntersection(Vector2(25, 5)));
    // The point lies 5 to the right of the box's edge at x = 20, so a margin of 6 reaches it.
    EXPECT_TRUE(box->TestIntersectionExt(Vector2(25, 5), 6));
    // The corners are given larger first; the two boxes share the area from (15, 5) to (20, 10).
    EXPECT_TRUE(box->TestIntersection(Box2(Vector2(30, 30), Vector2(15, 5))));
    EXPECT_TRUE(box->TestIntersection(Line2({-5, 5}, {30, 5})));
    EXPECT_FALSE(box->TestIntersection(Line2({-5, 15}, {30, 15})));
    Vector2 hit;
    // The line ends inside the box, so it crosses only the left side; one crossing is enough.
    EXPECT_TRUE(box->FindIntersection(Line2({-5, 5}, {10, 5}), hit));
}

} // namespace
