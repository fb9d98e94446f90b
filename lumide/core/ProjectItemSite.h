// ProjectItemSite: what the design canvas and its form view need of the
// project pane: the current application, the form item's subtree rebuilt,
// the items of the form's objects (its named layouts, bind items,
// datasets) made and deleted in step with the form, and the property
// pane's object list. The assembly implements it over the project pane's
// model; made without one, there is no application and no item is made.
#pragma once

#include "platform/window/WinControls.h"

#include <optional>
#include <string>

class CTiFDLItem;
class CTiObject;
class Cy_Object;
struct _xmlNode;

namespace lumide {

class ProjectItemSite {
public:
    virtual ~ProjectItemSite() = default;
    // The main frame's current application item; null when none.
    virtual CTiObject* CurrentApplication() { return nullptr; }
    // The project pane rebuilds the form item's subtree from its document.
    virtual void RebuildFormItem(CTiFDLItem* /*item*/) {}
    // The project pane's item of one of the form's objects, a new last
    // child of the folder prepared as the pane prepares its file items;
    // null when none was made. None without a project pane: the caller
    // makes no item, or one through its own road.
    virtual std::optional<HTREEITEM> AddProjectItem(const char* /*text*/, _xmlNode* /*element*/, int /*type*/,
                                                    HTREEITEM /*folder*/)
    {
        return std::nullopt;
    }
    // A project item deleted from both of the project pane's trees (the
    // full tree and its filtered copy); false when not deleted, and the
    // caller deletes it from the tree that holds it.
    virtual bool DeleteProjectItem(HTREEITEM /*item*/) { return false; }
    // The property pane lists a new object under the dotted path of the
    // containers between the form and it.
    virtual void AddPropertyObject(const std::string& /*path*/, Cy_Object* /*object*/) {}
};

}  // namespace lumide
