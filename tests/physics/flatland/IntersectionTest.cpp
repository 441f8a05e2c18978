// Pair tests and contact finders of the narrow phase.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "physics/flatland/Block.h"
#include "physics/flatland/Circle.h"
#include "physics/flatland/Composite.h"
#include "physics/flatland/ContactList.h"
#include "physics/flatland/Intersection.h"
#include "physics/flatland/Line.h"
#include "physics/flatland/Terrain.h"

namespace {

using Flatland::ContactList;
using Flatland::Geometry;
using Flatland::Intersection;
using Flatland::vec2;

// Runs pairs of shapes through Intersection and compares the contacts found, in order, with ones
// worked out by hand. Collide is the usual path: Test decides whether the pair touches, then Find
// fills a shared list, and ContactsOf copies the result into plain structs. Test comes first
// because it also leaves state behind, such as the quad code and the terrain range. Normals point
// from the second shape towards the first, so swapping the arguments turns them over. A few tests
// call the functions for one pair of shapes directly, to get past the bounds check in Test.
const float s = std::sqrt(0.5f);

struct Contact {
    vec2 position;
    vec2 normal;
    float depth;
};

std::vector<Contact> ContactsOf(const ContactList& list)
{
    std::vector<Contact> found;
    for (int i = 0; i < list.count; ++i) {
        const dContactGeom& g = list.contacts[i].geom;
        // Braces forbid narrowing, so this compiles only with an ODE built for single precision.
        found.push_back({{g.pos[0], g.pos[1]}, {g.normal[0], g.normal[1]}, g.depth});
    }
    return found;
}

void ExpectContacts(const std::vector<Contact>& actual, const std::vector<Contact>& expected)
{
    // Stops this helper before it indexes past the shorter vector; the calling test goes on. The
    // order of contacts counts, not just the set.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "contact " << i);
        EXPECT_NEAR(actual[i].position.x, expected[i].position.x, 1e-4f);
        EXPECT_NEAR(actual[i].position.y, expected[i].position.y, 1e-4f);
        EXPECT_NEAR(actual[i].normal.x, expected[i].normal.x, 1e-4f);
        EXPECT_NEAR(actual[i].normal.y, expected[i].normal.y, 1e-4f);
        EXPECT_NEAR(actual[i].depth, expected[i].depth, 1e-4f);
    }
}

// What Test and then Find report for the pair, as the world runs them.
std::vector<Contact> Collide(const Geometry& a, const Geometry& b, bool& touching)
{
    static ContactList list; // large: kept off the stack
    // The list outlives the call, so contacts of the previous pair would otherwise still be in it.
    list.Reset(nullptr, nullptr);
    touching = Intersection::Test(a, b);
    if (touching)
        Intersection::Find(a, b, list);
    return ContactsOf(list);
}

// Takes half extents, while the Block constructor wants full sizes, hence the doubling.
Flatland::Block Box(vec2 centre, float hx, float hy, vec2 axis = {1, 0})
{
    Flatland::Block block(centre, 2 * hx, 2 * hy);
    block.SetAxis(axis);
    // SetAxis leaves the bounds as they were for the unturned block, and Test would then reject or
    // admit pairs by the wrong box.
    block.UpdateBounds();
    return block;
}

