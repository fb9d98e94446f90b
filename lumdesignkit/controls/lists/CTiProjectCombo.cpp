// CTiProjectCombo (CTiProjectCombo.h).
#include "lumdesignkit/controls/lists/CTiProjectCombo.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "platform/window/WinControls.h"

// Draws each entry in two weights made from one font: DrawItem copies the description of the
// control's font, builds a bold version for the text before the first blank and a normal one for
// the rest. It works on the device context handed in by the draw request, so text colour,
// background colour, mode and font are all put back before it lets go of that context. The other
// two overrides leave heights and order alone.
LUM_IMPLEMENT_DYNCREATE(CTiProjectCombo, CXTFlatComboBox)

CTiProjectCombo::CTiProjectCombo() = default;

CTiProjectCombo::~CTiProjectCombo() = default;

void CTiProjectCombo::MeasureItem(LPMEASUREITEMSTRUCT) {}

int CTiProjectCombo::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

void CTiProjectCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const CRect rect(lpDrawItemStruct->rcItem);
    CRect textRect = rect;
    textRect.left += 2;
    textRect.top += 2;
    CDC dc;
    if (!dc.Attach(lpDrawItemStruct->hDC))
        return;
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const COLORREF oldText = dc.SetTextColor(selected ? kSelectedText : ::GetSysColor(COLOR_WINDOWTEXT));
    const COLORREF back = ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    const COLORREF oldBack = dc.SetBkColor(back);
    dc.FillSolidRect(&rect, back);

    LOGFONTW face{};
    if (CFont* font = GetFont())
        font->GetLogFont(&face);
    face.lfWeight = FW_BOLD;
    CFont bold;
    bold.CreateFontIndirect(&face);
    CFont* oldFont = dc.SelectObject(&bold);
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    // An item id of -1 stands for an empty combo: the ground is painted, but there is no text to
    // fetch.
    if (index != -1) {
        CString text;
        GetLBText(index, text);
        // "Button00 (Button)" gives blank 8, head "Button00" and the rest " (Button)".
        const int blank = text.Find(u' ');
        const CString head = blank >= 0 ? text.Left(blank) : text;
        const int oldMode = dc.SetBkMode(TRANSPARENT);
        constexpr UINT kFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
        dc.DrawText(head, &textRect, kFormat);
        // Measured while the bold font is still selected; the normal font would give a smaller
        // width and the two parts could overlap.
        const int headWidth = dc.GetTextExtent(head).cx;
        if (blank >= 0) {
            face.lfWeight = FW_NORMAL;
            CFont normal;
            normal.CreateFontIndirect(&face);
            dc.SelectObject(&normal);
            TEXTMETRICW metrics{};
            dc.GetTextMetrics(&metrics);
            textRect.left += headWidth + 2 * metrics.tmAveCharWidth;
            dc.DrawText(text.Mid(blank), &textRect, kFormat);
            // A font must not be deleted while it is selected, and normal ends with this block, so
            // bold goes back in first.
            dc.SelectObject(&bold);
        }
        dc.SetBkMode(oldMode);
    }
    dc.SelectObject(oldFont);
    dc.SetTextColor(oldText);
    dc.SetBkColor(oldBack);
    dc.Detach();
}
