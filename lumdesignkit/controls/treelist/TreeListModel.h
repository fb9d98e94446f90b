// The tree-list control's data, without a window: the item tree with its
// subtree and shown-row counters, the columns with their display order and
// sort list, the style and state words, and every operation on items and
// columns. The counters are kept up incrementally by each operation, so a
// row number and the item shown there are found by skipping whole subtrees
// instead of walking every row. The control window derives from this model
// and answers its two hooks: Notify (a WM_NOTIFY to the parent) and Changed
// (lay out again and invalidate).
#pragma once

#include "lumstrings/collections/Position.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

// Style word.
constexpr DWORD TLC_TREE = 0x00000001;
constexpr DWORD TLC_BK_BITMAP = 0x00000002;
constexpr DWORD TLC_BK_COLOR = 0x00000004;
constexpr DWORD TLC_ALT_ROWS = 0x00000008;
constexpr DWORD TLC_MULTI_SELECT = 0x00000010;
constexpr DWORD TLC_SEL_COLUMN = 0x00000020;
constexpr DWORD TLC_SEL_ALWAYS = 0x00000040;
constexpr DWORD TLC_SEL_FULL_ROW = 0x00000080;
constexpr DWORD TLC_HEADER = 0x00000100;
constexpr DWORD TLC_GRID_H = 0x00000200;
constexpr DWORD TLC_GRID_V = 0x00000400;
constexpr DWORD TLC_GRID_TREE = 0x00000800;
constexpr DWORD TLC_GRID_H_EMPTY = 0x00001000;
constexpr DWORD TLC_GRID_V_EMPTY = 0x00002000;
constexpr DWORD TLC_GRID_H_FULL = 0x00004000;
constexpr DWORD TLC_READ_ONLY = 0x00008000;
constexpr DWORD TLC_LINES = 0x00010000;
constexpr DWORD TLC_LINES_AT_ROOT = 0x00020000;
constexpr DWORD TLC_BUTTONS = 0x00040000;
constexpr DWORD TLC_CHECKBOXES = 0x00080000;
constexpr DWORD TLC_LOCKBOXES = 0x00100000;
constexpr DWORD TLC_IMAGES = 0x00200000;
constexpr DWORD TLC_DRAG = 0x01000000;
constexpr DWORD TLC_DROP = 0x02000000;
constexpr DWORD TLC_DROP_SELF = 0x04000000;
constexpr DWORD TLC_DROP_ROOT = 0x08000000;
constexpr DWORD TLC_HEADER_DRAG = 0x10000000;
constexpr DWORD TLC_HEADER_DRAG_FREE = 0x20000000;
constexpr DWORD TLC_NO_CHECK_SPREAD = 0x40000000;
constexpr DWORD TLC_NO_LOCK_SPREAD = 0x80000000;

// State word.
constexpr DWORD TLS_CREATED = 0x01;
constexpr DWORD TLS_DOUBLE_BUFFER = 0x02;
constexpr DWORD TLS_FOCUS = 0x04;
constexpr DWORD TLS_CAPTURE = 0x08;
constexpr DWORD TLS_MODIFY = 0x10;
constexpr DWORD TLS_UPDATING = 0x20;
constexpr DWORD TLS_DRAGGING = 0x40;

// Item state bits.
constexpr DWORD TLIS_SELECTED = 0x00000001;
constexpr DWORD TLIS_EXPANDED = 0x00000002;
constexpr DWORD TLIS_EXPANDED_ONCE = 0x00000004;
constexpr DWORD TLIS_SHOW_CHECK = 0x00000010;
constexpr DWORD TLIS_SHOW_LOCK = 0x00000020;
constexpr DWORD TLIS_SHOW_IMAGE = 0x00000040;
constexpr DWORD TLIS_CHECKED = 0x00010000;
constexpr DWORD TLIS_UNCHECKED = 0x00020000;
constexpr DWORD TLIS_LOCKED = 0x01000000;
constexpr DWORD TLIS_UNLOCKED = 0x02000000;

