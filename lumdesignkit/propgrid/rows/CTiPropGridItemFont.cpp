// The font row: the value is a font text (values/TiPropFontText) kept in
// step with a logical font. A typed text that reads as the engine's
// default font stores the empty value; any other text is stored as typed.
// The "..." button opens the font dialog through the grid's dialog entry.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "lumdesignkit/propgrid/values/TiPropFontText.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"

#include "lumbase/value/Cy_Variant.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/MessageBox.h"

// Keeps two forms of one font, the text in the base row's value and the LOGFONTW behind m_pFont.
// SetFont goes from font to text and SetValue from text to font, both using m_bAntiAlias and the
// screen's resolution. Typed texts pass through OnAfterEdit, which may rewrite or refuse them, and
// a font chosen in OnFontButton goes through the same check before the change is reported.
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemFont, CTiPropGridItemDialog)

namespace {

// Both prefixes are five characters long, so a minimum of six asks for something after them:
// "expr:" alone is no expression, "expr:a" is.
constexpr int kPrefixedMinimum = 6;
const char16_t kDefaultFace[] = u"Default";

bool HasExpressionPrefix(const CString& text)
{
    const CString head = text.Left(5);
    return text.GetLength() >= kPrefixedMinimum && (head.CompareNoCase(u"expr:") == 0 || head.CompareNoCase(u"EXPR(") == 0);
}

} // namespace

CTiPropGridItemFont::CTiPropGridItemFont(const CString& strCaption, const LOGFONTW& font)
    : CTiPropGridItemDialog(strCaption), m_pFont(std::make_unique<LOGFONTW>())
{
    SetFont(font);
    // The default is read back from the row, so it must follow SetFont; a row built this way
    // starts out equal to its default.
    SetDefaultValue(GetValue());
    m_strFontText = GetValue();
}

CTiPropGridItemFont::CTiPropGridItemFont(const CString& strCaption, const LOGFONTW& font, const LOGFONTW& defaultFont)
    : CTiPropGridItemDialog(strCaption), m_pFont(std::make_unique<LOGFONTW>())
{
    SetFont(font);
    SetDefaultValue(LogFontToString(defaultFont));
    if (IsDefaultFont(GetValue()))
        StoreValue(CString());
}

int CTiPropGridItemFont::ScreenPixelsPerInch()
{
    CWindowDC screen(static_cast<HWND>(nullptr));
    const int ppi = screen.GetDeviceCaps(LOGPIXELSY);
    // A null window gives the device context of the whole screen; should it report no usable
    // resolution, 96 keeps the size conversion away from zero.
    return ppi > 0 ? ppi : 96;
}

CString CTiPropGridItemFont::LogFontToString(const LOGFONTW& font) const
{
    return TiFontToText(font, m_bAntiAlias, ScreenPixelsPerInch());
}

void CTiPropGridItemFont::SetFont(const LOGFONTW& font)
{
    *m_pFont = font;
    StoreValue(LogFontToString(font));
}

void CTiPropGridItemFont::GetFont(LOGFONTW* pFont) const
{
    if (!pFont)
        return;
    if (!GetValue().IsEmpty()) {
        *pFont = *m_pFont;
        return;
    }
    *pFont = LOGFONTW{};
    // Copies the seven letters without a terminator; the record was zeroed just before, which ends
    // the name.
    for (int i = 0; kDefaultFace[i]; ++i)
        pFont->lfFaceName[i] = kDefaultFace[i];
}

void CTiPropGridItemFont::GetDefaultFont(LOGFONTW* pFont)
{
    if (!pFont)
        return;
    if (GetDefaultValue().IsEmpty() || !Decode(GetDefaultValue(), *pFont))
        *pFont = LOGFONTW{};
}

void CTiPropGridItemFont::SetColor(COLORREF colour)
{
    m_clrSwatch = colour;
    RepaintView();
}

bool CTiPropGridItemFont::IsDefaultFont(const CString& strText) const
{
    CString bare = strText;
    bare.Remove(u' ');
    return !GetDefaultValue().IsEmpty() && bare.CompareNoCase(u"Default,-1") != 0;
}

