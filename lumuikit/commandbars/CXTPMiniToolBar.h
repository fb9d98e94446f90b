// CXTPMiniToolBar: a small popup toolbar shown at a point (a context bar
// of formatting commands), alone or above a popup bar tracked with it. It
// is a popup bar laid out in a row; its controls are added and found as on
// any bar.
#pragma once

#include "lumuikit/commandbars/CXTPPopupBar.h"

class CXTPMiniToolBar : public CXTPPopupBar {
    LUM_DECLARE_DYNCREATE(CXTPMiniToolBar)
public:
    CXTPMiniToolBar();
    ~CXTPMiniToolBar() override;

    // A new mini bar with one reference, the caller's.
    static CXTPMiniToolBar* CreateMiniToolBar(LPCWSTR lpszTitle, CXTPCommandBars* pCommandBars, UINT nID = 0);

    // Shows the mini bar at the screen point and tracks it; the command
    // chosen (sent to pOwner, the bars' site when null, unless nFlags has
    // TPM_RETURNCMD), 0 for none.
    UINT TrackMiniBar(UINT nFlags, int x, int y, CWnd* pOwner = nullptr);
    // Shows the mini bar with pPopup under it and tracks both.
    UINT TrackPopupMenu(CXTPPopupBar* pPopup, UINT nFlags, int x, int y, CWnd* pOwner = nullptr);

    CSize CalcDockingLayout(int nLength, DWORD dwMode) override;
    BOOL IsLayoutHorizontal() const override { return TRUE; }
};
