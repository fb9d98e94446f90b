// The child index of the project tree: keys of type and text, and the
// scopes that name its parent.
#include "lumide/project/model/items/ChildIndex.h"

#include "lumide/project/model/tree/CQDFilterTreeModel.h"
#include "lumide/project/model/tree/ItemTypes.h"

namespace lumide::project {

namespace {

// The '\x1f' between type and text keeps keys apart: type 2 with text "7a" gives "2\x1f7a", type
// 27 with "a" gives "27\x1fa". A null text shares the key of the empty one.
std::string IndexKey(int type, const char* text)
{
    std::string key = std::to_string(type);
    key += '\x1f';
    key += text ? text : "";
    return key;
}

} // namespace

bool ChildIndex::ComparesWithoutCase(int type)
{
    return type == kItemService || type == kItemVariable || type == kItemLayoutFolder;
}

bool ChildIndex::Covers(HTREEITEM parent, int type) const
{
    // The null check matters because m_parent is null while no scope is open.
    return parent && parent == m_parent && !ComparesWithoutCase(type);
}

HTREEITEM ChildIndex::Find(int type, const char* text) const
{
    const auto found = m_children.find(IndexKey(type, text));
    return found == m_children.end() ? nullptr : found->second;
}

void ChildIndex::Added(HTREEITEM parent, int type, const char* text, HTREEITEM item)
{
    // emplace keeps the first entry of a key, so of two equal siblings Find answers the earlier
    // one.
    if (Covers(parent, type))
        m_children.emplace(IndexKey(type, text), item);
}

ChildIndexScope::ChildIndexScope(ChildIndex& index, const CQDFilterTreeModel& tree, HTREEITEM parent)
    : m_index(index), m_previous(index.m_parent)
{
    m_saved.swap(index.m_children);
    // Set before the loop, since Added drops a child whose parent Covers does not accept.
    index.m_parent = parent;
    for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child))
        index.Added(parent, tree.GetItemType(child), tree.GetItemText(child).GetString(), child);
}

ChildIndexScope::~ChildIndexScope()
{
    // Scopes must end in the reverse order of their start, or the wrong parent comes back.
    m_index.m_parent = m_previous;
    m_index.m_children.swap(m_saved);
}

} // namespace lumide::project
