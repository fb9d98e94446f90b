// LabelIndex: the project tree's items by their parent and label (ASCII
// case folded), so that a member is found in its folder without asking
// the tree for the label of every sibling before it. It is a cache the
// tree model keeps as it inserts, renames and deletes items; the model
// checks each answer against the tree and walks the siblings for a label
// the index cannot answer alone (one several siblings share, whose first
// the tree's order decides, or one of an item added past the model).
#pragma once

#include "platform/window/WinControls.h"

#include <string>
#include <unordered_map>

namespace lumide::project {

class LabelIndex {
public:
    void Add(HTREEITEM parent, HTREEITEM item, const char* text);
    void Rename(HTREEITEM item, const char* text);
    void Remove(HTREEITEM item);
    void Clear();
    // The child of parent known under the label when it is the only one;
    // null when none or several are.
    HTREEITEM FindOnly(HTREEITEM parent, const char* text) const;

private:
    struct Key {
        HTREEITEM parent;
        std::string folded;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    // The item when it is the only one under its key (count 1), else null.
    struct Entry {
        HTREEITEM only = nullptr;
        int count = 0;
    };
    static Key KeyOf(HTREEITEM parent, const char* text);

    std::unordered_map<Key, Entry, KeyHash> m_entries;
    std::unordered_map<HTREEITEM, Key> m_keys;
};

} // namespace lumide::project
