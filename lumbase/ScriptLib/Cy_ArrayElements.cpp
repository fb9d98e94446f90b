// The segmented slot storage of a script array's elements (see the header
// for its layout rules).
#include "lumbase/ScriptLib/Cy_ArrayElements.h"

#include "lummempool/CyMemPool.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The slots segment s holds.
constexpr int32_t SegmentSize(int s) { return int32_t(8) << s; }

}  // namespace

bool Cy_ArrayElements::Reserve()
{
    if (m_count >= kMaxCount)
        return false;
    const uint32_t j = uint32_t(m_count) + kFirst;
    const int segment = 31 - __builtin_clz(j) - kFirstBits;
    if (segment < m_segmentCount)
        return true;
    // The directory only lists the segments: it may move, the slots do not.
    // Within the inline directory it stays where it is.
    Cy_Variable** directory = m_segments;
    if (segment >= kInlineSegments) {
        directory = static_cast<Cy_Variable**>(CyMemAlloc(size_t(segment + 1) * sizeof(Cy_Variable*)));
        if (!directory)
            return false;
    }
    const int32_t size = SegmentSize(segment);
    auto* slots = static_cast<Cy_Variable*>(CyMemAlloc(size_t(size) * sizeof(Cy_Variable)));
    if (!slots) {
        if (directory != m_segments)
            CyMemFree(directory);
        return false;
    }
    for (int32_t k = 0; k < size; ++k)
        new (&slots[k]) Cy_Variable();
    if (directory != m_segments) {
        std::memcpy(directory, m_segments, size_t(m_segmentCount) * sizeof(Cy_Variable*));
        if (m_segments != m_inlineSegments)
            CyMemFree(m_segments);
        m_segments = directory;
    }
    directory[segment] = slots;
    m_segmentCount = segment + 1;
    m_capacity += size;
    return true;
}

bool Cy_ArrayElements::AppendEmpty(int32_t n)
{
    for (int32_t k = 0; k < n; ++k) {
        if (m_count >= m_capacity && !Reserve())
            return false;
        Cy_Variant& stored = Slot(m_count).value;
        stored = Cy_Variant();
        ++m_count;
    }
    return true;
}

void Cy_ArrayElements::DropLast()
{
    if (m_count == 0)
        return;
    Slot(m_count - 1).value = Cy_Variant();
    --m_count;
}

namespace {

// Arrays let go of their values depth first, as a member table does, down
// to kReleaseDepth arrays nested in one another (an array of arrays of
// arrays ...); deeper ones hand their values to the outermost release,
// which lets them go in a loop: a chain of any length never runs the
// native stack out.
constexpr int kReleaseDepth = 64;
thread_local int t_releaseDepth = 0;
thread_local std::vector<Cy_Variant> t_waiting;

}  // namespace

void Cy_ArrayElements::ReleaseValues()
{
    // Leading numbers, booleans and other plain words hold nothing to let
    // go: they are emptied where they lie, segment by segment, with no
    // depth kept. The first value that holds something starts the counted
    // road below from there.
    int32_t first = 0;
    for (int s = 0; s < m_segmentCount && first < m_count; ++s) {
        Cy_Variable* const slots = m_segments[s];
        const int32_t end = std::min(m_count - first, SegmentSize(s));
        int32_t k = 0;
        for (; k < end && !(slots[k].value.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)); ++k)
            slots[k].value = Cy_Variant();
        first += k;
        if (k < end)
            break;
    }
    if (first == m_count) {
        m_count = 0;
        return;
    }
    if (t_releaseDepth >= kReleaseDepth) {
        for (int32_t i = first; i < m_count; ++i) {
            Cy_Variant& stored = Slot(i).value;
            if (!(stored.GetTag() & (CY_VT_BLOCK_BIT | CY_VT_OBJECT_BIT)))
                continue;
            try {
                t_waiting.push_back(std::move(stored));
            } catch (const std::bad_alloc&) {
                stored = Cy_Variant();
            }
        }
        m_count = 0;
        return;
    }
    ++t_releaseDepth;
    // First to last, as a member table lets its members go.
    for (int32_t i = first; i < m_count; ++i)
        Slot(i).value = Cy_Variant();
    m_count = 0;
    if (t_releaseDepth == 1) {
        while (!t_waiting.empty()) {
            Cy_Variant value = std::move(t_waiting.back());
            t_waiting.pop_back();
        }
    }
    --t_releaseDepth;
}

void Cy_ArrayElements::Clear()
{
    ReleaseValues();
    for (int s = 0; s < m_segmentCount; ++s) {
        Cy_Variable* slots = m_segments[s];
        for (int32_t k = 0; k < SegmentSize(s); ++k)
            slots[k].~Cy_Variable();
        CyMemFree(slots);
    }
    if (m_segments != m_inlineSegments)
        CyMemFree(m_segments);
    m_segments = m_inlineSegments;
    m_segmentCount = 0;
    m_capacity = 0;
}

Cy_Variable* Cy_ArrayElements::SlotHolding(const Cy_Variant* target) const
{
    for (int s = 0; s < m_segmentCount; ++s) {
        Cy_Variable* slots = m_segments[s];
        const auto* first = reinterpret_cast<const unsigned char*>(slots);
        const auto* at = reinterpret_cast<const unsigned char*>(target);
        if (at < first || at >= first + size_t(SegmentSize(s)) * sizeof(Cy_Variable))
            continue;
        Cy_Variable& slot = slots[size_t(at - first) / sizeof(Cy_Variable)];
        return &slot.value == target ? &slot : nullptr;
    }
    return nullptr;
}
