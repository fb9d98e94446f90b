// CXTPTabExBase: the view list of a kit tab control, as a second base
// beside the tab control. Each tab shows one window (a view or any
// control), kept here in the tabs' order; the selected tab's window is
// shown over the tab control's display area and the others are hidden.
// The tab control (m_pTabCtrl, "the inner tab control") tells the list of
// selection changes through OnSelChanging and OnSelChange.
#pragma once

#include "lummfc/controls/CTabCtrl.h"
#include "lummfc/controls/CToolTipCtrl.h"

#include <vector>

class CXTPTabExBase {
public:
    CXTPTabExBase();
    virtual ~CXTPTabExBase();

    // ---- hooks, in this order ----
    // Before the selection moves (a click, a key, SetActiveView).
    virtual void OnSelChanging();
    // After it moved: shows the selected tab's window, hides the others.
    virtual void OnSelChange();
    // The tooltip control of the tabs; none by default.
    virtual CToolTipCtrl* GetTips();
    // Stores a tab's tooltip text.
    virtual void UpdateToolTip(int nTab, LPCWSTR lpszText);

    // Inserts a tab at `nIndex` (-1 or past the end: at the end) that
    // shows `pWnd`, with an image index (-1 for none) and a value of the
    // caller's. The first tab becomes the selected one. Returns the tab's
    // index, -1 without a tab control or window.
    int AddControl(LPCWSTR lpszLabel, CWnd* pWnd, int nIndex = -1, int nIconIndex = -1, DWORD_PTR dwData = 0);
    // Removes a tab; with bDestroyWnd its window is destroyed too.
    BOOL DeleteView(int nIndex, BOOL bDestroyWnd = TRUE);
    BOOL DeleteView(CWnd* pWnd, BOOL bDestroyWnd = TRUE);
    void DeleteAllViews(BOOL bDestroyWnd = TRUE);

    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    CWnd* GetView(int nIndex) const;
    int GetViewIndex(const CWnd* pWnd) const;
    // The caption given to the tab's window, empty for an index outside.
    CString GetViewCaption(int nIndex) const;
    DWORD_PTR GetViewData(int nIndex) const;
    CString GetViewTip(int nIndex) const;
    CWnd* GetActiveView() const;
    // Selects the tab (of the window) and shows its window.
    BOOL SetActiveView(int nIndex);
    BOOL SetActiveView(const CWnd* pWnd);
    // The next or previous tab, wrapping at the ends.
    void NextView();
    void PrevView();
    // Sends WM_INITIALUPDATE to every tab's window (views do their first
    // update there).
    void SendInitialUpdate();
    // Fits the windows to the tab control's display area.
    void RecalcLayout();

    CTabCtrl* GetTabCtrl() const { return m_pTabCtrl; }

protected:
    // The tab control tells the list of tabs inserted or deleted by its
    // own messages, so that the list stays one entry a tab (a tab added
    // without a window shows none).
    void OnTabInserted(int nIndex);
    void OnTabDeleted(int nIndex);
    void OnAllTabsDeleted();

    CTabCtrl* m_pTabCtrl = nullptr;

private:
    struct View {
        CWnd* window = nullptr;
        CString caption;
        CString tip;
        int icon = -1;
        DWORD_PTR data = 0;
    };
    std::vector<View> m_views;
    void FitView(CWnd* pWnd) const;
};
