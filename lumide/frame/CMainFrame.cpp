// The main frame's members, ports, the global pointer, opening files and
// the routing of the pane commands to the pane manager.
#include "lumide/frame/CMainFrame.h"

#include "lumide/controls/pane/QDPane.h"
#include "lumide/core/NoSite.h"
#include "lumide/frame/FocusCommands.h"
#include "lumide/menus/ExternalTools.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/StudioIds.h"
#include "lumuikit/docking/CXTPDockingPane.h"
#include "lumuikit/theme/CXTPSkinManager.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/object/CCmdUI.h"

#include <algorithm>
#include <iterator>

namespace {

// The selection change a design form sends the frame; the Animation
// Editor pane hears it from there.
constexpr UINT kObjectSelectionChanged = 2035;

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

// The focus in a docking pane's dialog or any window below one.
bool IsInsideDockingPane(HWND window)
{
    for (HWND at = window; at != nullptr; at = ::GetParent(at))
        if (dynamic_cast<CQDPane*>(CWnd::FromHandlePermanent(at)) != nullptr)
            return true;
    return false;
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

CMainFrame::CMainFrame()
    : CMainFrame(lumide::NoSite<lumide::FormViewsSite>(), lumide::NoSite<lumide::FrameRecoverySite>())
{
}

CMainFrame::CMainFrame(lumide::FormViewsSite& formViews, lumide::FrameRecoverySite& recovery)
    : m_noProject(std::make_unique<NoProjectPort>()),
      m_project(m_noProject.get()),
      m_noDialogs(std::make_unique<lumide::ShellDialogsPort>()),
      m_dialogs(m_noDialogs.get()),
      m_madeFormViews(formViews),
      m_recovery(recovery)
{
    InstallViewManager();
    XTPSkinManager()->SetApplyOptions(xtpSkinApplyMetrics | xtpSkinApplyFrame | xtpSkinApplyColors);
}

CMainFrame::~CMainFrame()
{
    if (CQDViewManager::GetProcessManager() == &m_viewManager)
        CQDViewManager::SetProcessManager(nullptr);
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
}

void CMainFrame::SetProjectPort(lumide::ShellProjectPort* port)
{
    m_project = port != nullptr ? port : m_noProject.get();
    if (port != nullptr)
        HandDesignTools();
}

void CMainFrame::SetCommandOwner(lumide::CommandOwner owner, lumide::ICommandOwnerTarget* target)
{
    m_owners[static_cast<int>(owner)] = target;
}

// Routing of every command and update request: the launch commands'
// substitutes; the clipboard commands straight to the project explorer
// while its tree has the focus, and with the focus commands straight to an
// edit field that has it or to the focus in one of the docking panes;
// comment and uncomment first to the focused window; then the kit's
// routing (active document, view, the frame's own map), the frame's own
// commands (CMainFrameCommands.cpp); what is left goes to its owner by id.
BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI)
        return CXTPMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    nID = lumide::SubstituteLaunchCommand(nID, m_launchTargetIsRuntime);
    const bool clipboard = nID == 32778 || nID == 57634 || nID == 57635 || nID == 57637;
    if (clipboard && m_project->TreeHasFocus()) {
        lumide::ICommandOwnerTarget* explorer = m_owners[static_cast<int>(lumide::CommandOwner::ProjectExplorer)];
        return explorer != nullptr && explorer->OnOwnerCommand(nID, nCode, pExtra, pHandlerInfo);
    }
    // An edit field with the focus (a property row's value, a project
    // item's name) cuts, pastes, deletes, selects and undoes its own text:
    // the keys the Edit menu shows never reach the active document past it.
    // Nor do they from anywhere else in a docking pane (the property grid,
    // the output pane): there the focus alone decides, and Delete on a
    // property row deletes no component of the form.
    if (lumide::IsFocusCommand(nID)) {
        const lumide::FocusTarget focus = lumide::ClassifyFocus(::GetFocus());
        if (focus.kind == lumide::FocusKind::Edit || IsInFramePane(focus.window))
            return pHandlerInfo != nullptr ||
                   lumide::RouteFocusCommand(focus, nID, nCode, pExtra, m_project->IsProjectOpen() != FALSE);
    }
    if (nID == 32919 || nID == 32920) {
        CWnd* focus = CWnd::FromHandlePermanent(::GetFocus());
        if (focus != nullptr && focus != this && focus->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        // A focused window that takes the command but keeps no state of
        // it has it enabled.
        AFX_CMDHANDLERINFO probe{};
        if (nCode == CN_UPDATE_COMMAND_UI && focus != nullptr && focus != this && pExtra != nullptr &&
            focus->OnCmdMsg(nID, CN_COMMAND, nullptr, &probe)) {
            static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
            return TRUE;
        }
    }
    if (CXTPMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (OnOwnCommand(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (nID >= lumide::kFirstExternalTool && nID <= lumide::kLastExternalTool) {
        if (nCode == CN_UPDATE_COMMAND_UI) {
            if (pExtra != nullptr)
                static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
        } else if (pHandlerInfo == nullptr) {
            RunExternalTool(nID - lumide::kFirstExternalTool);
        }
        return TRUE;
    }
    return RouteToOwner(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::RunExternalTool(UINT index)
{
    const std::vector<lumide::ExternalTool> tools =
        lumide::ReadExternalTools(GetExternalToolsNode(GetConfigureFileItem(), false));
    if (index < tools.size())
        lumide::RunExternalTool(tools[index], GetSafeHwnd());
}

BOOL CMainFrame::RouteToOwner(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const lumide::CommandOwner owner = lumide::FindCommandOwner(nID);
    if (owner == lumide::CommandOwner::None)
        return FALSE;
    // The View menu's pane commands and the hide-all toggle are the pane
    // manager's, a member of the frame. They are always available: asked
    // whether a handler exists (a menu item's state) the answer is yes and
    // nothing runs; the item's update enables it.
    if (owner == lumide::CommandOwner::PaneManager) {
        if (pHandlerInfo != nullptr)
            return nCode == CN_COMMAND;
        if (nCode == CN_UPDATE_COMMAND_UI) {
            if (pExtra == nullptr)
                return FALSE;
            static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
            return TRUE;
        }
        if (nCode != CN_COMMAND || pExtra != nullptr)
            return FALSE;
        if (nID == CQDPaneManager::kToggleAllPanesCommand)
            m_paneManager.ToggleAllPanesHidden();
        else
            m_paneManager.OnShowPane(nID);
        return TRUE;
    }
    lumide::ICommandOwnerTarget* target = m_owners[static_cast<int>(owner)];
    return target != nullptr && target->OnOwnerCommand(nID, nCode, pExtra, pHandlerInfo);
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
    // A design form's selection of its objects is the animation editor's
    // too: it shows the animation chosen there.
    if (message == kObjectSelectionChanged)
        if (CWnd* animations = m_paneManager.GetPaneWindow(CQDPaneManager::kAnimationEditor); animations && animations->GetSafeHwnd())
            (void)animations->SendMessage(message, wParam, lParam);
    if (message == WM_COMMAND && IsDroppedInPanes(LOWORD(wParam)) && IsInsideDockingPane(::GetFocus()))
        return 0;
    return CXTPMDIFrameWnd::WindowProc(message, wParam, lParam);
}

bool CMainFrame::IsDroppedInPanes(UINT id)
{
    static constexpr UINT kIds[] = {25043, 26000, 32056, 32057, 32058, 32096, 32107, 32108,
                                    32789, 32915, 32919, 32920, 33195, 34370, 57639, 57641};
    return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

bool CMainFrame::IsInFramePane(HWND window) const
{
    if (window == nullptr)
        return false;
    for (CXTPDockingPane* pane : m_paneManager.GetPaneList()) {
        const CWnd* child = pane->GetChild();
        const HWND at = child != nullptr ? child->GetSafeHwnd() : nullptr;
        if (at != nullptr && (at == window || ::IsChild(at, window)))
            return true;
    }
    return false;
}

bool CMainFrame::AutoRecoveryWanted() const
{
    return GetOptionItems().autoRecover.useautorecovery != 0;
}

int CMainFrame::WriteRecoveryCopies()
{
    return m_recovery.WriteRecoveryCopies(*this);
}

void CMainFrame::SyncInvisibleObjectPanes(CObject* view, int closeOthers)
{
    GetFormViewsSite()->SyncInvisibleObjectPanes(view, closeOthers != 0);
}
