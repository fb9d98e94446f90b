// What the object list view reaches outside itself, over its rows' own
// site: the section's project object (found, or made on the first Add),
// its rows, the columns of the listed class, the property pane, the screen
// template picker, the button icons and the project explorer's Save. The
// IDE's assembly makes one site a view (ObjectListViews, through the view
// host); a view made without one gets the answers of none.
#pragma once

#include "lumide/views/objlist/ObjectListEditor.h"

#include "platform/window/WinControls.h"

#include <memory>
#include <string>
#include <vector>

class CQDMDIView;
class CTiFileItem;
class CTiObject;
struct _xmlNode;

namespace lumide::objlist {

class ObjectListViewSite : public ObjectListSite {
public:
    // Attaches the site to the view's file and section (list type); the
    // section object is the view's own while it has one.
    virtual void Attach(CTiFileItem*, int /*listType*/, CTiObject* /*listObject*/) {}
    virtual CTiObject* ListObject() { return nullptr; }
    // The section object of an item (the item itself, or its nearest
    // ancestor of the list type).
    virtual CTiObject* SectionOf(CTiObject*, int /*listType*/) { return nullptr; }
    virtual std::vector<ObjectRow> ListRows() { return {}; }
    // The section object of the list type the file's tree holds now (an
    // undo step may have taken it away or made it again); null for none.
    virtual CTiObject* FindSection() { return nullptr; }
    // The columns of the listed class, in its table's order.
    virtual std::vector<ColumnRecord> ColumnsFor(int /*listType*/) { return {}; }
    virtual void ShowInPropertyPane(CTiObject*) {}
    // The screen template picker fills the root with one element a chosen
    // template; false when cancelled.
    virtual bool PickScreenTemplates(_xmlNode* /*root*/) { return false; }
    virtual HICON ButtonIcon(UINT /*id*/, bool /*disabled*/) { return nullptr; }
    // A cell's browse button: kind 108 presses the browse button of the
    // property pane's row of that name (its own editor runs; false when
    // there is none); the other kinds choose a file, answered as the
    // project writes it (a service URL, else relative to the view's file,
    // else absolute; "" when cancelled).
    virtual bool PressPropertyBrowse(const std::string& /*name*/) { return false; }
    virtual std::string ChooseCellFile(int /*kind*/) { return std::string(); }
    // The themes a screen of the view's file may take, each as the project
    // writes it (a service URL, else its name), for the themeid column's
    // drop-down.
    virtual std::vector<std::string> ThemeChoices() { return {}; }
    // The property pane reads the shown object's values again.
    virtual void RefreshPropertyPane() {}
    virtual bool RouteToProjectExplorer(UINT /*id*/) { return false; }
};

class ObjectListViews {
public:
    virtual ~ObjectListViews() = default;
    virtual std::unique_ptr<ObjectListViewSite> MakeSite(CQDMDIView& view) = 0;
};

}  // namespace lumide::objlist
