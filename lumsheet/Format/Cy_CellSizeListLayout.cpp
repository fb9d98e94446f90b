// How the size list orders its entries into band runs and recomputes its
// derived fields (Cy_CellSizeList.h). "Leading" is band -1 (head) or -4
// (left), "trailing" -2 (summary) or -8 (right); with summaryFirst (h
// below) the trailing entries belong to the leading area and scroll with
// it.
#include "lumsheet/Format/Cy_CellSizeList.h"

#include <algorithm>

namespace {

bool IsLeading(int32_t band) { return band == -1 || band == -4; }
bool IsTrailing(int32_t band) { return band == -2 || band == -8; }

}  // namespace

// Every band forms one run. Three passes over a snapshot write the entries
// back from position 0:
//   1. leading: every head entry, and left entries that continue the run
//      from the start; a left entry that does not takes the band of the
//      entry before it (body when that is unset) and waits for the later
//      passes;
//   2. body: every body (or unset) entry; without summaryFirst a right
//      entry followed by one that is not right takes that entry's band and
//      comes here, in place;
//   3. trailing: every summary or right entry.
// The body pass comes before the trailing pass, or after it with
// summaryFirst. An entry no pass takes keeps its order at the end.
void Cy_CellSizeList::ArrangeSize()
{
    const std::vector<Cy_ObjectPtrT<Cy_CellSize>> snapshot = m_entries;
    const size_t n = snapshot.size();
    std::vector<bool> taken(n, false);
    size_t write = 0;
    auto take = [&](size_t j) {
        m_entries[write++] = snapshot[j];
        taken[j] = true;
    };
    for (size_t j = 0; j < n; ++j) {
        Cy_CellSize& entry = *snapshot[j];
        if (entry.IsHeadBand()) {
            take(j);
        } else if (entry.IsLeftBand()) {
            if (j == 0 || snapshot[j - 1]->IsLeftBand())
                take(j);
            else
                entry.SetBand(snapshot[j - 1]->GetBand());
        }
    }
    auto bodyPass = [&] {
        for (size_t j = 0; j < n; ++j) {
            if (taken[j])
                continue;
            Cy_CellSize& entry = *snapshot[j];
            if (!m_summaryFirst && entry.IsRightBand() && j + 1 < n && !snapshot[j + 1]->IsRightBand()) {
                entry.SetBand(snapshot[j + 1]->GetBand());
                take(j);
            } else if (!entry.IsBandSet() || entry.GetBand() == 0) {
                take(j);
            }
        }
    };
    auto trailPass = [&] {
        for (size_t j = 0; j < n; ++j)
            if (!taken[j] && (snapshot[j]->IsSummBand() || snapshot[j]->IsRightBand()))
                take(j);
    };
    if (m_summaryFirst) {
        trailPass();
        bodyPass();
    } else {
        bodyPass();
        trailPass();
    }
    for (size_t j = 0; j < n; ++j)
        if (!taken[j])
            take(j);
}

void Cy_CellSizeList::ZeroSizeInfo()
{
    const int n = Count();
    m_totalSize = m_leadSize = m_trailSize = m_bodySize = 0;
    m_leadCount = m_trailCount = 0;
    m_fixedLeadCount = m_fixedTrailCount = m_unfixedLeadCount = m_unfixedTrailCount = 0;
    m_fixedLeadSize = m_fixedTrailSize = m_unfixedLeadSize = m_unfixedTrailSize = 0;
    m_unfixedLeadIndex = -1;
    m_unfixedTrailIndex = n - 1;
    m_firstLead = m_firstTrail = -1;
    m_firstScroll = -1;
    m_lastScroll = n - 1;
    m_scrollCount = 0;
    m_leadEffect = m_bodyEffect = m_trailEffect = 0;
}

