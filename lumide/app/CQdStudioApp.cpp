// The application object's start-up, folders, recent lists, templates,
// shell open, help and shut-down (the order is stated in the header).
#include "lumide/app/CQdStudioApp.h"

#include "lumide/app/StudioTemplates.h"
#include "lumide/views/CQDView.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/base/IdeState.h"
#include "lumide/controls/util/DesktopOpen.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/menus/MainMenu.h"
#include "lumide/options/CQDLineMarkersFileItem.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/StudioIds.h"
#include "lumide/splash/CQDSplashDlg.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lummfc/app/DdeCommand.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/frame/CMDIFrameWnd.h"
#include "lummfc/frame/FrameIds.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/Clipboard.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <stdlib.h>

using namespace lumide;

LUM_BEGIN_MESSAGE_MAP(CQdStudioApp, CWinApp)
    LUM_ON_COMMAND(ID_HELP_MANUAL, OnHelpCommand)
    LUM_ON_COMMAND_RANGE(ID_RECENT_PROJECT_FIRST, ID_RECENT_PROJECT_LAST, OnRecentProject)
    LUM_ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    LUM_ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
    LUM_ON_COMMAND(ID_HELP_WHATSNEW, ShowWhatsNew)
    LUM_ON_UPDATE_COMMAND_UI(ID_HELP_WHATSNEW, OnUpdateWhatsNew)
    LUM_ON_UPDATE_COMMAND_UI(ID_RECENT_PROJECT_FIRST, OnUpdateRecentProject)
LUM_END_MESSAGE_MAP()

namespace lumide {

std::string MakeHelpFilePath(const std::string& installFolder, const std::string& countryCode,
                             const std::string& helpName)
{
    const std::string folder = installFolder + "/Help/";
    if (countryCode == "82" || helpName.size() < 4)
        return folder + helpName;
    const std::string stem = helpName.substr(0, helpName.size() - 4);
    const std::string extension = helpName.substr(helpName.size() - 4);
    return folder + stem + (countryCode == "81" ? "_JPN" : "_ENG") + extension;
}

CString MakeLongPath(const CString& path)
{
    const std::string text = path.ToUtf8();
    if (text.empty())
        return path;
    char* real = ::realpath(text.c_str(), nullptr);
    if (real == nullptr)
        return path;
    CString longPath{std::string(real)};
    ::free(real);
    return longPath.IsEmpty() ? path : longPath;
}

}  // namespace lumide

CQdStudioApp::CQdStudioApp(lumide::FormViewsSite& formViews, lumide::FrameRecoverySite& recovery,
                           lumide::ViewHost& views, lumide::WhatsNewSite& whatsNew)
    : CWinApp(u"lumetra studio"), m_formViews(formViews), m_recovery(recovery), m_whatsNew(whatsNew), m_views(views)
{
}

CQdStudioApp::~CQdStudioApp() = default;

CMainFrame* CQdStudioApp::MainFrame() const
{
    return dynamic_cast<CMainFrame*>(m_pMainWnd);
}

void CQdStudioApp::Step(const std::string& name)
{
    if (m_hooks.onStep)
        m_hooks.onStep(name);
}

void CQdStudioApp::SplashStep(int n)
{
    Step("splash " + std::to_string(n));
    // The pause lets a user see each image; without a splash there is
    // nothing to see.
    lumide::SplashStep(n, m_hooks.sleep);
}

BOOL CQdStudioApp::FailStart(UINT stringId)
{
    CString text;
    text.LoadString(stringId);
    Step("fail " + std::to_string(stringId));
    ::MessageBoxW(nullptr, text.GetString(), u"Error", MB_OK | MB_ICONSTOP);
    return FALSE;
}

