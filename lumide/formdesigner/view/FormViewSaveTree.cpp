/*
 * Carries out the project tree's part of saving a form under a new name. The steps that touch the
 * tree ask for the model afresh each time and hand the work to the free functions, which look a
 * group up by its label among the top items. The label read from above a form's item can therefore
 * be passed back as the group of a later step. The move also relabels the form's item, so it
 * belongs before the old file gets an item of its own.
 */
#include "lumide/formdesigner/view/FormViewSaveTree.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumide/formdesigner/view/FormViewSave.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include <strings.h>

#include <string>
#include <vector>

namespace lumide::formview {

namespace {

using lumide::project::CBarProjectModel;

// Compares the whole text without regard to letter case; a path whose string is null matches
// nothing.
bool SamePathNoCase(const Cy_XString& a, const std::string& b)
{
    return a.GetString() && ::strcasecmp(a.GetString(), b.c_str()) == 0;
}

}  // namespace

CString FormItemGroup(CBarProjectModel& model, CTiFDLItem* item)
{
    HTREEITEM own = item ? item->GetTreeItem() : nullptr;
    HTREEITEM parent = own ? model.GetTree().GetParentItem(own) : nullptr;
    return parent ? CString::FromUtf8(model.GetTree().GetItemText(parent).GetString()) : CString();
}

bool MoveFormItemToGroup(CBarProjectModel& model, CTiFDLItem* item, const CString& group, const CString& path)
{
    auto& tree = model.GetTree();
    HTREEITEM own = item ? item->GetTreeItem() : nullptr;
    HTREEITEM target = model.FindTopItemByText(group.ToUtf8().c_str());
    if (!own || !target)
        return false;
    const std::string newPath = path.ToUtf8();
    // A form item of the group that already stands for the new file goes.
    std::vector<HTREEITEM> stale;
    // Matches are only collected here and deleted after the walk, because deleting an item at once
    // would take away the handle its next sibling is read from. The form's own item is skipped: if
    // it already lies in the group and carries the new path, it would otherwise be deleted as its
    // own duplicate.
    for (HTREEITEM child = tree.GetChildItem(target); child; child = tree.GetNextSiblingItem(child)) {
        auto* form = child != own ? dynamic_cast<CTiFDLItem*>(tree.GetItemData(child)) : nullptr;
        if (form && form->GetFile() && SamePathNoCase(form->GetFile()->GetFileFullPath(), newPath))
            stale.push_back(child);
    }
    for (HTREEITEM gone : stale)
        (void)tree.DeleteItem(gone);
    // An item already in the group keeps its parent and goes straight on to the new label.
    if (tree.GetParentItem(own) != target && !tree.ChangeItemParent(own, target, TVI_LAST))
        return false;
    // Labelled after its file now, so that the old file's new item is
    // not taken for it.
    (void)tree.SetItemText(own, project::GetFileTitleFromPath(newPath.c_str(), 0).GetString());
    tree.SortChildren(target);
    return true;
}

HTREEITEM AddKeptFormItem(CBarProjectModel& model, const CString& path, const CString& group)
{
    HTREEITEM parent = model.FindTopItemByText(group.ToUtf8().c_str());
    if (!parent)
        return nullptr;
    const std::string file = path.ToUtf8();
    HTREEITEM made = model.AddFileItem(project::GetFileTitleFromPath(file.c_str(), 0).GetString(), nullptr,
                                       project::kItemForm, parent);
    if (!made)
        return nullptr;
    // The new item stays and is returned even when the file does not open; only its subtree is
    // then not loaded.
    if (auto* form = dynamic_cast<CTiFDLItem*>(model.GetTree().GetItemData(made));
        form && form->Open(Cy_XString(file.c_str()), 127))
        (void)model.LoadFormTree(form, made);
    model.GetTree().SortChildren(parent);
    return made;
}

CString SaveAsTreeSteps::GroupOf(CTiFDLItem* item)
{
    CBarProjectModel* project = Model();
    // An empty result can mean that there is no project as well as that the item has no parent.
    return project ? FormItemGroup(*project, item) : CString();
}

void SaveAsTreeSteps::MoveFormItem(CTiFDLItem* item, const CString& group, const CString& path)
{
    if (CBarProjectModel* project = Model())
        (void)MoveFormItemToGroup(*project, item, group, path);
}

void SaveAsTreeSteps::DeleteRecoveryCopy(const CString& path)
{
    (void)project::DeleteRecoveryFile(path.ToUtf8().c_str());
}

void SaveAsTreeSteps::KeepOldFile(const CString& path, const CString& group)
{
    if (CBarProjectModel* project = Model())
        (void)AddKeptFormItem(*project, path, group);
}

}  // namespace lumide::formview
