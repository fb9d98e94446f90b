// A headless scene for the docking tests: an application with a profile
// in a private folder, a frame of 800 x 600 whose left-over area is a
// plain view window, and a pane manager installed on it. The frame is the
// owner: it records every notification, attaches its window to a pane
// that asks (code 1) and may refuse closing or dock a pinned pane itself.
#pragma once

#include "lumuikit/docking/CXTPDockingPaneManager.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/frame/CFrameWnd.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace docking_scene {

struct Heard {
    UINT code;
    int pane;
    int action;  // -1 unless code is XTP_DPN_ACTION
    int containerType;
};

class OwnerFrame : public CFrameWnd {
public:
    LRESULT OnDockingPaneNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnTaskPanelNotify(WPARAM wParam, LPARAM) { taskPanelCodes.push_back(int(wParam)); return 7; }
    std::vector<Heard> heard;
    // The task-panel codes that reached the frame.
    std::vector<int> taskPanelCodes;
    // Windows handed to the panes that ask for one, by pane id.
    std::map<int, CWnd*> windowsToAttach;
    // The answer to XTP_DPN_CLOSEPANE.
    LRESULT closeAnswer = 0;
    // On a pinned pane: dock it at the side of the auto-hide panel it
    // sits in, as the IDE's pane manager does.
    bool dockPinnedAtPanelSide = false;
    CXTPDockingPaneManager* manager = nullptr;
    LUM_DECLARE_MESSAGE_MAP()
};

class DockingScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Pump();
    // A pane window: a plain child of the frame, as the IDE's pane dialogs
    // are before they are attached.
    CWnd* MakePaneWindow(int id);
    // The rectangle of a window in the frame's client coordinates.
    CRect InFrame(HWND hwnd) const;
    CRect ViewRect() const { return InFrame(view->GetSafeHwnd()); }
    // The IDE's set of panes and sides, created in its order.
    void CreateIdePanes();
    // The IDE's fixed arrangement when no saved one loads (normal).
    void ResetIdeLayout();
    std::vector<int> ActionsHeard(int action) const;

    std::string configRoot;
    std::string savedConfigHome;
    bool hadConfigHome = false;
    std::unique_ptr<CWinApp> app;
    OwnerFrame* frame = nullptr;
    CWnd* view = nullptr;
    std::unique_ptr<CXTPDockingPaneManager> manager;
    std::vector<std::unique_ptr<CWnd>> paneWindows;
};

}  // namespace docking_scene
