// The row tips of the IDE's lists (TiRowTips.h).
#include "lumdesignkit/controls/lists/TiRowTips.h"

#include "platform/window/WinUser.h"

#include <algorithm>

// Keeps tips in a map from row to text and answers tooltip requests from it. TiSetRowTip checks
// the row against the count given at that moment, while TiAnswerRowTip turns a tool id back into a
// row and reads through TiGetRowTip, where a row without a tip yields an empty text.
void TiInitRowTips(TiRowTipMap& tips) { tips.InitHashTable(17); }

int TiSetRowTip(TiRowTipMap& tips, int row, int rowCount, const CString& text)
{
    if (row < 0 || row >= rowCount)
        return -1;
    tips.SetAt(row, text);
    return row;
}

CString TiGetRowTip(const TiRowTipMap& tips, int row)
{
    CString text;
    tips.Lookup(row, text);
    return text;
}

BOOL TiAnswerRowTip(const TiRowTipMap& tips, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    if (info == nullptr)
        return FALSE;
    ::SendMessageW(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 32767);
    if (pNMHDR->idFrom == 0)
        return FALSE;
    const CString tip = TiGetRowTip(tips, static_cast<int>(pNMHDR->idFrom) - 1);
    constexpr int kBuffer = static_cast<int>(sizeof(info->szText) / sizeof(info->szText[0]));
    // A tip of 100 units is cut to 79, and the terminator takes index 79, the last one.
    const int units = std::min(tip.GetLength(), kBuffer - 1);
    std::copy_n(tip.GetString(), units, info->szText);
    info->szText[units] = u'\0';
    // Points at the request's own buffer, which outlives the local tip.
    info->lpszText = info->szText;
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}
