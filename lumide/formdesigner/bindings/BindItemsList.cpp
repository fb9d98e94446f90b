// The form's bind list and the bind marks (BindItemsList.h).
#include "lumide/formdesigner/bindings/BindItemsList.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>

namespace lumide::formbindings {

namespace {

// AddBindItem pairs these names by position with its own array of values, so the order here and
// the order there must change together.
constexpr const char* kAttributes[] = {"id", "compid", "propid", "datasetid", "columnid"};
// Property-map type codes: dataset of the grid kind, of the inner kind, an
// effect trigger.
constexpr int kGridDataset = 106;
constexpr int kInnerDataset = 107;
constexpr int kEffect = 111;

// The type is tested first because text and comment nodes sit among the children too. The name
// must match exactly, case included.
bool IsElement(const _xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// An absent attribute and an empty one both come back as "", so callers cannot tell them apart.
// The result is a copy and stays valid after the element is freed.
std::string Attr(_xmlNode* element, const char* name)
{
    const char* value = element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
    return value ? value : "";
}

// The pointer belongs to the string passed in, so that string must outlive its use; the result is
// never null.
const char* Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

_xmlNode* FormElement(CTiFDLItem* form) { return form ? form->GetNode() : nullptr; }

// The type code a component library gives a row: the design editor's
// number or the row's own code.
bool RowHasCode(const _MAP_OBJPROP_INFO* row, int code)
{
    // A null row has no code, which lets callers pass the result of a failed property lookup
    // straight in.
    return row && (TiRowEditType(row) == code || row->info.typeCode == code);
}

// A value counts when it holds an object or a string that is not empty. Numbers, booleans and
// empty variants do not count.
bool HasValue(const Cy_Variant& value)
{
    if (value.ToObject())
        return true;
    return value.Deref().GetTag() == CY_VT_STRING && !value.Deref().GetStringRaw().IsEmpty();
}

}  // namespace

// --- the default port --------------------------------------------------------------------

int BindItemsPort::SetBindItemAttribute(CTiFDLItem*, _xmlNode* element, const char* attribute, const char* value)
{
    // This default only writes the attribute: nothing is recorded and no tree text follows. A null
    // value is written as an empty one.
    if (!element)
        return 0;
    (void)Cy_XmlNode(element).SetAttrStr(attribute, value ? value : "");
    return 1;
}

// The folder is recognised by its item type, not by its text. Null means that the form is not in a
// tree, or that there is no folder and create is false.
HTREEITEM BindItemsPort::BindFolder(CTiFDLItem* form, bool create)
{
    CTiTreeCtrl* tree = form ? form->GetTreeCtrl() : nullptr;
    HTREEITEM formItem = form ? form->GetTreeItem() : nullptr;
    if (!tree || !formItem)
        return nullptr;
    for (HTREEITEM child = tree->GetChildItem(formItem); child; child = tree->GetNextSiblingItem(child))
        if (tree->GetItemType(child) == kBindFolderItem)
            return child;
    return create ? tree->InsertItem(u"Bind", kBindFolderItem, BindElement(form, false), -1, formItem) : nullptr;
}

HTREEITEM BindItemsPort::AddBindTreeItem(CTiFDLItem* form, HTREEITEM folder, const char* id, _xmlNode* element)
{
    CTiTreeCtrl* tree = form ? form->GetTreeCtrl() : nullptr;
    if (!tree || !folder)
        return nullptr;
    // The converted text is held in a local so that the pointer handed to InsertItem stays valid
    // for the whole call. The element goes in as the item's data, which is why
    // DeleteBindItemElement removes the tree item before it frees the element.
    const std::u16string wide = CyToU16String(id ? id : "", -1);
    return tree->InsertItem(reinterpret_cast<LPCWSTR>(wide.c_str()), kBindItemItem, element, -1, folder);
}

void BindItemsPort::DeleteTreeItem(CTiFDLItem* form, HTREEITEM item)
{
    if (CTiTreeCtrl* tree = form ? form->GetTreeCtrl() : nullptr)
        (void)tree->DeleteItem(item);
}

void BindItemsPort::SetTreeItemMarks(CTiObject* object, int set, int clear)
{
    CTiTreeCtrl* tree = object ? object->GetTreeCtrl() : nullptr;
    if (!tree || !object->GetTreeItem())
        return;
    // The clearing is done before the setting, so a bit named in both ends up set. With old 0101,
    // set 0010 and clear 0100 the result is 0001 | 0010 = 0011; bits named in neither keep their
    // state. The result is cut to 16 bits.
    const int old = tree->GetItemReservedData(object->GetTreeItem());
    (void)tree->SetItemReservedData(object->GetTreeItem(), int16_t(set | (old & ~clear)));
}

void UndoGroupBindPort::RecordBindItem(int action, const Cy_XString& id, int index, _xmlNode* before, _xmlNode* after)
{
    // Without a group the record is dropped without a sign, so the same add and delete functions
    // can run with no undo being written.
    if (m_group)
        (void)m_group->Add(1, __qd_action_design{action}, id, index, before, after);
}

// --- lookups -----------------------------------------------------------------------------------

_xmlNode* BindElement(CTiFDLItem* form, bool create)
{
    // Only direct children of the form's element are searched and the first Bind wins. With create
    // false nothing in the document changes, so lookups can call this freely.
    _xmlNode* formElement = FormElement(form);
    if (!formElement)
        return nullptr;
    for (_xmlNode* child = xmlFirstElementChild(formElement); child; child = xmlNextElementSibling(child))
        if (IsElement(child, "Bind"))
            return child;
    return create ? Cy_XmlNode(formElement).AppendChild("Bind") : nullptr;
}

_xmlNode* FindBindItemById(CTiFDLItem* form, const char* id)
{
    _xmlNode* bind = BindElement(form, false);
    // A null id is looked up as "", which also finds an item that has no id attribute at all. The
    // name of the child elements is not checked.
    const std::string wanted = id ? id : "";
    for (_xmlNode* item = bind ? xmlFirstElementChild(bind) : nullptr; item; item = xmlNextElementSibling(item))
        if (Attr(item, "id") == wanted)
            return item;
    return nullptr;
}

int IsBindItemIdUsed(CTiFDLItem* form, const char* id) { return FindBindItemById(form, id) ? 1 : 0; }

Cy_XString MakeBindItemId(CTiFDLItem* form)
{
    // A form has at most as many items as numbers tried, so this ends.
    for (int n = 0;; ++n) {
        // The lowest free number is taken, so gaps are filled again: with item0 and item2 in use
        // the result is "item1". The id is not reserved until an item carrying it is added, so two
        // calls in a row return the same one.
        const std::string id = "item" + std::to_string(n);
        if (!IsBindItemIdUsed(form, id.c_str()))
            return Cy_XString(id.c_str());
    }
}

// Only elements are counted, so whitespace text between the items does not shift the index. An
// element that is not a direct child of Bind gives -1, which DeleteBindItemElement uses as its
// ownership test.
int BindItemIndex(CTiFDLItem* form, _xmlNode* element)
{
    _xmlNode* bind = BindElement(form, false);
    int index = 0;
    for (_xmlNode* child = bind ? xmlFirstElementChild(bind) : nullptr; child; child = xmlNextElementSibling(child)) {
        if (child == element)
            return index;
        ++index;
    }
    return -1;
}

// --- adding and deleting ---------------------------------------------------------------------------

int AddBindItem(CTiFDLItem* form, const char* id, const char* compid, const char* propid, const char* datasetid,
                const char* columnid, int position, BindItemsPort& port)
{
    // Bind is created on the first item of a form. Only a form without an element of its own fails
    // here.
    _xmlNode* bind = BindElement(form, true);
    if (!bind)
        return 0;
    _xmlNode* item = XmlNode_SafeInsertAndGetChild(bind, position, "BindItem");
    if (!item)
        return 0;
    // Same order as kAttributes. A null value is written as an empty attribute, so every new item
    // carries all five.
    const char* values[] = {id, compid, propid, datasetid, columnid};
    Cy_XmlNode node(item);
    for (size_t i = 0; i < std::size(kAttributes); ++i)
        if (!node.SetAttrStr(kAttributes[i], values[i] ? values[i] : ""))
            return 0;
    // Recorded only after the attributes are written, so that the record is given the complete
    // element. The index is looked up again because position may be -1, which does not say where
    // the item ended up.
    port.RecordBindItem(kActionBindInserted, Cy_XString(id ? id : ""), BindItemIndex(form, item), nullptr, item);
    // A form that is not shown in a project tree is complete at this point, and that counts as
    // success.
    if (!form->GetTreeCtrl() || !form->GetTreeItem())
        return 1;
    HTREEITEM folder = port.BindFolder(form, true);
    return folder && port.AddBindTreeItem(form, folder, id, item) ? 1 : 0;
}

int RestoreBindItem(CTiFDLItem* form, const char* id, _xmlNode* element, int position, BindItemsPort& port)
{
    if (!element)
        return 0;
    // A new element is built from the recorded one, which itself is not linked into the document.
    // The id comes from the parameter, not from the element, and no attributes beyond the five are
    // carried over. The temporary strings live until the call returns.
    return AddBindItem(form, id, Attr(element, "compid").c_str(), Attr(element, "propid").c_str(),
                       Attr(element, "datasetid").c_str(), Attr(element, "columnid").c_str(), position, port);
}

int DeleteBindItemElement(CTiFDLItem* form, _xmlNode* element, BindItemsPort& port)
{
    if (!BindElement(form, false))
        return 0;
    // The record carries the item's own index, so that its undo puts it
    // back in its place and the document is the one before.
    const int index = BindItemIndex(form, element);
    // An element that does not belong to this form's Bind is left alone: nothing is recorded,
    // unlinked or freed.
    if (index < 0)
        return 0;
    // The id is copied now because the tree search below needs it and the element's own text goes
    // away with xmlFreeNode.
    const std::string id = Attr(element, "id");
    // The order matters from here on. The record needs the element while it still exists, the list
    // entry is dropped by the index the item had before it was unlinked, and the element is freed
    // last.
    port.RecordBindItem(kActionBindDeleted, Cy_XString(id.c_str()), index, element, nullptr);
    xmlUnlinkNode(element);
    port.RemoveBindListEntry(index);
    if (HTREEITEM folder = port.BindFolder(form, false)) {
        CTiTreeCtrl* tree = form->GetTreeCtrl();
        const Cy_XString text(id.c_str());
        // The search stops at the first item with this text, and must, because the deleted handle
        // cannot be used to step to its next sibling.
        for (HTREEITEM child = tree->GetChildItem(folder); child; child = tree->GetNextSiblingItem(child)) {
            if (tree->GetItemType(child) == kBindItemItem && tree->GetItemText(child) == text) {
                port.DeleteTreeItem(form, child);
                break;
            }
        }
    }
    // Every pointer to the element is dead after this. Loops that delete while walking have to
    // fetch the next sibling beforehand, as ApplyBindRowEdit does.
    xmlFreeNode(element);
    return 1;
}

int DeleteBindItem(CTiFDLItem* form, const char* id, BindItemsPort& port)
{
    _xmlNode* element = FindBindItemById(form, id);
    return element ? DeleteBindItemElement(form, element, port) : 0;
}

int CopyBindings(CTiFDLItem* form, const Cy_XString& sourceDottedId, const Cy_XString& targetDottedId,
                 BindItemsPort& port)
{
    // An empty id on either side is an error. A source without any bind items is not, and returns
    // 0 like a finished copy.
    if (sourceDottedId.IsEmpty() || targetDottedId.IsEmpty())
        return -1;
    _xmlNode* bind = BindElement(form, false);
    // The items of the source as they are now: the copies go after them.
    std::vector<_xmlNode*> sources;
    for (_xmlNode* item = bind ? xmlFirstElementChild(bind) : nullptr; item; item = xmlNextElementSibling(item))
        if (Attr(item, "compid") == Text(sourceDottedId))
            sources.push_back(item);
    // Walking the collected list instead of the live children keeps the copies out of the loop;
    // with source and target equal, a live walk would meet its own copies and never end.
    for (_xmlNode* source : sources) {
        // The id is made anew in each round, since the previous copy has just taken one. Two
        // sources in a form holding item0 and item1 become item2 and item3.
        const Cy_XString id = MakeBindItemId(form);
        (void)AddBindItem(form, Text(id), Text(targetDottedId), Attr(source, "propid").c_str(),
                          Attr(source, "datasetid").c_str(), Attr(source, "columnid").c_str(), -1, port);
    }
    return 0;
}

std::string BindPropertyId(const char* propid)
{
    std::string id = propid ? propid : "";
    // "style.background" becomes "background". A bare "style." is kept as it is, because something
    // must remain after the prefix.
    if (id.size() > 6 && id.compare(0, 6, "style.") == 0)
        id.erase(0, 6);
    return id;
}

int ApplyBindRowEdit(CTiFDLItem* form, const char* propid, const char* datasetid, const char* columnid,
                     const std::vector<Cy_XString>& selectedDottedIds, BindItemsPort& port)
{
    const std::string property = BindPropertyId(propid);
    const std::string dataset = datasetid ? datasetid : "";
    const std::string column = columnid ? columnid : "";
    // An edit that empties both the dataset and the column means that the binding is to go. If
    // either one is left, the binding is written with the other empty.
    const bool removal = dataset.empty() && column.empty();
    // The selected components still waiting for a binding. An item that is updated takes its
    // component off the list, and what is left after the walk gets a new item.
    std::vector<std::string> pending;
    for (const Cy_XString& id : selectedDottedIds)
        pending.emplace_back(Text(id));
    _xmlNode* bind = BindElement(form, true);
    if (!bind)
        return -1;
    for (_xmlNode* item = xmlFirstElementChild(bind); item;) {
        // Taken before the body runs, because a removal frees the item.
        _xmlNode* next = xmlNextElementSibling(item);
        if (Attr(item, "propid") == property) {
            auto found = std::find(pending.begin(), pending.end(), Attr(item, "compid"));
            if (found != pending.end()) {
                // A removal leaves the component in pending, so every further item for the same
                // component and property is deleted too. An update erases it, so only the first
                // such item changes.
                if (removal) {
                    (void)DeleteBindItemElement(form, item, port);
                } else {
                    (void)port.SetBindItemAttribute(form, item, "datasetid", dataset.c_str());
                    (void)port.SetBindItemAttribute(form, item, "columnid", column.c_str());
                    pending.erase(found);
                }
            }
        }
        item = next;
    }
    // With Edit0 and Edit1 selected and only Edit0 bound on this property, the walk updates the
    // item of Edit0 and this loop appends one for Edit1.
    if (!removal)
        for (const std::string& compid : pending) {
            const Cy_XString id = MakeBindItemId(form);
            (void)AddBindItem(form, Text(id), compid.c_str(), property.c_str(), dataset.c_str(), column.c_str(), -1,
                              port);
        }
    // Called once after all the changes, so the records of the whole selection reach the port
    // before the commit. The early return above does not commit.
    port.CommitUndoGroup();
    return 0;
}

int ApplyBindRowEdit(CTiFDLItem* form, CXTPPropertyGridItem* row, const std::vector<CTiObject*>& selected,
                     BindItemsPort& port)
{
    // A row of another kind is refused with -1 before anything is touched.
    auto* bindRow = dynamic_cast<CTiPropGridItemBind*>(row);
    if (!bindRow || !form)
        return -1;
    std::vector<Cy_XString> ids;
    for (CTiObject* object : selected)
        if (object)
            ids.push_back(object->GetDottedID());
    // The temporary strings behind these pointers live until the call returns, and the callee
    // copies them into strings of its own.
    return ApplyBindRowEdit(form, bindRow->GetPropID(1).ToUtf8().c_str(), bindRow->GetDatasetName().ToUtf8().c_str(),
                            bindRow->GetColumnName().ToUtf8().c_str(), ids, port);
}

int ReplaceBindItemsFromEditor(CTiFDLItem* form, _xmlNode* previous, BindItemsPort& port, Cy_PIDFormBase* designForm)
{
    // By now the form's Bind holds the editor's result, and previous the items from before. All
    // old items are recorded as deleted first, then all present ones as inserted, so undoing in
    // reverse order removes the new before it restores the old.
    for (_xmlNode* child = previous ? xmlFirstElementChild(previous) : nullptr; child;
         child = xmlNextElementSibling(child))
        port.RecordBindItem(kActionBindDeleted, Cy_XString(Attr(child, "id").c_str()), 0, child, nullptr);
    _xmlNode* bind = BindElement(form, false);
    int count = 0;
    for (_xmlNode* item = bind ? xmlFirstElementChild(bind) : nullptr; item; item = xmlNextElementSibling(item)) {
        port.RecordBindItem(kActionBindInserted, Cy_XString(Attr(item, "id").c_str()), -1, nullptr, item);
        ++count;
    }
    HTREEITEM folder = port.BindFolder(form, false);
    if (folder) {
        CTiTreeCtrl* tree = form->GetTreeCtrl();
        // The first child is fetched anew each time because the last handle is gone. A port that
        // overrides DeleteTreeItem must really remove the item, or this loop does not end.
        while (HTREEITEM child = tree->GetChildItem(folder))
            port.DeleteTreeItem(form, child);
    } else if (count > 0) {
        // The folder is made only when there is something to put into it; an empty list adds none.
        folder = port.BindFolder(form, true);
    }
    if (folder) {
        for (_xmlNode* item = bind ? xmlFirstElementChild(bind) : nullptr; item; item = xmlNextElementSibling(item))
            (void)port.AddBindTreeItem(form, folder, Attr(item, "id").c_str(), item);
        form->GetTreeCtrl()->ExpandItem(folder, TRUE);
    }
    // Done after the list is final, since the marks are worked out from the bind items as well as
    // from the properties.
    RefreshAllBindMarks(form, designForm, port);
    port.RefreshBindRows();
    return 1;
}

int ReplayBindRecord(CTiFDLItem* form, CTiUndoItem& group, int index, int undo, BindItemsPort& port)
{
    // Records of other actions give 0 and are left for other code to replay.
    const int action = group.GetAction(index);
    if (action != kActionBindInserted && action != kActionBindDeleted)
        return 0;
    const Cy_XString id = group.GetIDList(index);
    // Undoing an insertion and redoing a deletion remove; the other two
    // insert the recorded element at its recorded index.
    const bool remove = (action == kActionBindInserted) == (undo != 0);
    // Both ways run through the normal delete and add functions, which call the port's
    // RecordBindItem again. A port without an undo group keeps a replay from adding records.
    if (remove)
        return DeleteBindItem(form, Text(id), port);
    // A deletion was recorded with its element as the before node and an insertion with its
    // element as the after node, hence the different selector. A null element makes the restore
    // return 0.
    _xmlNode* element = group.GetXmlNode(index, action == kActionBindDeleted ? 1 : 0);
    return RestoreBindItem(form, Text(id), element, group.GetSequence(index), port);
}

// --- marks --------------------------------------------------------------------------------------

int HasBoundBindItem(CTiFDLItem* form, const Cy_XString& dottedId)
{
    _xmlNode* bind = BindElement(form, false);
    // An item counts only with both a property and a dataset; one that names just a column does
    // not mark the component as bound.
    for (_xmlNode* item = bind ? xmlFirstElementChild(bind) : nullptr; item; item = xmlNextElementSibling(item))
        if (Attr(item, "compid") == Text(dottedId) && !Attr(item, "propid").empty() &&
            !Attr(item, "datasetid").empty())
            return 1;
    return 0;
}

void UpdateBindMarks(CTiFDLItem* form, CTiObject* object, BindItemsPort& port)
{
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    if (!engine)
        return;
    bool bound = false;
    bool effect = false;
    const Cy_ObjectMapPtr map = GetDerivedPropertyMap(engine);
    // All rows are visited even once bound is known, because an effect may still follow. The
    // dataset values are no longer read from then on.
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (!row || !row->item.name)
            continue;
        if (RowHasCode(row, kGridDataset) || RowHasCode(row, kInnerDataset)) {
            Cy_Variant value;
            if (!bound && engine->GetProperty(Cy_XString(row->item.name), value) >= 0 && HasValue(value))
                bound = true;
        } else if (RowHasCode(row, kEffect) && row->info.valueType == CY_VT_OBJECT) {
            // The row is compared with the object value kind before the
            // trigger is read; the engine's own effect rows are of the style
            // kind and never pass, so in practice only a property change and
            // the whole-form refresh set this mark.
            Cy_Variant value;
            if (engine->GetProperty(Cy_XString(row->item.name), value) >= 0)
                if (auto* trigger = CyObjectAs<Cy_EffectTrigger>(value.ToObject()); trigger && trigger->GetAnimation())
                    effect = true;
        }
    }
    // The bind list is searched only when no dataset property has already settled the question.
    if (!bound)
        bound = HasBoundBindItem(form, object->GetDottedID()) != 0;
    // Both marks are named as cleared, so one that no longer applies disappears while the other
    // bits of the tree item stay.
    port.SetTreeItemMarks(object, (bound ? kBoundMark : 0) | (effect ? kEffectMark : 0), kBoundMark | kEffectMark);
}

void UpdateBindMarksForProperty(CTiFDLItem* form, CTiObject* object, const char* property, BindItemsPort& port)
{
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    if (!engine || !property)
        return;
    const Cy_ObjectMapPtr map = GetDerivedPropertyMap(engine);
    // The property may be unknown to the component; the null row then has neither code and the
    // function ends below.
    const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(map, property);
    const bool dataset = RowHasCode(row, kGridDataset) || RowHasCode(row, kInnerDataset);
    const bool effect = RowHasCode(row, kEffect);
    if (!dataset && !effect)
        return;
    Cy_Variant value;
    if (engine->GetProperty(Cy_XString(property), value) >= 0 && HasValue(value)) {
        if (dataset)
            port.SetTreeItemMarks(object, kBoundMark, kEffectMark);
        else
            port.SetTreeItemMarks(object, kEffectMark, kBoundMark);
        return;
    }
    // An emptied property does not prove that the mark should go: another dataset property or a
    // bind item may still justify it. All of them are therefore looked at again.
    UpdateBindMarks(form, object, port);
}

void RefreshAllBindMarks(CTiFDLItem* form, Cy_PIDFormBase* designForm, BindItemsPort& port)
{
    if (!form)
        return;
    // The form is an item with properties of its own and is marked like any component, even when
    // no design form is open.
    UpdateBindMarks(form, form, port);
    if (!designForm)
        return;
    Cy_PVOIDArray components;
    designForm->GetAllVisualComponents(designForm->GetComponentCanvas(), components);
    for (int i = 0; i < components.GetSize(); ++i)
        if (auto* component = static_cast<Cy_Object*>(components.GetAt(i)))
            if (CTiObject* item = form->FindObjectItem(component))
                UpdateBindMarks(form, item, port);
    // This pass has to follow the one above, because UpdateBindMarks clears the effect mark that
    // is set here. An animation names its target itself, so the target's own properties do not
    // show it.
    for (int i = 0; i < designForm->GetInvisibleObjectCount(); ++i) {
        auto* animation = CyObjectAs<Cy_Animation>(designForm->GetInvisibleObject(i));
        if (!animation)
            continue;
        Cy_Variant target;
        if (animation->GetProperty(Cy_XString("targetcomp"), target) != 0)
            continue;
        // The target may still be stored as a name. GetTargetComp is handed the variant so that
        // the object can be read from it afterwards; if it still holds none, the animation is
        // skipped.
        if (target.Deref().GetTag() == CY_VT_STRING)
            (void)animation->GetTargetComp(&target);
        auto* component = CyObjectAs<Cy_Component>(target.ToObject());
        // Nothing is cleared here, so a bound mark set by the earlier pass survives beside the
        // effect mark.
        if (CTiObject* item = component ? form->FindObjectItem(component) : nullptr)
            port.SetTreeItemMarks(item, kEffectMark, 0);
    }
}

// --- the bind state and the bind-information popup --------------------------------------------

int ShowBindState(Cy_PIDFormBase* designForm, const std::function<void(const Cy_XString& line)>& addMessage)
{
    if (!designForm)
        return 0;
    // The state is first asked for with 1. If that reports nothing, it is set to 0 before the
    // message is given, and addMessage may be empty.
    if (designForm->ShowBindState(1))
        return 1;
    (void)designForm->ShowBindState(0);
    if (addMessage)
        addMessage(Cy_XString("No bind item to show."));
    return 0;
}

namespace {

constexpr int kGestureSet = 116;

Cy_XString EntryText(const std::string& left, const std::string& right)
{
    return Cy_XString((left + ": " + right).c_str());
}

std::string NameOf(Cy_Object* object) { return object && object->GetName() ? object->GetName() : ""; }

}  // namespace

Cy_XString DottedIdOf(Cy_PIDFormBase* designForm, Cy_Object* object)
{
    std::string path;
    // Names are put in front while walking up the parents, so a Button0 inside Div0 gives
    // "Div0.Button0". The form's own name is left out, and asking for the form itself gives an
    // empty path. The depth limit ends the walk even if the parent chain does not reach the form.
    for (int depth = 0; object && object != static_cast<Cy_Object*>(designForm) && depth <= kMaxFdlDepth; ++depth) {
        path = path.empty() ? NameOf(object) : NameOf(object) + "." + path;
        object = object->GetParentObject();
    }
    return Cy_XString(path.c_str());
}

std::vector<BindInfoEntry> BindInfoEntries(CTiFDLItem* form, Cy_PIDFormBase* designForm, Cy_Object* component,
                                           int kind)
{
    std::vector<BindInfoEntry> entries;
    if (!component)
        return entries;
    const Cy_ObjectMapPtr map = GetDerivedPropertyMap(component);
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (!row || !row->item.name)
            continue;
        const std::string name = row->item.name;
        Cy_Variant value;
        const bool read = component->GetProperty(Cy_XString(row->item.name), value) >= 0;
        // Stays null when the property could not be read, so the branches below need no separate
        // check for that.
        Cy_Object* object = read ? value.Deref().ToObject() : nullptr;
        // Dataset rows are listed even when nothing is set, with empty text after the colon. Their
        // stored name is empty as well, and SelectBindInfoEntry answers -1 for those.
        if (kind == kBindInfoDataset && (RowHasCode(row, kGridDataset) || RowHasCode(row, kInnerDataset))) {
            const bool plain = read && !object && !value.Deref().IsEmptyOrNull();
            const std::string text = object ? NameOf(object) : plain ? Text(value.Deref().ToString()) : "";
            entries.push_back({EntryText(name, text), Cy_XString(text.c_str())});
        } else if (kind == kBindInfoEffect && RowHasCode(row, kEffect)) {
            auto* trigger = CyObjectAs<Cy_EffectTrigger>(object);
            // Effect rows appear only when the trigger really has an animation, unlike the dataset
            // rows above.
            if (Cy_Object* effect = trigger ? static_cast<Cy_Object*>(trigger->GetAnimation()) : nullptr)
                entries.push_back({EntryText(name, NameOf(effect)), Cy_XString(NameOf(effect).c_str())});
        } else if (kind == kBindInfoGestureSet && RowHasCode(row, kGestureSet) && object) {
            entries.push_back({EntryText(name, NameOf(object)), Cy_XString(NameOf(object).c_str())});
        }
    }
    // Animations aimed at the component are found from the animation's side, since the component
    // has no property that names them.
    if (kind == kBindInfoEffect && designForm) {
        for (int i = 0; i < designForm->GetInvisibleObjectCount(); ++i) {
            auto* animation = CyObjectAs<Cy_Animation>(designForm->GetInvisibleObject(i));
            Cy_Variant target;
            if (!animation || animation->GetProperty(Cy_XString("targetcomp"), target) != 0)
                continue;
            if (target.Deref().GetTag() == CY_VT_STRING)
                (void)animation->GetTargetComp(&target);
            // Objects are compared by identity, so an equally named component elsewhere in the
            // form does not match.
            if (target.Deref().ToObject() == component)
                entries.push_back({Cy_XString((NameOf(animation) + " (targetcomp)").c_str()),
                                   Cy_XString(NameOf(animation).c_str())});
        }
    }
    if (kind == kBindInfoDataset) {
        // Bind items refer to components by dotted path, so the path is built once here and
        // compared as text.
        const std::string dotted = Text(DottedIdOf(designForm, component));
        _xmlNode* bind = BindElement(form, false);
        for (_xmlNode* item = bind ? xmlFirstElementChild(bind) : nullptr; item; item = xmlNextElementSibling(item)) {
            const std::string propid = Attr(item, "propid");
            const std::string datasetid = Attr(item, "datasetid");
            if (Attr(item, "compid") != dotted || propid.empty() || datasetid.empty())
                continue;
            const std::string column = Attr(item, "columnid");
            // A propid of "value", a datasetid of "Dataset0" and a columnid of "name" give "value:
            // Dataset0 (name)"; without a column the brackets are left out. Only the dataset's
            // name is stored for the later selection.
            const std::string text = propid + ": " + datasetid + (column.empty() ? "" : " (" + column + ")");
            entries.push_back({Cy_XString(text.c_str()), Cy_XString(datasetid.c_str())});
        }
    }
    return entries;
}

int SelectBindInfoEntry(Cy_PIDFormBase* designForm, const BindInfoEntry& entry)
{
    if (!designForm || entry.stored.IsEmpty())
        return -1;
    // The first invisible object with the stored name is the one tried. If its selection is
    // refused, the result is -1 and no later object is looked at.
    for (int i = 0; i < designForm->GetInvisibleObjectCount(); ++i)
        if (NameOf(designForm->GetInvisibleObject(i)) == Text(entry.stored))
            return designForm->SetInvSelection(i) ? i : -1;
    return -1;
}

}  // namespace lumide::formbindings
