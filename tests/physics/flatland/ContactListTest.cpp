// Surface values and contact callbacks of a pair's contact list.
#include <gtest/gtest.h>
#include <ode/ode.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "physics/flatland/ContactList.h"

namespace {

using Flatland::ContactList;
using Flatland::Object;
using Flatland::vec2;

// Builds contact lists by hand and checks what becomes of them: raw contact points, ODE surface
// values, callback calls and, at the end, contact joints. The surface and callback tests go
// through Pair, which runs the order a list needs: Reset with both objects, AddContact for the
// points, then Finalize. Properties and callbacks have to be set on the blocks before that,
// because Finalize is what reads them. The last test takes the world fixture instead, since joints
// need a real ODE world and a body to attach to.
constexpr float kInf = std::numeric_limits<float>::infinity();

// The contacts are made up rather than found by collision, so a test chooses their number and
// knows that each normal is (0, 1). The blocks do overlap: a covers y -1 to 1 and b covers y 0 to
// 2.
struct Pair {
    Flatland::Static<Flatland::Block> a{new Flatland::Block(vec2(0, 0), 2, 2)};
    Flatland::Static<Flatland::Block> b{new Flatland::Block(vec2(0, 1), 2, 2)};
    std::unique_ptr<ContactList> list = std::make_unique<ContactList>();

