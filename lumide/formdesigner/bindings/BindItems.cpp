// The bind-item attributes of BindItems.h.
#include "lumide/formdesigner/bindings/BindItems.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/recorder/FormEditRecorder.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include <cstring>
#include <vector>

namespace lumide::formbindings {

namespace {

// A null on either side counts as no match, so an attribute that is absent never equals anything,
// not even a null wanted value.
bool Is(const char* text, const char* wanted)
{
    return text && wanted && std::strcmp(text, wanted) == 0;
}

// Element names are compared without regard to case, so "binditem" passes for "BindItem"; a null
// node has no name and does not match.
bool IsNamed(_xmlNode* node, const char* name)
{
    const char* own = node ? Cy_XmlNode(node).GetName() : nullptr;
    return own && Cy_XString(own).CompareNoCase(name) == 0;
}

// The result is a list of its own in document order, so a caller can change attributes while
// walking it. A null form or a form without a Bind node gives an empty list.
std::vector<_xmlNode*> BindItemsOf(CTiFDLItem* form)
{
    std::vector<_xmlNode*> items;
    _xmlNode* bind = form ? form->GetBindNode() : nullptr;
    for (_xmlNode* child = bind ? Cy_XmlNode(bind).GetFirstChild() : nullptr; child;
         child = Cy_XmlNode(child).GetNext())
        if (IsNamed(child, "BindItem"))
            items.push_back(child);
    return items;
}

// Only direct children are looked at, and both type and text must fit. A null parent gives null,
// which lets RenameTreeItem pass on a folder that was not found.
HTREEITEM ChildOf(CTiTreeCtrl* tree, HTREEITEM parent, int type, const char* text)
{
    for (HTREEITEM child = parent ? tree->GetChildItem(parent) : nullptr; child;
         child = tree->GetNextSiblingItem(child))
        if (tree->GetItemType(child) == type && Is(tree->GetItemText(child).GetString(), text))
            return child;
    return nullptr;
}

// The bind item's tree item takes the item's new id.
void RenameTreeItem(CTiFDLItem* form, const char* before, const char* after)
{
    CTiTreeCtrl* tree = form ? form->GetTreeCtrl() : nullptr;
    if (!tree || !form->GetTreeItem())
        return;
    HTREEITEM folder = ChildOf(tree, form->GetTreeItem(), project::kItemBindFolder, "Bind");
    if (HTREEITEM item = ChildOf(tree, folder, project::kItemBind, before))
        (void)tree->SetItemText(item, after);
}

}  // namespace

_xmlNode* FindBindItem(CTiFDLItem* form, const char* id)
{
    if (!id)
        return nullptr;
    for (_xmlNode* item : BindItemsOf(form))
        if (Is(Cy_XmlNode(item).GetAttrStr("id"), id))
            return item;
    return nullptr;
}

int SetBindItemAttribute(CTiFDLItem* form, const char* id, const char* attribute, const char* value,
                         formedits::FormEditRecorder* recorder)
{
    // Ids are not forced to be unique here: with two items of the same id only the first is
    // changed.
    _xmlNode* element = FindBindItem(form, id);
    return element ? SetBindItemAttribute(form, element, attribute, value, recorder) : 0;
}

int SetBindItemAttribute(CTiFDLItem* form, _xmlNode* element, const char* attribute, const char* value,
                         formedits::FormEditRecorder* recorder)
{
    if (!element || !attribute || !*attribute)
        return 0;
    Cy_XmlNode node(element);
    const char* id = node.GetAttrStr("id");
    const char* current = node.GetAttrStr(attribute);
    // The id and the old value are copied before the write below, which may replace the text these
    // pointers refer to. When the attribute is "id" itself, the record is therefore filed under
    // the old id.
    const Cy_XString itemId(id ? id : "");
    const Cy_XString before(current ? current : "");
    const Cy_XString after(value ? value : "");
    node.SetAttrStr(attribute, after.GetString());
    if (recorder)
        recorder->RecordBindValue(formedits::kActionBindItemAttr, itemId, Cy_XString(attribute), before, after);
    // The tree item still shows the old id at this point, so the old value is what finds it.
    if (std::strcmp(attribute, "id") == 0)
        RenameTreeItem(form, before.GetString(), after.GetString());
    return 1;
}

std::vector<_xmlNode*> BindItemsNaming(CTiFDLItem* form, const char* attribute, const char* value)
{
    std::vector<_xmlNode*> named;
    for (_xmlNode* item : BindItemsOf(form))
        if (Is(Cy_XmlNode(item).GetAttrStr(attribute), value))
            named.push_back(item);
    return named;
}

int RenameBoundComponent(CTiFDLItem* form, const char* oldDottedId, const char* newDottedId,
                         formedits::FormEditRecorder* recorder)
{
    // An empty old id is refused, since it would match every item whose compid is present but
    // empty. An empty new id is accepted.
    if (!oldDottedId || !*oldDottedId || !newDottedId)
        return 0;
    // The matches are collected before the first write; two items bound to "Div0.Edit0" give two
    // records and a result of 2.
    int changed = 0;
    for (_xmlNode* item : BindItemsNaming(form, "compid", oldDottedId))
        changed += SetBindItemAttribute(form, item, "compid", newDottedId, recorder);
    return changed;
}

}  // namespace lumide::formbindings
