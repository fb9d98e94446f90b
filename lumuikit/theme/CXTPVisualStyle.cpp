// The kit's own visual styles: a push button's face, frame and text by
// state, from the kit's palette.
#include "lumuikit/theme/CXTPVisualStyle.h"

#include "lumuikit/theme/CXTPColorManager.h"
#include "lumuikit/theme/KitPalette.h"
#include "lumuikit/theme/ThemeDraw.h"
#include "lummfc/strings/CString.h"

#include <atomic>

namespace {

std::atomic<bool> appThemed{false};

bool KnownPushState(int iPartId, int iStateId)
{
    return iPartId == BP_PUSHBUTTON && iStateId >= PBS_NORMAL && iStateId <= PBS_DEFAULTED;
}

COLORREF PushFill(int iStateId)
{
    using namespace lumuikit::palette;
    switch (iStateId) {
    case PBS_HOT:
        return kButtonHotFace;
    case PBS_PRESSED:
        return kButtonPushedFace;
    case PBS_DISABLED:
        return kStyleFaceDisabled;
    default:
        return kStyleFace;
    }
}

COLORREF PushBorder(int iStateId)
{
    using namespace lumuikit::palette;
    switch (iStateId) {
    case PBS_NORMAL:
        return kButtonBorder;
    case PBS_DISABLED:
        return kStyleBorderDisabled;
    default:
        return kButtonBorderFocus;
    }
}

}  // namespace

BOOL CXTPVisualStyle::IsAppThemed()
{
    return appThemed.load();
}

void CXTPVisualStyle::SetAppThemed(BOOL bThemed)
{
    appThemed.store(bThemed != FALSE);
}

BOOL CXTPVisualStyle::OpenThemeData(HWND, LPCWSTR pszClassList)
{
    m_bOpen = FALSE;
    if (!IsAppThemed() || pszClassList == nullptr)
        return FALSE;
    // A class list names classes separated by semicolons; the kit knows one.
    CString classes(pszClassList);
    classes.MakeUpper();
    m_bOpen = classes.Find(u"BUTTON") >= 0;
    return m_bOpen;
}

BOOL CXTPVisualStyle::IsAppThemeReady() const
{
    return m_bOpen && IsAppThemed();
}

HRESULT CXTPVisualStyle::GetThemeColor(int iPartId, int iStateId, int iPropId, COLORREF* pColor) const
{
    if (!IsAppThemeReady() || pColor == nullptr || !KnownPushState(iPartId, iStateId))
        return E_FAIL;
    switch (iPropId) {
    case TMT_TEXTCOLOR:
        *pColor = XTPColorManager()->GetColor(iStateId == PBS_DISABLED ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
        return S_OK;
    case TMT_FILLCOLOR:
        *pColor = PushFill(iStateId);
        return S_OK;
    case TMT_BORDERCOLOR:
        *pColor = PushBorder(iStateId);
        return S_OK;
    default:
        return E_FAIL;
    }
}

HRESULT CXTPVisualStyle::DrawThemeBackground(CDC* pDC, int iPartId, int iStateId, const RECT* pRect) const
{
    if (!IsAppThemeReady() || pDC == nullptr || pRect == nullptr || !KnownPushState(iPartId, iStateId))
        return E_FAIL;
    lumuikit::FillFramed(pDC, *pRect, PushFill(iStateId), PushBorder(iStateId));
    return S_OK;
}
