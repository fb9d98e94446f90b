// The application menu as the menu editor keeps it, without a window.
//
// The menu is stored in the application definition as a "Dataset" inside
// the menu component's element: one "Row" per item, its depth in the
// "levelcolumn". The editor keeps two further forms of it in step:
//   - the working tree: one node per item, nested by level, holding every
//     column of its row (also columns the editor does not know), and
//   - the item tree: the items as the bars show them (id, caption, icon,
//     enable and check states, hot key, user data), each bar's items in
//     order; a bar's closing "[Click here To Add]" entry stands at the index
//     one past its last item.
// Reading fills the working tree and the items from it; every change in the
// editor works on the items, and writing walks the items depth first, so
// what is written is what the bars show.
#pragma once

#include "lumbase/xml/Cy_XmlNode.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumide::menueditor {

// The closing entry of every bar.
inline constexpr const char* kClickToAdd = "[Click here To Add]";
// Nesting past this depth ends the reading.
inline constexpr int kMaxMenuDepth = 64;

// The messages the editor sends to its view.
enum MenuEditorMessage : uint32_t {
    kMenuItemRemoved = 1031,
    kMenuChanged = 1032,
};

struct MenuColumn {
    std::string id;
    std::string value;
};

// A node of the working tree.
struct MenuTreeNode {
    std::vector<MenuColumn> columns;
    std::vector<MenuTreeNode> children;
    // The value of the column of that id (compared without case), or null.
    const std::string* Find(const char* id) const;
};

// An item as a bar shows it; children is its drop-down.
struct MenuItem {
    std::string id;
    std::string caption;
    std::string icon;
    std::string hotkey;
    std::string userdata;
    bool enable = true;
    bool checkbox = false;
    int level = 0;
    std::vector<MenuItem> children;
};

// How far a reading went.
struct MenuReadResult {
    // False when a row ended the reading before the last row.
    bool complete = true;
    // The position among the "Row" elements of the first row not read.
    int firstRowNotRead = -1;
    int rowsRead = 0;
};

// A place in the bars: the item's index in the menu bar, then in each
// drop-down below it. The last index may be that of a bar's closing entry.
using MenuPath = std::vector<int>;

// The warning a reading that ended early leaves, naming the first row not
// read (counted from 0 among the "Row" elements); empty for a whole
// reading. The stored dataset is then left as it was: only a change made
// in the editor rewrites it.
std::string ReadStopNote(const MenuReadResult& result);

class MenuDataset {
public:
    // The view's end of the notifications: the message and the item it
    // names (null for the closing entry or no item).
    using Notify = std::function<void(uint32_t message, const MenuItem* item)>;

    void SetNotify(Notify notify) { m_notify = std::move(notify); }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }

    // Reads the menu element's dataset into a new working tree and the
    // items from it. An empty element, or one without a "Dataset" or without
    // "Rows", gives an empty menu. The reading ends at a row without
    // children, without a level, with a negative level, with a level more
    // than one below the row before it or deeper than kMaxMenuDepth; what
    // was read so far stays, and ReadStopNote's line goes to the debug
    // output.
    MenuReadResult ReadDataset(const Cy_XmlNode& menuElement);
    // Replaces the element's content with the dataset of the items: 1, or
    // 0 when the element is empty.
    int WriteDataset(Cy_XmlNode dataset) const;
    // The working tree made again from the items, levels recomputed.
    void BuildTree();
    // The items as the bars now show them (the working tree made again).
    void SetItems(std::vector<MenuItem> items)
    {
        m_items = std::move(items);
        BuildTree();
    }

    const MenuTreeNode& Tree() const { return m_tree; }
    const std::vector<MenuItem>& Items() const { return m_items; }
    // The item at path, or null (also for a closing entry).
    MenuItem* ItemAt(const MenuPath& path);
    // The items of the bar that holds path's last index, or null.
    std::vector<MenuItem>* BarOf(const MenuPath& path);

    // "NewMenu" and the first number from 0 up that no item's id equals.
    std::string UniqueId() const;
    // Adds an item at the closing entry at path (its last index one past
    // the bar's last item): false, nothing changed, in read-only mode or
    // when path names no closing entry. The new item is selected and the
    // view told that the menu changed.
    bool AddItem(const MenuPath& closingEntry);
    // Removes the item at path, selects the control now at its index (or
    // the item before it, when that is the closing entry and an item
    // precedes it) and tells the view: 1031 with it, then 1032.
    bool RemoveItem(const MenuPath& item);
    // The Delete key: RemoveItem, unless read-only or path names a
    // closing entry.
    bool DeleteItem(const MenuPath& item);

    // The selected place (empty: nothing selected).
    const MenuPath& Selection() const { return m_selection; }

private:
    void ApplyTree();
    void Send(uint32_t message, const MenuItem* item) const;

    MenuTreeNode m_tree;
    std::vector<MenuItem> m_items;
    MenuPath m_selection;
    Notify m_notify;
    bool m_readOnly = false;
};

} // namespace lumide::menueditor
