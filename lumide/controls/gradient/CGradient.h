// CGradient: a colour gradient over [0, 1] as the gradient editor shows and
// edits it: a start colour at 0.0, an end colour at 1.0, pegs between them
// kept sorted by position, one of ten interpolation methods, an optional
// quantisation into equal bands and an optional background colour that
// replaces the first entry of a colour table.
//
// Peg indices, shared with the editor control and its notifications:
//   0 .. count-1  the peg at that place in the sorted array
//   -1 no peg, -2 the end peg, -3 the start peg, -4 the background peg
// An index outside what an operation accepts is a caller error, answered
// with CInvalidArgException. Only the colours of the start, end and
// background pegs are used; their positions are kept but never read.
// Gradients are not copied (nothing needs to).
#pragma once

#include "lumide/controls/gradient/CPeg.h"
#include "lumide/controls/gradient/GradientInterpolation.h"
#include "lumstrings/collections/CArray.h"

class CPalette;

class CGradient : public CObject {
    LUM_DECLARE_DYNCREATE(CGradient)

public:
    enum : int { kNoPeg = -1, kEndPeg = -2, kStartPeg = -3, kBackgroundPeg = -4 };

    CGradient();
    ~CGradient() override = default;
    CGradient(const CGradient&) = delete;
    CGradient& operator=(const CGradient&) = delete;

    void Serialize(CArchive& ar) override;

    int PegCount() const { return static_cast<int>(m_pegs.GetSize()); }
    CPeg PegAt(int index) const;
    int InsertPeg(COLORREF colour, float position);
    int InsertPeg(const CPeg& peg) { return InsertPeg(peg.colour, peg.position); }
    int ChangePeg(int index, COLORREF colour, float position);
    int ChangePeg(int index, const CPeg& peg) { return ChangePeg(index, peg.colour, peg.position); }
    void DeletePeg(int index);
    void DeleteAllPegs() { m_pegs.RemoveAll(); }
    void SortPegs();
    int SegmentAt(float position) const;
    int FindPegById(uint32_t id) const;

    COLORREF ColourAt(float position) const;
    // n entries of three bytes each, blue, green, red; nothing for n <= 0.
    void FillColourTable(BYTE* buffer, int n) const;
    void FillColourTable256(BYTE* buffer) const { FillColourTable(buffer, 256); }
    // A 256-entry logical palette of the gradient replaces the palette's.
    void BuildPalette(CPalette& palette) const;

    COLORREF GetStartPegColour() const { return m_start.colour; }
    void SetStartPegColour(COLORREF colour) { m_start.colour = colour; }
    COLORREF GetEndPegColour() const { return m_end.colour; }
    void SetEndPegColour(COLORREF colour) { m_end.colour = colour; }
    // Stored and handed back (the style editor keeps 100.0 there); no
    // colour computation reads it.
    void SetEndPegPosition(float position) { m_end.position = position; }
    COLORREF GetBackgroundColour() const { return m_background.colour; }
    void SetBackgroundColour(COLORREF colour) { m_background.colour = colour; }
    int GetUseBackground() const { return m_useBackground; }
    void SetUseBackground(int use) { m_useBackground = use; }
    int GetQuantization() const { return m_quantization; }
    void SetQuantization(int bands) { m_quantization = bands; }
    int GetInterpolationMethod() const { return m_method; }
    void SetInterpolationMethod(int method);

private:
    float Quantize(float position) const;
    // Steps shared by ColourAt and FillColourTable once the position is
    // inside [0, 1] and quantised. SpanAt names the two colours that blend
    // there: span k runs from the k-th of (start, pegs..., end) to the
    // next. `segment` is where the search among the pegs starts (-1: from
    // scratch) and where it ended.
    int SpanAt(float position, int& segment) const;
    lumide::gradient::SegmentBlend BlendOfSpan(int span) const;
    int SortAndFind(uint32_t id);

    CArray<CPeg, const CPeg&> m_pegs;
    CPeg m_start;
    CPeg m_end;
    CPeg m_background;
    int m_useBackground = 0;
    int m_quantization = -1;
    int m_method = 4;
};
