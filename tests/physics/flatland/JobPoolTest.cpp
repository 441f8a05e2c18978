// The job pool: lanes of a search run once each, indices shared out go to
// one lane each, chains of jobs run whole, and jobs posted through
// ODE's threading table run after what they depend on, complete only after
// the jobs they hand their release to, and carry failures up.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "physics/flatland/JobPool.h"
#include "physics/flatland/StepThreads.h"

namespace {

using Flatland::JobPool;

// What the jobs of one test did, in the order they did it.
struct Log {
    // Jobs log from several threads at once. The tests read order without the lock, after
    // wait_call or while no job is able to run.
    std::mutex mutex;
    std::vector<int> order;
    void Add(int id)
    {
        std::lock_guard<std::mutex> lock(mutex);
        order.push_back(id);
    }
};

// A job's context: its id, the log, and what it does when it runs.
struct Call {
    int id = 0;
    Log* log = nullptr;
    // Returned to the pool as the job's outcome; 0 counts as failure.
    int result = 1;
    // Posts this many children that release the job itself.
    int children = 0;
    JobPool* pool = nullptr;
    // Needs at least as many entries as children, and has to stay in place until those jobs are
    // done, since they are posted by address.
    std::vector<Call>* childCalls = nullptr;
};

// Logs before posting anything, so a parent comes ahead of its children in the log.
int RunCall(void* context, dcallindex_t, dCallReleaseeID self)
{
    auto* call = static_cast<Call*>(context);
    call->log->Add(call->id);
    const dThreadingFunctionsInfo* f = JobPool::Functions();
    dThreadingImplementationID impl = call->pool ? call->pool->AsImplementation() : nullptr;
    for (int i = 0; i < call->children; ++i) {
        // Raised before the post, because a child may run and release this job at once on another
        // thread. In the other order the count could reach zero with children still to come.
        f->alter_call_dependencies_count(impl, self, 1);
        f->post_call(impl, nullptr, nullptr, 0, self, nullptr, &RunCall, &(*call->childCalls)[i], 0, nullptr);
    }
    return call->result;
}

// Jobs go through ODE's function table, as ODE itself would post them. Each test posts a group job
// first, takes its releasee, posts jobs that release it, and then blocks on the group's wait.
class JobPoolTest : public testing::Test {
protected:
    void SetUp() override
    {
        pool = JobPool::Shared();
        ASSERT_NE(pool, nullptr);
        impl = pool->AsImplementation();
        wait = f->alloc_call_wait(impl);
    }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp fails, and then there is no wait to free.
        if (wait)
            f->free_call_wait(impl, wait);
    }

    // Posts the group job (id 0) waiting on count jobs, then those jobs.
    dCallReleaseeID PostGroup(Call& group, int* fault, unsigned count)
    {
        dCallReleaseeID releasee = nullptr;
        // The group cannot run until count releases have come in, which is why it can be posted
        // ahead of the jobs it depends on.
        f->post_call(impl, fault, &releasee, count, nullptr, wait, &RunCall, &group, 0, nullptr);
        return releasee;
    }

    const dThreadingFunctionsInfo* f = JobPool::Functions();
    JobPool* pool = nullptr;
    dThreadingImplementationID impl = nullptr;
    dCallWaitID wait = nullptr;
    Log log;
};

TEST_F(JobPoolTest, RunGivesEveryLaneOnceForEveryCount)
{
    for (unsigned count = 1; count <= Flatland::StepThreads::kMaxThreads; ++count) {
        SCOPED_TRACE(count);
        // Counters rather than flags, so a lane that runs twice is noticed. Run must not return
        // before the lanes are done, as they write to this local vector.
        std::vector<std::atomic<int>> runs(count);
        pool->Run(count, [&](unsigned lane) { runs[lane].fetch_add(1); });
        for (unsigned lane = 0; lane < count; ++lane)
            EXPECT_EQ(runs[lane].load(), 1) << "lane " << lane;
    }
}

