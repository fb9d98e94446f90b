// The main frame's bars, panes, layout and commands.
#include "lumuikit/demo/KitDemoFrame.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/demo/KitDemoIds.h"
#include "lumuikit/demo/OptionsDialog.h"
#include "lumuikit/docking/CXTPDockingPaneLayout.h"
#include "lummfc/demo/DemoBars.h"
#include "lummfc/demo/DemoFrame.h"
#include "lummfc/dialog/CDialog.h"
#include "platform/window/MessageBox.h"

#include <cstdio>

namespace kitdemo {

// Builds the main window in one creation pass, then keeps its panes and status bar in step with
// the active document. OnCreate sets up the status bar, the command bars, the document tabs and
// the panes in turn, and gives up at the first that fails. Follow fetches the active document and
// hands it to the pane windows, which are members of the frame attached to panes by id.
// CreatePanes loads the pane layout and OnDestroy saves it under the same profile name.
LUM_IMPLEMENT_DYNCREATE(KitDemoFrame, CXTPMDIFrameWnd)

LUM_BEGIN_MESSAGE_MAP(KitDemoFrame, CXTPMDIFrameWnd)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_DESTROY()
    LUM_ON_COMMAND(demo::ID_DEMO_SNAPSHOT, OnSnapshot)
    LUM_ON_COMMAND(ID_TOOLS_OPTIONS, OnToolsOptions)
    LUM_ON_MESSAGE(XTPWM_DOCKINGPANE_NOTIFY, OnDockingPaneNotify)
LUM_END_MESSAGE_MAP()

namespace {

// The separator makes the first pane, so the line count has index 1. The entry count is repeated
// in OnCreate's SetIndicators call, and the two must change together.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_LINES};

}  // namespace

int KitDemoFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CXTPMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(kIndicators, 2))
        return -1;
    // The || chain stops at the first failure, and -1 then makes the frame's creation fail.
    if (!CreateBars() || !m_tabClient.Attach(this) || !CreatePanes())
        return -1;
    return 0;
}

BOOL KitDemoFrame::CreateBars()
{
    // Must come before GetCommandBars, whose result every later step here uses.
    if (!InitCommandBars())
        return FALSE;
    CXTPCommandBars* bars = GetCommandBars();
    if (bars->SetMenu(u"Menu Bar", IDR_KIT_MAINFRAME) == nullptr)
        return FALSE;
    CXTPToolBar* standard = bars->Add(u"Standard", xtpBarTop);
    if (standard == nullptr || !standard->LoadToolBar(IDR_KIT_STANDARD))
        return FALSE;
    CXTPToolBar* edit = bars->Add(u"Edit", xtpBarTop);
    if (edit == nullptr || !edit->LoadToolBar(IDR_KIT_EDIT))
        return FALSE;
    // The views open this popup by the same id when they ask the bars for a context menu.
    if (bars->GetContextMenus()->Add(IDR_KIT_VIEW_POPUP, u"View", bars) == nullptr)
        return FALSE;
    EnableFrameTheme(bars);
    return TRUE;
}

BOOL KitDemoFrame::CreatePanes()
{
    // The windows are made before the panes because each pane is given a finished window below.
    if (!m_documentsTree.Make(this) || !m_propertiesGrid.Make(this) || !m_linesReport.Make(this))
        return FALSE;
    if (!m_paneManager.InstallDockingPanes(this))
        return FALSE;
    // The arrangement when none was saved: the tree left, the grid right,
    // the report along the bottom between them.
    CXTPDockingPane* documents = m_paneManager.CreatePane(IDP_DOCUMENTS, CRect(0, 0, 160, 200), xtpPaneDockLeft);
    CXTPDockingPane* properties = m_paneManager.CreatePane(IDP_PROPERTIES, CRect(0, 0, 190, 200), xtpPaneDockRight);
    CXTPDockingPane* lines = m_paneManager.CreatePane(IDP_LINES, CRect(0, 0, 200, 140), xtpPaneDockBottom);
    if (documents == nullptr || properties == nullptr || lines == nullptr)
        return FALSE;
    documents->Attach(&m_documentsTree);
    properties->Attach(&m_propertiesGrid);
    lines->Attach(&m_linesReport);
    CXTPDockingPaneLayout layout(&m_paneManager);
    // Load fails when no layout was saved; the default arrangement made above then stands.
    m_layoutLoaded = layout.Load(kLayoutName) != FALSE;
    if (m_layoutLoaded)
        m_paneManager.SetLayout(&layout);
    return TRUE;
}

