/*
 * Divides the level into rooms and keeps one of them current, with colliders along its outline.
 * The constructor sizes the grid from the camera's level bounds, markers then write ids into it,
 * and OnLoadLevel flood-fills equal ids into components and builds one Room from each, so ids must
 * be written before that call. Update moves the current room to the one owning the given point,
 * swaps the colliders and then raises the room-changed event. The box tests ask the current room
 * alone.
 */
#include "world/PortalManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "physics/PhysicsHeroObject.h"
#include "physics/PhysicsLineObjectStatic.h"
#include "physics/PhysicsSystem.h"
#include "world/Camera.h"
#include "world/Game.h"

namespace {

// Outline colliders stop everything but what carries bit 2.
constexpr uint32_t kOutlineCategory = 0x80200001u;
constexpr uint32_t kAllButBit2 = ~4u;
constexpr uint32_t kOutlineExclusion = 4u;
constexpr float kOutlineFriction = 150000.0f;
constexpr int kColliderTurns = 5;

// The cell of a coordinate, clamped to the grid; a coordinate that is not
// a number lands in the first cell.
int CellOf(float coordinate, float origin, int count)
{
    const float cell = std::trunc((coordinate - origin) / PortalManager::kCellSize);
    if (!(cell > 0.0f))
        return 0;
    // Compared as a float before the cast, because converting a value beyond the range of int is
    // undefined.
    if (cell >= static_cast<float>(count - 1))
        return count - 1;
    return static_cast<int>(cell);
}

// Cells along one side of the level bounds, at least one; capped at limit.
int SideCells(float low, float high, int limit, bool& capped)
{
    // The extra 1 counts the partly covered last cell: a span of 1000 gives 4.9 and so 4 cells. A
    // span of exactly 1024 gives 5, so its far edge has a cell too.
    const float n = (high - low) / PortalManager::kCellSize + 1.0f;
    if (!(n >= 1.0f))
        return 1;
    if (n >= static_cast<float>(limit) + 1.0f)
        capped = true;
    return n >= static_cast<float>(limit) ? limit : static_cast<int>(n);
}

int32_t CellKey(int x, int y, int rows)
{
    return x * rows + y;
}

}  // namespace

// Room -----------------------------------------------------------------------

PortalManager::Room::Room(const Vector2& origin_, int columns_, int rows_)
    : buckets(kBuckets), columns(columns_), rows(rows_), origin(origin_)
{
}

PortalManager::Room::~Room()
{
    EnableCDCountur(false);
}

void PortalManager::Room::Mark(int x, int y, unsigned char bit)
{
    // Bits are added, never replaced: a room's own cell ends up with both kOwn and kShown.
    cells[CellKey(x, y, rows)] |= bit;
}

unsigned char PortalManager::Room::CellBits(int x, int y) const
{
    const auto found = cells.find(CellKey(x, y, rows));
    return found == cells.end() ? 0 : found->second;
}

void PortalManager::Room::AddBox(const Box2& cell, bool shown)
{
    if (shown) {
        // The centre lies well inside the cell, while a corner would sit on the border with the
        // next one.
        const Vector2 c = cell.GetCentre();
        Mark(CellOf(c.x, origin.x, columns), CellOf(c.y, origin.y, rows), kShown);
    }
    for (int i = 0; i < 4; ++i)
        AddLine(Line2(cell.GetPoint(i), cell.GetPoint((i + 1) % 4)));
}

void PortalManager::Room::AddLine(const Line2& line)
{
    if (buckets.empty())
        buckets.resize(kBuckets);
    // The bucket depends on the midpoint alone, so an edge and its reverse share one and no other
    // bucket needs a search.
    std::deque<Line2>& bucket = buckets[static_cast<size_t>(GetLineID(line))];
    const Vector2 direction = (line.b - line.a).Normalized();
    bool cancelled = false;
    for (auto it = bucket.begin(); it != bucket.end();) {
        // Boxes wound the same way run their shared edge in opposite directions. Opposite unit
        // vectors differ by 4 in squared length and equal ones by 0, so only a reversed edge
        // cancels, which leaves the outer outline once all boxes are in.
        if (it->IsIdent(line) && ((it->b - it->a).Normalized() - direction).LengthSq() >= 1e-4f) {
            it = bucket.erase(it);
            cancelled = true;
        } else {
            ++it;
        }
    }
    if (!cancelled)
        bucket.push_back(line);
}

