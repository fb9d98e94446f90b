// The element writers of object-valued properties (FormCollections.h).
#include "lumide/formdesigner/edits/FormCollections.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_ItemCollection.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>

namespace lumide::formcollections {

namespace {

// Rewrites the child elements that hold an object-valued property, so that a component's XML
// matches the state of its engine objects. The three writers at the end share one sequence: read
// the value, copy an existing element into a scratch document, remove old elements, append a new
// one, fill it from a property map and hand both to the recorder. The order matters, because
// removal frees nodes and the record needs the finished element. The two array writers then read
// the property again and set it on the engine object. The helpers before them keep no state
// between calls.
const char* Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// The element name of an engine object: its class's registered name, else
// its type name.
Cy_XString ElementNameOf(Cy_Object* object)
{
    // A null object passes through both steps and yields an empty name, so callers need no check
    // of their own.
    Cy_ClassObjectBase* kind = object ? object->GetClassObjectBase() : nullptr;
    const Cy_XString name = kind ? GetObjectClassName(kind, 0) : Cy_XString();
    if (!name.IsEmpty())
        return name;
    return Cy_XString(object && object->GetTypeName() ? object->GetTypeName() : "");
}

bool SameId(_xmlNode* element, const char* name)
{
    // A missing id counts as an empty one, and case is ignored: "Title" matches "title".
    const char* id = Cy_XmlNode(element).GetAttrStr("id");
    return CompareStrNoCase(id ? id : "", name ? name : "") == 0;
}

_xmlNode* FirstChildNamed(_xmlNode* parent, const char* name)
{
    // Only direct children are looked at, and the name must match in case, unlike the ids in
    // SameId.
    for (_xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child))
        if (std::strcmp(reinterpret_cast<const char*>(child->name), name) == 0)
            return child;
    return nullptr;
}

// The text of a plain value; empty for objects, empty and null.
Cy_XString ValueText(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) < 0)
        return Cy_XString();
    // The tag is tested behind any reference, so a reference to an object or array is left out
    // too.
    const Cy_Variant& plain = value.Deref();
    if (plain.IsEmptyOrNull() || plain.GetTag() == CY_VT_OBJECT || plain.GetTag() == CY_VT_ARRAY)
        return Cy_XString();
    return plain.ToString();
}

// The grid's shown rows of the map, as attributes of the element: only
// values that differ from their defaults when withDefaults is off, no
// style rows then either, and never "items" when skipItems.
void WriteAttributes(_xmlNode* element, Cy_Object* object, const Cy_ObjectMapPtr& map, bool compareDefaults,
                     bool skipItems)
{
    Cy_XmlNode node(element);
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (!row || !row->item.name || !isVisibleProp(&row, false))
            continue;
        // AppendElement has already written the id, from the property's or the entry's name; a row
        // of the map must not overwrite it.
        if (CompareStrNoCase(row->item.name, "id") == 0)
            continue;
        if (skipItems && CompareStrNoCase(row->item.name, "items") == 0)
            continue;
        // WriteStyle puts the composed style into one attribute for these callers, so single style
        // rows would state it twice.
        if (compareDefaults && (row->info.flags & TI_PROP_STYLE))
            continue;
        const Cy_XString text = ValueText(object, row->item.name);
        // Empty text stands for a failed read, an object or a value that is really empty; none of
        // them gets an attribute.
        if (text.IsEmpty())
            continue;
        // The comparison is on text, not on value: with the default "0", a value "0" is left out
        // but "0.0" is written. A row without default text is written whenever it has a value.
        if (compareDefaults && row->info.defaultText && std::strcmp(Text(text), row->info.defaultText) == 0)
            continue;
        (void)node.SetAttrStr(row->item.name, Text(text));
    }
}

// A visual object's composed style of every pseudo state, written even
// when empty.
void WriteStyle(_xmlNode* element, Cy_Object* object)
{
    if (!CyObjectAs<Cy_VisualObject>(object))
        return;
    // The holder is a temporary wrapper, needed only because the composed style is asked of a
    // CTiObject and not of the engine object.
    Cy_ObjectPtrT<CTiObject> holder(new CTiObject(nullptr, nullptr, nullptr, "", 0, object, 0));
    (void)Cy_XmlNode(element).SetAttrStr("style", Text(holder->GetComposedStyle()));
}

_xmlNode* AppendElement(_xmlNode* parent, const char* name, const char* id)
{
    _xmlNode* element = Cy_XmlNode(parent).AppendChild(name);
    if (element)
        (void)Cy_XmlNode(element).SetAttrStr("id", id ? id : "");
    return element;
}

