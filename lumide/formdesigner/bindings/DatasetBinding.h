// A dataset bound to a component in the way the component takes it:
//   grid-kind (a property of type 106): the dataset's name in that property
//       and the formats the component generates for it, written into its
//       `Formats` child;
//   inner-kind (a property of type 107): the dataset object in that
//       property and the column values the inner-binding dialog chose;
//   anything else: bind items, through the bind item editor (which may
//       also create new components bound to the dataset).
// The lists the menus and the editor show come from here too: the form's
// datasets (then the project's global ones) and the objects that take bind
// items. What belongs to the IDE (the two dialogs, the property pane's
// rows, the global datasets, the undo group) comes through
// DatasetBindingPort.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumide/core/BindingSite.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"

#include <utility>
#include <vector>

struct _xmlNode;
class CQDPIDFormBase;
class CTiFDLItem;
class CTiObject;
class CTiUndoItem;
class Cy_Object;

namespace lumide::project {
class CQDTreeModel;
}

namespace lumide::formbindings {

// Type codes of the dataset properties and of the column properties.
inline constexpr int kGridDatasetType = 106;
inline constexpr int kInnerDatasetType = 107;
inline constexpr int kColumnType = 38;
inline constexpr int kColumnListType = 39;
// The bind type's bits above its base of 8.
inline constexpr int kBindTypeGrid = 1;
inline constexpr int kBindTypeInner = 2;

// The form view's command ranges over the entries of ListDatasets.
inline constexpr unsigned kCmdBindDatasetFirst = 42001;
inline constexpr unsigned kCmdBindDatasetLast = 43000;
inline constexpr unsigned kCmdBindInnerFirst = 44001;
inline constexpr unsigned kCmdBindInnerLast = 44999;  // 45000 is Tools > External Tools...
inline constexpr unsigned kCmdCreateAndBindFirst = 46001;
inline constexpr unsigned kCmdCreateAndBindLast = 47000;

// A named list in order: the name and the object it stands for.
using NamedObjects = lumide::BindingSite::NamedObjects;

// What the bind item editor is opened with.
struct BindItemEditorRequest {
    CTiFDLItem* form = nullptr;
    NamedObjects objects;
    NamedObjects datasets;
    Cy_XString dataset;
    Cy_XString column;
    bool createMode = false;
    // Create mode: the enclosing form the new components go into when it
    // is not the design form (else null), and the insertion point.
    Cy_Object* container = nullptr;
    int x = 0;
    int y = 0;
    // Bind mode: the component's dotted path.
    Cy_XString componentPath;
};

class DatasetBindingPort : public BindItemsPort {
public:
    // The pending undo group edits are recorded into; null: unrecorded.
    virtual CTiUndoItem* UndoGroup() { return nullptr; }
    // The inner-binding dialog for the component and the dataset: true on
    // OK, with the (property, value) pairs it chose, in order.
    virtual bool AskInnerBinding(Cy_Object* /*component*/, Cy_Object* /*dataset*/,
                                 std::vector<std::pair<Cy_XString, Cy_XString>>& /*pairs*/)
    {
        return false;
    }
    // The bind item editor, shown modally. On OK it has rewritten the
    // form's `Bind` element and answers the root of its copy of the
    // content before (alive until the next call); null when cancelled.
    virtual _xmlNode* RunBindItemEditor(const BindItemEditorRequest& /*request*/) { return nullptr; }
    // Whether the editor's object and dataset lists are filled (a canvas
    // host that belongs to a form view).
    virtual bool FillsEditorLists() { return true; }
    // The property pane: a row's type code (0 without the row), its column
    // list refilled from the dataset, and its value shown again.
    virtual int PropertyRowType(const char* /*name*/) { return 0; }
    virtual void SetColumnList(const char* /*name*/, Cy_Object* /*dataset*/) {}
    virtual void RefreshPropertyRow(CTiObject* /*object*/, const char* /*name*/) {}
    // The project's global datasets (the design-time engine global of the
    // default screen), in order; the one of a name, or null.
    virtual NamedObjects GlobalDatasets() { return {}; }
    virtual Cy_Object* GlobalDataset(const Cy_XString& /*name*/) { return nullptr; }
};


// The object as a property value (a bare pointer would become a boolean).
Cy_Variant ObjectValue(Cy_Object* object);

// The names of the properties of the type code in the property map of the
// object's top super object, in map order: 0, or -1 for a null object.
int ListPropertiesOfType(Cy_Object* object, int typeCode, std::vector<Cy_XString>& out);

// The design form's datasets in invisible-object order, then (with
// globals) the global ones whose names are not listed yet. The count.
int ListDatasets(CQDPIDFormBase* form, bool withGlobals, DatasetBindingPort& port, NamedObjects& out);

// "full name (tag)" of the object (the design form when null) and, for a
// form, of its components and invisible objects other than datasets,
// recursively; kept in ascending order without case, each key once. The
// count.
int ListBindableObjects(CQDPIDFormBase* form, Cy_Object* object, const Cy_XString& prefix, NamedObjects& out);

// Selects the component alone and lets the design form report it.
void SelectComponentAlone(CQDPIDFormBase* form, Cy_Object* component);

// The dispatcher: the grid-kind way, else the inner-kind way, else the
// bind item editor in bind mode. 0 when a way was taken and finished, -1
// on failure or missing arguments. The undo group is committed only on
// success; records made before a failure stay in it.
int BindDatasetToComponent(CQDPIDFormBase* form, Cy_Object* component, Cy_Object* dataset, const Cy_XString& column,
                           DatasetBindingPort& port);
int BindGridDataset(CQDPIDFormBase* form, Cy_Object* component, Cy_Object* dataset, DatasetBindingPort& port);
int BindInnerDataset(CQDPIDFormBase* form, Cy_Object* component, Cy_Object* dataset, DatasetBindingPort& port);
// 0 when the editor was confirmed, -1 otherwise.
int OpenBindItemEditor(CQDPIDFormBase* form, Cy_Object* component, Cy_Object* dataset, const Cy_XString& column,
                       bool createMode, int x, int y, DatasetBindingPort& port);

}  // namespace lumide::formbindings
