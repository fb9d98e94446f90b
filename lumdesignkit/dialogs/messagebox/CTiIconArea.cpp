// CTiIconArea (CTiIconArea.h): painted through a back buffer so the panel
// never flickers while the box is sized.
#include "lumdesignkit/dialogs/messagebox/CTiIconArea.h"

#include "lummfc/window/CPaintDC.h"
#include "lumuikit/misc/CXTPBufferDC.h"

LUM_IMPLEMENT_DYNAMIC(CTiIconArea, CStatic)

LUM_BEGIN_MESSAGE_MAP(CTiIconArea, CStatic)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

BOOL CTiIconArea::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CTiIconArea::OnPaint()
{
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CXTPBufferDC dc(&paint, client);
    dc.FillSolidRect(&client, m_clrBack);
    if (m_hIcon)
        dc.DrawIcon(kIconLeft, kIconTop, m_hIcon);
}
