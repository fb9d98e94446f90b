// A growable array of values in pool storage.
//
// Growing to a count n gives a capacity of at least n rounded up to a
// multiple of 4, and at least double the capacity before, so a run of
// appends copies the elements a logarithmic number of times. An append or
// insert that finds no memory returns -1 and leaves the array as it was.
#pragma once

#include "lummem/CyMem.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace lumrt {

template <class T>
class Cy_ArrayT {
public:
    Cy_ArrayT() = default;
    Cy_ArrayT(const Cy_ArrayT&) = delete;
    Cy_ArrayT& operator=(const Cy_ArrayT&) = delete;
    ~Cy_ArrayT()
    {
        RemoveAll();
        CyMemFree(m_data);
    }

    int32_t GetSize() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    T* GetData() { return m_data; }
    const T* GetData() const { return m_data; }
    // Unchecked, as the subscript of a plain array.
    T& operator[](int32_t index) { return m_data[index]; }
    const T& operator[](int32_t index) const { return m_data[index]; }
    // Null outside the array.
    T* GetAt(int32_t index) { return index >= 0 && index < m_count ? m_data + index : nullptr; }

    // The new element's index, or -1.
    int32_t Add(const T& value) { return InsertAt(m_count, value); }
    // Inserts before index (clamped to 0 .. count); the index or -1.
    int32_t InsertAt(int32_t index, const T& value)
    {
        if (index < 0)
            index = 0;
        if (index > m_count)
            index = m_count;
        // value may be an element of this array: copy it before moving any.
        T copy(value);
        if (!Reserve(m_count + 1))
            return -1;
        new (m_data + m_count) T(std::move(copy));
        for (int32_t i = m_count; i > index; --i)
            std::swap(m_data[i], m_data[i - 1]);
        ++m_count;
        return index;
    }
    // Removes count elements from index, clamped to the array.
    void RemoveAt(int32_t index, int32_t count = 1)
    {
        if (index < 0 || index >= m_count || count <= 0)
            return;
        if (count > m_count - index)
            count = m_count - index;
        for (int32_t i = index; i + count < m_count; ++i)
            m_data[i] = std::move(m_data[i + count]);
        for (int32_t i = m_count - count; i < m_count; ++i)
            m_data[i].~T();
        m_count -= count;
    }
    void RemoveAll()
    {
        for (int32_t i = 0; i < m_count; ++i)
            m_data[i].~T();
        m_count = 0;
    }
    // Room for count elements; false when memory is exhausted, for a
    // negative count, or when the storage would pass 2 GiB.
    bool Reserve(int32_t count)
    {
        if (count < 0 || static_cast<int64_t>(count) > kMaxBytes / static_cast<int64_t>(sizeof(T)))
            return false;
        if (count <= m_capacity)
            return true;
        int64_t rounded = (static_cast<int64_t>(count) + 3) / 4 * 4;
        int64_t doubled = static_cast<int64_t>(m_capacity) * 2;
        int64_t capacity = rounded > doubled ? rounded : doubled;
        if (capacity * static_cast<int64_t>(sizeof(T)) > kMaxBytes)
            capacity = count;
        T* data = static_cast<T*>(CyMemAlloc(static_cast<size_t>(capacity) * sizeof(T)));
        if (!data)
            return false;
        for (int32_t i = 0; i < m_count; ++i) {
            new (data + i) T(std::move(m_data[i]));
            m_data[i].~T();
        }
        CyMemFree(m_data);
        m_data = data;
        m_capacity = static_cast<int32_t>(capacity);
        return true;
    }

private:
    // The storage never passes 2 GiB, the most a 32-bit count of bytes
    // can name.
    static constexpr int64_t kMaxBytes = INT32_MAX;

    T* m_data = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
};

}  // namespace lumrt
