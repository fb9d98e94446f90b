// The debug pane: its commands, the controller's messages and the layout
// switch (CBarDebug.h).
#include "lumide/debugger/ui/CBarDebug.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/object/CCmdUI.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinUser.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace lumide::debugger {
namespace {

// A call handed to the pane's thread; lParam the std::function.
constexpr UINT kMsgRunCall = WM_APP + 25;

// Dialog 144: the output pane's, one hidden placeholder over the whole
// pane where the editor is made.
void RegisterDebugPaneTemplate()
{
    static std::once_flag once;
    std::call_once(once, [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN;
        t.cx = 200;
        t.cy = 80;
        t.items = {DialogItemTemplate{u"Static", lumide::kBarMessageEditorId, u"", 0, 0, 200, 80, 0, 0}};
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdDebugPaneDialog, t);
    });
}

} // namespace

LUM_IMPLEMENT_DYNAMIC(CBarDebug, CBarMessage)

LUM_BEGIN_MESSAGE_MAP(CBarDebug, CBarMessage)
    LUM_ON_MESSAGE(kMsgDebugBreak, OnBreakMessage)
    LUM_ON_MESSAGE(kMsgDebugEnded, OnEndedMessage)
    LUM_ON_MESSAGE(kMsgDebugRunToCursorHit, OnRunToCursorMessage)
    LUM_ON_MESSAGE(kMsgDebugStartupHit, OnStartupMessage)
    LUM_ON_MESSAGE(kMsgRunCall, OnRunCall)
LUM_END_MESSAGE_MAP()

CBarDebug::CBarDebug(DebuggerHost& host, DebugPaneSite& site, std::unique_ptr<IDebugControl> control, CWnd* parent)
    : CBarMessage(parent), CQDDebugCtrl(host, std::move(control)), m_host(host), m_site(site),
      m_uiThread(::GetCurrentThreadId())
{
    RegisterDebugPaneTemplate();
}

// The run ends with the pane: the window goes first, so the reader's last
// send answers at once, and the other panes are left alone.
CBarDebug::~CBarDebug()
{
    m_closing = true;
    m_callWindow = nullptr;
    if (m_hWnd != nullptr)
        DestroyWindow();
    EndAndJoin();
}

void CBarDebug::OnDebugStart()
{
    if (m_restart || m_closing)
        return;
    m_host.EnablePane(DebugPane::Watch, false);
    m_site.SaveLayout(kNormalLayoutId);
    m_site.LoadLayout(kDebugLayoutId);
}

void CBarDebug::OnDebugEnd()
{
    if (m_restart || m_closing)
        return;
    m_host.ClearCurrentLineMarker();
    m_host.ClearFrameMarker();
    m_site.SaveWatches();
    m_host.ClearCallStack();
    m_host.ResetVariables();
    m_site.ClearWatchValues();
    m_host.EnablePane(DebugPane::CallStack, false);
    m_host.EnablePane(DebugPane::Variables, false);
    m_host.EnablePane(DebugPane::Watch, true);
    m_site.SaveLayout(kDebugLayoutId);
    m_site.LoadLayout(kNormalLayoutId);
}

BOOL CBarDebug::OnInitDialog()
{
    const BOOL result = CBarMessage::OnInitDialog();
    m_callWindow = m_hWnd;
    return result;
}

bool CBarDebug::MayStep()
{
    return GetStepMode() == kStepIdle && IsStoppedIdle() && !IsRefreshPending();
}

bool CBarDebug::IsCommandEnabled(UINT id)
{
    std::string path;
    switch (id) {
    case kCmdStartDebugging:
        return m_site.IsProjectOpen() && (!IsDebugging() || IsStoppedIdle());
    case kCmdStartFormDebugging:
        return !IsDebugging() && m_site.ActiveFormView(path);
    case kCmdStopDebugging:
    case kCmdRestartDebugging:
        return IsDebugging();
    case kCmdStepInto:
    case kCmdStepOver:
    case kCmdStepOut:
        return MayStep();
    case kCmdRunToCursor:
        return MayStep() && m_site.ActiveScriptEditor(path) != nullptr;
    default:
        return false;
    }
}