BOOL CQdStudioApp::InitInstance()
{
    RegisterStudioResources();
    RegisterTemplateStrings();
    SetRegistryKey(u"AppDataLow\\Software\\lumetra\\lumetrastudio");
    m_pszProfileName = u"14";
    m_widgetsEnabled = 0;
    // The designer takes the drops on its canvases itself (the toolbox,
    // the project tree), so the engines it hosts register no system drop
    // targets over them, on any back end.
    g_DragDropMgr.SetInit(0);
    Step("registry");
    if (m_hooks.splash)
        lumide::StartSplash();
    SplashStep(0);
    CWinApp::InitInstance();
    if (m_hooks.failSockets)
        return FailStart(IDS_SOCKETS_INIT_FAILED);
    if (m_hooks.failOle)
        return FailStart(IDS_OLE_INIT_FAILED);
    SplashStep(1);
    SplashStep(2);
    FindFolders();
    LoadStartData();
    MakeRecentLists();
    m_clipboardFormat = ::RegisterClipboardFormatW(u"_QDS_Copy_Clip_Component_");
    Step("clipboard");
    SplashStep(3);
    RegisterTemplates();
    if (!MakeMainFrame())
        return FALSE;
    lumide::EndSplash();
    Step("splash end");
    if (m_hooks.startManagers) {
        CyGetApp()->InitManagers(3, -1, Cy_XString(""), Cy_XString(""), 0);
        m_managersStarted = true;
        Step("managers");
    }
    ProcessStartCommandLine();
    // The what's-new pages show at this start when the option asks for
    // them; the configuration saved at close keeps it off.
    if (GetOptionItems().startUp.whatsnew != 0)
        ShowWhatsNew();
    GetOptionItems().startUp.whatsnew = 0;
    return TRUE;
}

void CQdStudioApp::ShowWhatsNew()
{
    bool showOnStartup = GetOptionItems().startUp.whatsnew != 0;
    m_whatsNew.Show(showOnStartup);
    GetOptionItems().startUp.whatsnew = showOnStartup ? 1 : 0;
}

void CQdStudioApp::OnUpdateWhatsNew(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_whatsNew.HasPages() ? TRUE : FALSE);
}

// The list's place: disabled while no project was opened yet.
void CQdStudioApp::OnUpdateRecentProject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_recentProjectList && m_recentProjectList->GetCount() > 0 ? TRUE : FALSE);
}

void CQdStudioApp::FindFolders()
{
    IdeState& state = IdeState::Get();
    state.FillFromEnvironment();
    m_installFolder = state.programFolder;
    m_defaultProjectFolder = state.defaultProjectFolder;
    m_defaultOutputFolder = state.defaultOutputFolder;
    m_engineLibraryFolder = lumide::EngineLibraryFolder();
    m_countryCode = state.countryCode;
    m_localeCodePage = CyGetLocaleCP();
    Step("folders");
}

void CQdStudioApp::LoadStartData()
{
    // The configuration and the theme now; the other data files after the
    // first paint (or when something reads them first).
    WriteStartDataFiles();
    Step("data files");
    LoadConfiguration(GetConfigureFileItem());
    Step("configuration");
    if (CQDLineMarkersFileItem* markers = GetLineMarkersFileItem())
        markers->LoadLineMarkers();
    Step("line markers");
    GetImageListArray()->BuildImageLists();
    Step("image lists");
}

namespace {

int ListSize(int32_t configured)
{
    return std::clamp<int>(configured, 1, CRecentFileList::kMaxSize);
}

}  // namespace

void CQdStudioApp::MakeRecentLists()
{
    const CQdOptionItems& options = GetOptionItems();
    // A list that exists already is written out before it is replaced.
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*this);
    m_pRecentFileList = std::make_unique<CRecentFileList>(0, u"Recent File List", u"File%d",
                                                          ListSize(options.envGeneral.recentfile), 30);
    m_pRecentFileList->ReadList(*this);
    if (m_recentProjectList)
        m_recentProjectList->WriteList(*this);
    m_recentProjectList = std::make_unique<CRecentFileList>(0, u"Recent Project List", u"Project%d",
                                                            ListSize(options.envGeneral.recentprj), 30);
    m_recentProjectList->ReadList(*this);
    Step("recent lists");
}

void CQdStudioApp::RegisterTemplates()
{
    m_templatesRegistered = 0;
    for (int i = 0; i < kTemplateCount; ++i) {
        if (i == m_hooks.failTemplateIndex) {
            // Without the first there is no template at all.
            if (i == 0)
                break;
            continue;
        }
        AddDocTemplate(new CQDDocTemplate(kTemplateRows[i].id, LUM_RUNTIME_CLASS(CQDDocument),
                                          LUM_RUNTIME_CLASS(CQDFrameWnd), GetTemplateViewClass(i), m_views));
        ++m_templatesRegistered;
        if (i == 0)
            EnableShellOpen();
    }
    Step("templates " + std::to_string(m_templatesRegistered));
}

