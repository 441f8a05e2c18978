/*
 * Raises events on subscribers that log their calls, so that the order and number of calls can be
 * compared with an expected log. A subscriber's DelegateProvider makes a delegate and Add hands it
 * to an event, after which both know it. Whichever goes first deletes it, and the other learns
 * this from the live ids kept by BaseDelegate. A raise passes over dead entries and afterwards
 * prunes them, except a dead last entry, which stays. Ids are shared by the whole process, so
 * tests compare them with earlier readings instead of fixed numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/events/CDelegate.h"
#include "app/events/DelegateProvider.h"
#include "app/core/Vector2.h"

namespace {

// Empty because the delegates only pass its address along.
struct Body {};

using Log = std::vector<std::string>;

// A subscriber: logs each call and can act in the middle of a raise.
class Handler {
public:
    Handler(std::string name_, Log& log_, bool answer_ = false) : name(std::move(name_)), log(log_), answer(answer_) {}
    virtual ~Handler() = default;

    void Ping()
    {
        // Logged before the callback runs, so the call is on record even if the callback destroys
        // the event.
        log.push_back(name);
        if (during)
            during();
    }
    void Pong() { log.push_back(name + ":pong"); }
    void Take(int v) { log.push_back(name + ":" + std::to_string(v)); }
    bool Answer()
    {
        log.push_back(name);
        if (during)
            during();
        return answer;
    }
    bool Veto(Body*, const Vector2& p)
    {
        log.push_back(name);
        // Keeps the address and not the value, so a test can tell the caller's own object from a
        // copy.
        seen = &p;
        return answer;
    }
    void Hit(Body*, Body*, const Vector2&) { log.push_back(name + ":hit"); }
    virtual void Hook() { log.push_back(name + ":base"); }

    std::string name;
    // Shared by the handlers of a test, which declares the log before them so that it outlives
    // them.
    Log& log;
    bool answer;
    // Runs inside Ping and Answer when set. It lets a test delete subscribers or change the event
    // while a raise is under way.
    std::function<void()> during;
    const Vector2* seen = nullptr;
    // Dies with the handler and deletes its delegates that are still live, which is how the tests
    // leave dead entries in an event.
    DelegateProvider delegates;
};

// Overrides only Hook, so the log shows which version a delegate bound to Handler::Hook reaches.
class Derived : public Handler {
public:
    using Handler::Handler;
    void Hook() override { log.push_back(name + ":derived"); }
};

// Same signatures as Handler, another class.
class Stranger {
public:
    void Ping() {}
};

using Event = CDelegate0<void>;
using Veto = CDelegate0<bool>;

// Binds a method without arguments through the handler's own provider, so the delegate cannot
// outlive the handler. Methods with arguments are added directly.
template <class E, class R>
void Subscribe(E& event, Handler& h, R (Handler::*method)())
{
    event.Add(h.delegates.NewDelegate(&h, method));
}

TEST(Delegate, RaisesInSubscriptionOrder)
{
    Log log;
    Handler a("a", log), b("b", log), c("c", log);
    Event ev;
    for (Handler* h : {&a, &b, &c})
        Subscribe(ev, *h, &Handler::Ping);
    ev.Invoke();
    ev.Raise();
    EXPECT_EQ(log, (Log{"a", "b", "c", "a", "b", "c"}));

    CDelegate1<void, int> values;
    // Added in the reverse order of the handlers' construction, to show that only the order of Add
    // counts.
    values.Add(b.delegates.NewDelegate(&b, &Handler::Take));
    values.Add(a.delegates.NewDelegate(&a, &Handler::Take));
    log.clear();
    values.Invoke(7);
    EXPECT_EQ(log, (Log{"b:7", "a:7"}));
}

TEST(Delegate, BoolAnswerIsTheLastEntrys)
{
    // The mixed rows rule out combined answers: true, true, false would give true under OR, and
    // false, false, true would give false under AND.
    const struct {
        std::vector<bool> answers;
        bool expected;
    } cases[] = {
        {{true}, true},
        {{false}, false},
        {{true, true, false}, false},
        {{false, false, true}, true},
        {{false, true}, true},
    };
    for (const auto& c : cases) {
        Log log;
        // Held by pointer because delegates keep the handler's address, which must not change when
        // the vector grows.
        std::vector<std::unique_ptr<Handler>> handlers;
        Veto ev;
        for (bool answer : c.answers) {
            handlers.push_back(std::make_unique<Handler>("h", log, answer));
            Subscribe(ev, *handlers.back(), &Handler::Answer);
        }
        EXPECT_EQ(ev.Invoke(), c.expected);
        EXPECT_EQ(log.size(), c.answers.size());
        EXPECT_EQ(ev.Count(), c.answers.size());
    }
}

TEST(Delegate, DeadLastEntryAnswersFalseAndStays)
{
    Log log;
    Handler a("a", log, true), b("b", log, true);
    auto c = std::make_unique<Handler>("c", log, true);
    Veto ev;
    Subscribe(ev, a, &Handler::Answer);
    Subscribe(ev, b, &Handler::Answer);
    Subscribe(ev, *c, &Handler::Answer);
    c.reset();
    // Both living handlers answer true, yet the result is false because the answer belongs to the
    // last entry, which is dead.
    EXPECT_FALSE(ev.Invoke());
    EXPECT_EQ(log, (Log{"a", "b"}));
    // Nothing is pruned here: the dead entry is the last one.
    EXPECT_EQ(ev.Count(), 3u);
}

TEST(Delegate, DeadLeadingEntryIsPrunedAfterTheCall)
{
    Log log;
    Handler a("a", log), c("c", log, true);
    auto b = std::make_unique<Handler>("b", log);
    Veto ev;
    Subscribe(ev, a, &Handler::Answer);
    Subscribe(ev, *b, &Handler::Answer);
    Subscribe(ev, c, &Handler::Answer);
    // This entry is in the middle. Being ahead of the last one is enough for it to be pruned.
    b.reset();
    EXPECT_TRUE(ev.Invoke());
    EXPECT_EQ(log, (Log{"a", "c"}));
    EXPECT_EQ(ev.Count(), 2u);
}

TEST(Delegate, HandlerDeletingALaterEntry)
{
    // With victim 1, b dies before its turn and is pruned, so 3 - 1 = 2 entries remain. With
    // victim 2, the dead entry is the last and stays, so the count is still 3.
    const struct {
        const char* name;
        int victim;
        Log calls;
        std::size_t countAfter;
    } cases[] = {
        {"a leading entry", 1, {"a", "c"}, 2},
        {"the last entry", 2, {"a", "b"}, 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Log log;
        std::unique_ptr<Handler> h[3] = {std::make_unique<Handler>("a", log), std::make_unique<Handler>("b", log),
                                         std::make_unique<Handler>("c", log)};
        Event ev;
        for (auto& handler : h)
            Subscribe(ev, *handler, &Handler::Ping);
        const int victim = k.victim;
        // The victim dies while the raise is inside the first handler, so liveness has to be
        // checked just before each call and not once at the start.
        h[0]->during = [&h, victim] { h[victim].reset(); };
        ev.Invoke();
        EXPECT_EQ(log, k.calls);
        EXPECT_EQ(ev.Count(), k.countAfter);
    }
}

TEST(Delegate, SameDelegateAddedTwice)
{
    Log log;
    Handler a("a", log);
    Event ev;
    auto* d = a.delegates.NewDelegate(&a, &Handler::Ping);
    // Read the id now, because the delegate is deleted below and can no longer be asked for it.
    const int dId = d->id;
    ev.Add(d);
    ev.Add(d);
    ev.Invoke();
    EXPECT_EQ(log, (Log{"a", "a"}));

    auto* probe = a.delegates.NewDelegate(&a, &Handler::Ping);
    // The probe is a different delegate bound to the same object and method. Remove compares the
    // binding, and the probe itself stays with its provider.
    ev.Remove(probe);
    // One of the two entries is gone, but both pointed to the same delegate. The entry left behind
    // is dead, so the next raise logs nothing.
    EXPECT_EQ(ev.Count(), 1u);
    EXPECT_FALSE(BaseDelegate::IsLive(dId));
    EXPECT_TRUE(BaseDelegate::IsLive(probe->id));
    log.clear();
    ev.Invoke();
    EXPECT_TRUE(log.empty());
}

TEST(Delegate, RemoveDeletesTheFirstMatchOnly)
{
    Log log;
    Handler a("a", log);
    Event ev;
    std::vector<int> ids;
    for (int k = 0; k < 3; ++k) {
        auto* d = a.delegates.NewDelegate(&a, &Handler::Ping);
        ids.push_back(d->id);
        ev.Add(d);
    }
    // The probe matches all three entries, and only the earliest, ids[0], may go.
    ev.Remove(a.delegates.NewDelegate(&a, &Handler::Ping));
    EXPECT_EQ(ev.Count(), 2u);
    EXPECT_FALSE(BaseDelegate::IsLive(ids[0]));
    EXPECT_TRUE(BaseDelegate::IsLive(ids[1]));
    EXPECT_TRUE(BaseDelegate::IsLive(ids[2]));
    ev.Invoke();
    EXPECT_EQ(log, (Log{"a", "a"}));
}

TEST(Delegate, RemoveAddedDropsThatEntryAndLeavesOthersAlone)
{
    Log log;
    Handler a("a", log), b("b", log);
    Event ev;
    // The first two are bound alike, so Remove could not single out the second. RemoveAdded can,
    // as it is given the very delegate and its id.
    auto* first = a.delegates.NewDelegate(&a, &Handler::Ping);
    auto* second = a.delegates.NewDelegate(&a, &Handler::Ping);
    auto* other = b.delegates.NewDelegate(&b, &Handler::Ping);
    const int firstId = first->id;
    const int secondId = second->id;
    for (auto* d : {first, second, other})
        ev.Add(d);
    ev.RemoveAdded(second, secondId);
    EXPECT_EQ(ev.Count(), 2u);
    EXPECT_FALSE(BaseDelegate::IsLive(secondId));
    EXPECT_TRUE(BaseDelegate::IsLive(firstId));
    ev.Invoke();
    EXPECT_EQ(log, (Log{"a", "b"}));
    // Gone, or never added: nothing happens, and a delegate held elsewhere
    // stays live.
    ev.RemoveAdded(second, secondId);
    auto* outside = a.delegates.NewDelegate(&a, &Handler::Ping);
    // This delegate is bound just like the entry of first, so a match by binding would drop that
    // entry and leave a count of 1.
    ev.RemoveAdded(outside, outside->id);
    EXPECT_EQ(ev.Count(), 2u);
    EXPECT_TRUE(BaseDelegate::IsLive(outside->id));
}

TEST(Delegate, RemoveMatchesClassObjectAndMethod)
{
    Log log;
    Handler a("a", log), b("b", log);
    Stranger stranger;
    DelegateProvider own;
    Event ev;
    auto* d = a.delegates.NewDelegate(&a, &Handler::Ping);
    const int dId = d->id;
    ev.Add(d);
    // Each probe misses in one way: another object, another method, another class with a method of
    // the same name, and null, which matches nothing.
    const IDelegate0<void>* misses[] = {
        b.delegates.NewDelegate(&b, &Handler::Ping),
        a.delegates.NewDelegate(&a, &Handler::Pong),
        own.NewDelegate(&stranger, &Stranger::Ping),
        nullptr,
    };
    for (const IDelegate0<void>* probe : misses) {
        ev.Remove(probe);
        EXPECT_EQ(ev.Count(), 1u);
        EXPECT_TRUE(BaseDelegate::IsLive(dId));
    }
    auto* probe = a.delegates.NewDelegate(&a, &Handler::Ping);
    ev.Remove(probe);
    EXPECT_EQ(ev.Count(), 0u);
    EXPECT_FALSE(BaseDelegate::IsLive(dId));
    EXPECT_TRUE(BaseDelegate::IsLive(probe->id));
}

TEST(Delegate, EachHolderDeletesOnlyLiveDelegates)
{
    const std::size_t liveBefore = BaseDelegate::used_id().size();
    {
        Log log;
        Handler a("a", log), b("b", log);
        {
            Event ev;
            CDelegate3<void, Body*, Body*, const Vector2&> hits;
            Subscribe(ev, a, &Handler::Ping);
            Subscribe(ev, b, &Handler::Ping);
            hits.Add(a.delegates.NewDelegate(&a, &Handler::Hit));
            // Events draw ids too: two events and three delegates make five.
            EXPECT_EQ(BaseDelegate::used_id().size(), liveBefore + 5);
        }
        // The events deleted their delegates; the providers now find them dead.
        EXPECT_EQ(BaseDelegate::used_id().size(), liveBefore);
    }
    // If the providers deleted their delegates again on the way out, the ids would already be
    // gone, so the count has to settle at the starting value.
    EXPECT_EQ(BaseDelegate::used_id().size(), liveBefore);
}

TEST(Delegate, ProviderClearTwice)
{
    Log log;
    Handler a("a", log, true);
    Veto ev;
    Subscribe(ev, a, &Handler::Answer);
    Subscribe(ev, a, &Handler::Answer);
    const std::size_t live = BaseDelegate::used_id().size();
    // Deletes both delegates while the event still lists them, which takes two ids off the live
    // set.
    a.delegates.Clear();
    EXPECT_EQ(BaseDelegate::used_id().size(), live - 2);
    // A second call has to find nothing left to delete.
    a.delegates.Clear();
    EXPECT_EQ(BaseDelegate::used_id().size(), live - 2);
    // The handler would answer true, but both entries are dead, so it is not called and the answer
    // is false.
    EXPECT_FALSE(ev.Invoke());
    EXPECT_TRUE(log.empty());
}

TEST(Delegate, EmptyOrDisabledEventCallsNothing)
{
    Log log;
    Handler a("a", log, true);
    Veto ev;
    EXPECT_FALSE(ev.Raise());
    EXPECT_FALSE(ev.Invoke());
    Subscribe(ev, a, &Handler::Answer);
    // Disabling keeps the entry: the same handler answers again once the event is enabled.
    ev.enabled = false;
    EXPECT_FALSE(ev.Raise());
    EXPECT_TRUE(log.empty());
    ev.enabled = true;
    EXPECT_TRUE(ev.Raise());
    // Null is not stored, so the count stays at 1.
    ev.Add(nullptr);
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(Delegate, IdsAreDrawnInOrderAndLiveWhileTheObjectLives)
{
    // The counter holds the last id drawn, so the event gets before + 1, the delegate before + 2
    // and the next event before + 3.
    const int before = BaseDelegate::id_counter;
    auto ev = std::make_unique<Event>();
    EXPECT_EQ(ev->id, before + 1);
    EXPECT_EQ(BaseDelegate::id_counter, before + 1);
    Log log;
    Handler a("a", log);
    auto* d = a.delegates.NewDelegate(&a, &Handler::Ping);
    EXPECT_EQ(d->id, before + 2);
    const int evId = ev->id;
    EXPECT_TRUE(BaseDelegate::IsLive(evId));
    ev.reset();
    EXPECT_FALSE(BaseDelegate::IsLive(evId));
    // The id freed by the destroyed event is not handed out again.
    Event next;
    EXPECT_EQ(next.id, before + 3);
}

TEST(Delegate, ArgumentsPassThroughUnchanged)
{
    Log log;
    Handler a("a", log, true);
    CDelegate2<bool, Body*, const Vector2&> veto;
    veto.Add(a.delegates.NewDelegate(&a, &Handler::Veto));
    Body body;
    const Vector2 point(1, 2);
    EXPECT_TRUE(veto.Invoke(&body, point));
    // The same address shows that the reference went through the event without a copy being made.
    EXPECT_EQ(a.seen, &point);
}

TEST(Delegate, BoundMethodsDispatchOnTheDynamicType)
{
    Log log;
    Derived d("d", log);
    Event ev;
    // The method is named through the base class. Hook is virtual and reaches Derived, while Ping
    // is not and logs the plain name.
    ev.Add(d.delegates.NewDelegate(&d, &Handler::Hook));
    ev.Add(d.delegates.NewDelegate(&d, &Handler::Ping));
    ev.Invoke();
    EXPECT_EQ(log, (Log{"d:derived", "d"}));
}

TEST(Delegate, HandlerDestroyingTheEvent)
{
    Log log;
    Handler a("a", log), b("b", log, true);
    auto ev = std::make_unique<Veto>();
    Subscribe(*ev, a, &Handler::Answer);
    Subscribe(*ev, b, &Handler::Answer);
    // Added twice so that b has both a middle and a last entry. Neither may run once the event is
    // gone, and its answer of true must not come through.
    Subscribe(*ev, b, &Handler::Answer);
    // Destroys the event from inside its own Invoke, which then has to return without touching its
    // entries again.
    a.during = [&ev] { ev.reset(); };
    EXPECT_FALSE(ev->Invoke());
    EXPECT_EQ(ev, nullptr);
    EXPECT_EQ(log, (Log{"a"}));
}

TEST(Delegate, SubscribingAndRemovingDuringARaise)
{
    Log log;
    Handler a("a", log), b("b", log), c("c", log), late("late", log);
    Event ev;
    Subscribe(ev, a, &Handler::Ping);
    Subscribe(ev, b, &Handler::Ping);
    Subscribe(ev, c, &Handler::Ping);
    // Adds an entry at the end and removes b before its turn. The running raise calls neither: it
    // goes from a straight to c.
    a.during = [&] {
        Subscribe(ev, late, &Handler::Ping);
        ev.Remove(b.delegates.NewDelegate(&b, &Handler::Ping));
    };
    ev.Invoke();
    EXPECT_EQ(log, (Log{"a", "c"}));
    // Otherwise the next raise would subscribe late a second time.
    a.during = nullptr;
    log.clear();
    ev.Invoke();
    EXPECT_EQ(log, (Log{"a", "c", "late"}));
}

TEST(Delegate, CopiedEventSharesItsDelegates)
{
    Log log;
    Handler a("a", log);
    CDelegate1<void, int> original;
    original.Add(a.delegates.NewDelegate(&a, &Handler::Take));
    {
        // The copy draws its own id but holds the same delegate pointers, and deletes those
        // delegates when it goes out of scope.
        CDelegate1<void, int> copy(original);
        EXPECT_NE(copy.id, original.id);
        EXPECT_TRUE(BaseDelegate::IsLive(copy.id));
        EXPECT_TRUE(copy.enabled);
        copy.Invoke(1);
    }
    // The shared delegate died with the copy, so this raise logs nothing and 2 never appears.
    original.Invoke(2);
    EXPECT_EQ(log, (Log{"a:1"}));
}

TEST(Delegate, SubscriberDyingFirst)
{
    Log log;
    Handler a("a", log);
    Event ev;
    {
        // Its delegate dies at the end of this block, before the event is ever raised. The entry
        // is ahead of a's, so the raise prunes it and one remains.
        Handler gone("gone", log);
        Subscribe(ev, gone, &Handler::Ping);
        Subscribe(ev, a, &Handler::Ping);
    }
    ev.Invoke();
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(ev.Count(), 1u);
}

} // namespace