TEST(IntersectionTest, QuadAgainstQuad)
{
    // A diamond with half sides of 1 reaches sqrt(2) below its centre, so its lowest corner lies
    // at y 0.9, which is 0.1 under the wide box's top at y 1.
    const float diamondY = 1 + std::sqrt(2.0f) - 0.1f;
    struct Case {
        const char* name;
        Flatland::Block a, b;
        bool touching;
        int code;
        std::vector<Contact> contacts;
    };
    // In the first row A covers y 0 to 2 and B covers -1 to 1. The overlap is 1 in y against 2 in
    // x, so y is the axis of least depth; the contacts are B's top corners, 1 above A's lower
    // face.
    const Case cases[] = {
        {"A above B: y axes tie, A's wins", Box({0, 1}, 1, 1), Box({0, 0}, 1, 1), true, 5,
         {{{1, 1}, {0, 1}, 1}, {{-1, 1}, {0, 1}, 1}}},
        {"A below B", Box({0, 0}, 1, 1), Box({0, 1}, 1, 1), true, 1,
         {{{1, 0}, {0, -1}, 1}, {{-1, 0}, {0, -1}, 1}}},
        {"A right of B", Box({1.5f, 0}, 1, 1), Box({0, 0}, 1, 1), true, 4,
         {{{1, 1}, {1, 0}, 0.5f}, {{1, -1}, {1, 0}, 0.5f}}},
        {"diamond corner on a wide box: B's face", Box({0, diamondY}, 1, 1, {s, s}), Box({0, 0}, 5, 1),
         true, 7, {{{0, 0.9f}, {0, 1}, 0.1f}}},
        {"apart", Box({0, 3}, 1, 1), Box({0, 0}, 1, 1), false, -1, {}},
        {"bounds only touch", Box({0, 2}, 1, 1), Box({0, 0}, 1, 1), false, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool touching = false;
        const std::vector<Contact> contacts = Collide(c.a, c.b, touching);
        EXPECT_EQ(touching, c.touching);
        // The code is compared only for touching pairs; the -1 in the other rows is never looked
        // at.
        if (c.touching) {
            EXPECT_EQ(Intersection::LastQuadCode(), c.code);
        }
        ExpectContacts(contacts, c.contacts);
    }
}

TEST(IntersectionTest, QuadsTouchingAlongTheirLeastAxisGiveContactsOfDepthZero)
{
    const Flatland::Block a = Box({0, 2}, 1, 1);
    const Flatland::Block b = Box({0, 0}, 1, 1);
    ContactList list;
    list.Reset(nullptr, nullptr);
    // Called directly, as in Test the strict bounds check turns this pair away. A's lower face and
    // B's top face both lie at y 1, which the pair test accepts as a hit of depth 0.
    ASSERT_TRUE(Intersection::TestQuadQuad(a, b));
    EXPECT_EQ(Intersection::LastQuadCode(), 5);
    Intersection::FindQuadQuad(a, b, list);
    ExpectContacts(ContactsOf(list), {{{1, 1}, {0, 1}, 0}, {{-1, 1}, {0, 1}, 0}});
}

// Comparisons with NaN are false, so a check of the form "separated if the gap is positive" would
// let such a quad through as touching.
TEST(IntersectionTest, NonFiniteQuadsDoNotTouch)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Flatland::Quad endless(inf, 2);
    Flatland::Quad broken(2, 2);
    // The bounds are not updated and stay finite, overlapping the box. In the last check below it
    // is therefore the pair test, not the bounds check, that has to reject the quad.
    broken.SetCenter({nan, 0});
    const Flatland::Block box = Box({0, 0}, 1, 1);
    EXPECT_FALSE(Intersection::TestQuadQuad(endless, box));
    EXPECT_FALSE(Intersection::TestQuadQuad(box, endless));
    EXPECT_FALSE(Intersection::TestQuadQuad(broken, box));
    EXPECT_FALSE(Intersection::Test(broken, box));
}