BOOL CQdStudioApp::MakeMainFrame()
{
    auto* frame = new CMainFrame(m_formViews, m_recovery);
    SetMainFrame(frame);
    bool deleted = false;
    frame->m_pbDeleted = &deleted;
    const BOOL loaded = frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
    if (!loaded) {
        // A frame whose window was made and destroyed has deleted itself.
        if (!deleted)
            delete frame;
        SetMainFrame(nullptr);
        Step("frame failed");
        return FALSE;
    }
    frame->m_pbDeleted = nullptr;
    m_pMainWnd = frame;
    // The menu bar again with the external tools; the flag its loading
    // sets is the frame's while it is being made.
    if (LoadMainMenu(IDR_MAIN_MENU))
        frame->GetCommandBars()->GetMenuBar()->SetFlags(0, xtpFlagBarNoMovable);
    frame->ShowMainFrame(m_nCmdShow);
    // The recent lists take their sizes from the options.
    frame->SetOptionsAppliedHook([this] { MakeRecentLists(); });
    Step("frame");
    return TRUE;
}

BOOL CQdStudioApp::LoadMainMenu(UINT nIDResource)
{
    CMainFrame* frame = MainFrame();
    return frame != nullptr && lumide::LoadMainMenu(frame->GetCommandBars(), nIDResource);
}

std::unique_ptr<CMenu> CQdStudioApp::BuildExternalToolsMenu() const
{
    return lumide::BuildExternalToolsMenu(GetExternalToolsNode(GetConfigureFileItem(), false));
}

void CQdStudioApp::ProcessStartCommandLine()
{
    CCommandLineInfo info;
    ParseCommandLine(info);
    CMainFrame* frame = MainFrame();
    const bool openFile = info.m_nShellCommand == CCommandLineInfo::FileOpen && !info.m_strFileName.IsEmpty();
    const CString path = openFile ? MakeLongPath(info.m_strFileName) : CString();
    std::error_code error;
    const bool exists = openFile && std::filesystem::exists(path.ToUtf8(), error);
    const std::u16string& text = path.str();
    const size_t dot = text.rfind(u'.');
    const CString extension = dot == std::u16string::npos ? CString() : CString(text.substr(dot + 1));
    // The data files the start left for later stay so: what opens now and
    // reads one of them writes them first (the comment catalogue), the
    // os-device list's reader has its own fallback, and nothing else a
    // project or form reads is among them.
    // Files named after the first (a project's forms, say) open after it,
    // in their order.
    const auto openFollowing = [this, frame, &info] {
        if (info.m_nShellCommand != CCommandLineInfo::FileOpen)
            return;
        bool first = true;
        std::error_code missing;
        for (size_t i = 1; i < m_arguments.size(); ++i) {
            CString word;
            if (CCommandLineInfo::IsFlag(m_arguments[i], word))
                continue;
            if (first) {
                first = false;
                continue;
            }
            const CString next = MakeLongPath(m_arguments[i]);
            if (std::filesystem::exists(next.ToUtf8(), missing))
                frame->OpenFile(next);
        }
    };
    const bool project = exists && (extension.CompareNoCase(u"jprj") == 0 || extension.CompareNoCase(u"jadl") == 0);
    if (project) {
        frame->OpenFile(path);
        if (frame->GetProjectPort()->IsProjectOpen()) {
            openFollowing();
            return;
        }
    }
    const CQdOptionItems& options = GetOptionItems();
    const std::string last = options.envGeneral.lastproject.GetString();
    if (options.startUp.autoopen && !last.empty() && std::filesystem::exists(last, error)) {
        frame->GetProjectPort()->OpenProject(CString(last));
    }
    // A project that did not open told why (a conversion refused, a file
    // that does not parse): it is not asked for a second time.
    if (exists && !project)
        frame->OpenFile(path);
    openFollowing();
}

