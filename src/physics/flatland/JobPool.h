#pragma once

#include <ode/threading.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "physics/flatland/StepThreads.h"

namespace Flatland {

// Helper threads made once for the program and the jobs they run: ODE's
// island stepping (the pool is an ODE threading implementation) and the
// contact pass's pair search. A thread that waits for jobs runs whatever
// is ready meanwhile, so the work never waits for a helper to wake: on a
// busy machine the caller may do it all itself, and is no slower than
// stepping alone. Helpers are woken one a ready job, never all at once.
class JobPool {
public:
    // Helpers beside the caller.
    static constexpr unsigned kHelpers = StepThreads::kMaxThreads - 1;

    // Made at the first call; null in a child made by fork, which has none
    // of the threads.
    static JobPool* Shared();
    // Fewer than kHelpers where the system would not start them all.
    unsigned Helpers() const { return static_cast<unsigned>(helpers.size()); }

    // Runs work(lane) for every lane below count, lane 0 on the caller, and
    // returns when all are done.
    void Run(unsigned count, const std::function<void(unsigned)>& work);

    struct Wait {
        std::atomic<bool> signalled{false};
    };
    // Lanes handed to the helpers while the caller goes on with its own work.
    class Launch {
    public:
        Launch() = default;
        Launch(const Launch&) = delete;
        Launch& operator=(const Launch&) = delete;

    private:
        friend class JobPool;
        Wait done;
        bool running = false;
    };
    // Runs work(lane) for the lanes from first up to count on the helpers, or
    // on whoever waits for them; returns at once. work must outlive Join.
    void Begin(Launch& launch, unsigned first, unsigned count, const std::function<void(unsigned)>& work);
    // Returns once the launch's lanes are done, running ready jobs meanwhile.
    void Join(Launch& launch);

    // Runs work(lane, first, last) over the indices below count, a chunk at
    // a time, on up to threads lanes (the caller's lane 0 among them); with
    // no pool (in a forked child) the caller does it all. Chunks go to
    // whichever lane is free, so work must not depend on which lane runs it
    // beyond lane-owned buffers.
    static void ShareOut(unsigned threads, size_t count, size_t chunk,
                         const std::function<void(unsigned, size_t, size_t)>& work);

    // The threads, the caller's among them, that run the jobs from now on.
    void SetThreads(unsigned count);

    // The function table ODE calls with this pool as its implementation.
    static const dThreadingFunctionsInfo* Functions();
    dThreadingImplementationID AsImplementation() { return reinterpret_cast<dThreadingImplementationID>(this); }

    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;

private:
    struct Job;
    // A helper thread, woken by itself.
    struct Helper {
        std::thread thread;
        std::condition_variable wake;
        unsigned index = 0;
        bool called = false;
    };

    JobPool();

    void Serve(Helper& helper);
    // Within the thread count set.
    bool Wanted(const Helper& helper) const;
    // Under the lock: a sleeping helper within the count, marked called.
    Helper* TakeSleeper();
    // A ready job found within a short spin, or null.
    Job* SpinForJob();
    Job* TryPop();
    // Under the lock, with a job ready.
    Job* Pop();
    // Runs the job and releases it and, in turn, every job it completes.
    void Execute(Job* job);
    void Release(Job* job);
    void MakeReady(Job* job);
    void Signal(Wait* wait);
    // Runs ready jobs until the wait is signalled.
    void WaitFor(Wait* wait);

    Job* NewJob();
    void FreeJob(Job* job);

    // The job this thread runs when its current one is done: the first that
    // the current job makes ready, so that a chain of jobs (a step's islands
    // one after another) stays on one thread, off the shared list and without
    // wake-ups.
    static thread_local Job* next;
    // Whether this thread is running a job.
    static thread_local bool running;
    // Finished jobs this thread keeps for its next posts, off the lock: a
    // chain of jobs reuses its own.
    struct KeptJobs {
        static constexpr unsigned kSize = 16;
        Job* jobs[kSize];
        unsigned count = 0;
    };
    static thread_local KeptJobs kept;

    void Post(int* fault, Job** releasee, size_t dependencies, Job* dependent, Wait* wait,
              dThreadedCallFunction* call, void* context, dcallindex_t index);
    void Alter(Job* job, ptrdiff_t change);

    static JobPool* From(dThreadingImplementationID impl) { return reinterpret_cast<JobPool*>(impl); }
    static dMutexGroupID AllocMutexGroup(dThreadingImplementationID, dmutexindex_t count, const char* const*);
    static void FreeMutexGroup(dThreadingImplementationID, dMutexGroupID group);
    static void LockMutex(dThreadingImplementationID, dMutexGroupID group, dmutexindex_t index);
    static void UnlockMutex(dThreadingImplementationID, dMutexGroupID group, dmutexindex_t index);
    static dCallWaitID AllocWait(dThreadingImplementationID impl);
    static void ResetWait(dThreadingImplementationID impl, dCallWaitID wait);
    static void FreeWait(dThreadingImplementationID impl, dCallWaitID wait);
    static void PostCall(dThreadingImplementationID impl, int* fault, dCallReleaseeID* releasee,
                         ddependencycount_t dependencies, dCallReleaseeID dependent, dCallWaitID wait,
                         dThreadedCallFunction* call, void* context, dcallindex_t index, const char*);
    static void AlterDependencies(dThreadingImplementationID impl, dCallReleaseeID releasee,
                                  ddependencychange_t change);
    static void WaitCall(dThreadingImplementationID impl, int* status, dCallWaitID wait,
                         const dThreadedWaitTime*, const char*);
    static unsigned ThreadCount(dThreadingImplementationID);
    static int Preallocate(dThreadingImplementationID impl, ddependencycount_t calls);

    std::vector<std::unique_ptr<Helper>> helpers;
    std::atomic<unsigned> threads{StepThreads::kMaxThreads};
    std::mutex mutex;
    std::vector<Helper*> sleepers;
    // Told when every helper sleeps.
    std::condition_variable asleep;
    // Callers that wait for their jobs sleep on waits.
    std::condition_variable waits;
    unsigned sleepingWaiters = 0;
    std::atomic<unsigned> spinning{0};
    std::vector<Job*> ready;
    // ready's size, read without the lock by spinning threads.
    std::atomic<size_t> readyCount{0};
    // Finished jobs, kept for reuse.
    std::vector<Job*> spare;
};

} // namespace Flatland
