// ScriptPageSite: what a form view's script and source pages need of the
// frame: the bookmark and breakpoint panes, the launch toolbar and the
// quick view, source control, the project pane's command routing, the
// completion switches and the known function names. The assembly implements
// it and hands it to every form view it makes; a view made without one
// gets the answers below (no panes, the runtime selected, no quick view,
// source control off).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

class CBarBookmark;
class CFormDesignView;
class CLumcodeedit;
struct AFX_CMDHANDLERINFO;

namespace lumide::formscript {
struct MemberListSwitches;
}

namespace lumide {

// The breakpoints pane as a form view tells it of its script editor: the
// file's breakpoints put on the editor as the form opens, and their lines
// taken back from the markers after the text changed.
class ScriptBreakpoints {
public:
    virtual ~ScriptBreakpoints() = default;
    virtual void MarkBreakpoints(const Cy_XString& path, CLumcodeedit& editor) = 0;
    virtual void UpdateContents(const Cy_XString& path, CLumcodeedit* editor) = 0;
    // What a text view's editor tells its owner: the breakpoint at the
    // caret of the active view toggled (true when it was), and the
    // breakpoint of a deleted line (1-based) removed.
    virtual bool ToggleAtCaret() { return false; }
    virtual void RemoveBreakpoint(const Cy_XString& /*path*/, int /*line*/) {}
};

class ScriptPageSite {
public:
    virtual ~ScriptPageSite() = default;
    // The panes the view tells of its editors' bookmarks and breakpoints;
    // null without.
    virtual CBarBookmark* BookmarkPane() { return nullptr; }
    virtual ScriptBreakpoints* BreakpointPane() { return nullptr; }
    // The breakpoint pane hears F9 and Ctrl+F9 after the editor.
    virtual void BreakpointPaneCommand(UINT /*id*/, int /*code*/) {}
    // The launch toolbar shows its "[Runtime]" entry.
    virtual bool IsRuntimeSelected() { return true; }
    // A quick view of the view's form; 1 when the runtime started.
    virtual int QuickView(CFormDesignView* /*view*/, int /*debug*/, int /*askVariables*/) { return 0; }
    // Source control is in use, and the selected project item's status is
    // refreshed.
    virtual bool IsSourceControlOn() { return false; }
    virtual void RefreshSourceControlItem() {}
    // Whether the window is the project pane or inside it, and the pane's
    // own command routing.
    virtual bool IsProjectPaneWindow(HWND /*window*/) { return false; }
    virtual BOOL ProjectPaneCommand(UINT /*id*/, int /*code*/, void* /*extra*/, AFX_CMDHANDLERINFO* /*info*/)
    {
        return FALSE;
    }
    // The completion switches and popup size into switches; false leaves
    // the defaults as the options load them.
    virtual bool CompletionSwitches(formscript::MemberListSwitches& /*switches*/) { return false; }
    // The list of known function names takes a new one.
    virtual void AddKnownFunction(const Cy_XString& /*name*/) {}
};

}  // namespace lumide
