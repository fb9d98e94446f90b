// The undo mirror of a form file: a style added to or removed from the
// form (actions 29 and 30) follows in its "Styles" folder.
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/undo/UndoMirror.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::project {

// Adds a style to a form's tree, or takes it out, when the matching step of the form file is
// undone or redone; other steps leave the tree alone. The step gives the url and the position: an
// addition checks the element at that position in the form's node before it makes the item, a
// removal looks for the url among the folder's items. The folder is made on demand and goes with
// its last style.
int CBarProjectModel::MirrorFormStep(CTiFDLItem* form, const UndoStep& step)
{
    if (step.action != kStepFormStyleAdded && step.action != kStepFormStyleRemoved)
        return 0;
    HTREEITEM formItem = form->GetTreeItem();
    const std::string url = step.group->GetIDList(step.index).GetString();
    HTREEITEM folder = nullptr;
    for (HTREEITEM child = m_tree.GetChildItem(formItem); child && !folder; child = m_tree.GetNextSiblingItem(child))
        folder = m_tree.GetItemType(child) == kItemStyleFolder ? child : nullptr;
    // Undoing an addition (true == true) and redoing a removal (false == false) both take the
    // style out; the other two cases put it in.
    const bool removes = (step.action == kStepFormStyleAdded) == step.undo;
    if (!removes) {
        _xmlNode* element = ElementAt(form->GetNode(), step.group->GetSequence(step.index));
        if (!element || CompareStr(reinterpret_cast<const char*>(element->name), "Style") != 0 ||
            AttributeOf(element, "url") != url)
            return 0;
        folder = FindOrAddChildFolder(formItem, kItemStyleFolder, "Styles", form->GetNode());
        AddMemberItem(folder, kItemStyleSheet, element, url.c_str(), nullptr, step.group->GetSequence(step.index));
        return 0;
    }
    for (HTREEITEM style = folder ? m_tree.GetChildItem(folder) : nullptr; style; style = m_tree.GetNextSiblingItem(style)) {
        if (CompareStr(m_tree.GetItemText(style).GetString(), url.c_str()) == 0) {
            RemoveMemberItem(style, step.group->GetSequence(step.index), true);
            // The removed item can no longer be asked for its next sibling, so the loop has to end
            // here.
            break;
        }
    }
    return 0;
}

} // namespace lumide::project
