// The tree model's label index: a key per item, and per key its items
// (see LabelIndex.h).
#include "lumide/project/model/tree/LabelIndex.h"

#include <algorithm>
#include <functional>

namespace lumide::project {

// Two hash maps are kept in step here: one from a parent and folded label to the items that bear
// it, one from an item back to its key. Add, Rename and Remove use the second map to find the
// entry to correct, so a caller need not know the old label. Lookups build their key the same way
// as Add does, and the covered folders are held in a set of their own.
size_t LabelIndex::KeyHash::operator()(const Key& key) const
{
    return std::hash<std::string>()(key.folded) ^ (std::hash<const void*>()(key.parent) * 31);
}

LabelIndex::Key LabelIndex::KeyOf(HTREEITEM parent, const char* text)
{
    // TVI_ROOT and null give the same key, and a null text counts as an empty label. Only A to Z
    // are folded, so "Main" and "MAIN" meet as "main".
    Key key{parent == TVI_ROOT ? nullptr : parent, text ? text : ""};
    for (char& c : key.folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return key;
}

bool LabelIndex::Covers(HTREEITEM parent) const
{
    return m_covered.count(parent == TVI_ROOT ? nullptr : parent) != 0;
}

void LabelIndex::Cover(HTREEITEM parent)
{
    m_covered.insert(parent == TVI_ROOT ? nullptr : parent);
}

void LabelIndex::Add(HTREEITEM parent, HTREEITEM item, const char* text)
{
    if (!item)
        return;
    Key key = KeyOf(parent, text);
    // One probe of the items' keys for a new item, the common case.
    const auto [known, fresh] = m_keys.try_emplace(item, key);
    if (!fresh) {
        if (known->second == key)
            return;
        // The old list has to be corrected while the stored key still holds the old label;
        // overwritten first, the item would stay listed under it.
        EraseEntry(known->second, item);
        known->second = key;
    }
    m_entries[std::move(key)].push_back(item);
}

void LabelIndex::Rename(HTREEITEM item, const char* text)
{
    const auto found = m_keys.find(item);
    if (found == m_keys.end())
        return;
    const HTREEITEM parent = found->second.parent;
    Add(parent, item, text);
}

void LabelIndex::EraseEntry(const Key& key, HTREEITEM item)
{
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end())
        return;
    std::vector<HTREEITEM>& items = entry->second;
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    if (items.empty())
        m_entries.erase(entry);
}

void LabelIndex::Remove(HTREEITEM item)
{
    // A handle the tree gives out again is a new folder, indexed afresh.
    m_covered.erase(item);
    const auto found = m_keys.find(item);
    if (found == m_keys.end())
        return;
    EraseEntry(found->second, item);
    m_keys.erase(found);
}

void LabelIndex::Clear()
{
    m_entries.clear();
    m_keys.clear();
    m_covered.clear();
}

HTREEITEM LabelIndex::FindOnly(HTREEITEM parent, const char* text) const
{
    const std::vector<HTREEITEM>* items = ItemsOf(parent, text);
    return items && items->size() == 1 ? items->front() : nullptr;
}

const std::vector<HTREEITEM>* LabelIndex::ItemsOf(HTREEITEM parent, const char* text) const
{
    // The pointer handed out leads into the map, so it is good only until the key's last item
    // goes.
    const auto found = m_entries.find(KeyOf(parent, text));
    return found == m_entries.end() ? nullptr : &found->second;
}

} // namespace lumide::project