    // Returns the pair's own list by reference, so the result is good only while the Pair lives.
    ContactList& Finalize(int contacts = 2)
    {
        list->Reset(&a, &b);
        for (int i = 0; i < contacts; ++i)
            list->AddContact({float(i), 1}, {0, 1}, 0.5f);
        list->Finalize();
        return *list;
    }
};

TEST(ContactListTest, AddContactStopsAtCapacityAndFlipsWhileSwapped)
{
    auto list = std::make_unique<ContactList>();
    list->Reset(nullptr, nullptr);
    list->AddContact({1, 2}, {0, 1}, 0.5f);
    // From here on AddContact negates the normal it is given and leaves position and depth alone:
    // (1, 0) is stored as (-1, 0).
    list->swapped = true;
    list->AddContact({3, 4}, {1, 0}, 0.25f);
    ASSERT_EQ(list->count, 2);
    const dContactGeom& plain = list->contacts[0].geom;
    const dContactGeom& flipped = list->contacts[1].geom;
    EXPECT_EQ(plain.pos[0], 1);
    EXPECT_EQ(plain.pos[1], 2);
    EXPECT_EQ(plain.normal[1], 1);
    EXPECT_EQ(plain.depth, 0.5f);
    EXPECT_EQ(flipped.pos[0], 3);
    EXPECT_EQ(flipped.normal[0], -1);
    EXPECT_EQ(flipped.normal[1], 0);
    EXPECT_EQ(flipped.depth, 0.25f);
    EXPECT_EQ(list->contacts[1].geom.pos[2], 0);
    EXPECT_EQ(list->contacts[1].geom.normal[2], 0);

    // Two contacts are already in, and 600 more must run past the capacity. The surplus is dropped
    // and count stops at kCapacity.
    for (int i = 0; i < 600; ++i)
        list->AddContact({float(i), 0}, {0, 1}, 1);
    EXPECT_EQ(list->count, ContactList::kCapacity);
    // Slots 0 and 1 were taken before the loop, so slot n holds the contact with i = n - 2 and the
    // last slot holds kCapacity - 3. A list that kept overwriting its last slot would fail here.
    EXPECT_EQ(list->contacts[ContactList::kCapacity - 1].geom.pos[0], ContactList::kCapacity - 3);

    // swapped is still set at this point. Reset has to clear it along with the count, or the next
    // pair's normals would come out turned over.
    list->Reset(nullptr, nullptr);
    EXPECT_EQ(list->count, 0);
    EXPECT_FALSE(list->swapped);
}

TEST(ContactListTest, DefaultObjectsBounceWithoutFriction)
{
    Pair pair;
    const ContactList& list = pair.Finalize();
    ASSERT_EQ(list.count, 2);
    for (int i = 0; i < list.count; ++i) {
        const dContact& c = list.contacts[i];
        // Compared as a whole, so no other mode flag may be set. Without the flag for a second
        // friction value, ODE uses mu in both directions.
        EXPECT_EQ(c.surface.mode, dContactBounce);
        EXPECT_FLOAT_EQ(c.surface.bounce, 0.35f);
        EXPECT_EQ(c.surface.bounce_vel, 0);
        EXPECT_EQ(c.surface.mu, 0);
        EXPECT_EQ(Object::FromGeom(c.geom.g1), &pair.a);
        EXPECT_EQ(Object::FromGeom(c.geom.g2), &pair.b);
        EXPECT_EQ(c.surface.mu2, 0);
        EXPECT_EQ(c.geom.pos[2], 0);
    }
}

TEST(ContactListTest, SurfaceValuesComeFromBothObjects)
{
    // Friction applies if either object's category shares a bit with the other's mask; mu is then
    // the product of both frictions, as in 0.5 * 0.2 = 0.1. With category 1 against mask 2 no bit
    // is shared and mu is 0.
    struct Case {
        const char* name;
        uint32_t categoryA, frictionMaskA, categoryB, frictionMaskB;
        float frictionA, frictionB;
        float mu;
    };
    // The two rows with one unlimited friction guard a trap: infinity times 0 is NaN, yet mu has
    // to come out infinite in either order.
    const Case cases[] = {
        {"no category meets a mask", 0, ~0u, 0, ~0u, 0.5f, 0.5f, 0},
        {"A's category meets B's mask", 1, 0, 0, 1, 0.5f, 0.2f, 0.1f},
        {"B's category meets A's mask", 0, 4, 4, 0, 0.5f, 0.2f, 0.1f},
        {"category outside the mask", 1, ~0u, 0, 2, 0.5f, 0.2f, 0},
        {"both unlimited", 1, ~0u, 1, ~0u, kInf, kInf, kInf},
        {"unlimited against none", 1, ~0u, 1, ~0u, kInf, 0, kInf},
        {"none against unlimited", 1, ~0u, 1, ~0u, 0, kInf, kInf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair pair;
        pair.a.properties.category = c.categoryA;
        pair.a.properties.frictionMask = c.frictionMaskA;
        pair.a.properties.friction = c.frictionA;
        pair.b.properties.category = c.categoryB;
        pair.b.properties.frictionMask = c.frictionMaskB;
        pair.b.properties.friction = c.frictionB;
        pair.a.properties.bounce = 0.2f;
        pair.b.properties.bounce = 0.6f;
        pair.a.properties.bounceVelocity = 1;
        pair.b.properties.bounceVelocity = 3;
        const ContactList& list = pair.Finalize(1);
        const dSurfaceParameters& surface = list.contacts[0].surface;
        // Infinity is compared exactly, because the float comparison below allows a few units in
        // the last place and would accept the largest finite float as well.
        if (std::isinf(c.mu)) {
            EXPECT_EQ(surface.mu, kInf);
        } else {
            EXPECT_FLOAT_EQ(surface.mu, c.mu);
        }
        // Bounce and bounce velocity are the means of both objects: (0.2 + 0.6) / 2 = 0.4 and (1 +
        // 3) / 2 = 2.
        EXPECT_FLOAT_EQ(surface.bounce, 0.4f);
        EXPECT_FLOAT_EQ(surface.bounce_vel, 2);
    }
}

TEST(ContactListTest, CallbacksSeeTheirOwnObjectFirst)
{
    struct Case {
        const char* name;
        bool callbackA, callbackB;
        // The masks must share a bit for a callback to run: 1 and 3 do, 1 and 2 do not.
        uint32_t maskA, maskB;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"both", true, true, ~0u, ~0u, {"A", "B"}},
        {"only B", false, true, ~0u, ~0u, {"B"}},
        {"only A", true, false, 1, 3, {"A"}},
        {"masks apart", true, true, 1, 2, {}},
        {"neither", false, false, ~0u, ~0u, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair pair;
        std::vector<std::string> calls;
        // name, self and other are captured by value, since they are parameters of record and gone
        // when the callback runs. calls is shared by reference to keep the order across both
        // objects.
        auto record = [&](const char* name, Object* self, Object* other) {
            return [&calls, name, self, other](ContactList& list) {
                calls.push_back(name);
                EXPECT_EQ(list.first, self);
                EXPECT_EQ(list.second, other);
                EXPECT_EQ(list.contacts[0].geom.normal[1], 1) << "normals stay for both calls";
            };
        };
        if (c.callbackA)
            pair.a.properties.callback = record("A", &pair.a, &pair.b);
        if (c.callbackB)
            pair.b.properties.callback = record("B", &pair.b, &pair.a);
        pair.a.properties.callbackMask = c.maskA;
        pair.b.properties.callbackMask = c.maskB;
        const ContactList& list = pair.Finalize();
        EXPECT_EQ(calls, c.calls);
        // During B's callback first was B; after Finalize the objects must stand in their Reset
        // order again.
        EXPECT_EQ(list.first, &pair.a);
        EXPECT_EQ(list.second, &pair.b);
    }
}

TEST(ContactListTest, ACallbackThatEmptiesTheListLeavesNoContacts)
{
    Pair pair;
    int bCalls = 0;
    // The list is emptied while Finalize is still working on it. B's callback is still due
    // afterwards and must see a count of 0.
    pair.a.properties.callback = [](ContactList& list) { list.Reset(list.first, list.second); };
    pair.b.properties.callback = [&bCalls](ContactList& list) {
        ++bCalls;
        EXPECT_EQ(list.count, 0);
    };
    EXPECT_EQ(pair.Finalize().count, 0);
    EXPECT_EQ(bCalls, 1);
}

TEST(ContactListTest, NoCallbackReachesAnObjectRemovedByTheOther)
{
    for (bool removeSelf : {false, true}) {
        SCOPED_TRACE(removeSelf ? "A removes itself" : "A removes B");
        Pair pair;
        std::vector<const Object*> removed;
        // Set before Finalize, so the Reset inside it must leave this pointer in place.
        pair.list->removed = &removed;
        bool bCalled = false;
        // Either object's entry in removed is enough to stop B's call: B itself may be gone, or B
        // would be handed an A that is gone.
        pair.a.properties.callback = [&](ContactList&) {
            removed.push_back(removeSelf ? static_cast<Object*>(&pair.a) : &pair.b);
        };
        pair.b.properties.callback = [&bCalled](ContactList&) { bCalled = true; };
        pair.Finalize();
        EXPECT_FALSE(bCalled);
    }
}

using ContactJointsTest = WorldFixture;

TEST_F(ContactJointsTest, CreateJointsAttachesEveryContactToTheBodies)
{
    auto* box = MakeBox({100, 100}, 10, 10);
    auto* ground = MakeStaticBox({100, 90}, 100, 10);
    auto list = std::make_unique<ContactList>();
    list->Reset(box, ground);
    for (int i = 0; i < 3; ++i)
        list->AddContact({100.0f + i, 95}, {0, 1}, 0.1f);
    list->Finalize();
    dJointGroupID group = dJointGroupCreate(0);
    list->CreateJoints(world->world, group);
    // One joint per contact, three in all.
    EXPECT_EQ(dBodyGetNumJoints(box->GetBody()), 3);
    dJointID joint = dBodyGetJoint(box->GetBody(), 0);
    EXPECT_EQ(dJointGetType(joint), dJointTypeContact);
    EXPECT_EQ(dJointGetBody(joint, 0), box->GetBody());
    // A static object has no body, and ODE reports that side of the joint as null, meaning the
    // fixed world.
    EXPECT_EQ(dJointGetBody(joint, 1), nullptr);
    dJointGroupDestroy(group);
}

} // namespace
