// CTiTreeCtrl: the tree on which the IDE shows a project. Every item of a
// record tree carries a TiTreeItemData (its type, an index, a free 16-bit
// value, a visibility flag and the project object behind it) as its item
// data; a plain-data tree (m_bPlainItemData, the filtered copy of the
// filterable tree) carries plain values instead.
//
// Ownership (one rule): the tree holds one reference to the project
// object of each record, taken when the object is attached, and gives it
// up through the object's OnDestroy and a release when the item is
// deleted (DeleteItem, DeleteAllItems, DeleteChildItem, the window's end)
// or the object replaced. ChangeItemParent moves records, and with them
// their objects, without deleting them.
//
// The tree is a window; code that uses it before the IDE shows it (the
// generator, tests) gets a hidden window of its own on the first item.
// Records left when that window went without its messages are freed with
// the object.
//
// Every item also has a 32-bit number, unique for the tree's life and
// never reused, which text records (clipboard, drags) carry in place of a
// handle: FindItemByNumber turns a number read from outside back into an
// item only while that item exists. TVI_ROOT's number is kRootNumber.
//
// HTREEITEM arguments may be null: every operation answers 0, -1 or null
// for a null item unless said otherwise.
//
// The project model sees the tree through TiObjectTree (its items are the
// tree's handles); the Tree* members below answer it with the tree's own
// operations, and the notices go to GetParentWnd as the messages
// CTiFileItem.h lists.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrlBase.h"
#include "lumdesignkit/controls/tree/TiItemTable.h"
#include "lumdesignkit/controls/tree/TiRecordPool.h"
#include "lumdesignmodel/project/TiObjectTree.h"
#include "lumstrings/collections/CArray.h"

#include <cstdint>

class CTiObject;
struct _xmlNode;

struct TiTreeItemData {
    int32_t nImage = 0;
    int32_t nIndex = 0;
    int32_t nType = 0;
    DWORD_PTR dwData = 0;  // the project object (CTiObject*), or a value set with SetItemData
    int16_t nReserved = 0;
    int32_t bVisible = 1;
};

class CTiTreeCtrl : public CTiTreeCtrlBase, public TiObjectTree {
    LUM_DECLARE_DYNCREATE(CTiTreeCtrl)

public:
    CTiTreeCtrl();
    ~CTiTreeCtrl() override;

    static constexpr uint32_t kRootNumber = 0xFFFF0000u;

    BOOL m_bPlainItemData = FALSE;
    DWORD m_dwUserData = 0;  // the owner's; never read here

    // ---- items ----
    // Null when the parent or the insert-after item is null. The item's
    // images are its type; a record tree makes the record and takes `data`
    // as the project object, or makes one (CreateTiItem) when it is 0.
    HTREEITEM InsertItem(LPCWSTR text, int type, _xmlNode* node, int index, HTREEITEM parent,
                         HTREEITEM after = TVI_LAST, DWORD_PTR data = 0);
    // The project model's form: UTF-8 text, a null parent for the top
    // level, the object given (or, when null, the one CreateTiItem makes).
    HTREEITEM InsertItem(const char* text, int type, CTiObject* data, HTREEITEM parent, HTREEITEM after = TVI_LAST);
    // The first form for a caller that holds the text in UTF-8 too (label,
    // or null), which OnItemPlaced then hears instead of reading it back.
    HTREEITEM InsertItem(LPCWSTR text, const char* label, int type, _xmlNode* node, int index, HTREEITEM parent,
                         HTREEITEM after, DWORD_PTR data);
    // The object's name is text in UTF-8; label, when given, is that text
    // already in UTF-8 (ASCII), taken as it is.
    virtual CTiObject* CreateTiItem(int type, _xmlNode* node, HTREEITEM item, LPCWSTR text,
                                    const char* label = nullptr);
    // The item and everything below it; OnDeletingItem hears of each,
    // children first.
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    BOOL DeleteChildItem(HTREEITEM item);

