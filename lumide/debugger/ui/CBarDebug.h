// CBarDebug: the "Debug Message" docking pane (3905). It is an output pane
// showing the debugger's messages and, at the same time, the script
// debugger's controller: it carries the Debug menu's commands and decides
// when each is enabled, takes the controller's messages 5025-5030 on the
// UI thread, and switches the docking layout to the debugging arrangement
// while a run exists.
//
// The commands follow the run:
//   no run               Start Debugging (with a project), Start Form
//                        Debugging (with a form design view active)
//   running              Stop Debugging, Restart
//   stopped, idle        Start Debugging continues; the steps and Run to
//                        Cursor once the panes' refresh has finished;
//                        Stop Debugging, Restart
#pragma once

#include "lumide/debugger/core/CQDDebugCtrl.h"
#include "lumide/panes/output/CBarMessage.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CCmdUI;
class CLumcodeedit;

namespace lumide::debugger {

inline constexpr UINT kIdDebugPane = 3905;
inline constexpr UINT kIdDebugPaneDialog = 144;

// The Debug menu's commands.
inline constexpr UINT kCmdStartDebugging = 32815;
inline constexpr UINT kCmdStartFormDebugging = 34300;
inline constexpr UINT kCmdStopDebugging = 33020;
inline constexpr UINT kCmdRestartDebugging = 33021;
inline constexpr UINT kCmdStepInto = 33022;
inline constexpr UINT kCmdStepOver = 33023;
inline constexpr UINT kCmdStepOut = 33024;
inline constexpr UINT kCmdRunToCursor = 33025;
// The editor's Find and Replace, disabled while the pane has the focus.
inline constexpr UINT kCmdFind = 57636;
inline constexpr UINT kCmdReplace = 57641;

// The docking arrangements (the pane manager's numbers).
inline constexpr int kNormalLayoutId = 1;
inline constexpr int kDebugLayoutId = 16;

// How long Restart waits for the old run's end record.
inline constexpr int kRestartWaitMs = 5000;

// What the pane needs of the IDE around it beyond the controller's host.
class DebugPaneSite {
public:
    virtual ~DebugPaneSite() = default;
    virtual bool IsProjectOpen() = 0;
    // The active view's file when it is a form design view.
    virtual bool ActiveFormView(std::string& path) = 0;
    // The active view's script editor while its script tab shows, and the
    // view's file; null otherwise.
    virtual CLumcodeedit* ActiveScriptEditor(std::string& path) = 0;
    // The form's quick view under the debugger: the active view's when
    // path is empty, else the project's form at path, opened first; false
    // when there is no such form or view.
    virtual bool QuickViewFormForDebugging(const std::string& path) = 0;
    virtual void SaveLayout(int layout) = 0;
    virtual void LoadLayout(int layout) = 0;
    // The watch pane's expressions kept, and its values emptied.
    virtual void SaveWatches() = 0;
    virtual void ClearWatchValues() = 0;
};

class CBarDebug : public CBarMessage, public CQDDebugCtrl {
    LUM_DECLARE_DYNAMIC(CBarDebug)
public:
    CBarDebug(DebuggerHost& host, DebugPaneSite& site, std::unique_ptr<IDebugControl> control,
              CWnd* parent = nullptr);
    ~CBarDebug() override;

    void OnDebugStart() override;
    void OnDebugEnd() override;

    // Whether the command is enabled now; false for ids not the pane's.
    bool IsCommandEnabled(UINT id);
    // Runs one Debug menu command (nothing unless it may act now).
    void RunCommand(UINT id);
    // The frame's routing of the pane's commands and their updates.
    BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // One of the controller's messages on the UI thread: -1 when no run
    // exists (but for the end, always handled), else 0.
    LRESULT OnControllerMessage(UINT message, const ST_BREAKPOINT* record);
    // Runs call on the pane's thread and returns when it has run; at once
    // on that thread.
    void RunOnUiThread(const std::function<void()>& call);

    BOOL OnInitDialog() override;

    int RestartFlag() const { return m_restart; }
    const std::string& FormPath() const { return m_formPath; }
    // The runs whose end this pane has handled.
    int EndedRuns() const { return m_endedRuns; }

protected:
    LRESULT OnBreakMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndedMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunToCursorMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnStartupMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunCall(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Restart();
    bool HasFocusWithin();
    bool MayStep();

    DebuggerHost& m_host;
    DebugPaneSite& m_site;
    int m_restart = 0;
    std::string m_formPath;
    int m_endedRuns = 0;
    DWORD m_uiThread = 0;
    // The window other threads hand their calls to; null once it goes.
    std::atomic<HWND> m_callWindow{nullptr};
    bool m_closing = false;
};

} // namespace lumide::debugger
