#include "physics/flatland/JobPool.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <system_error>
#include <utility>

namespace Flatland {

namespace {

// Set in a forked child: the helpers stayed in the parent.
bool forkedChild = false;

// ODE's mutex group: an array of plain mutexes.
struct MutexGroup {
    explicit MutexGroup(dmutexindex_t count) : mutexes(new std::mutex[count]) {}
    std::unique_ptr<std::mutex[]> mutexes;
};

// Runs one lane of a launch as an ODE-style job.
int RunLane(void* context, dcallindex_t lane, dCallReleaseeID)
{
    (*static_cast<const std::function<void(unsigned)>*>(context))(static_cast<unsigned>(lane));
    return 1;
}

int DoNothing(void*, dcallindex_t, dCallReleaseeID)
{
    return 1;
}

// Rounds a waiting caller looks for a ready job before it sleeps, giving its
// core away between looks: a few microseconds, enough to see its last jobs
// end without a wake-up; on a machine with more threads than cores, a
// thread that holds a share of the step runs in the meantime.
constexpr unsigned kSpins = 40;
// How long a helper looks for a ready job once its own are done before it
// sleeps. The shares of a step go out at once, one a helper, and the next
// ones come only after the caller's serial work (the island build, the
// joints), which takes longer than this: a helper that looked on would
// only burn its core, so it looks just long enough to catch a share
// posted right behind its last one.
constexpr auto kHelperLook = std::chrono::microseconds(5);
// Ready and finished jobs the lists hold without growing: room made up front,
// so that the helpers seldom allocate.
constexpr size_t kReserved = 256;

void Pause()
{
    std::this_thread::yield();
}

} // namespace

// A call and what hangs on it. The count holds the dependencies not yet
// met, then, from the moment the job is taken, one for its own run and one
// for every job posted meanwhile with it as their releasee: the job is
// complete when it drops to zero after the run.
struct JobPool::Job {
    dThreadedCallFunction* call = nullptr;
    void* context = nullptr;
    dcallindex_t index = 0;
    std::atomic<size_t> count{0};
    std::atomic<bool> taken{false};
    std::atomic<bool> failed{false};
    Job* dependent = nullptr;
    Wait* wait = nullptr;
    int* fault = nullptr;
};

JobPool* JobPool::Shared()
{
    // Lives as long as the program: its helpers are never joined, as they
    // hold nothing that needs an orderly end.
    static JobPool* pool = new JobPool;
    return forkedChild ? nullptr : pool;
}

JobPool::JobPool()
{
    pthread_atfork(nullptr, nullptr, [] { forkedChild = true; });
    ready.reserve(kReserved);
    spare.reserve(kReserved);
    sleepers.reserve(kHelpers);
    // Starting helpers count themselves among the sleepers under the lock:
    // the list of helpers grows under it too.
    std::unique_lock<std::mutex> lock(mutex);
    try {
        for (unsigned i = 0; i < kHelpers; ++i) {
            auto helper = std::make_unique<Helper>();
            helper->index = i;
            Helper& serving = *helper;
            helpers.push_back(std::move(helper));
            serving.thread = std::thread([this, &serving] { Serve(serving); });
        }
    } catch (const std::system_error&) {
        // The callers run the jobs the missing helpers would have.
        helpers.pop_back();
    }
    // A fork while a helper is still starting (and holds the allocator's
    // locks) would leave the child locked out: the pool is ready only once
    // every helper has gone to sleep.
    asleep.wait(lock, [this] { return sleepers.size() == helpers.size(); });
}

void JobPool::SetThreads(unsigned count)
{
    threads.store(count);
}

bool JobPool::Wanted(const Helper& helper) const
{
    return helper.index + 1 < threads.load(std::memory_order_relaxed);
}

void JobPool::Serve(Helper& helper)
{
    for (;;) {
        Job* job = Wanted(helper) ? SpinForJob() : nullptr;
        if (!job) {
            std::unique_lock<std::mutex> lock(mutex);
            if (ready.empty() || !Wanted(helper)) {
                helper.called = false;
                sleepers.push_back(&helper);
                if (sleepers.size() == helpers.size())
                    asleep.notify_all();
                helper.wake.wait(lock, [&helper] { return helper.called; });
                continue;
            }
            job = Pop();
        }
        Execute(job);
    }
}

JobPool::Job* JobPool::SpinForJob()
{
    spinning.fetch_add(1);
    Job* job = nullptr;
    const auto until = std::chrono::steady_clock::now() + kHelperLook;
    while (!job && std::chrono::steady_clock::now() < until) {
        if (readyCount.load(std::memory_order_relaxed) != 0)
            job = TryPop();
    }
    // Before any lock is taken to sleep: see MakeReady.
    spinning.fetch_sub(1);
    return job;
}

JobPool::Job* JobPool::TryPop()
{
    // Spinning threads do not queue up on the lock: the one that has it
    // takes the job, the others look again.
    std::unique_lock<std::mutex> lock(mutex, std::try_to_lock);
    return lock.owns_lock() && !ready.empty() ? Pop() : nullptr;
}

JobPool::Helper* JobPool::TakeSleeper()
{
    for (auto at = sleepers.rbegin(); at != sleepers.rend(); ++at) {
        Helper* helper = *at;
        if (Wanted(*helper)) {
            sleepers.erase(std::next(at).base());
            helper->called = true;
            return helper;
        }
    }
    return nullptr;
}

JobPool::Job* JobPool::Pop()
{
    Job* job = ready.back();
    ready.pop_back();
    readyCount.store(ready.size(), std::memory_order_relaxed);
    return job;
}

thread_local JobPool::Job* JobPool::next = nullptr;
thread_local bool JobPool::running = false;
thread_local JobPool::KeptJobs JobPool::kept;

void JobPool::Execute(Job* job)
{
    const bool outermost = !running;
    running = true;
    while (job) {
        job->count.store(1);
        job->taken.store(true);
        if (job->call(job->context, job->index, reinterpret_cast<dCallReleaseeID>(job)) == 0)
            job->failed.store(true);
        Release(job);
        job = outermost ? std::exchange(next, nullptr) : nullptr;
    }
    running = !outermost;
}

void JobPool::Release(Job* job)
{
    while (job) {
        if (job->count.fetch_sub(1) != 1)
            return;
        if (!job->taken.load()) {
            MakeReady(job);
            return;
        }
        const bool failed = job->failed.load();
        if (job->fault)
            *job->fault = failed ? 1 : 0;
        if (job->wait)
            Signal(job->wait);
        Job* dependent = job->dependent;
        if (dependent && failed)
            dependent->failed.store(true);
        FreeJob(job);
        job = dependent;
    }
}

void JobPool::MakeReady(Job* job)
{
    if (running && !next) {
        next = job;
        return;
    }
    Helper* wake = nullptr;
    bool wakeWaiters = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        ready.push_back(job);
        readyCount.store(ready.size(), std::memory_order_relaxed);
        // A spinning thread takes the job without a wake-up; a spinner that
        // has just given up counts itself out before it locks to sleep, and
        // then finds the job or is among the sleepers.
        if (ready.size() > spinning.load())
            wake = TakeSleeper();
        wakeWaiters = sleepingWaiters > 0;
    }
    if (wakeWaiters)
        waits.notify_all();
    if (wake)
        wake->wake.notify_one();
}

