// The object list view joined to the shell: template 132 makes
// CObjectListView, and each view's site answers from the project pane's
// model (the file's sections and their items), the design-time engines,
// the property and output panes, the enter-ID dialog and the screen
// template picker. The program calls InstallObjectListViews once before
// the application starts.
#pragma once

#include "platform/window/WinControls.h"

class CQDView;
class CTiFileItem;
class CTiObject;

namespace lumide {

namespace objlist {
class ObjectListViews;
}

void InstallObjectListViews();
void RemoveObjectListViews();
objlist::ObjectListViews& FrameObjectListViews();
// The view opened (or found) on the file's section of the list type,
// showing the object; null when the frame cannot open it.
CQDView* OpenObjectListViewOn(CTiFileItem* file, int listType, CTiObject* object);

}  // namespace lumide
