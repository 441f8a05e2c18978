#pragma once

#include <cstddef>
#include <vector>

#include "app/events/IDelegate.h"

// A multicast event over delegates of interface I. Entries are called in
// subscription order; only the last entry's answer counts. The event owns its
// entries too: whichever holder finds a delegate live first deletes it.
template <class I, class R, class... A>
class CDelegateCore : public BaseDelegate {
public:
    CDelegateCore() = default;
    // The copy shares the delegates; the liveness test keeps each deleted once.
    CDelegateCore(const CDelegateCore&) = default;
    CDelegateCore& operator=(const CDelegateCore&) = delete;
    ~CDelegateCore() override;

    // No duplicate or liveness test: a delegate added twice is called twice.
    void Add(I* d);
    // Calls the live entries; answers the last entry's answer when that entry,
    // the one last when the call started, is live, else R(). Dead leading
    // entries are pruned afterwards.
    R Invoke(A... a);
    // The raise rule: an empty or disabled event calls nothing.
    R Raise(A... a) { return enabled ? Invoke(a...) : R(); }
    // Drops the entries whose delegates are dead, keeping the order.
    void FilterNotUsed();
    std::size_t Count() const { return entries.size(); }
    // Deletes the live entries and empties the event.
    void Clear();

    bool enabled = true;

protected:
    std::vector<I*> entries;
    // The id each entry had when added: a dead id means someone deleted it.
    std::vector<int> ids;
};

template <class I, class R, class... A>
CDelegateCore<I, R, A...>::~CDelegateCore()
{
    Clear();
}

template <class I, class R, class... A>
void CDelegateCore<I, R, A...>::Clear()
{
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (IsLive(ids[k]))
            delete entries[k];
    }
    entries.clear();
    ids.clear();
}

template <class I, class R, class... A>
void CDelegateCore<I, R, A...>::Add(I* d)
{
    if (d == nullptr)
        return;
    entries.push_back(d);
    ids.push_back(d->id);
}

template <class I, class R, class... A>
R CDelegateCore<I, R, A...>::Invoke(A... a)
{
    if (entries.empty())
        return R();
    const int self = id;
    I* const last = entries.back();
    const int lastId = ids.back();
    // Handlers may add, remove or delete entries while they run: walk a copy.
    const std::vector<I*> leading(entries.begin(), entries.end() - 1);
    const std::vector<int> leadingIds(ids.begin(), ids.end() - 1);
    bool metDead = false;
    for (std::size_t k = 0; k < leading.size(); ++k) {
        if (IsLive(leadingIds[k]))
            leading[k]->Invoke(a...);
        else
            metDead = true;
    }
    // A handler may have destroyed the event itself, and its delegates with it.
    if (!IsLive(self))
        return R();
    if (metDead)
        FilterNotUsed();
    if (!IsLive(lastId))
        return R();
    return last->Invoke(a...);
}

template <class I, class R, class... A>
void CDelegateCore<I, R, A...>::FilterNotUsed()
{
    std::size_t kept = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (IsLive(ids[k])) {
            entries[kept] = entries[k];
            ids[kept] = ids[k];
            ++kept;
        }
    }
    entries.resize(kept);
    ids.resize(kept);
}

template <class R>
class CDelegate0 : public CDelegateCore<IDelegate0<R>, R> {
public:
    // Deletes and drops the first live entry that matches probe (same class,
    // object and method); the probe stays with its owner.
    void Remove(const IDelegate0<R>* probe)
    {
        for (std::size_t k = 0; k < this->entries.size(); ++k) {
            if (BaseDelegate::IsLive(this->ids[k]) && this->entries[k]->Compare(probe)) {
                delete this->entries[k];
                this->entries.erase(this->entries.begin() + static_cast<std::ptrdiff_t>(k));
                this->ids.erase(this->ids.begin() + static_cast<std::ptrdiff_t>(k));
                return;
            }
        }
    }

    // Deletes and drops the entry added with this id, looking from the
    // newest: what Remove does for a delegate no other entry matches,
    // without comparing every entry. Nothing when it is gone or not here.
    void RemoveAdded(const IDelegate0<R>* entry, int entryId)
    {
        for (std::size_t k = this->entries.size(); k-- > 0;) {
            if (this->entries[k] != entry || this->ids[k] != entryId)
                continue;
            if (BaseDelegate::IsLive(entryId)) {
                delete this->entries[k];
                this->entries.erase(this->entries.begin() + static_cast<std::ptrdiff_t>(k));
                this->ids.erase(this->ids.begin() + static_cast<std::ptrdiff_t>(k));
            }
            return;
        }
    }
};

template <class R, class A1>
class CDelegate1 : public CDelegateCore<IDelegate1<R, A1>, R, A1> {};

template <class R, class A1, class A2>
class CDelegate2 : public CDelegateCore<IDelegate2<R, A1, A2>, R, A1, A2> {};

template <class R, class A1, class A2, class A3>
class CDelegate3 : public CDelegateCore<IDelegate3<R, A1, A2, A3>, R, A1, A2, A3> {};
