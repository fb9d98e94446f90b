// The component toolbox's side of a view that places components, below
// both the frame that owns the toolbox and the designer that implements it.
#pragma once

#include "platform/window/WinDef.h"

namespace lumide {

// What the component toolbox asks of the active form design view (found by
// a cast of the active view, so the frame never includes the designer): a
// double-clicked item's component placed, and the current insertion tool
// shown as the selected item when a group opens.
class ToolBoxTarget {
public:
    virtual ~ToolBoxTarget() = default;
    // Places the component of the toolbox item with this command id
    // (21001 + its index in the component list).
    virtual void InsertComponent(UINT commandId) = 0;
    // The command id of the current insertion tool (21000: Select).
    virtual UINT GetInsertionTool() const = 0;
    // In its layout mode, editing the form in a layout other than its
    // default one (the Toolbox pane then takes other enable options).
    virtual bool IsEditingOtherLayout() const { return false; }
};

}  // namespace lumide
