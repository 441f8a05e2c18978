#include "physics/flatland/PairFinder.h"

#include <algorithm>
#include <cstdint>
#include <thread>

#include "physics/flatland/ContactList.h"
#include "physics/flatland/Intersection.h"
#include "physics/flatland/JobPool.h"
#include "physics/flatland/StepThreads.h"
#include "physics/flatland/World.h"

namespace Flatland {

namespace {

// Objects a lane takes at a time: few enough to share the work out evenly
// and to hand the caller its first finds soon, enough to keep the lanes off
// the shared counter.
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

// One thread's scratch, reused pass after pass.
struct PairFinder::Lane {
    ContactList list;
    SeenSet seen;
};

// What was found for a run of objects, kept apart so that the caller reads
// one chunk while helpers fill others; the buffers are reused pass after pass.
struct PairFinder::Chunk {
    std::vector<Object*> candidates;
    std::vector<Pair> pairs;
    std::vector<dContact> contacts;
    std::atomic<bool> done{false};
};

PairFinder::PairFinder()
    : helperWork([this](unsigned lane) {
          while (SearchNextChunk(*lanes[lane])) {
          }
      })
{
}

PairFinder::~PairFinder()
{
    End();
}

void PairFinder::Begin(const World& searched, const std::vector<Object*>& passObjects, unsigned threads)
{
    threads = std::max(1u, std::min(threads, StepThreads::kMaxThreads));
    world = &searched;
    objects = &passObjects;
    while (lanes.size() < threads)
        lanes.push_back(std::make_unique<Lane>());
    chunkCount = (passObjects.size() + kChunk - 1) / kChunk;
    while (chunks.size() < chunkCount)
        chunks.push_back(std::make_unique<Chunk>());
    for (size_t c = 0; c < chunkCount; ++c)
        chunks[c]->done.store(false, std::memory_order_relaxed);
    records.resize(passObjects.size());
    nextChunk.store(0);
    if (threads == 1)
        return;
    pool = JobPool::Shared();
    if (pool)
        pool->Begin(launch, 1, threads, helperWork);
}

PairFinder::Found PairFinder::Get(size_t index)
{
    const Chunk& chunk = *chunks[index / kChunk];
    while (!chunk.done.load(std::memory_order_acquire)) {
        if (!SearchNextChunk(*lanes[0]))
            std::this_thread::yield();
    }
    const Record& record = records[index];
    return {chunk.candidates.data() + record.firstCandidate, record.candidateCount,
            chunk.pairs.data() + record.firstPair, record.pairCount, chunk.contacts.data()};
}

void PairFinder::End()
{
    nextChunk.store(chunkCount);
    if (pool)
        pool->Join(launch);
    pool = nullptr;
}

bool PairFinder::SearchNextChunk(Lane& lane)
{
    const size_t c = nextChunk.fetch_add(1);
    if (c >= chunkCount)
        return false;
    Chunk& chunk = *chunks[c];
    chunk.candidates.clear();
    chunk.pairs.clear();
    chunk.contacts.clear();
    const size_t last = std::min((c + 1) * kChunk, objects->size());
    for (size_t i = c * kChunk; i < last; ++i)
        SearchObject(lane, chunk, (*objects)[i], records[i]);
    chunk.done.store(true, std::memory_order_release);
    return true;
}

void PairFinder::SearchObject(Lane& lane, Chunk& chunk, Object* object, Record& record)
{
    record.firstCandidate = chunk.candidates.size();
    record.firstPair = chunk.pairs.size();
    lane.seen.Clear();
    world->GatherCandidates(object, chunk.candidates, [&lane](const Object* other) { return lane.seen.Insert(other); });
    record.candidateCount = chunk.candidates.size() - record.firstCandidate;
    const Geometry& geometry = *object->shape;
    for (size_t i = 0; i < record.candidateCount; ++i) {
        Object* other = chunk.candidates[record.firstCandidate + i];
        if (!world->PassesFilter(object, other))
            continue;
        lane.list.Reset(object, other);
        Intersection::Find(geometry, *other->shape, lane.list);
        lane.list.SetSurfaces();
        chunk.pairs.push_back({i, chunk.contacts.size(), lane.list.count});
        chunk.contacts.insert(chunk.contacts.end(), lane.list.contacts, lane.list.contacts + lane.list.count);
    }
    record.pairCount = chunk.pairs.size() - record.firstPair;
}

} // namespace Flatland
