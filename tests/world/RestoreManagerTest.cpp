/*
 * Checks which point a restore manager picks to put the hero back on. Points go in through
 * AddPoint, or through AddPointImp for the moving checkpoint, static bodies are then laid over
 * them, and the answer of GetRestorePoint is compared together with the fallback lines found in
 * the log. Managers local to a test keep the cases apart from the loaded level; only the last test
 * uses the level's own instance, fed by a hero who touches the checkpoints.
 */
#include "world/RestoreManager.h"

#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "app/log/Globals.h"
#include "hero/Hero.h"
#include "physics/PhysicsBoxObjectStatic.h"
#include "physics/PhysicsSystem.h"
#include "world/RestorePoint.h"
#include "support/WorldServicesFolder.h"

namespace {

struct Blocker {
    Box2 box;
    unsigned category;
};

// A level with two checkpoints; the tests add blocking bodies and read the log.
class RestoreManagerTest : public WorldServicesFolder {
protected:
    void SetUp() override
    {
        WorldServicesFolder::SetUp();
        log_path = assets / "restore.log";
        SetLogFile(log_path.c_str());
        Load({Checkpoint(Vector2(1000, 100)), Checkpoint(Vector2(3000, 100))});
        restore = RestoreManager::Instance();
        ASSERT_NE(restore, nullptr);
    }

    // The bodies go first, while the services set up by the base still stand, and the log is let
    // go before the base tears down, as it lies in the asset folder.
    void TearDown() override
    {
        blockers.clear();
        SetLogFile(nullptr);
        WorldServicesFolder::TearDown();
    }

    // Replaces the blockers of the previous case instead of adding to them. The physics system
    // receives a raw pointer, so the fixture has to keep each body alive for as long as it should
    // block. The boxes in the tables are written upper corner first, while the body takes the
    // lower corner first.
    void Block(const std::vector<Blocker>& list)
    {
        blockers.clear();
        for (const Blocker& b : list) {
            auto body = std::make_unique<PhysicsBoxObjectStatic>(b.box.min, b.box.max);
            body->GetObject()->properties.category = b.category;
            PhysicsSystem::Instance()->Add(body.get());
            blockers.push_back(std::move(body));
        }
    }

    // Returns the fallback lines written since the last call. The log is closed, emptied and
    // opened again after reading, so each case sees only its own lines.
    std::vector<std::string> ExtremeLines()
    {
        std::ifstream in(log_path);
        std::vector<std::string> found;
        for (std::string line; std::getline(in, line);) {
            if (line.find("Extreme Restore") != std::string::npos)
                found.push_back(line);
        }
        SetLogFile(nullptr);
        std::ofstream(log_path, std::ios::trunc);
        SetLogFile(log_path.c_str());
        return found;
    }

    // Keeps the order of the list, in which the newest point is last.
    std::vector<const void*> Ids(const std::deque<RestoreManager::Point>& points) const
    {
        std::vector<const void*> ids;
        for (const RestoreManager::Point& p : points)
            ids.push_back(p.id);
        return ids;
    }

