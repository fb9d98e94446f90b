// The item model of CTiTreeCtrl.
#include "lumdesignkit/ide/CTiTreeCtrl.h"

#include "lumbase/text/Cy_CompareStr.h"

namespace {

// Deep enough for any project; a tree deeper than this is searched no
// further rather than run the stack out.
constexpr int kMaxSearchDepth = 512;

HTREEITEM FindBelow(HTREEITEM parent, int type, const char* caption, int recursive, int depth)
{
    if (depth > kMaxSearchDepth)
        return nullptr;
    for (const auto& child : parent->children) {
        if (child->type == type && (!caption || !*caption || CompareStrNoCase(child->text, caption) == 0))
            return child.get();
        if (recursive)
            if (HTREEITEM found = FindBelow(child.get(), type, caption, recursive, depth + 1))
                return found;
    }
    return nullptr;
}

} // namespace

CTiTreeCtrl::CTiTreeCtrl() : m_root(std::make_unique<_TREEITEM>()) {}

CTiTreeCtrl::~CTiTreeCtrl() = default;

HTREEITEM CTiTreeCtrl::InsertItem(const char* caption, int type, CTiObject* data, HTREEITEM parent, HTREEITEM after)
{
    HTREEITEM holder = Container(parent);
    auto item = std::make_unique<_TREEITEM>();
    item->text = caption;
    item->type = type;
    item->data = data;
    item->parent = parent;
    HTREEITEM handle = item.get();
    auto& list = holder->children;
    if (after == TVI_FIRST) {
        list.insert(list.begin(), std::move(item));
        return handle;
    }
    auto at = list.end();
    if (after != TVI_LAST)
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == after) {
                at = it + 1;
                break;
            }
    list.insert(at, std::move(item));
    return handle;
}

void CTiTreeCtrl::DeleteChildItem(HTREEITEM item)
{
    Container(item)->children.clear();
}

HTREEITEM CTiTreeCtrl::GetChildItem(HTREEITEM item) const
{
    HTREEITEM holder = Container(item);
    return holder->children.empty() ? nullptr : holder->children[0].get();
}

HTREEITEM CTiTreeCtrl::GetChildItem(HTREEITEM parent, int type, const char* caption, int recursive) const
{
    return FindBelow(Container(parent), type, caption, recursive, 0);
}

HTREEITEM CTiTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    const auto& list = Container(item->parent)->children;
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i].get() == item)
            return list[i + 1].get();
    return nullptr;
}

HTREEITEM CTiTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return item ? item->parent : nullptr;
}

HTREEITEM CTiTreeCtrl::GetParentItem(HTREEITEM item, int type) const
{
    for (HTREEITEM at = item ? item->parent : nullptr; at; at = at->parent)
        if (at->type == type)
            return at;
    return nullptr;
}

int CTiTreeCtrl::SetItemText(HTREEITEM item, const char* text)
{
    if (!item)
        return 0;
    item->text = text;
    return 1;
}

const Cy_XString& CTiTreeCtrl::GetItemText(HTREEITEM item) const
{
    return item ? item->text : Cy_XString::_CyNullString;
}