TEST(IntersectionTest, QuadAgainstCircle)
{
    struct Case {
        const char* name;
        Flatland::Block quad;
        Flatland::Circle circle;
        bool touching;
        std::vector<Contact> contacts;
    };
    // A centre inside the quad gives two contacts. The first pushes out through the nearest face,
    // with depth face distance plus radius: at x 1.5 in a quad reaching 2, that is 0.5 + 0.25 =
    // 0.75. The second has the radius as its depth and the normal (-1, 0), since the nearest point
    // is the centre itself and yields no direction. A centre outside gives one contact at the
    // nearest point of the quad, with depth radius minus distance.
    const Case cases[] = {
        {"centres equal, square: x face wins the tie", Box({0, 0}, 1, 1), {{0, 0}, 0.5f}, true,
         {{{0, 0}, {-1, 0}, 1.5f}, {{0, 0}, {-1, 0}, 0.5f}}},
        {"centres equal, wide quad: y face", Box({0, 0}, 2, 1), {{0, 0}, 0.5f}, true,
         {{{0, 0}, {0, -1}, 1.5f}, {{0, 0}, {-1, 0}, 0.5f}}},
        {"centre inside, near the right face", Box({0, 0}, 2, 1), {{1.5f, 0}, 0.25f}, true,
         {{{1.5f, 0}, {-1, 0}, 0.75f}, {{1.5f, 0}, {-1, 0}, 0.25f}}},
        {"centre inside, below", Box({0, 0}, 2, 1), {{0, -0.5f}, 0.25f}, true,
         {{{0, -0.5f}, {0, 1}, 0.75f}, {{0, -0.5f}, {-1, 0}, 0.25f}}},
        {"beside the right face", Box({0, 0}, 1, 1), {{1.5f, 0}, 1}, true, {{{1, 0}, {-1, 0}, 0.5f}}},
        {"off the corner", Box({0, 0}, 1, 1), {{1.5f, 1.5f}, 1}, true,
         {{{1, 1}, {-s, -s}, 1 - s}}},
        {"turned quad", Box({0, 0}, 1, 1, {0, 1}), {{0, 1.5f}, 1}, true, {{{0, 1}, {0, -1}, 0.5f}}},
        {"beyond the corner's reach", Box({0, 0}, 1, 1), {{1.7f, 1.7f}, 0.9f}, false, {}},
        {"apart", Box({0, 0}, 1, 1), {{3, 0}, 1}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool touching = false;
        ExpectContacts(Collide(c.quad, c.circle, touching), c.contacts);
        EXPECT_EQ(touching, c.touching);

        // The circle first: the same points, every normal turned over.
        std::vector<Contact> flipped = c.contacts;
        // Points, depths and their order must not depend on which shape comes first.
        for (Contact& contact : flipped)
            contact.normal = -contact.normal;
        ExpectContacts(Collide(c.circle, c.quad, touching), flipped);
        EXPECT_EQ(touching, c.touching);
    }
}

TEST(IntersectionTest, CircleAgainstCircle)
{
    struct Case {
        const char* name;
        Flatland::Circle a, b;
        bool touching;
        std::vector<Contact> contacts;
    };
    // The contact lies midway between the two surfaces that overlap: with A ending at x 1 and B
    // starting at 0.5, at 0.75. Equal centres give no direction, so the normal falls back to (-1,
    // 0) and the depth is the sum of the radii, 1 + 2 = 3.
    const Case cases[] = {
        {"same centre", {{2, 3}, 1}, {{2, 3}, 2}, true, {{{2, 3}, {-1, 0}, 3}}},
        {"overlapping along x", {{0, 0}, 1}, {{1.5f, 0}, 1}, true, {{{0.75f, 0}, {-1, 0}, 0.5f}}},
        {"B below A", {{0, 0}, 2}, {{0, -2.5f}, 1}, true, {{{0, -1.75f}, {0, 1}, 0.5f}}},
        {"just touching", {{0, 0}, 1}, {{2, 0}, 1}, false, {}},
        {"apart", {{0, 0}, 1}, {{3, 0}, 1}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool touching = false;
        ExpectContacts(Collide(c.a, c.b, touching), c.contacts);
        EXPECT_EQ(touching, c.touching);
    }
    // Exactly touching circles pass the pair test; only the strict bounds
    // check keeps them apart.
    const Flatland::Circle a({0, 0}, 1), b({2, 0}, 1);
    EXPECT_TRUE(Intersection::TestCircleCircle(a, b));
    ContactList list;
    list.Reset(nullptr, nullptr);
    Intersection::FindCircleCircle(a, b, list);
    ExpectContacts(ContactsOf(list), {{{1, 0}, {-1, 0}, 0}});
}

std::unique_ptr<Flatland::Terrain> Ground()
{
    // Flat from x 0 to 10, then rising to (20, 10).
    auto terrain = std::make_unique<Flatland::Terrain>(vec2(0, 0));
    terrain->push_back({10, 0});
    terrain->push_back({20, 10});
    // Without this the bounds stay at zero and Test would drop pairs before looking at a segment.
    terrain->UpdateBounds();
    return terrain;
}

// The children cover x -4 to -2 and 2 to 4. The composite's bounds span the gap between them too,
// so a shape in the gap passes the bounds check and must be turned away by the children.
std::unique_ptr<Flatland::Composite> TwoBoxes()
{
    auto composite = std::make_unique<Flatland::Composite>(vec2(0, 0));
    composite->push_back(new Flatland::Block(vec2(-3, 0), 2, 2));
    composite->push_back(new Flatland::Block(vec2(3, 0), 2, 2));
    composite->UpdateBounds();
    return composite;
}

TEST(IntersectionTest, TerrainAndCompositeWorkThroughTheirParts)
{
    const auto ground = Ground();
    const auto boxes = TwoBoxes();
    const Flatland::Block onFlat = Box({5, 0.5f}, 1, 1);
    const Flatland::Circle ballOnFlat({5, 0.5f}, 1);
    const Flatland::Block onRightBox = Box({3, 1.5f}, 1, 1);
    const Flatland::Circle ballOnRightBox({3, 1.5f}, 1);
    const Flatland::Block between = Box({0, 0}, 0.5f, 0.5f);
    // Inside the terrain's bounds but well below its surface: the box's top is at y 6, while the
    // slope is at y 9 above its left side. A terrain is a line of segments, not solid ground, so
    // there is no contact.
    const Flatland::Block underTheSlope = Box({20, 5}, 1, 1);
    // The upper box reaches down to y 0.5 and the child's top is at y 1, so both lower corners are
    // 0.5 deep.
    const std::vector<Contact> onRight = {{{4, 0.5f}, {0, 1}, 0.5f}, {{2, 0.5f}, {0, 1}, 0.5f}};
    struct Case {
        const char* name;
        // References, so the shapes above have to outlive the table.
        const Geometry& a;
        const Geometry& b;
        bool touching;
        std::vector<Contact> contacts;
    };
    const Case cases[] = {
        {"quad on terrain", onFlat, *ground, true, {{{4, -0.5f}, {0, 1}, 0.5f}, {{6, -0.5f}, {0, 1}, 0.5f}}},
        {"circle on terrain", ballOnFlat, *ground, true, {{{5, 0}, {0, 1}, 0.5f}}},
        {"quad under the slope's end", underTheSlope, *ground, false, {}},
        {"quad on a composite's child", onRightBox, *boxes, true, onRight},
        {"circle on a composite's child", ballOnRightBox, *boxes, true, {{{3, 1}, {0, 1}, 0.5f}}},
        {"quad between the children", between, *boxes, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool touching = false;
        ExpectContacts(Collide(c.a, c.b, touching), c.contacts);
        EXPECT_EQ(touching, c.touching);

        // With the parts' owner first, the points stay and the normals turn.
        std::vector<Contact> flipped = c.contacts;
        for (Contact& contact : flipped)
            contact.normal = -contact.normal;
        ExpectContacts(Collide(c.b, c.a, touching), flipped);
        EXPECT_EQ(touching, c.touching);
    }
}

TEST(IntersectionTest, CompositeAgainstCompositeMeetsChildByChild)
{
    const auto left = TwoBoxes();
    auto right = TwoBoxes();
    // Moves the children to x 2.5 and 8.5; the bounds need the separate update that follows.
    right->SetCenter({5.5f, 0});
    right->UpdateBounds();
    bool touching = false;
    // Only the left's right child (2..4) meets the right's left child
    // (1.5..3.5), which is the one taken as reference.
    const std::vector<Contact> contacts = Collide(*left, *right, touching);
    EXPECT_TRUE(touching);
    // The children overlap from x 2 to 3.5, which is 1.5 and less than the 2 in y. The left
    // composite's child has its centre further right, at 3 against 2.5, so the normal pushes it
    // towards +x.
    ExpectContacts(contacts, {{{2, 1}, {1, 0}, 1.5f}, {{2, -1}, {1, 0}, 1.5f}});
}

TEST(IntersectionTest, TerrainAgainstTerrainStaysInsideItsSegments)
{
    // The nested test overwrites the shared range with the other terrain's;
    // the finder must still stay within this terrain's segments.
    Flatland::Terrain shortOne(vec2(0, 0));
    shortOne.push_back({10, 0});
    shortOne.UpdateBounds();
    // A zigzag of eleven segments against the short terrain's single one: a range meant for the
    // long terrain would run far past the end of the short one's segments.
    Flatland::Terrain longOne(vec2(-10, -1));
    for (int x = 0; x <= 10; ++x)
        longOne.push_back({float(x), x % 2 ? 1.0f : -1.0f});
    longOne.UpdateBounds();
    const struct {
        const char* name;
        const Flatland::Terrain& a;
        const Flatland::Terrain& b;
    } orders[] = {{"short first", shortOne, longOne}, {"long first", longOne, shortOne}};
    // Both orders are run because either terrain can be the one whose range gets overwritten.
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        bool touching = false;
        const std::vector<Contact> contacts = Collide(order.a, order.b, touching);
        EXPECT_TRUE(touching);
        // Whatever the finder reports lies where the two terrains overlap:
        // on the short one's span, between the long one's peaks and valleys.
        for (const Contact& c : contacts) {
            EXPECT_GE(c.position.x, 0.0f);
            EXPECT_LE(c.position.x, 10.0f);
            EXPECT_GE(c.position.y, -1.0f);
            EXPECT_LE(c.position.y, 1.0f);
            EXPECT_GE(c.depth, 0.0f);
            EXPECT_NEAR(std::hypot(c.normal.x, c.normal.y), 1.0f, 1e-4f);
        }
    }
    // The short terrain's one segment crosses the long one's every valley.
    bool touching = false;
    // The loop above would also pass with no contacts at all, so this makes sure that some are
    // found.
    EXPECT_FALSE(Collide(shortOne, longOne, touching).empty());
}

} // namespace