void CBarDebug::RunCommand(UINT id)
{
    std::string path;
    switch (id) {
    case kCmdStartDebugging:
        if (!IsDebugging()) {
            m_formPath.clear();
            StartProjectDebugging();
        } else {
            Continue(0);
        }
        return;
    case kCmdStartFormDebugging:
        if (!IsDebugging() && m_site.ActiveFormView(path)) {
            m_formPath = path;
            m_site.QuickViewFormForDebugging(std::string());
        }
        return;
    case kCmdStopDebugging:
        if (IsDebugging()) {
            Stop(1);
            m_restart = 0;
        }
        return;
    case kCmdRestartDebugging:
        Restart();
        return;
    default:
        break;
    }
    // The steps go only from a stop the user sees.
    if (GetStepMode() != kStepIdle || !IsDebugging() || IsRuntimeRunning())
        return;
    switch (id) {
    case kCmdStepInto:
        StepInto();
        return;
    case kCmdStepOver:
        StepOver();
        return;
    case kCmdStepOut:
        StepOut();
        return;
    case kCmdRunToCursor:
        if (CLumcodeedit* editor = m_site.ActiveScriptEditor(path))
            RunToCursor(path, editor->GetCurrentLineNumber());
        return;
    default:
        return;
    }
}

// The old run is ended and its end record awaited, serving the UI thread's
// messages meanwhile (the reader hands the end over with a blocking send).
// While the flag is set, neither end nor start switches the layout, so the
// debugging arrangement stays through the restart.
void CBarDebug::Restart()
{
    const std::string formPath = m_formPath;
    const int restartBefore = m_restart;
    m_restart = 1;
    if (IsDebugging()) {
        const int ended = m_endedRuns;
        Stop(1);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRestartWaitMs);
        while ((IsDebugging() || m_endedRuns == ended) && std::chrono::steady_clock::now() < deadline) {
            MSG msg{};
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (IsDebugging() || m_endedRuns == ended) {
            m_restart = restartBefore;
            return;
        }
    }
    if (!formPath.empty()) {
        m_formPath = formPath;
        m_site.QuickViewFormForDebugging(formPath);
    } else {
        StartProjectDebugging();
    }
}

BOOL CBarDebug::OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (id != kCmdStartDebugging && id != kCmdStartFormDebugging && (id < kCmdStopDebugging || id > kCmdRunToCursor))
        return FALSE;
    if (code == CN_UPDATE_COMMAND_UI) {
        if (extra == nullptr)
            return FALSE;
        static_cast<CCmdUI*>(extra)->Enable(IsCommandEnabled(id) ? TRUE : FALSE);
        return TRUE;
    }
    if (code != CN_COMMAND)
        return FALSE;
    if (handlerInfo == nullptr)
        RunCommand(id);
    return TRUE;
}

bool CBarDebug::HasFocusWithin()
{
    const HWND focus = ::GetFocus();
    return focus != nullptr && m_hWnd != nullptr && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
}

BOOL CBarDebug::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if ((nID == kCmdFind || nID == kCmdReplace) && HasFocusWithin()) {
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr)
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
        return TRUE;
    }
    if (OnOwnerCommand(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CBarMessage::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CBarDebug::OnControllerMessage(UINT message, const ST_BREAKPOINT* record)
{
    if (message == kMsgDebugEnded) {
        Stop(0);
        ++m_endedRuns;
        return 0;
    }
    if (!IsDebugging())
        return -1;
    switch (message) {
    case kMsgDebugBreak:
        ShowBreakLocation(record);
        break;
    case kMsgDebugRunToCursorHit:
        ShowRunToCursorStop();
        break;
    case kMsgDebugStartupHit:
        SendBreakpointsAndGo();
        break;
    default:
        break;
    }
    return 0;
}

LRESULT CBarDebug::OnBreakMessage(WPARAM, LPARAM lParam)
{
    return OnControllerMessage(kMsgDebugBreak, reinterpret_cast<const ST_BREAKPOINT*>(lParam));
}

LRESULT CBarDebug::OnEndedMessage(WPARAM, LPARAM)
{
    return OnControllerMessage(kMsgDebugEnded, nullptr);
}

LRESULT CBarDebug::OnRunToCursorMessage(WPARAM, LPARAM)
{
    return OnControllerMessage(kMsgDebugRunToCursorHit, nullptr);
}

LRESULT CBarDebug::OnStartupMessage(WPARAM, LPARAM)
{
    return OnControllerMessage(kMsgDebugStartupHit, nullptr);
}

void CBarDebug::RunOnUiThread(const std::function<void()>& call)
{
    if (::GetCurrentThreadId() == m_uiThread) {
        call();
        return;
    }
    // Without the window (the pane closing) nothing runs off its thread.
    if (const HWND window = m_callWindow)
        ::SendMessageW(window, kMsgRunCall, 0, reinterpret_cast<LPARAM>(&call));
}

LRESULT CBarDebug::OnRunCall(WPARAM, LPARAM lParam)
{
    if (const auto* call = reinterpret_cast<const std::function<void()>*>(lParam))
        (*call)();
    return 0;
}

} // namespace lumide::debugger