// Offsets from the start, the trailing sums, where the scrolling part ends
// and the fixed part of the trailing area: from its first fixed entry on
// the rest of the run counts as fixed. The unfixed trailing index ends on
// the last unfixed trailing entry.
void Cy_CellSizeList::ForwardPass(int h, bool& bodySeen)
{
    int64_t offset = 0;
    bool fixedSeen = false;
    for (int i = 0; i < Count(); ++i) {
        Cy_CellSize& entry = *m_entries[size_t(i)];
        const int64_t size = entry.GetSize();
        entry.SetOffset(Clamp(offset));
        offset += size;
        m_totalSize += size;
        const int32_t band = entry.GetBand();
        if (IsTrailing(band)) {
            m_trailSize += size;
            ++m_trailCount;
        }
        const bool inLead = IsLeading(band) || (IsTrailing(band) && h);
        const bool inTrail = IsTrailing(band) && !h;
        if (!inLead && !inTrail)
            bodySeen = true;
        if (!inTrail)
            continue;
        if (bodySeen)
            m_lastScroll = std::min(m_lastScroll, i - 1);
        if (entry.GetFix() == 1 || fixedSeen) {
            fixedSeen = true;
            m_fixedTrailSize += size;
            ++m_fixedTrailCount;
        } else {
            m_unfixedTrailIndex = i;
        }
    }
}

// Offsets from the end, the leading sums, where the scrolling part starts
// and the fixed part of the leading area, walked from its end: once a
// fixed entry is met everything before it is fixed. The unfixed leading
// index ends on the first unfixed leading entry.
void Cy_CellSizeList::BackwardPass(int h, bool bodySeen, bool& leadSeen)
{
    int64_t sum = 0;
    bool fixedSeen = false;
    for (int i = Count() - 1; i >= 0; --i) {
        Cy_CellSize& entry = *m_entries[size_t(i)];
        const int64_t size = entry.GetSize();
        sum += size;
        entry.SetOffset2(Clamp(sum));
        const int32_t band = entry.GetBand();
        if (IsLeading(band)) {
            m_leadSize += size;
            ++m_leadCount;
            leadSeen = true;
        }
        if (!(IsLeading(band) || (IsTrailing(band) && h)))
            continue;
        if (bodySeen)
            m_firstScroll = std::max(m_firstScroll, i + 1);
        if (entry.GetFix() == 1 || fixedSeen) {
            fixedSeen = true;
            m_fixedLeadSize += size;
            ++m_fixedLeadCount;
        } else {
            m_unfixedLeadIndex = i;
        }
    }
}

void Cy_CellSizeList::ResetSizeInfo()
{
    const int n = Count();
    ZeroSizeInfo();
    if (n > 0)
        ArrangeSize();
    const int h = m_summaryFirst ? 1 : 0;
    bool bodySeen = false;
    bool leadSeen = false;
    ForwardPass(h, bodySeen);
    BackwardPass(h, bodySeen, leadSeen);
    int last = -1;
    if (bodySeen) {
        m_firstScroll = std::max(m_firstScroll, 0);
        last = std::min(m_lastScroll, n - 1);
    } else {
        m_firstScroll = -1;
    }
    m_lastScroll = last;
    // A list without body entries has no scrolling part at all.
    m_scrollCount = bodySeen ? last - m_firstScroll + 1 : 0;
    m_bodySize = m_totalSize - m_leadSize - m_trailSize;
    m_firstLead = leadSeen ? 0 : -1;
    if (h) {
        m_firstTrail = m_trailCount == 0 ? -1 : leadSeen ? m_leadCount : 0;
        m_unfixedLeadCount = m_trailCount + m_leadCount - m_fixedLeadCount - m_fixedTrailCount;
        m_unfixedTrailCount = 0;
        m_unfixedTrailSize = 0;
        m_unfixedLeadSize = m_leadSize + m_trailSize - m_fixedLeadSize - m_fixedTrailSize;
    } else {
        m_firstTrail = m_trailCount == 0 ? -1 : bodySeen ? last + 1 : leadSeen ? m_leadCount : 0;
        m_unfixedLeadCount = m_leadCount - m_fixedLeadCount;
        m_unfixedTrailCount = m_trailCount - m_fixedTrailCount;
        m_unfixedTrailSize = m_trailSize - m_fixedTrailSize;
        m_unfixedLeadSize = m_leadSize - m_fixedLeadSize;
    }
}

int32_t Cy_CellSizeList::get_size(Cy_Variant&) const { return 0; }
int32_t Cy_CellSizeList::set_size(const Cy_Variant&) { return 0; }
