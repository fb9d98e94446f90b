// The gradient editor's tip texts: a tip format holds one line a kind of
// tip (0 the drag tip, 1 pegs, 2 the start square, 3 the end square, 4 the
// bar) with placeholders a peg fills in, and the hover tips one paint
// registers, planned here without a window.
//
// Placeholders, replaced in this order: "&&" by "&", "&SELPOS" by the
// position ("%.2f", a fraction), "&HEXR", "&HEXG", "&HEXB" by the bytes in
// two hex digits, "&FLOATR", "&FLOATG", "&FLOATB" by each byte / 255.0
// ("%0.3f"), and "&R", "&G", "&B" by the bytes in decimal. Because "&&"
// goes first, "&&R" shows the red value.
#pragma once

#include "lumide/controls/gradient/GradientGeometry.h"
#include "lumstrings/strings/CString.h"

#include <vector>

namespace lumide::gradient {

// Line n (from 0) of the format without its line feed; empty when the
// format has fewer lines.
CString TipLine(const CString& format, int n);
void FillTipText(CString& text, const CPeg& peg);

// One hover tip: its tool id (i + 6 for peg i, 1 and 2 the start square on
// sides B and A, 3 and 4 the end square, 5 the bar), rectangle and text.
struct HoverTip {
    UINT id = 0;
    RECT rect{};
    CString text;
};
// The tips one pass registers for the gradient under that format: none for
// an empty format; a tip for each peg on each shown side (A before B),
// then the squares' and the bar's when their lines are not empty.
std::vector<HoverTip> PlanHoverTips(const GradientGeometry& geometry, const CGradient& gradient,
                                    const CString& format);

}  // namespace lumide::gradient
