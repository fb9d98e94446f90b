// The undo mirror of the type definition: a property step replayed while
// the "Components" folder is selected shows the folder's rows again.
#include "lumide/project/model/undo/ProjectUndoMirror.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/undo/UndoMirror.h"

#include "lumide/project/model/ports/ObjectPanes.h"
#include "lumide/project/model/tree/ItemTypes.h"

namespace lumide::project {

int ProjectUndoMirror::MirrorTypedefStep(const UndoStep& step)
{
    if (step.action != kStepPropertySet || !m_model.m_panes)
        return 0;
    HTREEITEM selected = m_tree.GetSelectedItem();
    if (selected && m_tree.GetItemType(selected) == kItemComponentFolder) {
        m_model.m_panes->ReloadProperties();
        m_model.m_panes->ShowSelectedItem(selected);
    }
    return 0;
}

} // namespace lumide::project
