// CTiTreeCtrl: the item model of the project tree control, the half the
// project model needs: items with a label, an item type and the tree
// object stored with them, and the searches over ancestors and children.
// The widget that shows it comes with the IDE's controls.
//
// Items are owned by the control and live until DeleteItem,
// DeleteChildItem or the control's end. An item's HTREEITEM is its
// record's address behind the framework's opaque handle type: callers hold
// handles only, and only this class turns one back into its record.
//
// Every item also has a 32-bit number, unique for the control's life and
// never reused, which text records (clipboard, drags) carry in place of a
// handle: FindItemByNumber turns a number read from outside back into an
// item only while that item exists. The invisible root is TVI_ROOT's
// number, 0xFFFF0000; TVI_ROOT as a parent means the root.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CTiObject;
struct _xmlNode;

class CTiTreeCtrl {
public:
    CTiTreeCtrl();
    virtual ~CTiTreeCtrl();
    CTiTreeCtrl(const CTiTreeCtrl&) = delete;
    CTiTreeCtrl& operator=(const CTiTreeCtrl&) = delete;

    static constexpr uint32_t kRootNumber = 0xFFFF0000u;

    // The invisible root above the top items; parent null means it.
    HTREEITEM GetRootItem() const { return GetChildItem(nullptr); }
    HTREEITEM InsertItem(const char* caption, int type, CTiObject* data, HTREEITEM parent,
                         HTREEITEM after = TVI_LAST);
    // Every item below item (the top items for null or TVI_ROOT).
    void DeleteChildItem(HTREEITEM item);
    // The item and everything below it; OnDeletingItem hears of each,
    // children first.
    void DeleteItem(HTREEITEM item);
    void DeleteAllItems() { DeleteChildItem(nullptr); }
    // Moves item, with its label, type, data, image, state, number and
    // children, under newParent after `after` (TVI_FIRST, TVI_LAST or a
    // child of newParent). The handle stays. Refused (null) when newParent
    // is the item or lies below it.
    HTREEITEM ChangeItemParent(HTREEITEM item, HTREEITEM newParent, HTREEITEM after = TVI_LAST);
    // Orders the children of parent by label, without case, keeping the
    // order of equal labels.
    void SortChildren(HTREEITEM parent);
    HTREEITEM GetChildItem(HTREEITEM item) const;
    // The first child (with recursive, descendant) of the type, and of the
    // caption, compared without case, when one is given.
    HTREEITEM GetChildItem(HTREEITEM parent, int type, const char* caption, int recursive) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    // The nearest ancestor of the type, the item itself excluded.
    HTREEITEM GetParentItem(HTREEITEM item, int type) const;
    int GetItemType(HTREEITEM item) const { return item && item != TVI_ROOT ? RecordOf(item)->type : -1; }
    CTiObject* GetItemData(HTREEITEM item) const
    {
        return item && item != TVI_ROOT ? RecordOf(item)->data : nullptr;
    }
    void SetItemData(HTREEITEM item, CTiObject* data)
    {
        if (item && item != TVI_ROOT)
            RecordOf(item)->data = data;
    }
    int GetItemImage(HTREEITEM item) const { return item && item != TVI_ROOT ? RecordOf(item)->image : -1; }
    void SetItemImage(HTREEITEM item, int image);
    // The TVIS_* bits of mask (TVIS_BOLD, TVIS_EXPANDED, TVIS_SELECTED,
    // TVIS_DROPHILITED, ...).
    uint32_t GetItemState(HTREEITEM item, uint32_t mask) const;
    void SetItemState(HTREEITEM item, uint32_t state, uint32_t mask);
    uint32_t GetItemNumber(HTREEITEM item) const;
    HTREEITEM FindItemByNumber(uint32_t number) const;
    size_t GetCount() const { return m_numbers.size(); }
    int SetItemText(HTREEITEM item, const char* text);
    const Cy_XString& GetItemText(HTREEITEM item) const;

    // The control's own window (null while the widget is not shown) and
    // the window that owns it, the project pane, which hears of saves and
    // replayed undo groups.
    void SetSafeHwnd(HWND window) { m_window = window; }
    HWND GetSafeHwnd() const { return m_window; }
    void SetParentWnd(HWND parent) { m_parent = parent; }
    HWND GetParentWnd() const { return m_parent; }

protected:
    // Called for each item about to go, children before their parent,
    // while the item can still be read.
    virtual void OnDeletingItem(HTREEITEM) {}

private:
    // One item's record; its address is the item's handle.
    struct ItemRecord {
        Cy_XString text;
        int type = 0;
        int image = 0;
        uint32_t state = 0;
        uint32_t number = 0;
        size_t slot = 0;  // place among its siblings, kept by Reslot
        CTiObject* data = nullptr;
        ItemRecord* parent = nullptr;
        std::vector<std::unique_ptr<ItemRecord>> children;
    };
    static ItemRecord* RecordOf(HTREEITEM item) { return reinterpret_cast<ItemRecord*>(item); }
    static HTREEITEM HandleOf(ItemRecord* record) { return reinterpret_cast<HTREEITEM>(record); }
    static HTREEITEM FindBelow(const ItemRecord* parent, int type, const char* caption, int recursive, int depth);
    ItemRecord* Container(HTREEITEM parent) const
    {
        return parent && parent != TVI_ROOT ? RecordOf(parent) : m_root.get();
    }
    ItemRecord* HolderOf(const ItemRecord* record) const { return record->parent ? record->parent : m_root.get(); }
    std::vector<std::unique_ptr<ItemRecord>>& SiblingsOf(const ItemRecord* record) const
    {
        return HolderOf(record)->children;
    }
    // Where a new child of holder goes when inserted after `after`.
    static size_t PlaceAfter(const ItemRecord* holder, HTREEITEM after);
    // Renumbers the places of holder's children from the given one on.
    static void Reslot(ItemRecord* holder, size_t from);
    void ForgetBelow(ItemRecord* record);
    std::unique_ptr<ItemRecord> m_root;
    std::unordered_map<uint32_t, ItemRecord*> m_numbers;
    uint32_t m_nextNumber = 1;
    HWND m_window = nullptr;
    HWND m_parent = nullptr;
};
