// The main frame's members, ports, the global pointer, opening files and
// the routing of the pane commands to the pane manager.
#include "lumide/frame/CMainFrame.h"

#include "lumide/resources/StudioIds.h"
#include "lummfc/app/CWinApp.h"

namespace {

CMainFrame* g_mainFrame = nullptr;
lumide::ReportListenerStart g_listenerStart = nullptr;

// No project explorer yet: nothing is open, nothing to save.
class NoProjectPort : public lumide::ShellProjectPort {
public:
    BOOL OpenProject(const CString&) override { return FALSE; }
    BOOL IsProjectOpen() const override { return FALSE; }
    int SaveModified() override { return 1; }
    void CloseProject() override {}
    CString GetProjectPath() const override { return CString(); }
};

bool HasExtension(const CString& path, const char16_t* extension)
{
    const std::u16string& text = path.str();
    const size_t dot = text.rfind(u'.');
    if (dot == std::u16string::npos)
        return false;
    return CString(text.substr(dot + 1)).CompareNoCase(extension) == 0;
}

}  // namespace

namespace lumide {

void SetReportListenerStart(ReportListenerStart start)
{
    g_listenerStart = start;
}

ReportListenerStart GetReportListenerStart()
{
    return g_listenerStart;
}

}  // namespace lumide

CMainFrame* GetMainFrame()
{
    return g_mainFrame;
}

void SetMainFrame(CMainFrame* frame)
{
    g_mainFrame = frame;
}

LUM_IMPLEMENT_DYNCREATE(CMainFrame, CXTPMDIFrameWnd)

UINT CMainFrame::s_failToolbarForTest = 0;

CMainFrame::CMainFrame() : m_noProject(std::make_unique<NoProjectPort>()), m_project(m_noProject.get()) {}

CMainFrame::~CMainFrame()
{
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
}

void CMainFrame::SetProjectPort(lumide::ShellProjectPort* port)
{
    m_project = port != nullptr ? port : m_noProject.get();
}

BOOL CMainFrame::OpenFile(const CString& path)
{
    if (HasExtension(path, u"jprj") || HasExtension(path, u"jadl")) {
        const BOOL opened = m_project->OpenProject(path);
        UpdateTitle();
        return opened;
    }
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OpenDocumentFile(path.GetString()) != nullptr;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The View menu's pane commands and the hide-all toggle belong to the
    // pane manager.
    if (nCode == CN_COMMAND && pExtra == nullptr) {
        if (nID >= 3901 && nID <= 4000) {
            m_paneManager.OnShowPane(nID);
            return TRUE;
        }
        if (nID == CQDPaneManager::kToggleAllPanesCommand) {
            m_paneManager.ToggleAllPanesHidden();
            return TRUE;
        }
    }
    return CXTPMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::StartReportListener()
{
    if (lumide::ReportListenerStart start = lumide::GetReportListenerStart())
        start(*this);
}

void CMainFrame::SetReportPort(std::unique_ptr<lumide::FrameReportPort> port)
{
    if (m_reportPort)
        m_reportPort->Stop();
    m_reportPort = std::move(port);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (m_reportPort && m_reportPort->HandleFrameMessage(message, wParam, lParam, &result))
        return result;
    return CXTPMDIFrameWnd::WindowProc(message, wParam, lParam);
}

bool CMainFrame::AutoRecoveryWanted() const
{
    return false;
}

int CMainFrame::WriteRecoveryCopies()
{
    return 0;
}
