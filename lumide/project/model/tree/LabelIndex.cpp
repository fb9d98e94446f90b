// The tree model's label index: a key per item, and per key the item when
// it is the only one (see LabelIndex.h).
#include "lumide/project/model/tree/LabelIndex.h"

#include <functional>

namespace lumide::project {

size_t LabelIndex::KeyHash::operator()(const Key& key) const
{
    return std::hash<std::string>()(key.folded) ^ (std::hash<const void*>()(key.parent) * 31);
}

LabelIndex::Key LabelIndex::KeyOf(HTREEITEM parent, const char* text)
{
    Key key{parent == TVI_ROOT ? nullptr : parent, text ? text : ""};
    for (char& c : key.folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return key;
}

void LabelIndex::Add(HTREEITEM parent, HTREEITEM item, const char* text)
{
    if (!item)
        return;
    Remove(item);
    Key key = KeyOf(parent, text);
    Entry& entry = m_entries[key];
    entry.only = entry.count++ == 0 ? item : nullptr;
    m_keys.emplace(item, std::move(key));
}

void LabelIndex::Rename(HTREEITEM item, const char* text)
{
    const auto found = m_keys.find(item);
    if (found == m_keys.end())
        return;
    const HTREEITEM parent = found->second.parent;
    Add(parent, item, text);
}

void LabelIndex::Remove(HTREEITEM item)
{
    const auto found = m_keys.find(item);
    if (found == m_keys.end())
        return;
    const auto entry = m_entries.find(found->second);
    // Of several items under one key, which is left is not known: the
    // siblings decide again.
    if (entry != m_entries.end() && --entry->second.count <= 0)
        m_entries.erase(entry);
    else if (entry != m_entries.end())
        entry->second.only = nullptr;
    m_keys.erase(found);
}

void LabelIndex::Clear()
{
    m_entries.clear();
    m_keys.clear();
}

HTREEITEM LabelIndex::FindOnly(HTREEITEM parent, const char* text) const
{
    const auto found = m_entries.find(KeyOf(parent, text));
    return found == m_entries.end() ? nullptr : found->second.only;
}

} // namespace lumide::project
