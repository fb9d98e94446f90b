// The pane scene of the controls' end-to-end runs: a top-level window
// holding a filter field, the filter tree over a small orders project
// (services Base and Main with forms and scripts) and the zoom bar with
// the zoom button, playing the project pane: Enter in the field applies
// the filter, F2 renames the caret item, Ctrl+C and Ctrl+V copy and paste
// through the clipboard. What the tree asks of the pane, what it posts to
// its owner and the zooms set are logged as text lines, so the headless
// test and the run on a display (lumide_controls_demo) assert the same
// log.
#pragma once

#include "lumide/controls/tab/QdZoomButton.h"
#include "lumide/controls/tree/QDFilterTree.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CScrollBar.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinUser.h"

#include <functional>
#include <string>
#include <vector>

namespace panescene {

class PaneScene : public CWnd, public CQDTreeProjectPort, public CQdZoomForm {
public:
    static constexpr int kWidth = 320, kHeight = 280;
    static constexpr UINT kTreeId = 3501, kFilterId = 3502, kBarId = 3503, kZoomId = 3504;

    PaneScene();
    ~PaneScene() override;

    // The window at the screen's top-left corner, shown, with its items.
    bool Open();
    void Close();

    CQDFilterTree& Tree() { return m_tree; }
    CEdit& Filter() { return m_filter; }
    CQdZoomButton& ZoomButton() { return m_zoom; }
    // A visible item by its label, in the tree shown (null for none).
    HTREEITEM ShownItem(const char* label);
    // The label's rectangle of a shown item, in screen coordinates.
    RECT ShownLabelRect(const char* label);
    // The drop-down part of the zoom button, in screen coordinates.
    POINT ZoomDropDownPoint();
    // The rectangles of the open popup menu's items (the zoom menu while it
    // shows), in screen coordinates; empty without one.
    static std::vector<RECT> OpenMenuItemRects();

    std::vector<std::string> log;
    // Called with each new log line (the demo prints them).
    std::function<void(const std::string&)> onLog;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // CQDTreeProjectPort
    BOOL CanRenameSelected() override { return TRUE; }
    void OnLabelEdited(HTREEITEM item, const CString& text) override;
    void CopyFileItemToService(HTREEITEM item, HTREEITEM target, int type, BOOL move) override;
    void MoveFileIntoService(HTREEITEM parent, HTREEITEM target, const CString& path, int type) override;
    // CQdZoomForm
    int GetZoom() override { return m_zoomPercent; }
    void SetZoom(int percent) override;
    void SetFocus() override {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Log(const std::string& line);
    std::string LabelOf(HTREEITEM item);
    void ApplyFilter();
    // The tree that has the focus: the copy or the full tree.
    CQDTreeCtrl* FocusedTree();

    CEdit m_filter;
    CQDFilterTree m_tree;
    CScrollBar m_bar;
    CQdZoomButton m_zoom;
    int m_zoomPercent = 100;
    bool m_opened = false;
    static constexpr UINT kMsgOpened = WM_APP + 75;
};

}  // namespace panescene
