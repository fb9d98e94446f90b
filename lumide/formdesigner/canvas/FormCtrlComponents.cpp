// CQDFormCtrl (CQDFormCtrl.h): the form definition kept in step with the
// components and invisible objects the design form creates, deletes and
// reorders, with their undo records; the Delete command, ids in use and
// user properties.
//
// A deletion records what Undo needs to give the document back exactly:
// the component's initial-value entry and its entries in the named
// layouts (each as its owner's whole element), the component's element at
// its place, and the bind items that point at it or into it at theirs.
// Undo re-creates the component from the recorded element itself, so the
// attributes come back in their order and the element at its place.
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/project/TiUndoReplay.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignmodel/util/CTiPositionKeeper.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/formdesigner/layouts/LayoutPositions.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/canvas/FormNodes_p.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Container/Cy_PopupDiv.h"
#include "lumwidgets/Tab/Cy_Tab.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <vector>

namespace FormComponentsDetail {

constexpr int kCreated = 1, kDeleted = 2, kZOrder = 8, kLayoutEntry = 10, kContainerInit = 17, kUserPropAdded = 19,
              kUserPropRemoved = 20, kInvCreated = 21, kInvDeleted = 22;

std::string Str(const char* text) { return text ? text : ""; }

using lumide::formnodes::ChildTagged;
using lumide::formnodes::SameTag;

std::string AttrOf(_xmlNode* element, const char* name)
{
    return Str(element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr);
}

// The child of the tag whose id is the id, exactly.
_xmlNode* EntryOf(_xmlNode* parent, const char* tag, const std::string& id)
{
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (SameTag(child, tag) && AttrOf(child, "id") == id)
            return child;
    return nullptr;
}

// The same, the tag compared without case: a container's children.
_xmlNode* EntryOfNoCase(_xmlNode* parent, const char* tag, const std::string& id)
{
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (tag && CompareStrNoCase(reinterpret_cast<const char*>(child->name), tag) == 0 && AttrOf(child, "id") == id)
            return child;
    return nullptr;
}

// Nested containers deeper than this are not walked.
constexpr int kMaxNesting = 256;

void Free(_xmlNode* node)
{
    xmlUnlinkNode(node);
    xmlFreeNode(node);
}

// Whether a bind item's compid names the component or one inside it.
bool BindsInto(const std::string& compid, const std::string& dotted)
{
    return !dotted.empty() && (compid == dotted || compid.rfind(dotted + ".", 0) == 0);
}

// The style properties' group in a property map.
constexpr int kStyleGroup = 5;
// Rows the designer never writes: hidden, read only, script only.
constexpr uint32_t kUnwrittenRows = 0x20 | 0x40 | 0x80 | 0x10000000;

void SetAttr(_xmlNode* element, const char* name, const std::string& value)
{
    (void)xmlSetProp(element, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(value.c_str()));
}

// The property maps a component's element is written from: its own, then
// those of its super objects (a composite's form, a script class's
// platform object), each with the object that owns it.
struct OwnedMap {
    Cy_Object* owner;
    const Cy_ObjectMapPtr* map;
};

std::vector<OwnedMap> PropertyMapsOf(Cy_Object* object)
{
    std::vector<OwnedMap> maps;
    for (Cy_Object* at = object; at && maps.size() < kMaxNesting; at = at->GetSuperObject()) {
        maps.push_back({at, &at->GetObjPropertyMap()});
        if (at->GetSuperObject() == at)
            break;
    }
    return maps;
}

const _MAP_OBJPROP_INFO* FindPropertyRow(const std::vector<OwnedMap>& maps, const char* name, size_t from = 0)
{
    for (size_t m = from; m < maps.size(); ++m)
        for (int i = 0; i < CyObjMapCount(*maps[m].map); ++i) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(*maps[m].map, i);
            if (row && row->item.name && CompareStrNoCase(row->item.name, name) == 0)
                return row;
        }
    return nullptr;
}

bool HasPropertyRow(const std::vector<OwnedMap>& maps, const char* name) { return FindPropertyRow(maps, name); }

