// InnerDatasets.h: the inner dataset's contents edit and the rewriting of
// dataset references in layouts.
#include "lumide/formdesigner/bindings/InnerDatasets.h"
#include "lumide/formdesigner/bindings/DatasetBinding.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::formbindings {

namespace InnerDatasetsDetail {

constexpr int kInnerDatasetTypeCode = 107;
constexpr uint32_t kInnerDatasetFlags = 0x2000;
constexpr int kContentsAction = 6;
constexpr char kInnerDatasetId[] = "innerdataset";

std::string Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

std::string Attr(_xmlNode* element, const char* name)
{
    xmlChar* value = element ? xmlGetProp(element, reinterpret_cast<const xmlChar*>(name)) : nullptr;
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

bool Named(_xmlNode* element, const char* name)
{
    return element && element->type == XML_ELEMENT_NODE &&
           CompareStrNoCase(reinterpret_cast<const char*>(element->name), name) == 0;
}

_xmlNode* ChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (Named(child, name))
            return child;
    return nullptr;
}

// The object's element, through its project object; the design form's is
// the form item's own.
_xmlNode* ElementOf(CTiFDLItem* form, Cy_Object* object)
{
    if (!form || !object)
        return nullptr;
    if (object->IsInstanceOf(Cy_PIDFormBase::_TypeCode()))
        return form->GetNode();
    CTiObject* item = form->FindObjectItem(object);
    return item ? item->GetNode() : nullptr;
}

bool HasInnerDatasetRow(Cy_Object* object)
{
    Cy_Object* top = GetSuperObject(object);
    const _MAP_OBJPROP_INFO* row = top ? CTiObject::FindPropInfo(top, "innerdataset") : nullptr;
    return row && row->info.flags == kInnerDatasetFlags && row->info.typeCode == kInnerDatasetTypeCode;
}

// The object's entry in a layout: the child of its element's name and id,
// or for a form the layout itself.
_xmlNode* EntryIn(_xmlNode* layout, _xmlNode* element, const std::string& id)
{
    const char* tag = reinterpret_cast<const char*>(element->name);
    if (CompareStrNoCase(tag, "Form") == 0)
        return layout;
    for (_xmlNode* child = xmlFirstElementChild(layout); child; child = xmlNextElementSibling(child))
        if (Named(child, tag) && Attr(child, "id") == id)
            return child;
    return nullptr;
}

int Rewrite(CTiFDLItem* form, int mode, Cy_Object* object, const std::string& oldRef, const std::string& newRef,
            const Cy_XString& newId, DatasetReferencePort& port, int depth)
{
    if (!object || depth > kMaxFdlDepth)
        return 0;
    // The children first; in mode 0 their finds count for the whole walk.
    int children = 0;
    if (object->IsInstanceOf(Cy_FormBase::_TypeCode())) {
        auto* container = static_cast<Cy_FormBase*>(object);
        for (int i = 0; i < container->GetComponentObjectCount(); ++i) {
            const int found = Rewrite(form, mode, container->GetComponentObject(i), oldRef, newRef, newId, port,
                                      depth + 1);
            if (mode == 1 && found)
                return 1;
            children |= found;
        }
    }
    if (!HasInnerDatasetRow(object))
        return children;
    _xmlNode* element = ElementOf(form, object);
    Cy_Object* parent = object->GetParentObject();
    _xmlNode* parentElement = ElementOf(form, parent);
    if (!element || !parentElement || element == parentElement)
        return children;
    const std::string id = object->GetName() ? object->GetName() : "";
    bool found = false;
    for (_xmlNode* layout = GetChildLayoutNode(parentElement, 0); layout; layout = xmlNextElementSibling(layout)) {
        if (!Named(layout, "Layout"))
            continue;
        _xmlNode* entry = EntryIn(layout, element, id);
        if (entry && Attr(entry, "innerdataset") == oldRef) {
            found = true;
            if (mode == 0) {
                port.WillRewrite(parent, layout);
                (void)xmlSetProp(entry, reinterpret_cast<const xmlChar*>("innerdataset"),
                                 reinterpret_cast<const xmlChar*>(newRef.c_str()));
            }
        }
        if (mode == 1)
            break;
    }
    if (!found)
        return children;
    if (mode == 0 && port.ShownObject() == object && Text(port.ShownInnerDataset()) == oldRef.substr(1))
        port.ShowInnerDataset(newId);
    return 1;
}

// The element's attributes and children replaced by copies of source's.
void CopyContents(_xmlNode* target, _xmlNode* source)
{
    while (_xmlNode* child = target->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    while (target->properties)
        (void)xmlRemoveProp(target->properties);
    for (xmlAttr* attr = source->properties; attr; attr = attr->next) {
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<_xmlNode*>(attr));
        (void)xmlSetProp(target, attr->name, value);
        xmlFree(value);
    }
    for (_xmlNode* child = source->children; child; child = child->next)
        if (_xmlNode* copy = xmlDocCopyNode(child, target->doc, 1); copy && !xmlAddChild(target, copy))
            xmlFreeNode(copy);
}

}  // namespace InnerDatasetsDetail

