/*
 * Lets a caller hold, invoke and match delegates by signature alone, without knowing the class of
 * the bound object. Compare takes a pointer to the same interface, so two delegates can be matched
 * if their result and argument types agree.
 */
#pragma once

#include "app/events/BaseDelegate.h"

// The callable interfaces of delegates with zero to three arguments.

template <class R>
class IDelegate0 : public BaseDelegate {
public:
    virtual R Invoke() = 0;
    virtual bool Compare(const IDelegate0* other) const = 0;
};

template <class R, class A1>
class IDelegate1 : public BaseDelegate {
public:
    virtual R Invoke(A1 a1) = 0;
    virtual bool Compare(const IDelegate1* other) const = 0;
};

template <class R, class A1, class A2>
class IDelegate2 : public BaseDelegate {
public:
    virtual R Invoke(A1 a1, A2 a2) = 0;
    virtual bool Compare(const IDelegate2* other) const = 0;
};

template <class R, class A1, class A2, class A3>
class IDelegate3 : public BaseDelegate {
public:
    virtual R Invoke(A1 a1, A2 a2, A3 a3) = 0;
    virtual bool Compare(const IDelegate3* other) const = 0;
};
