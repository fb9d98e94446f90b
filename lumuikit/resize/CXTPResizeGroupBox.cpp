// The resizable group box: a whole redraw after each size change.
#include "lumuikit/resize/CXTPResizeGroupBox.h"

LUM_IMPLEMENT_DYNAMIC(CXTPResizeGroupBox, CButton)

LUM_BEGIN_MESSAGE_MAP(CXTPResizeGroupBox, CButton)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

CXTPResizeGroupBox::CXTPResizeGroupBox() = default;

CXTPResizeGroupBox::~CXTPResizeGroupBox() = default;

void CXTPResizeGroupBox::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    Invalidate(TRUE);
}