// The common start: the property's value read from the item.
bool ReadValue(CTiObject* item, const char* name, Cy_Variant& value)
{
    if (!item || !item->GetNode() || !name)
        return false;
    if (item->GetProperty(name, value, "") < 0) {
        // A failed read is still accepted when it left an object, or nothing at all; the caller's
        // own test for an object then decides. A failure that left plain text or a number ends the
        // write.
        const Cy_Variant& read = value.Deref();
        if (!read.IsEmptyOrNull() && read.GetTag() != CY_VT_OBJECT)
            return false;
    }
    return true;
}

// The scratch copy of the first child of that name, for the record.
struct Scratch {
    // Owns the copy, so the copy is valid only while this Scratch lives. The writers keep it on
    // their stack until RecordContents has returned.
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    // Stays null when the component has no child of that name, which the recorder receives as
    // "none before".
    _xmlNode* copy = nullptr;
    Scratch(_xmlNode* component, const char* name)
    {
        doc = new Cy_XmlDoc();
        if (!doc || !doc->LoadXML("<Contents/>", 11))
            return;
        if (_xmlNode* first = FirstChildNamed(component, name))
            if (xmlNodePtr copied = xmlDocCopyNode(first, doc->GetRootNode()->doc, 1))
                copy = xmlAddChild(doc->GetRootNode(), copied);
    }
};

// From the first child of that name on, the first element whose id is the
// property's name goes.
void RemoveFirstWithId(_xmlNode* component, const char* elementName, const char* name)
{
    // The walk starts at the first child of that name but then visits siblings of every name; the
    // id alone decides.
    for (_xmlNode* child = FirstChildNamed(component, elementName); child; child = xmlNextElementSibling(child))
        if (SameId(child, name)) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
            // The loop must end here, since stepping on would read the freed node.
            return;
        }
}

Cy_ObjectMapPtr ClassMap(Cy_PlatformGlobal* global, const char* className)
{
    // Null without an engine, a class name or a registered class; the writers then fall back to
    // the entry's derived map.
    Cy_ClassObjectBase* kind = global && className ? global->GetClassObjectManager().Find(className) : nullptr;
    return kind ? GetObjPropertyMap(kind) : Cy_ObjectMapPtr();
}

// The engine object takes the property's value read again, as after an
// edit of its collection.
void SetEngineProperty(CTiObject* item, Cy_Object* target, const char* name)
{
    Cy_Variant again;
    if (target && item->GetProperty(name, again, "") >= 0)
        (void)target->SetProperty(Cy_XString(name), again);
}

}  // namespace

int WriteSubObjectElement(CTiObject* item, const char* name, CollectionsRecorder& recorder)
{
    Cy_Variant value;
    if (!ReadValue(item, name, value))
        return 0;
    Cy_Object* object = value.Deref().ToObject();
    // Returning here leaves the component's element untouched, as nothing has been removed yet.
    if (!object)
        return 0;
    _xmlNode* component = item->GetNode();
    const Cy_XString type = ElementNameOf(object);
    // Has to come before the removal, which frees the nodes.
    Scratch before(component, Text(type));
    RemoveFirstWithId(component, Text(type), name);
    _xmlNode* element = AppendElement(component, Text(type), name);
    if (!element)
        return 0;
    WriteAttributes(element, object, GetDerivedPropertyMap(object), true, false);
    WriteStyle(element, object);
    // Recorded only after attributes and style are in place, so the recorder sees the complete
    // element.
    recorder.RecordContents(item->GetObject(), before.copy, element);
    // The value read again is the sub-object itself: handing it to the
    // sub-object under the property's name would only make the object
    // hold itself (a cycle that is never freed), so it is not assigned.
    return 1;
}

