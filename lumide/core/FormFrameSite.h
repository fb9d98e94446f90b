// FormFrameSite: what a form view needs of the main frame's own state and
// status panes: the record of the layout property edits go into, the lock
// while a dataset's source is edited, the insert-mode and position panes,
// the design-time engine's screen, opening a project file and printing an
// editor's text. The assembly implements it and hands it to every form
// view it makes; a view made without one gets the answers below (nothing
// recorded, no key swallowed, nothing opened or printed).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <string>

class CLumcodeedit;
struct _xmlNode;

namespace lumide {

class FormFrameSite {
public:
    virtual ~FormFrameSite() = default;
    // The record of the layout property edits go into: the Layout element
    // and whether it is the default one (null: none).
    virtual void SetLayoutRecord(_xmlNode* /*layout*/, bool /*defaultLayout*/) {}
    // True swallows the key while a dataset's source is edited.
    virtual bool SwallowKey(MSG* /*message*/) { return false; }
    // The insert-mode pane for the window with the focus.
    virtual void UpdateInsertModePane(HWND /*window*/) {}
    // The position and size panes.
    virtual void UpdatePositionPanes() {}
    // The design-time engine switched to a screen (the `screenid` of a
    // layout; empty: the default screen).
    virtual void ApplyLayoutScreen(const Cy_XString& /*screen*/) {}
    // A file of the project opened.
    virtual void OpenFile(const Cy_XString& /*path*/) {}
    // The IDE's printing of an editor's text under a title.
    virtual void PrintEditorText(CLumcodeedit* /*editor*/, const std::u16string& /*title*/) {}
};

}  // namespace lumide
