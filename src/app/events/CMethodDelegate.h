#pragma once

#include "app/events/IDelegate.h"

// A member function bound to an object (not owned). Made by
// DelegateProvider::NewDelegate; I is the interface it implements.
template <class I, class T, class R, class... A>
class CMethodDelegateCore : public I {
public:
    using Method = R (T::*)(A...);

    CMethodDelegateCore(T* object_, Method method_) : object(object_), method(method_) {}
    CMethodDelegateCore(const CMethodDelegateCore&) = delete;
    CMethodDelegateCore& operator=(const CMethodDelegateCore&) = delete;

    R Invoke(A... a) override { return (object->*method)(a...); }

    // Only a delegate of exactly this type, object and method matches; every
    // numbered class below is final, so the cast tests the exact type.
    bool Compare(const I* other) const override
    {
        const auto* same = dynamic_cast<const CMethodDelegateCore*>(other);
        return same != nullptr && same->object == object && same->method == method;
    }

    T* object;
    Method method;
};

template <class T, class R>
class CMethodDelegate0 final : public CMethodDelegateCore<IDelegate0<R>, T, R> {
public:
    using CMethodDelegateCore<IDelegate0<R>, T, R>::CMethodDelegateCore;
};

template <class T, class R, class A1>
class CMethodDelegate1 final : public CMethodDelegateCore<IDelegate1<R, A1>, T, R, A1> {
public:
    using CMethodDelegateCore<IDelegate1<R, A1>, T, R, A1>::CMethodDelegateCore;
};

template <class T, class R, class A1, class A2>
class CMethodDelegate2 final : public CMethodDelegateCore<IDelegate2<R, A1, A2>, T, R, A1, A2> {
public:
    using CMethodDelegateCore<IDelegate2<R, A1, A2>, T, R, A1, A2>::CMethodDelegateCore;
};

template <class T, class R, class A1, class A2, class A3>
class CMethodDelegate3 final : public CMethodDelegateCore<IDelegate3<R, A1, A2, A3>, T, R, A1, A2, A3> {
public:
    using CMethodDelegateCore<IDelegate3<R, A1, A2, A3>, T, R, A1, A2, A3>::CMethodDelegateCore;
};
