// CTiTreeCtrl (CTiTreeCtrl.h): records, the project objects they hold,
// the walks and searches, and moving an item to a new parent.
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiServiceItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstring>
#include <new>
#include <utility>

namespace CTiTreeCtrlParts {

// Deep enough for any project; a tree deeper than this is searched no
// further rather than run the stack out.
constexpr int kMaxSearchDepth = 512;
// The form item, whose name the file-name search takes from its file.
constexpr int kFormItem = 38;

CString Wide(const char* text)
{
    if (!text)
        return CString();
    Cy_WString wide(text, static_cast<int>(std::strlen(text)));
    return CString(wide.GetString(), wide.GetLength());
}

Cy_XString Utf8(const CString& text)
{
    return Cy_XString(text.GetString(), text.GetLength());
}

bool NodeNamed(_xmlNode* node, const char* name)
{
    return node && node->name && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Whether `text` holds `part`, without case.
bool ContainsNoCase(const Cy_XString& text, const Cy_XString& part)
{
    const int n = text.GetLength();
    const int m = part.GetLength();
    if (m > n)
        return false;
    for (int i = 0; i + m <= n; ++i)
        if (CompareStrNoCase(Cy_XString(text.GetString() + i, m), part) == 0)
            return true;
    return false;
}

}  // namespace CTiTreeCtrlParts

using namespace CTiTreeCtrlParts;

LUM_IMPLEMENT_DYNCREATE(CTiTreeCtrl, CTiTreeCtrlBase)

LUM_BEGIN_MESSAGE_MAP(CTiTreeCtrl, CTiTreeCtrlBase)
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

CTiTreeCtrl::CTiTreeCtrl() = default;

CTiTreeCtrl::~CTiTreeCtrl()
{
    if (GetSafeHwnd() && ::IsWindow(GetSafeHwnd()))
        DestroyWindow();
    // Records whose window went without its messages.
    m_records.ForEachLive([this](TiTreeItemData* record) { ReleaseObject(record); });
}

BOOL CTiTreeCtrl::EnsureWindow()
{
    if (GetSafeHwnd())
        return TRUE;
    // The handles of a window that went are no items of the next one.
    ForgetRecords();
    // A hidden top-level window (Create would make a child, which needs a parent).
    return CreateEx(0, DWORD(WS_POPUP) | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                    CRect(0, 0, 200, 300), nullptr, 0);
}

HWND CTiTreeCtrl::GetParentWnd() const
{
    if (m_parent)
        return m_parent;
    return GetSafeHwnd() ? ::GetParent(GetSafeHwnd()) : nullptr;
}

TiTreeItem CTiTreeCtrl::InsertTreeItem(const char* text, int type, CTiObject* object, TiTreeItem parent, Place place,
                                       TiTreeItem after)
{
    HTREEITEM where = place == Place::First ? TVI_FIRST : place == Place::After ? after : TVI_LAST;
    return InsertItem(text, type, object, parent, where);
}

namespace {

LRESULT SendToOwner(HWND window, unsigned message, WPARAM wParam, LPARAM lParam)
{
    return window && IsWindow(window) ? SendMessageW(window, message, wParam, lParam) : 0;
}

} // namespace

void CTiTreeCtrl::NoteSaved(CTiObject* fileItem, int previousSavePoint)
{
    SendToOwner(GetParentWnd(), kTiMsgSaved, reinterpret_cast<WPARAM>(fileItem), static_cast<LPARAM>(previousSavePoint));
}

void CTiTreeCtrl::NoteUndoReplayed(const intptr_t values[4])
{
    SendToOwner(GetParentWnd(), kTiMsgUndoReplayed, reinterpret_cast<WPARAM>(values), 0);
}

void CTiTreeCtrl::OnDestroy()
{
    DeleteAllItems();
    ForgetRecords();
    CTiTreeCtrlBase::OnDestroy();
}

// ---- items ----

HTREEITEM CTiTreeCtrl::InsertItem(LPCWSTR text, int type, _xmlNode* node, int index, HTREEITEM parent,
                                  HTREEITEM after, DWORD_PTR data)
{
    return InsertItem(text, nullptr, type, node, index, parent, after, data);
}

HTREEITEM CTiTreeCtrl::InsertItem(LPCWSTR text, const char* label, int type, _xmlNode* node, int index,
                                  HTREEITEM parent, HTREEITEM after, DWORD_PTR data)
{
    if (!parent || !after || !EnsureWindow())
        return nullptr;
    // Only ASCII reads back from the window byte for byte.
    for (const char* at = label; at && *at; ++at)
        if (static_cast<unsigned char>(*at) >= 0x80) {
            label = nullptr;
            break;
        }
    if (m_bPlainItemData) {
        HTREEITEM item = CTreeCtrl::InsertItem(text ? text : u"", type, type, parent, after);
        if (item)
            OnItemInserted(NumberItem(item), parent, label);
        return item;
    }
    // The record goes in with the item, as its data: one message, not two.
    TiTreeItemData* record = m_records.Allocate();
    if (!record)
        return nullptr;
    HTREEITEM item = CTreeCtrl::InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text ? text : u"",
                                           type, type, 0, 0, reinterpret_cast<LPARAM>(record), parent, after);
    if (!item) {
        m_records.Release(record);
        return nullptr;
    }
    SetEntry(item, &ItemEntry::record, reinterpret_cast<uintptr_t>(record));
    record->nImage = type;
    record->nType = type;
    record->nIndex = index;
    CTiObject* object = data ? reinterpret_cast<CTiObject*>(data) : CreateTiItem(type, node, item, text, label);
    if (object)
        object->AddRef();
    record->dwData = reinterpret_cast<DWORD_PTR>(object);
    if (type == 0)
        SetItemBold(item, TRUE);
    OnItemInserted(NumberItem(item), parent, label);
    return item;
}