int WriteObjectArrayElement(CTiObject* item, const char* name, Cy_PlatformGlobal* global, CollectionsRecorder& recorder)
{
    Cy_Variant value;
    if (!ReadValue(item, name, value))
        return 0;
    auto* array = CyObjectAs<Cy_ObjectArrayObject>(value.Deref().ToObject());
    if (!array)
        return 0;
    _xmlNode* component = item->GetNode();
    const Cy_XString type = ElementNameOf(array);
    Scratch before(component, Text(type));
    RemoveFirstWithId(component, Text(type), name);
    _xmlNode* holder = AppendElement(component, Text(type), name);
    if (!holder)
        return 0;
    // A plain object array has no item class; its entries are then named by their own types.
    auto* collection = dynamic_cast<Cy_ItemCollection*>(array);
    const char* itemClass = collection ? collection->GetItemTypeName() : nullptr;
    const Cy_ObjectMapPtr map = ClassMap(global, itemClass);
    for (int i = 0; i < array->GetSize(); ++i) {
        Cy_Object* entry = array->GetObjectAt(i);
        // Null entries leave no placeholder: three slots with the middle one null give two
        // elements.
        if (!entry)
            continue;
        // Held as a std::string because the name from ElementNameOf is a temporary that ends with
        // this statement.
        const std::string elementName = itemClass ? itemClass : Text(ElementNameOf(entry));
        _xmlNode* element = AppendElement(holder, elementName.c_str(), entry->GetName());
        // Ends the loop but not the write: the entries made so far are still recorded.
        if (!element)
            break;
        WriteAttributes(element, entry, map ? map : GetDerivedPropertyMap(entry), true, false);
        WriteStyle(element, entry);
    }
    recorder.RecordContents(item->GetObject(), before.copy, holder);
    SetEngineProperty(item, item->GetObject(), name);
    return 1;
}

int WriteItemsElement(CTiObject* item, const char* name, Cy_PlatformGlobal* global, CollectionsRecorder& recorder)
{
    Cy_Variant value;
    if (!ReadValue(item, name, value))
        return 0;
    auto* array = CyObjectAs<Cy_ObjectArrayObject>(value.Deref().ToObject());
    if (!array)
        return 0;
    _xmlNode* component = item->GetNode();
    const Cy_XString type = ElementNameOf(array);
    Scratch before(component, Text(type));
    // The collection is the element's whole content.
    while (_xmlNode* child = xmlFirstElementChild(component)) {
        // Unlinking comes first because xmlFreeNode does not detach the node, and the parent would
        // keep a pointer to freed memory.
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    _xmlNode* holder = AppendElement(component, Text(type), name);
    if (!holder)
        return 0;
    auto* collection = dynamic_cast<Cy_ItemCollection*>(array);
    const char* itemClass = collection ? collection->GetItemTypeName() : nullptr;
    // An exact match on the item class name; a collection declared with a derived class is handled
    // as an ordinary one.
    const bool animations = itemClass && std::strcmp(itemClass, Cy_Animation::_TypeName()) == 0;
    // Animations in one collection can differ in class, so no map is shared and each entry looks
    // up its own below.
    const Cy_ObjectMapPtr shared = animations ? Cy_ObjectMapPtr() : ClassMap(global, itemClass);
    for (int i = 0; i < array->GetSize(); ++i) {
        Cy_Object* entry = array->GetObjectAt(i);
        if (!entry)
            continue;
        const std::string elementName = animations || !itemClass ? Text(ElementNameOf(entry)) : itemClass;
        _xmlNode* element = AppendElement(holder, elementName.c_str(), entry->GetName());
        if (!element)
            break;
        Cy_ObjectMapPtr map = animations ? ClassMap(global, elementName.c_str()) : shared;
        if (!map)
            map = GetDerivedPropertyMap(entry);
        // Defaults are not compared here: a value "0" with the default "0" is written, where a
        // sub-object would omit it. For animations "items" is skipped, as the nested element below
        // takes that id.
        WriteAttributes(element, entry, map, false, animations);
        // A transition animation keeps its property items inside it; other
        // animations' items are not written.
        auto* transition = animations ? CyObjectAs<Cy_TransitionAnimation>(entry) : nullptr;
        Cy_Variant inner;
        auto* props = transition && entry->GetProperty(Cy_XString("items"), inner) >= 0
                          ? CyObjectAs<Cy_ObjectArrayObject>(inner.Deref().ToObject())
                          : nullptr;
        // Null for other animations, a failed read or a value that is no object array. An empty
        // array does go on and gets a nested element without children.
        if (!props)
            continue;
        _xmlNode* nested = AppendElement(element, Text(ElementNameOf(props)), "items");
        for (int j = 0; nested && j < props->GetSize(); ++j) {
            Cy_Object* prop = props->GetObjectAt(j);
            if (!prop)
                continue;
            _xmlNode* entryElement = AppendElement(nested, Text(ElementNameOf(prop)), prop->GetName());
            // Leaves only the inner loop; the remaining animations are still written.
            if (!entryElement)
                break;
            WriteAttributes(entryElement, prop, GetDerivedPropertyMap(prop), false, false);
        }
    }
    recorder.RecordContents(item->GetObject(), before.copy, holder);
    // Follows the record, so the recorder is called before the engine object is given the
    // collection again.
    SetEngineProperty(item, item->GetObject(), name);
    return 1;
}

}  // namespace lumide::formcollections
