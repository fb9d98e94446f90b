// The row classes of the property grid: their run-time classes, the kit
// buttons each editor needs, and the stored numbers of number rows.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"

#include <cstdio>
#include <cstdlib>
#include <string>

LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemEnum, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemBool, CTiPropGridItemEnum)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemMultiEnum, CTiPropGridItemEnum)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemMultiFontFace, CTiPropGridItemMultiEnum)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemImage, CTiPropGridItemEnum)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemDialog, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemMultilineString, CTiPropGridItemDialog)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemHotKey, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemContentsParam, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemNumber, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemDouble, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemUnit, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemUnits, CTiPropGridItemUnit)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemSlider, CTiPropGridItemNumber)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemSpin, CTiPropGridItemNumber)

namespace {

constexpr UINT kListFlags = xtpGridItemHasEdit | xtpGridItemHasComboButton;
constexpr UINT kDialogFlags = xtpGridItemHasEdit | xtpGridItemHasExpandButton;

} // namespace

CTiPropGridItemEnum::CTiPropGridItemEnum(const CString& strCaption, LPCWSTR lpszValue)
    : CTiPropGridItem(strCaption, lpszValue)
{
    SetFlags(kListFlags);
}

CTiPropGridItemDialog::CTiPropGridItemDialog(const CString& strCaption, LPCWSTR lpszValue)
    : CTiPropGridItem(strCaption, lpszValue)
{
    SetFlags(kDialogFlags);
}

CTiPropGridItemHotKey::CTiPropGridItemHotKey(const CString& strCaption, LPCWSTR lpszValue)
    : CTiPropGridItem(strCaption, lpszValue)
{
}

CTiPropGridItemContentsParam::CTiPropGridItemContentsParam(const CString& strCaption, LPCWSTR lpszValue)
    : CTiPropGridItem(strCaption, lpszValue)
{
}

void CTiPropGridItemContentsParam::AddButtons()
{
    CXTPPropertyGridInplaceButtons* buttons = GetInplaceButtons();
    if (!buttons)
        return;
    struct ButtonKind {
        UINT id;
        const char16_t* caption;
        const char16_t* tooltip;
    } kinds[] = {{TI_BUTTON_PERSISTDATA, u"_p", u"PersistData"}, {TI_BUTTON_CONTENTS, u"...", u"Contents Editor"}};
    for (const ButtonKind& kind : kinds) {
        auto* button = new CXTPPropertyGridInplaceButton(kind.id);
        button->SetCaption(kind.caption);
        button->SetTooltip(kind.tooltip);
        buttons->AddButton(button);
    }
}

CTiPropGridItemNumber::CTiPropGridItemNumber(const CString& strCaption, long nValue)
    : CTiPropGridItem(strCaption), m_nValue(nValue)
{
    CString text;
    text.Format(u"%i", static_cast<int>(nValue));
    CTiPropGridItem::SetValue(text);
}

void CTiPropGridItemNumber::SetValue(const CString& strValue)
{
    m_nValue = static_cast<int>(std::strtol(strValue.ToUtf8().c_str(), nullptr, 10));
    CTiPropGridItem::SetValue(strValue);
}

CTiPropGridItemDouble::CTiPropGridItemDouble(const CString& strCaption, double dValue)
    : CTiPropGridItem(strCaption), m_dValue(dValue)
{
    CTiPropGridItem::SetValue(DoubleToString(dValue));
}

void CTiPropGridItemDouble::SetValue(const CString& strValue)
{
    m_dValue = std::strtod(strValue.ToUtf8().c_str(), nullptr);
    CTiPropGridItem::SetValue(strValue);
}

CString CTiPropGridItemDouble::DoubleToString(double dValue) const
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", dValue);
    return CString::FromUtf8(buffer);
}

void CTiPropGridItemDouble::UseSystemDecimalSymbol(int bUse)
{
    m_bSystemDecimal = bUse;
    CTiPropGridItem::SetValue(DoubleToString(m_dValue));
}

CTiPropGridItemUnit::CTiPropGridItemUnit(const CString& strCaption, const void* pUnitTable)
    : CTiPropGridItem(strCaption), m_pUnitTable(pUnitTable)
{
}

CTiPropGridItemUnits::CTiPropGridItemUnits(const CString& strCaption, const void* pUnitTable)
    : CTiPropGridItemUnit(strCaption, pUnitTable)
{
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

CTiPropGridItemSlider::CTiPropGridItemSlider(const CString& strCaption, long nValue)
    : CTiPropGridItemNumber(strCaption, nValue), m_pSlider(std::make_unique<CInplaceSlider>())
{
}

CTiPropGridItemSlider::~CTiPropGridItemSlider() = default;

CTiPropGridItemSpin::CTiPropGridItemSpin(const CString& strCaption, long nValue)
    : CTiPropGridItemNumber(strCaption, nValue), m_pSpin(std::make_unique<CInplaceSpinButton>())
{
}

CTiPropGridItemSpin::~CTiPropGridItemSpin() = default;
