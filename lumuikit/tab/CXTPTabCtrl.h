// CXTPTabCtrl: the kit's tab control. The framework tab control keeps the
// tabs, lays them out, hit-tests and notifies; the kit draws them with its
// tab paint manager (theme by number, minimum tab width), tracks the tab
// under the mouse, and tells its view list (CXTPTabExBase) of selection
// changes, which it hears reflected from its parent.
#pragma once

#include "lumuikit/tab/CXTPTabExBase.h"
#include "lumuikit/tab/CXTPTabPaintManager.h"

class CXTPTabCtrl : public CTabCtrl, public CXTPTabExBase {
    LUM_DECLARE_DYNCREATE(CXTPTabCtrl)

public:
    CXTPTabCtrl();
    ~CXTPTabCtrl() override;

    // The kit theme by number (13 dark, 14 light; others the default).
    void SetTheme(int nTheme);
    int GetTheme() const { return m_paintManager.GetTheme(); }
    CXTPTabPaintManager* GetPaintManager() { return &m_paintManager; }
    // Minimum tab width in pixels, for the control's layout and the kit's.
    int SetMinTabWidth(int cx);
    int GetMinTabWidth() const { return m_paintManager.GetMinTabWidth(); }
    // Cuts captions (with an ellipsis) rather than let tabs run past the end.
    void SetAutoCondense(BOOL bCondense);
    // The tab under the mouse, -1 for none.
    int GetHotItem() const { return m_hot; }

protected:
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ApplyLayoutSettings();
    void TrackHot(CPoint point);
    CXTPTabPaintManager m_paintManager;
    int m_hot = -1;
    bool m_tracking = false;
};