    // ---- records ----
    // The record's project object (plain-data tree: the stored value as it
    // is); null without record.
    CTiObject* GetItemData(HTREEITEM item) const;
    DWORD_PTR GetItemValue(HTREEITEM item) const;
    DWORD_PTR GetItemData_RealTree(HTREEITEM item) const;
    // Plain-data tree: the item data. Else the record's value (FALSE
    // without record); the value is not an object the tree holds.
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    // Replaces the record's project object (the previous one is destroyed).
    BOOL SetItemData(HTREEITEM item, CTiObject* object);
    BOOL SetItemText(HTREEITEM item, LPCWSTR text);
    int SetItemText(HTREEITEM item, const char* text);
    Cy_XString GetItemText(HTREEITEM item) const;
    BOOL SetItemType(HTREEITEM item, int type);
    int GetItemType(HTREEITEM item) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    // The record's image; -1 without record.
    int GetItemImage(HTREEITEM item) const;
    int GetItemIndex(HTREEITEM item) const;
    int16_t GetItemReservedData(HTREEITEM item) const;
    BOOL SetItemReservedData(HTREEITEM item, int16_t value);
    int GetItemVisible(HTREEITEM item) const;
    BOOL SetItemVisible(HTREEITEM item, int visible);
    BOOL SortChildren(HTREEITEM item);
    // kRootNumber for null and TVI_ROOT, 0 for a handle of no item here.
    uint32_t GetItemNumber(HTREEITEM item) const;
    // TVI_ROOT for kRootNumber; null for a number of no live item.
    HTREEITEM FindItemByNumber(uint32_t number) const;

    // ---- walking ----
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    // The n-th child counted from 1; null for n < 1 or past the end.
    HTREEITEM GetChildItem(HTREEITEM item, int n) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item, BOOL backwards = FALSE) const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item, BOOL backwards = FALSE) const;
    // Pre-order; at the end the first root item with wrap, else null; the
    // first root item for null.
    HTREEITEM GetNextItem(HTREEITEM item, BOOL wrap) const;
    HTREEITEM GetPrevItem(HTREEITEM item, BOOL wrap) const;
    HTREEITEM GetLastItem(HTREEITEM item) const;
    // The item itself when of the type, else its nearest ancestor of it.
    HTREEITEM GetParentItem(HTREEITEM item, int type) const;
    // The search: the start item, then its children in order, each
    // followed (recursive) by its own subtree; TVI_ROOT searches the root
    // items. Names compare without case, whole or (partial, first level
    // only) contained; type 38 with fileName compares the form file's name.
    HTREEITEM GetChildItem(HTREEITEM item, int type, LPCWSTR name, BOOL partial, BOOL fileName, BOOL recursive) const;
    // The project model's form: the children (and with recursive their
    // subtrees) of the parent, the top level for null, by whole UTF-8 name.
    HTREEITEM GetChildItem(HTREEITEM parent, int type, const char* name, int recursive) const;
    HTREEITEM GetItem(int type, int index) const;
    int GetItemCount(HTREEITEM item) const;
    int GetItemCount(int type) const;
    void GetAllItemList(CArray<HTREEITEM, HTREEITEM>& list, HTREEITEM item) const;

    // ---- state ----
    void ExpandItem(HTREEITEM item, BOOL expand);
    void ExpandAll(HTREEITEM item, BOOL expand);
    void ExpandSwitch(HTREEITEM item);
    BOOL IsExpanded(HTREEITEM item) const;
    void SelectItem(HTREEITEM item, BOOL select, BOOL clearOthers);
    void DeSelectAllChild(HTREEITEM item);
    CEdit* EditLabel(HTREEITEM item);
    void OnRClick(NMHDR* pNMHDR, LRESULT* pResult);

    BOOL CanCopy() const;
    BOOL CanPaste() const { return FALSE; }
    BOOL Copy() { return FALSE; }
    BOOL Cut() { return FALSE; }
    BOOL Paste() { return FALSE; }
    BOOL Undo() { return FALSE; }
    BOOL Redo() { return FALSE; }
    BOOL CanUndo() const { return FALSE; }
    BOOL CanRedo() const { return FALSE; }

    virtual void ChangeItemParent(HTREEITEM item, HTREEITEM newParent);
    // Moves item, keeping its handle, label, record, object, image, state,
    // number and children, under newParent (TVI_ROOT or null: the top)
    // after `after`; the item, or null when newParent is the item or lies
    // below it or `after` is no child of newParent.
    HTREEITEM ChangeItemParent(HTREEITEM item, HTREEITEM newParent, HTREEITEM after);
    // Copies the text and moves the record; FALSE when the record could not
    // be moved (the new item then holds none).
    virtual BOOL ChangeItemParent_Helper(HTREEITEM oldItem, HTREEITEM newItem);

    // The window that hears of saves and replayed undo groups (the project
    // pane): the one set, else the tree's parent.
    void SetParentWnd(HWND parent) { m_parent = parent; }
    HWND GetParentWnd() const;

    // ---- the project model's view of the tree (TiObjectTree) ----
    bool IsTreeShown() const override { return GetSafeHwnd() != nullptr; }
    unsigned TreeItemCount() const override { return GetCount(); }
    TiTreeItem TreeRoot() const override { return GetRootItem(); }
    TiTreeItem TreeFirstChild(TiTreeItem item) const override { return GetChildItem(item); }
    TiTreeItem TreeNextSibling(TiTreeItem item) const override { return GetNextSiblingItem(item); }
    TiTreeItem TreeParent(TiTreeItem item) const override { return GetParentItem(item); }
    TiTreeItem TreeAncestorOfType(TiTreeItem item, int type) const override { return GetParentItem(item, type); }
    TiTreeItem TreeFindChild(TiTreeItem parent, int type, const char* name, int recursive) const override
    {
        return GetChildItem(parent, type, name, recursive);
    }
    int TreeItemType(TiTreeItem item) const override { return GetItemType(item); }
    CTiObject* TreeItemObject(TiTreeItem item) const override { return GetItemData(item); }
    Cy_XString TreeItemLabel(TiTreeItem item) const override { return GetItemText(item); }
    void SetTreeItemLabel(TiTreeItem item, const char* text) override { SetItemText(item, text); }
    TiTreeItem InsertTreeItem(const char* text, int type, CTiObject* object, TiTreeItem parent, Place place,
                              TiTreeItem after) override;
    void DeleteTreeChildren(TiTreeItem item) override { DeleteChildItem(item); }
    void NoteSaved(CTiObject* fileItem, int previousSavePoint) override;
    void NoteUndoReplayed(const intptr_t values[4]) override;

