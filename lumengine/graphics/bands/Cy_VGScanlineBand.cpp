// Filling, copying and combining scan-line bands.
#include "lumengine/graphics/bands/Cy_VGScanlineBand.h"

#include "lummem/CyMem.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace lumrt {

// Keeps the spans of a band of rows in order from left to right and offers the ways to add to
// them: single cells, runs of one cover, arrays of covers, and each of the last two clipped or
// limited by a mask band. Nearly all of them end in Append, which takes a span from the shared
// span pool. A span whose cover is 0 carries one cover per column, any other value holds for its
// whole width. Nothing sorts the spans, so callers have to add from left to right. When memory
// runs out, coverage is left out and no error is reported.
constinit Cy_VGBlockPool Cy_VGScanlineBand::s_SpanPool{sizeof(Cy_VGSpan)};
// Both pools are initialised at compile time, so they work even for code that runs during static
// initialisation. The span pointer arrays vary in length and come from CyMemAlloc instead.
constinit Cy_VGBlockPool Cy_VGScanlineBand::s_BandPool{sizeof(Cy_VGScanlineBand)};

namespace {

// x must lie inside the span, as the index into covers is not checked.
uint8_t CoverAt(const Cy_VGSpan& span, int32_t x)
{
    return span.cover ? span.cover : span.covers[x - span.left];
}

uint8_t UnionCover(uint8_t a, uint8_t b)
{
    // Adds both covers and takes off their product, rounded up: 128 and 128 give 256 - 64 = 192.
    // Without the + 255, two full covers would give 510 - 254 = 256, which wraps to 0 in a byte;
    // with it they give 255.
    return uint8_t(a + b - ((a * b + 255) >> 8));
}

}  // namespace

Cy_VGScanlineBand* Cy_VGScanlineBand::Allocate()
{
    auto* band = static_cast<Cy_VGScanlineBand*>(s_BandPool.Allocate());
    if (band)
        band->Clear();
    return band;
}

// Forgets the spans without freeing them, so it suits only a band that is fresh from the pool or
// already released.
void Cy_VGScanlineBand::Clear()
{
    top = bottom = count = capacity = 0;
    spans = nullptr;
}

// Keeps the pointer array and its capacity, so that CopyFrom can refill the band without a new
// allocation.
void Cy_VGScanlineBand::GiveSpansBack()
{
    for (int32_t i = 0; i < count; ++i)
        s_SpanPool.Free(spans[i]);
    count = 0;
}

void Cy_VGScanlineBand::Release()
{
    GiveSpansBack();
    if (spans)
        CyMemFree(spans);
    spans = nullptr;
    capacity = 0;
}

void Cy_VGScanlineBand::ReleaseAndFree(int flags)
{
    Release();
    // Without bit 1 the record survives as an empty band that keeps its rows; with it, the band
    // must not be used again.
    if (flags & 1)
        s_BandPool.Free(this);
}

// Reports no failure: the old array and capacity simply stay, and Append notices by comparing
// count with capacity again. Asking for 1 slot gives 32, and asking for 33 then gives 64.
void Cy_VGScanlineBand::ReserveSpans(int32_t n)
{
    if (n <= capacity)
        return;
    // A first array starts at 32 slots, a grown one at 64; both double up
    // to what is asked. Past 2048 the array keeps doubling rather than
    // refusing, so a band wider than that in spans never loses any.
    int64_t slots = spans ? 64 : 32;
    while (slots < n)
        slots *= 2;
    if (slots > INT32_MAX / int64_t(sizeof(Cy_VGSpan*)))
        return;
    auto* grown = static_cast<Cy_VGSpan**>(CyMemAlloc(size_t(slots) * sizeof(Cy_VGSpan*)));
    if (!grown)
        return;
    if (count > 0)
        std::memcpy(grown, spans, size_t(count) * sizeof(Cy_VGSpan*));
    if (spans)
        CyMemFree(spans);
    spans = grown;
    capacity = int32_t(slots);
}

// On null the band's spans are unchanged. With cover 0 the caller must fill covers for the whole
// width, as pool memory arrives undefined.
Cy_VGSpan* Cy_VGScanlineBand::Append(int32_t left, int32_t right, uint8_t cover)
{
    if (count == capacity) {
        ReserveSpans(capacity + 1);
        if (count == capacity)
            return nullptr;
    }
    auto* span = static_cast<Cy_VGSpan*>(s_SpanPool.Allocate());
    if (!span)
        return nullptr;
    span->left = left;
    span->right = right;
    span->cover = cover;
    spans[count++] = span;
    return span;
}

