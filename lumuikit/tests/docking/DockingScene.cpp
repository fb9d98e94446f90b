// The docking scene's owner frame and set-up.
#include "DockingScene.h"

#include "lumuikit/KitMessages.h"
#include "lummfc/frame/FrameIds.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <cstdlib>
#include <filesystem>

#include <stdlib.h>

namespace docking_scene {

// Builds and tears down the window tree the docking tests run in, and answers the pane manager's
// notifications as its owner. SetUp points the profile at a temporary folder, then makes
// application, frame, view and manager in that order; TearDown starts with the manager. What the
// frame hears collects in one list, which ActionsHeard filters. CreateIdePanes has to run before
// ResetIdeLayout, which finds the panes by id.
LUM_BEGIN_MESSAGE_MAP(OwnerFrame, CFrameWnd)
    LUM_ON_MESSAGE(XTPWM_DOCKINGPANE_NOTIFY, OnDockingPaneNotify)
    LUM_ON_MESSAGE(XTPWM_TASKPANEL_NOTIFY, OnTaskPanelNotify)
LUM_END_MESSAGE_MAP()

LRESULT OwnerFrame::OnDockingPaneNotify(WPARAM wParam, LPARAM lParam)
{
    const UINT code = static_cast<UINT>(wParam);
    if (code == XTP_DPN_ACTION) {
        auto* record = reinterpret_cast<XTP_DOCKINGPANE_ACTION*>(lParam);
        // Recorded before the docking below, so this action stands ahead of anything DockPane may
        // report in turn.
        heard.push_back({code, record->pPane ? record->pPane->GetID() : 0, record->action,
                         record->pDockContainer ? record->pDockContainer->GetType() : -1});
        if (record->action == xtpPaneActionPinned && dockPinnedAtPanelSide && manager)
            for (CXTPDockingPaneBase* up = record->pPane->GetContainer(); up; up = up->GetContainer())
                if (up->GetType() == xtpPaneTypeAutoHidePanel) {
                    manager->DockPane(record->pPane, static_cast<CXTPDockingPaneAutoHidePanel*>(up)->GetPosition());
                    // Docking may give the pane a new container, so the old chain is not climbed
                    // any further.
                    break;
                }
        return 1;
    }
    auto* pane = reinterpret_cast<CXTPDockingPane*>(lParam);
    heard.push_back({code, pane ? pane->GetID() : 0, -1, -1});
    // A pane asks for its window here. An id without an entry in windowsToAttach stays without
    // one, yet the answer is still 1.
    if (code == XTP_DPN_SHOWWINDOW && pane && !pane->IsValid()) {
        auto at = windowsToAttach.find(pane->GetID());
        if (at != windowsToAttach.end())
            pane->Attach(at->second);
        return 1;
    }
    if (code == XTP_DPN_CLOSEPANE)
        return closeAnswer;
    return 0;
}

// A fatal assert ends SetUp early, and GoogleTest still runs TearDown, which may then find the
// frame, view or manager null.
void DockingScene::SetUp()
{
    // Copied to a string because setenv may invalidate the pointer from getenv; the flag tells an
    // unset variable from an empty one.
    if (const char* home = std::getenv("XDG_CONFIG_HOME")) {
        hadConfigHome = true;
        savedConfigHome = home;
    }
    // mkdtemp writes the folder's name over the six X characters, so this has to be a writable
    // array.
    char templ[] = "/tmp/lumuikit-docking.XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(templ));
    configRoot = templ;
    setenv("XDG_CONFIG_HOME", configRoot.c_str(), 1);

    // The IDE's pane texts: a prompt, then the caption after the line feed.
    static const STRINGTABLEROW titles[] = {
        {3901, u"Activates the Project Explorer\nProject Explorer"}, {3902, u"Activates the Properties\nProperties"},
        {3903, u"Activates the Output\nOutput"}, {3904, u"Activates the Toolbox\nToolbox"},
        {3905, u"Activates the Debug\nDebug"}, {3910, u"Activates the Global Bookmark\nGlobal Bookmark"},
        {3913, u"Invisible Objects"}};
    lummfc::RegisterStringTable(lummfc::GetApplicationModule(), titles, sizeof(titles) / sizeof(titles[0]));
    app = std::make_unique<CWinApp>(u"DockingScene");
    app->SetRegistryKey(u"AppDataLow\\Software\\lumetra\\lumetrastudio");
    app->m_pszProfileName = u"14";
    frame = new OwnerFrame;
    ASSERT_TRUE(frame->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
    app->m_pMainWnd = frame;
    view = new CWnd;
    ASSERT_TRUE(view->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame,
                               AFX_IDW_PANE_FIRST));
    manager = std::make_unique<CXTPDockingPaneManager>();
    // Set before the installation, so a notification sent during it already finds the manager. The
    // frame does not own it.
    frame->manager = manager.get();
    ASSERT_TRUE(manager->InstallDockingPanes(frame));
}

void DockingScene::TearDown()
{
    // The manager goes while the frame's window still exists, and the pane windows go before their
    // parent.
    manager.reset();
    paneWindows.clear();
    if (frame && frame->GetSafeHwnd())
        frame->DestroyWindow();
    // As in MFC, a CFrameWnd deletes itself once its window is destroyed, but a plain CWnd does
    // not.
    delete view;
    Pump();
    app.reset();
    CWnd::DeleteTempMap();
    plat::headless::ResetServices();
    plat::headless::Reset();
    if (hadConfigHome)
        setenv("XDG_CONFIG_HOME", savedConfigHome.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    // With an error code, a folder that cannot be removed neither throws nor fails the test.
    std::error_code ec;
    std::filesystem::remove_all(configRoot, ec);
}

// Handles messages until the queue is empty, including those posted during dispatch, and does not
// wait for more.
void DockingScene::Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The fixture keeps ownership; the pointer is good until TearDown clears paneWindows.
CWnd* DockingScene::MakePaneWindow(int id)
{
    auto wnd = std::make_unique<CWnd>();
    wnd->CreateEx(0, nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 200), frame, static_cast<UINT>(id));
    CWnd* made = wnd.get();
    paneWindows.push_back(std::move(wnd));
    return made;
}

CRect DockingScene::InFrame(HWND hwnd) const
{
    CRect rc;
    ::GetWindowRect(hwnd, &rc);
    ::ScreenToClient(frame->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc.left));
    ::ScreenToClient(frame->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc.right));
    return rc;
}