void JobPool::Signal(Wait* wait)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        wait->signalled.store(true);
    }
    waits.notify_all();
}

void JobPool::WaitFor(Wait* wait)
{
    unsigned idle = 0;
    while (!wait->signalled.load()) {
        // A job that waits inside another runs the one kept for it first.
        if (next) {
            Execute(std::exchange(next, nullptr));
            continue;
        }
        if (readyCount.load(std::memory_order_relaxed) != 0) {
            if (Job* job = TryPop()) {
                Execute(job);
                idle = 0;
                continue;
            }
        }
        if (idle++ < kSpins) {
            Pause();
            continue;
        }
        std::unique_lock<std::mutex> lock(mutex);
        if (wait->signalled.load() || !ready.empty())
            continue;
        ++sleepingWaiters;
        waits.wait(lock);
        --sleepingWaiters;
        idle = 0;
    }
}

JobPool::Job* JobPool::NewJob()
{
    if (kept.count != 0)
        return kept.jobs[--kept.count];
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!spare.empty()) {
            Job* job = spare.back();
            spare.pop_back();
            return job;
        }
    }
    return new Job;
}

void JobPool::FreeJob(Job* job)
{
    if (kept.count < KeptJobs::kSize) {
        kept.jobs[kept.count++] = job;
        return;
    }
    std::lock_guard<std::mutex> lock(mutex);
    spare.push_back(job);
}

void JobPool::Post(int* fault, Job** releasee, size_t dependencies, Job* dependent, Wait* wait,
                   dThreadedCallFunction* call, void* context, dcallindex_t index)
{
    Job* job = NewJob();
    job->call = call;
    job->context = context;
    job->index = index;
    job->taken.store(false);
    job->failed.store(false);
    job->dependent = dependent;
    job->wait = wait;
    job->fault = fault;
    job->count.store(dependencies);
    if (releasee)
        *releasee = job;
    if (dependencies == 0)
        MakeReady(job);
}

void JobPool::Alter(Job* job, ptrdiff_t change)
{
    if (change >= 0) {
        job->count.fetch_add(static_cast<size_t>(change));
        return;
    }
    // All but the last step down cannot complete the job.
    job->count.fetch_sub(static_cast<size_t>(-change) - 1);
    Release(job);
}

