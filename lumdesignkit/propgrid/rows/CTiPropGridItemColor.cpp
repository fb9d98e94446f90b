// The colour row: reads and writes colour texts (values/TiPropColorText),
// keeps the named-colour list with its swatches, turns typed numbers and
// hex digits into the "#" form, opens the colour dialog for "Custom ..."
// and keeps the opacity child equal to the colour's alpha.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignkit/propgrid/values/TiPropColorText.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lummfc/dialog/CColorDialog.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <string>

LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemColor, CTiPropGridItem)

namespace {

constexpr UINT kColorFlags = xtpGridItemHasEdit | xtpGridItemHasComboButton;
constexpr int kSwatchWidth = 13;
constexpr int kSwatchInset = 2;
constexpr int kTextIndent = 20;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kLightGrey = 0xC0C0C0;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
const char16_t kCustomEntry[] = u"Custom ...";
const char16_t kGradationEntry[] = u"@gradation";

bool IsSystemColor(uint32_t colour) { return colour != kTiNoColor && (colour >> 24) == kTiSystemColorTag; }

// The swatch fill of a colour: white for none, transparent and the
// gradation marker, the scheme's colour for system colours.
COLORREF FillOf(uint32_t colour)
{
    if (colour == 0 || colour == kTiGradationColor)
        return kWhite;
    if (IsSystemColor(colour))
        return static_cast<COLORREF>(GetSysColor(static_cast<int>(colour & 0xFFFFFF)));
    return static_cast<COLORREF>(colour & 0xFFFFFF);
}

template <class T>
T* ObjectOf(DWORD_PTR data)
{
    return data ? dynamic_cast<T*>(reinterpret_cast<Cy_Object*>(data)) : nullptr;
}

} // namespace

