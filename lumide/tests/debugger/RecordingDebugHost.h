// Test support: a debugger host whose panes record what they are told and
// answer as the panes do (a filled pane goes on with the refresh chain),
// and whose debug pane handles 5025-5030 as the IDE's does. The UI thread
// is whoever calls: RunOnUiThread runs the call at once, one at a time.
#pragma once

#include "DebugTestSite.h"

#include "lumide/debugger/core/CQDDebugCtrl.h"
#include "lumide/debugger/core/DebuggerHost.h"

#include <mutex>
#include <string>
#include <vector>

namespace lumide::debugger::test {

// Stands in for the IDE around a CQDDebugCtrl: calls from the controller become text notes, and
// some of them call straight back into it. A filled call stack, variables or watch pane asks for
// the next refresh step, and the debug pane's messages lead to the controller call that belongs to
// each. The controller pointer must therefore be set before such a call arrives. Notes and UI
// calls have separate locks, so a test can read the notes while another thread is inside a UI
// call.
class RecordingDebugHost : public DebuggerHost, public ScratchProject {
public:
    std::string ActiveAdlPath() override { return AdlPath(); }
    std::string GeneratedAdlScript() override { return GeneratedAdl(); }
    bool HasProjectItem(const std::string& path, int) override { return HasItem(path); }

    bool IsProjectOpen() override { return true; }
    bool SaveModified() override { return true; }
    LaunchProject Project() override
    {
        LaunchProject p;
        p.generatePath = Cy_XString(generatePath.c_str());
        p.projectFileName = Cy_XString("start.jprj");
        p.activeAdlPath = Cy_XString(ActiveAdlPath().c_str());
        return p;
    }
    int RunQuickView(const std::string& arguments, plat::ProcessId* started) override
    {
        Note("run " + arguments);
        // The caller may pass null when it does not want the process id; otherwise it gets -1,
        // since no process is started.
        if (started)
            *started = -1;
        // Tests set runs to choose the result of the launch, just as opens decides whether
        // GoToSource succeeds.
        return runs;
    }
    void ShowErrorBox(const std::string& title, const std::string& text, uint32_t flags) override
    {
        Note("box " + title + ": " + text + " " + std::to_string(flags));
    }
    void AddDebugMessage(const std::string& text, int kind) override { Note("message " + std::to_string(kind) + " " + text); }
    int GoToSource(const std::string& file, int line, int markCurrent) override
    {
        Note("go " + file + " " + std::to_string(line) + " " + std::to_string(markCurrent));
        return opens;
    }
    void ClearCurrentLineMarker() override {}
    void SendAllBreakpoints() override { Note("send all breakpoints"); }
    void ClearFrameMarker() override {}
    void ClearCallStack() override {}
    void FillCallStack(const std::string& body) override
    {
        // The note is written before the controller is called, so notes appear in the order of the
        // calls even when RefreshNext leads to further ones.
        Note("call stack " + body);
        controller->RefreshNext();
    }
    void ResetVariables() override {}
    void FillVariables(const NamedValueList& list) override
    {
        Note("variables " + Dump(list));
        controller->RefreshNext();
    }
    // The member, value and type replies are only noted. Unlike a filled pane they do not call
    // RefreshNext, so the refresh chain stops here unless the test moves it on.
    void VariablesAddMembers(const NamedValueList& list) override { Note("variable members " + Dump(list)); }
    void VariablesSetRequestValue(const std::string& text) override { Note("variable value " + text); }
    void VariablesSetRequestType(const std::string& text) override { Note("variable type " + text); }
    void WatchAddMembers(const NamedValueList& list) override { Note("watch members " + Dump(list)); }
    void WatchSetRequestValue(const std::string& text) override { Note("watch value " + text); }
    void WatchSetRequestType(const std::string& text) override { Note("watch type " + text); }
    void RefreshWatches() override
    {
        Note("refresh watches");
        controller->RefreshNext();
    }
    void EnablePane(DebugPane, bool) override {}
    void DebugPaneMessage(uint32_t message, const ST_BREAKPOINT* record) override
    {
        // With a record the note is the message number, a blank, then id, file and line, as in
        // "4,f.js,8" after the number; without one it is the number alone.
        Note(std::to_string(message) +
             (record ? " " + record->id + "," + record->file + "," + std::to_string(record->line) : std::string()));
        // Runs inside the call that delivered the message, so whatever the controller does in
        // answer has been noted by the time this returns. Other messages are noted and have no
        // effect.
        if (message == kMsgDebugBreak)
            controller->ShowBreakLocation(record);
        else if (message == kMsgDebugRunToCursorHit)
            controller->ShowRunToCursorStop();
        else if (message == kMsgDebugStartupHit)
            controller->SendBreakpointsAndGo();
        else if (message == kMsgDebugEnded)
            controller->Stop(0);
    }
    void RaiseMainFrame() override {}
    void RaiseRuntimeWindow(HWND) override {}
    void RunOnUiThread(const std::function<void()>& call) override
    {
        // The mutex makes calls from several threads run one after another. It is recursive
        // because a call may lead the controller back to RunOnUiThread on the same thread, which
        // would block for good on a plain mutex.
        std::lock_guard<std::recursive_mutex> hold(m_ui);
        call();
    }

    std::vector<std::string> Notes()
    {
        // Returns a copy taken under the lock, so the caller can walk it while other threads add
        // notes.
        std::lock_guard<std::mutex> hold(m_notesLock);
        return m_notes;
    }
    bool Noted(const std::string& note)
    {
        for (const std::string& n : Notes())
            if (n == note)
                return true;
        return false;
    }

    static std::string Dump(const NamedValueList& list)
    {
        // Each entry ends in a semicolon: x = 1 and y = 2 give "x=1;y=2;", and an empty list gives
        // an empty text.
        std::string text;
        for (const auto& entry : list.Entries())
            text += entry.name + "=" + entry.value + ";";
        return text;
    }

    // Not owned. The controller takes the host in its constructor, so this can only be filled in
    // afterwards.
    CQDDebugCtrl* controller = nullptr;
    std::string generatePath = "/gen";
    int runs = 1;
    int opens = 1;

private:
    void Note(const std::string& note)
    {
        // Held just for the append. Notes are written both inside and outside RunOnUiThread, so
        // the UI mutex alone would not protect the list.
        std::lock_guard<std::mutex> hold(m_notesLock);
        m_notes.push_back(note);
    }
    std::recursive_mutex m_ui;
    std::mutex m_notesLock;
    std::vector<std::string> m_notes;
};

} // namespace lumide::debugger::test
