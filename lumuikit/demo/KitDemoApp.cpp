// The application: arguments, templates, the main frame, the folder's
// documents and the reports for drivers.
#include "lumuikit/demo/KitDemoApp.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/demo/KitDemoIds.h"
#include "lumuikit/demo/KitDemoResources.h"
#include "lumuikit/demo/KitDemoViews.h"
#include "lumuikit/demo/OptionsDialog.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lummfc/demo/DemoApp.h"
#include "lummfc/demo/DemoBars.h"
#include "lummfc/demo/DemoDocument.h"
#include "lummfc/demo/DemoFrame.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/docview/CDocTemplate.h"
#include "platform/window/MessageBox.h"

#include <cstdio>

namespace kitdemo {

// Runs the demo's start-up, its New commands and, when the arguments ask for it, a text report of
// where things are on the screen. InitInstance registers the resources, adds the templates, makes
// the frame, opens the folder's documents and lays them out before the popup and dialog reports
// begin. After that, idle time drives the frame's Follow and a fresh report, while a thread hook
// and the dialog callback report popups and the options dialog. The lines built here use screen
// coordinates and go to standard output.
LUM_BEGIN_MESSAGE_MAP(KitDemoApp, CWinApp)
    LUM_ON_COMMAND(ID_FILE_NEW, OnFileNewText)
    LUM_ON_COMMAND(demo::ID_FILE_NEW_NOTE, OnFileNewNote)
LUM_END_MESSAGE_MAP()

namespace {

// A hook procedure gets no context of its own, so the handle is global; null means no hook is set,
// which the set-up and both clean-up paths test.
HHOOK g_popupHook = nullptr;

// One "rect NAME=l,t,r,b" line for a rectangle in a window's client
// coordinates.
std::string ClientRectLine(const std::string& name, HWND owner, CRect rect)
{
    // A client rectangle 10,20,50,40 in a window whose client area starts at 100,200 on the screen
    // gives 110,220,150,240.
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ::ClientToScreen(owner, &corners[0]);
    ::ClientToScreen(owner, &corners[1]);
    return "rect " + name + "=" + std::to_string(corners[0].x) + "," + std::to_string(corners[0].y) + "," +
           std::to_string(corners[1].x) + "," + std::to_string(corners[1].y) + "\n";
}

std::string WindowRectLine(const std::string& name, HWND hwnd)
{
    RECT r{};
    // A window that is not there adds an empty string, and so no line, to the report.
    if (!::GetWindowRect(hwnd, &r))
        return std::string();
    return "rect " + name + "=" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + "\n";
}

std::string ControlLines(const std::string& prefix, CXTPCommandBar* bar, bool byIndex)
{
    std::string lines;
    for (int i = 0; bar != nullptr && i < bar->GetControlCount(); ++i) {
        CXTPControl* control = bar->GetControl(i);
        // The menu is keyed by position, as in menu.0, and toolbars and popups by control ID.
        const std::string key = byIndex ? std::to_string(i) : std::to_string(control->GetID());
        lines += ClientRectLine(prefix + "." + key, bar->GetSafeHwnd(), control->GetRect());
    }
    return lines;
}

// A popup bar that shows says where its controls are.
LRESULT WatchPopupBars(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // A negative code must be passed on untouched, and a WM_SHOWWINDOW with wParam 0 is a window
    // being hidden.
    if (code >= 0 && sent != nullptr && sent->message == WM_SHOWWINDOW && sent->wParam != 0) {
        // FromHandlePermanent makes no wrapper for a window the framework does not know; it gives
        // null, which the cast passes on.
        if (auto* popup = dynamic_cast<CXTPPopupBar*>(CWnd::FromHandlePermanent(sent->hwnd))) {
            std::fputs(ControlLines("popup", popup, false).c_str(), stdout);
            // Output to a pipe is buffered, so without the flush a driver could wait for lines
            // already written.
            std::fflush(stdout);
        }
    }
    return ::CallNextHookEx(g_popupHook, code, wParam, lParam);
}

void ReportOptionsDialog(HWND dialog)
{
    // The dialog's own line goes last, so its controls have been told by the time it arrives.
    for (int id : {static_cast<int>(IDOK), static_cast<int>(IDCANCEL), static_cast<int>(IDC_OPTIONS_LABEL)})
        demo::ReportWindow("dialog." + std::to_string(id), ::GetDlgItem(dialog, id));
    demo::ReportWindow("dialog", dialog);
}

}  // namespace

KitDemoApp::KitDemoApp() : CWinApp(u"Lumuikit Demo") {}

KitDemoApp::~KitDemoApp()
{
    // ExitInstance may have done this already; it leaves the handle null, so the hook is not
    // removed twice.
    if (g_popupHook != nullptr)
        ::UnhookWindowsHookEx(g_popupHook);
    g_popupHook = nullptr;
    demo::StopReportingMessageBoxes();
    OptionsDialog::s_reportDialog = nullptr;
}

BOOL KitDemoApp::InitInstance()
{
    if (!demo::ParseDemoArguments(m_arguments, "lumuikit_demo", m_folder, m_snapshotFolder, m_report))
        return FALSE;
    SetRegistryKey(u"LumUiKitDemo");
    RegisterKitDemoResources();
    // The message box is ours to draw, so that a user on a display answers it.
    lummfc::InstallMessageBoxFace();
    lummfc::SetMessageBoxCaption(u"Lumuikit Demo");
    m_pTextTemplate = new CMultiDocTemplate(IDR_KIT_TEXTTYPE, LUM_RUNTIME_CLASS(demo::DemoTextDocument),
                                            LUM_RUNTIME_CLASS(demo::DemoChildFrame), LUM_RUNTIME_CLASS(KitTextView));
    AddDocTemplate(m_pTextTemplate);
    m_pNoteTemplate = new CMultiDocTemplate(IDR_KIT_NOTETYPE, LUM_RUNTIME_CLASS(demo::DemoNoteDocument),
                                            LUM_RUNTIME_CLASS(demo::DemoChildFrame), LUM_RUNTIME_CLASS(KitNoteView));
    AddDocTemplate(m_pNoteTemplate);

    auto* frame = new KitDemoFrame;
    frame->m_snapshotFolder = m_snapshotFolder;
    if (!frame->LoadFrame(IDR_KIT_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        std::fprintf(stderr, "lumuikit_demo: the main window cannot be made\n");
        return FALSE;
    }
    m_pMainWnd = frame;
    // One place on every back end, so that pictures compare.
    frame->MoveWindow(0, 0, 800, 600);
    frame->ShowWindow(SW_SHOWNORMAL);
    demo::OpenDemoFolder(*this, m_folder, "lumuikit_demo");
    frame->RecalcLayout();
    // The documents side by side, each seen whole.
    frame->MDITile(MDITILE_VERTICAL);
    // One idle round by hand, so that Follow has run before UpdateWindow paints the frame.
    OnIdle(0);
    frame->UpdateWindow();
    if (m_report) {
        OptionsDialog::s_reportDialog = ReportOptionsDialog;
        if (g_popupHook == nullptr)
            g_popupHook = ::SetWindowsHookExW(WH_CALLWNDPROC, WatchPopupBars, nullptr, ::GetCurrentThreadId());
        demo::StartReportingMessageBoxes();
        // OnIdle above has already reported once; this writes again only if something moved since.
        ReportFrame();
    }
    return TRUE;
}

int KitDemoApp::ExitInstance()
{
    if (g_popupHook != nullptr)
        ::UnhookWindowsHookEx(g_popupHook);
    g_popupHook = nullptr;
    demo::StopReportingMessageBoxes();
    return CWinApp::ExitInstance();
}

BOOL KitDemoApp::OnIdle(LONG lCount)
{
    // Once per idle round, at its start. The window test matters while the application closes,
    // when the frame may be gone but the loop still idles.
    if (lCount == 0 && MainFrame() != nullptr && ::IsWindow(MainFrame()->GetSafeHwnd())) {
        MainFrame()->Follow();
        // What moved (a pane docked elsewhere, the views after it) is told again.
        if (m_report)
            ReportFrame();
    }
    return CWinApp::OnIdle(lCount);
}

void KitDemoApp::OnFileNewText()
{
    m_pTextTemplate->OpenDocumentFile(nullptr);
}

void KitDemoApp::OnFileNewNote()
{
    m_pNoteTemplate->OpenDocumentFile(nullptr);
}

void KitDemoApp::ReportFrame()
{
    KitDemoFrame* frame = MainFrame();
    CXTPCommandBars* bars = frame->GetCommandBars();
    std::string lines = ControlLines("menu", bars->GetMenuBar(), true);
    // The menu bar is listed above by position, so it is passed over here even if it is a toolbar
    // by type.
    for (int i = 0; i < bars->GetCount(); ++i)
        if (auto* toolbar = dynamic_cast<CXTPToolBar*>(bars->GetAt(i)); toolbar && toolbar != bars->GetMenuBar())
            lines += ControlLines("toolbar", toolbar, false);
    int n = 0;
    for (CDocument* doc : demo::OpenDocuments()) {
        // One line per document, from its first view. n counts documents without a view too, so
        // the numbers follow the documents' order: with no view in the second of three, view.0 and
        // view.2 are written.
        POSITION pos = doc->GetFirstViewPosition();
        if (CView* view = doc->GetNextView(pos))
            lines += WindowRectLine("view." + std::to_string(n), view->GetSafeHwnd());
        ++n;
    }
    for (CXTPDockingPane* pane : frame->m_paneManager.GetPaneList())
        if (auto* group = dynamic_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer()))
            lines += ClientRectLine("pane." + std::to_string(pane->GetID()), group->GetSafeHwnd(),
                                    group->GetCaptionRect());
    CXTPPropertyGrid& grid = frame->m_propertiesGrid;
    for (UINT id : {IDG_NAME, IDG_SIZE, IDG_CATEGORY, IDG_PRIORITY})
        if (CXTPPropertyGridItem* row = grid.FindItem(id))
            lines += ClientRectLine("grid." + std::to_string(id), grid.GetGridView().GetSafeHwnd(), row->GetValueRect());
    lines += WindowRectLine("report", frame->m_linesReport.GetSafeHwnd());
    CXTPReportColumns* columns = frame->m_linesReport.GetColumns();
    for (int i = 0; i < columns->GetCount(); ++i)
        lines += ClientRectLine("report.column." + std::to_string(i), frame->m_linesReport.GetSafeHwnd(),
                                columns->GetAt(i)->GetRect());
    CRect client;
    frame->GetClientRect(&client);
    lines += ClientRectLine("client", frame->GetSafeHwnd(), client);
    // The frame's line goes last: a driver that waits for it has the rest.
    lines += WindowRectLine("frame", frame->GetSafeHwnd());
    // Idle time calls this again and again, so an unchanged text is not written. After a change
    // the whole text goes out, not the changed lines alone.
    if (lines == m_reported)
        return;
    m_reported = lines;
    std::fputs(lines.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace kitdemo
