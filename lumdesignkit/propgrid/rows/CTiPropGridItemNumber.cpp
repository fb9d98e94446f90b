// The number rows: whole numbers (plain, with a track bar, with up-down
// arrows) and real numbers, their texts (values/TiPropNumberText), their
// bound variables, and the track bar that sets a colour row's alpha.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/values/TiPropColorText.h"
#include "lumdesignkit/propgrid/values/TiPropNumberText.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"


#include <algorithm>
#include <climits>

// Keeps a typed number and the row's text in step: the setters store the number, copy it to the
// bound variable if there is one, and hand the written text to the base row. Text that comes in
// through SetValue is parsed first and then takes the same path, while empty text goes to the base
// alone. The slider and spin rows add a range and a control of their own, and their changes run
// through OnValueChanged, which stores the text before it notifies the grid.
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemNumber, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemDouble, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemSlider, CTiPropGridItemNumber)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemSpin, CTiPropGridItemNumber)

CTiPropGridItemNumber::CTiPropGridItemNumber(const CString& strCaption, int nValue, int* pBindNumber)
    : CTiPropGridItem(strCaption), m_pBindNumber(pBindNumber)
{
    SetNumber(nValue);
    SetDefaultValue(CString());
}

void CTiPropGridItemNumber::SetNumber(int nValue)
{
    m_nValue = nValue;
    if (m_pBindNumber)
        *m_pBindNumber = nValue;
    // The base is named because this class's own SetValue would parse the text and come back here
    // without end.
    CTiPropGridItem::SetValue(TiWriteWholeNumber(nValue));
}

// Binding writes the row's number out to the variable; OnBeforeInsert is where the variable's
// number comes in.
void CTiPropGridItemNumber::BindToNumber(int* pBindNumber)
{
    m_pBindNumber = pBindNumber;
    if (pBindNumber)
        *pBindNumber = m_nValue;
}

void CTiPropGridItemNumber::OnBeforeInsert()
{
    // The variable wins here: if it was changed after binding, its number replaces the row's
    // before the row is shown.
    if (m_pBindNumber && *m_pBindNumber != m_nValue)
        SetNumber(*m_pBindNumber);
}

void CTiPropGridItemNumber::SetValue(const CString& strValue)
{
    // Empty text clears only what is shown; m_nValue and the bound variable keep the last number.
    if (strValue.IsEmpty())
        CTiPropGridItem::SetValue(strValue);
    else if (!TiHasValuePrefix(strValue))
        SetNumber(TiReadWholeNumber(strValue));
    else
        CTiPropGridItem::SetValue(TiDecodedPrefixedValue(strValue));
}

CTiPropGridItemDouble::CTiPropGridItemDouble(const CString& strCaption, double dValue, LPCWSTR lpszFormat,
                                             double* pBindDouble)
    : CTiPropGridItem(strCaption), m_pBindDouble(pBindDouble), m_strFormat(lpszFormat ? lpszFormat : u"")
{
    // Must be set before SetDouble, which already writes its text with this flag.
    m_bSystemDecimal = m_strFormat.IsEmpty() ? 1 : 0;
    SetDouble(dValue);
    SetDefaultValue(CString());
}

CString CTiPropGridItemDouble::DoubleToString(double dValue) const
{
    return TiWriteRealNumber(dValue, m_strFormat, m_bSystemDecimal);
}

double CTiPropGridItemDouble::StringToDouble(const CString& strValue) const
{
    return TiReadRealNumber(strValue, m_bSystemDecimal);
}

void CTiPropGridItemDouble::SetDouble(double dValue)
{
    m_dValue = dValue;
    if (m_pBindDouble)
        *m_pBindDouble = dValue;
    CTiPropGridItem::SetValue(DoubleToString(dValue));
}

void CTiPropGridItemDouble::BindToDouble(double* pBindDouble)
{
    m_pBindDouble = pBindDouble;
    if (pBindDouble)
        *pBindDouble = m_dValue;
}

void CTiPropGridItemDouble::OnBeforeInsert()
{
    if (m_pBindDouble && *m_pBindDouble != m_dValue)
        SetDouble(*m_pBindDouble);
}

void CTiPropGridItemDouble::SetValue(const CString& strValue)
{
    if (strValue.IsEmpty())
        CTiPropGridItem::SetValue(strValue);
    else
        SetDouble(StringToDouble(strValue));
}

void CTiPropGridItemDouble::UseSystemDecimalSymbol(int bUse)
{
    m_bSystemDecimal = bUse;
    // The text is written again from m_dValue and not parsed back, so changing the decimal symbol
    // leaves the number as it was.
    CTiPropGridItem::SetValue(DoubleToString(m_dValue));
}

CInplaceSlider::CInplaceSlider() = default;
CInplaceSlider::~CInplaceSlider()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

CInplaceSpinButton::CInplaceSpinButton() = default;
CInplaceSpinButton::~CInplaceSpinButton()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

// The row starts at nMax, which the base constructor takes as its number.
CTiPropGridItemSlider::CTiPropGridItemSlider(const CString& strCaption, int nMin, int nMax)
    : CTiPropGridItemNumber(strCaption, nMax), m_pSlider(std::make_unique<CInplaceSlider>()), m_nMin(nMin),
      m_nMax(nMax)
{
    SetFlags(0);
}

CTiPropGridItemSlider::~CTiPropGridItemSlider() = default;

void CTiPropGridItemSlider::OnValueChanged(CString strValue)
{
    if (!CXTPPropertyGridItem::GetGrid() || strValue == GetValue())
        return;
    SetValue(strValue);
    if (GetEditType() != CY_VTCOLOR) {
        RepaintView();
        Notify(XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(this));
        return;
    }
    // The opacity of a colour row: the number becomes the colour's alpha.
    auto* colour = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemColor, GetParentItem());
    if (!colour || colour->GetEditType() != CY_VTCOLOR)
        return;
    const uint32_t current = colour->GetCurrentColor();
    // The low eight bits of the number replace the top byte and the other bits stay: 0xFF102030
    // with the number 128 becomes 0x80102030.
    colour->SetCurrentColor((current & 0x00FFFFFFu) | (static_cast<uint32_t>(GetNumber()) & 0xFFu) << 24);
    RepaintView();
    // The notification names the colour row, since it is the colour that changed and not a value
    // of this row.
    Notify(XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(colour));
}

CTiPropGridItemSpin::CTiPropGridItemSpin(const CString& strCaption, int nMin, int nMax)
    : CTiPropGridItemNumber(strCaption, 0), m_pSpin(std::make_unique<CInplaceSpinButton>()), m_nMin(nMin),
      m_nMax(nMax)
{
}

CTiPropGridItemSpin::~CTiPropGridItemSpin() = default;

void CTiPropGridItemSpin::OnSpinDelta(int nDelta)
{
    // Runs before GetNumber, so that the step starts from a number still being typed.
    OnValidateEdit();
    // The sum is made in 64 bits, so a step from INT_MAX cannot overflow. std::clamp needs its
    // lower bound first, hence the sorted limits: in a range of 0 to 10, a step of 3 from 9 gives
    // 12 and is cut to 10.
    const long long moved = static_cast<long long>(GetNumber()) + nDelta;
    const int lower = std::min(m_nMin, m_nMax), upper = std::max(m_nMin, m_nMax);
    const int next = static_cast<int>(std::clamp<long long>(moved, lower, upper));
    // An arrow at the end of the range changes nothing and tells no one.
    if (next != GetNumber())
        OnValueChanged(TiWriteWholeNumber(next));
}
