// DatasetBinding.h: the three ways a dataset is bound to a component, and
// the dataset and bindable-object lists.
#include "lumide/formdesigner/bindings/DatasetBinding.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>

namespace lumide::formbindings {

namespace DatasetBindingDetail {

bool IsDataset(Cy_Object* object) { return object && object->IsDerivedFrom(Cy_Dataset::_TypeCode()); }

bool Listed(const NamedObjects& list, const Cy_XString& name)
{
    for (const auto& entry : list)
        if (entry.first == name)
            return true;
    return false;
}

// The component's first selected project object: the one edits go to.
// Null unless it stands for the component: a component without an item
// of its own leaves the items of the selection before in the list (the
// form's, whose element the edits would have gone to).
CTiObject* FirstSelectedItem(CQDPIDFormBase* form, Cy_Object* component)
{
    const CTiObjectList& items = form->GetSelectedItems();
    auto* first = items.GetCount() > 0 ? static_cast<CTiObject*>(items.GetAt(0)) : nullptr;
    return first && first->GetObject() == component ? first : nullptr;
}

// The first property of the type code, selecting the component alone on
// the way; empty when there is none or nothing ended up selected.
Cy_XString SelectForProperty(CQDPIDFormBase* form, Cy_Object* component, int typeCode)
{
    std::vector<Cy_XString> names;
    (void)ListPropertiesOfType(component, typeCode, names);
    SelectComponentAlone(form, component);
    if (form->GetSelectedCompCount() == 0 || names.empty() || names.front().IsEmpty())
        return Cy_XString();
    return names.front();
}

// The end of a way that succeeded: the form layout focused (the
// selection reported again when asked), the tree item marked bound, the
// group committed.
void FinishBinding(CQDPIDFormBase* form, CTiObject* item, DatasetBindingPort& port, bool reportSelection = false)
{
    form->SetFocusFormLayout();
    if (reportSelection)
        (void)form->OnUpdateSelection();
    if (item)
        port.SetTreeItemMarks(item, kBoundMark, 0);
    port.CommitUndoGroup();
}

// The formats text parsed under the form loader's caps; the `Formats`
// element emptied and given the parsed content (a `Formats` root gives
// its children, any other root goes in whole).
bool WriteFormats(_xmlNode* formats, const Cy_XString& text)
{
    Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc());
    const char* bytes = text.GetString() ? text.GetString() : "";
    if (!parsed || !parsed->LoadXML(bytes, int(std::strlen(bytes))) || !parsed->GetRootNode())
        return false;
    while (_xmlNode* child = formats->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    _xmlNode* root = parsed->GetRootNode();
    const bool same = xmlStrcmp(root->name, reinterpret_cast<const xmlChar*>("Formats")) == 0;
    for (_xmlNode* node = same ? root->children : root; node; node = same ? node->next : nullptr) {
        _xmlNode* copy = xmlDocCopyNode(node, formats->doc, 1);
        if (copy && !xmlAddChild(formats, copy))
            xmlFreeNode(copy);
    }
    return true;
}

void AddKey(NamedObjects& out, const Cy_XString& key, Cy_Object* object)
{
    auto at = out.begin();
    for (; at != out.end(); ++at) {
        const int order = CompareStrNoCase(at->first.GetString(), key.GetString());
        if (order == 0)
            return;
        if (order > 0)
            break;
    }
    out.insert(at, {key, object});
}

void AddBindable(NamedObjects& out, CQDPIDFormBase* form, Cy_Object* object, const Cy_XString& prefix, int depth)
{
    if (!object || depth > kMaxFdlDepth)
        return;
    const Cy_XString name(object->GetName());
    Cy_XString full = prefix.IsEmpty() ? name : prefix + "." + name;
    AddKey(out, full + " (" + CBasicCompList(form->GetPlatformGlobal()).GetObjectTagName(object) + ")", object);
    Cy_Object* top = GetSuperObject(object);
    if (!top || !top->IsInstanceOf(Cy_FormBase::_TypeCode()))
        return;
    // A user form's insides are its own: its children are not listed.
    for (Cy_Object* level = object; level; level = level->GetSuperObject()) {
        auto* classObject = CyObjectAs<Cy_ClassObject>(level->GetClassObjectBase());
        if (classObject && classObject->GetComponentType() == 4)
            return;
        if (level == top)
            break;
    }
    if (!object->IsInstanceOf(Cy_FormBase::_TypeCode()))
        return;
    auto* container = static_cast<Cy_FormBase*>(object);
    // The design form's children are keyed from the top.
    const Cy_XString childPrefix = object == form ? Cy_XString() : full;
    for (int i = 0; i < container->GetComponentObjectCount(); ++i)
        AddBindable(out, form, container->GetComponentObject(i), childPrefix, depth + 1);
    for (int i = 0; i < container->GetInvisibleObjectCount(); ++i)
        if (Cy_Object* invisible = container->GetInvisibleObject(i); invisible && !IsDataset(invisible))
            AddBindable(out, form, invisible, childPrefix, depth + 1);
}

}  // namespace DatasetBindingDetail

Cy_Variant ObjectValue(Cy_Object* object)
{
    Cy_Variant value;
    (void)value.SetObject(object, 0);
    return value;
}

using namespace DatasetBindingDetail;

int ListPropertiesOfType(Cy_Object* object, int typeCode, std::vector<Cy_XString>& out)
{
    out.clear();
    if (!object)
        return -1;
    Cy_Object* top = GetSuperObject(object);
    if (!top)
        top = object;
    for (int i = 0; i < top->GetObjPropMapCount(); ++i)
        if (const _MAP_OBJPROP_INFO* info = top->GetObjPropInfo(i); info && info->info.typeCode == typeCode)
            out.emplace_back(info->item.name ? info->item.name : "");
    return 0;
}

int ListDatasets(CQDPIDFormBase* form, bool withGlobals, DatasetBindingPort& port, NamedObjects& out)
{
    out.clear();
    if (!form)
        return 0;
    for (int i = 0; i < form->GetInvisibleObjectCount(); ++i)
        if (Cy_Object* object = form->GetInvisibleObject(i); IsDataset(object))
            out.emplace_back(Cy_XString(object->GetName()), object);
    if (withGlobals)
        for (const auto& global : port.GlobalDatasets())
            if (global.second && !Listed(out, global.first))
                out.push_back(global);
    return int(out.size());
}

int ListBindableObjects(CQDPIDFormBase* form, Cy_Object* object, const Cy_XString& prefix, NamedObjects& out)
{
    AddBindable(out, form, object ? object : form, prefix, 0);
    return int(out.size());
}

void SelectComponentAlone(CQDPIDFormBase* form, Cy_Object* component)
{
    (void)form->ClearTracker(nullptr);
    (void)form->AddTracker(CYTRCK_COMPONENT, nullptr, component, 0);
    (void)form->OnUpdateSelection();
}

int BindGridDataset(CQDPIDFormBase* form, Cy_Object* component, Cy_Object* dataset, DatasetBindingPort& port)
{
    if (!form || !component || !dataset || !Cy_PIDFormBase::GetCanvas(component))
        return -1;
    const Cy_XString property = SelectForProperty(form, component, kGridDatasetType);
    if (property.IsEmpty())
        return -1;
    CTiObject* item = FirstSelectedItem(form, component);
    if (!item ||
        item->SetProperty(property.GetString(), Cy_Variant(Cy_XString(dataset->GetName())), port.UndoGroup(), 1, "",
                          nullptr) < 0)
        return -1;
    Cy_Variant result;
    if (component->CallMethod(Cy_XString("createFormat"), nullptr, 0, result) < 0)
        return -1;
    Cy_Variant formats;
    if (component->GetProperty(Cy_XString("formats"), formats) < 0)
        return -1;
    const Cy_XString text = formats.Deref().ToString();
    (void)form->OnUpdateProperty(Cy_XString("formats"), text);
    _xmlNode* element = item->GetNode();
    if (!element)
        return -1;
    _xmlNode* first = xmlFirstElementChild(element);
    _xmlNode* target = nullptr;
    if (!first)
        target = xmlNewChild(element, nullptr, reinterpret_cast<const xmlChar*>("Formats"), nullptr);
    else if (xmlStrcmp(first->name, reinterpret_cast<const xmlChar*>("Formats")) == 0)
        target = first;
    if (!target || !WriteFormats(target, text))
        return -1;
    port.RefreshPropertyRow(item, property.GetString());
    FinishBinding(form, item, port);
    return 0;
}

int BindInnerDataset(CQDPIDFormBase* form, Cy_Object* component, Cy_Object* dataset, DatasetBindingPort& port)
{
    if (!form || !component || !dataset || !Cy_PIDFormBase::GetCanvas(component))
        return -1;
    const Cy_XString property = SelectForProperty(form, component, kInnerDatasetType);
    if (property.IsEmpty())
        return -1;
    std::vector<std::pair<Cy_XString, Cy_XString>> pairs;
    if (!port.AskInnerBinding(component, dataset, pairs))
        return -1;
    CTiObject* item = FirstSelectedItem(form, component);
    if (!item ||
        item->SetProperty(property.GetString(), ObjectValue(dataset), port.UndoGroup(), 1, "", nullptr) != 0)
        return -1;
    port.RefreshPropertyRow(item, property.GetString());
    for (const auto& [name, value] : pairs) {
        const int type = port.PropertyRowType(name.GetString());
        if (type == kColumnType || type == kColumnListType)
            port.SetColumnList(name.GetString(), dataset);
        (void)item->SetProperty(name.GetString(), Cy_Variant(value), port.UndoGroup(), 1, "", nullptr);
        port.RefreshPropertyRow(item, name.GetString());
    }
    FinishBinding(form, item, port, true);
    return 0;
}

int OpenBindItemEditor(CQDPIDFormBase* form, Cy_Object* component, Cy_Object* dataset, const Cy_XString& column,
                       bool createMode, int x, int y, DatasetBindingPort& port)
{
    if (!form || !component || !dataset)
        return -1;
    BindItemEditorRequest request;
    request.form = form->GetFDLItem();
    if (port.FillsEditorLists()) {
        (void)ListBindableObjects(form, nullptr, Cy_XString(), request.objects);
        (void)ListDatasets(form, true, port, request.datasets);
    }
    request.dataset = Cy_XString(dataset->GetName());
    if (!column.IsEmpty())
        request.column = column;
    request.createMode = createMode;
    if (createMode) {
        // The enclosing form of the component (a tab's page hands over to
        // the tab's own parent).
        Cy_Object* at = component;
        while (at && !at->IsDerivedFrom(Cy_FormBase::_TypeCode())) {
            Cy_Object* parent = at->GetParentObject();
            if (parent && parent->IsInstanceOf("Tab"))
                parent = parent->GetParentObject();
            at = parent;
        }
        if (at && at != form)
            request.container = at;
        request.x = x;
        request.y = y;
    } else {
        CTiFDLItem* formItem = form->GetFDLItem();
        CTiObject* item = formItem ? formItem->FindObjectItem(component) : nullptr;
        if (item) {
            request.componentPath = item->GetDottedID();
        } else {
            Cy_XString path(component->GetName());
            for (Cy_Object* parent = component->GetParentObject(); parent && parent != form;
                 parent = parent->GetParentObject())
                path = Cy_XString(parent->GetName()) + "." + path;
            request.componentPath = path;
        }
    }
    _xmlNode* previous = port.RunBindItemEditor(request);
    if (!previous)
        return -1;
    (void)ReplaceBindItemsFromEditor(form->GetFDLItem(), previous, port, form);
    port.CommitUndoGroup();
    return 0;
}

int BindDatasetToComponent(CQDPIDFormBase* form, Cy_Object* component, Cy_Object* dataset, const Cy_XString& column,
                           DatasetBindingPort& port)
{
    if (!form || !component || !dataset)
        return -1;
    const int type = form->GetDatasetBindType(component);
    if (type & kBindTypeGrid)
        return BindGridDataset(form, component, dataset, port);
    if (type & kBindTypeInner)
        return BindInnerDataset(form, component, dataset, port);
    return OpenBindItemEditor(form, component, dataset, column, false, 0, 0, port);
}

}  // namespace lumide::formbindings
