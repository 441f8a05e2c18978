/*
 * Turns the level's outline segments into static line bodies, lets bodies pass one-way lines, and
 * answers crossing queries. Segments are filed by key as they are added; onLoadLevel then cleans
 * each group, orders it, joins it and cuts it into contours, whose segments become bodies. The
 * queries read contourLines through a column index that has to be invalidated whenever that list
 * changes. OnCollisionAdv and Update share the passThrough records: contacts refresh them, ticks
 * wear them out. Moving lines are kept apart and skip the cleaning.
 */
#include "physics/ColliderSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "app/engine/GameEngine.h"
#include "app/core/Circle2.h"
#include "app/events/Current.h"
#include "app/log/Globals.h"
#include "physics/LineEnds.h"
#include "physics/PhysicsLineObjectStatic.h"
#include "physics/PhysicsSystem.h"

namespace {

// Lines added by objects tagged "[Frag]" are solid from both sides for
// bodies of category bit 2.
constexpr uint32_t kFragLine = 0x10000000u;
constexpr uint32_t kFragSolidFor = 0x2u;
// Bodies that never pass through a one-way line.
constexpr uint32_t kNeverPasses = 0x400000u;
// Added to the category of one-way lines: a body excluding it ignores them.
constexpr uint32_t kOneWayLine = 0x100000u;
// A pass-through record lasts this many Update calls after the last contact that refreshed it.
constexpr int kPassTicks = 5;
// The key of the moving lines' pass-through records; no static group uses it.
constexpr int kMovingLineKey = INT_MIN;

// The limit is on the squared length, so points closer than 0.01 count as one.
bool Coincide(const Vector2& p, const Vector2& q)
{
    return (p - q).LengthSq() < 1e-4f;
}

// Looser than Coincide and used for ordering alone: segments a unit apart become neighbours in the
// sorted list but are neither joined nor put in one contour.
bool Near(const Vector2& p, const Vector2& q)
{
    return (p - q).Length() < 1.5f;
}

Vector2 Direction(const Line2& s)
{
    return (s.b - s.a).Normalized();
}

float Length(const Line2& s)
{
    return (s.b - s.a).Length();
}

// Steeper than 45 degrees: no friction on walls.
bool Steep(const Line2& s)
{
    const Vector2 u = Direction(s);
    return std::fabs(u.y) > std::fabs(u.x);
}

// The difference catches segments running the same way, the sum those running opposite ways;
// either may be off by about half a degree.
bool Parallel(const Line2& s, const Line2& t)
{
    const Vector2 u = Direction(s);
    const Vector2 v = Direction(t);
    return (u - v).LengthSq() < 1e-4f || (u + v).LengthSq() < 1e-4f;
}

// Swapping the ends also flips the left normal, the side OnCollisionAdv treats as solid.
void TurnRound(ColliderSystem::LineData& s)
{
    std::swap(s.line.a, s.line.b);
}

// Keeps the order, so a position reported by LineEnds is also a position in the list.
std::vector<Line2> LinesOf(const ColliderSystem::LineList& list)
{
    std::vector<Line2> lines;
    lines.reserve(list.size());
    for (const ColliderSystem::LineData& s : list)
        lines.push_back(s.line);
    return lines;
}

} // namespace

namespace {

// Cell coordinates are clamped before the conversion, so that no sum of
// coordinates, however far off or broken, overflows the int key; far-off
// segments share the outermost cells, which only lengthens their search.
constexpr double kMaxCell = 1 << 20;

// Takes the sum of two end coordinates, twice the midpoint, so a cell is 64 units wide. Ends at
// 100 and 60 give 160 / 128, cut to cell 1.
int CellOf(float twiceMid)
{
    const double cell = std::trunc(static_cast<double>(twiceMid) / 128.0);
    // Written as a negation so that NaN, which fails any comparison, also ends up in the outermost
    // cell.
    if (!(cell > -kMaxCell))
        return static_cast<int>(-kMaxCell);
    return static_cast<int>(std::min(cell, kMaxCell));
}

} // namespace

