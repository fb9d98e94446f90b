// The tree model's label index: a key per item, and per key its items
// (see LabelIndex.h).
#include "lumide/project/model/tree/LabelIndex.h"

#include <algorithm>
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
    m_entries[key].push_back(item);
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
    if (entry != m_entries.end()) {
        std::vector<HTREEITEM>& items = entry->second;
        items.erase(std::remove(items.begin(), items.end(), item), items.end());
        if (items.empty())
            m_entries.erase(entry);
    }
    m_keys.erase(found);
}

void LabelIndex::Clear()
{
    m_entries.clear();
    m_keys.clear();
}

HTREEITEM LabelIndex::FindOnly(HTREEITEM parent, const char* text) const
{
    const std::vector<HTREEITEM>* items = ItemsOf(parent, text);
    return items && items->size() == 1 ? items->front() : nullptr;
}

const std::vector<HTREEITEM>* LabelIndex::ItemsOf(HTREEITEM parent, const char* text) const
{
    const auto found = m_entries.find(KeyOf(parent, text));
    return found == m_entries.end() ? nullptr : &found->second;
}

} // namespace lumide::project
