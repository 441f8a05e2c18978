#include "physics/flatland/StepThreads.h"

#include <ode/objects.h>

#include <algorithm>

#include "physics/flatland/JobPool.h"

namespace Flatland {

unsigned StepThreads::Assign(dWorldID world, unsigned count)
{
    count = std::min(count, kMaxThreads);
    JobPool* pool = count > 1 ? JobPool::Shared() : nullptr;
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

bool StepThreads::Available()
{
    return JobPool::Shared() != nullptr;
}

} // namespace Flatland
