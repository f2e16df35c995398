#pragma once

#include <cstddef>

#include "qscore/base/nodepool.h"

namespace qs {

// A standard allocator that takes single objects from a NodePool; arrays and
// over-aligned types go to operator new. Two allocators are equal when they
// share a pool, so the pool must outlive every container that uses it.
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    explicit PoolAllocator(NodePool* pool) noexcept : m_pool(pool) {}
    // Rebinding converts implicitly, as a standard container expects.
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : m_pool(other.Pool())
    {}

    [[nodiscard]] T* allocate(std::size_t count)
    {
        if (count != 1 || alignof(T) > alignof(void*)) {
            return static_cast<T*>(::operator new(count * sizeof(T)));
        }
        return static_cast<T*>(m_pool->Allocate(sizeof(T)));
    }
    void deallocate(T* object, std::size_t count) noexcept
    {
        if (count != 1 || alignof(T) > alignof(void*)) {
            ::operator delete(object);
            return;
        }
        m_pool->Deallocate(object, sizeof(T));
    }

    [[nodiscard]] NodePool* Pool() const noexcept { return m_pool; }

    template <class U>
    friend bool operator==(const PoolAllocator& a, const PoolAllocator<U>& b) noexcept
    {
        return a.Pool() == b.Pool();
    }

private:
    NodePool* m_pool;
};

} // namespace qs
