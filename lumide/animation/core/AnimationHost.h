// What the animation model needs of the IDE around it: the design surface
// of a form, the undo groups and undo points of the files that declare
// animations, the global items of the design engines, the active
// application definition, the install folder and the output pane. Every
// member has an answer meaning "none", so a test overrides only what it
// watches; the animation pane implements it over the frame.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <cstdint>

struct _xmlNode;
class CTiObject;
class CTiUndoItem;
class Cy_PIDFormBase;

namespace lumide::animation {

class AnimationHost {
public:
    virtual ~AnimationHost() = default;

    // The design surface of the form item's first linked view when that is
    // a form design view.
    virtual Cy_PIDFormBase* DesignFormOf(CTiObject* /*formItem*/) { return nullptr; }
    // The current undo group of the file that holds the item (the form's
    // design view for a form; the file item otherwise), and the close of
    // the undo step there.
    virtual CTiUndoItem* UndoGroupOf(CTiObject* /*item*/) { return nullptr; }
    virtual int MarkUndoPoint(CTiObject* /*item*/) { return 0; }
    // A global item whose id changed, told to every design engine.
    virtual void UpdateGlobalItem(_xmlNode* /*element*/, const char* /*elementName*/, const char* /*oldId*/,
                                  const char* /*newId*/)
    {
    }
    // Ends a running preview before an edit of the animation.
    virtual void StopPreview() {}
    // The property pane's row of the item's property, refreshed when the
    // pane shows the item.
    virtual void RefreshPropertyRow(CTiObject* /*item*/, const char* /*name*/) {}

    // The active application definition: its project item and full path.
    virtual CTiObject* ActiveApplicationItem() { return nullptr; }
    virtual Cy_XString ActiveApplicationPath() { return Cy_XString(); }
    // The IDE's install folder without a trailing separator, and the
    // number the started runtime sends its process reports to (-q).
    virtual Cy_XString InstallFolder() { return Cy_XString(); }
    // Whether the active type definition declares its components (the
    // composite editor adds members only then).
    virtual bool TypeDefinitionHasComponents() { return false; }
    // The project's library folder, ending with "/".
    virtual Cy_XString LibraryFolder() { return Cy_XString(); }
    virtual int64_t ReportNumber() { return 0; }

    // A line for the output pane (kind 0 error, 1 warning, 2 plain).
    virtual void AddOutputLine(int /*kind*/, const Cy_XString& /*text*/) {}

    // A form's animation took a new id: the form's lists of its objects
    // show it.
    virtual void FormObjectRenamed(CTiObject* /*item*/) {}

    // The frame's guard of its input (while a dataset source is being
    // edited it refuses input elsewhere): 1 when it took the message.
    virtual int FilterInputWhileDatasetEditing(HWND /*window*/, unsigned /*message*/) { return 0; }
};

}  // namespace lumide::animation
