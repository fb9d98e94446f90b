// LabelIndex: the project tree's items by their parent and label (ASCII
// case folded), so that a member is found in its folder without asking
// the tree for the label of every sibling before it. A folder is indexed
// from the first time someone looks in it (the model then reads its
// children once and marks it, Cover): most folders of an opened project
// are never looked in, and indexing every item as it came cost the open
// more than the lookups it saved, most of it in tables grown past the
// caches. From then on the tree model keeps the folder's part from the
// tree's own notices of every insert, new text, move and deletion, so a
// label it holds nothing for is no child's label of a covered folder. It
// may hold more than the tree (the old items a copying move lets go are
// not heard of): the model checks each item it answers against the tree
// and walks the siblings for a label it cannot answer alone (one several
// siblings share, whose first the tree's order decides).
#pragma once

#include "platform/window/WinControls.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lumide::project {

class LabelIndex {
public:
    // Whether the children of parent are indexed; Cover marks them so
    // (the caller adds every present child).
    bool Covers(HTREEITEM parent) const;
    void Cover(HTREEITEM parent);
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
    std::unordered_set<HTREEITEM> m_covered;
};

} // namespace lumide::project
