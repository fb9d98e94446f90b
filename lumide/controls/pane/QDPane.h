// CQDPane: the base of every docking pane of the IDE. A pane is a modeless
// resizable dialog; this base adds the status word with its two bits
// (0x100 read-only, 0x200 enabled) and their change hooks, and keeps a
// dialog-based pane from closing itself: Enter and Escape key-downs are
// eaten while m_bIgnoreEnterEscape is set, and OnOK and OnCancel do
// nothing. The main frame's shortcuts come before the pane's dialog keys. Panes carry no icon of their own, so the icon step of the
// IDE's dialog base is skipped. Its message map chains to the kit's
// resizable dialog; every derived pane's map chains to this one.
#pragma once

#include "lumide/controls/pane/QDStatus.h"
#include "lumide/wizards/base/QDResizeDialog.h"

class CXTPToolBar;

class CQDPane : public CQDResizeDialog, public CQDStatus {
    LUM_DECLARE_DYNAMIC(CQDPane)
public:
    static constexpr UINT kStatusReadOnly = 0x100;
    static constexpr UINT kStatusEnabled = 0x200;

    CQDPane(UINT nIDTemplate, CWnd* pParentWnd);
    ~CQDPane() override;

    // Set (any non-zero argument) or clear a bit; the hook runs only when
    // the bit changed, whether or not the window exists.
    void SetStatusBit100(int on);
    void SetStatusBit200(int on);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A key message through the main frame's accelerator table (its
    // active document's first); TRUE when it became a command.
    BOOL TranslateFrameAccelerator(MSG* pMsg);

    // Hooks a pane overrides to apply the bits to its controls; it reads
    // the word itself.
    virtual void OnReadOnlyChanged() {}
    virtual void OnEnabledChanged() {}
    // The options dialog closed with OK: a pane takes its font and the
    // other options it shows from the option items again.
    virtual void OnOptionsChanged() {}
    // The user closes the pane's docking pane: false keeps it open.
    virtual bool CanClosePane() { return true; }

    // A pane of a tool bar over one body: the bar along the top, as high
    // as it asks at the pane's width, the body in the rest. Either window
    // may not be made yet.
    void LayOutBelowToolBar(CXTPToolBar& toolBar, CWnd& body);

    // Non-zero: Enter and Escape key-downs never reach the pane's controls.
    int m_bIgnoreEnterEscape = 1;

    // The kit's set-up only; no small icon.
    BOOL OnInitDialog() override;
    // Neither IDOK, IDCANCEL nor the dialog manager's Enter and Escape
    // ever end or hide a pane.
    void OnOK() override {}
    void OnCancel() override {}

    LUM_DECLARE_MESSAGE_MAP()
};
