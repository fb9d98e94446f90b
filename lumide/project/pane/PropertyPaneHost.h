// The property pane's neighbours as it sees them: the main frame (its
// shared key handling, accelerators and the active view's frame), the
// view whose objects the pane shows (whether it is a CSS view, a form
// design view with several objects selected, whether the shown object is
// a visual object of it) and the IDE options. Every call has a
// do-nothing default, so a test or a host without a view answers only
// what it knows.
#pragma once

#include "platform/window/WinUser.h"

#include <string>

class CTiObject;
class CTiPropGrid;

namespace lumide::project {

class PropertyPaneHost {
public:
    virtual ~PropertyPaneHost() = default;

    // The main frame's shared key handling; true when it consumed the message.
    virtual bool PreTranslateFrameMessage(MSG*) { return false; }
    virtual bool TranslateFrameAccelerator(MSG*) { return false; }
    // Escape: the active document frame activated.
    virtual void ActivateActiveViewFrame() {}

    // The linked view: a CSS view; a form design view whose design form
    // has more than one component or invisible object selected.
    virtual bool IsLinkedViewCss() { return false; }
    virtual bool IsMultipleSelection() { return false; }
    // The active view is the linked form design view and the grid's
    // engine object is a visual object.
    virtual bool IsDesignObjectVisual() { return false; }
    // Events for what the linked (active) view shows, when the shown
    // project object does not decide it.
    virtual bool AreViewEventsAvailable() { return false; }
    // Several objects selected: the grid shows their common properties;
    // false when the selection no longer holds several.
    virtual bool ShowSelectionProperties(CTiPropGrid&) { return false; }

    // The window that applies an edit of the project object: the project
    // pane or its frame view for what the project pane owns (projectSide
    // set), else the linked view; null for none.
    virtual HWND GetEditTarget(CTiObject*, bool& projectSide)
    {
        projectSide = false;
        return nullptr;
    }
    // A line in the output pane.
    virtual void WriteOutput(const std::string&) {}

    // The three runtime-target flags of the IDE options.
    virtual void GetRuntimeModeFlags(bool flags[3])
    {
        flags[0] = flags[1] = flags[2] = false;
    }
};

}  // namespace lumide::project