// Column format bits.
constexpr DWORD TLF_CAPTION_LEFT = 0x00000001;
constexpr DWORD TLF_CAPTION_RIGHT = 0x00000002;
constexpr DWORD TLF_CAPTION_CENTER = 0x00000004;
constexpr DWORD TLF_CAPTION_TOP = 0x00000010;
constexpr DWORD TLF_CAPTION_BOTTOM = 0x00000020;
constexpr DWORD TLF_CAPTION_VCENTER = 0x00000040;
constexpr DWORD TLF_TEXT_LEFT = 0x00000100;
constexpr DWORD TLF_TEXT_RIGHT = 0x00000200;
constexpr DWORD TLF_TEXT_CENTER = 0x00000400;
constexpr DWORD TLF_TEXT_TOP = 0x00001000;
constexpr DWORD TLF_TEXT_BOTTOM = 0x00002000;
constexpr DWORD TLF_TEXT_VCENTER = 0x00004000;
constexpr DWORD TLF_IMAGE_LEFT = 0x00010000;
constexpr DWORD TLF_IMAGE_RIGHT = 0x00020000;
constexpr DWORD TLF_IMAGE_CENTER = 0x00040000;
constexpr DWORD TLF_SHOW_CAPTION = 0x00100000;
constexpr DWORD TLF_SHOW_SORT = 0x00200000;
constexpr DWORD TLF_SHOW_IMAGE = 0x00400000;
constexpr DWORD TLF_SORT_ASC = 0x01000000;
constexpr DWORD TLF_SORT_DESC = 0x02000000;
constexpr DWORD TLF_HIDDEN = 0x10000000;
constexpr DWORD TLF_FIXED = 0x20000000;

// Notification codes.
constexpr int TLN_CELL_CHANGING = -420;
constexpr int TLN_ITEM_CHANGING = -421;
constexpr int TLN_END_MODIFY = -422;
constexpr int TLN_DRAG_ENTER = -423;
constexpr int TLN_DRAG_LEAVE = -424;
constexpr int TLN_DRAG_OVER = -425;
constexpr int TLN_DROP = -426;
constexpr int TLN_CHECK_CHANGING = -427;
constexpr int TLN_LOCK_CHANGING = -428;
constexpr int TLN_SEL_CHANGING = -450;
constexpr int TLN_SEL_CHANGED = -451;
constexpr int TLN_ITEM_EXPANDING = -454;
constexpr int TLN_ITEM_EXPANDED = -455;
constexpr int TLN_BEGIN_DRAG = -456;
constexpr int TLN_BEGIN_CONTROL = -459;
constexpr int TLN_END_CONTROL = -460;

class CTreeListItem;

// Insert positions passed where an item pointer is expected.
#define TLI_ROOT (reinterpret_cast<CTreeListItem*>(static_cast<intptr_t>(-0xFFFF)))
#define TLI_LAST (reinterpret_cast<CTreeListItem*>(static_cast<intptr_t>(-0xFFFE)))
#define TLI_FIRST (reinterpret_cast<CTreeListItem*>(static_cast<intptr_t>(-0xFFFD)))
#define TLI_SORT (reinterpret_cast<CTreeListItem*>(static_cast<intptr_t>(-0xFFFC)))

// Expand codes.
constexpr int TLE_EXPAND = 0;
constexpr int TLE_COLLAPSE = 1;
constexpr int TLE_TOGGLE = 2;
constexpr int TLE_COLLAPSE_RESET = 3;

class CTreeListItem {
public:
    CTreeListItem(int textSlots);
    virtual ~CTreeListItem();

    CTreeListItem* m_pParent = nullptr;
    CTreeListItem* m_pChild = nullptr;
    CTreeListItem* m_pPrev = nullptr;
    CTreeListItem* m_pNext = nullptr;
    int m_nLevel = 0;
    int m_nChild = 1;
    int m_nVisibleChild = 1;
    DWORD m_dwState = 0x02020030;
    DWORD m_dwData = 0;
    int m_nImage[4] = {0, 0, 0, 0};
    std::vector<CString> m_texts;