TEST_F(JobPoolTest, ShareOutGivesEveryIndexToOneLaneOnce)
{
    struct Case {
        size_t count;
        size_t chunk;
    };
    // The counts cover no work at all, less than one chunk, exactly one chunk, and uneven ends:
    // 1001 by 16 leaves 9 indices after 62 full chunks, and 5000 by 7 leaves 2.
    for (const Case& c : {Case{0, 4}, Case{3, 16}, Case{64, 64}, Case{1001, 16}, Case{5000, 7}}) {
        for (unsigned threads = 1; threads <= Flatland::StepThreads::kMaxThreads; ++threads) {
            SCOPED_TRACE(testing::Message() << c.count << " by " << c.chunk << " on " << threads);
            std::vector<std::atomic<int>> visits(c.count);
            std::atomic<bool> laneInRange{true};
            JobPool::ShareOut(threads, c.count, c.chunk, [&](unsigned lane, size_t first, size_t last) {
                // Ranges are half open, from first up to but not including last, and may be
                // shorter than a chunk but not longer.
                if (lane >= threads || last - first > c.chunk)
                    laneInRange = false;
                for (size_t i = first; i < last; ++i)
                    visits[i].fetch_add(1);
            });
            EXPECT_TRUE(laneInRange.load());
            for (size_t i = 0; i < c.count; ++i)
                ASSERT_EQ(visits[i].load(), 1) << "index " << i;
        }
    }
}

// Each link of a chain logs itself and posts the next, as a step's islands
// are taken one after another.
struct Link {
    int id = 0;
    Log* log = nullptr;
    JobPool* pool = nullptr;
    // The group's releasee. Every link releases the group directly, not the link before it.
    dCallReleaseeID group = nullptr;
    Link* next = nullptr;
};

// The group's count goes up by one for the successor before this link returns and gives back its
// own. Each unfinished chain thus holds the group back until its last link is done.
int RunLink(void* context, dcallindex_t, dCallReleaseeID)
{
    auto* link = static_cast<Link*>(context);
    link->log->Add(link->id);
    if (link->next) {
        const dThreadingFunctionsInfo* f = JobPool::Functions();
        dThreadingImplementationID impl = link->pool->AsImplementation();
        f->alter_call_dependencies_count(impl, link->group, 1);
        f->post_call(impl, nullptr, nullptr, 0, link->group, nullptr, &RunLink, link->next, 0, nullptr);
    }
    return 1;
}

TEST_F(JobPoolTest, ChainsOfJobsPostingTheirSuccessorsRunWholeAndInOrder)
{
    constexpr int kChains = 6;
    constexpr int kLinks = 40;
    Call group{0, &log};
    int fault = -1;
    const dCallReleaseeID releasee = PostGroup(group, &fault, kChains);
    // Sized once up front, because links point at each other and are posted by address.
    std::vector<Link> links(kChains * kLinks);
    for (int i = 0; i < kChains * kLinks; ++i) {
        const bool last = i % kLinks == kLinks - 1;
        links[i] = {i + 1, &log, pool, releasee, last ? nullptr : &links[i + 1]};
    }
    for (int chain = 0; chain < kChains; ++chain)
        f->post_call(impl, nullptr, nullptr, 0, releasee, nullptr, &RunLink, &links[chain * kLinks], 0, nullptr);
    f->wait_call(impl, nullptr, wait, nullptr, nullptr);
    // 6 * 40 links plus the group make 241 entries.
    ASSERT_EQ(log.order.size(), static_cast<size_t>(kChains * kLinks + 1));
    EXPECT_EQ(log.order.back(), 0);
    std::vector<int> lastSeen(kChains, 0);
    // Leaves out the last entry, the group's id 0, which belongs to no chain.
    for (size_t i = 0; i + 1 < log.order.size(); ++i) {
        const int id = log.order[i];
        const int chain = (id - 1) / kLinks;
        // Chains may interleave, but each must count up by itself. Ids start at 1, so id 41 is the
        // first of chain 1: (41 - 1) / 40 = 1 and 1 * 40 + 1 = 41.
        EXPECT_EQ(id, lastSeen[chain] == 0 ? chain * kLinks + 1 : lastSeen[chain] + 1);
        lastSeen[chain] = id;
    }
    EXPECT_EQ(fault, 0);
}

