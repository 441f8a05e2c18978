#pragma once

#include <ode/common.h>

#include <cstddef>

namespace Flatland {

// Puts a world's step on the program's job pool: a world given more than one
// thread steps its independent islands in parallel. Each island is stepped
// by one thread as it would be alone, so the results do not depend on the
// count.
class StepThreads {
public:
    // The most threads a world may use: the pool's helpers and the caller.
    static constexpr unsigned kMaxThreads = 8;

    // Steps the world's islands on up to count threads (at most kMaxThreads);
    // 1, or a pool that cannot start, keeps ODE's own single thread. Answers
    // the count now in use.
    static unsigned Assign(dWorldID world, unsigned count);
    // Before the world is destroyed, or to step it alone again.
    static void Release(dWorldID world);
    // False in a child made by fork, which has none of the pool's threads.
    static bool Available();
    // The threads a piece of shared work pays for, at most the given count:
    // one for every perThread units of it (at least one). Waking a helper
    // and gathering what it did cost about as much as a few tens of
    // microseconds of work, so a thread given less than that slows the
    // step and only burns a core.
    static unsigned Paying(unsigned threads, size_t work, size_t perThread);
};

} // namespace Flatland