    // The one rule every state change goes through.
    void ChangeState(DWORD set, DWORD clear);
    int GetCheck() const { return ValueOf(TLIS_CHECKED, TLIS_UNCHECKED); }
    int GetLock() const { return ValueOf(TLIS_LOCKED, TLIS_UNLOCKED); }
    void SetCheck(int value) { WriteValue(TLIS_CHECKED, TLIS_UNCHECKED, value); }
    void SetLock(int value) { WriteValue(TLIS_LOCKED, TLIS_UNLOCKED, value); }
    bool IsExpanded() const { return (m_dwState & TLIS_EXPANDED) != 0; }

private:
    friend class CTreeListModel;
    int ValueOf(DWORD on, DWORD off) const;
    void WriteValue(DWORD on, DWORD off, int value);
    // Set while the item waits to be freed, so a notification handler that
    // deletes it again finds nothing left to do.
    bool m_bFreeing = false;
};

class CTreeListColumnInfo {
public:
    CTreeListColumnInfo() = default;
    virtual ~CTreeListColumnInfo();

    // Bounds below 0 become 0; the width is raised to the minimum, a
    // maximum (0 = none) is raised to the minimum and lowers the width.
    void SetWidth(int width, int minimum, int maximum);
    // DrawText formats of the caption and of the cells.
    UINT GetCaptionFormat() const;
    UINT GetTextFormat() const;

    DWORD m_dwFormat = 0x00104144;
    int m_nModify = 0;
    int m_nMinWidth = 0;
    int m_nMaxWidth = 0;
    int m_nWidth = 30;
    CString m_strCaption;
    int m_nImage = -1;
    CString m_strDefault;
    int m_nTrackWidth = 0;
    int m_nTrackPos = 0;
};

class CTreeListModel {
public:
    CTreeListModel();
    virtual ~CTreeListModel();
    CTreeListModel(const CTreeListModel&) = delete;
    CTreeListModel& operator=(const CTreeListModel&) = delete;

    // Style and state words.
    DWORD GetStyle() const { return m_dwStyle; }
    DWORD SetStyle(DWORD style);
    DWORD GetHeaderFlags() const { return m_dwHeaderFlags; }
    DWORD GetState(DWORD mask = 0xFFFFFFFF) const { return m_dwState & mask; }
    void SetState(DWORD set, DWORD clear = 0) { m_dwState = (m_dwState | set) & ~clear; }

    // Inserting and deleting.
    CTreeListItem* InsertItem(const char16_t* text, CTreeListItem* parent = TLI_ROOT,
                              CTreeListItem* after = TLI_LAST);
    int InsertItem(int row, const char16_t* text);
    BOOL DeleteItem(CTreeListItem* item = TLI_ROOT);
    BOOL DeleteItem(int row);
    BOOL DeleteAllItems();
    BOOL DeleteAllChilds(CTreeListItem* item);

    int Expand(CTreeListItem* item, int code) { return Expand(item, code, m_nSelectCol); }

    // Navigation.
    CTreeListItem* GetRootItem() const { return m_pRoot->m_pChild; }
    CTreeListItem* GetFirstVisibleItem() const { return m_pRoot->m_pChild; }
    CTreeListItem* GetChildItem(CTreeListItem* item) const { return item ? item->m_pChild : nullptr; }
    CTreeListItem* GetNextSiblingItem(CTreeListItem* item) const { return item ? item->m_pNext : nullptr; }
    CTreeListItem* GetPrevSiblingItem(CTreeListItem* item) const { return item ? item->m_pPrev : nullptr; }
    CTreeListItem* GetParentItem(CTreeListItem* item) const;
    BOOL ItemHasChildren(CTreeListItem* item) const { return item && item->m_pChild ? TRUE : FALSE; }
    CTreeListItem* GetNextVisibleItem(CTreeListItem* item) const { return GetNextShowItem(item, TRUE); }
    CTreeListItem* GetPrevVisibleItem(CTreeListItem* item) const;
    CTreeListItem* GetNextItem(CTreeListItem* item, int code) const;
    int GetNextItem(int row, int flags) const;
    int GetCount() const { return m_pRoot->m_nChild - 1; }
    int GetItemCount() const { return GetCount(); }
    int GetVisibleCount() const { return m_pRoot->m_nVisibleChild - 1; }

