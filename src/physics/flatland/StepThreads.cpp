#include "physics/flatland/StepThreads.h"

#include <ode/objects.h>
#include <ode/odeinit.h>
#include <ode/threading_impl.h>
#include <pthread.h>

#include <algorithm>

namespace Flatland {

namespace {

// Set in a forked child: the pool's threads stayed in the parent.
bool forkedChild = false;

// Started at the first world that asks for threads; lives as long as the
// program, as worlds come and go with the levels.
struct Pool {
    dThreadingImplementationID implementation = nullptr;
    dThreadingThreadPoolID threads = nullptr;

    Pool()
    {
        implementation = dThreadingAllocateMultiThreadedImplementation();
        if (!implementation)
            return;
        threads = dThreadingAllocateThreadPool(StepThreads::kMaxThreads, 0, dAllocateFlagBasicData, nullptr);
        if (!threads) {
            dThreadingFreeImplementation(implementation);
            implementation = nullptr;
            return;
        }
        dThreadingThreadPoolServeMultiThreadedImplementation(threads, implementation);
        pthread_atfork(nullptr, nullptr, [] { forkedChild = true; });
    }
    ~Pool()
    {
        // A child would wait for threads it does not have.
        if (!implementation || forkedChild)
            return;
        dThreadingImplementationShutdownProcessing(implementation);
        dThreadingFreeThreadPool(threads);
        dThreadingFreeImplementation(implementation);
    }
};

Pool* SharedPool()
{
    static Pool pool;
    return pool.implementation ? &pool : nullptr;
}

} // namespace

unsigned StepThreads::Assign(dWorldID world, unsigned count)
{
    count = std::min(count, kMaxThreads);
    Pool* pool = count > 1 && Available() ? SharedPool() : nullptr;
    if (!pool) {
        Release(world);
        return 1;
    }
    dWorldSetStepIslandsProcessingMaxThreadCount(world, count);
    dWorldSetStepThreadingImplementation(world, dThreadingImplementationGetFunctions(pool->implementation),
                                         pool->implementation);
    return count;
}

void StepThreads::Release(dWorldID world)
{
    dWorldSetStepThreadingImplementation(world, nullptr, nullptr);
}

bool StepThreads::Available()
{
    return !forkedChild;
}

} // namespace Flatland
