// Keyboard movement of the focus: rows up and down, by page, to the ends,
// and across the focusable columns when sub-items take the focus. Shift
// extends the selection from the anchor, Ctrl moves the focus only.
#pragma once

#include "lumuikit/report/XTPReportDefines.h"

class CXTPReportNavigator {
public:
    explicit CXTPReportNavigator(CXTPReportControl* pControl) : m_pControl(pControl) {}
    virtual ~CXTPReportNavigator() = default;

    virtual void MoveDown(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
    virtual void MoveUp(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
    virtual void MovePageDown(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
    virtual void MovePageUp(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
    virtual void MoveFirstRow(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
    virtual void MoveLastRow(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
    virtual void MoveToRow(int nRowIndex, BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
    virtual void MoveLeft(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
    virtual void MoveRight(BOOL bShiftKey = FALSE, BOOL bControlKey = FALSE);
    // Edits the focused cell.
    virtual void BeginEdit();

private:
    CXTPReportControl* m_pControl;
};