using namespace InnerDatasetsDetail;

int ListColumnIds(_xmlNode* dataset, std::vector<Cy_XString>& out)
{
    out.clear();
    _xmlNode* info = ChildNamed(dataset, "ColumnInfo");
    for (_xmlNode* column = info ? xmlFirstElementChild(info) : nullptr; column; column = xmlNextElementSibling(column))
        if (Named(column, "Column"))
            if (const std::string id = InnerDatasetsDetail::Attr(column, "id"); !id.empty())
                out.emplace_back(id.c_str());
    return int(out.size());
}

int RewriteDatasetReferences(CTiFDLItem* form, int mode, Cy_Object* object, const Cy_XString& oldId,
                             const Cy_XString& newId, DatasetReferencePort& port)
{
    return Rewrite(form, mode, object, "@" + InnerDatasetsDetail::Text(oldId), "@" + InnerDatasetsDetail::Text(newId), newId, port, 0);
}

int EditInnerDataset(CTiFDLItem* form, Cy_Object* component, const Cy_XString& property, InnerDatasetPort& port)
{
    if (!form || !component || property.IsEmpty())
        return 0;
    const _MAP_OBJPROP_INFO* row = CTiObject::FindPropInfo(component, property.GetString());
    if (!row || row->info.typeCode != kInnerDatasetTypeCode)
        return 0;
    CTiObject* item = form->FindObjectItem(component);
    _xmlNode* element = item ? item->GetNode() : nullptr;
    if (!GetChildLayoutNode(form->GetNode(), 0) || !element)
        return 0;
    _xmlNode* dataset = ChildNamed(element, "Dataset");
    _xmlNode* result = nullptr;
    if (!port.EditContents(component, element, dataset, result))
        return 1;
    if (!result)
        return 0;
    // The record holds the content before (nothing when there was no
    // `Dataset`, so that Undo takes the child away again) and after.
    const bool made = !dataset;
    _xmlNode* before = dataset ? xmlCopyNode(dataset, 1) : nullptr;
    if (made)
        dataset = xmlNewChild(element, nullptr, reinterpret_cast<const xmlChar*>("Dataset"), nullptr);
    if (!dataset || (!made && !before)) {
        xmlFreeNode(before);
        return 0;
    }
    CopyContents(dataset, result);
    // The engine finds a component's inner dataset by this id only: under
    // any other id every edit would make another one.
    (void)xmlSetProp(dataset, reinterpret_cast<const xmlChar*>("id"), reinterpret_cast<const xmlChar*>(kInnerDatasetId));
    if (CTiUndoItem* group = port.UndoGroup())
        (void)group->Add(1, __qd_action_design{kContentsAction}, component, 0, before, dataset);
    xmlFreeNode(before);

    // In the ordinary mode the property takes the dataset below, recorded,
    // so the record holds the value it had before.
    const bool ordinary = port.PropertyGridMode() == 0 && !port.IsNonDefaultLayoutShown();
    Cy_XmlNode datasetNode(dataset);
    Cy_Object* inner = GetInnerDataset(component, property.GetString());
    if (!inner)
        inner = CreateInnerDataset(component, &datasetNode, ordinary ? nullptr : property.GetString());
    if (!inner)
        return 0;
    const Cy_XString name(inner->GetName());
    if (port.PropertyGridMode() == 4) {
        (void)port.StoreInitValue(item, property, name);
    } else if (port.IsNonDefaultLayoutShown()) {
        (void)port.StoreLayoutValue(item, property, name);
    } else if (item->SetProperty(property.GetString(), ObjectValue(inner), port.UndoGroup(), 1, "", nullptr) < 0) {
        (void)component->DeleteChild(inner);
        return 0;
    }
    std::vector<Cy_XString> columns;
    if (ordinary) {
        (void)ListColumnIds(dataset, columns);
        for (const Cy_XString& id : columns)
            if (CTiObject::FindPropInfo(component, id.GetString()))
                (void)item->SetProperty(id.GetString(), Cy_Variant(id), port.UndoGroup(), 1, "", nullptr);
    }
    port.CommitUndoGroup();
    port.RefreshPropertyRow(property.GetString());
    for (const Cy_XString& id : columns)
        port.RefreshPropertyRow(id.GetString());
    port.UpdateSourceFromDesign();
    return 1;
}

}  // namespace lumide::formbindings