// The sum makes the key the same whichever end comes first, so two copies of an edge running
// opposite ways meet in one cell. Different cells can share a key, such as x 1, y 0 and x 0, y
// 128; that costs a comparison but no error, as the segments themselves are compared afterwards.
int getLineHash(const Line2& line)
{
    return CellOf(line.a.y + line.b.y) + CellOf(line.a.x + line.b.x) * 128;
}

ColliderSystem::ColliderSystem()
{
    Current<ColliderSystem>::Set(this);
}

void ColliderSystem::ListenToLevelLoaded(CDelegate0<void>& loaded)
{
    loaded.Add(delegates.NewDelegate(this, &ColliderSystem::onLoadLevel));
}

ColliderSystem::~ColliderSystem()
{
    Clear();
    dynamicLines.clear();
    Current<ColliderSystem>::Clear(this);
}

ColliderSystem* ColliderSystem::Instance()
{
    return Current<ColliderSystem>::Get();
}

std::string ColliderSystem::GetClassName() const
{
    return "ColliderSystem";
}

void ColliderSystem::addLineStatic(const Line2& line, float friction, float bounce, float bounceVelocity,
                                   unsigned group, unsigned exclusion, unsigned category, int key, bool oneWay)
{
    LineData s;
    s.line = line;
    s.friction = Steep(line) ? 0.0f : friction;
    s.bounceVelocity = bounceVelocity;
    s.bounce = bounce;
    s.group = group;
    s.exclusion = exclusion;
    s.category = category;
    s.key = key;
    s.oneWay = oneWay;
    // Nothing solid exists yet: the segment waits here until onLoadLevel builds its group.
    lineGroups[key].push_back(s);
}

// The sides go under key -1 together with those of other boxes, so that sides shared by touching
// boxes are found and dropped. The remainder brings the fourth side back to corner 0.
void ColliderSystem::addBoxStatic(const Box2& box, float friction, float bounce, float bounceVelocity,
                                  unsigned group, unsigned exclusion, unsigned category)
{
    for (int i = 0; i < 4; ++i) {
        addLineStatic(Line2(box.GetPoint(i), box.GetPoint((i + 1) % 4)), friction, bounce, bounceVelocity, group,
                      exclusion, category, -1, false);
    }
}

void ColliderSystem::onLoadLevel()
{
    AddToLog("ColliderSystem::onLoadLevel() beg");
    for (const auto& group : lineGroups)
        BuildGroup(group.second);
    AddToLog("ColliderSystem::onLoadLevel() end");
}

// Takes the group by value, so marking and joining leave the stored segments untouched. The order
// of the steps matters: shared edges are found while they are still whole, and joining looks only
// at neighbours in the list, which sorting has to provide first.
void ColliderSystem::BuildGroup(LineList lines)
{
    if (lines.size() < 2)
        return;
    RemoveSharedEdges(lines);
    LineList working;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(working),
                 [](const LineData& s) { return !s.removed; });
    sortLines(working);
    optimizeLines(working);
    // Segments this short have no dependable direction, and their two ends would count as the same
    // point.
    working.erase(std::remove_if(working.begin(), working.end(),
                                 [](const LineData& s) { return Length(s.line) < 0.01f; }),
                  working.end());
    const std::vector<LineList> contours = GetCounturs(working);
    for (size_t n = 0; n < contours.size(); ++n) {
        const LineList& contour = contours[n];
        for (size_t k = 0; k < contour.size(); ++k) {
            // Three segments get -1, 0 and 1. The last is tested first, so a contour of one
            // segment gets 1, and its b end is the one treated as free.
            const int end = k + 1 == contour.size() ? 1 : (k == 0 ? -1 : 0);
            MakeBody(contour[k], static_cast<int>(n), end);
        }
    }
    // Kept for draw; the bodies carry their own copy of the segment.
    staticLines.insert(staticLines.end(), working.begin(), working.end());
}

// Two touching objects hand in the edge they share twice: both copies go,
// and the rest of their outlines joins into one surface.
void ColliderSystem::RemoveSharedEdges(LineList& lines) const
{
    std::map<int, std::vector<size_t>> cells;
    for (size_t i = 0; i < lines.size(); ++i)
        cells[getLineHash(lines[i].line)].push_back(i);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Marked segments are still compared, so when an edge comes in three times all three
        // copies go, not just a pair.
        for (size_t j : cells[getLineHash(lines[i].line)]) {
            if (j != i && lines[i].line.IsIdent(lines[j].line)) {
                lines[i].removed = true;
                lines[j].removed = true;
                break;
            }
        }
    }
}

