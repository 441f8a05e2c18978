#pragma once

#include <deque>

#include "app/events/CMethodDelegate.h"

// Owns the delegates one object makes of its methods and deletes, with the
// object, those no event has deleted yet.
class DelegateProvider {
    // The object's type follows the method's class, so a derived object can
    // bind a method it inherits.
    template <class T>
    struct Bound {
        using type = T;
    };

public:
    DelegateProvider() = default;
    DelegateProvider(const DelegateProvider&) = delete;
    DelegateProvider& operator=(const DelegateProvider&) = delete;
    ~DelegateProvider();

    template <class T, class R>
    CMethodDelegate0<T, R>* NewDelegate(typename Bound<T>::type* object, R (T::*method)())
    {
        return Keep(new CMethodDelegate0<T, R>(object, method));
    }

    template <class T, class R, class A1>
    CMethodDelegate1<T, R, A1>* NewDelegate(typename Bound<T>::type* object, R (T::*method)(A1))
    {
        return Keep(new CMethodDelegate1<T, R, A1>(object, method));
    }

    template <class T, class R, class A1, class A2>
    CMethodDelegate2<T, R, A1, A2>* NewDelegate(typename Bound<T>::type* object,
                                                R (T::*method)(A1, A2))
    {
        return Keep(new CMethodDelegate2<T, R, A1, A2>(object, method));
    }

    template <class T, class R, class A1, class A2, class A3>
    CMethodDelegate3<T, R, A1, A2, A3>* NewDelegate(typename Bound<T>::type* object,
                                                    R (T::*method)(A1, A2, A3))
    {
        return Keep(new CMethodDelegate3<T, R, A1, A2, A3>(object, method));
    }

    // Deletes every recorded delegate that is still live; the records stay.
    void Clear();

private:
    struct Record {
        BaseDelegate* delegate;
        int id;
    };

    template <class D>
    D* Keep(D* d)
    {
        records.push_back(Record{d, d->id});
        return d;
    }

    std::deque<Record> records;
};
