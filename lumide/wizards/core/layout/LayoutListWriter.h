// Writing a layout list back: the rows of the layout set dialogs (a form's
// named layouts, a component's sub-layouts) matched to the owner's `Layout`
// elements by the name each row was loaded with, each removed, changed or
// added element recorded for undo, and the records closed into one undo
// step of the form's design view. The view's end is a site, so that this
// library needs nothing of the form designer.
#pragma once

#include "lumide/wizards/core/layout/LayoutRowData.h"

struct _xmlNode;
class Cy_XmlDoc;

namespace lumide::wizards {

// The design area's actions of the records written here.
inline constexpr int kLayoutAttrAction = 12;  // an attribute of the default sub-layout
inline constexpr int kFormLayoutsAction = 13;
inline constexpr int kSubLayoutsAction = 16;

class LayoutListWriteSite {
public:
    virtual ~LayoutListWriteSite() = default;
    // Whether the form is open in a form design view, whose design control
    // holds the undo group; without one nothing is written.
    virtual bool HasDesignView() = 0;
    // One record: the element before (a copy, null when added) and after
    // (null when removed). A removed element is recorded before it goes.
    virtual void RecordLayout(int action, _xmlNode* before, _xmlNode* after) = 0;
    // Action 12: an attribute of the component's default layout.
    virtual void RecordLayoutAttr(const char* name, const CString& before, const CString& after) = 0;
    // After a change: for a form its size written into its default layout;
    // then the group closed into one undo step (message 2127) and the layout
    // tabs rebuilt.
    virtual void Finish(bool formLayouts) = 0;
};

// What the layout set dialogs edit: a copy of the owner's layout list in a
// document of the dialog's own (the owner itself below 1.4, its `Layouts`
// from 1.4 on, which is appended to the real owner when missing and stays
// there even when the dialog is cancelled). The copy's element, or null.
_xmlNode* CopyLayoutList(_xmlNode* owner, Cy_XmlDoc& copy);

// The layout set dialog's OK before the rows are applied: a form without
// any `Layout` element gets its default layout, sized width by height
// ("%d"), when there are rows to write. Not recorded: it stands for the
// form's own size. 1 when it was made.
int CreateDefaultFormLayout(_xmlNode* form, const LayoutListTable& rows, int width, int height);

// Writes the rows into the form's layouts (mode 1 rows): 1 when anything
// was removed, changed or added, 0 when nothing changed or the form is not
// open in a design view. Matched rows are taken out of the table; the rows
// left become new layouts at the end, in table order.
int ApplyLayouts(LayoutListTable& rows, _xmlNode* form, LayoutListWriteSite& site);

// The same for a component's sub-layouts (mode 4 rows). A component without
// any `Layout` that gets sub-layouts first gets its default one, of its
// current width and height, recorded as added.
int ApplySubLayouts(LayoutListTable& rows, _xmlNode* component, int width, int height, LayoutListWriteSite& site);

}  // namespace lumide::wizards
