// CXTPToolBar: a command bar docked at a side of its frame (or hidden),
// built from a toolbar table of the resources (command ids, 0 a
// separator that begins the next control's group) or by code. While it
// builds from a table it asks its site for special controls
// (WM_XTP_CREATECONTROL); the rest become buttons.
#pragma once

#include "lumuikit/commandbars/CXTPCommandBar.h"

#include <vector>

class CXTPToolBar : public CXTPCommandBar {
    LUM_DECLARE_DYNCREATE(CXTPToolBar)
public:
    CXTPToolBar();
    ~CXTPToolBar() override;

    // The bar's window as a child of pParentWnd (a frame or a dialog),
    // with the window and CBRS_ style bits of dwStyle and window id nID.
    BOOL CreateToolBar(DWORD dwStyle, CWnd* pParentWnd, UINT nID = AFX_IDW_TOOLBAR);
    // Controls from the toolbar table nIDResource (see above); the bar id
    // becomes nIDResource. With bLoadIcons the bitmap of the same id
    // (RT_BITMAP), when there is one, gives the buttons their icons: cell
    // i (as wide as the bitmap is high) becomes the image manager's icon
    // of the table's i-th button, separators not counted. A table without
    // a bitmap loads all the same. The strip is decoded when a button
    // first asks for its icon. FALSE when there is no such table.
    virtual BOOL LoadToolBar(UINT nIDResource, BOOL bLoadIcons = TRUE);
    // Controls from an id table (0 a separator). The table is kept as
    // the bar's own for Reset.
    BOOL SetButtons(const UINT* pButtons, int nCount);
    // The controls of the bar's table again (the toolbar table it loaded,
    // else the last id table it was given), the user's changes dropped;
    // with bShowWarning the user is asked first (OK resets). A bar built
    // control by control has no table and keeps its controls.
    virtual void Reset(BOOL bShowWarning);
    // Whether the bar is shown in its frame's layout.
    BOOL IsVisible() const;
    void SetVisible(BOOL bVisible) override;
    // The bar's own close button's availability (kept for callers).
    void SetCloseable(BOOL bCloseable) { m_bCloseable = bCloseable; }
    BOOL IsCloseable() const { return m_bCloseable; }

protected:
    BOOL m_bCloseable = TRUE;

private:
    BOOL BuildFromIds(const UINT* pButtons, int nCount);
    void LoadTableIcons(UINT nIDResource, const UINT* pButtons, int nCount);

    // What Reset rebuilds from: the toolbar table (0 when none) and the
    // ids of the last id table.
    UINT m_nTableID = 0;
    BOOL m_bTableIcons = TRUE;
    std::vector<UINT> m_tableButtons;
};