// A row's default text; a wrapper's row that forwards to the object it
// wraps has that object's default.
const char* DefaultTextOf(const std::vector<OwnedMap>& maps, size_t owner, const _MAP_OBJPROP_INFO* row)
{
    if (row->info.defaultText && *row->info.defaultText)
        return row->info.defaultText;
    const _MAP_OBJPROP_INFO* below = FindPropertyRow(maps, row->item.name, owner + 1);
    return below ? below->info.defaultText : row->info.defaultText;
}

// The accessor properties a script class declares (functions of the
// getter, setter and accessor kinds among its members) are stored with the
// instance: one attribute each, the instance's value as text. Its plain
// members and methods are not. A value the instance cannot read is stored
// empty.
void WriteScriptClassProperties(Cy_Object* object, _xmlNode* element)
{
    if (!object->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode()))
        return;
    auto* userClass = dynamic_cast<Cy_UserClassObject*>(object->GetClassObjectBase());
    auto* members = userClass ? dynamic_cast<Cy_VariableArrayObject*>(
                                    userClass->GetUserObject(Cy_UserClassObject::kTemplateSlot))
                              : nullptr;
    for (int i = 0; members && i < members->GetCount(); ++i) {
        const Cy_Variable* entry = members->GetPtrAt(i);
        Cy_Object* held = entry ? entry->value.Deref().ToObject() : nullptr;
        auto* function = held && held->IsInstanceOf(Cy_JFunctionObject::_TypeCode())
                             ? static_cast<Cy_JFunctionObject*>(held)
                             : nullptr;
        const int kind = function ? function->GetFunctionKind() : -1;
        if (kind < CY_JFUNC_GETTER || kind > CY_JFUNC_ACCESSOR || entry->name.IsEmpty())
            continue;
        // A property with a setter only has no value to read back.
        Cy_Variant value;
        if (kind != CY_JFUNC_SETTER)
            (void)object->GetProperty(entry->name, value);
        const std::string text = value.IsEmpty() ? "" : Str(value.Deref().ToString().GetString());
        SetAttr(element, entry->name.GetString(), text);
    }
}

// A composite component's element keeps what its form's own Form element
// declares beyond the properties the component and its form know (values
// the form's script reads back, say): each such attribute as written there.
void WriteCompositeFormAttributes(Cy_Object* object, const std::vector<OwnedMap>& maps, _xmlNode* element)
{
    if (!object->IsInstanceOf(Cy_CompositeInstanceCreator::_TypeCode()))
        return;
    auto* composite = CyObjectAs<Cy_ClassObject>(object->GetClassObjectBase());
    auto* base = composite ? CyObjectAs<Cy_ClassObject>(composite->GetBaseClassObject()) : nullptr;
    _xmlNode* root = base ? base->GetDefinitionNode() : nullptr;
    _xmlNode* form = root && SameTag(root, "Form") ? root : ChildTagged(root, "Form");
    for (xmlAttr* at = form ? form->properties : nullptr; at; at = at->next) {
        const char* name = reinterpret_cast<const char*>(at->name);
        if (!name || !*name || CompareStrNoCase(name, "id") == 0 || HasPropertyRow(maps, name))
            continue;
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(at));
        SetAttr(element, name, value ? reinterpret_cast<const char*>(value) : "");
        xmlFree(value);
    }
}

