// The kit's first-generation button: owner-drawn through its theme, with
// the hot and checked states the window does not keep.
#include "lumuikit/controls/CXTButton.h"


#include "lumuikit/image/CXTPImageManager.h"

#include "controls/ControlsLook_p.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/WndMsgMap.h"

LUM_IMPLEMENT_DYNAMIC(CXTButton, CButton)

LUM_BEGIN_MESSAGE_MAP(CXTButton, CButton)
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_MOUSELEAVE()
LUM_END_MESSAGE_MAP()

CXTButton::CXTButton(CRuntimeClass* pThemeFactoryClass)
    : CXTThemeManagerStyleHost(pThemeFactoryClass, LUM_RUNTIME_CLASS(CXTButtonTheme))
{
    if (CXTButtonTheme* theme = GetTheme())
        theme->RefreshMetrics();
}

CXTButton::~CXTButton() = default;

CXTButtonTheme* CXTButton::GetTheme() const
{
    CXTThemeManagerStyle* theme = GetSafeTheme();
    if (theme == nullptr || !theme->IsKindOf(LUM_RUNTIME_CLASS(CXTButtonTheme)))
        return nullptr;
    return static_cast<CXTButtonTheme*>(theme);
}

void CXTButton::OnThemeChanged()
{
    if (CXTButtonTheme* theme = GetTheme())
        theme->RefreshMetrics();
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

BOOL CXTButton::PreCreateWindow(CREATESTRUCTW& cs)
{
    cs.style = (cs.style & ~BS_TYPEMASK) | BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

void CXTButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

// ---- icons ----

void CXTButton::OnIconChanged(BOOL bRedraw)
{
    if (bRedraw && m_hWnd != nullptr)
        Invalidate(FALSE);
}

// ---- state ----

void CXTButton::SetChecked(BOOL bChecked)
{
    m_bChecked = bChecked ? TRUE : FALSE;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

UINT CXTButton::GetExtraState() const
{
    UINT state = 0;
    if (m_bHot && m_hWnd != nullptr && IsWindowEnabled())
        state |= ODS_HOTLIGHT;
    if (m_bChecked)
        state |= ODS_CHECKED;
    return state;
}

void CXTButton::SetHot(bool bHot)
{
    if (m_bHot == bHot)
        return;
    m_bHot = bHot;
    Invalidate(FALSE);
}

void CXTButton::OnMouseMove(UINT nFlags, CPoint point)
{
    SetHot(lumuikit::controls_look::MouseOver(this, point, m_bHot));
    CButton::OnMouseMove(nFlags, point);
}

void CXTButton::OnMouseLeave()
{
    SetHot(false);
    CButton::OnMouseLeave();
}

LRESULT CXTButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ENABLE && wParam == FALSE)
        m_bHot = false;
    return CButton::WindowProc(message, wParam, lParam);
}

// ---- drawing ----

void CXTButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CXTButtonTheme* theme = GetTheme();
    if (theme == nullptr)
        return;
    DRAWITEMSTRUCT drawItem = *lpDrawItemStruct;
    drawItem.itemState |= GetExtraState();
    if (!IsWindowEnabled())
        drawItem.itemState |= ODS_DISABLED;
    theme->DrawItem(&drawItem, this, GetButtonIcon());
}