HTREEITEM CTiTreeCtrl::NumberItem(HTREEITEM item)
{
    // Numbered only once the item stands: a number must never outlive its
    // item (the window reuses the handles of deleted items).
    if (m_nextNumber == kRootNumber || m_nextNumber == 0)  // never wraps onto the root or "none"
        m_nextNumber = kRootNumber + 1;
    m_itemsByNumber.Set(m_nextNumber, reinterpret_cast<uintptr_t>(item));
    SetEntry(item, &ItemEntry::number, m_nextNumber++);
    return item;
}

HTREEITEM CTiTreeCtrl::InsertItem(const char* text, int type, CTiObject* data, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(Wide(text).GetString(), text, type, nullptr, 0, parent ? parent : TVI_ROOT, after,
                      reinterpret_cast<DWORD_PTR>(data));
}

CTiObject* CTiTreeCtrl::CreateTiItem(int type, _xmlNode* node, HTREEITEM item, LPCWSTR text, const char* label)
{
    Cy_XString name;
    if (!label)
        name = Utf8(CString(text ? text : u""));
    const char* n = label ? label : name.GetString() ? name.GetString() : "";
    switch (type) {
    case 0: return new CTiProjectItem(node, this, item, n, type, nullptr, nullptr, 0);
    case 1: return new CTiTypedefItem(node, this, item, n, type, nullptr, nullptr, 0);
    case 2:
    case 3: return new CTiServiceItem(node, this, item, n, type, nullptr, nullptr, 0);
    case 4: return new CTiCompGroupItem(node, this, item, n, type, nullptr, nullptr, 0);
    case 5:
    case 6:
    case 7:
    case 8: return new CTiCompInfoItem(node, this, item, n, type, nullptr, nullptr, 0);
    case 11: return new CTiGlobalvarsItem(node, this, item, n, type, nullptr, nullptr, 0);
    case 13: return new CTiDatasetItem(node, this, item, n, type, nullptr, nullptr, 0);
    case 16: return new CTiVariableItem(node, this, item, n, type, nullptr, 0);
    case 18: return new CTiImageItem(node, this, item, n, type, nullptr, nullptr, 0);
    case 21: return new CTiADLItem(node, this, item, n, type, nullptr, nullptr, 0);
    case 34:
    case 47:
    case 54: return new CTiFileItem(node, this, item, n, type, nullptr, nullptr, 0);
    case kFormItem: return new CTiFDLItem(node, this, item, n, type, nullptr, nullptr, 0);
    case 49: return new CTiThemeItem(node, this, item, n, type, nullptr, nullptr, 0);
    default:
        if (NodeNamed(node, "SQLStatement") || NodeNamed(node, "LiteDBStatement"))
            return new CTiStatementItem(node, this, item, n, type);
        return new CTiObject(node, this, item, n, type, nullptr, 0);
    }
}

