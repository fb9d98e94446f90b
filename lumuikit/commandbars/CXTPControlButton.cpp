// Buttons and labels.
#include "lumuikit/commandbars/CXTPControlButton.h"

// Both constructors stamp the control type and CXTPControl supplies the remaining behaviour,
// except that the label swallows clicks and reports itself as not focusable.
LUM_IMPLEMENT_DYNCREATE(CXTPControlButton, CXTPControl)
LUM_IMPLEMENT_DYNCREATE(CXTPControlLabel, CXTPControl)

CXTPControlButton::CXTPControlButton()
{
    m_controlType = xtpControlButton;
}

CXTPControlButton::~CXTPControlButton() = default;

CXTPControlLabel::CXTPControlLabel()
{
    m_controlType = xtpControlLabel;
}

CXTPControlLabel::~CXTPControlLabel() = default;

void CXTPControlLabel::OnClick(BOOL, CPoint)
{
    // A label executes nothing.
}