// Creates the body for one cleaned segment and files it twice: lineObjects is the list Clear
// deletes through, contourLines the one the queries read. Without a physics world the body is
// still made and still answers queries.
PhysicsLineObjectStatic* ColliderSystem::MakeBody(const LineData& s, int contour, int end)
{
    auto* body = new PhysicsLineObjectStatic(s.line.a, s.line.b);
    body->delPostUpdate();
    Flatland::ObjectProperties& p = body->object.properties;
    p.mass = 0.0f;
    p.friction = s.friction;
    p.bounce = -1.0f;
    p.bounceVelocity = 10.0f;
    p.group = s.group;
    p.frictionMask = 1;
    p.category = s.category;
    p.exclusion = s.exclusion;
    // Key and contour together name a surface in the pass-through records, so a body let through
    // one segment is let through the rest of that contour too.
    body->lineKey = s.key;
    body->contourIndex = contour;
    body->contourEnd = end;
    if (s.oneWay) {
        // Attached before the registration, which installs the callback.
        body->contactVetoEvent.Add(delegates.NewDelegate(this, &ColliderSystem::OnCollisionAdv));
        p.category |= kOneWayLine;
    }
    contourLines.push_back(body);
    // The index stores positions in contourLines, so it is out of date as soon as a body is added.
    contourColumns.Invalidate();
    lineObjects.push_back(body);
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->AddCollider(body);
    return body;
}

// Reorders the segments into chains in which each one ends near the start of the next, turning
// some round where needed. Chains grow at both ends, and one that can't grow further is appended
// to the output before the next is begun.
void ColliderSystem::sortLines(LineList& list) const
{
    // Each step takes the first segment left, in the list's order, that
    // meets an end of the chain; the index finds the few that can.
    const LineEnds ends(LinesOf(list));
    std::vector<bool> taken(list.size(), false);
    LineList output;
    output.reserve(list.size());
    for (size_t start = 0; start < list.size(); ++start) {
        if (taken[start])
            continue;
        taken[start] = true;
        std::deque<LineData> chain{list[start]};
        Vector2 head = chain.front().line.a;
        Vector2 tail = chain.front().line.b;
        for (;;) {
            size_t first = list.size();
            // Keeps the lowest position offered, so the result does not depend on the order in
            // which the index reports candidates.
            auto consider = [&](size_t i) {
                const Line2& l = list[i].line;
                if (!taken[i] && i < first
                    && (Near(l.a, tail) || Near(l.b, head) || Near(l.a, head) || Near(l.b, tail)))
                    first = i;
            };
            // Both ends of the chain are looked up among both kinds of segment end, because a
            // segment may fit either way round.
            for (const Vector2& end : {head, tail}) {
                ends.Near(end, true, consider);
                ends.Near(end, false, consider);
            }
            if (first == list.size())
                break;
            taken[first] = true;
            LineData s = list[first];
            // Fits that keep the segment's direction are tried before those that turn it. With the
            // tail at (10,0), a segment from (20,0) to (10,0) is turned, appended, and moves the
            // tail to (20,0).
            if (Near(s.line.a, tail)) {
                chain.push_back(s);
                tail = s.line.b;
            } else if (Near(s.line.b, head)) {
                chain.push_front(s);
                head = s.line.a;
            } else if (Near(s.line.a, head)) {
                TurnRound(s);
                chain.push_front(s);
                head = s.line.a;
            } else {
                TurnRound(s);
                chain.push_back(s);
                tail = s.line.b;
            }
        }
        output.insert(output.end(), chain.begin(), chain.end());
    }
    list = output;
}