// The element of a component new on the form: its id, then every value
// its property rows (and those of its super objects) hold that differs
// from the row's default, the style values gathered into one "style" text
// ("name:value; " each).
void WriteNewComponent(Cy_Object* object, _xmlNode* element)
{
    SetAttr(element, "id", Str(object->GetName()));
    std::string style;
    const std::vector<OwnedMap> maps = PropertyMapsOf(object);
    for (size_t m = 0; m < maps.size(); ++m) {
        const OwnedMap& owned = maps[m];
        for (int i = 0; i < CyObjMapCount(*owned.map); ++i) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(*owned.map, i);
            if (!row || !row->item.name || (row->info.flags & kUnwrittenRows))
                continue;
            const char* name = row->item.name;
            if (std::strcmp(name, "id") == 0 || std::strcmp(name, "style") == 0 || std::strcmp(name, "formats") == 0)
                continue;
            // A row of a super object that the component's own rows already
            // wrote (a composite's position rows are its form's).
            if (owned.owner != object && xmlHasProp(element, reinterpret_cast<const xmlChar*>(name)))
                continue;
            Cy_Variant value;
            if (object->GetProperty(Cy_XString(name), value) < 0 || value.IsEmptyOrNull())
                continue;
            Cy_Object* held = value.GetObjectRaw();
            if (row->info.category == kStyleGroup) {
                if (held && held->ChkDefault())
                    continue;
            } else if (held) {
                // An object value without a source element has nothing to copy.
                continue;
            }
            const std::string text = Str(value.ToString().GetString());
            const char* defaultText = DefaultTextOf(maps, m, row);
            if (text.empty() || text == "undefined" || (defaultText && CompareStrNoCase(text.c_str(), defaultText) == 0))
                continue;
            if (row->info.category == kStyleGroup)
                style += std::string(name) + ":" + text + "; ";
            else
                SetAttr(element, name, text);
        }
    }
    WriteScriptClassProperties(object, element);
    WriteCompositeFormAttributes(object, maps, element);
    if (!style.empty())
        SetAttr(element, "style", style);
}

}  // namespace FormComponentsDetail

LRESULT CQDFormCtrl::OnComponentCreated(WPARAM wParam, LPARAM lParam)
{
    using namespace FormComponentsDetail;
    auto* object = reinterpret_cast<Cy_Object*>(wParam);
    auto* source = reinterpret_cast<Cy_XmlNode*>(lParam);
    if (!object || !m_pDesignForm || !m_pFDLItem || !m_pView || !m_pView->IsFormDesignView())
        return 0;
    m_pView->SetToolboxCommand(kPointerTool);
    if (!m_replay.element && !(source && source->GetNode()))
        PlaceOnStepPage(object);
    _xmlNode* parent = m_pFDLItem->FindParentNode(object, true);
    if (!parent)
        return 0;
    _xmlNode* element = nullptr;
    int sequence = -1;
    if (m_replay.element) {
        // Undo or redo: the recorded element itself, at its place.
        sequence = m_replay.sequence;
        element = TiInsertCopyAt(parent, m_replay.element, sequence);
    } else if (source && source->GetNode()) {
        element = TiInsertCopyAt(parent, source->GetNode(), 1 << 30);
    } else {
        element = WriteNewComponentElement(object, parent);
    }
    if (!element)
        return 0;
    AddObjectTreeItem(object, element);
    if (CTiObject* item = m_pFDLItem->FindObjectItem(object))
        (void)RebindChildNodes(item, element);
    // The record holds the container with its children's elements, so that
    // Redo makes them all from the one element.
    WriteContainerChildren(object);
    if (m_pUndoItem)
        (void)m_pUndoItem->Add(1, __qd_action_design{kCreated}, object, TiElementPosition(element), nullptr, element);
    if (sequence >= 0)
        PlaceCanvasAsElement(object, element);
    if (object->IsInstanceOf(Cy_CompositeInstanceCreator::_TypeCode()))
        FitComposite(object, m_replay.element || (source && source->GetNode()));
    return 0;
}

void CQDFormCtrl::FitComposite(Cy_Object* composite, bool fromElement)
{
    // The composite's form takes the layout its new size calls for; one
    // made from an element is sized as that element says, and a container
    // lays itself out again around it.
    if (Cy_Object* form = composite->GetSuperObject())
        m_pDesignForm->OnSizeFormBaseComponent(form);
    if (fromElement)
        m_pDesignForm->OnSizeFormBaseComponent(composite);
    Cy_Object* parent = composite->GetParentObject();
    if (parent && parent != m_pDesignForm.Get())
        if (auto* container = Ti_object_safe_cast(parent))
            (void)container->RecalcLayout(4);
}