void CTiTreeCtrl::ReleaseObject(TiTreeItemData* record)
{
    auto* object = reinterpret_cast<CTiObject*>(record->dwData);
    record->dwData = 0;
    if (!object)
        return;
    object->Destroy();
    object->Release();
}

void CTiTreeCtrl::FreeRecord(HTREEITEM item)
{
    TiTreeItemData* record = RecordOf(item);
    if (!record)
        return;
    AttachRecord(item, 0);
    ReleaseObject(record);
    m_records.Release(record);
}

BOOL CTiTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (!item || !GetSafeHwnd())
        return FALSE;
    DeleteChildItem(item);
    if (item != TVI_ROOT)
        OnDeletingItem(item);
    if (uintptr_t number = m_entries.Find(reinterpret_cast<uintptr_t>(item)).number) {
        m_itemsByNumber.Erase(number);
        SetEntry(item, &ItemEntry::number, 0);
    }
    if (!m_bPlainItemData)
        FreeRecord(item);
    return CTreeCtrl::DeleteItem(item);
}

BOOL CTiTreeCtrl::DeleteAllItems()
{
    if (!GetSafeHwnd())
        return TRUE;
    while (HTREEITEM root = CTreeCtrl::GetRootItem())
        if (!DeleteItem(root))
            break;
    return TRUE;
}

BOOL CTiTreeCtrl::DeleteChildItem(HTREEITEM item)
{
    if (!item || !GetSafeHwnd())
        return FALSE;
    while (HTREEITEM child = CTreeCtrl::GetChildItem(item))
        if (!DeleteItem(child))
            break;
    return TRUE;
}

// ---- records ----

TiTreeItemData* CTiTreeCtrl::RecordOf(HTREEITEM item) const
{
    if (!item || m_bPlainItemData || !GetSafeHwnd())
        return nullptr;
    auto* record = reinterpret_cast<TiTreeItemData*>(m_entries.Find(reinterpret_cast<uintptr_t>(item)).record);
    return record && m_records.Owns(record) ? record : nullptr;
}

BOOL CTiTreeCtrl::AttachRecord(HTREEITEM item, DWORD_PTR data)
{
    if (!CTreeCtrl::SetItemData(item, data))
        return FALSE;
    SetEntry(item, &ItemEntry::record, data);
    return TRUE;
}

void CTiTreeCtrl::SetEntry(HTREEITEM item, uintptr_t ItemEntry::*column, uintptr_t value)
{
    const uintptr_t key = reinterpret_cast<uintptr_t>(item);
    ItemEntry entry = m_entries.Find(key);
    entry.*column = value;
    if (entry == ItemEntry{})
        m_entries.Erase(key);
    else
        m_entries.Set(key, entry);
}

void CTiTreeCtrl::ForgetRecords()
{
    CTiTreeCtrlParts::TiHandleTableOf<ItemEntry> kept;
    m_entries.ForEach([&](uintptr_t key, const ItemEntry& entry) {
        if (entry.number)
            kept.Set(key, {0, entry.number});
    });
    m_entries = std::move(kept);
}

CTiObject* CTiTreeCtrl::GetItemData(HTREEITEM item) const
{
    return reinterpret_cast<CTiObject*>(GetItemValue(item));
}

DWORD_PTR CTiTreeCtrl::GetItemValue(HTREEITEM item) const
{
    if (!item || !GetSafeHwnd())
        return 0;
    if (m_bPlainItemData)
        return CTreeCtrl::GetItemData(item);
    const TiTreeItemData* record = RecordOf(item);
    return record ? record->dwData : 0;
}

DWORD_PTR CTiTreeCtrl::GetItemData_RealTree(HTREEITEM item) const
{
    if (!item || !GetSafeHwnd())
        return 0;
    auto* record = reinterpret_cast<TiTreeItemData*>(m_bPlainItemData ? CTreeCtrl::GetItemData(item)
                                                                       : m_entries.Find(reinterpret_cast<uintptr_t>(item)).record);
    return record && m_records.Owns(record) ? record->dwData : 0;
}

