// WriteCollectionProperty: a collection property of an application's
// engine object (a tray's "items") written back into the object's element
// after an edit, with its undo step. The collection is read through its
// child list (GetChildCount, GetChild or the child of each id), which
// every engine collection answers, whether or not it is an object array;
// each item is written with the rows the property grid shows whose value
// differs from the row's default, its id and its inner dataset.
//
// Only the collection's own element is replaced: other children of the
// object's element stay as they were.
#include "lumide/project/model/items/ItemBuilder.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <cstring>

namespace lumide::project {

namespace {

constexpr int kActionCollectionChanged = 4;

Cy_Object* CollectionItem(Cy_Object* collection, int index)
{
    if (Cy_Object* item = collection->GetChild(index))
        return item;
    const char* id = collection->GetChildObjectID(index);
    return id ? collection->GetChildObject(id) : nullptr;
}

// The text a row's value is written as, booleans as "true" and "false"
// as the rows' defaults are; false when nothing is written (no value, an
// empty text, an object without a text of its own such as a dataset or
// a style).
bool ValueText(const _MAP_OBJPROP_INFO& row, const Cy_Variant& value, Cy_XString& text)
{
    if (value.IsEmptyOrNull())
        return false;
    if (Cy_Object* object = value.ToObject()) {
        if (object->IsDerivedFrom("Dataset") || !object->ConvToString(text))
            return false;
        if (std::strncmp(text.GetString() ? text.GetString() : "", "[object ", 8) == 0)
            return false;
    } else if (value.GetTag() == CY_VT_BOOLEAN || row.info.typeCode == CY_VT_BOOLEAN) {
        text = value.ToInt32() ? "true" : "false";
    } else {
        text = value.ToString();
    }
    return !text.IsEmpty();
}

// The element of the old collection that stood for the item: of its
// type name and id.
_xmlNode* OldItemElement(_xmlNode* old, const char* typeName, const char* id)
{
    for (_xmlNode* child = old ? old->children : nullptr; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || CompareStrNoCase(reinterpret_cast<const char*>(child->name), typeName) != 0)
            continue;
        xmlChar* value = xmlGetProp(child, reinterpret_cast<const xmlChar*>("id"));
        const bool same = CompareStr(value ? reinterpret_cast<const char*>(value) : "", id ? id : "") == 0;
        xmlFree(value);
        if (same)
            return child;
    }
    return nullptr;
}

void WriteItem(Cy_Object* item, const char* id, _xmlNode* collection, _xmlNode* old)
{
    const char* typeName = item->GetTypeName();
    _xmlNode* element = xmlNewChild(collection, nullptr, reinterpret_cast<const xmlChar*>(typeName ? typeName : "Item"),
                                    nullptr);
    if (!element)
        return;
    const Cy_ObjectMapPtr map = GetDerivedPropertyMap(item);
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (!row || !row->item.name || !isVisibleProp(&row, false))
            continue;
        Cy_Variant value;
        Cy_XString text;
        if (item->GetProperty(Cy_XString(row->item.name), value) < 0 || !ValueText(*row, value, text))
            continue;
        if (CompareStr(text, row->info.defaultText ? row->info.defaultText : "") == 0)
            continue;
        SetAttributeText(element, row->item.name, text);
    }
    if (id && *id)
        SetAttributeText(element, "id", id);
    // An item's own dataset (a tray popup menu's rows) is its "Dataset"
    // child, which gives the dataset back as the property of its id when
    // the item is read again.
    // An item the engine read without its dataset keeps the stored one.
    if (auto* dataset = dynamic_cast<Cy_Dataset*>(GetInnerDataset(item, nullptr))) {
        _xmlNode* child = xmlNewChild(element, nullptr, reinterpret_cast<const xmlChar*>("Dataset"), nullptr);
        Cy_XmlNode node(child);
        if (child && dataset->SaveDOM(&node, 0) < 0) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        }
    } else if (_xmlNode* stored = FirstChildNamed(OldItemElement(old, typeName ? typeName : "Item", id), "Dataset")) {
        if (_xmlNode* copy = xmlDocCopyNode(stored, element->doc, 1); copy && !xmlAddChild(element, copy))
            xmlFreeNode(copy);
    }
}

} // namespace

bool ItemBuilder::WriteCollectionProperty(CTiObject* object, const char* property, CTiUndoItem* undo, int area)
{
    _xmlNode* element = object ? object->GetNode() : nullptr;
    Cy_Object* engine = object ? object->GetObject() : nullptr;
    if (!element || !engine || !property || !*property)
        return false;
    Cy_Variant value;
    if (engine->GetProperty(Cy_XString(property), value) < 0 && !value.IsEmptyOrNull() && !value.ToObject())
        return false;
    Cy_Object* collection = value.ToObject();
    const char* name = collection ? collection->GetTypeName() : nullptr;
    if (!name || !*name)
        return false;

    // The state before: the old collection element (none when there was
    // none), copied under a root of a scratch document. The undo step
    // holds the element itself, which its replay puts back as the
    // object's contents.
    Cy_ObjectPtrT<Cy_XmlDoc> scratch(new Cy_XmlDoc);
    if (!scratch->CreateLibXml2() || !scratch->GetRootNode())
        return false;
    _xmlNode* before = nullptr;
    if (_xmlNode* old = FirstChildNamed(element, name)) {
        before = xmlDocCopyNode(old, scratch->GetDocument(), 1);
        if (!before || !xmlAddChild(scratch->GetRootNode(), before)) {
            xmlFreeNode(before);
            return false;
        }
    }
    while (_xmlNode* stale = FirstChildNamed(element, name)) {
        xmlUnlinkNode(stale);
        xmlFreeNode(stale);
    }
    _xmlNode* written = xmlNewChild(element, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
    if (!written)
        return false;
    SetAttributeText(written, "id", property);
    for (int i = 0; i < collection->GetChildCount(); ++i)
        if (Cy_Object* item = CollectionItem(collection, i))
            WriteItem(item, collection->GetChildObjectID(i), written, before);
    if (undo)
        undo->Add(static_cast<__qd_act_area>(area), static_cast<__qd_action_basic>(kActionCollectionChanged), engine, 0,
                  before, written, -1);
    return true;
}

} // namespace lumide::project
