// ChildIndex: the children of one parent of the project tree by type and
// exact text, for a loader that adds many items under one parent (the
// file items of a service, say) and would otherwise walk the parent's
// children for each. A ChildIndexScope names the parent for its lifetime
// and puts the earlier one back as it ends, so scopes nest. Types that
// compare without case (services, variables, layout folders) are never
// indexed: their lookups walk the tree as before.
//
// The index holds while nothing but the indexed adds changes the parent's
// children; the loaders keep that.
#pragma once

#include "platform/window/WinControls.h"

#include <string>
#include <unordered_map>

namespace lumide::project {

class CQDFilterTreeModel;

class ChildIndex {
public:
    // Whether the type's texts compare without case.
    static bool ComparesWithoutCase(int type);
    // Whether the lookups of parent's children of the type go through the
    // index; Find then answers the child of that text, or null.
    bool Covers(HTREEITEM parent, int type) const;
    HTREEITEM Find(int type, const char* text) const;
    // A child just inserted under parent, indexed when the index covers it.
    void Added(HTREEITEM parent, int type, const char* text, HTREEITEM item);

private:
    friend class ChildIndexScope;
    HTREEITEM m_parent = nullptr;
    std::unordered_map<std::string, HTREEITEM> m_children;
};

class ChildIndexScope {
public:
    ChildIndexScope(ChildIndex& index, const CQDFilterTreeModel& tree, HTREEITEM parent);
    ~ChildIndexScope();
    ChildIndexScope(const ChildIndexScope&) = delete;
    ChildIndexScope& operator=(const ChildIndexScope&) = delete;

private:
    ChildIndex& m_index;
    HTREEITEM m_previous;
    std::unordered_map<std::string, HTREEITEM> m_saved;
};

} // namespace lumide::project