BOOL CTiTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    if (!item || !GetSafeHwnd())
        return FALSE;
    if (m_bPlainItemData)
        return CTreeCtrl::SetItemData(item, data);
    TiTreeItemData* record = RecordOf(item);
    if (!record)
        return FALSE;
    record->dwData = data;
    return TRUE;
}

BOOL CTiTreeCtrl::SetItemData(HTREEITEM item, CTiObject* object)
{
    TiTreeItemData* record = RecordOf(item);
    if (!record)
        return m_bPlainItemData && item ? CTreeCtrl::SetItemData(item, reinterpret_cast<DWORD_PTR>(object)) : FALSE;
    if (reinterpret_cast<CTiObject*>(record->dwData) == object)
        return TRUE;
    if (object)
        object->AddRef();
    ReleaseObject(record);
    record->dwData = reinterpret_cast<DWORD_PTR>(object);
    return TRUE;
}

BOOL CTiTreeCtrl::SetItemText(HTREEITEM item, LPCWSTR text)
{
    if (!item || !GetSafeHwnd() || !CTreeCtrl::SetItemText(item, text))
        return FALSE;
    OnItemPlaced(item, CTreeCtrl::GetParentItem(item), nullptr);
    return TRUE;
}

int CTiTreeCtrl::SetItemText(HTREEITEM item, const char* text)
{
    return SetItemText(item, Wide(text).GetString()) ? 1 : 0;
}

Cy_XString CTiTreeCtrl::GetItemText(HTREEITEM item) const
{
    return item && GetSafeHwnd() ? Utf8(CTreeCtrl::GetItemText(item)) : Cy_XString();
}

BOOL CTiTreeCtrl::SetItemType(HTREEITEM item, int type)
{
    TiTreeItemData* record = RecordOf(item);
    if (!record)
        return FALSE;
    record->nType = type;
    return TRUE;
}

int CTiTreeCtrl::GetItemType(HTREEITEM item) const
{
    const TiTreeItemData* record = RecordOf(item);
    return record ? record->nType : -1;
}

BOOL CTiTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    TiTreeItemData* record = RecordOf(item);
    if (!record)
        return FALSE;
    record->nImage = image;
    return CTreeCtrl::SetItemImage(item, image, selectedImage);
}

int CTiTreeCtrl::GetItemImage(HTREEITEM item) const
{
    const TiTreeItemData* record = RecordOf(item);
    return record ? record->nImage : -1;
}

int CTiTreeCtrl::GetItemIndex(HTREEITEM item) const
{
    const TiTreeItemData* record = RecordOf(item);
    return record ? record->nIndex : -1;
}

int16_t CTiTreeCtrl::GetItemReservedData(HTREEITEM item) const
{
    const TiTreeItemData* record = RecordOf(item);
    return record ? record->nReserved : 0;
}

BOOL CTiTreeCtrl::SetItemReservedData(HTREEITEM item, int16_t value)
{
    TiTreeItemData* record = RecordOf(item);
    if (!record)
        return FALSE;
    record->nReserved = value;
    return TRUE;
}

int CTiTreeCtrl::GetItemVisible(HTREEITEM item) const
{
    const TiTreeItemData* record = RecordOf(item);
    return record ? record->bVisible : 0;
}

BOOL CTiTreeCtrl::SetItemVisible(HTREEITEM item, int visible)
{
    TiTreeItemData* record = RecordOf(item);
    if (!record)
        return FALSE;
    record->bVisible = visible;
    return TRUE;
}

BOOL CTiTreeCtrl::SortChildren(HTREEITEM item)
{
    return item && GetSafeHwnd() ? CTreeCtrl::SortChildren(item) : FALSE;
}

uint32_t CTiTreeCtrl::GetItemNumber(HTREEITEM item) const
{
    if (!item || item == TVI_ROOT)
        return kRootNumber;
    return uint32_t(m_entries.Find(reinterpret_cast<uintptr_t>(item)).number);
}

HTREEITEM CTiTreeCtrl::FindItemByNumber(uint32_t number) const
{
    if (number == kRootNumber)
        return TVI_ROOT;
    return reinterpret_cast<HTREEITEM>(m_itemsByNumber.Find(number));
}

