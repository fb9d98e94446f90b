// Tip lines, their placeholders and the hover tips of one pass.
#include "lumide/controls/gradient/GradientTipText.h"

#include <cstdio>

namespace lumide::gradient {
namespace {

template <class... Args>
CString Printf(const char* format, Args... args)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return CString(buffer);
}

void ReplaceAll(CString& text, const char16_t* placeholder, const CString& value)
{
    text.Replace(placeholder, static_cast<const char16_t*>(value));
}

}  // namespace

CString TipLine(const CString& format, int n)
{
    int start = 0;
    for (int line = 0; line < n; ++line) {
        int feed = format.Find(u'\n', start);
        if (feed < 0)
            return CString();
        start = feed + 1;
    }
    if (start >= format.GetLength())
        return CString();
    int feed = format.Find(u'\n', start);
    return feed < 0 ? format.Mid(start) : format.Mid(start, feed - start);
}

void FillTipText(CString& text, const CPeg& peg)
{
    unsigned red = peg.colour & 0xFF;
    unsigned green = (peg.colour >> 8) & 0xFF;
    unsigned blue = (peg.colour >> 16) & 0xFF;
    ReplaceAll(text, u"&&", CString(u"&"));
    ReplaceAll(text, u"&SELPOS", Printf("%.2f", static_cast<double>(peg.position)));
    ReplaceAll(text, u"&HEXR", Printf("%2.2X", red));
    ReplaceAll(text, u"&HEXG", Printf("%2.2X", green));
    ReplaceAll(text, u"&HEXB", Printf("%2.2X", blue));
    ReplaceAll(text, u"&FLOATR", Printf("%0.3f", red / 255.0));
    ReplaceAll(text, u"&FLOATG", Printf("%0.3f", green / 255.0));
    ReplaceAll(text, u"&FLOATB", Printf("%0.3f", blue / 255.0));
    ReplaceAll(text, u"&R", Printf("%u", red));
    ReplaceAll(text, u"&G", Printf("%u", green));
    ReplaceAll(text, u"&B", Printf("%u", blue));
}

std::vector<HoverTip> PlanHoverTips(const GradientGeometry& geometry, const CGradient& gradient,
                                    const CString& format)
{
    std::vector<HoverTip> tips;
    if (format.IsEmpty())
        return tips;
    CString pegLine = TipLine(format, 1);
    for (int i = 0; i < gradient.PegCount(); ++i) {
        CString text = pegLine;
        FillTipText(text, gradient.PegAt(i));
        for (int side : {kSideA, kSideB})
            if (geometry.SideShown(side))
                tips.push_back({static_cast<UINT>(i + 6), geometry.PegRect(i, side), text});
    }
    auto addSquare = [&](int line, int index, UINT idB) {
        // The start square shows position 0.0, the end square the end peg.
        CPeg peg = gradient.PegAt(index);
        if (index == CGradient::kStartPeg)
            peg.position = 0.0f;
        CString text = TipLine(format, line);
        FillTipText(text, peg);
        if (text.IsEmpty())
            return;
        if (geometry.SideShown(kSideB))
            tips.push_back({idB, geometry.PegRect(index, kSideB), text});
        if (geometry.SideShown(kSideA))
            tips.push_back({idB + 1, geometry.PegRect(index, kSideA), text});
    };
    addSquare(2, CGradient::kStartPeg, 1);
    addSquare(3, CGradient::kEndPeg, 3);
    CString barLine = TipLine(format, 4);
    if (!barLine.IsEmpty())
        tips.push_back({5, geometry.TipBarRect(), barLine});
    return tips;
}

}  // namespace lumide::gradient
