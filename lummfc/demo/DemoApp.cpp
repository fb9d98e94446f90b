// The application: arguments, templates, the main frame, the folder's
// documents and the reports for drivers.
#include "lummfc/demo/DemoApp.h"

#include "lummfc/demo/DemoDocument.h"
#include "lummfc/demo/DemoIds.h"
#include "lummfc/demo/DemoResources.h"
#include "lummfc/demo/DemoScriptView.h"
#include "lummfc/demo/DemoView.h"
#include "lummfc/demo/PropertiesDialog.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/frame/CMenuBar.h"
#include "lumstrings/strings/Utf8.h"
#include "platform/window/WinControls.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace demo {

LUM_BEGIN_MESSAGE_MAP(DemoApp, CWinApp)
    LUM_ON_COMMAND(ID_FILE_NEW, OnFileNewText)
    LUM_ON_COMMAND(ID_FILE_NEW_NOTE, OnFileNewNote)
    LUM_ON_COMMAND(ID_FILE_OPEN, OnFileOpenDocument)
LUM_END_MESSAGE_MAP()

DemoApp::DemoApp() : CWinApp(u"Lummfc Demo") {}

DemoApp::~DemoApp()
{
    StopReportingMessageBoxes();
    PropertiesDialog::s_reportControls = nullptr;
}

bool ParseDemoArguments(const std::vector<CString>& arguments, const char* program, std::u16string& folder,
                        std::string& snapshotFolder, bool& report)
{
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i].ToUtf8();
        if (argument == "--snapshot-dir" && i + 1 < arguments.size()) {
            snapshotFolder = arguments[++i].ToUtf8();
        } else if (argument == "--report") {
            report = true;
        } else if (!argument.empty() && argument[0] != '-' && folder.empty()) {
            folder = arguments[i].GetString();
        } else {
            std::fprintf(stderr, "usage: %s [--snapshot-dir DIR] [--report] FOLDER\n", program);
            return false;
        }
    }
    return true;
}

void OpenDemoFolder(CWinApp& app, const std::u16string& folder, const char* program)
{
    if (folder.empty())
        return;
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(lummfc::Utf16ToUtf8(folder), error)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".txt" || extension == ".note" || extension == ".js"))
            paths.push_back(entry.path());
    }
    if (error)
        std::fprintf(stderr, "%s: the folder cannot be read: %s\n", program, error.message().c_str());
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths)
        app.OpenDocumentFile(CString::FromUtf8(path.string()));
}

BOOL DemoApp::InitInstance()
{
    if (!ParseDemoArguments(m_arguments, "lummfc_demo", m_folder, m_snapshotFolder, m_report))
        return FALSE;
    RegisterDemoResources();
    // The message box is ours to draw, so that a user on a display answers it.
    lummfc::InstallMessageBoxFace();
    lummfc::SetMessageBoxCaption(u"Lummfc Demo");
    m_pTextTemplate = new CMultiDocTemplate(IDR_TEXTTYPE, LUM_RUNTIME_CLASS(DemoTextDocument),
                                            LUM_RUNTIME_CLASS(DemoChildFrame), LUM_RUNTIME_CLASS(DemoTextView));
    AddDocTemplate(m_pTextTemplate);
    m_pNoteTemplate = new CMultiDocTemplate(IDR_NOTETYPE, LUM_RUNTIME_CLASS(DemoNoteDocument),
                                            LUM_RUNTIME_CLASS(DemoChildFrame), LUM_RUNTIME_CLASS(DemoNoteView));
    AddDocTemplate(m_pNoteTemplate);
    m_pScriptTemplate = new CMultiDocTemplate(IDR_SCRIPTTYPE, LUM_RUNTIME_CLASS(DemoTextDocument),
                                              LUM_RUNTIME_CLASS(DemoChildFrame), LUM_RUNTIME_CLASS(DemoScriptView));
    AddDocTemplate(m_pScriptTemplate);

    auto* frame = new DemoMainFrame;
    frame->m_snapshotFolder = m_snapshotFolder;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        std::fprintf(stderr, "lummfc_demo: the main window cannot be made\n");
        return FALSE;
    }
    m_pMainWnd = frame;
    // One place on every back end, so that pictures compare.
    frame->MoveWindow(0, 0, 800, 600);
    frame->ShowWindow(SW_SHOWNORMAL);
    OpenDemoFolder(*this, m_folder, "lummfc_demo");
    frame->RecalcLayout();
    // The documents side by side, each seen whole.
    frame->MDITile(MDITILE_VERTICAL);
    OnIdle(0);
    frame->UpdateWindow();
    if (m_report) {
        PropertiesDialog::s_reportControls = [](HWND dialog) {
            for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
                ReportWindow("dialog." + std::to_string(::GetDlgCtrlID(child)), child);
            // The category list's rows, each a place to click.
            HWND list = ::GetDlgItem(dialog, IDC_PROP_CATEGORY);
            for (int row = 0; row < kCategoryCount; ++row) {
                RECT r{};
                ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
                ::MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
                std::printf("rect dialog.category.%d=%d,%d,%d,%d\n", row, r.left, r.top, r.right, r.bottom);
            }
            // The tabs, each a place to click.
            HWND tabs = ::GetDlgItem(dialog, IDC_PROP_TABS);
            for (int tab = 0; tab < 2; ++tab) {
                RECT r{};
                ::SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&r));
                ::MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&r), 2);
                std::printf("rect dialog.tab.%d=%d,%d,%d,%d\n", tab, r.left, r.top, r.right, r.bottom);
            }
            ReportWindow("dialog", dialog);
        };
        StartReportingMessageBoxes();
        ReportFrame();
    }
    return TRUE;
}