void JobPool::Run(unsigned count, const std::function<void(unsigned)>& work)
{
    if (count <= 1) {
        work(0);
        return;
    }
    Launch launch;
    Begin(launch, 1, count, work);
    work(0);
    Join(launch);
}

void JobPool::Begin(Launch& launch, unsigned first, unsigned count, const std::function<void(unsigned)>& work)
{
    SetThreads(count);
    launch.done.signalled.store(false);
    launch.running = true;
    Job* group = nullptr;
    Post(nullptr, &group, count > first ? count - first : 0, nullptr, &launch.done, &DoNothing, nullptr, 0);
    // ODE's calls take a context they never change.
    void* context = const_cast<std::function<void(unsigned)>*>(&work);
    for (unsigned lane = first; lane < count; ++lane)
        Post(nullptr, nullptr, 0, group, nullptr, &RunLane, context, lane);
}

void JobPool::Join(Launch& launch)
{
    if (!launch.running)
        return;
    WaitFor(&launch.done);
    launch.running = false;
}

void JobPool::ShareOut(unsigned threads, size_t count, size_t chunk,
                       const std::function<void(unsigned, size_t, size_t)>& work)
{
    std::atomic<size_t> next{0};
    const auto lane = [&](unsigned index) {
        for (;;) {
            const size_t first = next.fetch_add(chunk);
            if (first >= count)
                return;
            work(index, first, std::min(first + chunk, count));
        }
    };
    // One thread never starts the pool.
    JobPool* pool = threads > 1 ? Shared() : nullptr;
    if (pool)
        pool->Run(threads, lane);
    else
        lane(0);
}

const dThreadingFunctionsInfo* JobPool::Functions()
{
    static const dThreadingFunctionsInfo functions = {
        sizeof(dThreadingFunctionsInfo),
        &AllocMutexGroup,
        &FreeMutexGroup,
        &LockMutex,
        &UnlockMutex,
        &AllocWait,
        &ResetWait,
        &FreeWait,
        &PostCall,
        &AlterDependencies,
        &WaitCall,
        &ThreadCount,
        &Preallocate,
    };
    return &functions;
}

dMutexGroupID JobPool::AllocMutexGroup(dThreadingImplementationID, dmutexindex_t count, const char* const*)
{
    return reinterpret_cast<dMutexGroupID>(new MutexGroup(count));
}

void JobPool::FreeMutexGroup(dThreadingImplementationID, dMutexGroupID group)
{
    delete reinterpret_cast<MutexGroup*>(group);
}

void JobPool::LockMutex(dThreadingImplementationID, dMutexGroupID group, dmutexindex_t index)
{
    reinterpret_cast<MutexGroup*>(group)->mutexes[index].lock();
}

void JobPool::UnlockMutex(dThreadingImplementationID, dMutexGroupID group, dmutexindex_t index)
{
    reinterpret_cast<MutexGroup*>(group)->mutexes[index].unlock();
}

dCallWaitID JobPool::AllocWait(dThreadingImplementationID)
{
    return reinterpret_cast<dCallWaitID>(new Wait);
}

void JobPool::ResetWait(dThreadingImplementationID impl, dCallWaitID wait)
{
    std::lock_guard<std::mutex> lock(From(impl)->mutex);
    reinterpret_cast<Wait*>(wait)->signalled.store(false);
}

void JobPool::FreeWait(dThreadingImplementationID, dCallWaitID wait)
{
    delete reinterpret_cast<Wait*>(wait);
}

void JobPool::PostCall(dThreadingImplementationID impl, int* fault, dCallReleaseeID* releasee,
                       ddependencycount_t dependencies, dCallReleaseeID dependent, dCallWaitID wait,
                       dThreadedCallFunction* call, void* context, dcallindex_t index, const char*)
{
    From(impl)->Post(fault, reinterpret_cast<Job**>(releasee), dependencies, reinterpret_cast<Job*>(dependent),
                     reinterpret_cast<Wait*>(wait), call, context, index);
}

void JobPool::AlterDependencies(dThreadingImplementationID impl, dCallReleaseeID releasee,
                                ddependencychange_t change)
{
    From(impl)->Alter(reinterpret_cast<Job*>(releasee), change);
}

void JobPool::WaitCall(dThreadingImplementationID impl, int* status, dCallWaitID wait, const dThreadedWaitTime*,
                       const char*)
{
    // The step waits without a time limit.
    From(impl)->WaitFor(reinterpret_cast<Wait*>(wait));
    if (status)
        *status = 1;
}

unsigned JobPool::ThreadCount(dThreadingImplementationID impl)
{
    return From(impl)->Helpers() + 1;
}

int JobPool::Preallocate(dThreadingImplementationID, ddependencycount_t)
{
    // Jobs are made as needed and kept for reuse.
    return 1;
}

} // namespace Flatland