TEST_F(JobPoolTest, AJobRunsAfterItsDependenciesAndTheWaitEndsAfterIt)
{
    // Repeated because an ordering error between threads may show up only now and then.
    for (int round = 0; round < 50; ++round) {
        log.order.clear();
        // The wait is still signalled from the round before; without the reset, wait_call would
        // return before the new group has run.
        f->reset_call_wait(impl, wait);
        Call group{0, &log};
        int fault = -1;
        const dCallReleaseeID releasee = PostGroup(group, &fault, 6);
        // Filled completely before the first post: a later push_back could move the calls while
        // jobs hold their addresses.
        std::vector<Call> calls;
        for (int i = 1; i <= 6; ++i)
            calls.push_back({i, &log});
        for (Call& call : calls)
            f->post_call(impl, nullptr, nullptr, 0, releasee, nullptr, &RunCall, &call, 0, nullptr);
        f->wait_call(impl, nullptr, wait, nullptr, nullptr);
        ASSERT_EQ(log.order.size(), 7u);
        EXPECT_EQ(log.order.back(), 0);
        EXPECT_EQ(fault, 0);
    }
}

TEST_F(JobPoolTest, AJobCompletesOnlyAfterTheChildrenItHandsItsReleaseTo)
{
    Call group{0, &log};
    int fault = -1;
    const dCallReleaseeID releasee = PostGroup(group, &fault, 1);
    std::vector<Call> grandchildren;
    for (int i = 0; i < 5; ++i)
        grandchildren.push_back({10 + i, &log});
    Call parent{1, &log, 1, 5, pool, &grandchildren};
    f->post_call(impl, nullptr, nullptr, 0, releasee, nullptr, &RunCall, &parent, 0, nullptr);
    f->wait_call(impl, nullptr, wait, nullptr, nullptr);
    // The parent, its five children and the group. The order among the children is left open.
    ASSERT_EQ(log.order.size(), 7u);
    EXPECT_EQ(log.order.front(), 1);
    EXPECT_EQ(log.order.back(), 0);
}

TEST_F(JobPoolTest, AFailedJobMarksTheGroupItReleases)
{
    Call group{0, &log};
    int fault = -1;
    const dCallReleaseeID releasee = PostGroup(group, &fault, 2);
    Call good{1, &log};
    // The third value is the result, 0 for failure. The group's own job returns 1, so a fault of 1
    // can only come from here.
    Call bad{2, &log, 0};
    f->post_call(impl, nullptr, nullptr, 0, releasee, nullptr, &RunCall, &good, 0, nullptr);
    f->post_call(impl, nullptr, nullptr, 0, releasee, nullptr, &RunCall, &bad, 0, nullptr);
    f->wait_call(impl, nullptr, wait, nullptr, nullptr);
    EXPECT_EQ(fault, 1);
}

TEST_F(JobPoolTest, DependenciesAddedAndTakenAwayDecideWhenAJobRuns)
{
    Call group{0, &log};
    int fault = -1;
    const dCallReleaseeID releasee = PostGroup(group, &fault, 3);
    // Two of the three taken away at once: the group waits for the third.
    f->alter_call_dependencies_count(impl, releasee, -2);
    // One dependency is left and nothing has been posted to release it, so the group cannot have
    // run yet.
    EXPECT_TRUE(log.order.empty());
    Call last{1, &log};
    f->post_call(impl, nullptr, nullptr, 0, releasee, nullptr, &RunCall, &last, 0, nullptr);
    f->wait_call(impl, nullptr, wait, nullptr, nullptr);
    ASSERT_EQ(log.order.size(), 2u);
    EXPECT_EQ(log.order.back(), 0);
}

} // namespace