void Cy_VGScanlineBand::CopyFrom(const Cy_VGScanlineBand& other)
{
    // Copying a band onto itself would give its spans back before they are read.
    if (&other == this)
        return;
    // Only the spans are replaced; top and bottom stay as the caller set them. If memory runs out
    // midway, the spans copied so far remain.
    GiveSpansBack();
    ReserveSpans(other.count);
    for (int32_t i = 0; i < other.count; ++i) {
        const Cy_VGSpan& from = *other.spans[i];
        Cy_VGSpan* span = Append(from.left, from.right, from.cover);
        if (!span)
            return;
        if (from.IsPerPixel())
            std::memcpy(span->covers, from.covers, size_t(from.Width()));
    }
}

// Compares how the spans are cut, not just the coverage: [0, 4) and [0, 2) + [2, 4) with one cover
// count as different. That costs AddBand a join but never gives a wrong one. Rows are not
// compared.
bool Cy_VGScanlineBand::IsSameAs(const Cy_VGScanlineBand& other) const
{
    if (count != other.count)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const Cy_VGSpan& a = *spans[i];
        const Cy_VGSpan& b = *other.spans[i];
        if (a.left != b.left || a.right != b.right || a.cover != b.cover)
            return false;
        if (a.IsPerPixel() && std::memcmp(a.covers, b.covers, size_t(a.Width())) != 0)
            return false;
    }
    return true;
}

void Cy_VGScanlineBand::AddCell(int32_t x, uint8_t cover)
{
    if (cover == 0)
        return;
    Cy_VGSpan* last = LastSpan();
    // A column already covered keeps its first value.
    if (last && x < last->right)
        return;
    if (last && x == last->right) {
        if (last->IsPerPixel() && last->Width() < Cy_VGSpan::kMaxCovers) {
            // Width() is the index of the next free entry, so the cover has to be stored before
            // right moves on.
            last->covers[last->Width()] = cover;
            ++last->right;
            return;
        }
        // A full per-pixel span never matches here, as its cover is 0 and the new one is not; the
        // cell then starts a new span.
        if (last->cover == cover) {
            ++last->right;
            return;
        }
    }
    if (Cy_VGSpan* span = Append(x, x + 1, 0))
        span->covers[0] = cover;
}

void Cy_VGScanlineBand::AddSpan(int32_t left, int32_t right, uint8_t cover)
{
    // A cover of 0 has to be refused, since a span stored with it would be read as per-pixel.
    if (cover != 0 && left < right)
        Append(left, right, cover);
}

void Cy_VGScanlineBand::AddCoversStep(int32_t left, int32_t right, const uint8_t* covers, int step)
{
    // k counts the columns read; covers[k * step] is column left + k's.
    ptrdiff_t k = 0;
    const ptrdiff_t width = ptrdiff_t(right) - left;
    // Leading zeros are left out: covers 0, 0, 7, 9 from column 10 give a span [12, 14).
    while (k < width && covers[k * step] == 0)
        ++k;
    while (k < width) {
        // A span holds at most kMaxCovers columns, so a wider run is cut into adjoining spans.
        const ptrdiff_t n = std::min<ptrdiff_t>(width - k, Cy_VGSpan::kMaxCovers);
        Cy_VGSpan* span = Append(int32_t(left + k), int32_t(left + k + n), 0);
        if (!span)
            return;
        for (ptrdiff_t i = 0; i < n; ++i)
            span->covers[i] = covers[(k + i) * step];
        k += n;
    }
}

void Cy_VGScanlineBand::AddCovers(int32_t left, int32_t right, const uint8_t* covers)
{
    AddCoversStep(left, right, covers, 1);
}

void Cy_VGScanlineBand::AddCoversReversed(int32_t left, int32_t right, const uint8_t* covers)
{
    AddCoversStep(left, right, covers, -1);
}

void Cy_VGScanlineBand::AddSpanClipped(int32_t clipLeft, int32_t clipRight, int32_t left, int32_t right,
                                       uint8_t cover)
{
    AddSpan(std::max(left, clipLeft), std::min(right, clipRight), cover);
}

void Cy_VGScanlineBand::AddCoversClipped(int32_t clipLeft, int32_t clipRight, int32_t left, int32_t right,
                                         const uint8_t* covers)
{
    const int32_t from = std::max(left, clipLeft), to = std::min(right, clipRight);
    // covers belongs to column left, so it moves by the columns cut off: left = -4 clipped at 0
    // starts reading at covers + 4. The reversed variant moves back by 4 instead.
    if (from < to)
        AddCoversStep(from, to, covers + (ptrdiff_t(from) - left), 1);
}

void Cy_VGScanlineBand::AddCoversReversedClipped(int32_t clipLeft, int32_t clipRight, int32_t left, int32_t right,
                                                 const uint8_t* covers)
{
    const int32_t from = std::max(left, clipLeft), to = std::min(right, clipRight);
    if (from < to)
        AddCoversStep(from, to, covers - (ptrdiff_t(from) - left), -1);
}