// Ties each pane id to the member window that belongs in it. An unknown id gives null, and
// OnDockingPaneNotify then attaches nothing.
CWnd* KitDemoFrame::PaneWindow(UINT nID)
{
    switch (nID) {
    case IDP_DOCUMENTS:
        return &m_documentsTree;
    case IDP_PROPERTIES:
        return &m_propertiesGrid;
    case IDP_LINES:
        return &m_linesReport;
    default:
        return nullptr;
    }
}

LRESULT KitDemoFrame::OnDockingPaneNotify(WPARAM wParam, LPARAM lParam)
{
    // A pane shown without its window (a layout closed it) gets it back.
    if (wParam == XTP_DPN_SHOWWINDOW && lParam != 0) {
        // For this notification lParam carries the pane itself, so it is cast only after the code
        // and null tests.
        auto* pane = reinterpret_cast<CXTPDockingPane*>(lParam);
        if (!pane->IsValid())
            if (CWnd* window = PaneWindow(static_cast<UINT>(pane->GetID())))
                pane->Attach(window);
        return 1;
    }
    return 0;
}

void KitDemoFrame::OnDestroy()
{
    // The layout is kept while the panes still stand.
    CXTPDockingPaneLayout layout(&m_paneManager);
    m_paneManager.GetLayout(&layout);
    layout.Save(kLayoutName);
    m_tabClient.Detach();
    CXTPMDIFrameWnd::OnDestroy();
}

void KitDemoFrame::Follow()
{
    // Null when no document is active or it is of another type; the grid and the report then empty
    // and the count is 0.
    auto* active = dynamic_cast<demo::DemoDocument*>(GetActiveDocument());
    m_documentsTree.Follow(demo::OpenDocuments(), active);
    m_propertiesGrid.Follow(active);
    m_linesReport.Follow(active);
    CString lines;
    // Reads the records the report has just rebuilt, so it must come after m_linesReport.Follow.
    // The text "a\nb\n" shows "Lines: 2".
    lines.Format(u"Lines: %d", m_linesReport.GetRecords()->GetCount());
    const int pane = m_statusBar.CommandToIndex(ID_INDICATOR_LINES);
    if (m_statusBar.GetPaneText(pane) != lines)
        m_statusBar.SetPaneText(pane, lines);
}

void KitDemoFrame::OnToolsOptions()
{
    // The dialog edits its own copy of the notes, so Cancel leaves the frame's text as it was.
    OptionsDialog dialog(this);
    dialog.m_notes = m_notes;
    if (dialog.DoModal() == IDOK)
        m_notes = dialog.m_notes;
}

void KitDemoFrame::OnSnapshot()
{
    if (m_snapshotFolder.empty())
        return;
    // What is waiting to be painted shows first.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The count goes up before the picture is written, so the first is step1.png and a failed
    // write still uses up its number.
    const std::string path = m_snapshotFolder + "/step" + std::to_string(++m_snapshotCount) + ".png";
    // A dialog in front of the frame, else the frame (a floating pane
    // that took the activation is not the picture).
    HWND shown = ::GetActiveWindow();
    if (shown == nullptr || ::GetWindow(shown, GW_OWNER) != m_hWnd ||
        dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(shown)) == nullptr)
        shown = m_hWnd;
    const bool written = demo::DemoMainFrame::WritePicture(shown, path);
    std::printf("snapshot %s %s\n", written ? "written" : "failed", path.c_str());
    // Flushed at once so that a program reading the output through a pipe sees the line without
    // delay.
    std::fflush(stdout);
}

}  // namespace kitdemo
