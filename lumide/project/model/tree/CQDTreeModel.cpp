// The record access and record texts of CQDTreeModel.
#include "lumide/project/model/tree/CQDTreeModel.h"

#include "lumide/project/model/tree/ClipboardRecords.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace lumide::project {

// Writes the text records of tree items from their item numbers and turns a record back into an
// item of this tree. The makers take the numbers at the moment of the call and keep nothing, so a
// record has no hold on its item. Both readers end in ItemOfNumbers, which puts copy, cut and drag
// records under the same root check and lookup.
CQDTreeModel::~CQDTreeModel()
{
    // A derived class's part is already gone here, so its OnDeletingItem override no longer runs
    // for these deletions.
    DeleteAllItems();
}

HTREEITEM CQDTreeModel::InsertItem(const char* text, int type, _xmlNode* node, int index, HTREEITEM parent,
                                   HTREEITEM after, CTiObject* object)
{
    // The label is passed on twice, widened and as the given bytes; null text counts as empty in
    // both.
    Cy_WString wide(text ? text : "", text ? int(std::strlen(text)) : 0);
    return CTiTreeCtrl::InsertItem(CString(wide.GetString(), wide.GetLength()).GetString(), text ? text : "", type,
                                   node, index, parent ? parent : TVI_ROOT, after, reinterpret_cast<DWORD_PTR>(object));
}

const CQDTreeModel::ItemRecord* CQDTreeModel::GetItemRecord(HTREEITEM item) const
{
    return RecordOf(item);
}

CQDTreeModel::ItemRecord* CQDTreeModel::GetItemRecord(HTREEITEM item)
{
    return RecordOf(item);
}

HTREEITEM CQDTreeModel::GetItem(int type, int index) const
{
    auto matches = [&](HTREEITEM item) { return GetItemType(item) == type && GetItemIndex(item) == index; };
    std::vector<HTREEITEM> pending;
    for (HTREEITEM top = GetRootItem(); top; top = GetNextSiblingItem(top)) {
        if (matches(top))
            return top;
        // Kept even though it did not match, because its children are still to be searched.
        pending.push_back(top);
    }
    // Then below them, depth first in tree order, with a stack of its own.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        HTREEITEM at = pending.back();
        pending.pop_back();
        // Top items have no parent and were tested above; only deeper items are tested here.
        if (GetParentItem(at) && matches(at))
            return at;
        size_t mark = pending.size();
        for (HTREEITEM child = GetChildItem(at); child; child = GetNextSiblingItem(child))
            pending.push_back(child);
        // Children pushed as A, B, C become C, B, A, so A and its whole subtree come off the stack
        // before B. The first match in tree order depends on this.
        std::reverse(pending.begin() + mark, pending.end());
    }
    return nullptr;
}

std::u16string CQDTreeModel::MakeCopyRecordOf(HTREEITEM item) const
{
    return MakeCopyRecord(int32_t(GetItemNumber(GetRootItem())), int32_t(GetItemNumber(item)), GetItemType(item));
}

std::u16string CQDTreeModel::MakeCutRecordOf(HTREEITEM item, const char* path) const
{
    HTREEITEM parent = GetParentItem(item);
    // A top item writes 0 as its parent, which GetClipboardRecordItem reads back as no item.
    return MakeCutRecord(int32_t(GetItemNumber(GetRootItem())), parent ? int32_t(GetItemNumber(parent)) : 0,
                         GetItemType(item), path);
}

std::u16string CQDTreeModel::MakeDragRecordOf(HTREEITEM item) const
{
    return MakeDragRecord(int32_t(GetItemNumber(GetRootItem())), int32_t(GetItemNumber(item)), GetItemType(item));
}

HTREEITEM CQDTreeModel::ItemOfNumbers(int32_t root, int32_t item) const
{
    HTREEITEM top = GetRootItem();
    // Numbers travel signed and are compared unsigned: 4294967294 is written as -2 and the cast
    // restores it.
    if (!top || uint32_t(root) != GetItemNumber(top) || uint32_t(item) == kRootNumber)
        return nullptr;
    return FindItemByNumber(uint32_t(item));
}

HTREEITEM CQDTreeModel::GetClipboardRecordItem(std::u16string_view record) const
{
    int32_t root = 0;
    if (GetClipboardKind(record) < 0 || !GetRecordRoot(record, root))
        return nullptr;
    int32_t item = GetClipboardItem(record);
    return item ? ItemOfNumbers(root, item) : nullptr;
}

HTREEITEM CQDTreeModel::ParseProjectDragData(std::u16string_view record) const
{
    int32_t root = 0, item = 0;
    int type = 0;
    if (!ReadDragRecord(record, root, item, type))
        return nullptr;
    return ItemOfNumbers(root, item);
}

bool CQDTreeModel::CanPasteInto(HTREEITEM target, int itemType) const
{
    if (!target || (itemType != kItemForm && itemType != kItemScript))
        return false;
    // A form pasted onto a script of a "jjs" service is tested against that service and refused; a
    // script is taken.
    int targetType = GetItemType(target);
    if (targetType == kItemForm || targetType == kItemScript)
        target = GetParentItem(target, kItemService);
    else if (targetType != kItemService)
        return false;
    CTiObject* service = GetItemData(target);
    if (!service || !service->GetNode())
        return false;
    Cy_XString type = service->GetAttrStr("type");
    if (CompareStrNoCase(type, "form") == 0)
        return true;
    return itemType == kItemScript && CompareStrNoCase(type, "jjs") == 0;
}

} // namespace lumide::project
