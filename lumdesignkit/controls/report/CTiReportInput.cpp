// CTiReportControl's mouse and keyboard: the grid's selection by presses,
// drags (auto-scrolling on timer 513), arrows, Tab, Enter and F2, typing
// and IME input that start an edit, and the owner messages of read-only
// lists. Lists keep the kit's row selection and keys.
#include "lumdesignkit/controls/report/CTiReportControl.h"

#include "lummfc/frame/FrameIds.h"
#include "lummfc/object/CCmdUI.h"

LUM_BEGIN_MESSAGE_MAP(CTiReportControl, CXTPReportControl)
    LUM_ON_COMMAND(ID_EDIT_COPY, OnCmdEditCopy)
    LUM_ON_COMMAND(ID_EDIT_CUT, OnCmdEditCut)
    LUM_ON_COMMAND(ID_EDIT_PASTE, OnCmdEditPaste)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
LUM_END_MESSAGE_MAP()

BOOL CTiReportControl::OnPreviewKeyDown(UINT& rnChar, UINT nRepCnt, UINT nFlags)
{
    return CXTPReportControl::OnPreviewKeyDown(rnChar, nRepCnt, nFlags);
}

BOOL CTiReportControl::PreTranslateMessage(MSG* pMsg)
{
    return CXTPReportControl::PreTranslateMessage(pMsg);
}