// ---- walking ----

HTREEITEM CTiTreeCtrl::GetRootItem() const
{
    return GetSafeHwnd() ? CTreeCtrl::GetRootItem() : nullptr;
}

HTREEITEM CTiTreeCtrl::GetChildItem(HTREEITEM item) const
{
    return item && GetSafeHwnd() ? CTreeCtrl::GetChildItem(item) : nullptr;
}

HTREEITEM CTiTreeCtrl::GetChildItem(HTREEITEM item, int n) const
{
    if (n < 1)
        return nullptr;
    HTREEITEM child = GetChildItem(item);
    while (child && --n > 0)
        child = CTreeCtrl::GetNextSiblingItem(child);
    return child;
}

HTREEITEM CTiTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return item && GetSafeHwnd() ? CTreeCtrl::GetParentItem(item) : nullptr;
}

HTREEITEM CTiTreeCtrl::GetNextSiblingItem(HTREEITEM item, BOOL backwards) const
{
    if (!item || !GetSafeHwnd())
        return nullptr;
    return backwards ? CTreeCtrl::GetPrevSiblingItem(item) : CTreeCtrl::GetNextSiblingItem(item);
}

HTREEITEM CTiTreeCtrl::GetNextVisibleItem(HTREEITEM item, BOOL backwards) const
{
    if (!item || !GetSafeHwnd())
        return nullptr;
    return backwards ? CTreeCtrl::GetPrevVisibleItem(item) : CTreeCtrl::GetNextVisibleItem(item);
}

HTREEITEM CTiTreeCtrl::GetNextItem(HTREEITEM item, BOOL wrap) const
{
    if (!item)
        return GetRootItem();
    if (HTREEITEM child = GetChildItem(item))
        return child;
    for (HTREEITEM at = item; at; at = GetParentItem(at))
        if (HTREEITEM next = GetNextSiblingItem(at))
            return next;
    return wrap ? GetRootItem() : nullptr;
}

HTREEITEM CTiTreeCtrl::GetLastItem(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    for (HTREEITEM child = GetChildItem(item); child; child = GetChildItem(item)) {
        item = child;
        while (HTREEITEM next = GetNextSiblingItem(item))
            item = next;
    }
    return item;
}

HTREEITEM CTiTreeCtrl::GetPrevItem(HTREEITEM item, BOOL wrap) const
{
    // The last item of the whole tree: the last root item's deepest last.
    auto lastOfTree = [this] {
        HTREEITEM last = GetRootItem();
        while (HTREEITEM next = GetNextSiblingItem(last))
            last = next;
        return GetLastItem(last);
    };
    if (!item)
        return lastOfTree();
    if (HTREEITEM previous = GetNextSiblingItem(item, TRUE))
        return GetLastItem(previous);
    if (HTREEITEM parent = GetParentItem(item))
        return parent;
    return wrap ? lastOfTree() : nullptr;
}

HTREEITEM CTiTreeCtrl::GetParentItem(HTREEITEM item, int type) const
{
    for (HTREEITEM at = item; at; at = GetParentItem(at))
        if (GetItemType(at) == type)
            return at;
    return nullptr;
}

BOOL CTiTreeCtrl::ItemMatches(HTREEITEM item, int type, const Cy_XString& name, BOOL partial, BOOL fileName) const
{
    if (GetItemType(item) != type)
        return FALSE;
    if (name.GetLength() == 0)
        return TRUE;
    Cy_XString own;
    if (type == kFormItem && fileName) {
        auto* form = dynamic_cast<CTiFileItem*>(GetItemData(item));
        if (!form || !form->GetFile())
            return FALSE;  // nameless
        own = form->GetFile()->GetFileName(FALSE);
    } else {
        own = GetItemText(item);
    }
    if (partial)
        return ContainsNoCase(own, name);
    return CompareStrNoCase(own, name) == 0;
}

