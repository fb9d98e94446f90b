// CTiTreeCtrl: the item model of the project tree control, the half the
// project model needs: items with a label, an item type and the tree
// object stored with them, and the searches over ancestors and children.
// The widget that shows it comes with the IDE's controls.
//
// Items are owned by the control and live until DeleteChildItem or the
// control's end. An item's HTREEITEM is its record's address behind the
// framework's opaque handle type: callers hold handles only, and only
// this class turns one back into its record.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <memory>
#include <vector>

class CTiObject;
struct _xmlNode;

class CTiTreeCtrl {
public:
    CTiTreeCtrl();
    ~CTiTreeCtrl();

    // The invisible root above the top items; parent null means it.
    HTREEITEM GetRootItem() const { return GetChildItem(nullptr); }
    HTREEITEM InsertItem(const char* caption, int type, CTiObject* data, HTREEITEM parent,
                         HTREEITEM after = TVI_LAST);
    void DeleteChildItem(HTREEITEM item);
    HTREEITEM GetChildItem(HTREEITEM item) const;
    // The first child (with recursive, descendant) of the type, and of the
    // caption, compared without case, when one is given.
    HTREEITEM GetChildItem(HTREEITEM parent, int type, const char* caption, int recursive) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    // The nearest ancestor of the type, the item itself excluded.
    HTREEITEM GetParentItem(HTREEITEM item, int type) const;
    int GetItemType(HTREEITEM item) const { return item ? RecordOf(item)->type : -1; }
    CTiObject* GetItemData(HTREEITEM item) const { return item ? RecordOf(item)->data : nullptr; }
    void SetItemData(HTREEITEM item, CTiObject* data)
    {
        if (item)
            RecordOf(item)->data = data;
    }
    int SetItemText(HTREEITEM item, const char* text);
    const Cy_XString& GetItemText(HTREEITEM item) const;

    // The control's own window (null while the widget is not shown) and
    // the window that owns it, the project pane, which hears of saves and
    // replayed undo groups.
    void SetSafeHwnd(HWND window) { m_window = window; }
    HWND GetSafeHwnd() const { return m_window; }
    void SetParentWnd(HWND parent) { m_parent = parent; }
    HWND GetParentWnd() const { return m_parent; }

private:
    // One item's record; its address is the item's handle.
    struct ItemRecord {
        Cy_XString text;
        int type = 0;
        CTiObject* data = nullptr;
        ItemRecord* parent = nullptr;
        std::vector<std::unique_ptr<ItemRecord>> children;
    };
    static ItemRecord* RecordOf(HTREEITEM item) { return reinterpret_cast<ItemRecord*>(item); }
    static HTREEITEM HandleOf(ItemRecord* record) { return reinterpret_cast<HTREEITEM>(record); }
    static HTREEITEM FindBelow(const ItemRecord* parent, int type, const char* caption, int recursive, int depth);
    ItemRecord* Container(HTREEITEM parent) const { return parent ? RecordOf(parent) : m_root.get(); }
    std::unique_ptr<ItemRecord> m_root;
    HWND m_window = nullptr;
    HWND m_parent = nullptr;
};
