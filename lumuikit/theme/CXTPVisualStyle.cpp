// The kit's own visual styles: a push button's face, frame and text by
// state, from the kit's palette.
#include "lumuikit/theme/CXTPVisualStyle.h"

#include "lumuikit/theme/CXTPColorManager.h"
#include "lumuikit/theme/KitPalette.h"
#include "lumuikit/theme/ThemeDraw.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lumstrings/strings/CString.h"

#include <atomic>

namespace {

// Answers a small set of theme calls for buttons with the kit's own drawing. Nothing is drawn or
// answered until SetAppThemed has switched the process-wide flag on and OpenThemeData has then
// accepted the class list; each query checks both through IsAppThemeReady. Part and state are
// checked next, and the two switch helpers turn a push state into its face and border colours,
// which radio marks share.
std::atomic<bool> appThemed{false};

bool KnownPushState(int iPartId, int iStateId)
{
    return iPartId == BP_PUSHBUTTON && iStateId >= PBS_NORMAL && iStateId <= PBS_DEFAULTED;
}

// A defaulted button has the normal face; only its border, from PushBorder, sets it apart.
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
    // Hot, pressed and defaulted share this border.
    default:
        return kButtonBorderFocus;
    }
}

bool KnownRadioState(int iPartId, int iStateId)
{
    return iPartId == BP_RADIOBUTTON && iStateId >= RBS_UNCHECKEDNORMAL && iStateId <= RBS_MIXEDDISABLED;
}

constexpr int kRadioMarkSize = 13;

// A round mark: a framed disc, a dot when checked, a bar when mixed; the
// four states of a group differ by face and frame as push buttons do.
void DrawRadioMark(CDC* pDC, int iStateId, const RECT& rc)
{
    // Radio states run in three groups of four from 1, in the order normal, hot, pressed,
    // disabled. State 7 gives group 1 and state 3, a checked mark drawn pressed. This lets the
    // push-button colour helpers serve here.
    const int group = (iStateId - 1) / 4;  // 0 unchecked, 1 checked, 2 mixed
    const int state = (iStateId - 1) % 4 + PBS_NORMAL;
    const bool disabled = state == PBS_DISABLED;
    // A normal mark is white inside, unlike a normal push button's face.
    CBrush face(state == PBS_NORMAL ? RGB(255, 255, 255) : PushFill(state));
    CPen frame(PS_SOLID, 1, PushBorder(state));
    CBrush* oldBrush = pDC->SelectObject(&face);
    CPen* oldPen = pDC->SelectObject(&frame);
    pDC->Ellipse(&rc);
    const COLORREF mark = XTPColorManager()->GetColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    // In a 13-pixel square at the origin the centre is 6, 6: the dot's box runs from 4 to 9 and
    // the bar from 3 to 10, right edge excluded, so both sit evenly about the centre.
    const int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    if (group == 1) {
        CBrush dot(mark);
        CPen dotPen(PS_SOLID, 1, mark);
        pDC->SelectObject(&dot);
        pDC->SelectObject(&dotPen);
        pDC->Ellipse(cx - 2, cy - 2, cx + 3, cy + 3);
        pDC->SelectObject(&frame);
    } else if (group == 2) {
        pDC->FillSolidRect(cx - 3, cy - 1, 7, 2, mark);
    }
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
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
    // Cleared first, so a failed open also ends an earlier successful one.
    m_bOpen = FALSE;
    if (!IsAppThemed() || pszClassList == nullptr)
        return FALSE;
    // A class list names classes separated by semicolons; the kit knows one.
    CString classes(pszClassList);
    // The search below is case-sensitive, so "Button" must become "BUTTON" to be found.
    classes.MakeUpper();
    m_bOpen = classes.Find(u"BUTTON") >= 0;
    return m_bOpen;
}

BOOL CXTPVisualStyle::IsAppThemeReady() const
{
    // The flag is read again on each call, so switching theming off takes effect at once on
    // objects already open.
    return m_bOpen && IsAppThemed();
}

HRESULT CXTPVisualStyle::GetThemeColor(int iPartId, int iStateId, int iPropId, COLORREF* pColor) const
{
    // Only push-button states have colours here; a radio part fails. On failure *pColor is left as
    // it was, so the caller must check the result.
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
    if (!IsAppThemeReady() || pDC == nullptr || pRect == nullptr)
        return E_FAIL;
    // Radio parts are tried first because the push check below rejects every other part.
    if (KnownRadioState(iPartId, iStateId)) {
        DrawRadioMark(pDC, iStateId, *pRect);
        return S_OK;
    }
    if (!KnownPushState(iPartId, iStateId))
        return E_FAIL;
    lumuikit::FillFramed(pDC, *pRect, PushFill(iStateId), PushBorder(iStateId));
    return S_OK;
}

HRESULT CXTPVisualStyle::GetThemePartSize(CDC*, int iPartId, int iStateId, const RECT*, int, SIZE* pSize) const
{
    // Only radio marks have a fixed size; a push button fills the rectangle it is given, so asking
    // for its size fails.
    if (!IsAppThemeReady() || pSize == nullptr || !KnownRadioState(iPartId, iStateId))
        return E_FAIL;
    pSize->cx = kRadioMarkSize;
    pSize->cy = kRadioMarkSize;
    return S_OK;
}