_xmlNode* CQDFormCtrl::WriteNewComponentElement(Cy_Object* object, _xmlNode* parent)
{
    using namespace FormComponentsDetail;
    // A text of its own name, the next tab order, the position as the
    // designer keeps it.
    Cy_Variant text;
    if (object->GetProperty(Cy_XString("text"), text) >= 0 && Str(text.ToString().GetString()).empty())
        (void)object->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString(object->GetName())));
    Cy_Object* container = object->GetParentObject();
    const int last = m_pDesignForm->GetLastTaborder(container ? container : m_pDesignForm.Get(), object);
    (void)object->SetProperty(Cy_XString("taborder"), Cy_Variant(last + 1));
    (void)object->SetProperty(Cy_XString("positiontype"), Cy_Variant(Cy_XString("position2")));
    const Cy_XString tag = CBasicCompList(m_pDesignForm->GetPlatformGlobal()).GetObjectTagName(object);
    _xmlNode* element = xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(tag.GetString()), nullptr);
    if (!element)
        return nullptr;
    WriteNewComponent(object, element);
    // A grid keeps its formats, a tab its pages, in a child.
    if (object->IsInstanceOf("Grid"))
        (void)xmlNewChild(element, nullptr, reinterpret_cast<const xmlChar*>("Formats"), nullptr);
    else if (object->IsInstanceOf("Tab"))
        (void)xmlNewChild(element, nullptr, reinterpret_cast<const xmlChar*>("Tabpages"), nullptr);
    return element;
}

void CQDFormCtrl::PlaceOnStepPage(Cy_Object* object)
{
    Cy_Object* parent = object->GetParentObject();
    if (parent && !parent->IsInstanceOf("QdForm") && !parent->IsInstanceOf("Div"))
        return;
    Cy_StepLayout* steps = m_pDesignForm->GetStepLayoutPtr();
    Cy_Variant step;
    if (!steps || object->GetProperty(Cy_XString("positionstep"), step) < 0 || step.Deref().ToInt32() != 0)
        return;
    Cy_Variant value;
    if (object->GetProperty(Cy_XString("position1"), value) < 0)
        return;
    auto* position = dynamic_cast<Cy_Position*>(value.Deref().GetObjectRaw());
    if (!position)
        return;
    Cy_Rect rect = position->GetRect();
    int page = 0;
    if (!lumide::layouts::MoveToStepPage(0, steps->GetStepWidth(), steps->GetStepCount(), rect, page))
        return;
    // The sides keep their units (pixels or percent) across the move.
    CTiPositionUnitRecover units(object);
    (void)units.Storage();
    (void)object->SetProperty(Cy_XString("positionstep"), Cy_Variant(Cy_XString(std::to_string(page).c_str())));
    (void)position->SetValueRect(rect);
    (void)object->SetProperty(Cy_XString("position"), value);
    (void)units.Recovery(0);
}

void CQDFormCtrl::WriteContainerChildren(Cy_Object* container) { WriteContainerChildrenAt(container, 0); }

void CQDFormCtrl::WriteContainerChildrenAt(Cy_Object* container, int depth)
{
    using namespace FormComponentsDetail;
    const bool holdsLayout = container && (container->IsDerivedFrom(Cy_Div::_TypeCode()) ||
                                           container->IsDerivedFrom(Cy_PopupDiv::_TypeCode()) ||
                                           container->IsDerivedFrom(Cy_Tabpage::_TypeCode()));
    const bool tab = container && container->IsDerivedFrom(Cy_Tab::_TypeCode());
    if ((!holdsLayout && !tab) || (holdsLayout && container->IsUrlLoaded()) || depth > kMaxNesting || !m_pFDLItem)
        return;
    // The components the designer lists inside it (not the container's own
    // parts, such as its scroll bars), those directly in it, in order.
    Cy_PVOIDArray listed;
    if (Cy_Canvas* canvas = Cy_PIDFormBase::GetCanvas(container))
        m_pDesignForm->GetAllVisualComponents(canvas, listed);
    for (int i = 0; i < listed.GetSize(); ++i) {
        auto* child = static_cast<Cy_Object*>(listed.GetAt(i));
        if (!child || child->GetParentObject() != container)
            continue;
        _xmlNode* holder = m_pFDLItem->FindParentNode(child, true);
        if (!holder)
            continue;
        const Cy_XString tag = CBasicCompList(m_pDesignForm->GetPlatformGlobal()).GetObjectTagName(child);
        _xmlNode* element = EntryOfNoCase(holder, tag.GetString(), Str(child->GetName()));
        // One the container's element does not know (a tab's first pages)
        // is written as new.
        if (!element && !(element = WriteNewComponentElement(child, holder)))
            continue;
        if (!m_pFDLItem->FindObjectItem(child))
            AddObjectTreeItem(child, element);
        WriteContainerChildrenAt(child, depth + 1);
    }
}