// Shortens the sorted list in two passes: the first joins segments in line with each other, the
// second flattens slight bends. One-way lines are left as they are in both. Lists under two
// segments return early, so at least one segment reaches the division at the end.
void ColliderSystem::optimizeLines(LineList& list) const
{
    if (list.size() < 2)
        return;
    // Neighbours running the same way that meet end to end become one,
    // the first such pair of the list first: kept on a stack, the segments
    // before the one in hand never make such a pair.
    LineList joined;
    joined.reserve(list.size());
    // A copy, because it grows as it swallows its predecessors. From (0,0)-(10,0) and
    // (10,0)-(25,0) comes (0,0)-(25,0), with the friction and other settings of the later segment.
    for (LineData r : list) {
        while (!joined.empty()) {
            const LineData& q = joined.back();
            // Only the difference of directions is tested, so segments running opposite ways are
            // not joined here.
            if (q.oneWay || r.oneWay || (Direction(q.line) - Direction(r.line)).LengthSq() >= 1e-4f)
                break;
            if (Coincide(q.line.a, r.line.b))
                r.line = Line2(r.line.a, q.line.b);
            else if (Coincide(q.line.b, r.line.a))
                r.line = Line2(q.line.a, r.line.b);
            else
                break;
            // Popped last, since q refers to this element and its line has just been read.
            joined.pop_back();
        }
        joined.push_back(r);
    }
    list.swap(joined);
    // Counted after the first pass, so the logged saving is that of the straightening alone.
    const int before = static_cast<int>(list.size());
    // A slight bend between neighbours is straightened: the straightened
    // segment then meets the next one.
    LineList straight;
    straight.reserve(list.size());
    for (const LineData& next : list) {
        if (straight.empty() || straight.back().oneWay || next.oneWay) {
            straight.push_back(next);
            continue;
        }
        const Line2 s = straight.back().line;
        const Line2 t = next.line;
        // The shared point goes to m, the two free ends to fs and ft.
        Vector2 m, fs, ft;
        if (Coincide(s.a, t.b)) {
            m = s.a;
            fs = s.b;
            ft = t.a;
        } else if (Coincide(s.b, t.a)) {
            m = s.b;
            fs = s.a;
            ft = t.b;
        } else {
            straight.push_back(next);
            continue;
        }
        Vector2 n;
        Line2(fs, ft).FindNearPoint(m, n);
        // The bend is the distance of the shared point from the straight line between the free
        // ends. For (0,0)-(50,0) and (50,0)-(100,2) it is about 1, a hundredth of the length, so
        // the two become one. The fixed limit of 2 guards long segments and the relative one short
        // ones: two of length 10 may bend by no more than about 0.6.
        const float bend = (m - n).Length();
        if (bend < 2.0f && bend / (Length(s) + Length(t) + 0.001f) < 0.03f)
            straight.back().line = Line2(fs, ft);
        else
            straight.push_back(next);
    }
    list.swap(straight);
    const int after = static_cast<int>(list.size());
    const float share = static_cast<float>(before - after) / static_cast<float>(before);
    AddToLog("OPT LINES: %d %d = %d - %.1f", before, after, before - after, share);
    std::printf("OPT LINES: %d %d = %d - %.1f\n", before, after, before - after, share);
}

// Cuts the list into runs whose ends coincide. Unlike sortLines it never turns a segment, so
// within a contour each b meets the next a and the left normals stay on one side. A closed outline
// stops growing once its segments are taken.
std::vector<ColliderSystem::LineList> ColliderSystem::GetCounturs(const LineList& list) const
{
    // Each step takes the first segment left, in the list's order, that
    // continues the contour at either end.
    const LineEnds ends(LinesOf(list));
    std::vector<bool> taken(list.size(), false);
    std::vector<LineList> contours;
    for (size_t start = 0; start < list.size(); ++start) {
        if (taken[start])
            continue;
        taken[start] = true;
        std::deque<LineData> contour{list[start]};
        for (;;) {
            const Vector2 back = contour.back().line.b;
            const Vector2 front = contour.front().line.a;
            size_t first = list.size();
            auto consider = [&](size_t i) {
                if (!taken[i] && i < first
                    && (Coincide(list[i].line.a, back) || Coincide(list[i].line.b, front)))
                    first = i;
            };
            ends.Near(back, true, consider);
            ends.Near(front, false, consider);
            if (first == list.size())
                break;
            taken[first] = true;
            if (Coincide(list[first].line.a, back))
                contour.push_back(list[first]);
            else
                contour.push_front(list[first]);
        }
        contours.emplace_back(contour.begin(), contour.end());
    }
    return contours;
}

