// The form's layouts as the form definition keeps them: the default
// `Layout` and the named ones of an owner (the `Form` element or a
// container's element), their attributes with the designer's rules, the
// default layout's size kept in step with the form, and the layout owner of
// a component. What a window shows (the layout bar, the property grid, the
// design form's step pages) is reached through FormLayoutSite.
//
// Rules kept here:
//   1. The first `Layout` whose name is empty is the default layout; it is
//      shown as "default", and a lookup by the displayed name "default"
//      (exactly so) finds it. A further unnamed `Layout` is never found.
//   2. `screenid` is written only when not empty; the empty text removes it.
//   3. A form uses layouts when it has a second `Layout`, or when its default
//      layout has a size of its own; only then is the default layout's size
//      written from the form's.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/core/FormLayoutSite.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

struct _xmlNode;
class Cy_Object;
class CTiFDLItem;
class CTiObject;

namespace lumide::layouts {

// What the writers need of the windows (lumide/core/FormLayoutSite.h).
using lumide::FormLayoutSite;

// The owner's default layout: its first `Layout` with an empty name.
_xmlNode* FindDefaultLayout(_xmlNode* owner);
// The owner's `Layout` of a displayed name ("default" is the default
// layout); null when none.
_xmlNode* FindLayoutByName(_xmlNode* owner, const char* name);
// 1 when a `Layout` of the owner carries exactly that name, else 0 (also
// for an empty name).
int IsLayoutNameUsed(_xmlNode* owner, const char* name);

// Writes one attribute of a `Layout` and answers the value it had before
// (the empty text when the element is missing). A `stepcount` also goes to
// the design form (its size kept, the count read as a decimal, tracker 1).
Cy_XString SetLayoutAttr(_xmlNode* layout, const char* name, const char* value, FormLayoutSite& site);

// The form's position (its `position1`) given to the default layout: 1 when
// the form uses layouts and the default layout took the form's width and
// height, else 0; the "width" and "height" rows show the size either way.
int SyncDefaultLayoutSize(_xmlNode* form, const Cy_Rect& position, FormLayoutSite& site);

// An edit of a form property kept on the form's default `Layout`
// ("stepcount", "stepindex", "description", "screenid") or of its size
// ("width", "height"): 1 and recorded (action 12, or action 3 of
// "position1" for a size), 0 for any other name. Without a layout bar the
// form's first `Layout` is used, made when missing. "0" removes every one
// of the four but "description", which the empty text removes.
int SetFormLayoutProperty(CTiObject* form, const char* name, const char* value, FormLayoutSite& site);

// An edit of a layout's own property in the property grid while the
// layout's project-tree item is selected: "position1" gives its size; any
// other row the grid has is written (an emptied "screenid" removed), a new
// "name" also renames the layout's tree item under the form's item, and the
// design form takes the layout's size and step count. Nothing is recorded.
void SetLayoutProperty(CTiFDLItem* form, _xmlNode* layout, const char* name, const char* value,
                       FormLayoutSite& site);

// Undo and redo of a named `Layout` of an owner: with nothing to replace,
// restore is appended; else the owner's `Layout` named as replace takes the
// content of restore, or goes without restore. A replace without a name
// changes nothing. 1 when the owner's layouts changed.
int ApplyLayoutChange(CTiObject* owner, _xmlNode* replace, _xmlNode* restore, FormLayoutSite& site);

// After a form was loaded: the default layout's size from the form's
// position, then the default size of every component's sub layouts. 1 when
// the form uses layouts or a sub layout got a size.
int SyncLayoutSizesAtLoad(CTiFDLItem* form, const Cy_Rect& position, FormLayoutSite& site);

// A component with two or more `Layout` elements whose default layout has
// no size of its own gets the size of its canvas; then its children, all
// the way down. 1 when a size was written anywhere. Nothing is recorded.
int EnsureSubLayoutDefaultSize(CTiFDLItem* form, Cy_Object* component, FormLayoutSite& site);

// The project object whose layouts hold the component's layout entries:
// the component itself while it is sub-edited; the form for a component
// without engine object, on the form, or a page of a tab on the form; the
// tab's container for another tab page; else the component's container.
CTiObject* GetLayoutOwnerItem(CTiObject* component);

// One attribute of the component's entry in the form's current named
// layout (null: the default layout is shown, nothing happens), the entry
// made when missing; recorded as action 10 on the form. 1 when written.
int SetLayoutEntryAttr(CTiObject* component, _xmlNode* namedLayout, const char* name, const char* value,
                       FormLayoutSite& site);

}  // namespace lumide::layouts