LRESULT CQDFormCtrl::OnComponentDeleted(WPARAM wParam, LPARAM lParam)
{
    using namespace FormComponentsDetail;
    auto* object = reinterpret_cast<Cy_Object*>(wParam);
    auto treeItem = reinterpret_cast<HTREEITEM>(lParam);
    if (!object || !m_pFDLItem)
        return 0;
    CTiTreeCtrl* tree = m_pFDLItem->GetTreeCtrl();
    CTiObject* item = treeItem && tree ? tree->GetItemData(treeItem) : m_pFDLItem->FindObjectItem(object);
    _xmlNode* element = item ? item->GetNode() : nullptr;
    _xmlNode* parent = m_pFDLItem->FindParentNode(object, false);
    if (!parent && element)
        parent = element->parent;
    if (!item || !element || !parent)
        return 0;
    const std::string id = Str(object->GetName());
    const std::string tag = reinterpret_cast<const char*>(element->name);
    const std::string dotted = Str(item->GetDottedID().GetString());
    // The host: the item of the component's container (the form's own for
    // a component on the form).
    Cy_Object* hostObject = object->GetParentObject();
    CTiObject* host = hostObject ? m_pFDLItem->FindObjectItem(hostObject) : nullptr;
    if (!host) {
        host = m_pFDLItem;
        hostObject = m_pDesignForm.Get();
    }
    _xmlNode* hostElement = host->GetNode();
    // Its initial-value entry.
    if (_xmlNode* initValue = ChildTagged(hostElement, "InitValue")) {
        if (_xmlNode* entry = EntryOf(initValue, tag.c_str(), id)) {
            _xmlNode* before = xmlCopyNode(initValue, 1);
            Free(entry);
            if (m_pUndoItem && before)
                (void)m_pUndoItem->Add(1, __qd_action_design{kContainerInit}, hostObject, Cy_XString(""), before,
                                       initValue);
            if (before)
                xmlFreeNode(before);
        }
    }
    if (object->IsDerivedFrom(Cy_FormBase::_TypeCode()))
        RecordInitValues(object);
    // Its entries in the named layouts.
    for (_xmlNode* layout = hostElement ? xmlFirstElementChild(hostElement) : nullptr; layout;
         layout = xmlNextElementSibling(layout)) {
        if (!SameTag(layout, "Layout") || AttrOf(layout, "name").empty())
            continue;
        _xmlNode* in = ChildTagged(layout, "Tabpages");
        _xmlNode* entry = EntryOf(in && object->IsInstanceOf("Tabpage") ? in : layout, tag.c_str(), id);
        if (!entry)
            continue;
        _xmlNode* before = xmlCopyNode(layout, 1);
        Free(entry);
        if (m_pUndoItem && before)
            (void)m_pUndoItem->Add(1, __qd_action_design{kLayoutEntry}, hostObject, 0, before, layout);
        if (before)
            xmlFreeNode(before);
    }
    // The element itself, at its place.
    if (m_pUndoItem)
        (void)m_pUndoItem->Add(1, __qd_action_design{kDeleted}, object, TiElementPosition(element), element, nullptr);
    item->SetNode(nullptr);
    Free(element);
    // The bind items that point at it or into it.
    std::vector<Cy_XString> bound;
    if (_xmlNode* bind = BindElement())
        for (_xmlNode* entry = xmlFirstElementChild(bind); entry; entry = xmlNextElementSibling(entry))
            if (BindsInto(AttrOf(entry, "compid"), dotted))
                bound.emplace_back(AttrOf(entry, "id").c_str());
    for (const Cy_XString& bindId : bound)
        (void)RemoveBindItem(bindId);
    if (tree && item->GetTreeItem())
        DeleteProjectItem(tree, item->GetTreeItem());
    return 0;
}