// True when the point lies within half a unit of the segment without being one of its ends, so
// segments that merely touch end to end do not count as overlapping.
bool ColliderSystem::isDivideLineData(const LineData& s, const Vector2& p) const
{
    return Circle2(p, 0.5f).TestIntersection(s.line) && (p - s.line.a).Length() > 0.001f &&
           (p - s.line.b).Length() > 0.001f;
}

ColliderSystem::LineList ColliderSystem::divideLine(const LineData& s) const
{
    return LineList{s};
}

// Removes the stretches that parallel segments have in common. Sides from 0 to 10 and from 5 to 15
// are cut into 0-5, 5-10, 5-10 and 10-15; the equal pair cancels, leaving 0-5 and 10-15. Segments
// that overlap nothing skip the cutting.
void ColliderSystem::deleteIdentLines(LineList& list) const
{
    LineList clean;
    LineList overlapping;
    for (size_t i = 0; i < list.size(); ++i) {
        const LineData& s = list[i];
        bool overlaps = false;
        for (size_t j = 0; j < list.size() && !overlaps; ++j) {
            const LineData& o = list[j];
            overlaps = j != i && Parallel(s.line, o.line) &&
                       (isDivideLineData(s, o.line.a) || isDivideLineData(s, o.line.b) ||
                        isDivideLineData(o, s.line.a) || isDivideLineData(o, s.line.b));
        }
        (overlaps ? overlapping : clean).push_back(s);
    }
    // The distinct end points of the overlapping segments, the places where cuts may fall.
    std::vector<Vector2> ends;
    for (const LineData& s : overlapping) {
        for (const Vector2& p : {s.line.a, s.line.b}) {
            if (std::none_of(ends.begin(), ends.end(), [&p](const Vector2& q) { return Coincide(p, q); }))
                ends.push_back(p);
        }
    }
    // Cut each overlapping segment at the first end point inside it; the
    // pieces are examined in their turn.
    for (size_t i = 0; i < overlapping.size();) {
        // Copied, because adding the pieces below can move the vector's contents.
        const LineData s = overlapping[i];
        bool cut = false;
        for (const Vector2& p : ends) {
            if (!s.line.OnLine(p))
                continue;
            for (const Line2& piece : {Line2(s.line.a, p), Line2(p, s.line.b)}) {
                // For a point at an end of the segment, one piece is the segment itself and the
                // other is empty. Skipping both leaves the segment uncut, which is what lets the
                // loop come to an end.
                if (piece.IsIdent(s.line) || Length(piece) <= 0.01f)
                    continue;
                LineData part = s;
                part.line = piece;
                overlapping.push_back(part);
                cut = true;
            }
            if (cut)
                break;
        }
        // The position is not advanced after a cut, since erasing brings the next segment into it.
        if (cut)
            overlapping.erase(overlapping.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    list = clean;
    list.insert(list.end(), overlapping.begin(), overlapping.end());
    // Equal segments cancel in pairs: of three copies the third stays, unlike in
    // RemoveSharedEdges.
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size() && !list[i].removed; ++j) {
            if (!list[j].removed && list[i].line.IsIdent(list[j].line)) {
                list[i].removed = true;
                list[j].removed = true;
            }
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const LineData& s) { return s.removed; }), list.end());
}

// The pointer leads into passThrough, so it must not be kept across a change to that list.
ColliderSystem::CDData* ColliderSystem::FindRecord(const PhysicsObject* object, int key, int contour)
{
    for (CDData& record : passThrough) {
        if (record.object == object && record.key == key && record.contour == contour)
            return &record;
    }
    return nullptr;
}

