// CDatasetContents: the "Contents" page of the dataset contents view (child
// dialog 448). It stacks three blocks, each a label row with icon buttons
// over a report list: the const columns, the columns and the rows, with a
// splitter below each of the first two lists. The page only lays out and
// draws; every button click (WM_COMMAND with the button's id) and every
// list notification it forwards (WM_NOTIFY as received) goes to its owner,
// the view, which does the editing.
//
// A splitter drag keeps two rules:
//   1. the block below the bar follows it: its label and buttons move by
//      the distance and its list's top edge moves, its bottom stays;
//   2. no list gets lower than kMinListHeight; the bars' limits are taken
//      again after every drag and every size change.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"
#include "lummfc/gdi/CGdiObject.h"

#include <array>

class CDatasetContents : public CQDResizeDialog {
public:
    static constexpr int kMinListHeight = 60;
    static constexpr COLORREF kBackground = RGB(206, 206, 206);

    explicit CDatasetContents(CWnd* pParent = nullptr);
    ~CDatasetContents() override;

    // The view that gets the commands and notifications.
    void SetOwnerView(CWnd* owner) { m_pOwnerView = owner; }
    CWnd* GetOwnerView() const { return m_pOwnerView; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The ten buttons in the order of their blocks (the hidden spare of the
    // columns row fourth).
    static const std::array<int, 10>& ButtonIds();
    CTiButtonControl* Button(int id);

    CTiReportControl m_wndConstList;
    CTiReportControl m_wndColumnsList;
    CTiReportControl m_wndRowsList;
    CTiSplitBar m_wndSplitFirst;
    CTiSplitBar m_wndSplitSecond;
    // The splitters' hidden second panes, held for as long as the bars
    // keep them.
    CWnd m_wndSplitSub[2];

protected:
    // Enter and Escape belong to the lists and their in-place editors; the
    // page stays up, as its view does.
    void OnOK() override {}
    void OnCancel() override {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnSplitMoved(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void CreateLists();
    void CreateSplitters();
    void SetSplitterLimits();
    void SetResizeAnchors();
    void SetButtonLooks();
    // The anchors again from every control's present place.
    void RebaseAnchors();

    CWnd* m_pOwnerView = nullptr;
    std::array<CTiButtonControl, 10> m_buttons;
    CBrush m_brBackground;
};
