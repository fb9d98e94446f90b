// What the code-editor views (the text view and the application source
// view) reach outside the view bases: the output pane, the editor styles
// and the ANSI code page of the options, the bookmarks, the design-time
// engine's components, the status bar, printing and the member list. A
// view reaches it through its view host, which the IDE's assembly answers
// from the main frame and its panes; without one the defaults answer as if
// no pane were there.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/views/text/TextEncoding.h"
#include "lumstrings/strings/CString.h"

#include <cstdint>

class CLumcodeedit;
class CQDView;

namespace lumide::views {

class ScriptEditorHost;

class TextViewSite {
public:
    virtual ~TextViewSite() = default;

    // One line for the output pane.
    virtual void AddOutputLine(const Cy_XString&) {}
    // The code page text that is not UTF-8 is read in.
    virtual uint32_t AnsiCodePage() { return kDefaultAnsiCodePage; }
    // The options' XML or script fonts and colours on an editor.
    virtual void ApplyEditorStyle(CLumcodeedit&, bool /*xml*/) {}
    // Whether any of the three member-availability options is on.
    virtual bool AvailabilityMarks() { return true; }
    // The bookmarks of the path and kind put on the editor, and read back
    // from it after edits (kind "script" for an application's script, ""
    // for a file's text).
    virtual void CheckBookmarks(const Cy_XString&, CLumcodeedit&, const char* /*kind*/) {}
    virtual void UpdateBookmarks(const Cy_XString&, CLumcodeedit&, const char* /*kind*/) {}
    // The stored breakpoints of a script put on its editor, and the
    // breakpoints pane's entries rebuilt from the editor after edits.
    virtual void MarkBreakpoints(const Cy_XString&, CLumcodeedit&) {}
    virtual void UpdateBreakpoints(const Cy_XString&, CLumcodeedit&) {}
    // A user component's definition changed on disk.
    virtual void ModifyComponent(const Cy_XString&) {}
    // A status-bar pane's text; the insert-mode pane for an editor.
    virtual void SetStatusPaneText(int, const CString&) {}
    virtual void UpdateInsertModePane(CLumcodeedit&) {}
    // Prints an editor's text under the title.
    virtual void PrintEditorText(CLumcodeedit&, const CString&) {}
    // The member list at the editor's caret for a script of the view:
    // true when a list was handed to the editor.
    virtual bool ShowMemberList(CQDView&, CLumcodeedit&) { return false; }
    // The editor asks whether the word before position is available on
    // every target: with no member text the dotted word itself, else that
    // member under the word. 0 not available, else 1.
    virtual int WordAvailability(CQDView&, CLumcodeedit&, int /*position*/, const char16_t* /*member*/) { return 1; }
    // What the script panel of a text view reaches.
    virtual ScriptEditorHost& PanelHost();
};

// The site of a view: its view host's (the template's host), else the
// answers of none (a view made outside any host, or null).
TextViewSite& TextViewSiteOf(const CQDView* view);

}  // namespace lumide::views
