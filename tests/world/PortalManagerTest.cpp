/*
 * Checks how a level is divided into rooms on a grid of 256-unit cells, and how the current room
 * governs colliders and sleeping bodies. Marker objects write ids into cells, and loading turns
 * each connected area of one id into a Room with its own outline. Update takes a centre point,
 * finds the room around it, swaps the outline colliders, raises roomChangedEvent and lets bodies
 * outside the shown rooms sleep. One test builds a Room by hand instead: boxes and lines first,
 * then BuildLL, then BuildCountur.
 */
#include "world/PortalManager.h"

#include <gtest/gtest.h>
#include <ode/ode.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "RoomsWorld.h"
#include "app/log/Globals.h"
#include "physics/PhysicsCircleObject.h"
#include "physics/PhysicsLineObjectStatic.h"
#include "physics/PhysicsSystem.h"
#include "world/Camera.h"
#include "world/Game.h"
#include "world/GameObject.h"
#include "world/StorePoint.h"
#include "tools/PackSection.h"

namespace {

using Room = PortalManager::Room;

Vector2 CellCentre(int x, int y)
{
    // Cell (1, 0) spans x from 256 to 512 and y from 0 to 256, so its centre is (384, 128).
    return Vector2(256.0f * static_cast<float>(x) + 128.0f, 256.0f * static_cast<float>(y) + 128.0f);
}

Box2 CellBox(int x, int y)
{
    const Vector2 low(256.0f * static_cast<float>(x), 256.0f * static_cast<float>(y));
    // Box2 takes the upper corner first and the lower one second.
    return Box2(low + Vector2(256.0f, 256.0f), low);
}

// The index of the room that owns the point, -1 for none.
int OwnerOf(const PortalManager& rooms, const Vector2& p)
{
    // The answer is a position in GetRooms, not a marker's id: two separate rooms may both carry
    // id 7.
    for (size_t i = 0; i < rooms.GetRooms().size(); ++i) {
        if (rooms.GetRooms()[i]->TestIntersection(p))
            return static_cast<int>(i);
    }
    return -1;
}

struct Ball : PhysicsCircleObject {
    using PhysicsCircleObject::PhysicsCircleObject;
    Box2 GetCameraBox() const override { return GetAABB(); }
};

// Counts how often the room change event is raised. The delegate calls back through the counter's
// address, so the counter must stay where it is and alive while the manager can raise the event.
struct ChangeCounter {
    explicit ChangeCounter(PortalManager& rooms)
    {
        rooms.roomChangedEvent.Add(delegates.NewDelegate(this, &ChangeCounter::OnChange));
    }
    void OnChange() { ++changes; }
    int changes = 0;
    DelegateProvider delegates;
};

std::string ReadText(const std::string& path)
{
    // A file that can't be opened yields an empty string, so a missing log shows up as a failed
    // search.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both sides are multiples of 256, so one more column and row begin on the far edges and the grid
// is 5 by 3.
const Box2 kLevel(Vector2(1024.0f, 512.0f), Vector2(0.0f, 0.0f));

class PortalManagerTest : public RoomsWorld {
protected:
    // Loads a level of kLevel's size with the objects.
    PortalManager& Load(const std::vector<LevelWriter::Object>& objects)
    {
        WriteLevel("rooms.bin", kLevel, objects);
        game = std::make_unique<Game>();
        game->Load("rooms.bin");
        return *PortalManager::Instance();
    }

    // Column 0 is room 0, column 1 room 1; the unmarked rest forms room 2.
    PortalManager& LoadColumns()
    {
        std::vector<LevelWriter::Object> markers;
        for (int y = 0; y < 3; ++y) {
            // Marker ids 1 and 2 belong to the rooms at indices 0 and 1; the tests below address
            // rooms by index.
            markers.push_back(MarkerInCell(1, 0, y));
            markers.push_back(MarkerInCell(2, 1, y));
        }
        return Load(markers);
    }

    std::unique_ptr<Game> game;
};

TEST_F(PortalManagerTest, TheGridCoversTheLevelInCellsOf256)
{
    // Each axis gets the whole part of size / 256, plus one: 300 - (-300) = 600 gives 3, 255.9
    // gives 1 and exactly 256 gives 2.
    const struct {
        Box2 level;
        int columns, rows;
    } cases[] = {
        {kLevel, 5, 3},
        {Box2(Vector2(0, 0), Vector2(0, 0)), 1, 1},
        {Box2(Vector2(300, 10), Vector2(-300, -10)), 3, 1},
        {Box2(Vector2(255.9f, 256), Vector2(0, 0)), 1, 2},
        // Inverted bounds still give one cell.
        {Box2(Vector2(-10, -10), Vector2(10, 10)), 1, 1},
    };
    for (const auto& c : cases) {
        // The manager takes its size from the level bounds of the camera, so the camera has to
        // exist first.
        Camera camera(c.level);
        PortalManager rooms;
        EXPECT_EQ(rooms.GetColumns(), c.columns) << c.level.max.x;
        EXPECT_EQ(rooms.GetRows(), c.rows) << c.level.max.x;
        EXPECT_EQ(rooms.GetRoomId(c.level.GetCentre()), PortalManager::kNoId);
    }
    // A level of absurd size keeps a bounded grid; its far cells share the border.
    Camera camera(Box2(Vector2(1e7f, 1e7f), Vector2(0, 0)));
    PortalManager rooms;
    // Without a cap, 1e7 / 256 would mean about 39063 cells a side, some 1.5 billion in all.
    EXPECT_LE(rooms.GetColumns() * rooms.GetRows(), PortalManager::kMaxCells);
    rooms.SetRoomId(Vector2(9e6f, 9e6f), 5);
    EXPECT_EQ(rooms.GetRoomId(Vector2(1e7f, 1e7f)), 5u);
    EXPECT_EQ(rooms.GetX(Vector2(-5, 0)), 0);
    // NaN has to be caught before the conversion to a cell number, since converting it to an
    // integer is undefined; it counts as row 0.
    EXPECT_EQ(rooms.GetY(Vector2(0, std::nanf(""))), 0);
}

TEST_F(PortalManagerTest, EachConnectedAreaOfOneIdIsARoom)
{
    // The unmarked cells form a room too, so two separate marked cells make 3 rooms and two joined
    // ones make 2. The field second_x names the cell in row 0 that is compared with (0, 0).
    const struct {
        const char* name;
        std::vector<LevelWriter::Object> markers;
        size_t rooms;
        bool shared;  // cells (0,0) and (2,0) or (1,0): one room or two
        int second_x;
    } cases[] = {
        {"no markers", {}, 1, true, 2},
        {"same id, apart", {MarkerInCell(7, 0, 0), MarkerInCell(7, 2, 0)}, 3, false, 2},
        {"same id, touching", {MarkerInCell(7, 0, 0), MarkerInCell(7, 1, 0)}, 2, true, 1},
        {"two ids, touching", {MarkerInCell(7, 0, 0), MarkerInCell(8, 1, 0)}, 3, false, 1},
        // A negative id must not read as a visited cell: it joins the unmarked area.
        {"negative id", {MarkerInCell(-1, 0, 0)}, 1, true, 2},
    };
    for (const auto& c : cases) {
        PortalManager& rooms = Load(c.markers);
        EXPECT_EQ(rooms.GetRooms().size(), c.rooms) << c.name;
        const int a = OwnerOf(rooms, CellCentre(0, 0));
        const int b = OwnerOf(rooms, CellCentre(c.second_x, 0));
        // Both owners must exist before they are compared, because two answers of -1 would be
        // equal and pass for a shared room.
        ASSERT_GE(a, 0) << c.name;
        ASSERT_GE(b, 0) << c.name;
        EXPECT_EQ(a == b, c.shared) << c.name;
        // Releases this world before the next case; otherwise Load would construct the new Game
        // while the old one was still there.
        game.reset();
    }
}

TEST_F(PortalManagerTest, AMarkerOffTheGridIsSnappedAndLoggedAndLeavesTheLevel)
{
    const std::string log = data / "log.txt";
    SetLogFile(log.c_str());
    // Unsnapped, the marker's centre would lie in cell 2.
    PortalManager& rooms = Load({Marker("room3", Vector2(510, 10)), Marker("room8", Vector2(768, 256))});
    SetLogFile(nullptr);
    // The position (510, 10) snaps down to (256, 0), which is cell (1, 0), and the id is the
    // number in the marker's key. The second marker already lies on multiples of 256, so the log
    // must not mention it.
    EXPECT_EQ(rooms.GetRoomId(CellCentre(1, 0)), 3u);
    EXPECT_EQ(rooms.GetRoomId(CellCentre(2, 0)), PortalManager::kNoId);
    EXPECT_EQ(rooms.GetRoomId(CellCentre(3, 1)), 8u);
    const std::string text = ReadText(log);
    EXPECT_NE(text.find("Portal pos mod 256 != 0 (pos = 256.000, 0.000)  (old_pos = 510.000, 10.000)"),
              std::string::npos);
    EXPECT_EQ(text.find("old_pos = 768.000"), std::string::npos);
    // By the end of the first Update the markers have left the object list; their ids stay in the
    // grid.
    game->Update();
    for (const GameObject* o : game->GetAllObjects())
        EXPECT_NE(o->GetClassName(), "RoomSprite");
}

TEST_F(PortalManagerTest, EnteringAnotherRoomSwapsTheOutlineCollidersAndRaisesTheEventOnce)
{
    PortalManager& rooms = LoadColumns();
    ASSERT_EQ(rooms.GetRooms().size(), 3u);
    Room* a = rooms.GetRooms()[0];
    Room* b = rooms.GetRooms()[1];
    // Attached after loading, so just the updates below are counted.
    ChangeCounter counter(rooms);

    rooms.Update(CellCentre(0, 1), false);
    EXPECT_EQ(rooms.GetCurrentRoom(), a);
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(a->colliders.size(), a->contour.size());
    rooms.Update(CellCentre(0, 2), false);
    EXPECT_EQ(counter.changes, 1) << "same room";

    rooms.Update(CellCentre(1, 1), false);
    EXPECT_EQ(rooms.GetCurrentRoom(), b);
    EXPECT_EQ(counter.changes, 2);
    // Leaving room a removes its colliders, and room b gets one for each line of its contour.
    EXPECT_TRUE(a->colliders.empty());
    EXPECT_EQ(b->colliders.size(), b->contour.size());
    EXPECT_FALSE(b->colliders.empty());

    // Beyond the grid no outline box holds the point.
    rooms.Update(Vector2(-50, 300), false);
    EXPECT_EQ(rooms.GetCurrentRoom(), b);
    EXPECT_EQ(counter.changes, 2);
    // The flag raises the event although no room holds the point and the current room stays b.
    rooms.Update(Vector2(-50, 300), true);
    EXPECT_EQ(counter.changes, 3) << "forced";
    // Without a hero a zero centre stays zero.
    rooms.Update(Vector2(0, 0), false);
    EXPECT_EQ(rooms.GetCurrentRoom(), b);
}

TEST_F(PortalManagerTest, AZeroCentreStandsForTheHerosCentre)
{
    // 300 / 256 and 280 / 256 both round down to 1, so the hero stands in cell (1, 1), which
    // belongs to room 1.
    std::vector<LevelWriter::Object> objects = {HeroAt(Vector2(300, 280))};
    for (int y = 0; y < 3; ++y) {
        objects.push_back(MarkerInCell(1, 0, y));
        objects.push_back(MarkerInCell(2, 1, y));
    }
    PortalManager& rooms = Load(objects);
    ASSERT_NE(GetHeroPhysics(), nullptr);
    // Moving to room 2 first means that the zero centre has to cause a real change for the test to
    // pass.
    rooms.Update(CellCentre(3, 1), false);
    ASSERT_EQ(rooms.GetCurrentRoom(), rooms.GetRooms()[2]);
    rooms.Update(Vector2(0, 0), false);
    EXPECT_EQ(rooms.GetCurrentRoom(), rooms.GetRooms()[1]);
}

TEST_F(PortalManagerTest, BoxesReachTheCurrentRoomAndItsNeighboursOnly)
{
    {
        // A manager that has a grid but no rooms reaches nothing. The block ends its life before
        // LoadColumns creates another.
        Camera camera(kLevel);
        PortalManager none;
        EXPECT_FALSE(none.TestIntersection(CellBox(0, 0)));
        EXPECT_FALSE(none.TestCounturIntersection(CellBox(0, 0)));
    }
    PortalManager& rooms = LoadColumns();
    rooms.Update(CellCentre(0, 1), false);
    // Room 0 and its neighbour, room 1, together end near x = 512. The box from 505 to 520 passes
    // that edge by more than 3 units on both sides and counts as on the outline; the one from 511
    // reaches barely a unit inside, so it is reached but not on the outline. The last box lies in
    // room 2, which touches room 1 but not room 0.
    const struct {
        const char* name;
        Box2 box;
        bool reached;
        bool on_outline;
    } cases[] = {
        {"own cell", Box2(Vector2(150, 150), Vector2(100, 100)), true, false},
        {"neighbour's cell", Box2(Vector2(400, 200), Vector2(300, 100)), true, false},
        {"across the outline", Box2(Vector2(520, 200), Vector2(505, 100)), true, true},
        {"within 3 units of the outline", Box2(Vector2(530, 200), Vector2(511, 100)), true, false},
        {"two cells away", Box2(Vector2(900, 200), Vector2(800, 100)), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rooms.TestIntersection(c.box), c.reached) << c.name;
        EXPECT_EQ(rooms.TestCounturIntersection(c.box), c.on_outline) << c.name;
    }
}

TEST_F(PortalManagerTest, BodiesOutsideTheShownRoomsSleepUntilTheirRoomIsShown)
{
    PortalManager& rooms = LoadColumns();
    // The ball lies in cell (3, 1), part of room 2. Room 2 does not border room 0, so the ball
    // sleeps there, but it borders room 1, so entering that room wakes the ball.
    Ball ball(Vector2(900, 300), 20);
    PhysicsSystem::Instance()->Add(&ball);
    rooms.Update(CellCentre(0, 1), false);
    EXPECT_FALSE(ball.awake);
    rooms.Update(CellCentre(1, 1), false);
    EXPECT_TRUE(ball.awake);
}

TEST_F(PortalManagerTest, OutlineCollidersStopWhatTouchesThemAndTakeContactsInTurns)
{
    PortalManager& rooms = LoadColumns();
    rooms.Update(CellCentre(0, 1), false);
    Room* room = rooms.GetCurrentRoom();
    ASSERT_NE(room, nullptr);
    // The turn is looked up among the first five colliders, so there must be at least that many.
    ASSERT_GE(room->colliders.size(), 5u);
    for (PhysicsLineObjectStatic* line : room->colliders) {
        const Flatland::ObjectProperties& p = line->object.properties;
        EXPECT_EQ(p.category, 0x80200001u);
        // Bit 4 is missing from both group and frictionMask and is the one bit set in exclusion.
        EXPECT_EQ(p.group, ~4u);
        EXPECT_EQ(p.frictionMask, ~4u);
        EXPECT_EQ(p.exclusion, 4u);
        EXPECT_FLOAT_EQ(p.friction, 150000.0f * 0.015f);
    }
    // The line that takes contacts moves on by one each frame.
    int previous = -1;
    // Colliders take turns by index modulo 5: those whose k % 5 equals the turn have a full
    // callback mask, the others have 0. Six frames are enough to see the turn wrap from 4 back to
    // 0.
    for (int frame = 0; frame < 6; ++frame) {
        rooms.Update(CellCentre(0, 1), false);
        int turn = -1;
        for (size_t k = 0; k < room->colliders.size(); ++k) {
            const uint32_t mask = room->colliders[k]->object.properties.callbackMask;
            if (k < 5 && mask == ~0u)
                turn = static_cast<int>(k);
        }
        ASSERT_GE(turn, 0);
        for (size_t k = 0; k < room->colliders.size(); ++k)
            EXPECT_EQ(room->colliders[k]->object.properties.callbackMask,
                      static_cast<int>(k % 5) == turn ? ~0u : 0u);
        // The first frame just records the turn, because the earlier Update may already have moved
        // it on.
        if (previous >= 0) {
            EXPECT_EQ(turn, (previous + 1) % 5);
        }
        previous = turn;
    }

    Ball ball(Vector2(100, 300), 20);
    PhysicsSystem::Instance()->Add(&ball);
    ball.SetVelocity(Vector2(300, 50));
    // The event is raised by hand, without a real collision. The handler answers true, zeroes the
    // velocity and disables the ODE body.
    EXPECT_TRUE(room->colliders.front()->vetoEvent.Raise(&ball, Vector2(0.5f, 300)));
    EXPECT_EQ(ball.GetVelocity(), Vector2(0, 0));
    EXPECT_FALSE(dBodyIsEnabled(ball.object.GetBody()));
}

TEST_F(PortalManagerTest, ARoomKeepsOnlyTheOutlineOfItsCells)
{
    Room room(Vector2(0, 0), 5, 3);
    // Each box brings four edges, 8 in all. Both cells supply the edge at x = 256 but run along it
    // in opposite directions, so the pair cancels and 8 - 2 = 6 remain.
    room.AddBox(CellBox(0, 0), true);
    room.AddBox(CellBox(1, 0), true);
    room.AddLine(Line2(Vector2(600, 600), Vector2(600.3f, 600)));
    room.BuildLL();
    room.BuildCountur();
    // Two cells: the shared edge cancels, the short line goes.
    EXPECT_EQ(room.contour.size(), 6u);
    for (const Line2& line : room.contour) {
        EXPECT_FALSE(line.IsIdent(Line2(Vector2(256.5f, 256.5f), Vector2(256.5f, 0.5f))));
        EXPECT_NEAR((line.b - line.a).Length(), 256.0f, 1e-3f);
    }
    // The finished outline is shifted by half a unit, so two cells spanning 0 to 512 are bounded
    // by 0.5 and 512.5.
    EXPECT_EQ(room.box.min, Vector2(0.5f, 0.5f));
    EXPECT_EQ(room.box.max, Vector2(512.5f, 256.5f));
    // Cell (1, 0) lies inside the outline but is not one of the cells the room owns, so the two
    // tests give different answers.
    EXPECT_TRUE(room.TestIntersectionExt(CellCentre(1, 0)));
    EXPECT_FALSE(room.TestIntersection(CellCentre(1, 0))) << "not its own cell";
    EXPECT_FALSE(room.TestIntersectionExt(CellCentre(2, 0)));

    Room twice(Vector2(0, 0), 5, 3);
    // Two neighbouring cells cross their common edge in opposite directions, and that is what
    // cancels. Adding the same directed line twice is no such pair.
    const Line2 edge(Vector2(0, 0), Vector2(0, 256));
    twice.AddLine(edge);
    twice.AddLine(edge);
    twice.BuildLL();
    EXPECT_EQ(twice.contour.size(), 2u) << "a line running the same way stays";

    // Some of these lines lie off the 5 by 3 grid, one at negative coordinates and two of zero
    // length, and each must still give a non-negative id.
    const struct {
        Line2 line;
        int id;
    } ids[] = {
        {Line2(Vector2(0, 0), Vector2(0, 256)), 1},
        {Line2(Vector2(256, 0), Vector2(512, 0)), 36},
        {Line2(Vector2(900, 3000), Vector2(1100, 3000)), 116},
        {Line2(Vector2(-600, -300), Vector2(-600, -300)), 18},
        {Line2(Vector2(5120, 7680), Vector2(5120, 7680)), 30},
    };
    for (const auto& c : ids)
        EXPECT_EQ(room.GetLineID(c.line), c.id) << c.line.a.x << "," << c.line.a.y;
}

TEST_F(PortalManagerTest, WithoutMarkersOneRoomIsOutlinedByTheGridBorderAndClearForgetsIt)
{
    PortalManager& rooms = Load({});
    ASSERT_EQ(rooms.GetRooms().size(), 1u);
    const Room& room = *rooms.GetRooms().front();
    // The border of a 5 by 3 grid has 2 * (5 + 3) = 16 cell edges. It follows the grid, not the
    // level: 5 * 256 = 1280 and 3 * 256 = 768, each with the half-unit shift.
    EXPECT_EQ(room.contour.size(), 16u);
    EXPECT_EQ(room.box.min, Vector2(0.5f, 0.5f));
    EXPECT_EQ(room.box.max, Vector2(1280.5f, 768.5f));

    rooms.Clear();
    EXPECT_TRUE(rooms.GetRooms().empty());
    EXPECT_EQ(rooms.GetCurrentRoom(), nullptr);
    EXPECT_FALSE(rooms.TestIntersection(CellBox(0, 0)));
    // Clear drops the grid together with the rooms, so a write has nowhere to go, a read answers
    // kNoId, and even a forced Update has to get by without a room.
    rooms.SetRoomId(CellCentre(0, 0), 4);
    EXPECT_EQ(rooms.GetRoomId(CellCentre(0, 0)), PortalManager::kNoId);
    rooms.Update(CellCentre(0, 0), true);
}

TEST_F(PortalManagerTest, TheSamplePackPartsItsSecondLevelIntoRooms)
{
    // The pack's level files with only this area's registry rows: the rest
    // of the level is plain decoration.
    std::string registry;
    for (const PackSection::RegistryRow& row : PackSections::Rooms().registry) {
        registry += "<Object File=\"" + row.key + "\" ClassName=\"" + row.class_name + "\"";
        for (const auto& setting : row.settings)
            registry += " " + setting.first + "=\"" + setting.second + "\"";
        registry += "/>\n";
    }
    WriteRegistry(registry);
    game = std::make_unique<Game>();
    game->Load("forest02.bin");
    const PortalManager& rooms = *PortalManager::Instance();
    EXPECT_EQ(rooms.GetRooms().size(), 5u);
    const int left = OwnerOf(rooms, CellCentre(2, 2));
    const int wall = OwnerOf(rooms, CellCentre(8, 3));
    const int right = OwnerOf(rooms, CellCentre(12, 2));
    EXPECT_NE(left, wall);
    EXPECT_NE(left, right);
    EXPECT_NE(wall, right);
    // Both cells carry id 2 but don't connect, so the last check of this part expects two
    // different rooms.
    EXPECT_EQ(rooms.GetRoomId(CellCentre(12, 6)), 2u);
    EXPECT_EQ(rooms.GetRoomId(CellCentre(15, 6)), 2u);
    EXPECT_NE(OwnerOf(rooms, CellCentre(12, 6)), OwnerOf(rooms, CellCentre(15, 6)));

    // The intro path is not used there and leaves the level.
    game = std::make_unique<Game>();
    game->Load("forest03.bin");
    ASSERT_NE(StorePoint::Instance(), nullptr);
    EXPECT_EQ(StorePoint::Instance()->points.size(), 7u);
    // The object and its 7 points are there right after loading; a single Update removes it and
    // clears the instance.
    game->Update();
    EXPECT_EQ(StorePoint::Instance(), nullptr);
}

}  // namespace