    // Per-item values, by item and by row.
    const char16_t* GetItemText(CTreeListItem* item, int column = 0) const;
    BOOL SetItemText(CTreeListItem* item, const char16_t* text, int column = 0);
    DWORD GetItemData(CTreeListItem* item) const { return item ? item->m_dwData : 0; }
    void SetItemData(CTreeListItem* item, DWORD value) { if (item) item->m_dwData = value; }
    void GetItemImage(CTreeListItem* item, int& normal, int& expanded, int& selected,
                      int& expandedSelected) const;
    void SetItemImage(CTreeListItem* item, int normal, int expanded, int selected, int expandedSelected);
    void SetItemType(CTreeListItem* item, int type);
    int GetItemType(CTreeListItem* item) const { return item ? item->m_nImage[0] : -1; }
    DWORD GetItemState(CTreeListItem* item, DWORD mask = 0xFFFFFFFF) const;
    void SetItemState(CTreeListItem* item, DWORD set, DWORD clear = 0);
    int GetCheck(CTreeListItem* item) const { return item ? item->GetCheck() : 0; }
    int GetLock(CTreeListItem* item) const { return item ? item->GetLock() : 0; }
    void SetCheck(CTreeListItem* item, BOOL checked);
    void SetLock(CTreeListItem* item, BOOL locked);
    const char16_t* GetItemText(int row, int column) const { return GetItemText(GetTreeListItem(row), column); }
    BOOL SetItemText(int row, int column, const char16_t* text) { return SetItemText(GetTreeListItem(row), text, column); }
    DWORD GetItemData(int row) const { return GetItemData(GetTreeListItem(row)); }
    void SetItemData(int row, DWORD value) { SetItemData(GetTreeListItem(row), value); }
    DWORD GetItemState(int row, DWORD mask) const { return GetItemState(GetTreeListItem(row), mask); }
    void SetItemState(int row, DWORD set, DWORD clear) { SetItemState(GetTreeListItem(row), set, clear); }

    // The box clicks: notify, toggle, spread unless told not to. 1 when
    // the value changed, 0 when the owner cancelled.
    BOOL ClickCheck(CTreeListItem* item);
    BOOL ClickLock(CTreeListItem* item);

    // Selection reading.
    int GetSelectedCount() const { return static_cast<int>(m_selection.size()); }
    CTreeListItem* GetSelectedItem() const { return m_selection.empty() ? nullptr : m_selection.front(); }
    CTreeListItem* GetNextSelectedItem(CTreeListItem* item) const;
    // The position is the item last returned (the root before the first).
    POSITION GetFirstSelectedItemPosition() const;
    CTreeListItem* GetNextSelectedItem(POSITION& position) const;
    int GetSelectionMark() const { return GetTreeListItem(GetSelectedItem()); }
    CTreeListItem* GetFocusItem() const { return m_pFocusItem; }

    // Reordering siblings.
    void ExchangeItem(CTreeListItem* a, CTreeListItem* b);
    void MoveAfterItem(CTreeListItem* item, CTreeListItem* after);

