// CDialogBar: a control bar whose face is a dialog table (a pane of
// controls docked at a side of the frame). Its size is the dialog's (the
// bar's default size, so the base's CalcFixedLayout serves); its
// controls' commands and notifications go on to the bar's owner (the
// frame, and so through command routing), and their state follows the
// frame's update handlers when the queue empties, as every bar's does.
#pragma once

#include "lummfc/frame/CControlBar.h"
#include "lummfc/resource/DialogTemplate.h"

class CDialogBar : public CControlBar {
    LUM_DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    ~CDialogBar() override;

    // The bar from dialog nIDTemplate (or a table of the caller's, kept by
    // the caller), docked by nStyle's CBRS_ALIGN_ bits, with id nID.
    using CControlBar::Create;
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    BOOL CreateIndirect(CWnd* pParentWnd, const DialogTemplate* pTemplate, UINT nStyle, UINT nID);

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