protected:
    void OnDestroy();
    // Called for each item about to go, children before their parent,
    // while the item and its record can still be read.
    virtual void OnDeletingItem(HTREEITEM) {}
    // Called once an item stands under parent (null or TVI_ROOT for the
    // top) with its present label and record: each insert, each new text,
    // each move (a copying move calls it for every new item it makes; the
    // old items it lets go are not heard of). With OnDeletingItem an owner
    // can keep the tree's labels in an index of its own. label is the
    // present label in UTF-8 where the caller has it (an insert of ASCII
    // text), else null.
    virtual void OnItemPlaced(HTREEITEM /*item*/, HTREEITEM /*parent*/, const char* /*label*/) {}
    // The same for an item just inserted (its handle new, or one whose item
    // went, heard of or let go); by default OnItemPlaced.
    virtual void OnItemInserted(HTREEITEM item, HTREEITEM parent, const char* label)
    {
        OnItemPlaced(item, parent, label);
    }
    // Called when items left the tree unheard of (the old items of a
    // copying move, the new ones of a move that failed midway): later
    // inserts may get their handles again.
    virtual void OnItemsLetGo() {}
    // Called once a move is done, its subtree whole under its new parent:
    // from is the item that was moved (gone by then after a copying move,
    // the item itself after a keeping one), item where it stands now.
    virtual void OnItemMoved(HTREEITEM /*from*/, HTREEITEM /*item*/) {}
    LUM_DECLARE_MESSAGE_MAP()

    TiTreeItemData* RecordOf(HTREEITEM item) const;
    // Writes an item's data in the window and in the record table (0: the
    // item holds no record); every record is attached and detached here.
    BOOL AttachRecord(HTREEITEM item, DWORD_PTR data);
    // Detaches and frees the record of an item (and destroys its object).
    void FreeRecord(HTREEITEM item);
    void ReleaseObject(TiTreeItemData* record);
    // A hidden window of its own for code that uses the tree unshown.
    BOOL EnsureWindow();
    HTREEITEM SearchChildren(HTREEITEM parent, int type, const Cy_XString& name, BOOL partial, BOOL fileName,
                             BOOL recursive, int depth) const;
    // Gives the records a failed move carried to the new items back.
    void RestoreRecords(HTREEITEM oldItem, HTREEITEM newItem);
    BOOL ItemMatches(HTREEITEM item, int type, const Cy_XString& name, BOOL partial, BOOL fileName) const;

private:
    // Gives a standing item its number; the item.
    HTREEITEM NumberItem(HTREEITEM item);

    HWND m_parent = nullptr;
    // Every record this tree made and has not freed.
    CTiTreeCtrlParts::TiRecordPool<TiTreeItemData> m_records;
    // Of each item: its record where it holds one (the window's item data
    // as this tree wrote it, read without asking the window: every record
    // read would otherwise be a message to it) and its number, in one slot
    // (an insert writes both: one table to reach, not two).
    struct ItemEntry {
        uintptr_t record = 0;
        uintptr_t number = 0;
        bool operator==(const ItemEntry&) const = default;
    };
    CTiTreeCtrlParts::TiHandleTableOf<ItemEntry> m_entries;
    // One column of an item's entry (the entry goes once both are 0).
    void SetEntry(HTREEITEM item, uintptr_t ItemEntry::*column, uintptr_t value);
    // Every record column emptied, the numbers kept.
    void ForgetRecords();
    // The live items by number.
    CTiTreeCtrlParts::TiItemTable m_itemsByNumber;
    uint32_t m_nextNumber = 1;
};