    // The hero's box: 50 wide, 100 high.
    const Box2 hero_box{Vector2(50, 100), Vector2(0, 0)};
    // The two points are 500 apart and the hero is 50 wide, so a blocker over one can leave the
    // other free.
    const Vector2 older{100, 200};
    const Vector2 newer{600, 200};
    // Only the addresses matter: they serve as two distinct checkpoint ids.
    int a = 0, b = 0;
    std::string log_path;
    RestoreManager* restore = nullptr;
    std::vector<std::unique_ptr<PhysicsBoxObjectStatic>> blockers;
};

TEST_F(RestoreManagerTest, TouchingACheckpointAgainMovesItToTheNewestPlace)
{
    const Vector2 p(10, 10);
    // An id that is added again moves to the end and is never listed twice. For the newest id a
    // shift of 0.02 must replace the stored point, while after one of 0.005 the point must still
    // compare equal to the old one.
    const struct {
        const char* name;
        std::vector<std::pair<const void*, Vector2>> adds;
        std::vector<const void*> ids;
        Vector2 newest;
    } cases[] = {
        {"A B A", {{&a, p}, {&b, p}, {&a, p}}, {&b, &a}, p},
        {"A every frame", {{&a, p}, {&a, p}, {&a, p}}, {&a}, p},
        {"A B B", {{&a, p}, {&b, p}, {&b, p}}, {&a, &b}, p},
        {"A moved by 0.005", {{&a, p}, {&a, p + Vector2(0.005f, 0)}}, {&a}, p},
        {"A moved by 0.02", {{&a, p}, {&a, p + Vector2(0.02f, 0)}}, {&a}, p + Vector2(0.02f, 0)},
        {"B A moved", {{&b, p}, {&a, p}, {&b, p + Vector2(5, 0)}}, {&a, &b}, p + Vector2(5, 0)},
    };
    for (const auto& c : cases) {
        RestoreManager fresh;
        for (const auto& add : c.adds)
            fresh.AddPoint(add.first, add.second);
        EXPECT_EQ(Ids(fresh.GetPoints()), c.ids) << c.name;
        EXPECT_EQ(fresh.GetPoints().back().point, c.newest) << c.name;
    }
}

TEST_F(RestoreManagerTest, EveryCheckpointClearsTheMovingOnesPoints)
{
    RestoreManager fresh;
    // AddPointImp fills the secondary list alone, by the same rule of moving to the end: a, b, a
    // leaves b, a.
    fresh.AddPointImp(&a, older);
    fresh.AddPointImp(&b, newer);
    fresh.AddPointImp(&a, newer);
    EXPECT_EQ(Ids(fresh.GetSecondaryPoints()), (std::vector<const void*>{&b, &a}));
    EXPECT_TRUE(fresh.GetPoints().empty());
    fresh.AddPoint(&a, older);
    fresh.AddPoint(&a, older);
    EXPECT_TRUE(fresh.GetSecondaryPoints().empty());
    // Without the moving checkpoint the plain list decides.
    EXPECT_EQ(fresh.GetRestorePoint(hero_box), older + Vector2(0, 50));
}

TEST_F(RestoreManagerTest, ABlockedCheckpointYieldsTheNextOlderFreeOne)
{
    // On the newer point the hero covers x 575 to 625 and y 200 to 300, and a free point yields
    // the centre of that box, 50 above the point. The last blocker starts at 310, above the head,
    // and so does not count. When both points are blocked, the answer is the bare newest point
    // without the 50.
    const struct {
        const char* name;
        std::vector<Blocker> blockers;
        Vector2 expected;
    } cases[] = {
        {"free", {}, newer + Vector2(0, 50)},
        {"newest blocked", {{Box2(Vector2(650, 300), Vector2(550, 200)), 0x8}}, older + Vector2(0, 50)},
        {"blocked by bit 22", {{Box2(Vector2(650, 300), Vector2(550, 200)), 0x400000}}, older + Vector2(0, 50)},
        {"a category outside the mask", {{Box2(Vector2(650, 300), Vector2(550, 200)), 0x4}}, newer + Vector2(0, 50)},
        {"all blocked", {{Box2(Vector2(700, 300), Vector2(0, 200)), 0x2}}, newer},
        {"blocked only above the hero", {{Box2(Vector2(650, 400), Vector2(550, 310)), 0x8}}, newer + Vector2(0, 50)},
    };
    RestoreManager fresh;
    fresh.AddPoint(&a, older);
    fresh.AddPoint(&b, newer);
    for (const auto& c : cases) {
        Block(c.blockers);
        EXPECT_EQ(fresh.GetRestorePoint(hero_box), c.expected) << c.name;
        // The plain list logs no fallback, not even when all its points are blocked.
        EXPECT_TRUE(ExtremeLines().empty()) << c.name;
    }
}

TEST_F(RestoreManagerTest, OnTheMovingCheckpointTheFallbacksLiftTheHero)
{
    const std::vector<std::string> logs = {"Extreme Restore0", "Extreme Restore1", "Extreme Restore2",
                                           "Extreme Restore3", "Extreme Restore Max"};
    // Expecting the first n lines also checks that the fallbacks are tried in order, with none
    // left out.
    const auto first = [&logs](size_t n) { return std::vector<std::string>(logs.begin(), logs.begin() + n); };
    // Blockers over both points, from their height up.
    const auto band = [](float top, unsigned category) {
        return std::vector<Blocker>{{Box2(Vector2(700, top), Vector2(0, 200)), category}};
    };
    // Once both points are blocked, the newest is tried again at lifts of 0, 30, 60 and 90, with
    // one log line per try. At lift 0 a body of category 0x2 no longer blocks. A band up to 250
    // stops lifts 0 and 30, but at 60 the hero's feet are at 260, so the answer is 50 + 60 = 110
    // above the point after three lines. A band up to 400 stops them all, and the bare older point
    // is returned.
    const struct {
        const char* name;
        std::vector<Blocker> blockers;
        Vector2 expected;
        size_t log_lines;
    } cases[] = {
        {"free", {}, newer + Vector2(0, 50), 0},
        {"newest blocked", {{Box2(Vector2(650, 300), Vector2(550, 200)), 0x8}}, older + Vector2(0, 50), 0},
        {"blocked by bit 1 only", band(300, 0x2), newer + Vector2(0, 50), 1},
        {"blocked 20 high", band(220, 0x8), newer + Vector2(0, 80), 2},
        {"blocked 50 high", band(250, 0x8), newer + Vector2(0, 110), 3},
        {"blocked 80 high", band(280, 0x8), newer + Vector2(0, 140), 4},
        {"blocked 200 high", band(400, 0x8), older, 5},
    };
    RestoreManager fresh;
    // This must come before the AddPointImp calls, because AddPoint empties the secondary list.
    // The point is free and far from the blockers, yet no case expects it: while there are
    // secondary points, they decide.
    fresh.AddPoint(&a, Vector2(5000, 5000));
    fresh.AddPointImp(&a, older);
    fresh.AddPointImp(&b, newer);
    for (const auto& c : cases) {
        Block(c.blockers);
        EXPECT_EQ(fresh.GetRestorePoint(hero_box), c.expected) << c.name;
        EXPECT_EQ(ExtremeLines(), first(c.log_lines)) << c.name;
    }
}

TEST_F(RestoreManagerTest, WithoutCheckpointsOrHeroTheAnswerStaysPut)
{
    RestoreManager fresh;
    // With no points the hero stays where he is: the centre of the given box comes back, here (25,
    // 50).
    EXPECT_EQ(fresh.GetRestorePoint(hero_box), hero_box.GetCentre());
    EXPECT_EQ(fresh.GetRestorePoint(), Vector2(0, 0));
    fresh.AddPoint(&a, older);
    // Without a box and without a hero there is no height to add, so the point comes back as
    // stored.
    EXPECT_EQ(fresh.GetRestorePoint(), older);
    fresh.Update();
    fresh.Draw();
}

TEST_F(RestoreManagerTest, CheckpointsOfTheLevelRegisterWhenTheHeroTouchesThem)
{
    const std::vector<RestorePoint*> points = All<RestorePoint>();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->GetClassName(), "RestorePoint");
    EXPECT_EQ(points[0]->GetPoint(), Vector2(1064, 164));
    // No hero: nothing registers.
    for (RestorePoint* p : points)
        p->Update();
    EXPECT_TRUE(restore->GetPoints().empty());

    Hero* hero = AddHero(Vector2(200, 100));
    // Adding the hero registers a starting point under his own address, which stays the oldest
    // entry in the list checked at the end.
    ASSERT_EQ(restore->GetPoints().size(), 1u);
    const void* start = restore->GetPoints().front().id;
    EXPECT_EQ(start, static_cast<const void*>(hero));
    // Every checkpoint is updated after the move, so one that registered without being touched
    // would upset the expected order.
    const auto touch = [&](RestorePoint* p) {
        hero->MoveTo(p->GetSpriteBox().GetCentre());
        for (RestorePoint* each : points)
            each->Update();
    };
    touch(points[0]);
    touch(points[1]);
    touch(points[0]);
    touch(points[0]);
    EXPECT_EQ(Ids(restore->GetPoints()),
              (std::vector<const void*>{start, points[1], points[0]}));
    EXPECT_EQ(restore->GetPoints().back().point, points[0]->GetPoint());
}

}  // namespace
