// CQdTabCtrl: the IDE's tab control over the kit's view-hosting tabs. It
// hands notifications and commands to its parent, shows each tab's view
// caption as its tooltip, and cycles the tabs with Ctrl+Page Up and
// Ctrl+Page Down after asking its owner (message 10048: a positive answer
// lets the kit's view list switch instead, a negative one keeps the tab).
// CQdSubTabCtrl keeps tooltip texts of its own; CQdZoomTabCtrl, the design
// view's tab strip, also turns the zoom bar's scrolls into the design
// form's zoom.
#pragma once

#include "lumuikit/tab/CXTPTabCtrl.h"

#include <vector>

class CQdZoomView;

class CQdTabCtrl : public CXTPTabCtrl {
    LUM_DECLARE_DYNCREATE(CQdTabCtrl)
public:
    static constexpr UINT kMsgAskViewSwitch = 10048;

    CQdTabCtrl();
    ~CQdTabCtrl() override;

    // The tab's view caption; empty outside the list.
    virtual CString GetTabTip(int nTab);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bCtrlPageSwitch = TRUE;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The common control's own mouse and size handling, not the kit's.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowTabTip(MSG* pMsg);
    BOOL SwitchTab(bool forward);
};

class CQdSubTabCtrl : public CQdTabCtrl {
    LUM_DECLARE_DYNCREATE(CQdSubTabCtrl)
public:
    CQdSubTabCtrl();
    ~CQdSubTabCtrl() override;

    CToolTipCtrl* GetTips() override;
    void UpdateToolTip(int nTab, LPCWSTR lpszText) override;
    // The stored text; without one, the tab's view caption.
    CString GetTabTip(int nTab) override;
    void RemoveAllTabs();

protected:
    void PreSubclassWindow() override;

private:
    void EnsureTips();

    std::vector<CString> m_arrTips;
    CToolTipCtrl m_tips;
};

class CQdZoomTabCtrl : public CQdTabCtrl {
    LUM_DECLARE_DYNCREATE(CQdZoomTabCtrl)
public:
    CQdZoomTabCtrl();
    ~CQdZoomTabCtrl() override;

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    LUM_DECLARE_MESSAGE_MAP()
};
