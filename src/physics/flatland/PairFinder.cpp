#include "physics/flatland/PairFinder.h"

#include <algorithm>
#include <cstdint>

#include "physics/flatland/ContactList.h"
#include "physics/flatland/Intersection.h"
#include "physics/flatland/JobPool.h"
#include "physics/flatland/StepThreads.h"
#include "physics/flatland/World.h"

namespace Flatland {

namespace {

// Objects a lane takes at a time: few enough to share the work out evenly,
// enough to keep the lanes off the shared counter.
constexpr size_t kChunk = 16;

// The objects already taken as candidates of one object: open addressing by
// address, emptied at once by moving to the next round.
class SeenSet {
public:
    void Clear()
    {
        used = 0;
        if (++round == 0) {
            std::fill(slots.begin(), slots.end(), Slot{});
            round = 1;
        }
    }
    // False when the object was there already.
    bool Insert(const Object* object)
    {
        if (2 * (used + 1) > slots.size())
            Grow();
        if (!Place(slots, object, round))
            return false;
        ++used;
        return true;
    }

private:
    struct Slot {
        const Object* object = nullptr;
        uint32_t round = 0;
    };

    static bool Place(std::vector<Slot>& table, const Object* object, uint32_t round)
    {
        const size_t mask = table.size() - 1;
        size_t at = (reinterpret_cast<uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & mask;
        while (table[at].round == round) {
            if (table[at].object == object)
                return false;
            at = (at + 1) & mask;
        }
        table[at] = {object, round};
        return true;
    }
    void Grow()
    {
        std::vector<Slot> larger(std::max<size_t>(64, slots.size() * 2));
        for (const Slot& slot : slots) {
            if (slot.round == round)
                Place(larger, slot.object, 1);
        }
        slots.swap(larger);
        round = 1;
    }

    std::vector<Slot> slots;
    size_t used = 0;
    uint32_t round = 1;
};

} // namespace

// One thread's share: its buffers, reused pass after pass.
struct PairFinder::Lane {
    std::vector<Object*> candidates;
    std::vector<Pair> pairs;
    std::vector<dContact> contacts;
    ContactList list;
    SeenSet seen;
};

PairFinder::PairFinder() = default;

PairFinder::~PairFinder() = default;

void PairFinder::Search(const World& world, const std::vector<Object*>& objects, unsigned threads)
{
    threads = std::max(1u, std::min(threads, StepThreads::kMaxThreads));
    while (lanes.size() < threads)
        lanes.push_back(std::make_unique<Lane>());
    records.assign(objects.size(), Record{});
    for (unsigned i = 0; i < threads; ++i) {
        Lane& lane = *lanes[i];
        lane.candidates.clear();
        lane.pairs.clear();
        lane.contacts.clear();
    }
    JobPool::ShareOut(threads, objects.size(), kChunk, [&](unsigned lane, size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            SearchObject(*lanes[lane], lane, world, objects[i], records[i]);
    });
}

void PairFinder::SearchObject(Lane& lane, unsigned laneIndex, const World& world, Object* object, Record& record)
{
    record.lane = laneIndex;
    record.firstCandidate = lane.candidates.size();
    record.firstPair = lane.pairs.size();
    lane.seen.Clear();
    world.GatherCandidates(object, lane.candidates, [&lane](const Object* other) { return lane.seen.Insert(other); });
    record.candidateCount = lane.candidates.size() - record.firstCandidate;
    const Geometry& geometry = *object->shape;
    for (size_t i = 0; i < record.candidateCount; ++i) {
        Object* other = lane.candidates[record.firstCandidate + i];
        if (!world.PassesFilter(object, other))
            continue;
        lane.list.Reset(object, other);
        Intersection::Find(geometry, *other->shape, lane.list);
        lane.list.SetSurfaces();
        lane.pairs.push_back({i, lane.contacts.size(), lane.list.count});
        lane.contacts.insert(lane.contacts.end(), lane.list.contacts, lane.list.contacts + lane.list.count);
    }
    record.pairCount = lane.pairs.size() - record.firstPair;
}

PairFinder::Found PairFinder::Get(size_t index) const
{
    const Record& record = records[index];
    const Lane& lane = *lanes[record.lane];
    return {lane.candidates.data() + record.firstCandidate, record.candidateCount,
            lane.pairs.data() + record.firstPair, record.pairCount, lane.contacts.data()};
}

} // namespace Flatland
