// CQDFormCtrl (CQDFormCtrl.h): the pending undo group committed, the
// sub-edit session's groups merged or dropped, and one record applied back
// to the design form and the form definition.
//
// Creation and deletion go through the design form, whose notifications
// then write the form definition; the pending group is locked meanwhile, so
// they record nothing. A re-created element is the recorded copy itself,
// put back at its recorded place, so that Undo gives the document back as
// it was, attribute for attribute, and the component stands where it stood
// among its siblings.
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/project/TiUndoReplay.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/base/IdeState.h"
#include "lumide/formdesigner/bindings/BindItems.h"
#include "lumide/formdesigner/bindings/InnerDatasets.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/canvas/FormNodes_p.h"
#include "lumide/formdesigner/edits/FormUndo.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <vector>

namespace FormUndoHostDetail {

constexpr int kCreated = 1, kDeleted = 2, kProperty = 3, kZOrder = 8, kLayoutEntry = 10, kContainerInit = 17,
              kComponentInit = 18, kUserPropAdded = 19, kUserPropRemoved = 20, kInvCreated = 21, kInvDeleted = 22,
              kInvProperty = 23, kBindInserted = 26, kBindDeleted = 27, kBindAttribute = 28, kStyle = 4,
              kDefaultLayoutAttr = 12,
              kFormLayout = 13, kContainerLayout = 16, kInvContents = 24, kContents = 6, kWholeElement = 7,
              kLayoutEntryMoved = 11, kUrlContentsRemoved = 14, kSubEditSwitch = 15, kInvWholeElement = 25;

std::string UndoText(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

std::string NameOf(_xmlNode* element)
{
    const char* name = element ? Cy_XmlNode(element).GetAttrStr("name") : nullptr;
    return name ? name : "";
}

// The element child of the tag (without case) and layout name, or null.
_xmlNode* LayoutNamed(_xmlNode* owner, const std::string& name)
{
    for (_xmlNode* child = owner ? owner->children : nullptr; child; child = child->next)
        if (lumide::formnodes::SameTag(child, "Layout") && NameOf(child) == name)
            return child;
    return nullptr;
}

std::string IdOf(_xmlNode* element)
{
    const char* id = element ? Cy_XmlNode(element).GetAttrStr("id") : nullptr;
    return id ? id : "";
}

std::string Dump(_xmlNode* element)
{
    xmlBuffer* buffer = xmlBufferCreate();
    if (!buffer)
        return {};
    (void)xmlNodeDump(buffer, element->doc, element, 0, 0);
    std::string text(reinterpret_cast<const char*>(xmlBufferContent(buffer)), size_t(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return text;
}

constexpr int kMaxDepth = 256;

// The element of the form that stands for an object and equals the copy:
// same tag and id, and the same text when several do. Named layouts,
// initial values and bind items hold entries, not objects, and are left
// out.
void CollectLike(_xmlNode* at, _xmlNode* copy, int depth, std::vector<_xmlNode*>& out)
{
    for (_xmlNode* child = at && depth < kMaxDepth ? xmlFirstElementChild(at) : nullptr; child;
         child = xmlNextElementSibling(child)) {
        if (lumide::formnodes::SameTag(child, "InitValue") || lumide::formnodes::SameTag(child, "Bind") ||
            (lumide::formnodes::SameTag(child, "Layout") && !NameOf(child).empty()))
            continue;
        if (xmlStrcmp(child->name, copy->name) == 0 && IdOf(child) == IdOf(copy))
            out.push_back(child);
        CollectLike(child, copy, depth + 1, out);
    }
}

_xmlNode* ElementLike(_xmlNode* form, _xmlNode* copy)
{
    if (!form || !copy || IdOf(copy).empty())
        return nullptr;
    std::vector<_xmlNode*> found;
    CollectLike(form, copy, 0, found);
    if (found.size() > 1) {
        const std::string text = Dump(copy);
        for (_xmlNode* element : found)
            if (Dump(element) == text)
                return element;
    }
    return found.empty() ? nullptr : found.front();
}

// The dotted id of an object's element: the ids of the elements above it
// up to the form's.
std::string DottedIdOf(_xmlNode* element)
{
    std::string path = IdOf(element);
    for (_xmlNode* at = element->parent; at && at->type == XML_ELEMENT_NODE; at = at->parent) {
        if (lumide::formnodes::SameTag(at, "Form"))
            break;
        if (const std::string id = IdOf(at); !id.empty())
            path = id + "." + path;
    }
    return path;
}

// Replaces old by a copy of stored in old's place (appended under owner
// when old is null; old removed when stored is null).
void PutBack(_xmlNode* owner, _xmlNode* old, _xmlNode* stored)
{
    if (!old) {
        if (stored)
            (void)TiInsertCopyAt(owner, stored, 1 << 30);
        return;
    }
    if (stored) {
        TiCopyInto(old, stored);
        return;
    }
    xmlUnlinkNode(old);
    xmlFreeNode(old);
}

// A record's path without the surface's name in front (the one it bears
// now or bore when the record was made): the project items and the
// surface's child lookups start below the form.
std::string LocalPath(const Cy_XString& path, Cy_PIDFormBase& form)
{
    const std::string text = UndoText(path);
    const size_t dot = text.find('.');
    const std::string head = text.substr(0, dot);
    if (!form.NamesSurface(head.c_str()))
        return text;
    return dot == std::string::npos ? "" : text.substr(dot + 1);
}

}  // namespace FormUndoHostDetail

CTiUndoItemList* CQDFormCtrl::ActiveUndoList()
{
    using namespace FormUndoHostDetail;
    CTiUndoItemList* main = m_pView ? m_pView->GetDesignUndoList() : nullptr;
    CTiUndoItemList* sub = m_pView ? m_pView->GetSubEditUndoList() : nullptr;
    if (!main)
        return nullptr;
    return sub && lumide::formundo::IsSubEditActive(m_pDesignForm.Get()) ? sub : main;
}

int CQDFormCtrl::CommitUndoGroup()
{
    using namespace FormUndoHostDetail;
    CTiUndoItemList* list = ActiveUndoList();
    if (!GetParent() || !list)
        return -1;
    return lumide::formundo::CommitGroup(m_pUndoItem, *list);
}

LRESULT CQDFormCtrl::OnUndoPointMsg(WPARAM, LPARAM) { return CommitUndoGroup(); }

LRESULT CQDFormCtrl::OnSubEditFinished(WPARAM noPush, LPARAM skip)
{
    using namespace FormUndoHostDetail;
    CTiUndoItemList* main = m_pView ? m_pView->GetDesignUndoList() : nullptr;
    CTiUndoItemList* sub = m_pView ? m_pView->GetSubEditUndoList() : nullptr;
    if (!main || !sub)
        return 0;
    m_designFormSites.panes.ClearProperties();
    return lumide::formundo::MergeSubEditUndo(m_pUndoItem, *main, *sub, int(noPush), int(skip));
}

LRESULT CQDFormCtrl::OnSubEditCanceled(WPARAM, LPARAM)
{
    using namespace FormUndoHostDetail;
    CTiUndoItemList* main = m_pView ? m_pView->GetDesignUndoList() : nullptr;
    CTiUndoItemList* sub = m_pView ? m_pView->GetSubEditUndoList() : nullptr;
    if (!main || !sub || !m_pUndoItem)
        return 0;
    m_designFormSites.panes.ClearProperties();
    lumide::formundo::DiscardSubEditUndo(*m_pUndoItem, *main, *sub,
                                         [this](CTiUndoItem& group, int index, int undo) {
                                             ApplyUndoRecord(group, index, undo);
                                         });
    return 0;
}

// The engine's order follows the elements': the canvas goes right after
// the canvas of the element before it (or, first of all, right before the
// one after it), whatever other canvases its parent holds (its client
// canvas, the step control, scroll bars), which an index among the
// elements would count as places.
void CQDFormCtrl::PlaceCanvasAsElement(Cy_Object* object, _xmlNode* element)
{
    Cy_Canvas* canvas = object && element ? Cy_PIDFormBase::GetCanvas(object) : nullptr;
    Cy_Canvas* holder = canvas ? canvas->GetParent() : nullptr;
    if (!holder)
        return;
    auto indexOf = [holder](Cy_Canvas* child) {
        for (int i = 0; child && i < holder->GetChildCount(); ++i)
            if (holder->GetChildCanvas(i) == child)
                return i;
        return -1;
    };
    Cy_Object* owner = object->GetParentObject();
    auto canvasOf = [owner](_xmlNode* sibling) -> Cy_Canvas* {
        const char* id = sibling ? Cy_XmlNode(sibling).GetAttrStr("id") : nullptr;
        Cy_Object* found = owner && id && *id ? owner->GetChildObject(id) : nullptr;
        return found ? Cy_PIDFormBase::GetCanvas(found) : nullptr;
    };
    const int now = indexOf(canvas);
    const int previous = indexOf(canvasOf(xmlPreviousElementSibling(element)));
    const int next = previous < 0 ? indexOf(canvasOf(xmlNextElementSibling(element))) : -1;
    int to = -1;
    if (previous >= 0)
        to = now > previous ? previous + 1 : previous;
    else if (next >= 0)
        to = now < next ? next - 1 : next;
    if (now >= 0 && to >= 0 && to != now)
        (void)holder->MoveChild(now, to);
}

void CQDFormCtrl::MoveBackInOrder(const Cy_XString& path, int place)
{
    using namespace FormUndoHostDetail;
    CTiObject* item = ItemAtPath(path);
    _xmlNode* element = item ? item->GetNode() : nullptr;
    _xmlNode* parent = element ? element->parent : nullptr;
    Cy_Object* object = item ? item->GetObject() : nullptr;
    Cy_Canvas* canvas = object ? Cy_PIDFormBase::GetCanvas(object) : nullptr;
    if (!parent || !canvas || !canvas->GetParent())
        return;
    const int from = TiElementPosition(element);
    if (from != place) {
        // Past the element being moved, the place counts one further.
        _xmlNode* moved = TiInsertCopyAt(parent, element, place > from ? place + 1 : place);
        if (!moved)
            return;
        xmlUnlinkNode(element);
        xmlFreeNode(element);
        (void)RebindChildNodes(item, moved);
        element = moved;
    }
    PlaceCanvasAsElement(object, element);
    m_pDesignForm->InvalidateForm();
}

CTiObject* CQDFormCtrl::ItemAtPath(const Cy_XString& path) const
{
    using namespace FormUndoHostDetail;
    if (!m_pFDLItem || !m_pDesignForm)
        return nullptr;
    const std::string local = LocalPath(path, *m_pDesignForm);
    return local.empty() ? m_pFDLItem : m_pFDLItem->FindObjectItem(local.c_str());
}

_xmlNode* CQDFormCtrl::ContentsOwnerOf(const Cy_XString& path) const
{
    if (!m_pDesignForm || !m_pFDLItem)
        return nullptr;
    Cy_Object* object = m_pDesignForm->GetObjectByIDList(path);
    if (!object && !path.IsEmpty() && m_pDesignForm->NamesSurface(path.GetString()))
        object = m_pDesignForm.Get();
    CTiObject* item = object ? m_pFDLItem->FindObjectItem(object) : nullptr;
    return item ? item->GetNode() : nullptr;
}

void CQDFormCtrl::ApplyUndoRecord(CTiUndoItem& group, int index, int undo)
{
    using namespace FormUndoHostDetail;
    if (!m_pDesignForm || !m_pFDLItem || index < 0 || index >= group.Count())
        return;
    const int area = group.GetArea(index);
    if (!lumide::formundo::IsAppliedArea(area))
        return;
    if (area == 1)
        ApplyDesignRecord(group, index, undo);
    else
        ApplyDatasetRecord(group, index, undo);
}

void CQDFormCtrl::ApplyDesignRecord(CTiUndoItem& group, int index, int undo)
{
    using namespace FormUndoHostDetail;
    CQDPIDFormBase* form = m_pDesignForm.Get();
    const Cy_XString path = group.GetIDList(index);
    const int action = group.GetAction(index);
    // Undo takes the state before the action, redo the one after it.
    const int pre = undo ? 1 : 0;
    auto recreate = [&](bool invisible) {
        _xmlNode* stored = group.GetXmlNode(index, pre);
        if (!stored)
            return;
        m_replay = {stored, group.GetSequence(index)};
        Cy_XmlNode node(stored);
        if (invisible)
            (void)form->CreateInvObjByXML(path, &node);
        else
            (void)form->CreateObjectByXML(path, &node);
        m_replay = {};
    };
    switch (action) {
    case kCreated:
    case kDeleted:
        if ((action == kCreated) == (undo != 0))
            form->DeleteObject(path);
        else
            recreate(false);
        return;
    case kInvCreated:
    case kInvDeleted:
        if ((action == kInvCreated) == (undo != 0))
            form->DeleteInvObj(path);
        else
            recreate(true);
        return;
    case kProperty: {
        const Cy_XString name = group.GetXmlAttrID(index, pre);
        Cy_XString at = path;
        // The component bears the id after the change while it is undone.
        if (undo && name.CompareNoCase("id") == 0)
            at = lumide::formundo::RenamedObjectPath(path, group.GetXmlAttrVal(index, 1), group.GetXmlAttrVal(index, 0));
        // An edit that never wrote the element: only the engine's value
        // goes back, the attributes stay as they are.
        CTiObject* before = lumide::formundo::LeftTheElement(group, index) ? ItemAtPath(at) : nullptr;
        _xmlNode* element = before ? before->GetNode() : nullptr;
        xmlAttr* kept = element ? xmlCopyPropList(element, element->properties) : nullptr;
        form->ApplyComponentValue(at, name, group.GetXmlAttrVal(index, pre), group.GetXmlPseudoStr(index),
                                  undo ? group.GetXmlFormats(index) : nullptr);
        if (element && ItemAtPath(at) == before && before->GetNode() == element) {
            xmlFreePropList(element->properties);
            element->properties = kept;
            return;
        }
        if (kept)
            xmlFreePropList(kept);
        if (CTiObject* item = ItemAtPath(at))
            lumide::formundo::RestoreAttributePlace(group, index, pre, item->GetNode());
        return;
    }
    case kInvProperty: {
        const Cy_XString name = group.GetXmlAttrID(index, pre);
        Cy_XString at = path;
        // The object bears the id of the other side: a path recorded before
        // the change ends with the before id, one recorded after it with the
        // after id; each direction takes the one the object has now.
        if (name.CompareNoCase("id") == 0)
            at = undo ? lumide::formundo::RenamedObjectPath(path, group.GetXmlAttrVal(index, 1),
                                                            group.GetXmlAttrVal(index, 0))
                      : lumide::formundo::RenamedObjectPath(path, group.GetXmlAttrVal(index, 0),
                                                            group.GetXmlAttrVal(index, 1));
        form->ApplyInvObjectValue(at, name, group.GetXmlAttrVal(index, pre));
        if (CTiObject* item = ItemAtPath(at))
            lumide::formundo::RestoreAttributePlace(group, index, pre, item->GetNode());
        return;
    }
    case kZOrder:
        // The opposite order operation is no undo of a move to the front or
        // back from the middle: a record that knows the place the component
        // left puts it back there.
        if (undo && group.GetSequence(index) >= 0) {
            MoveBackInOrder(path, group.GetSequence(index));
            return;
        }
        form->SetCompOrder(Cy_XString(LocalPath(path, *form).c_str()), group.GetSubAction(index),
                           undo ? 1 : 0);
        return;
    case kLayoutEntry:
        ReplaceLayoutRecord(group, index, undo);
        return;
    case kContainerInit:
    case kComponentInit:
        RestoreInitValueRecord(group, index, undo);
        return;
    case kUserPropAdded:
    case kUserPropRemoved: {
        CTiObject* item = ItemAtPath(path);
        _xmlNode* element = item ? item->GetNode() : nullptr;
        if (!element)
            return;
        // Added: undo removes it, redo writes it empty. Removed: undo
        // writes its old value back, redo removes it.
        const bool remove = (action == kUserPropAdded) == (undo != 0);
        const std::string name = UndoText(group.GetXmlAttrID(index, remove ? 1 : 0));
        if (name.empty() && action == kUserPropAdded)
            return;
        if (remove) {
            (void)xmlUnsetProp(element, reinterpret_cast<const xmlChar*>(name.c_str()));
        } else {
            xmlAttr* written = xmlSetProp(element, reinterpret_cast<const xmlChar*>(name.c_str()),
                                          reinterpret_cast<const xmlChar*>(
                                              action == kUserPropAdded ? "" : UndoText(group.GetXmlAttrVal(index, 1)).c_str()));
            // A removed attribute goes back to its place, when the record
            // knows it.
            if (action == kUserPropRemoved)
                lumide::formundo::MoveAttributeTo(element, written, group.GetSequence(index));
        }
        return;
    }
    case kStyle: {
        CTiObject* item = ItemAtPath(path);
        _xmlNode* element = item ? item->GetNode() : nullptr;
        if (!element)
            return;
        const std::string style = UndoText(group.GetXmlAttrVal(index, pre));
        if (style.empty())
            (void)xmlUnsetProp(element, reinterpret_cast<const xmlChar*>("style"));
        else
            (void)xmlSetProp(element, reinterpret_cast<const xmlChar*>("style"),
                             reinterpret_cast<const xmlChar*>(style.c_str()));
        return;
    }
    case kDefaultLayoutAttr: {
        CTiObject* item = ItemAtPath(path);
        _xmlNode* owner = item ? item->GetNode() : nullptr;
        if (!owner)
            return;
        _xmlNode* layout = LayoutNamed(owner, "");
        if (!layout)
            layout = xmlNewChild(owner, nullptr, reinterpret_cast<const xmlChar*>("Layout"), nullptr);
        TiReplayAttribute(layout, group, index, pre);
        return;
    }
    case kFormLayout:
    case kContainerLayout:
        ReplaceLayoutRecord(group, index, undo);
        return;
    case kInvContents:
        form->ApplyInvObjectContents(path, group.GetXmlNode(index, pre));
        return;
    case kContents:
    case kWholeElement:
        ReplaceComponentRecord(group, index, undo);
        return;
    case kInvWholeElement:
        ReloadInvObjectRecord(group, index, undo);
        return;
    case kLayoutEntryMoved:
        ReplaceLayoutRecord(group, index, undo);
        ResizeAfterLayoutRecord(path, action, true);
        return;
    case kUrlContentsRemoved:
        (void)m_pDesignForm->RequestStopAnimation();
        ResizeAfterLayoutRecord(path, action, group.GetXmlNode(index, pre) != nullptr);
        return;
    case kSubEditSwitch:
        if (form->IsSubEdit())
            if (Cy_Object* container = form->GetObjectByIDList(group.GetXmlAttrVal(index, pre)))
                (void)form->SubEdit(container);
        return;
    case kBindInserted:
    case kBindDeleted:
        ReplayBindRecord(group, index, (action == kBindDeleted) == (undo != 0));
        return;
    case kBindAttribute: {
        // The record names the bind item as it was before the change: an
        // undone id change finds it under the id it bears now.
        const std::string name = UndoText(group.GetXmlAttrID(index, pre));
        std::string id = UndoText(path);
        if (undo && CompareStrNoCase(name.c_str(), "id") == 0)
            id = UndoText(group.GetXmlAttrVal(index, 0));
        (void)lumide::formbindings::SetBindItemAttribute(m_pFDLItem, id.c_str(), name.c_str(),
                                                         UndoText(group.GetXmlAttrVal(index, pre)).c_str(), nullptr);
        return;
    }
    default:
        return;
    }
}

void CQDFormCtrl::ReplaceLayoutRecord(CTiUndoItem& group, int index, int undo)
{
    using namespace FormUndoHostDetail;
    CTiObject* item = ItemAtPath(group.GetIDList(index));
    _xmlNode* owner = item ? item->GetNode() : nullptr;
    if (!owner)
        return;
    // A form keeps its layouts in its `Layouts` element when it has one.
    if (_xmlNode* list = lumide::formnodes::ChildTagged(owner, "Layouts"))
        owner = list;
    (void)m_pDesignForm->RequestStopAnimation();
    _xmlNode* restored = group.GetXmlNode(index, undo ? 1 : 0);
    _xmlNode* replaced = group.GetXmlNode(index, undo ? 0 : 1);
    _xmlNode* old = replaced ? LayoutNamed(owner, NameOf(replaced)) : nullptr;
    if (!replaced && !restored)
        return;
    // A named layout of the form has its item in the project tree, which
    // holds the element: the item goes with the element and comes with it.
    CTiTreeCtrl* tree = m_pFDLItem ? m_pFDLItem->GetTreeCtrl() : nullptr;
    const bool formLayout = group.GetAction(index) == kFormLayout && item == m_pFDLItem && tree &&
                            m_pFDLItem->GetTreeItem();
    if (formLayout && old && !restored)
        for (HTREEITEM at = tree->GetChildItem(m_pFDLItem->GetTreeItem()); at; at = tree->GetNextSiblingItem(at))
            if (tree->GetItemType(at) == lumide::project::kItemNamedLayout && tree->GetItemData(at) &&
                tree->GetItemData(at)->GetNode() == old) {
                DeleteProjectItem(tree, at);
                break;
            }
    const bool appended = !old && restored;
    // A removed layout goes back to the place it left, when the record
    // knows it.
    const int place = appended ? lumide::formundo::RecordedPlace(group, index, undo ? 1 : 0) : -1;
    if (place >= 0)
        (void)TiInsertCopyAt(owner, restored, place);
    else
        PutBack(owner, old, restored);
    if (formLayout && appended) {
        const std::string name = NameOf(restored);
        _xmlNode* made = name.empty() ? nullptr : LayoutNamed(owner, name);
        if (made)
            (void)m_sites.project.AddProjectItem(name.c_str(), made, lumide::project::kItemNamedLayout,
                                                 m_pFDLItem->GetTreeItem());
    }
}

void CQDFormCtrl::RestoreInitValueRecord(CTiUndoItem& group, int index, int undo)
{
    using namespace FormUndoHostDetail;
    CTiObject* item = ItemAtPath(group.GetIDList(index));
    _xmlNode* owner = item ? item->GetNode() : nullptr;
    if (!owner)
        return;
    (void)m_pDesignForm->RequestStopAnimation();
    _xmlNode* restored = group.GetXmlNode(index, undo ? 1 : 0);
    // An empty copy is an element emptied by the action (its last entry
    // gone), which stays as it was; only no copy at all means none.
    PutBack(owner, lumide::formnodes::ChildTagged(owner, "InitValue"), restored);
}

void CQDFormCtrl::ReplayBindRecord(CTiUndoItem& group, int index, int insert)
{
    using namespace FormUndoHostDetail;
    _xmlNode* bind = BindElement();
    if (!bind)
        return;
    if (!insert) {
        // The pending group is locked meanwhile: nothing is recorded.
        (void)RemoveBindItem(group.GetIDList(index));
        return;
    }
    _xmlNode* stored = group.GetXmlNode(index, group.GetAction(index) == kBindDeleted ? 1 : 0);
    if (!stored)
        return;
    _xmlNode* copy = TiInsertCopyAt(bind, stored, group.GetSequence(index));
    if (copy)
        AddBindTreeItemFor(copy);
}

void CQDFormCtrl::AddBindTreeItemFor(_xmlNode* entry)
{
    using namespace FormUndoHostDetail;
    CTiTreeCtrl* tree = m_pFDLItem ? m_pFDLItem->GetTreeCtrl() : nullptr;
    HTREEITEM formItem = m_pFDLItem ? m_pFDLItem->GetTreeItem() : nullptr;
    if (!tree || !formItem)
        return;
    HTREEITEM folder = tree->GetChildItem(formItem, lumide::formbindings::kBindFolderItem, nullptr, FALSE, FALSE, TRUE);
    if (!folder)
        return;
    const std::string id = IdOf(entry);
    if (!m_sites.project.AddProjectItem(id.c_str(), entry, lumide::formbindings::kBindItemItem, folder))
        (void)lumide::formbindings::BindItemsPort().AddBindTreeItem(m_pFDLItem, folder, id.c_str(), entry);
}

void CQDFormCtrl::ReplaceComponentRecord(CTiUndoItem& group, int index, int undo)
{
    using namespace FormUndoHostDetail;
    _xmlNode* stored = group.GetXmlNode(index, undo ? 1 : 0);
    const Cy_XString path = group.GetIDList(index);
    // Contents: the component's child of the copy's tag. A record of a
    // child the edit made holds nothing before it: Undo takes the child
    // away and Redo makes it again.
    if (group.GetAction(index) == kContents) {
        _xmlNode* other = group.GetXmlNode(index, undo ? 0 : 1);
        _xmlNode* owner = ContentsOwnerOf(path);
        _xmlNode* copy = stored ? stored : other;
        const char* tag = copy ? reinterpret_cast<const char*>(copy->name) : nullptr;
        if (owner && tag && !lumide::formnodes::SameTag(owner, tag)) {
            _xmlNode* child = lumide::formnodes::ChildTagged(owner, tag);
            if (!stored) {
                if (child) {
                    xmlUnlinkNode(child);
                    xmlFreeNode(child);
                }
                return;
            }
            if (!child) {
                (void)TiInsertCopyAt(owner, stored, 1 << 30);
                return;
            }
        }
        if (stored)
            m_pDesignForm->ReplaceComponentNode(path, stored);
        return;
    }
    if (!stored)
        return;
    // A whole element's record names no object: the element is the one
    // that stands as the other side's copy.
    _xmlNode* element = ElementLike(m_pFDLItem->GetNode(), group.GetXmlNode(index, undo ? 0 : 1));
    if (!element)
        return;
    TiCopyInto(element, stored);
    Cy_XmlNode node(stored);
    m_pDesignForm->ReloadObjectByXML(Cy_XString(DottedIdOf(element).c_str()), &node);
}

void CQDFormCtrl::ReloadInvObjectRecord(CTiUndoItem& group, int index, int undo)
{
    using namespace FormUndoHostDetail;
    _xmlNode* stored = group.GetXmlNode(index, undo ? 1 : 0);
    _xmlNode* element = ElementLike(m_pFDLItem->GetNode(), group.GetXmlNode(index, undo ? 0 : 1));
    if (!stored || !element)
        return;
    TiCopyInto(element, stored);
    const Cy_XString path(IdOf(element).c_str());
    // A dataset reads its columns and rows again from the element.
    Cy_Object* object = m_pDesignForm->GetInvObjByIDList(path);
    if (object && object->IsInstanceOf("Dataset"))
        m_pDesignForm->ApplyInvObjectContents(path, stored);
    Cy_XmlNode node(stored);
    m_pDesignForm->ReloadInvObjByXML(path, &node);
}

void CQDFormCtrl::ResizeAfterLayoutRecord(const Cy_XString& path, int action, bool restored)
{
    using namespace FormUndoHostDetail;
    CQDPIDFormBase* form = m_pDesignForm.Get();
    Cy_Object* object = form->GetObjectByIDList(path);
    if (!object || object == form)
        return;
    Cy_Object* parent = object->GetParentObject();
    auto* enclosing = parent ? CyObjectAs<Cy_FormBase>(parent) : nullptr;
    if (action == kLayoutEntryMoved) {
        // Outside sub-edit mode, within an enclosing form only.
        if (form->IsSubEdit() || !enclosing)
            return;
        enclosing->SetCurrentLayoutName(Cy_XString("default"));
        form->OnSizeFormBaseComponent(object);
        form->ResetTracker();
        return;
    }
    // A url's container: its size again, and its rectangle repainted.
    if (restored && enclosing)
        enclosing->SetCurrentLayoutName(Cy_XString("default"));
    form->OnSizeFormBaseComponent(object);
    if (Cy_Canvas* canvas = Cy_PIDFormBase::GetCanvas(object))
        canvas->InvalidateCanvas(0);
}

// --- inner-dataset contents (areas 22 to 26) -------------------------------------------

namespace FormUndoHostDetail {

constexpr int kRowInserted = 31, kRowDeleted = 32, kValueChanged = 33;
constexpr int kColumnInfo = 22, kConstColumn = 23, kColumn = 24, kRows = 25, kRow = 26;

std::vector<std::string> SplitDots(const std::string& text)
{
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '.')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The number after a part's prefix (without case), or -1.
int IndexAfter(const std::string& part, const char* prefix)
{
    const size_t length = std::strlen(prefix);
    if (part.size() <= length || CompareStrNoCase(part.substr(0, length).c_str(), prefix) != 0)
        return -1;
    int value = 0;
    for (size_t i = length; i < part.size(); ++i) {
        if (part[i] < '0' || part[i] > '9' || value > 100000000)
            return -1;
        value = value * 10 + (part[i] - '0');
    }
    return value;
}

_xmlNode* Tagged(_xmlNode* parent, const char* tag, int index)
{
    int seen = 0;
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>(tag)) == 0 && seen++ == index)
            return child;
    return nullptr;
}

// A new element of the tag at the element index (appended past the end)
// holding copies of the stored element's attributes and children.
_xmlNode* InsertTagged(_xmlNode* parent, const char* tag, _xmlNode* stored, int index)
{
    _xmlNode* fresh = xmlNewDocNode(parent->doc, nullptr, reinterpret_cast<const xmlChar*>(tag), nullptr);
    if (!fresh)
        return nullptr;
    _xmlNode* at = xmlFirstElementChild(parent);
    for (int i = 0; at && i < index; ++i)
        at = xmlNextElementSibling(at);
    if (!(at ? xmlAddPrevSibling(at, fresh) : xmlAddChild(parent, fresh))) {
        xmlFreeNode(fresh);
        return nullptr;
    }
    if (stored) {
        fresh->properties = xmlCopyPropList(fresh, stored->properties);
        for (_xmlNode* child = stored->children; child; child = child->next)
            if (_xmlNode* copy = xmlDocCopyNode(child, parent->doc, 1); copy && !xmlAddChild(fresh, copy))
                xmlFreeNode(copy);
    }
    return fresh;
}

void Drop(_xmlNode* element)
{
    if (!element)
        return;
    xmlUnlinkNode(element);
    xmlFreeNode(element);
}

// A column goes with its cells: in every row, the cell of its id.
void DropColumn(_xmlNode* column, _xmlNode* rows)
{
    if (!column)
        return;
    const std::string id = lumide::formnodes::ElementAttr(column, "id");
    for (_xmlNode* row = rows ? xmlFirstElementChild(rows) : nullptr; row; row = xmlNextElementSibling(row))
        for (_xmlNode* cell = xmlFirstElementChild(row); cell; cell = xmlNextElementSibling(cell))
            if (xmlStrcmp(cell->name, reinterpret_cast<const xmlChar*>("Col")) == 0 &&
                lumide::formnodes::ElementAttr(cell, "id") == id) {
                Drop(cell);
                break;
            }
    Drop(column);
}

// A name that is no XML name would be written as it is, and the form
// definition could not be read again: such a record changes nothing.
void SetOrUnset(_xmlNode* element, const std::string& name, const std::string& value)
{
    if (!element || name.empty() || xmlValidateName(reinterpret_cast<const xmlChar*>(name.c_str()), 0) != 0)
        return;
    if (value.empty())
        (void)xmlUnsetProp(element, reinterpret_cast<const xmlChar*>(name.c_str()));
    else
        (void)xmlSetProp(element, reinterpret_cast<const xmlChar*>(name.c_str()),
                         reinterpret_cast<const xmlChar*>(value.c_str()));
}

// The element's text, taken literally.
void SetText(_xmlNode* element, const std::string& text)
{
    while (_xmlNode* child = element->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    if (!text.empty())
        if (_xmlNode* node = xmlNewDocTextLen(element->doc, reinterpret_cast<const xmlChar*>(text.data()), int(text.size()));
            node && !xmlAddChild(element, node))
            xmlFreeNode(node);
}

// A line in the output pane.
void AddOutputLine(lumide::FrameShellSite& shell, const std::string& text)
{
    if (lumide::IdeOutputLines* output = lumide::IdeState::Get().output)
        output->AddMessage(0, 0, Cy_XString(text.c_str()));
    else
        shell.AddMessage(Cy_XString(text.c_str()));
}

// A column's cells when its type goes from or to BLOB, each cell that does
// not decode named in the output pane.
void ConvertBlobCells(lumide::FrameShellSite& shell, _xmlNode* rows, const std::string& id, bool toBlob, const std::string& dataset)
{
    lumide::formbindings::ConvertBlobCells(rows, id, toBlob, dataset,
                                           [&](const std::string& line) { AddOutputLine(shell, line); });
}

}  // namespace FormUndoHostDetail

void CQDFormCtrl::ApplyDatasetRecord(CTiUndoItem& group, int index, int undo)
{
    using namespace FormUndoHostDetail;
    const int kind = group.GetArea(index);
    const int action = group.GetAction(index);
    const std::vector<std::string> parts = SplitDots(UndoText(group.GetIDList(index)));
    // Insertions and removals name the dataset second, value changes first.
    const size_t at = action == kValueChanged ? 0 : 1;
    if (parts.size() <= at || (action != kRowInserted && action != kRowDeleted && action != kValueChanged))
        return;
    CTiObject* item = m_pFDLItem->FindObjectItem(parts[at].c_str());
    _xmlNode* dataset = item ? item->GetNode() : nullptr;
    if (!dataset)
        return;
    // Only a dataset holds a column list and rows; written into a
    // component's element they would damage the form.
    if (xmlStrcmp(dataset->name, reinterpret_cast<const xmlChar*>("Dataset")) != 0) {
        AddOutputLine(m_sites.shell, "The dataset contents edit names '" + parts[at] + "', which is no dataset; nothing was written.");
        return;
    }
    _xmlNode* info = lumide::formnodes::ChildTagged(dataset, "ColumnInfo");
    _xmlNode* rows = lumide::formnodes::ChildTagged(dataset, "Rows");
    const int place = group.GetLocalSequence(index);
    if (action == kValueChanged) {
        const std::string name = UndoText(group.GetXmlAttrID(index, undo ? 1 : 0));
        const std::string value = UndoText(group.GetXmlAttrVal(index, undo ? 1 : 0));
        const std::string first = parts.size() > at + 1 ? parts[at + 1] : "";
        if (kind == kConstColumn) {
            SetOrUnset(Tagged(info, "ConstColumn", IndexAfter(first, "Const")), name, value);
        } else if (kind == kColumn) {
            const int column = IndexAfter(first, "Col");
            _xmlNode* element = Tagged(info, "Column", column);
            if (!element)
                return;
            if (value.empty()) {
                SetOrUnset(element, name, value);
            } else {
                const std::string old = lumide::formnodes::ElementAttr(element, name.c_str());
                SetOrUnset(element, name, value);
                // A new column id goes into the column's cells.
                if (CompareStrNoCase(name.c_str(), "id") == 0)
                    for (_xmlNode* row = rows ? xmlFirstElementChild(rows) : nullptr; row;
                         row = xmlNextElementSibling(row))
                        for (_xmlNode* cell = Tagged(row, "Col", column); cell; cell = xmlNextElementSibling(cell))
                            if (lumide::formnodes::ElementAttr(cell, "id") == old)
                                SetOrUnset(cell, "id", value);
                if (CompareStrNoCase(name.c_str(), "type") == 0) {
                    const bool wasBlob = CompareStrNoCase(old.c_str(), "BLOB") == 0;
                    const bool isBlob = CompareStrNoCase(value.c_str(), "BLOB") == 0;
                    if (wasBlob != isBlob)
                        ConvertBlobCells(m_sites.shell, rows, lumide::formnodes::ElementAttr(element, "id"), isBlob, parts[at]);
                }
            }
        } else if (kind == kRow) {
            _xmlNode* row = Tagged(rows, "Row", IndexAfter(first, "Row"));
            _xmlNode* column = Tagged(info, "Column", parts.size() > at + 2 ? IndexAfter(parts[at + 2], "Col") : -1);
            if (!row || !column)
                return;
            const std::string id = lumide::formnodes::ElementAttr(column, "id");
            _xmlNode* cell = nullptr;
            for (_xmlNode* c = xmlFirstElementChild(row); c && !cell; c = xmlNextElementSibling(c))
                if (xmlStrcmp(c->name, reinterpret_cast<const xmlChar*>("Col")) == 0 && lumide::formnodes::ElementAttr(c, "id") == id)
                    cell = c;
            if (!cell && (cell = xmlNewChild(row, nullptr, reinterpret_cast<const xmlChar*>("Col"), nullptr)))
                SetOrUnset(cell, "id", id);
            if (cell)
                SetText(cell, value);
        }
    } else if ((action == kRowInserted) == (undo != 0)) {
        // Removal.
        if (!info && !rows)
            return;
        if (kind == kColumnInfo && info)
            (void)TiRemoveChildAt(dataset, place);
        else if (kind == kConstColumn)
            Drop(Tagged(info, "ConstColumn", place));
        else if (kind == kColumn && info)
            DropColumn(Tagged(info, "Column", place), rows);
        else if (kind == kRows)
            Drop(rows);
        else if (kind == kRow && rows)
            (void)TiRemoveChildAt(rows, place);
    } else {
        _xmlNode* stored = group.GetXmlNode(index, undo ? 1 : 0);
        if (!stored)
            return;
        const int sequence = group.GetSequence(index);
        if (kind == kColumnInfo && !info) {
            (void)InsertTagged(dataset, "ColumnInfo", stored, place);
        } else if (kind == kConstColumn && info) {
            (void)InsertTagged(info, "ConstColumn", stored, place);
        } else if (kind == kColumn && info) {
            _xmlNode* column = InsertTagged(info, "Column", nullptr, place);
            if (!column)
                return;
            column->properties = xmlCopyPropList(column, stored->properties);
            // The column's cells, one per row, at the sequence's place.
            int i = 0;
            for (_xmlNode* cell = xmlFirstElementChild(stored); cell; cell = xmlNextElementSibling(cell), ++i) {
                if (!rows)
                    rows = xmlNewChild(dataset, nullptr, reinterpret_cast<const xmlChar*>("Rows"), nullptr);
                _xmlNode* row = Tagged(rows, "Row", i);
                if (!row)
                    row = xmlNewChild(rows, nullptr, reinterpret_cast<const xmlChar*>("Row"), nullptr);
                if (row)
                    (void)InsertTagged(row, "Col", cell, sequence);
            }
        } else if (kind == kRows && !rows) {
            (void)InsertTagged(dataset, "Rows", stored, place);
        } else if (kind == kRow && rows) {
            (void)InsertTagged(rows, "Row", stored, place);
        }
    }
    // The engine dataset reads its contents again.
    const Cy_XString path(parts[at].c_str());
    if (m_pDesignForm->GetInvObjByIDList(path))
        m_pDesignForm->ApplyInvObjectContents(path, xmlFirstElementChild(dataset) ? dataset : nullptr);
}
