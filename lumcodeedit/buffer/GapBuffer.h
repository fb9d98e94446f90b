// A gap buffer: one array with a hole at the last edit, so that a run of
// edits in one place (typing) moves no bytes but the ones typed. The text
// and its per-byte styles each live in one. Moving the hole costs a copy of
// the bytes between its old and new place, never the whole array.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace codeedit {

template <typename T>
class GapBuffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    int32_t Size() const { return static_cast<int32_t>(data_.size()) - gapLength_; }

    T At(int32_t position) const
    {
        return position < gapStart_ ? data_[position] : data_[position + gapLength_];
    }
    void Set(int32_t position, T value)
    {
        (position < gapStart_ ? data_[position] : data_[position + gapLength_]) = value;
    }

    // Copies [start, start + count) into out; the range must lie inside.
    void Copy(int32_t start, int32_t count, T* out) const
    {
        const int32_t before = std::clamp(gapStart_ - start, 0, count);
        if (before > 0)
            std::memcpy(out, data_.data() + start, sizeof(T) * before);
        if (count > before)
            std::memcpy(out + before, data_.data() + start + before + gapLength_, sizeof(T) * (count - before));
    }

    // Writes [start, start + count) from values; the range must lie inside.
    void Write(int32_t start, int32_t count, const T* values)
    {
        const int32_t before = std::clamp(gapStart_ - start, 0, count);
        if (before > 0)
            std::memcpy(data_.data() + start, values, sizeof(T) * before);
        if (count > before)
            std::memcpy(data_.data() + start + before + gapLength_, values + before, sizeof(T) * (count - before));
    }

    // Makes room for count values at position, filled from values (or with
    // fill when values is null).
    void Insert(int32_t position, const T* values, int32_t count, T fill = T{})
    {
        if (count <= 0)
            return;
        Reserve(count);
        MoveGap(position);
        if (values)
            std::memcpy(data_.data() + gapStart_, values, sizeof(T) * count);
        else
            std::fill_n(data_.data() + gapStart_, count, fill);
        gapStart_ += count;
        gapLength_ -= count;
    }

    void Erase(int32_t position, int32_t count)
    {
        if (count <= 0)
            return;
        MoveGap(position);
        gapLength_ += count;
    }

    // A pointer to [start, start + count) as one run, moving the gap out of
    // it when needed.
    const T* Contiguous(int32_t start, int32_t count)
    {
        if (start < gapStart_ && start + count > gapStart_)
            MoveGap(start + count);
        return start < gapStart_ ? data_.data() + start : data_.data() + start + gapLength_;
    }

    void Clear()
    {
        data_.clear();
        data_.shrink_to_fit();
        gapStart_ = 0;
        gapLength_ = 0;
    }

private:
    void MoveGap(int32_t position)
    {
        T* base = data_.data();
        if (position < gapStart_)
            std::memmove(base + position + gapLength_, base + position, sizeof(T) * (gapStart_ - position));
        else if (position > gapStart_)
            std::memmove(base + gapStart_, base + gapStart_ + gapLength_, sizeof(T) * (position - gapStart_));
        gapStart_ = position;
    }

    // Grows the gap to hold count more values; the array grows by half its
    // size at least, so a long run of appends copies each value a few times.
    void Reserve(int32_t count)
    {
        if (gapLength_ >= count)
            return;
        const int32_t size = Size();
        const size_t grown = std::min<size_t>(
            std::max<size_t>(static_cast<size_t>(size) + count + 64, data_.size() + data_.size() / 2), INT32_MAX);
        std::vector<T> bigger(grown);
        const int32_t newGap = static_cast<int32_t>(grown) - size;
        if (gapStart_ > 0)
            std::memcpy(bigger.data(), data_.data(), sizeof(T) * gapStart_);
        const int32_t after = size - gapStart_;
        if (after > 0)
            std::memcpy(bigger.data() + gapStart_ + newGap, data_.data() + gapStart_ + gapLength_, sizeof(T) * after);
        data_.swap(bigger);
        gapLength_ = newGap;
    }

    std::vector<T> data_;
    int32_t gapStart_ = 0;
    int32_t gapLength_ = 0;
};

} // namespace codeedit