LRESULT CQDFormCtrl::OnInvObjectCreated(WPARAM wParam, LPARAM lParam)
{
    using namespace FormComponentsDetail;
    auto* object = reinterpret_cast<Cy_Object*>(wParam);
    auto* source = reinterpret_cast<Cy_XmlNode*>(lParam);
    if (m_pView && m_pView->IsFormDesignView())
        m_pView->SetToolboxCommand(kPointerTool);
    _xmlNode* form = m_pFDLItem ? m_pFDLItem->GetNode() : nullptr;
    if (object && form && m_pView && m_pView->IsFormDesignView()) {
        _xmlNode* objects = ChildTagged(form, "Objects");
        if (!objects)
            objects = xmlNewChild(form, nullptr, reinterpret_cast<const xmlChar*>("Objects"), nullptr);
        _xmlNode* stored = m_replay.element ? m_replay.element : source ? source->GetNode() : nullptr;
        _xmlNode* element = nullptr;
        if (stored)
            element = TiInsertCopyAt(objects, stored, m_replay.element ? m_replay.sequence : 1 << 30);
        else if (objects) {
            element = xmlNewChild(objects, nullptr, reinterpret_cast<const xmlChar*>(object->GetTypeName()), nullptr);
            if (element)
                (void)xmlSetProp(element, reinterpret_cast<const xmlChar*>("id"),
                                 reinterpret_cast<const xmlChar*>(Str(object->GetName()).c_str()));
        }
        if (element) {
            AddObjectTreeItem(object, element);
            if (m_pUndoItem)
                (void)m_pUndoItem->Add(1, __qd_action_design{kInvCreated}, object, TiElementPosition(element), nullptr,
                                       element);
        }
    }
    return ForwardToInvisiblePane(QDFORM_MSG_INVCREATED, wParam, lParam);
}

LRESULT CQDFormCtrl::OnInvObjectDeleted(WPARAM wParam, LPARAM lParam)
{
    using namespace FormComponentsDetail;
    auto* object = reinterpret_cast<Cy_Object*>(wParam);
    CTiObject* item = object && m_pFDLItem ? m_pFDLItem->FindObjectItem(object) : nullptr;
    _xmlNode* element = item ? item->GetNode() : nullptr;
    _xmlNode* parent = element ? element->parent : nullptr;
    LRESULT answer = 0;
    if (!parent)
        return ForwardToInvisiblePane(QDFORM_MSG_INVDELETED, wParam, lParam);
    // Its place among the elements of Objects, where re-creation puts it.
    if (m_pUndoItem)
        (void)m_pUndoItem->Add(1, __qd_action_design{kInvDeleted}, object, TiElementPosition(element), element,
                               nullptr);
    answer = ForwardToInvisiblePane(QDFORM_MSG_INVDELETED, wParam, lParam);
    item->SetNode(nullptr);
    Free(element);
    if (CTiTreeCtrl* tree = m_pFDLItem->GetTreeCtrl(); tree && item->GetTreeItem())
        DeleteProjectItem(tree, item->GetTreeItem());
    return answer;
}

