// The frames a window lies in, declared with CWnd and answered here where
// frames are known: the nearest frame among its parents, and the
// outermost one.
#include "lummfc/frame/CFrameWnd.h"

CFrameWnd* CWnd::GetParentFrame() const
{
    if (!m_hWnd)
        return nullptr;
    for (HWND parent = ::GetParent(m_hWnd); parent; parent = ::GetParent(parent))
        if (auto* frame = LUM_DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(parent)))
            return frame;
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (!m_hWnd)
        return nullptr;
    CFrameWnd* top = LUM_DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(m_hWnd));
    for (CFrameWnd* up = GetParentFrame(); up; up = up->GetParentFrame())
        top = up;
    return top;
}
