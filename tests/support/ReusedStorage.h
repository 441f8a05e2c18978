#pragma once

#include <new>
#include <utility>

// Room for one T at a time: each T made here takes the address of the one
// destroyed before it, as an allocator that reuses freed memory at once
// would give it.
template <class T>
class ReusedStorage {
public:
    ReusedStorage() = default;
    ReusedStorage(const ReusedStorage&) = delete;
    ReusedStorage& operator=(const ReusedStorage&) = delete;
    ~ReusedStorage() { Destroy(); }

    // Destroys the T held, if any, and makes a new one in its place.
    template <class... Args>
    T* Make(Args&&... args)
    {
        Destroy();
        held = new (storage) T(std::forward<Args>(args)...);
        return held;
    }

    void Destroy()
    {
        if (held)
            held->~T();
        held = nullptr;
    }

    // Where every T made here lives.
    const void* Address() const { return storage; }

private:
    alignas(T) unsigned char storage[sizeof(T)];
    T* held = nullptr;
};
