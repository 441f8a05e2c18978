#pragma once

#include <ode/contact.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "physics/flatland/JobPool.h"

namespace Flatland {

class Object;
class World;

// Finds ahead of a contact pass, on the helper threads, what the pass would
// find for each of its objects while no contact callback has run: the
// object's candidates in order and, for each candidate that passes the pair
// filter, the pair's contacts with their surfaces. The world makes the
// joints in its own order as the objects' finds come in, and searches
// itself what no helper has taken yet; the results are the pass's own.
class PairFinder {
public:
    // A candidate that passed the filter, and its contacts.
    struct Pair {
        size_t candidate = 0;
        size_t firstContact = 0;
        int count = 0;
    };
    // What was found for one object of the pass.
    struct Found {
        Object* const* candidates = nullptr;
        size_t candidateCount = 0;
        const Pair* pairs = nullptr;
        size_t pairCount = 0;
        const dContact* contacts = nullptr;
    };

    PairFinder();
    ~PairFinder();
    PairFinder(const PairFinder&) = delete;
    PairFinder& operator=(const PairFinder&) = delete;

    // Starts the search of the pass's objects on up to threads - 1 helpers
    // and returns at once; the objects, their shapes and the grid must not
    // change until End.
    void Begin(const World& world, const std::vector<Object*>& objects, unsigned threads);
    // By the object's index in the searched list: waits for a helper's find,
    // or searches the next objects itself meanwhile. Valid until Begin.
    Found Get(size_t index);
    // Stops handing out objects and waits for the helpers.
    void End();

private:
    struct Lane;
    struct Chunk;
    struct Record {
        size_t firstCandidate = 0;
        size_t candidateCount = 0;
        size_t firstPair = 0;
        size_t pairCount = 0;
    };

    // Searches the next chunk of objects nobody has taken; false when none is left.
    bool SearchNextChunk(Lane& lane);
    void SearchObject(Lane& lane, Chunk& chunk, Object* object, Record& record);

    const World* world = nullptr;
    const std::vector<Object*>* objects = nullptr;
    // Lane 0 is the caller's.
    std::vector<std::unique_ptr<Lane>> lanes;
    std::vector<std::unique_ptr<Chunk>> chunks;
    size_t chunkCount = 0;
    std::atomic<size_t> nextChunk{0};
    std::vector<Record> records;
    std::function<void(unsigned)> helperWork;
    // The pool the running search was launched on, if any.
    JobPool* pool = nullptr;
    JobPool::Launch launch;
};

} // namespace Flatland
