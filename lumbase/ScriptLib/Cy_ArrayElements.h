// Cy_ArrayElements: the slots of a script array's elements 0..count-1, held
// apart from its member table. Each slot is a named variable at an address
// that never changes while the storage lives: entries of a run and hosts
// keep references to an element's value, as they do to a member's.
//
// Layout:
//   1. slots sit in segments of 8, 16, 32, ... slots (segment s holds
//      8 << s); slot i lies in segment (bit width of i + 8) - 4, found with
//      no search. A segment, once made, stays until Clear, so growing never
//      moves a slot;
//   2. a slot's name is left empty until the array changes in a way that
//      entries must see by name (a removal, the move into the member
//      table): loops over elements never touch it, and readers on any
//      thread write nothing;
//   3. every slot below the count holds a present element: the storage
//      has no holes (an array with holes keeps its elements in its member
//      table), so an element's index is also its rank;
//   4. the directory of the first kInlineSegments segments (up to 2040
//      slots) lies in the storage itself; a longer array's directory is
//      allocated, and grows, beside it.
#pragma once

#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

class Cy_ArrayElements {
public:
    // The most slots the storage takes: past this an array keeps its
    // elements in the member table.
    static constexpr int32_t kMaxCount = 1 << 27;

    Cy_ArrayElements() = default;
    Cy_ArrayElements(const Cy_ArrayElements&) = delete;
    Cy_ArrayElements& operator=(const Cy_ArrayElements&) = delete;
    ~Cy_ArrayElements() { Clear(); }

    int32_t Count() const { return m_count; }

    // Slot i, for 0 <= i < Count().
    [[gnu::always_inline]] Cy_Variable& Slot(int32_t i) const
    {
        const uint32_t j = uint32_t(i) + kFirst;
        const int top = 31 - __builtin_clz(j);  // at least kFirstBits
        return m_segments[top - kFirstBits][j - (uint32_t(1) << top)];
    }
    // Element i, or null past the count (a negative i included).
    [[gnu::always_inline]] Cy_Variable* Present(int32_t i) const
    {
        return uint32_t(i) < uint32_t(m_count) ? &Slot(i) : nullptr;
    }

    // Appends a slot holding a copy of value (attribute 0); false when
    // memory runs out or the storage is full.
    bool Append(const Cy_Variant& value)
    {
        if (m_count >= m_capacity && !Reserve())
            return false;
        Cy_Variant& stored = Slot(m_count).value;
        // A slot past the count is EMPTY, with nothing of its own to let go.
        stored.SetValue(value);
        stored.SetVarAttrib(0);
        ++m_count;
        return true;
    }
    // Appends n present EMPTY elements; false as Append.
    bool AppendEmpty(int32_t n);
    // Drops the last slot; its value goes.
    void DropLast();
    // Every slot goes; the segments are given back.
    void Clear();
    // Every value goes and the count becomes 0; the segments stay.
    void ReleaseValues();

    // The slot whose value is at target, or null.
    Cy_Variable* SlotHolding(const Cy_Variant* target) const;

private:
    static constexpr int kFirstBits = 3;
    static constexpr uint32_t kFirst = 1u << kFirstBits;
    // Room for one more slot: the segment of slot m_count made.
    bool Reserve();

    static constexpr int kInlineSegments = 8;
    // The directory: m_inlineSegments, or an allocated one past them.
    Cy_Variable** m_segments = m_inlineSegments;
    Cy_Variable* m_inlineSegments[kInlineSegments] = {};
    int32_t m_segmentCount = 0;
    int32_t m_capacity = 0;  // the slots of the segments made
    int32_t m_count = 0;
};
