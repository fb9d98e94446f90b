// The painter's save stacks of plain values (clip-region pointers, opacity
// words): a growable array that doubles when full and lives as long as
// its painter. A push that cannot get memory is dropped and answers false,
// the stack staying as it was.
#pragma once

#include "lummem/CyMem.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace lumrt {

template <typename T>
class Cy_PainterStack
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Cy_PainterStack() = default;
    ~Cy_PainterStack()
    {
        if (data)
            CyMemFree(data);
    }
    Cy_PainterStack(const Cy_PainterStack&) = delete;
    Cy_PainterStack& operator=(const Cy_PainterStack&) = delete;

    bool Push(const T& v)
    {
        if (count == capacity && !Grow())
            return false;
        data[count++] = v;
        return true;
    }
    // The top entry is removed; the caller checks Count first.
    T Pop() { return data[--count]; }
    const T& Top() const { return data[count - 1]; }
    const T& operator[](int32_t i) const { return data[i]; }
    int32_t Count() const { return count; }
    int32_t Capacity() const { return capacity; }

private:
    bool Grow()
    {
        const int32_t next = capacity ? capacity * 2 : 8;
        T* block = static_cast<T*>(CyMemAlloc(sizeof(T) * size_t(next)));
        if (!block)
            return false;
        if (count)
            std::memcpy(block, data, sizeof(T) * size_t(count));
        if (data)
            CyMemFree(data);
        data = block;
        capacity = next;
        return true;
    }

    int32_t capacity = 0;
    int32_t count = 0;
    T* data = nullptr;
};

}  // namespace lumrt