HTREEITEM CTiTreeCtrl::SearchChildren(HTREEITEM parent, int type, const Cy_XString& name, BOOL partial,
                                      BOOL fileName, BOOL recursive, int depth) const
{
    if (depth > kMaxSearchDepth)
        return nullptr;
    HTREEITEM child = parent == TVI_ROOT ? GetRootItem() : GetChildItem(parent);
    for (; child; child = GetNextSiblingItem(child)) {
        if (ItemMatches(child, type, name, partial, fileName))
            return child;
        if (recursive)
            if (HTREEITEM found = SearchChildren(child, type, name, FALSE, fileName, TRUE, depth + 1))
                return found;
    }
    return nullptr;
}

HTREEITEM CTiTreeCtrl::GetChildItem(HTREEITEM item, int type, LPCWSTR name, BOOL partial, BOOL fileName,
                                    BOOL recursive) const
{
    if (!item || !GetSafeHwnd())
        return nullptr;
    const Cy_XString wanted = name ? Utf8(CString(name)) : Cy_XString();
    if (item != TVI_ROOT && ItemMatches(item, type, wanted, partial, fileName))
        return item;
    return SearchChildren(item, type, wanted, partial, fileName, recursive, 0);
}

HTREEITEM CTiTreeCtrl::GetChildItem(HTREEITEM parent, int type, const char* name, int recursive) const
{
    if (!GetSafeHwnd())
        return nullptr;
    return SearchChildren(parent ? parent : TVI_ROOT, type, Cy_XString(name ? name : ""), FALSE, FALSE, recursive,
                          0);
}

HTREEITEM CTiTreeCtrl::GetItem(int type, int index) const
{
    for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root)) {
        if (GetItemType(root) == type && GetItemIndex(root) == index)
            return root;
        if (HTREEITEM inside = SearchChildren(root, type, Cy_XString(), FALSE, FALSE, TRUE, 0))
            return inside;
    }
    return nullptr;
}

int CTiTreeCtrl::GetItemCount(HTREEITEM item) const
{
    if (!GetSafeHwnd())
        return 0;
    if (!item)
        return static_cast<int>(GetCount());
    int count = 0;
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
        ++count;
    return count;
}

int CTiTreeCtrl::GetItemCount(int type) const
{
    HTREEITEM first = GetRootItem() ? SearchChildren(GetRootItem(), type, Cy_XString(), FALSE, FALSE, TRUE, 0) : nullptr;
    int count = 0;
    for (HTREEITEM at = first; at; at = GetNextSiblingItem(at))
        count += GetItemType(at) == type;
    return count;
}

void CTiTreeCtrl::GetAllItemList(CArray<HTREEITEM, HTREEITEM>& list, HTREEITEM item) const
{
    for (HTREEITEM at = item ? item : GetRootItem(); at; at = GetNextSiblingItem(at)) {
        list.Add(at);
        if (HTREEITEM child = GetChildItem(at))
            GetAllItemList(list, child);
    }
}

// ---- state ----

void CTiTreeCtrl::ExpandItem(HTREEITEM item, BOOL expand)
{
    if (item && GetSafeHwnd())
        Expand(item, expand ? TVE_EXPAND : TVE_COLLAPSE);
}

void CTiTreeCtrl::ExpandAll(HTREEITEM item, BOOL expand)
{
    if (!item)
        return;
    ExpandItem(item, expand);
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
        ExpandAll(child, expand);
}

void CTiTreeCtrl::ExpandSwitch(HTREEITEM item)
{
    ExpandItem(item, !IsExpanded(item));
}

BOOL CTiTreeCtrl::IsExpanded(HTREEITEM item) const
{
    return item && GetSafeHwnd() && (GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

void CTiTreeCtrl::DeSelectAllChild(HTREEITEM item)
{
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) {
        SetItemState(child, 0, TVIS_SELECTED);
        DeSelectAllChild(child);
    }
}

void CTiTreeCtrl::SelectItem(HTREEITEM item, BOOL select, BOOL clearOthers)
{
    if (!GetSafeHwnd())
        return;
    if (clearOthers)
        for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root)) {
            SetItemState(root, 0, TVIS_SELECTED);
            DeSelectAllChild(root);
        }
    if (!item)
        return;
    if (select)
        CTreeCtrl::SelectItem(item);
    else
        SetItemState(item, 0, TVIS_SELECTED);
}

CEdit* CTiTreeCtrl::EditLabel(HTREEITEM item)
{
    if (!item || !GetSafeHwnd())
        return nullptr;
    ModifyStyle(0, TVS_EDITLABELS);
    return CTreeCtrl::EditLabel(item);
}