LRESULT CQDFormCtrl::OnZOrderChanged(WPARAM wParam, LPARAM lParam)
{
    using namespace FormComponentsDetail;
    auto* object = reinterpret_cast<Cy_Object*>(wParam);
    const int type = int(lParam);
    CTiObject* item = object && m_pFDLItem ? m_pFDLItem->FindObjectItem(object) : nullptr;
    _xmlNode* element = item ? item->GetNode() : nullptr;
    _xmlNode* parent = element ? element->parent : nullptr;
    if (!parent)
        return 0;
    int count = 0;
    for (_xmlNode* at = xmlFirstElementChild(parent); at; at = xmlNextElementSibling(at))
        ++count;
    const int from = TiElementPosition(element);
    int to = from;
    switch (type) {
    case CYPIDORDER_FRONT: to = count - 1; break;
    case CYPIDORDER_BACK: to = 0; break;
    case CYPIDORDER_FORWARD: to = from + 1 < count ? from + 1 : from; break;
    case CYPIDORDER_BACKWARD: to = from > 0 ? from - 1 : from; break;
    default: break;
    }
    const bool known = type >= CYPIDORDER_FRONT && type <= CYPIDORDER_BACKWARD;
    // A move that did not happen is not recorded: its undo would move the
    // component the other way.
    if (known && to == from)
        return 0;
    if (to != from) {
        // Past the element being moved, the place counts one further.
        _xmlNode* moved = TiInsertCopyAt(parent, element, to > from ? to + 1 : to);
        if (!moved)
            return 0;
        Free(element);
        (void)RebindChildNodes(item, moved);
    }
    // The place it left goes into the record's sequence, which Undo puts
    // it back at; a record without one (-1) undoes by the opposite order.
    if (m_pUndoItem && m_pUndoItem->Add(1, __qd_action_design{kZOrder}, object, type) == 1 && to != from)
        if (_xmlNode* record = xmlLastElementChild(m_pUndoItem->GetRootNode().GetNode()))
            (void)xmlSetProp(record, reinterpret_cast<const xmlChar*>("Sequence"),
                             reinterpret_cast<const xmlChar*>(std::to_string(from).c_str()));
    return 0;
}

int CQDFormCtrl::DeleteSelection()
{
    using namespace FormComponentsDetail;
    CQDPIDFormBase* form = m_pDesignForm.Get();
    if (!form)
        return 0;
    HWND focus = ::GetFocus();
    const bool paneFocused = m_pInvisiblePane && m_pInvisiblePane->GetSafeHwnd() && focus &&
                             (focus == m_pInvisiblePane->GetSafeHwnd() || ::IsChild(m_pInvisiblePane->GetSafeHwnd(), focus));
    if (paneFocused || form->IsFocusInvLayout()) {
        if (m_pInvisiblePane && m_pInvisiblePane->GetSafeHwnd())
            m_pInvisiblePane->DeleteSelectedObjects();
        return 1;
    }
    return form->DeleteComponent() == 0 ? 1 : 0;
}

int CQDFormCtrl::IsIdInUse(Cy_Object* object, const Cy_XString& name)
{
    using namespace FormComponentsDetail;
    CQDPIDFormBase* form = m_pDesignForm.Get();
    if (!form || form->GetTrackerCount() == 0)
        return 0;
    std::string path = Str(name.GetString());
    for (Cy_Object* at = object ? object->GetParentObject() : nullptr; at && at != form; at = at->GetParentObject())
        path = Str(at->GetName()) + "." + path;
    Cy_XStrArray ids;
    form->GetAllObjectsIDList(static_cast<Cy_Canvas*>(form->GetRootCanvas()), ids, Cy_XString(""), 1);
    for (int i = 0; i < ids.GetSize(); ++i)
        if (Str(ids.GetAt(i).GetString()) == path)
            return 1;
    return 0;
}

LRESULT CQDFormCtrl::OnIsIdUsed(WPARAM wParam, LPARAM lParam)
{
    const auto* row = reinterpret_cast<const CTiPropGridItem*>(lParam);
    if (!row)
        return 0;
    return IsIdInUse(reinterpret_cast<Cy_Object*>(wParam), Cy_XString(row->GetValue().ToUtf8().c_str()));
}

