// CXTPDockingPane: one pane of a docking-pane manager, known by its id:
// its caption, the window it shows (attached by the owner), its enable
// options, and where it is (docked in a tab group, floating, folded into
// an auto-hide panel or closed). CXTPDockingPaneBase is what panes and
// their containers share: a kind and the container each sits in, so that
// an owner can walk from a pane up to the panel or frame that holds it.
#pragma once

#include "lumuikit/docking/XTPDockingPaneDefines.h"
#include "lumstrings/strings/CString.h"
#include "lummfc/window/CWnd.h"

class CXTPDockingPaneManager;

class CXTPDockingPaneBase {
public:
    virtual ~CXTPDockingPaneBase();
    XTPDockingPaneType GetType() const { return m_type; }
    // The container this one sits in, or null (a closed pane, a top-level
    // container).
    CXTPDockingPaneBase* GetContainer() const { return m_pContainer; }
    CXTPDockingPaneManager* GetDockingPaneManager() const { return m_pManager; }

protected:
    CXTPDockingPaneBase(XTPDockingPaneType type, CXTPDockingPaneManager* manager);

private:
    friend class CXTPDockingPaneManager;
    XTPDockingPaneType m_type;
    CXTPDockingPaneManager* m_pManager;
    CXTPDockingPaneBase* m_pContainer = nullptr;
};

class CXTPDockingPane : public CXTPDockingPaneBase {
public:
    ~CXTPDockingPane() override;

    int GetID() const { return m_nID; }
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title);

    // The window the pane shows; the pane takes it into its container and
    // shows it while the pane is selected. A window attached elsewhere
    // before leaves that pane.
    void Attach(CWnd* pWnd);
    // Gives the window back (hidden, a child of the site again).
    CWnd* Detach();
    CWnd* GetChild() const;
    // Whether the pane has a window that still exists.
    BOOL IsValid() const;

    BOOL IsFloating() const;
    BOOL IsClosed() const;
    // Whether the pane is folded into an auto-hide panel.
    BOOL IsHidden() const;
    // Whether the pane is the selected tab of its group.
    BOOL IsSelected() const;

    // The enable options (xtpPaneDisabled, xtpPaneEnabled,
    // xtpPaneEnableClientOnly, or their bits).
    void SetEnabled(int options);
    int GetEnabled() const { return m_nEnabled; }

    // Shows the pane, selects it in its group and, with bSetFocus, gives
    // its window the focus.
    void Select();
    void SetFocus();
    void Close();
    void Hide();

private:
    friend class CXTPDockingPaneManager;
    CXTPDockingPane(CXTPDockingPaneManager* manager, int id);

    int m_nID;
    CString m_strTitle;
    HWND m_hwndChild = nullptr;
    CWnd* m_pChild = nullptr;
    int m_nEnabled = xtpPaneEnabled;
    // The side a floating pane docks back at (a double click on its caption).
    int m_nLastDockSide = xtpPaneDockLeft;
};