// Answers whether to drop a contact with a one-way line: true lets the body through, false makes
// the line solid. A body met on the far side is let through and gets a record, and that record
// keeps the line open for it after its centre has crossed, so that it isn't stopped halfway.
bool ColliderSystem::OnCollisionAdv(PhysicsObject* other, PhysicsObject* lineBody, const dContact& contact)
{
    auto* line = static_cast<PhysicsLineObjectStatic*>(lineBody);
    const uint32_t lineCategory = line->GetConstObject()->properties.category;
    const uint32_t otherCategory = other->GetConstObject()->properties.category;
    if ((lineCategory & kFragLine) != 0 && (otherCategory & kFragSolidFor) != 0)
        return false;
    if ((otherCategory & kNeverPasses) != 0)
        return false;
    const Vector2 p(contact.geom.pos[0], contact.geom.pos[1]);
    // Points from the contact to the middle of the body; its sign against the left normal tells
    // which side the body is on.
    const Vector2 d = (other->GetAABB().GetCentre() - p).Normalized();
    const Vector2 n = (line->segment.b - line->segment.a).LeftNormal();
    // Brushing a free end of the contour from the side passes.
    const bool nearFreeEnd = (line->contourEnd == 1 && (p - line->segment.b).Length() < 10.0f) ||
                             (line->contourEnd == -1 && (p - line->segment.a).Length() < 10.0f);
    // Near a free end the body has to be clearly on the solid side; elsewhere any positive amount
    // will do.
    const float threshold = nearFreeEnd ? 0.5f : 0.0f;
    CDData* record = FindRecord(other, line->lineKey, line->contourIndex);
    if (Dot(d, n) > threshold) {
        // On the solid side: it stands on the line unless it is passing.
        if (!record)
            return false;
        // Renewed while contacts continue, so the line becomes solid for this body only after it
        // has been clear of it for a few ticks.
        record->ticks = kPassTicks;
        return true;
    }
    if (record)
        record->ticks = kPassTicks;
    else
        passThrough.push_back(CDData{other, kPassTicks, line->lineKey, line->contourIndex});
    return true;
}

// Wears the records down by one tick per call: one set to 5 is gone after the fifth call unless a
// contact renews it in between.
void ColliderSystem::Update()
{
    for (auto it = passThrough.begin(); it != passThrough.end();) {
        if (--it->ticks <= 0)
            it = passThrough.erase(it);
        else
            ++it;
    }
}

// Moving lines get a body at once and are not added to contourLines, so the crossing queries do
// not see them. They all share one key, and it is the fresh contour number that keeps their
// pass-through records apart.
void ColliderSystem::addLineDynamic(const Line2& line, float friction, float bounce, float bounceVelocity,
                                    unsigned /*group*/, unsigned /*exclusion*/, bool oneWay)
{
    auto* body = new PhysicsLineObjectStatic(line.a, line.b);
    Flatland::ObjectProperties& p = body->object.properties;
    p.friction = Steep(line) ? 0.0f : friction;
    p.bounce = bounce;
    p.bounceVelocity = bounceVelocity;
    p.group = 1;
    p.frictionMask = 1;
    p.category = 1;
    p.mass = 0.0f;
    body->lineKey = kMovingLineKey;
    body->contourIndex = nextMovingContour++;
    body->contourEnd = 1;
    // Attached before the body is added to the physics world, as in MakeBody.
    if (oneWay)
        body->contactVetoEvent.Add(delegates.NewDelegate(this, &ColliderSystem::OnCollisionAdv));
    dynamicLines.push_back(body);
    if (PhysicsSystem* physics = PhysicsSystem::Instance())
        physics->Add(body);
}

// The line is found by its geometry, not by a handle: the first body with an identical segment is
// deleted, and if there is none nothing happens.
void ColliderSystem::delLineDynamic(const Line2& line)
{
    const auto it = std::find_if(dynamicLines.begin(), dynamicLines.end(),
                                 [&line](const PhysicsLineObjectStatic* body) { return body->segment.IsIdent(line); });
    if (it == dynamicLines.end())
        return;
    delete *it;
    dynamicLines.erase(it);
}

void ColliderSystem::ClearDynamic()
{
    for (PhysicsLineObjectStatic* body : dynamicLines)
        delete body;
    dynamicLines.clear();
}

// Deletes the static bodies through lineObjects, their owner; contourLines holds the same pointers
// and is merely emptied.
void ColliderSystem::Clear()
{
    for (PhysicsLineObjectStatic* body : lineObjects)
        delete body;
    lineObjects.clear();
    // The queries must not meet the deleted bodies.
    contourLines.clear();
    contourColumns.Invalidate();
    ClearDynamic();
}

// Direction counts: a body whose segment runs from the line's b to its a is not found. Returns
// null when nothing matches.
PhysicsLineObjectStatic* ColliderSystem::CirculitUpLine(const Line2& line) const
{
    for (PhysicsLineObjectStatic* body : contourLines) {
        if (Coincide(body->segment.a, line.a) && Coincide(body->segment.b, line.b))
            return body;
    }
    return nullptr;
}

