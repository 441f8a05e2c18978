#pragma once

// The current instance of a class that has at most one in use at a time:
// the object makes itself current when it is built and forgets itself when
// it goes, and the class's Instance() answers it. Null while none is.
template <class T>
class Current {
public:
    Current() = delete;

    static T* Get() { return current; }
    static void Set(T* object) { current = object; }
    // Forgets the object if it is the current one: a newer one stays.
    static void Clear(const T* object)
    {
        if (current == object)
            current = nullptr;
    }

private:
    static inline T* current = nullptr;
};