void CTiTreeCtrl::OnRClick(NMHDR*, LRESULT* pResult)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    UINT flags = 0;
    HTREEITEM hit = HitTest(point, &flags);
    if (hit && (flags & TVHT_ONITEM)) {
        ClearSelection();
        SelectItemEx(hit, TRUE);
        FocusItem(hit);
    } else if (HTREEITEM caret = GetSelectedItem()) {
        SetItemState(caret, 0, TVIS_SELECTED);
    }
    UpdateWindow();
    if (pResult)
        *pResult = 0;
}

BOOL CTiTreeCtrl::CanCopy() const
{
    return GetSafeHwnd() && GetSelectedItem() != nullptr;
}

// ---- moving ----

BOOL CTiTreeCtrl::ChangeItemParent_Helper(HTREEITEM oldItem, HTREEITEM newItem)
{
    CTreeCtrl::SetItemText(newItem, CTreeCtrl::GetItemText(oldItem));
    // The record moves only once the new item exists, and the old item lets
    // it go only when the new one holds it: never two owners.
    const DWORD_PTR data = CTreeCtrl::GetItemData(oldItem);
    if (!AttachRecord(newItem, data))
        return FALSE;
    AttachRecord(oldItem, 0);
    OnItemPlaced(newItem, CTreeCtrl::GetParentItem(newItem), nullptr);
    const int type = GetItemType(newItem);
    CTreeCtrl::SetItemImage(newItem, type, type);
    if (type == 0)
        SetItemBold(newItem, TRUE);
    for (HTREEITEM child = CTreeCtrl::GetChildItem(oldItem); child; child = CTreeCtrl::GetNextSiblingItem(child)) {
        HTREEITEM moved = CTreeCtrl::InsertItem(CTreeCtrl::GetItemText(child).GetString(), newItem, TVI_LAST);
        if (!moved || !ChangeItemParent_Helper(child, moved))
            return FALSE;
    }
    if (IsExpanded(oldItem))
        Expand(newItem, TVE_EXPAND);
    return TRUE;
}

void CTiTreeCtrl::RestoreRecords(HTREEITEM oldItem, HTREEITEM newItem)
{
    if (const DWORD_PTR data = CTreeCtrl::GetItemData(newItem)) {
        AttachRecord(oldItem, data);
        AttachRecord(newItem, 0);
    }
    // The new children are the first of the old ones, in order.
    HTREEITEM oldChild = CTreeCtrl::GetChildItem(oldItem);
    for (HTREEITEM newChild = CTreeCtrl::GetChildItem(newItem); newChild && oldChild;
         newChild = CTreeCtrl::GetNextSiblingItem(newChild), oldChild = CTreeCtrl::GetNextSiblingItem(oldChild))
        RestoreRecords(oldChild, newChild);
}

void CTiTreeCtrl::ChangeItemParent(HTREEITEM item, HTREEITEM newParent)
{
    if (!item || !newParent || !GetSafeHwnd())
        return;
    HTREEITEM moved = CTreeCtrl::InsertItem(CTreeCtrl::GetItemText(item).GetString(), newParent, TVI_LAST);
    if (!moved)
        return;
    if (!ChangeItemParent_Helper(item, moved)) {
        // A move that failed midway: every record goes back to its old item
        // and the new items, holding none, go.
        RestoreRecords(item, moved);
        CTreeCtrl::DeleteItem(moved);
        OnItemsLetGo();
        return;
    }
    // The records live on in the new items; the old ones go without freeing.
    CTreeCtrl::DeleteItem(item);
    OnItemsLetGo();
    OnItemMoved(item, moved);
}

HTREEITEM CTiTreeCtrl::ChangeItemParent(HTREEITEM item, HTREEITEM newParent, HTREEITEM after)
{
    if (!item || item == TVI_ROOT || !GetSafeHwnd())
        return nullptr;
    if (!MoveItem(item, newParent ? newParent : TVI_ROOT, after ? after : TVI_LAST))
        return nullptr;
    OnItemPlaced(item, newParent, nullptr);
    OnItemMoved(item, item);
    return item;
}