// Adds the part of the run inside the mask, each column with the smaller of both covers. The
// caller keeps cursor between calls, so a row needs one sweep over the mask; runs must therefore
// come from left to right, with cursor starting at 0.
void Cy_VGScanlineBand::AddSpanMasked(const Cy_VGScanlineBand& mask, int32_t& cursor, int32_t left, int32_t right,
                                      uint8_t cover)
{
    if (left >= right)
        return;
    for (; cursor < mask.count; ++cursor) {
        const Cy_VGSpan& m = *mask.spans[cursor];
        if (m.right <= left)
            continue;
        if (m.left >= right)
            return;
        const int32_t from = std::max(left, m.left), to = std::min(right, m.right);
        if (!m.IsPerPixel()) {
            AddSpan(from, to, std::min(m.cover, cover));
        } else {
            for (int32_t x = from; x < to; ++x)
                AddCell(x, std::min(m.covers[x - m.left], cover));
        }
        // cursor stays on this mask span, because the next run may still fall within it.
        if (m.right >= right)
            return;
    }
}

void Cy_VGScanlineBand::AddCoversMaskedStep(const Cy_VGScanlineBand& mask, int32_t& cursor, int32_t left,
                                            int32_t right, const uint8_t* covers, int step)
{
    if (left >= right)
        return;
    for (; cursor < mask.count; ++cursor) {
        const Cy_VGSpan& m = *mask.spans[cursor];
        if (m.right <= left)
            continue;
        if (m.left >= right)
            return;
        const int32_t from = std::max(left, m.left), to = std::min(right, m.right);
        const uint8_t* source = covers + (ptrdiff_t(from) - left) * step;
        // Under a full mask the smaller cover is always the source's, so the run is taken over in
        // blocks, not cell by cell.
        if (m.cover == 255) {
            AddCoversStep(from, to, source, step);
        } else {
            for (int32_t x = from; x < to; ++x)
                AddCell(x, std::min(CoverAt(m, x), source[(ptrdiff_t(x) - from) * step]));
        }
        if (m.right >= right)
            return;
    }
}

void Cy_VGScanlineBand::AddCoversMasked(const Cy_VGScanlineBand& mask, int32_t& cursor, int32_t left, int32_t right,
                                        const uint8_t* covers)
{
    AddCoversMaskedStep(mask, cursor, left, right, covers, 1);
}

void Cy_VGScanlineBand::AddCoversReversedMasked(const Cy_VGScanlineBand& mask, int32_t& cursor, int32_t left,
                                                int32_t right, const uint8_t* covers)
{
    AddCoversMaskedStep(mask, cursor, left, right, covers, -1);
}

// With a = [0, 10) and b = [4, 6), both at cover 128, the result is [0, 4) at 128, two cells of
// 192, and [6, 10) at 128.
int32_t Cy_VGScanlineBand::MergeUnion(const Cy_VGScanlineBand& a, const Cy_VGScanlineBand& b)
{
    // x: every column before it is done; output never goes back before the
    // band's last span.
    int32_t x = count > 0 ? RightEdge() : INT32_MIN;
    int32_t ia = 0, ib = 0;
    for (;;) {
        // Afterwards both current spans end beyond x, so every round moves x forward and the loop
        // ends even if no span could be added.
        while (ia < a.count && a.spans[ia]->right <= x)
            ++ia;
        while (ib < b.count && b.spans[ib]->right <= x)
            ++ib;
        const Cy_VGSpan* sa = ia < a.count ? a.spans[ia] : nullptr;
        const Cy_VGSpan* sb = ib < b.count ? b.spans[ib] : nullptr;
        if (!sa && !sb)
            break;
        // A finished list counts as starting at INT32_MAX, which lets the other one run to its own
        // right end.
        const int32_t la = sa ? std::max(sa->left, x) : INT32_MAX;
        const int32_t lb = sb ? std::max(sb->left, x) : INT32_MAX;
        if (la != lb) {
            // One list alone, up to where the other one starts.
            const Cy_VGSpan& only = la < lb ? *sa : *sb;
            const int32_t from = std::min(la, lb);
            const int32_t to = std::min(only.right, std::max(la, lb));
            if (only.IsPerPixel())
                AddCovers(from, to, only.covers + (from - only.left));
            else
                AddSpan(from, to, only.cover);
            x = to;
        } else {
            const int32_t to = std::min(sa->right, sb->right);
            for (int32_t column = la; column < to; ++column)
                AddCell(column, UnionCover(CoverAt(*sa, column), CoverAt(*sb, column)));
            x = to;
        }
    }
    return RightEdge();
}

}  // namespace lumrt
