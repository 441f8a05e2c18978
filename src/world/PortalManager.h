#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/events/BaseManager.h"
#include "app/core/Box2.h"
#include "app/events/CDelegate.h"
#include "app/events/DelegateProvider.h"
#include "app/core/Line2.h"
#include "app/core/Vector2.h"
#include "physics/PhysicsRooms.h"

class PhysicsLineObjectStatic;
class PhysicsObject;

// The level's rooms: physics bodies outside the current room and its
// neighbours sleep. Markers write room ids into a grid of 256-unit cells;
// at level load 4-connected cells of one id become a room, outlined
// together with its neighbours. A per-level manager and a singleton.
class PortalManager : public BaseManager, public PhysicsRooms {
public:
    // One room: its cells, those of its neighbours, and their joint outline,
    // which carries stopping colliders while the room is current.
    class Room {
    public:
        static constexpr unsigned char kOwn = 1;
        static constexpr unsigned char kShown = 2;
        static constexpr int kBuckets = 257;

        Room(const Vector2& origin, int columns, int rows);
        ~Room();
        Room(const Room&) = delete;
        Room& operator=(const Room&) = delete;

        // Marks the cell at the box centre as shown from this room (when
        // shown is set) and adds the box's edges clockwise.
        void AddBox(const Box2& box, bool shown);
        // An edge running against one already held cancels it.
        void AddLine(const Line2& line);
        int GetLineID(const Line2& line) const;
        void BuildLL();
        void BuildCountur();
        void EnableCDCountur(bool on);
        // Stops whatever touches the outline and vetoes the contact.
        bool OnCollision(PhysicsObject* object, const Vector2& point);
        // Lets each outline collider report contacts every fifth frame.
        void Update();
        void Draw() {}
        void Mark(int x, int y, unsigned char bit);

        // Own cells.
        bool TestIntersection(const Vector2& p) const;
        bool TestIntersection(const Box2& box) const;
        // Own cells and the neighbours'.
        bool TestIntersectionExt(const Vector2& p) const;
        bool TestIntersectionExt(const Box2& box) const;
        bool TestCounturIntersection(const Box2& box) const;

        std::deque<Line2> contour;
        std::vector<std::deque<Line2>> buckets;
        int columns;
        int rows;
        Vector2 origin;
        std::deque<PhysicsLineObjectStatic*> colliders;
        DelegateProvider delegates;
        Box2 box;

    private:
        unsigned char CellBits(int x, int y) const;
        bool PointHas(const Vector2& p, unsigned char bit) const;
        bool BoxHas(const Box2& area, unsigned char bit) const;

        // Per cell index: the cells of this room and its neighbours only.
        std::unordered_map<int32_t, unsigned char> cells;
    };

    static constexpr float kCellSize = 256.0f;
    // The value of a cell no marker wrote.
    static constexpr uint32_t kNoId = 0x0FFFFFFFu;
    static constexpr uint32_t kVisited = 0xF0000000u;
    // Beyond these the level's far cells share the last column or row.
    static constexpr int kMaxSide = 1024;
    static constexpr int kMaxCells = 1 << 16;

    PortalManager();
    ~PortalManager() override;
    PortalManager(const PortalManager&) = delete;
    PortalManager& operator=(const PortalManager&) = delete;

    // Null while no level exists.
    static PortalManager* Instance();
    std::string GetClassName() const override;

    // Builds the rooms once every level object exists.
    void OnLoadLevel();
    // Room switching for the view centre; force raises the room-changed
    // event even when the room stays.
    void Update(const Vector2& centre, bool force);
    // Whether the box reaches the area the current room shows; false while
    // no room is current.
    bool TestIntersection(const Box2& box) const override;
    bool TestCounturIntersection(const Box2& box) const;

    void SetRoomId(const Vector2& p, unsigned id);
    void AddRoom(const Box2& box, int id);
    uint32_t GetRoomId(const Vector2& p) const;
    int GetX(const Vector2& p) const;
    int GetY(const Vector2& p) const;
    // Forgets the grid and every room.
    void Clear();

    const std::deque<Room*>& GetRooms() const { return rooms; }
    Room* GetCurrentRoom() const { return current; }
    int GetColumns() const { return columns; }
    int GetRows() const { return rows; }

private:
    using Cells = std::vector<std::pair<int, int>>;

    size_t Index(int x, int y) const { return static_cast<size_t>(x) * static_cast<size_t>(rows) + static_cast<size_t>(y); }
    uint32_t& Cell(int x, int y) { return grid[Index(x, y)]; }
    void FindId(int x, int y, uint32_t id, Cells& out);
    std::vector<Cells> FindComponents();
    Cells ExtendedSet(const std::vector<Cells>& components, size_t i, const std::vector<int32_t>& labels) const;
    Box2 CellBox(int x, int y) const;

    std::deque<Room*> rooms;
    Room* current = nullptr;
    DelegateProvider delegates;
    // Column-major: rows entries per column.
    std::vector<uint32_t> grid;
    int columns = 1;
    int rows = 1;
    Vector2 origin;
};
