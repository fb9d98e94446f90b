// A scan-line band: a run of pixel rows that share one left-to-right list
// of coverage spans. Every rasteriser hands its coverage to the renderers
// in bands, and a coverage region is a list of them.
//
// A band owns its spans (they go back to s_SpanPool when it is released or
// refilled) and its pointer array. Spans are appended in increasing column
// order and never overlap. Bands take no lock: one band belongs to one
// caller at a time; only the two pools are shared between threads.
#pragma once

#include "lumengine/graphics/bands/Cy_VGBlockPool.h"
#include "lumengine/graphics/bands/Cy_VGSpan.h"

#include <cstdint>

namespace lumrt {

struct Cy_VGScanlineBand {
    // The process-wide pools of span records and of band records.
    static Cy_VGBlockPool s_SpanPool;
    static Cy_VGBlockPool s_BandPool;

    int32_t top;     // first row
    int32_t bottom;  // row after the last one
    int32_t count;   // spans in use
    int32_t capacity;
    Cy_VGSpan** spans;

    // A band from s_BandPool, cleared; null only when memory ran out.
    static Cy_VGScanlineBand* Allocate();

    void Clear();
    // Gives every span back to s_SpanPool and keeps the pointer array, so a
    // band refilled row after row allocates nothing once grown.
    void GiveSpansBack();
    // Gives every span back and frees the pointer array.
    void Release();
    // Release, and with bit 0 of flags set, the band itself goes back to
    // s_BandPool.
    void ReleaseAndFree(int flags);
    // Makes room for at least n spans, keeping those held.
    void ReserveSpans(int32_t n);

    void CopyFrom(const Cy_VGScanlineBand& other);
    bool IsSameAs(const Cy_VGScanlineBand& other) const;

    // Cells arrive in increasing column order: one left of the last span's
    // right edge is dropped.
    void AddCell(int32_t x, uint8_t cover);
    // A new uniform span, never merged with the one before it.
    void AddSpan(int32_t left, int32_t right, uint8_t cover);
    // The covers of [left, right), covers[0] being column left's; leading
    // zeros are skipped, the rest goes in per-pixel spans of at most
    // Cy_VGSpan::kMaxCovers pixels, zeros inside included.
    void AddCovers(int32_t left, int32_t right, const uint8_t* covers);
    // As AddCovers, with column left + k's cover at covers[-k] (mirrored
    // sources).
    void AddCoversReversed(int32_t left, int32_t right, const uint8_t* covers);

    void AddSpanClipped(int32_t clipLeft, int32_t clipRight, int32_t left, int32_t right, uint8_t cover);
    void AddCoversClipped(int32_t clipLeft, int32_t clipRight, int32_t left, int32_t right, const uint8_t* covers);
    void AddCoversReversedClipped(int32_t clipLeft, int32_t clipRight, int32_t left, int32_t right,
                                  const uint8_t* covers);

    // The range at its cover(s), each pixel at the smaller of its own and
    // the mask band's cover. cursor indexes the mask's spans and is left on
    // the span that reached the range's right edge, so the next range of
    // the same row starts there: one pass over the mask per band.
    void AddSpanMasked(const Cy_VGScanlineBand& mask, int32_t& cursor, int32_t left, int32_t right, uint8_t cover);
    void AddCoversMasked(const Cy_VGScanlineBand& mask, int32_t& cursor, int32_t left, int32_t right,
                         const uint8_t* covers);
    void AddCoversReversedMasked(const Cy_VGScanlineBand& mask, int32_t& cursor, int32_t left, int32_t right,
                                 const uint8_t* covers);

    // Appends the union of a's and b's spans: a pixel covered by both gets
    // a + b - ((a * b + 255) >> 8). Returns the column after the last pixel
    // appended (the band's previous right edge, or 0 for an empty band, when
    // nothing was).
    int32_t MergeUnion(const Cy_VGScanlineBand& a, const Cy_VGScanlineBand& b);

private:
    Cy_VGSpan* LastSpan() const { return count > 0 ? spans[count - 1] : nullptr; }
    int32_t RightEdge() const { return count > 0 ? spans[count - 1]->right : 0; }
    // A fresh span appended to the list, or null (nothing appended) when
    // memory ran out.
    Cy_VGSpan* Append(int32_t left, int32_t right, uint8_t cover);
    // AddCovers and AddCoversReversed: step is +1 or -1.
    void AddCoversStep(int32_t left, int32_t right, const uint8_t* covers, int step);
    void AddCoversMaskedStep(const Cy_VGScanlineBand& mask, int32_t& cursor, int32_t left, int32_t right,
                             const uint8_t* covers, int step);
};

}  // namespace lumrt
