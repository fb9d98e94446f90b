// LabelIndex: the project tree's items by their parent and label (ASCII
// case folded), so that a member is found in its folder without asking
// the tree for the label of every sibling before it. The tree model keeps
// it from the tree's own notices of every insert, new text, move and
// deletion, so a label it holds nothing for is no child's label. It may
// hold more than the tree (the old items a copying move lets go are not
// heard of): the model checks each item it answers against the tree and
// walks the siblings for a label it cannot answer alone (one several
// siblings share, whose first the tree's order decides).
#pragma once

#include "platform/window/WinControls.h"

#include <string>
#include <unordered_map>
#include <vector>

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
    // The children of parent known under the label, in no set order;
    // null when none is.
    const std::vector<HTREEITEM>* ItemsOf(HTREEITEM parent, const char* text) const;

private:
    struct Key {
        HTREEITEM parent;
        std::string folded;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    static Key KeyOf(HTREEITEM parent, const char* text);
    void EraseEntry(const Key& key, HTREEITEM item);

    // Never an empty list: a key without items goes.
    std::unordered_map<Key, std::vector<HTREEITEM>, KeyHash> m_entries;
    std::unordered_map<HTREEITEM, Key> m_keys;
};

} // namespace lumide::project
