// The item model of CTiTreeCtrl.
#include "lumdesignkit/ide/CTiTreeCtrl.h"

#include "lumbase/text/Cy_CompareStr.h"

namespace {

// Deep enough for any project; a tree deeper than this is searched no
// further rather than run the stack out.
constexpr int kMaxSearchDepth = 512;

} // namespace

HTREEITEM CTiTreeCtrl::FindBelow(const ItemRecord* parent, int type, const char* caption, int recursive, int depth)
{
    if (depth > kMaxSearchDepth)
        return nullptr;
    for (const auto& child : parent->children) {
        if (child->type == type && (!caption || !*caption || CompareStrNoCase(child->text, caption) == 0))
            return HandleOf(child.get());
        if (recursive)
            if (HTREEITEM found = FindBelow(child.get(), type, caption, recursive, depth + 1))
                return found;
    }
    return nullptr;
}

CTiTreeCtrl::CTiTreeCtrl() : m_root(std::make_unique<ItemRecord>()) {}

CTiTreeCtrl::~CTiTreeCtrl() = default;

HTREEITEM CTiTreeCtrl::InsertItem(const char* caption, int type, CTiObject* data, HTREEITEM parent, HTREEITEM after)
{
    ItemRecord* holder = Container(parent);
    auto item = std::make_unique<ItemRecord>();
    item->text = caption;
    item->type = type;
    item->data = data;
    item->parent = parent ? RecordOf(parent) : nullptr;
    HTREEITEM handle = HandleOf(item.get());
    auto& list = holder->children;
    if (after == TVI_FIRST) {
        list.insert(list.begin(), std::move(item));
        return handle;
    }
    auto at = list.end();
    if (after != TVI_LAST)
        for (auto it = list.begin(); it != list.end(); ++it)
            if (HandleOf(it->get()) == after) {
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
    ItemRecord* holder = Container(item);
    return holder->children.empty() ? nullptr : HandleOf(holder->children[0].get());
}

HTREEITEM CTiTreeCtrl::GetChildItem(HTREEITEM parent, int type, const char* caption, int recursive) const
{
    return FindBelow(Container(parent), type, caption, recursive, 0);
}

HTREEITEM CTiTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    const ItemRecord* record = RecordOf(item);
    const auto& list = (record->parent ? record->parent : m_root.get())->children;
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i].get() == record)
            return HandleOf(list[i + 1].get());
    return nullptr;
}

HTREEITEM CTiTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return item ? HandleOf(RecordOf(item)->parent) : nullptr;
}

HTREEITEM CTiTreeCtrl::GetParentItem(HTREEITEM item, int type) const
{
    for (ItemRecord* at = item ? RecordOf(item)->parent : nullptr; at; at = at->parent)
        if (at->type == type)
            return HandleOf(at);
    return nullptr;
}

int CTiTreeCtrl::SetItemText(HTREEITEM item, const char* text)
{
    if (!item)
        return 0;
    RecordOf(item)->text = text;
    return 1;
}

const Cy_XString& CTiTreeCtrl::GetItemText(HTREEITEM item) const
{
    return item ? RecordOf(item)->text : Cy_XString::_CyNullString;
}