void DockingScene::CreateIdePanes()
{
    const CRect rc(0, 0, 200, 200);
    for (int id : {3901, 3916})
        ASSERT_NE(nullptr, manager->CreatePane(id, rc, xtpPaneDockLeft));
    for (int id : {3904, 3902, 3915, 3917, 3919, 3918})
        ASSERT_NE(nullptr, manager->CreatePane(id, rc, xtpPaneDockRight));
    for (int id : {3903, 3910, 3906, 3907, 3905, 3908, 3909, 3912, 3911, 3920})
        ASSERT_NE(nullptr, manager->CreatePane(id, rc, xtpPaneDockBottom));
}

// Leaves 3901 open on the left, 3902 on the right and 3903 at the bottom; the other fifteen panes
// end closed.
void DockingScene::ResetIdeLayout()
{
    CXTPDockingPaneManager& m = *manager;
    m.DockPane(m.FindPane(3901), xtpPaneDockLeft);
    m.DockPane(m.FindPane(3916), xtpPaneDockRight, m.FindPane(3901));
    m.ClosePane(3916);
    m.ShowPane(3901);
    for (int id : {3904, 3902, 3918})
        m.DockPane(m.FindPane(id), xtpPaneDockRight);
    for (int id : {3915, 3917, 3919}) {
        m.AttachPane(m.FindPane(id), m.FindPane(3902));
        m.ShowPane(3902);
    }
    for (int id : {3904, 3918, 3915, 3917, 3919})
        m.ClosePane(id);
    m.ShowPane(3902);
    m.DockPane(m.FindPane(3903), xtpPaneDockBottom);
    for (int id : {3910, 3906, 3907, 3905, 3908, 3909, 3912, 3911, 3920}) {
        m.AttachPane(m.FindPane(id), m.FindPane(3903));
        m.ShowPane(3903);
    }
    // Closed only after being attached, so each has a place to return to: the picture tests show
    // 3910 again as a second tab beside 3903.
    for (int id : {3910, 3906, 3907, 3905, 3908, 3909, 3912, 3911, 3920})
        m.ClosePane(id);
    m.ShowPane(3903);
}

// Pane ids come in order of arrival with repeats kept, and 0 stands for a record without a pane.
std::vector<int> DockingScene::ActionsHeard(int action) const
{
    std::vector<int> panes;
    for (const Heard& h : frame->heard)
        if (h.code == XTP_DPN_ACTION && h.action == action)
            panes.push_back(h.pane);
    return panes;
}

}  // namespace docking_scene
