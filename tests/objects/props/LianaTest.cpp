/*
 * Hangs and spans lianas in small levels and checks how many points their chains get, how they
 * move and when they are removed. A liana is a chain of points with a link length for each, built
 * from the record's line and the size of its picture; a line or picture that cannot give a chain
 * leaves no object after the first step. Most checks step the whole world, but the pushing tests
 * place the hero on a point and call the liana's Update themselves. That call reads the engine's
 * frame time, so it has to be set first.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/engine/GameEngine.h"
#include "objects/DecorWorld.h"
#include "objects/props/Liana.h"
#include "objects/props/LianaHor.h"
#include "objects/props/RopeHor.h"

namespace {

constexpr const char* kLeaf = "liana_leaf.tga";
constexpr const char* kSpanLeaf = "liana_leaf_hor.tga";
constexpr const char* kRope = "rope_hor.tga";

class LianaTest : public DecorWorld {
protected:
    // A record of the key drawn with another picture ("" has no size).
    static LevelWriter::Object Drawn(const std::string& key, const std::string& picture, std::vector<Vector2> points,
                                     int z = 1)
    {
        return LevelWriter::Placed(key, picture, std::move(points), z);
    }

    size_t Count(const std::string& className) const
    {
        // Goes through all the game's objects, including ones that GetObjects does not return. It
        // can therefore tell a deleted object from one that is merely not listed.
        size_t n = 0;
        for (const GameObject* object : game->GetAllObjects())
            n += object->GetClassName() == className ? 1 : 0;
        return n;
    }

    // Puts the hero's body on the point, moving at the velocity.
    void HeroThrough(const Vector2& point, const Vector2& velocity)
    {
        hero->MoveTo(point);
        hero->SetVelocity(velocity);
    }
};

TEST_F(LianaTest, AHangingLianaGetsAPointEveryHalfPictureHeightAlongItsFirstSegment)
{
    const float half = PictureSize(kLeaf).y / 2.0f;
    // The point counts in the table rest on this half height: 100 / 20 gives 5 and 200 / 20 gives
    // 10. The slanting segment goes 60 across and 80 down, so it is 100 long and gives 5 too.
    ASSERT_EQ(half, 20.0f);
    const struct {
        const char* name;
        std::vector<Vector2> line;
        const char* picture;
        size_t points;
    } cases[] = {
        {"a 100-unit segment, a 40-unit-high picture", {{600, 500}, {600, 400}}, kLeaf, 5},
        {"a 200-unit segment", {{700, 560}, {700, 360}}, kLeaf, 10},
        {"a slanting first segment; later ones do not count", {{800, 500}, {860, 420}, {860, 100}}, kLeaf, 5},
        {"one geometry point", {{900, 500}}, kLeaf, 0},
        {"a picture without height", {{950, 500}, {950, 400}}, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadDecor(200.0f, {Drawn(kLeaf, c.picture, c.line, 2)});
        Step();
        auto* liana = First<Liana>("Liana");
        if (c.points == 0) {
            // Not finding the liana by its class is not enough, so the count makes sure that the
            // object itself is gone.
            EXPECT_EQ(liana, nullptr);
            EXPECT_EQ(Count("Liana"), 0u);
            continue;
        }
        ASSERT_NE(liana, nullptr);
        ASSERT_EQ(liana->GetChain().size(), c.points);
        // Link i joins point i to the one before it, so the fixed top has no link to test. The
        // lengths may differ from the half height by up to 2, here 18 to 22.
        for (size_t i = 1; i < c.points; ++i) {
            EXPECT_GE(liana->GetLinks()[i], half - 2.0f);
            EXPECT_LE(liana->GetLinks()[i], half + 2.0f);
        }
        // Fixed at the top; the others hang below it.
        EXPECT_EQ(liana->GetChain().front(), c.line.front());
        for (size_t i = 1; i < c.points; ++i)
            EXPECT_LT(liana->GetChain()[i].y, liana->GetChain()[i - 1].y);
    }
}

TEST_F(LianaTest, AHangingLianaHangsStraightFromItsFixedTopSwaysAtTheBottomAndIsPushedAside)
{
    const Vector2 top(600, 560);
    LoadDecor(200.0f, {At(kLeaf, {top, Vector2(600, 360)}, 2)});
    // The chain gets time to settle before its shape is measured.
    Steps(120);
    auto* liana = First<Liana>("Liana");
    ASSERT_NE(liana, nullptr);
    // A reference, so it shows the chain as it is after each later update. The positions to
    // compare with are copied out before.
    const std::vector<Vector2>& chain = liana->GetChain();
    EXPECT_EQ(chain.front(), top);
    for (size_t i = 1; i < chain.size(); ++i) {
        EXPECT_NEAR((chain[i] - chain[i - 1]).Length(), liana->GetLinks()[i], 1e-3f);
        EXPECT_NEAR(chain[i].x, top.x, 25.0f);
    }
    // Each update the wind moves the bottom about ten units a second at most.
    const float bottom = chain.back().x;
    Step();
    EXPECT_LE(std::fabs(chain.back().x - bottom), 1.5f * 10.0f * kDt);
    // A body moving right through the third point takes it along.
    const Vector2 before = chain[2];
    HeroThrough(before, Vector2(400.0f, 0.0f));
    // Calling Update alone keeps the physics from moving the hero off the point first. The frame
    // time is set by hand because no step does it here.
    GameEngine::SetDeltaTime(kDt);
    liana->Update();
    // The point takes over about 0.8 of the body's speed, and half of that distance is enough, as
    // the links pull it back.
    EXPECT_GT(chain[2].x - before.x, 0.5f * 0.8f * 400.0f * kDt);
    EXPECT_EQ(chain.front(), top);
}

TEST_F(LianaTest, ASpannedLianaGetsAPointEveryHalfPictureWidthWithFixedEnds)
{
    const float width = PictureSize(kSpanLeaf).x;
    // Half the width is 30, so 300 units give 10 points. The bent line is twice the root of 300² +
    // 20², about 601.3 long, and gives 20.
    ASSERT_EQ(width, 60.0f);
    const struct {
        const char* name;
        std::vector<Vector2> line;
        const char* picture;
        size_t points;
        // The length of each link, or 0 to have it worked out from the line. It is the line's
        // length over the points plus 1: 300 / 10 + 1 = 31. The extra unit gives the chain the
        // slack to sag.
        float link;
    } cases[] = {
        {"300 units, a 60-unit-wide picture", {{400, 500}, {700, 500}}, kSpanLeaf, 10, 31.0f},
        {"600 units over three points", {{300, 500}, {600, 480}, {900, 500}}, kSpanLeaf, 20, 0.0f},
        {"shorter than a picture width", {{400, 500}, {440, 500}}, kSpanLeaf, 0, 0.0f},
        {"one geometry point", {{400, 500}}, kSpanLeaf, 0, 0.0f},
        {"a picture without width", {{400, 500}, {700, 500}}, "", 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadDecor(200.0f, {Drawn(kSpanLeaf, c.picture, c.line, 2)});
        Step();
        auto* liana = First<LianaHor>("LianaHor");
        if (c.points == 0) {
            EXPECT_EQ(liana, nullptr);
            EXPECT_EQ(Count("LianaHor"), 0u);
            continue;
        }
        ASSERT_NE(liana, nullptr);
        ASSERT_EQ(liana->GetChain().size(), c.points);
        const float length = liana->PolylineLength();
        for (float l : liana->GetLinks())
            EXPECT_FLOAT_EQ(l, c.link != 0.0f ? c.link : length / static_cast<float>(c.points) + 1.0f);
        const Vector2 first = liana->GetChain().front(), last = liana->GetChain().back();
        EXPECT_EQ(first, c.line.front());
        Steps(60);
        EXPECT_EQ(liana->GetChain().front(), first);
        EXPECT_EQ(liana->GetChain().back(), last);
        // It sags between its ends.
        EXPECT_LT(liana->GetChain()[c.points / 2].y, std::min(first.y, last.y));
    }
}

TEST_F(LianaTest, ASpannedLianaBehindTheLevelSwaysAndSagsButIsNeverPushed)
{
    const struct {
        int z;
        // Whether a passing body moves the liana: at depth 0 it does, at -1 it does not.
        bool pushed;
    } cases[] = {{0, true}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        LoadDecor(200.0f, {At(kSpanLeaf, {Vector2(400, 300), Vector2(700, 300)}, c.z)});
        Steps(10);
        auto* liana = First<LianaHor>("LianaHor");
        ASSERT_NE(liana, nullptr);
        // The fifth of ten points is far from both fixed ends, so it is free to move.
        const Vector2 before = liana->GetChain()[4];
        // Across the span: a push along it would be undone by the links.
        HeroThrough(before, Vector2(0.0f, 400.0f));
        GameEngine::SetDeltaTime(kDt);
        liana->Update();
        const float moved = liana->GetChain()[4].y - before.y;
        if (c.pushed) {
            // The links take back part of the push.
            EXPECT_GT(moved, 0.25f * 0.9f * 400.0f * kDt);
        } else {
            // It still sways and sags during the update, so a small movement is allowed.
            EXPECT_LT(std::fabs(moved), 1.0f);
        }
    }
}

TEST_F(LianaTest, LoadingALevelWithLianasLeavesTheGameClockAsItWas)
{
    // An empty level is loaded first, so that the clock is read in the state a load leaves it in.
    // The time must then be exactly equal, without a tolerance, after a load with three lianas of
    // both kinds.
    LoadDecor(200.0f, {});
    const float before = GameEngine::GetGameTime();
    LoadDecor(200.0f, {At(kSpanLeaf, {Vector2(400, 500), Vector2(700, 500)}, 2),
                       At(kSpanLeaf, {Vector2(300, 400), Vector2(900, 420)}, 2),
                       At(kLeaf, {Vector2(500, 560), Vector2(500, 400)}, 2)});
    EXPECT_EQ(GameEngine::GetGameTime(), before);
    // Makes sure that the lianas were really built, as a level without them would leave the clock
    // alone anyway.
    ASSERT_EQ(game->GetObjects("LianaHor").size(), 2u);
}

TEST_F(LianaTest, AHorizontalRopeIsGoneAfterItsFirstUpdate)
{
    LoadDecor(200.0f, {At(kRope, {Vector2(400, 500), Vector2(800, 500)}, 2)});
    // Before the first step the rope exists but is already missing from its class's list, so only
    // the count over all objects can see it being removed.
    EXPECT_EQ(Count("RopeHor"), 1u);
    EXPECT_TRUE(game->GetObjects("RopeHor").empty());
    Step();
    EXPECT_EQ(Count("RopeHor"), 0u);
}

}  // namespace