bool CTiPropGridItemFont::Decode(const CString& strText, LOGFONTW& font)
{
    return TiFontFromText(strText, ScreenPixelsPerInch(), font, m_bAntiAlias);
}

void CTiPropGridItemFont::SetValue(const CString& strValue)
{
    CTiPropGridItemDialog::SetValue(strValue);
    // Reads the value back after the base class has stored it, so the logical font follows the
    // text the row really holds.
    if (GetValue().IsEmpty())
        *m_pFont = LOGFONTW{};
    else
        Decode(GetValue(), *m_pFont);
}

BOOL CTiPropGridItemFont::OnRequestEdit()
{
    const CString value = GetValue();
    if ((value.GetLength() >= kPrefixedMinimum && TiHasValuePrefix(value)) || (!value.IsEmpty() && !IsDefaultFont(value)))
        return TRUE;
    CString engine;
    if (TiFontEngineText(value, engine))
        SetEditText(engine);
    return TRUE;
}

// strValue is both input and result: the caller must go on with the text left in it, which may
// have become empty. Bindings and expressions are accepted before any decoding, so m_pFont keeps
// its last font for them.
BOOL CTiPropGridItemFont::OnAfterEdit(CString& strValue)
{
    if (CheckBindEditing(strValue) || HasExpressionPrefix(strValue))
        return TRUE;
    if (strValue.IsEmpty()) {
        m_strFontText.Empty();
        return TRUE;
    }
    // Texts past the limit are neither decoded nor stored: the row keeps
    // its value.
    if (strValue.ToUtf8().size() > static_cast<size_t>(kTiFontTextLimit)) {
        strValue = GetValue();
        return FALSE;
    }
    const CString typed = strValue;
    // Decoding into a local record leaves m_pFont untouched when the text cannot be read.
    LOGFONTW decoded{};
    const bool readable = Decode(strValue, decoded);
    if (readable) {
        *m_pFont = decoded;
        if (TiFontTextIsDefault(strValue))
            strValue.Empty();
    }
    m_strFontText = readable ? strValue : typed;
    return TRUE;
}

void CTiPropGridItemFont::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton)
{
    if (!pButton)
        return;
    const UINT id = pButton->GetID();
    if (id == TI_BUTTON_EXPRESSION || id == TI_BUTTON_BINDCOLUMN) {
        CTiPropGridItemDialog::OnInplaceButtonDown(pButton);
        return;
    }
    // A result of 1 means the notified side has dealt with the click, and no dialog opens.
    if (Notify(XTP_PGN_INPLACEBUTTONDOWN, reinterpret_cast<LPARAM>(pButton)) == 1)
        return;
    OnFontButton();
}

void CTiPropGridItemFont::OnFontButton()
{
    // The dialog starts from the row's font, else from the object's real value if that decodes,
    // else from the system font.
    LOGFONTW font{};
    if (!GetValue().IsEmpty()) {
        font = *m_pFont;
    } else {
        Cy_Variant current;
        CString text;
        if (GetObjRealValue(current) && current.GetTag() != CY_VT_EMPTY)
            text = CString::FromUtf8(current.ToString().GetString());
        if (text.IsEmpty() || !Decode(text, font)) {
            CFont* system = CFont::FromHandle(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
            font = LOGFONTW{};
            if (system)
                system->GetLogFont(&font);
        }
    }
    // A copy goes to the dialog, so cancelling leaves the member as it was.
    int antiAlias = m_bAntiAlias;
    if (!TiGridDialogs().chooseFont || TiGridDialogs().chooseFont(CXTPPropertyGridItem::GetGrid(), font, antiAlias) != IDOK) {
        OnCancelEdit();
        return;
    }
    // Must be set before LogFontToString, which reads this member.
    m_bAntiAlias = antiAlias;
    CString text = LogFontToString(font);
    if (text == GetValue() || !OnAfterEdit(text))
        return;
    SetFont(font);
    // SetFont has just stored the full text; this passes on the text as OnAfterEdit left it, which
    // is empty for the default font.
    OnValueChanged(text);
    RepaintView();
}
