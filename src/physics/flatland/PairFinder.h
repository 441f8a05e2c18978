#pragma once

#include <ode/contact.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace Flatland {

class ContactList;
class Object;
class World;

// Finds ahead of a contact pass, on several threads, what the pass would
// find for each of its objects while no contact callback has run: the
// object's candidates in order and, for each candidate that passes the pair
// filter, the pair's contacts with their surfaces. The world then makes the
// joints in its own order; the results are the pass's own.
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

    // Searches the pass's objects on up to threads threads, the caller's
    // among them.
    void Search(const World& world, const std::vector<Object*>& objects, unsigned threads);
    // By the object's index in the searched list.
    Found Get(size_t index) const;

private:
    struct Lane;
    struct Record {
        unsigned lane = 0;
        size_t firstCandidate = 0;
        size_t candidateCount = 0;
        size_t firstPair = 0;
        size_t pairCount = 0;
    };

    void SearchObject(Lane& lane, unsigned laneIndex, const World& world, Object* object, Record& record);

    std::vector<std::unique_ptr<Lane>> lanes;
    std::vector<Record> records;
};

} // namespace Flatland