int PortalManager::Room::GetLineID(const Line2& line) const
{
    const Vector2 m = (line.a + line.b) * 0.5f / kCellSize + Vector2(0.5f, 0.5f);
    // Outline midpoints lie inside the bounded grid, so the casts are exact.
    const uint32_t ix = static_cast<uint32_t>(std::fabs(std::trunc(m.x)));
    // An edge from (256, 0) to (256, 256) has m = (1.5, 1.0), so ix and iy are 1 and the result is
    // 18 ^ 2 = 16. Different edges may share a bucket; IsIdent tells them apart.
    const uint32_t iy = static_cast<uint32_t>(std::fabs(std::trunc(m.y)));
    const int32_t mixed = static_cast<int32_t>((ix * 18u) ^ (iy * (ix + 1u)));
    // Negated as unsigned, since negating the lowest int32_t would overflow.
    const uint32_t magnitude = mixed < 0 ? 0u - static_cast<uint32_t>(mixed) : static_cast<uint32_t>(mixed);
    return static_cast<int>(magnitude & 255u);
}

void PortalManager::Room::BuildLL()
{
    // The lines come in bucket order, not in order along the outline, so users of contour must not
    // expect neighbouring entries to join.
    for (const std::deque<Line2>& bucket : buckets)
        contour.insert(contour.end(), bucket.begin(), bucket.end());
    buckets.clear();
}

// Works on the lines BuildLL has gathered and must run once only, as a second run would shift them
// by another half unit.
void PortalManager::Room::BuildCountur()
{
    contour.erase(std::remove_if(contour.begin(), contour.end(),
                                 [](const Line2& l) { return (l.b - l.a).Length() < 0.5f; }),
                  contour.end());
    std::deque<Vector2> starts;
    for (Line2& line : contour) {
        line.a += Vector2(0.5f, 0.5f);
        line.b += Vector2(0.5f, 0.5f);
        starts.push_back(line.a);
    }
    // Start points suffice for the bounds: in a closed outline each line's end is another line's
    // start.
    box.Set4(starts, Vector2(0.0f, 0.0f));
}

void PortalManager::Room::EnableCDCountur(bool on)
{
    // The old colliders go first in either case, so enabling twice leaves no duplicates and
    // disabling is just this part.
    for (PhysicsLineObjectStatic* collider : colliders)
        delete collider;
    colliders.clear();
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!on || !physics)
        return;
    for (const Line2& line : contour) {
        auto* collider = new PhysicsLineObjectStatic(line.a, line.b);
        Flatland::ObjectProperties& p = collider->object.properties;
        p.category = kOutlineCategory;
        p.group = kAllButBit2;
        p.frictionMask = kAllButBit2;
        p.exclusion = kOutlineExclusion;
        collider->SetFriction(kOutlineFriction);
        // Before the registration, which installs the contact callback.
        collider->vetoEvent.Add(delegates.NewDelegate(this, &Room::OnCollision));
        physics->AddCollider(collider);
        colliders.push_back(collider);
    }
}

bool PortalManager::Room::OnCollision(PhysicsObject* object, const Vector2&)
{
    if (!object)
        return true;
    object->SetVelocity(Vector2(0.0f, 0.0f));
    object->SetVelocityAng(0.0f);
    object->DisableBody();
    return true;
}

void PortalManager::Room::Update()
{
    // Shared by every room: the turn goes on when the room changes.
    static int turn = 0;
    turn = (turn + 1) % kColliderTurns;
    // With 12 colliders and turn 2, numbers 2 and 7 report contacts in this frame and the others
    // have an empty mask.
    for (size_t k = 0; k < colliders.size(); ++k)
        colliders[k]->object.properties.callbackMask = static_cast<int>(k % kColliderTurns) == turn ? ~0u : 0u;
}

bool PortalManager::Room::PointHas(const Vector2& p, unsigned char bit) const
{
    // CellOf clamps, so a point far outside the level would land in a border cell and could match
    // there; the outline's bounds reject it first.
    if (!box.TestIntersection(p))
        return false;
    return (CellBits(CellOf(p.x, origin.x, columns), CellOf(p.y, origin.y, rows)) & bit) != 0;
}

bool PortalManager::Room::BoxHas(const Box2& area, unsigned char bit) const
{
    if (!area.TestIntersection(box))
        return false;
    // Both ends are included: with the origin at 0, an area from 200 to 600 covers columns 0 to 2.
    const int x0 = CellOf(area.min.x, origin.x, columns);
    const int x1 = CellOf(area.max.x, origin.x, columns);
    const int y0 = CellOf(area.min.y, origin.y, rows);
    const int y1 = CellOf(area.max.y, origin.y, rows);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (CellBits(x, y) & bit)
                return true;
        }
    }
    return false;
}

bool PortalManager::Room::TestIntersection(const Vector2& p) const
{
    return PointHas(p, kOwn);
}

bool PortalManager::Room::TestIntersection(const Box2& area) const
{
    return BoxHas(area, kOwn);
}