int CQDFormCtrl::OnUserPropertyAdded(CTiObject* item, const Cy_XString& name)
{
    using namespace FormComponentsDetail;
    _xmlNode* element = item ? item->GetNode() : nullptr;
    // A name the element has already would lose its value, and its Undo
    // the attribute.
    if (!element || name.IsEmpty() || xmlHasProp(element, reinterpret_cast<const xmlChar*>(name.GetString())))
        return 0;
    (void)xmlSetProp(element, reinterpret_cast<const xmlChar*>(name.GetString()), reinterpret_cast<const xmlChar*>(""));
    if (m_pUndoItem)
        (void)m_pUndoItem->Add(1, __qd_action_design{kUserPropAdded}, item->GetObject(), name, Cy_XString(""),
                               Cy_XString(""), Cy_XString(""));
    (void)CommitUndoGroup();
    return 1;
}

int CQDFormCtrl::OnUserPropertyRemoved(CTiObject* item, const Cy_XString& name)
{
    using namespace FormComponentsDetail;
    _xmlNode* element = item ? item->GetNode() : nullptr;
    if (!element || name.IsEmpty())
        return 0;
    const std::string old = AttrOf(element, name.GetString());
    // The attribute's place among the element's goes into the record's
    // sequence, so that Undo writes it back where it was.
    int place = 0;
    for (xmlAttr* at = element->properties; at && xmlStrcmp(at->name, reinterpret_cast<const xmlChar*>(name.GetString()));
         at = at->next)
        ++place;
    if (m_pUndoItem && m_pUndoItem->Add(1, __qd_action_design{kUserPropRemoved}, item->GetObject(), name,
                                        Cy_XString(old.c_str()), Cy_XString(""), Cy_XString("")) == 1)
        if (_xmlNode* record = xmlLastElementChild(m_pUndoItem->GetRootNode().GetNode()))
            (void)xmlSetProp(record, reinterpret_cast<const xmlChar*>("Sequence"),
                             reinterpret_cast<const xmlChar*>(std::to_string(place).c_str()));
    (void)CommitUndoGroup();
    (void)xmlUnsetProp(element, reinterpret_cast<const xmlChar*>(name.GetString()));
    return 1;
}

LRESULT CQDFormCtrl::OnInvObjectPropertyChanged(WPARAM wParam, LPARAM)
{
    using namespace FormComponentsDetail;
    const auto* name = reinterpret_cast<const Cy_XString*>(wParam);
    if (!name || name->IsEmpty())
        return -1;
    if (!m_pDesignForm || !m_pFDLItem || !m_pFDLItem->GetNode())
        return 0;
    CTiObjectList& selected = m_pDesignForm->GetSelectedInvItems();
    for (int i = 0; i < selected.GetSize(); ++i) {
        auto* item = static_cast<CTiObject*>(selected.GetAt(i));
        Cy_Object* object = item ? item->GetObject() : nullptr;
        if (!object || !item->GetNode())
            continue;
        Cy_Variant value;
        if (item->GetProperty(name->GetString(), value, "") < 0)
            continue;
        const Cy_XString now = value.ToString();
        const std::string old = AttrOf(item->GetNode(), name->GetString());
        if (m_pUndoItem)
            (void)m_pUndoItem->Add(1, __qd_action_design{23}, object, *name, Cy_XString(old.c_str()), now,
                                   Cy_XString(""));
        (void)item->SetAttrStr(name->GetString(), now.GetString() ? now.GetString() : "");
        if (name->CompareNoCase("id") == 0 && object->IsInstanceOf("Dataset"))
            FollowDatasetRename(Cy_XString(old.c_str()), now);
        if (name->CompareNoCase("id") == 0 && !Cy_PIDFormBase::IsVisibleObject(object) && m_pInvisiblePane &&
            m_pInvisiblePane->GetSafeHwnd())
            m_pInvisiblePane->UpdateItem(object);
    }
    m_designFormSites.panes.RefreshPropertyRow(name->GetString() ? name->GetString() : "");
    return 0;
}