int DemoApp::ExitInstance()
{
    StopReportingMessageBoxes();
    return CWinApp::ExitInstance();
}

void DemoApp::OnFileNewText()
{
    m_pTextTemplate->OpenDocumentFile(nullptr);
}

void DemoApp::OnFileNewNote()
{
    m_pNoteTemplate->OpenDocumentFile(nullptr);
}

void DemoApp::OnFileOpenDocument()
{
    OnFileOpen();
}

void ReportWindow(const std::string& name, HWND hwnd)
{
    RECT r{};
    if (!::GetWindowRect(hwnd, &r))
        return;
    std::printf("rect %s=%ld,%ld,%ld,%ld\n", name.c_str(), static_cast<long>(r.left), static_cast<long>(r.top),
                static_cast<long>(r.right), static_cast<long>(r.bottom));
    std::fflush(stdout);
}

void DemoApp::ReportFrame() const
{
    DemoMainFrame* frame = MainFrame();
    auto print = [](const std::string& name, HWND owner, CRect rect) {
        POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        ::ClientToScreen(owner, &corners[0]);
        ::ClientToScreen(owner, &corners[1]);
        std::printf("rect %s=%ld,%ld,%ld,%ld\n", name.c_str(), static_cast<long>(corners[0].x),
                    static_cast<long>(corners[0].y), static_cast<long>(corners[1].x), static_cast<long>(corners[1].y));
    };
    CMenuBar* menuBar = frame->GetMenuBar();
    for (int i = 0; menuBar != nullptr && i < menuBar->GetItemCount(); ++i)
        print("menu." + std::to_string(i), menuBar->GetSafeHwnd(), menuBar->GetItemRect(i));
    for (int i = 0; i < frame->m_toolBar.GetCount(); ++i) {
        CRect rect;
        frame->m_toolBar.GetItemRect(i, &rect);
        print("toolbar." + std::to_string(frame->m_toolBar.GetItemID(i)), frame->m_toolBar, rect);
    }
    int n = 0;
    for (CDocument* doc : OpenDocuments()) {
        POSITION pos = doc->GetFirstViewPosition();
        if (CView* view = doc->GetNextView(pos)) {
            ReportWindow("view." + std::to_string(n), view->GetSafeHwnd());
            if (view->IsKindOf(LUM_RUNTIME_CLASS(DemoScriptView))) {
                const CRect line = static_cast<DemoScriptView*>(view)->FirstLineOnScreen();
                std::printf("rect script.line.%d=%ld,%ld,%ld,%ld\n", n, static_cast<long>(line.left),
                            static_cast<long>(line.top), static_cast<long>(line.right), static_cast<long>(line.bottom));
            }
        }
        ++n;
    }
    ReportWindow("frame", frame->GetSafeHwnd());
    std::fflush(stdout);
}

namespace {

HHOOK g_messageBoxHook = nullptr;

LRESULT WatchMessageBoxes(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && sent != nullptr && sent->message == WM_SHOWWINDOW && sent->wParam != 0 &&
        ::GetDlgItem(sent->hwnd, lummfc::kMessageBoxTextId) != nullptr) {
        for (int id : {IDOK, IDCANCEL, IDYES, IDNO})
            if (HWND button = ::GetDlgItem(sent->hwnd, id))
                ReportWindow("msgbox." + std::to_string(id), button);
    }
    return ::CallNextHookEx(g_messageBoxHook, code, wParam, lParam);
}

}  // namespace

void StartReportingMessageBoxes()
{
    if (g_messageBoxHook == nullptr)
        g_messageBoxHook = ::SetWindowsHookExW(WH_CALLWNDPROC, WatchMessageBoxes, nullptr, ::GetCurrentThreadId());
}

void StopReportingMessageBoxes()
{
    if (g_messageBoxHook != nullptr)
        ::UnhookWindowsHookEx(g_messageBoxHook);
    g_messageBoxHook = nullptr;
}

}  // namespace demo