bool PortalManager::Room::TestIntersectionExt(const Vector2& p) const
{
    return PointHas(p, kShown);
}

bool PortalManager::Room::TestIntersectionExt(const Box2& area) const
{
    return BoxHas(area, kShown);
}

bool PortalManager::Room::TestCounturIntersection(const Box2& area) const
{
    Box2 inner;
    // The box is shrunk by 3 units on each side, so one that merely touches the outline or barely
    // overlaps it does not count.
    inner.Set1(area.GetCentre(), area.GetHalfSize() - Vector2(3.0f, 3.0f));
    return std::any_of(contour.begin(), contour.end(), [&inner](const Line2& l) { return inner.TestIntersection(l); });
}

// PortalManager ---------------------------------------------------------------

PortalManager::PortalManager()
{
    ::Current<PortalManager>::Set(this);
    PhysicsRooms::Install(this);
    // The rooms are built through this event, so the game must exist before the manager for the
    // subscription to happen.
    if (Game* game = Game::Instance())
        game->level_loaded.Add(delegates.NewDelegate(this, &PortalManager::OnLoadLevel));
    Vector2 high;
    // The grid is sized only here, so the camera must already know the level bounds.
    if (const Camera* camera = Camera::Instance()) {
        origin = camera->level_min;
        high = camera->level_max;
    }
    bool capped = false;
    columns = SideCells(origin.x, high.x, kMaxSide, capped);
    // The row limit depends on the columns, which keeps the product within kMaxCells: 1024 columns
    // leave at most 64 rows.
    rows = SideCells(origin.y, high.y, std::min(kMaxSide, kMaxCells / columns), capped);
    if (capped)
        AddToLog("PortalManager: level too large, its far cells share the grid border");
    grid.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), kNoId);
}

PortalManager::~PortalManager()
{
    Clear();
    ::Current<PortalManager>::Clear(this);
    PhysicsRooms::Uninstall(this);
}

PortalManager* PortalManager::Instance()
{
    return ::Current<PortalManager>::Get();
}

std::string PortalManager::GetClassName() const
{
    return "PortalManager";
}

Box2 PortalManager::CellBox(int x, int y) const
{
    // With the origin at 0, cell (2, 1) spans (512, 256) to (768, 512). The box takes its high
    // corner first.
    const Vector2 low = origin + Vector2(static_cast<float>(x), static_cast<float>(y)) * kCellSize;
    return Box2(low + Vector2(kCellSize, kCellSize), low);
}

// Depth first, right, up, left, down, as a recursion would visit them; an
// explicit stack keeps large levels off the call stack.
void PortalManager::FindId(int x, int y, uint32_t id, Cells& out)
{
    struct Frame {
        int x, y, next;
    };
    const auto enter = [&](int cx, int cy, std::vector<Frame>& stack) {
        uint32_t& cell = Cell(cx, cy);
        if ((cell & kVisited) || cell != id)
            return;
        // Marked on entry rather than on leaving, so no cell is pushed or listed twice.
        cell |= kVisited;
        out.emplace_back(cx, cy);
        stack.push_back(Frame{cx, cy, 0});
    };
    std::vector<Frame> stack;
    enter(x, y, stack);
    while (!stack.empty()) {
        Frame& f = stack.back();
        // Everything needed is copied and next is advanced before enter runs, because its
        // push_back may move the frames and leave f dangling. A step that would leave the grid
        // matches no branch, and the loop goes on to the next direction.
        const int fx = f.x, fy = f.y, step = f.next++;
        if (step == 0 && fx < columns - 1)
            enter(fx + 1, fy, stack);
        else if (step == 1 && fy < rows - 1)
            enter(fx, fy + 1, stack);
        else if (step == 2 && fx > 0)
            enter(fx - 1, fy, stack);
        else if (step == 3 && fy > 0)
            enter(fx, fy - 1, stack);
        else if (step > 3)
            stack.pop_back();
    }
}

// Puts every cell into exactly one component. Unmarked cells share kNoId and form rooms as well,
// and two separate areas with the same id become two rooms. The visited bits stay set in the grid,
// which is why GetRoomId masks them off.
std::vector<PortalManager::Cells> PortalManager::FindComponents()
{
    std::vector<Cells> components;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            const uint32_t value = Cell(x, y);
            if (value & kVisited)
                continue;
            components.emplace_back();
            FindId(x, y, value, components.back());
        }
    }
    return components;
}

