// CXTPToolBar: a command bar docked at a side of its frame (or hidden),
// built from a toolbar table of the resources (command ids, 0 a
// separator that begins the next control's group) or by code. While it
// builds from a table it asks its site for special controls
// (WM_XTP_CREATECONTROL); the rest become buttons.
#pragma once

#include "lumuikit/commandbars/CXTPCommandBar.h"

class CXTPToolBar : public CXTPCommandBar {
    LUM_DECLARE_DYNCREATE(CXTPToolBar)
public:
    CXTPToolBar();
    ~CXTPToolBar() override;

    // The bar's window as a child of pParentWnd (a frame or a dialog),
    // with the window and CBRS_ style bits of dwStyle and window id nID.
    BOOL CreateToolBar(DWORD dwStyle, CWnd* pParentWnd, UINT nID = AFX_IDW_TOOLBAR);
    // Controls from the toolbar table nIDResource (see above); the bar id
    // becomes nIDResource. bLoadIcons is kept for the image manager's
    // sake. FALSE when there is no such table.
    virtual BOOL LoadToolBar(UINT nIDResource, BOOL bLoadIcons = TRUE);
    // Controls from an id table (0 a separator).
    BOOL SetButtons(const UINT* pButtons, int nCount);
    // Whether the bar is shown in its frame's layout.
    BOOL IsVisible() const;
    void SetVisible(BOOL bVisible) override;
    // The bar's own close button's availability (kept for callers).
    void SetCloseable(BOOL bCloseable) { m_bCloseable = bCloseable; }
    BOOL IsCloseable() const { return m_bCloseable; }

protected:
    BOOL m_bCloseable = TRUE;
};