CTiPropGridItemColor::CTiPropGridItemColor(const CString& strCaption, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(strCaption, lpszValue, pBindString)
{
    InitColor();
}

CTiPropGridItemColor::CTiPropGridItemColor(UINT nID, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(nID, lpszValue, pBindString)
{
    InitColor();
}

CTiPropGridItemColor::~CTiPropGridItemColor() = default;

void CTiPropGridItemColor::InitColor() { SetFlags(kColorFlags); }

CTiPropGridItemNumber* CTiPropGridItemColor::OpacityRow() const
{
    CTiPropGridItem* first = HasChilds() ? GetChildAt(0) : nullptr;
    return LUM_DYNAMIC_DOWNCAST(CTiPropGridItemNumber, first);
}

uint32_t CTiPropGridItemColor::GetColorValue(const CString* pText) const
{
    const CString text = pText ? *pText : GetValue();
    if (!text.IsEmpty() && text[0] == u'#')
        return TiReadHexColor(text);
    const int index = GetConstraints()->FindConstraint(text, TRUE);
    return index < 0 ? kTiNoColor : static_cast<uint32_t>(GetConstraints()->GetConstraintAt(index)->m_dwData);
}

int CTiPropGridItemColor::SetCurrentColor(uint32_t colour)
{
    SetValue(TiWriteHexColor(colour));
    return 1;
}

int CTiPropGridItemColor::GetColorIdx(uint32_t colour) const
{
    const CXTPPropertyGridItemConstraints* list = GetConstraints();
    for (int i = 0; i < list->GetCount(); ++i)
        if (static_cast<uint32_t>(list->GetConstraintAt(i)->m_dwData) == colour)
            return i;
    return -1;
}

int CTiPropGridItemColor::GetColorIdx(const CString& strText) const
{
    if (strText.IsEmpty())
        return -1;
    const int named = GetConstraints()->FindConstraint(strText, TRUE);
    return named >= 0 ? named : GetColorIdx(GetColorValue(&strText));
}

int CTiPropGridItemColor::SetColorIdx(const CString& strText)
{
    int index = GetConstraints()->FindConstraint(strText, TRUE);
    if (index < 0 && !strText.IsEmpty() && strText[0] == u'#')
        index = GetColorIdx(TiReadHexColor(strText));
    GetConstraints()->SetCurrent(index);
    return GetConstraints()->GetCurrent();
}

void CTiPropGridItemColor::SetDefaultColor(uint32_t colour, int bFirstEntry)
{
    m_clrDefault = colour;
    CXTPPropertyGridItemConstraints* list = GetConstraints();
    if (!bFirstEntry || list->GetCount() == 0)
        return;
    StoreValue(list->GetAt(0));
    list->GetConstraintAt(0)->m_dwData = kTiNoColor;
}

void CTiPropGridItemColor::SetGradationItem(int bGradation)
{
    m_bGradationItem = bGradation;
    if (bGradation)
        GetConstraints()->InsertConstraint(1, kGradationEntry, kTiGradationColor);
}

void CTiPropGridItemColor::CheckDefault()
{
    m_bShowsDefault = GetValue().IsEmpty() ? 1 : 0;
    if (const Cy_Color* colour = ObjectOf<Cy_Color>(GetItemData()))
        m_bShowsDefault = colour->ChkDefault();
}

void CTiPropGridItemColor::AddHtmlColorTable()
{
    CXTPPropertyGridItemConstraints* list = GetConstraints();
    list->RemoveAll();
    for (int i = 0; i < g_Enum_NamedColor.GetCount(); ++i) {
        const Cy_StyleEnumInfo::Entry* entry = g_Enum_NamedColor.GetAt(i);
        if (entry && entry->flag != 1)
            list->AddConstraint(CString::FromUtf8(entry->name), TiSwapRedBlue(static_cast<uint32_t>(entry->value)));
    }
    list->AddConstraint(kCustomEntry, kTiNoColor);
    // A background's colour (the row's own object or its parent row's) and
    // a bar colour may be a gradation.
    const CTiPropGridItem* parent = GetParentItem();
    const bool background = ObjectOf<Cy_BackGround>(GetItemData()) ||
                            (parent && ObjectOf<Cy_BackGround>(parent->GetItemData()));
    if (GetPropGrid() && (background || GetName().CompareNoCase(u"barcolor") == 0))
        SetGradationItem(1);
}

void CTiPropGridItemColor::SetValue(const CString& strValue)
{
    StoreValue(strValue);
    CTiPropGridItemNumber* opacity = OpacityRow();
    CString trimmed = strValue;
    trimmed.Trim();
    if (trimmed.IsEmpty()) {
        if (opacity)
            opacity->SetValue(u"255");
        GetConstraints()->SetCurrent(-1);
        m_bShowsDefault = 1;
        StoreValue(CString());
        return;
    }
    m_bShowsDefault = 0;
    if (opacity && opacity->IsVisible()) {
        const uint32_t colour = GetColorValue(&trimmed);
        opacity->SetValue(CString::FromUtf8(std::to_string(colour == kTiNoColor ? 255u : colour >> 24)));
    }
    if (SetColorIdx(trimmed) >= 0 && (IsSelected() || GetInplaceEdit().GetItem() == this))
        GetInplaceEdit().HideWindow();
}

void CTiPropGridItemColor::OnValueChanged(CString strValue)
{
    CTiPropGrid* grid = GetPropGrid();
    if (!CXTPPropertyGridItem::GetGrid() || !grid)
        return;
    if (!GetPlaceholder().IsEmpty() && GetPlaceholder().CompareNoCase(strValue) == 0)
        return;
    if (grid->m_bLoading) {
        SetValue(strValue);
        return;
    }
    const uint32_t colour = GetColorValue(&strValue);
    CTiPropGridItemNumber* opacity = OpacityRow();
    if (opacity && colour != GetCurrentColor())
        opacity->SetVisible(colour != 0 && colour != kTiGradationColor);
    if (TiHasValuePrefix(strValue) && GetInplaceEdit().GetItem() == this) {
        CRect rc = GetValueRect();
        rc.DeflateRect(2, 2);
        GetInplaceEdit().MoveWindow(rc);
    }
    SetValue(strValue);
    RepaintView();
    Notify(XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(this));
}

BOOL CTiPropGridItemColor::OnRequestEdit()
{
    const CString value = GetValue();
    m_strEditStart = value;
    if (m_bShowsDefault && value.IsEmpty())
        return TRUE;
    const CXTPPropertyGridItemConstraints* list = GetConstraints();
    int index = list->GetCurrent();
    if (index < 0)
        index = GetColorIdx(value);
    SetEditText(index >= 0 && list->GetAt(index) == value ? list->GetAt(index) : value);
    return TRUE;
}

void CTiPropGridItemColor::OnSelect()
{
    // The kit reselects the row after a commit; a chosen name stays shown
    // as the swatch and its text until the row is selected again.
    const bool keepHidden = m_bEntryChosen != 0;
    m_bEntryChosen = 0;
    if (!(GetFlags() & xtpGridItemHasEdit) || keepHidden) {
        GetInplaceEdit().HideWindow();
        return;
    }
    CXTPPropertyGridView* view = CXTPPropertyGridItem::GetGrid();
    if (!view || !view->GetSafeHwnd())
        return;
    CRect rc = GetValueRect();
    CXTPPropertyGridInplaceButtons* buttons = GetInplaceButtons();
    for (int i = 0; buttons && i < buttons->GetCount(); ++i)
        if (!buttons->GetAt(i)->GetRect().IsRectEmpty())
            rc.right = std::min(rc.right, buttons->GetAt(i)->GetRect().left);
    if (!TiHasValuePrefix(GetValue()))
        rc.left += kTextIndent;
    m_strEditStart = GetValue();
    CXTPPropertyGridInplaceEdit& edit = GetInplaceEdit();
    edit.Create(this, CRect(rc.left + 1, rc.top + 1, rc.right, rc.bottom));
    edit.SetWindowText(GetValue());
    edit.SetValue(GetValue());
    edit.SetReadOnly(GetReadOnly() || GetConstraintEdit());
}

BOOL CTiPropGridItemColor::OnAfterEdit(CString& strValue)
{
    if (CheckBindEditing(strValue))
        return TRUE;
    CString text = strValue;
    text.Trim();
    CString typed;
    if (text == kCustomEntry) {
        CColorDialog dialog(GetCurrentColor() & 0xFFFFFF, 0, CXTPPropertyGridItem::GetGrid());
        if (dialog.DoModal() != IDOK)
            return FALSE;
        text = TiWriteHexColor(static_cast<uint32_t>(dialog.GetColor() & 0xFFFFFF) | 0xFF000000u);
    } else if (text.IsEmpty()) {
        GetConstraints()->SetCurrent(-1);
    } else if (SetColorIdx(text) >= 0) {
        GetInplaceEdit().HideWindow();
        m_bEntryChosen = 1;
    } else if (TiTypedColorText(text, typed)) {
        text = typed;
    } else if (text.GetLength() > 5 && TiHasValuePrefix(strValue)) {
        text = TiNormaliseValuePrefix(text);
        GetConstraints()->SetCurrent(-1);
    } else {
        text = m_strEditStart;
    }
    strValue = text;
    return TRUE;
}

void CTiPropGridItemColor::DrawSwatch(CDC& dc, CRect rc, uint32_t colour, bool grey) const
{
    CRect swatch(rc.left + kSwatchInset, rc.top + kSwatchInset, rc.left + kSwatchInset + kSwatchWidth,
                 rc.bottom - kSwatchInset);
    dc.FillSolidRect(&swatch, FillOf(colour));
    const COLORREF frame = grey ? kLightGrey : kBlack;
    dc.Draw3dRect(&swatch, frame, frame);
}

BOOL CTiPropGridItemColor::OnDrawItemValue(CDC& dc, CRect rcValue)
{
    const CString value = GetValue();
    dc.SetBkMode(TRANSPARENT);
    if (TiHasValuePrefix(value)) {
        dc.DrawText(value, &rcValue, kTextFormat);
        return TRUE;
    }
    const uint32_t colour = GetCurrentColor();
    const bool grey = m_bShowsDefault || value.IsEmpty() || colour == 0 || colour == kTiGradationColor;
    DrawSwatch(dc, rcValue, colour, grey);
    if ((value.IsEmpty() || m_bShowsDefault) && colour == kTiNoColor)
        return TRUE;
    CRect text = rcValue;
    text.left += kTextIndent;
    dc.DrawText(value, &text, kTextFormat);
    return TRUE;
}

void CTiPropGridItemColor::OnDrawItemConstraint(CDC* pDC, CXTPPropertyGridItemConstraint* pConstraint, CRect rc,
                                                BOOL bSelected)
{
    if (!pDC || !pConstraint)
        return;
    const CXTPPropertyGridItemConstraints* list = GetConstraints();
    pDC->FillSolidRect(&rc, GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    pDC->SetTextColor(GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    pDC->SetBkMode(TRANSPARENT);
    const int index = pConstraint->GetIndex();
    const bool last = index == list->GetCount() - 1;
    const bool plain = index <= 0 || (m_bGradationItem && index == 1) || last;
    uint32_t colour = static_cast<uint32_t>(pConstraint->m_dwData);
    if (colour == kTiNoColor)
        colour = IsSystemColor(m_clrDefault) ? m_clrDefault : kWhite;
    DrawSwatch(*pDC, rc, plain ? kWhite : colour, plain);
    CRect text = rc;
    text.left += kTextIndent;
    if (!last) {
        pDC->DrawText(pConstraint->m_strConstraint, &text, kTextFormat);
        return;
    }
    LOGFONTW font{};
    CFont* current = pDC->GetCurrentFont();
    CFont bold;
    if (current && current->GetLogFont(&font)) {
        font.lfWeight = FW_BOLD;
        bold.CreateFontIndirect(&font);
    }
    CFont* previous = bold.GetSafeHandle() ? pDC->SelectObject(&bold) : nullptr;
    pDC->DrawText(pConstraint->m_strConstraint, &text, kTextFormat);
    if (previous)
        pDC->SelectObject(previous);
}
