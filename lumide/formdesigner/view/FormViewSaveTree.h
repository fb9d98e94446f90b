// The project's side of Save As over the project model: the group a form
// item lies in, the item moved into the group chosen for its new file, the
// old file kept in the project as an item of its own and its recovery copy
// deleted.
#pragma once

#include "lummfc/strings/CString.h"
#include "platform/window/WinControls.h"

#include <functional>

class CTiFDLItem;

namespace lumide::project {
class CBarProjectModel;
}

namespace lumide::formview {

struct FormSaveSite;

// The label of the tree item above the form's item ("" without one).
CString FormItemGroup(lumide::project::CBarProjectModel& model, CTiFDLItem* item);
// The form's item moved to the end of the group (a top item of that label)
// and labelled after the new file; another form item of the group naming
// the path already goes first, and the group's children are sorted. False
// when the group or the item's tree item is missing (nothing moves).
bool MoveFormItemToGroup(lumide::project::CBarProjectModel& model, CTiFDLItem* item, const CString& group,
                         const CString& path);
// A new form item for the file at the end of the group, with the file and
// loaded, the group sorted; null when the group is missing.
HTREEITEM AddKeptFormItem(lumide::project::CBarProjectModel& model, const CString& path, const CString& group);
// The save site's tree steps answered over the model that model gives
// (none: the step does nothing), and the old file's recovery copy deleted.
void FillSaveAsTreeSteps(FormSaveSite& site, std::function<lumide::project::CBarProjectModel*()> model);

}  // namespace lumide::formview
