// What the script debugger's controller needs of the IDE around it: the
// open project and its paths, the runtime's start through the quick-view
// road, the panes it fills, the debug pane's messages, the foreground, and
// a call run on the UI thread. The IDE implements it over its main frame
// and panes; the tests implement it with recording panes.
#pragma once

#include "lumide/debugger/core/DebugReplyParse.h"
#include "lumide/debugger/core/ScriptSourceMap.h"
#include "lumide/launch/LaunchStartPath.h"
#include "platform/process/Process.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lumide::debugger {

// The debug pane's messages, sent (blocking) from the reply reader.
inline constexpr uint32_t kMsgDebugBreak = 5025;         // lParam: the stop's record
inline constexpr uint32_t kMsgDebugEnded = 5027;
inline constexpr uint32_t kMsgDebugRunToCursorHit = 5029; // lParam 1
inline constexpr uint32_t kMsgDebugStartupHit = 5030;

// The panes whose enabling the controller changes.
enum class DebugPane { CallStack, Variables, Watch };

class DebuggerHost : public IScriptMapSite {
public:
    // The project.
    virtual bool IsProjectOpen() = 0;
    // The save-modified question; false when it ended in cancel.
    virtual bool SaveModified() = 0;
    virtual LaunchProject Project() = 0;
    // Starts the runtime with its leading arguments (quick-view road,
    // debugging); 1 with the process in *started, else 0.
    virtual int RunQuickView(const std::string& leadingArguments, plat::ProcessId* started) = 0;
    virtual void ShowErrorBox(const std::string& title, const std::string& text, uint32_t iconFlags) = 0;
    // A line of the debug pane (kind 0 an error).
    virtual void AddDebugMessage(const std::string& text, int kind) = 0;

    // The breakpoints pane.
    virtual int GoToSource(const std::string& file, int line, int markCurrent) = 0;
    virtual void ClearCurrentLineMarker() = 0;
    virtual void SendAllBreakpoints() = 0;
    // The call stack pane.
    virtual void ClearFrameMarker() = 0;
    virtual void ClearCallStack() = 0;
    virtual void FillCallStack(const std::string& body) = 0;
    // The variables pane.
    virtual void ResetVariables() = 0;
    virtual void FillVariables(const NamedValueList& list) = 0;
    virtual void VariablesAddMembers(const NamedValueList& list) = 0;
    virtual void VariablesSetRequestValue(const std::string& text) = 0;
    virtual void VariablesSetRequestType(const std::string& text) = 0;
    // The watch pane.
    virtual void WatchAddMembers(const NamedValueList& list) = 0;
    virtual void WatchSetRequestValue(const std::string& text) = 0;
    virtual void WatchSetRequestType(const std::string& text) = 0;
    virtual void RefreshWatches() = 0;
    virtual void EnablePane(DebugPane pane, bool enable) = 0;

    // The debug pane's message, handled on the UI thread.
    virtual void DebugPaneMessage(uint32_t message, const ST_BREAKPOINT* record) = 0;

    // Brings the main frame, or the runtime's main window (the handle its
    // kind-105 record gave), to the foreground unless it is there.
    virtual void RaiseMainFrame();
    virtual void RaiseRuntimeWindow(HWND runtimeWindow);

    // Runs call on the UI thread and returns when it has run (at once on
    // the UI thread itself).
    virtual void RunOnUiThread(const std::function<void()>& call) = 0;
    virtual HWND MainFrame() { return nullptr; }
};

} // namespace lumide::debugger