    // Columns.
    BOOL InsertColumn(const char16_t* caption, DWORD format = 0x00104144, int width = 30,
                      int image = -1, int minimum = 0, int maximum = 0);
    BOOL DeleteColumn(int column);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    int SetColumnWidth(int column, int width, int minimum = 0, int maximum = 0);
    int GetColumnWidth(int column) const;
    DWORD SetColumnFormat(int column, DWORD set, DWORD clear);
    DWORD GetColumnFormat(int column, DWORD mask = 0xFFFFFFFF) const;
    int SetColumnModify(int column, int kind);
    int GetColumnModify(int column) const;
    BOOL SetColumnText(int column, const char16_t* caption);
    const char16_t* GetColumnText(int column) const;
    int SetColumnImage(int column, int image);
    int GetColumnImage(int column) const;
    BOOL SetColumnDefaultText(int column, const char16_t* text);
    const char16_t* GetColumnDefaultText(int column) const;
    BOOL SetColumnOrderArray(int count, const int* columns);
    BOOL GetColumnOrderArray(int* columns, int count) const;
    const std::vector<int>& GetColumnOrder() const { return m_order; }
    const std::vector<int>& GetSortList() const { return m_sort; }
    int GetSelectColumn() const { return m_nSelectCol; }
    CTreeListColumnInfo* GetColumnInfo(int column) const;

    // The text's extent in the control font plus 6.
    int GetStringWidth(const char16_t* text) const { return TextExtent(text) + 6; }

    // The item at a shown row and the row of an item.
    CTreeListItem* GetTreeListItem(int row) const;
    int GetTreeListItem(CTreeListItem* item) const;
    CTreeListItem* GetFirstShowItem(int row) const { return GetTreeListItem(row); }
    CTreeListItem* GetNextShowItem(CTreeListItem* item, BOOL descend) const;

protected:
    // Keeps a pointer to an item across notifications: a handler that
    // deletes the item nulls it, so the caller sees the item is gone.
    class ItemWatch {
    public:
        ItemWatch(CTreeListModel* model, CTreeListItem* item);
        ~ItemWatch();
        ItemWatch(const ItemWatch&) = delete;
        ItemWatch& operator=(const ItemWatch&) = delete;
        bool Alive() const { return m_item != nullptr; }

    private:
        CTreeListModel* m_model;
        CTreeListItem* m_item;
    };

    int Expand(CTreeListItem* item, int code, int column);

    // A WM_NOTIFY to the parent, its answer returned; 0 without a parent.
    virtual LRESULT Notify(int code, CTreeListItem* item, int column);
    // The tree or the columns changed: lay out again (when asked) and
    // invalidate.
    virtual void Changed(bool layout);
    // Redrawing off and on around a long change of a visible window.
    virtual void SetRedraw(bool on);
    // The width of a text in the control font.
    virtual int TextExtent(const char16_t* text) const;
    // An item is about to be freed: whatever still refers to it lets go.
    virtual void ItemFreeing(CTreeListItem* item);

    CTreeListItem* Resolve(CTreeListItem* parent) const { return parent == TLI_ROOT ? m_pRoot : parent; }
    bool ValidColumn(int column) const;
    // The widest shown item of a column, for the fitting width codes.
    int WidestItem(int column) const;
    int ItemIndent(const CTreeListItem* item) const;

    DWORD m_dwStyle = 0;
    DWORD m_dwState = TLS_DOUBLE_BUFFER;
    DWORD m_dwHeaderFlags = 0;
    CTreeListItem* m_pRoot = nullptr;
    CTreeListItem* m_pFocusItem = nullptr;
    CTreeListItem* m_pEditItem = nullptr;
    CTreeListItem* m_pTargetItem = nullptr;
    CTreeListItem* m_pHoverItem = nullptr;
    std::vector<CTreeListItem*> m_selection;
    int m_nSelectCol = -1;
    std::vector<CTreeListColumnInfo*> m_columns;
    std::vector<int> m_order;
    std::vector<int> m_sort;
    std::vector<CTreeListItem**> m_watched;

private:
    void Link(CTreeListItem* item, CTreeListItem* parent, CTreeListItem* after);
    void Unlink(CTreeListItem* item);
    static void AddCounts(CTreeListItem* from, int subtree, int shown);
    void FreeSubtree(CTreeListItem* item);
    void SpreadBoxes(CTreeListItem* item, DWORD on, DWORD off, DWORD show);
    BOOL ClickBox(CTreeListItem* item, int code, DWORD noSpread, DWORD on, DWORD off, DWORD show);
};
