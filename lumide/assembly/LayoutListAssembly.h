// The layout list dialogs joined to the IDE: the form view's Layout List
// (34682), the sub-edit mode's Sub Layout List (34785), the project
// explorer's Layout List and the form import's layout list after a form
// was opened all run them over the main frame's site: the project tree's
// selection, the active application's screens, the form's design view as
// the place the rows are written to, and the form's and the component's
// sizes from that view.
#pragma once

#include "platform/window/WinDef.h"

class CWnd;
class CTiFileItem;
class CTiObject;
class LayoutSetSite;

namespace lumide {

LayoutSetSite& FrameLayoutSetSite();

// The form's layout list, modal over parent; the item null takes the
// project tree's selection. IDOK or IDCANCEL.
INT_PTR RunLayoutList(CWnd* parent, CTiFileItem* item);
// The component's sub layout list; true on OK.
bool RunSubLayoutList(CWnd* parent, CTiObject* component);

}  // namespace lumide
