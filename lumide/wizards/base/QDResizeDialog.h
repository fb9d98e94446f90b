// CQDResizeDialog: the base of the IDE's own dialogs and panes. It is the
// kit's resizable dialog (controls follow their anchors, SetResize) with
// the application's icon as the window's small icon; it adds no data, no
// handlers and no placement of its own (a dialog that keeps its placement
// calls the kit's AutoLoadPlacement and SavePlacement itself), and chains
// to the kit's message map. Not creatable by name: derived dialogs are
// constructed directly.
#pragma once

#include "lumuikit/resize/CXTPResizeDialog.h"

class CQDResizeDialog : public CXTPResizeDialog {
    LUM_DECLARE_DYNAMIC(CQDResizeDialog)
public:
    // Passes the template, parent and the kit's resize flags on unchanged.
    CQDResizeDialog(UINT nIDTemplate, CWnd* pParentWnd, UINT nFlags);
    ~CQDResizeDialog() override;

    // The kit's set-up, then the application icon as the small icon;
    // answers the kit's value whatever the icon step did.
    BOOL OnInitDialog() override;
};