bool ColliderSystem::TestIntersection(const Box2& box) const
{
    return std::any_of(contourLines.begin(), contourLines.end(),
                       [&box](const PhysicsLineObjectStatic* body) { return box.TestIntersection(body->segment); });
}

// Finds the crossing closest to probe.a and nearer than best. The column index is rebuilt here on
// the first query after a change, which spares a rebuild for each body added while loading.
// Without a hit it returns null and leaves out as it was.
const PhysicsLineObjectStatic* ColliderSystem::NearestCrossing(const Line2& probe, float best, Vector2& out) const
{
    if (!contourColumns.Valid()) {
        std::vector<Line2> segments;
        segments.reserve(contourLines.size());
        for (const PhysicsLineObjectStatic* body : contourLines)
            segments.push_back(body->segment);
        contourColumns.Build(segments);
    }
    // In the lines' order, so that of equally near crossings the first wins
    // as it would in a walk over them all.
    const bool filed = contourColumns.Candidates(probe, candidates);
    // If the index offers no candidate list for this probe, the loop walks all the lines instead.
    const size_t count = filed ? candidates.size() : contourLines.size();
    const PhysicsLineObjectStatic* hit = nullptr;
    for (size_t k = 0; k < count; ++k) {
        const PhysicsLineObjectStatic* body = contourLines[filed ? candidates[k] : k];
        Vector2 q;
        // An equal distance is rejected as well, which is how the first of two equally near
        // crossings wins.
        if (!body->segment.FindIntersection(probe, q) || (q - probe.a).Length() >= best)
            continue;
        best = (q - probe.a).Length();
        out = q;
        hit = body;
    }
    return hit;
}

bool ColliderSystem::FindIntersection(const Line2& probe, Vector2& out) const
{
    return NearestCrossing(probe, 1e9f, out) != nullptr;
}

// Also gives the normal of the line that was hit, turned so that it never points down: for a floor
// running from (10,0) to (0,0) the left normal points down and is reversed. When nothing is hit,
// normal is left unset.
bool ColliderSystem::FindIntersectionExt(const Line2& probe, Vector2& out, Vector2& normal) const
{
    const PhysicsLineObjectStatic* hit = NearestCrossing(probe, 999999.0f, out);
    if (!hit)
        return false;
    normal = (hit->segment.b - hit->segment.a).LeftNormal();
    if (normal.y < 0.0f)
        normal = -normal;
    return true;
}

void ColliderSystem::draw()
{
    Box2 view;
    if (!GameEngine::GetViewBox(view))
        return;
    for (size_t i = 0; i < staticLines.size(); ++i) {
        const Line2& s = staticLines[i].line;
        if (!view.TestIntersection(s))
            continue;
        // The three remainders have different periods, so neighbouring segments get different
        // colours and the joints show.
        const float r = static_cast<float>(i % 11) / 10.0f;
        const float g = static_cast<float>(i % 7) / 6.0f;
        const float b = static_cast<float>(i % 9) / 8.0f;
        s.drawColor(r, g, b, 1.0f);
        // The 50-unit mark from the middle shows the left side, the solid one for a one-way line.
        const Vector2 middle = (s.a + s.b) * 0.5f;
        Line2(middle, middle + (s.b - s.a).LeftNormal() * 50.0f).drawColor(r, g, b, 1.0f);
    }
    for (size_t i = 0; i < dynamicLines.size(); ++i) {
        const Line2& s = dynamicLines[i]->segment;
        if (view.TestIntersection(s)) {
            s.drawColor(static_cast<float>(i % 5) / 5.0f, static_cast<float>(i % 7) / 7.0f,
                        static_cast<float>(i % 9) / 9.0f, 1.0f);
        }
    }
}

// Records hold bare pointers. Dropping an object's records when it goes away keeps a new object at
// the same address from inheriting its right to pass.
void ColliderSystem::delPassThrough(const PhysicsObject* object)
{
    passThrough.erase(std::remove_if(passThrough.begin(), passThrough.end(),
                                     [object](const CDData& record) { return record.object == object; }),
                      passThrough.end());
}
