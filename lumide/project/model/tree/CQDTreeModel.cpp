// The records, object ownership and record texts of CQDTreeModel.
#include "lumide/project/model/tree/CQDTreeModel.h"

#include "lumide/project/model/tree/ClipboardRecords.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignkit/project/CTiADLItem.h"
#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumdesignkit/project/CTiFileItem.h"
#include "lumdesignkit/project/CTiGlobalvarsItem.h"
#include "lumdesignkit/project/CTiObject.h"
#include "lumdesignkit/project/CTiProjectItem.h"
#include "lumdesignkit/project/CTiServiceItem.h"
#include "lumdesignkit/project/CTiSmallItems.h"
#include "lumdesignkit/project/CTiTypedefItem.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace lumide::project {

namespace {

bool IsStatementElement(_xmlNode* node)
{
    if (!node || node->type != XML_ELEMENT_NODE || !node->name)
        return false;
    const char* name = reinterpret_cast<const char*>(node->name);
    return std::strcmp(name, "SQLStatement") == 0 || std::strcmp(name, "LiteDBStatement") == 0;
}

} // namespace

CQDTreeModel::~CQDTreeModel()
{
    DeleteAllItems();
}

CTiObject* CQDTreeModel::CreateTiItem(int type, _xmlNode* node, CTiTreeCtrl* tree, HTREEITEM item, const char* name)
{
    switch (type) {
    case 0:
        return new CTiProjectItem(node, tree, item, name, type, nullptr, nullptr, 0);
    case 1:
        return new CTiTypedefItem(node, tree, item, name, type, nullptr, 0);
    case 2:
    case 3:
        return new CTiServiceItem(node, tree, item, name, type, nullptr, 0);
    case 4:
        return new CTiCompGroupItem(node, tree, item, name, type, nullptr, 0);
    case 5:
    case 6:
    case 7:
    case 8:
        return new CTiCompInfoItem(node, tree, item, name, type, nullptr, 0);
    case 11:
        return new CTiGlobalvarsItem(node, tree, item, name, type, nullptr, 0);
    case 13:
        return new CTiDatasetItem(node, tree, item, name, type, nullptr, 0);
    case 16:
        return new CTiVariableItem(node, tree, item, name, type, nullptr, 0);
    case 18:
        return new CTiImageItem(node, tree, item, name, type, nullptr, 0);
    case 21:
        return new CTiADLItem(node, tree, item, name, type, nullptr, nullptr, 0);
    case 34:
    case 47:
    case 54:
        return new CTiFileItem(node, tree, item, name, type, nullptr, 0);
    case 38:
        return new CTiFDLItem(node, tree, item, name, type, nullptr, 0);
    case 49:
        return new CTiThemeItem(node, tree, item, name, type, nullptr, 0);
    default:
        if (IsStatementElement(node))
            return new CTiStatementItem(node, tree, item, name, type);
        return new CTiObject(node, tree, item, name, type, nullptr, 0);
    }
}

HTREEITEM CQDTreeModel::InsertItem(const char* text, int type, _xmlNode* node, int index, HTREEITEM parent,
                                   HTREEITEM after, CTiObject* object)
{
    HTREEITEM item = CTiTreeCtrl::InsertItem(text, type, nullptr, parent, after);
    if (!object)
        object = CreateTiItem(type, node, this, item, text);
    object->AddRef();
    SetItemData(item, object);
    ItemRecord& record = m_records[item];
    record.index = index;
    if (type == 0)
        SetItemState(item, TVIS_BOLD, TVIS_BOLD);
    return item;
}

void CQDTreeModel::OnDeletingItem(HTREEITEM item)
{
    if (CTiObject* object = GetItemData(item)) {
        SetItemData(item, nullptr);
        object->Destroy();
        object->SetParentObject(nullptr);
        object->Release();
    }
    m_records.erase(item);
}

const CQDTreeModel::ItemRecord* CQDTreeModel::GetItemRecord(HTREEITEM item) const
{
    auto it = m_records.find(item);
    return it == m_records.end() ? nullptr : &it->second;
}

CQDTreeModel::ItemRecord* CQDTreeModel::GetItemRecord(HTREEITEM item)
{
    auto it = m_records.find(item);
    return it == m_records.end() ? nullptr : &it->second;
}

int CQDTreeModel::GetItemIndex(HTREEITEM item) const
{
    const ItemRecord* record = GetItemRecord(item);
    return record ? record->index : -1;
}

HTREEITEM CQDTreeModel::GetItem(int type, int index) const
{
    auto matches = [&](HTREEITEM item) { return GetItemType(item) == type && GetItemIndex(item) == index; };
    std::vector<HTREEITEM> pending;
    for (HTREEITEM top = GetChildItem(nullptr); top; top = GetNextSiblingItem(top)) {
        if (matches(top))
            return top;
        pending.push_back(top);
    }
    // Then below them, depth first in tree order, with a stack of its own.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        HTREEITEM at = pending.back();
        pending.pop_back();
        if (GetParentItem(at) && matches(at))
            return at;
        size_t mark = pending.size();
        for (HTREEITEM child = GetChildItem(at); child; child = GetNextSiblingItem(child))
            pending.push_back(child);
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
