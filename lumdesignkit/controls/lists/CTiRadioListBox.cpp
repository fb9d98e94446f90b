// CTiRadioListBox (CTiRadioListBox.h).
#include "lumdesignkit/controls/lists/CTiRadioListBox.h"

#include "platform/window/WinControls.h"

// Keeps an entry's check state in a record stored as its item data and paints the mark with the
// visual style's radio part. SetCheck writes the record and has the mark redrawn;
// PreDrawItemThemed maps the state through ThemeState, measures the part and draws it. It answers
// false when the style cannot be used or the drawing fails.
LUM_IMPLEMENT_DYNCREATE(CTiRadioListBox, CXTPCheckListBox)

void CTiRadioListBox::SetCheck(int nIndex, int nCheck)
{
    if (nCheck == 2 && (m_nStyle == BS_CHECKBOX || m_nStyle == BS_AUTOCHECKBOX || m_nStyle == BS_RADIOBUTTON))
        return;
    if (m_hWnd == nullptr)
        return;
    // Asks the list box itself, past the message handlers of the class, so raw is the stored
    // record pointer or LB_ERR for an index without an entry.
    const LRESULT raw = DefWindowProc(LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0);
    if (raw == LB_ERR)
        return;
    auto* record = reinterpret_cast<XTP_CHECKLIST_DATA*>(raw);
    if (record == nullptr) {
        // The list owns the record from here and frees it with the entry.
        record = new XTP_CHECKLIST_DATA;
        record->m_nCheck = 0;
        record->m_bEnabled = TRUE;
        record->m_dwUserData = 0;
    }
    record->m_nCheck = nCheck;
    DefWindowProc(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(record));
    InvalidateCheck(nIndex);
}

int CTiRadioListBox::ThemeState(int nCheck, bool bEnabled)
{
    switch (nCheck) {
    case 0:
        return bEnabled ? RBS_UNCHECKEDNORMAL : RBS_UNCHECKEDDISABLED;
    case 1:
        return bEnabled ? RBS_CHECKEDNORMAL : RBS_CHECKEDDISABLED;
    case 2:
        return bEnabled ? RBS_MIXEDNORMAL : RBS_MIXEDDISABLED;
    default:
        return 0;
    }
}

bool CTiRadioListBox::PreDrawItemThemed(CDC* pDC, DRAWITEMSTRUCT& drawItem, int nCheck, int cyItem)
{
    // The theme is opened at the first drawing and kept in m_theme for later ones.
    if (!m_theme.IsAppThemeReady() && !m_theme.OpenThemeData(m_hWnd, u"BUTTON"))
        return false;
    const int index = static_cast<int>(drawItem.itemID);
    const int state = ThemeState(nCheck, IsWindowEnabled() && IsEnabled(index));
    SIZE size{};
    if (m_theme.GetThemePartSize(pDC, BP_RADIOBUTTON, state, nullptr, TS_TRUE, &size) != S_OK)
        return false;
    const CRect item(drawItem.rcItem);
    // A 13 high mark in a 20 high entry leaves 7 and moves down by 3; a mark higher than the entry
    // stays at its top.
    const int gap = cyItem - size.cy;
    CRect mark(item.left + 1, item.top, item.left + 1 + size.cx, item.top + size.cy);
    if (gap >= 0)
        mark.OffsetRect(0, gap / 2);
    CRect cut = item;
    cut.right = cut.left + size.cx + 2;
    const CRect place = OnGetCheckPosition(cut, mark);
    return m_theme.DrawThemeBackground(pDC, BP_RADIOBUTTON, state, &place) == S_OK;
}