// The component's own cells after those of every touching component, the
// later components first.
PortalManager::Cells PortalManager::ExtendedSet(const std::vector<Cells>& components, size_t i,
                                                const std::vector<int32_t>& labels) const
{
    // One flag per component, so a neighbour met across many edges is added once; adding its boxes
    // twice would double its outer lines.
    std::vector<bool> touching(components.size(), false);
    const int dx[] = {1, 0, -1, 0};
    const int dy[] = {0, 1, 0, -1};
    for (const auto& cell : components[i]) {
        for (int d = 0; d < 4; ++d) {
            const int nx = cell.first + dx[d], ny = cell.second + dy[d];
            if (nx < 0 || ny < 0 || nx >= columns || ny >= rows)
                continue;
            const int32_t j = labels[Index(nx, ny)];
            if (static_cast<size_t>(j) != i)
                touching[static_cast<size_t>(j)] = true;
        }
    }
    Cells set;
    for (size_t j = components.size(); j-- > 0;) {
        if (touching[j])
            set.insert(set.end(), components[j].begin(), components[j].end());
    }
    set.insert(set.end(), components[i].begin(), components[i].end());
    return set;
}

void PortalManager::OnLoadLevel()
{
    AddToLog("PortalManager::OnLoadLevel() beg");
    const std::vector<Cells> components = FindComponents();
    // Maps each cell to its component, so ExtendedSet finds a neighbour's owner without searching
    // the lists.
    std::vector<int32_t> labels(grid.size(), 0);
    for (size_t i = 0; i < components.size(); ++i) {
        for (const auto& cell : components[i])
            labels[Index(cell.first, cell.second)] = static_cast<int32_t>(i);
    }
    for (size_t i = 0; i < components.size(); ++i) {
        Room* room = new Room(origin, columns, rows);
        for (const auto& cell : components[i])
            room->Mark(cell.first, cell.second, Room::kOwn);
        rooms.push_back(room);
        for (const auto& cell : ExtendedSet(components, i, labels))
            room->AddBox(CellBox(cell.first, cell.second), true);
        room->BuildLL();
        room->BuildCountur();
    }
    // A zero centre makes Update start from the hero's position, so the hero's room becomes
    // current at once.
    Update(Vector2(0.0f, 0.0f), false);
    AddToLog("PortalManager::OnLoadLevel() end");
}

void PortalManager::Update(const Vector2& centre, bool force)
{
    if (current)
        current->Update();
    Vector2 p = centre;
    if (p.LengthSq() < 1e-4f) {
        if (PhysicsHeroObject* hero = GetHeroPhysics())
            p = hero->GetAABB().GetCentre();
    }
    bool changed = false;
    for (Room* room : rooms) {
        // A point belongs to the own cells of one room at most, so the first match is final. With
        // no match the current room stays.
        if (!room->TestIntersection(p) || (room == current && !force))
            continue;
        if (current)
            current->EnableCDCountur(false);
        // Must be worked out before current is overwritten. A forced update of the same room
        // rebuilds its colliders but leaves this false.
        changed = room != current;
        current = room;
        current->EnableCDCountur(true);
        break;
    }
    // Raised after the switch, so subscribers already see the new current room.
    if ((changed || force) && roomChangedEvent.Count() > 0)
        roomChangedEvent.Raise();
}

bool PortalManager::TestIntersection(const Box2& box) const
{
    return current && current->TestIntersectionExt(box);
}

bool PortalManager::TestCounturIntersection(const Box2& box) const
{
    return current && current->TestCounturIntersection(box);
}

// Rooms are built from the ids found at level load; a later write changes what GetRoomId returns
// but no existing room.
void PortalManager::SetRoomId(const Vector2& p, unsigned id)
{
    if (grid.empty())
        return;
    // The top bits mark visited cells while rooms are built.
    Cell(GetX(p), GetY(p)) = id & ~kVisited;
}

void PortalManager::AddRoom(const Box2& box, int id)
{
    // Only the cell under the centre is marked, however large the box. An id of -1 is masked to
    // 0x0FFFFFFF, which equals kNoId and reads as unmarked.
    SetRoomId(box.GetCentre(), static_cast<unsigned>(id));
}

uint32_t PortalManager::GetRoomId(const Vector2& p) const
{
    if (grid.empty())
        return kNoId;
    return grid[Index(GetX(p), GetY(p))] & ~kVisited;
}

int PortalManager::GetX(const Vector2& p) const
{
    return CellOf(p.x, origin.x, columns);
}

int PortalManager::GetY(const Vector2& p) const
{
    return CellOf(p.y, origin.y, rows);
}

void PortalManager::Clear()
{
    // The columns and rows keep their values while the grid empties, so SetRoomId and GetRoomId
    // check for an empty grid before indexing.
    current = nullptr;
    for (Room* room : rooms)
        delete room;
    rooms.clear();
    grid.clear();
}
