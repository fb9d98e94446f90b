// The project's side of Save As over the project model: the group a form
// item lies in, the item moved into the group chosen for its new file, the
// old file kept in the project as an item of its own and its recovery copy
// deleted.
#pragma once

#include "lumide/core/FormSaveSite.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"

#include <functional>
#include <utility>

class CTiFDLItem;

namespace lumide::project {
class CBarProjectModel;
}

namespace lumide::formview {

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
// (none: the step does nothing), and the old file's recovery copy deleted;
// the rest of the site gives its answers of none.
class SaveAsTreeSteps : public lumide::FormSaveSite {
public:
    explicit SaveAsTreeSteps(std::function<lumide::project::CBarProjectModel*()> model) : m_model(std::move(model)) {}
    CString GroupOf(CTiFDLItem* item) override;
    void MoveFormItem(CTiFDLItem* item, const CString& group, const CString& path) override;
    void DeleteRecoveryCopy(const CString& path) override;
    void KeepOldFile(const CString& path, const CString& group) override;

private:
    lumide::project::CBarProjectModel* Model() const { return m_model ? m_model() : nullptr; }
    std::function<lumide::project::CBarProjectModel*()> m_model;
};

}  // namespace lumide::formview
