// ChartHitArray: the growable array under the chart's hit table. It holds
// plain records (trivially copyable), constructs nothing it does not hand
// out, and reports running out of memory as false with its contents as they
// were, so the table can undo nothing and still leave itself unchanged.
//
// Every allocation of the table passes ChartHitMayAllocate(), which the
// tests use to run the table out of memory at each of its allocations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

// False when the next allocation is to fail (only while a test limits
// them); else true.
bool ChartHitMayAllocate();
// Lets count more allocations succeed and fails the ones after; -1 lifts
// the limit.
void ChartHitLimitAllocations(int count);

template <class T>
class ChartHitArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ChartHitArray() = default;
    ~ChartHitArray() { std::free(m_data); }
    ChartHitArray(ChartHitArray&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)),
          m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    ChartHitArray& operator=(ChartHitArray&& other) noexcept
    {
        if (this != &other) {
            std::free(m_data);
            m_data = std::exchange(other.m_data, nullptr);
            m_size = std::exchange(other.m_size, 0);
            m_capacity = std::exchange(other.m_capacity, 0);
        }
        return *this;
    }
    ChartHitArray(const ChartHitArray&) = delete;
    ChartHitArray& operator=(const ChartHitArray&) = delete;

    size_t Size() const { return m_size; }
    size_t Capacity() const { return m_capacity; }
    T* Data() { return m_data; }
    const T* Data() const { return m_data; }
    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }

    // Room for at least count records; false, with the array as it was,
    // when memory ran out.
    bool Reserve(size_t count)
    {
        if (count <= m_capacity)
            return true;
        if (count > SIZE_MAX / sizeof(T) || !ChartHitMayAllocate())
            return false;
        void* grown = std::realloc(m_data, count * sizeof(T));
        if (!grown)
            return false;
        m_data = static_cast<T*>(grown);
        m_capacity = count;
        return true;
    }
    // Room for one more, doubling as it grows.
    bool ReserveOneMore()
    {
        return m_size < m_capacity || Reserve(m_capacity < 8 ? 16 : 2 * m_capacity);
    }
    // Only within the capacity.
    void PushReserved(const T& value) { m_data[m_size++] = value; }
    // Cuts the array to count (no more than its size); the memory stays.
    void Truncate(size_t count) { m_size = count; }
    // Sets the size within the capacity to count copies of value.
    void Fill(size_t count, const T& value)
    {
        m_size = count;
        for (size_t i = 0; i < count; ++i)
            m_data[i] = value;
    }

private:
    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};
