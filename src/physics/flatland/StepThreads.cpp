/*
 * Switches a world between the shared job pool and ODE's own stepping, and works out how many
 * threads a piece of work is worth.
 */
#include "physics/flatland/StepThreads.h"

#include <ode/objects.h>

#include <algorithm>

#include "physics/flatland/JobPool.h"

namespace Flatland {

unsigned StepThreads::Assign(dWorldID world, unsigned count)
{
    count = std::min(count, kMaxThreads);
    JobPool* pool = count > 1 ? JobPool::Shared() : nullptr;
    // A pool without helpers would add only overhead, so the world is released from any earlier
    // assignment and the caller is told 1.
    if (!pool || pool->Helpers() == 0) {
        Release(world);
        return 1;
    }
    dWorldSetStepIslandsProcessingMaxThreadCount(world, count);
    dWorldSetStepThreadingImplementation(world, JobPool::Functions(), pool->AsImplementation());
    return count;
}

void StepThreads::Release(dWorldID world)
{
    dWorldSetStepThreadingImplementation(world, nullptr, nullptr);
}

unsigned StepThreads::Paying(unsigned threads, size_t work, size_t perThread)
{
    // Rounds down, then up to at least one: 5000 units at 2048 each pay for 2 threads, 1000 units
    // for 1. A perThread of zero counts as 1.
    const size_t paid = std::max<size_t>(work / std::max<size_t>(perThread, 1), 1);
    return static_cast<unsigned>(std::min<size_t>(paid, std::max(threads, 1u)));
}

bool StepThreads::Available()
{
    return JobPool::Shared() != nullptr;
}

} // namespace Flatland
