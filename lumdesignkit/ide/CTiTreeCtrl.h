// CTiTreeCtrl: the item model of the project tree control, the half the
// project model needs: items with a label, an item type and the tree
// object stored with them, and the searches over ancestors and children.
// The widget that shows it comes with the IDE's controls.
//
// Items are owned by the control and live until DeleteChildItem or the
// control's end; a _TREEITEM pointer is an item's handle.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <memory>
#include <vector>

class CTiObject;
struct _xmlNode;

struct _TREEITEM {
    Cy_XString text;
    int type = 0;
    CTiObject* data = nullptr;
    _TREEITEM* parent = nullptr;
    std::vector<std::unique_ptr<_TREEITEM>> children;
};


class CTiTreeCtrl {
public:
    CTiTreeCtrl();
    ~CTiTreeCtrl();

    // The invisible root above the top items; parent null means it.
    HTREEITEM GetRootItem() const { return m_root->children.empty() ? nullptr : m_root->children[0].get(); }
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
    int GetItemType(HTREEITEM item) const { return item ? item->type : -1; }
    CTiObject* GetItemData(HTREEITEM item) const { return item ? item->data : nullptr; }
    void SetItemData(HTREEITEM item, CTiObject* data)
    {
        if (item)
            item->data = data;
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
    HTREEITEM Container(HTREEITEM parent) const { return parent ? parent : m_root.get(); }
    std::unique_ptr<_TREEITEM> m_root;
    HWND m_window = nullptr;
    HWND m_parent = nullptr;
};