BOOL CQdStudioApp::OnDDECommand(LPWSTR lpszCommand)
{
    if (lpszCommand == nullptr)
        return FALSE;
    CString path;
    switch (ParseDdeOpen(lpszCommand, path)) {
    case DdeOpen::NotOpen:
        return CWinApp::OnDDECommand(lpszCommand);
    case DdeOpen::Refused:
        return FALSE;
    case DdeOpen::Path:
        break;
    }
    // The path is opened as a document, never run.
    if (CMainFrame* frame = MainFrame())
        frame->OpenFile(MakeLongPath(path));
    return TRUE;
}

void CQdStudioApp::GetInstallFolder(Cy_XString& folder, int withSeparator) const
{
    std::string text = m_installFolder.GetString();
    if (withSeparator && (text.empty() || text.back() != '/'))
        text += '/';
    folder = text.c_str();
}

void CQdStudioApp::AddRecentProject(const CString& path)
{
    if (!m_recentProjectList)
        return;
    m_recentProjectList->Add(path.GetString());
    m_recentProjectList->WriteList(*this);
}

BOOL CQdStudioApp::OnOpenRecentProject(UINT nID)
{
    if (!m_recentProjectList || nID < ID_RECENT_PROJECT_FIRST)
        return FALSE;
    const int index = static_cast<int>(nID - ID_RECENT_PROJECT_FIRST);
    if (index >= m_recentProjectList->GetSize() || (*m_recentProjectList)[index].IsEmpty())
        return FALSE;
    CMainFrame* frame = MainFrame();
    if (frame != nullptr && frame->GetProjectPort()->OpenProject((*m_recentProjectList)[index]))
        return TRUE;
    m_recentProjectList->Remove(index);
    return FALSE;
}

void CQdStudioApp::OnRecentProject(UINT nID)
{
    OnOpenRecentProject(nID);
}

std::string CQdStudioApp::HelpFilePath() const
{
    CString name;
    if (!name.LoadString(IDS_HELP_FILE) || name.IsEmpty())
        name = u"lumetra_manual.chm";
    return MakeHelpFilePath(m_installFolder.GetString(), m_countryCode.GetString(), name.ToUtf8());
}

BOOL CQdStudioApp::OnHelpManual()
{
    // Opened by its full path: the process's current folder is shared by
    // every thread and stays as it is.
    CMainFrame* frame = MainFrame();
    return lumide::controls::OpenWithDesktop(frame != nullptr ? frame->GetSafeHwnd() : nullptr, HelpFilePath(),
                                             "The help file")
               ? TRUE
               : FALSE;
}

void CQdStudioApp::OnHelpCommand()
{
    OnHelpManual();
}

BOOL CQdStudioApp::OnIdle(LONG lCount)
{
    CMainFrame* frame = MainFrame();
    if ((m_printStats || m_closeAfterStart) && !m_statsPrinted && lCount == 0 && frame != nullptr &&
        frame->IsWindowVisible()) {
        ::RedrawWindow(frame->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        // Painted is on the screen, not in our own image: a native back end
        // has drawn the frame and its display has taken it.
        plat::WaitUntilShown(frame->GetSafeHwnd());
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - m_startedAt;
        if (m_printStats) {
            std::printf("stats: first-paint-ms %.1f\n", took.count());
            if (m_hooks.moreStats)
                for (const std::string& line : m_hooks.moreStats())
                    std::printf("stats: %s\n", line.c_str());
        }
        if (m_closeAfterStart)
            std::printf("lumide: headless, the start is done and no input can come; closing "
                        "(--backend gtk shows the IDE)\n");
        std::fflush(stdout);
        m_statsPrinted = true;
        if (m_exitAfterPaint || m_closeAfterStart)
            frame->PostMessage(WM_CLOSE);
    }
    if (lCount == 0 && frame != nullptr && frame->IsWindowVisible()) {
        frame->AfterFirstPaint();
        WriteRemainingDataFiles();
    }
    return CWinApp::OnIdle(lCount);
}

int CQdStudioApp::ExitInstance()
{
    WriteRemainingDataFiles();
    if (m_managersStarted) {
        CyGetApp()->CloseManagers(-1);
        CyGetApp()->Destroy();
        m_managersStarted = false;
    }
    // The recent file list is written by CWinApp::ExitInstance.
    if (m_recentProjectList)
        m_recentProjectList->WriteList(*this);
    Step("exit");
    return CWinApp::ExitInstance();
}
