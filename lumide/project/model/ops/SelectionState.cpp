// The selected item as the panes see it (SelectionState.h): the object,
// the view to link to, the read-only state and the style folder.
#include "lumide/project/model/ops/SelectionState.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"

namespace lumide::project {

namespace selection_state {

constexpr int kItemApplicationMenu = 30;
constexpr int kItemLocalTable = 77;
constexpr int kItemLocalView = 85;

// Splits at the last "/" and keeps it, so "/app/css/main.css" gives "/app/css/". A path without
// "/", such as "main.css", gives an empty text, and a null path counts as an empty one.
std::string FolderOf(const char* path)
{
    const std::string text = path ? path : "";
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
}

} // namespace selection_state

using namespace selection_state;

SelectionState CBarProjectModel::DescribeSelection(HTREEITEM item) const
{
    SelectionState state;
    if (!item)
        return state;
    const int type = m_tree.GetItemType(item);
    state.objectItem = type == kItemLayoutFolder || type == kItemNamedLayout ? m_tree.GetParentItem(item) : item;
    state.object = state.objectItem ? m_tree.GetItemData(state.objectItem) : nullptr;
    if (!state.object)
        return state;
    state.engineObject = state.object->GetObject();
    state.frameObject = dynamic_cast<Cy_FrameBase*>(state.engineObject) != nullptr;
    // Taken from objectItem and not from the item passed in: for a layout or a layout folder the
    // two differ, and every test below concerns the object shown.
    const int objectType = m_tree.GetItemType(state.objectItem);

    if (objectType == kItemApplicationMenu || objectType == kItemForm) {
        const int ownerType = objectType == kItemForm ? kItemForm : kItemApplication;
        HTREEITEM owner = m_tree.GetParentItem(state.objectItem, ownerType);
        if (CTiFileItem* file = FileItemOf(owner)) {
            state.viewFile = file->GetFile()->GetFileFullPath().GetString();
            state.viewKind = objectType == kItemForm ? -1 : GetFolderItemType(objectType);
        }
    }

    // The object may itself be a file item; otherwise the file item it belongs to is used. Both
    // casts give null on a mismatch, and then the read-only state keeps its default of false.
    auto* file = dynamic_cast<CTiFileItem*>(state.object);
    if (!file)
        file = dynamic_cast<CTiFileItem*>(state.object->GetFileItem());
    if (file && file->GetFile()) {
        const Cy_XString path = file->GetFile()->GetFileFullPath();
        auto* locks = CQDFileLockManager::GetInstance();
        const int lock = locks->GetLockState(path);
        // A file locked by this IDE is never read-only here, whatever its lock state. For the
        // others only a state besides free and locked sets the flag.
        state.fileReadOnly = !locks->IsLocked(path) && lock != kLockFree && lock != kLockLocked;
    }
    // A dataset is tested through its ancestors as well, so one below a form counts even when its
    // file item is not the form's.
    const bool inForm = (file && m_tree.GetItemType(file->GetTreeItem()) == kItemForm) ||
                        (objectType == kItemDataset && m_tree.GetParentItem(state.objectItem, kItemForm));
    state.panesReadOnly = state.fileReadOnly || inForm;
    state.showsRows = objectType == kItemLocalTable || objectType == kItemLocalView;

    if (objectType == kItemStyleSheet) {
        // The application wins over a form: the form is looked up only when no application lies
        // above the style sheet.
        HTREEITEM owner = m_tree.GetParentItem(state.objectItem, kItemApplication);
        if (!owner)
            owner = m_tree.GetParentItem(state.objectItem, kItemForm);
        if (CTiFileItem* ownerFile = FileItemOf(owner))
            state.styleFolder = FolderOf(ownerFile->GetFile()->GetFileFullPath());
    }
    return state;
}

} // namespace lumide::project
