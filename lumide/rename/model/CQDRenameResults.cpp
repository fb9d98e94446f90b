// The result tree's model: finding or making each level, counting, and the
// check boxes' downward toggle.
#include "lumide/rename/model/CQDRenameResults.h"


#include <strings.h>

namespace lumide::rename {

namespace {

// An id is passed as a C string, so the compare ends at its first zero byte; strcasecmp returns 0
// for texts that differ in letter case alone.
bool SameNoCase(const Cy_XString& a, const Cy_XString& b)
{
    return ::strcasecmp(a.GetString(), b.GetString()) == 0;
}

// Recursion reaches all depths, but item itself keeps its state: ClickCheckBox sets that one
// afterwards.
void SetBelow(CQDRenameResults::Item& item, bool checked)
{
    for (const auto& child : item.children) {
        child->checked = checked;
        SetBelow(*child, checked);
    }
}

} // namespace

CQDRenameResults::Item* CQDRenameResults::Append(Item* parent, std::unique_ptr<Item> item)
{
    // The raw pointer is taken before the move empties the unique_ptr. Items live on the heap, so
    // it stays valid when the vector grows.
    Item* added = item.get();
    added->parent = parent;
    (parent ? parent->children : m_renames).push_back(std::move(item));
    // The hook runs once the item is linked and has its parent, so a listener can walk up from it.
    // The first hit of a new rename calls it three times: rename, file, line.
    if (m_inserted)
        m_inserted(added);
    return added;
}

CQDRenameResults::Item* CQDRenameResults::AddLine(const RenameRecord& rename, HTREEITEM treeItem, int treeItemType,
                                                  const Cy_XString& path, const RenameLineRecord& record,
                                                  const Cy_XString& lineText)
{
    Item* renameItem = nullptr;
    // The kind is part of the key, so a prefix rename and a tag rename with the same two ids get
    // separate items.
    for (const auto& item : m_renames)
        if (item->rename.kind == rename.kind && SameNoCase(item->rename.oldId, rename.oldId) &&
            SameNoCase(item->rename.newId, rename.newId)) {
            renameItem = item.get();
            break;
        }
    if (renameItem == nullptr) {
        auto made = std::make_unique<Item>();
        made->level = kRenameLevel;
        made->text.Format("Rename '%s' to '%s'", rename.oldId.GetString(), rename.newId.GetString());
        made->image = kRenameItemImage;
        made->bold = true;
        made->rename = rename;
        renameItem = Append(nullptr, std::move(made));
    }
    Item* fileItem = nullptr;
    // The tree handle decides here, not the path text.
    for (const auto& item : renameItem->children)
        if (item->treeItem == treeItem) {
            fileItem = item.get();
            break;
        }
    if (fileItem == nullptr) {
        auto made = std::make_unique<Item>();
        made->level = kFileLevel;
        made->text = path;
        made->image = treeItemType;
        made->bold = true;
        made->treeItem = treeItem;
        fileItem = Append(renameItem, std::move(made));
    }
    auto line = std::make_unique<Item>();
    line->level = kLineLevel;
    line->text = MakeLineText(path, record, lineText);
    line->image = kLineItemImage;
    line->record = record;
    return Append(fileItem, std::move(line));
}

void CQDRenameResults::Clear()
{
    // This destroys the items at all levels, so pointers that AddLine returned or the hook
    // received end here. The hook is not called for it.
    m_renames.clear();
}

int CQDRenameResults::CountLineItems() const
{
    int count = 0;
    for (const auto& rename : m_renames)
        for (const auto& file : rename->children)
            count += int(file->children.size());
    return count;
}

Cy_XString CQDRenameResults::GetCountText() const
{
    Cy_XString text;
    text.Format("items Found : %d", CountLineItems());
    return text;
}

void CQDRenameResults::ClickCheckBox(Item* item)
{
    if (item == nullptr)
        return;
    // The new state comes from the clicked item alone. A checked file item with one checked and
    // one unchecked line leaves both lines and itself unchecked; a second click checks all three.
    const bool checked = !item->checked;
    SetBelow(*item, checked);
    item->checked = checked;
}

Cy_XString CQDRenameResults::MakeLineText(const Cy_XString& path, const RenameLineRecord& record,
                                          const Cy_XString& text)
{
    Cy_XString made;
    if (record.scriptLine >= 0)
        made.Format("%s(%d,%d): ", path.GetString(), record.line, record.scriptLine);
    else
        made.Format("%s(%d): ", path.GetString(), record.line);
    made += text;
    return made;
}

} // namespace lumide::rename
