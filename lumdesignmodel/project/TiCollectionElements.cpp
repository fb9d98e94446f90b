// The stored form of collection properties (TiCollectionElements_p.h).
#include "project/TiCollectionElements_p.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <libxml/tree.h>

#include <vector>

namespace TiCollectionElementsParts {

constexpr uint32_t kNotStored = TI_PROP_READONLY | TI_PROP_STYLE;

// The member's name is stored as its "id"; a "name" property that only
// mirrors it is not stored again.
bool IsIdentity(const char* property, const Cy_XString& text, Cy_Object* member)
{
    if (CompareStrNoCase(property, "id") == 0)
        return true;
    return CompareStrNoCase(property, "name") == 0 && CompareStr(text, GetElementName(member)) == 0;
}

bool IdIs(_xmlNode* element, const char* id)
{
    return CompareStr(Cy_XmlNode(element).GetAttrStr("id"), id ? id : "") == 0;
}

_xmlNode* ChildWithId(_xmlNode* parent, const char* id)
{
    for (int i = 0, count = TiElementChildCount(parent); i < count; ++i)
        if (_xmlNode* child = TiElementChildAt(parent, i); IdIs(child, id))
            return child;
    return nullptr;
}

// The format element the owner shows: its "formatid", else "default".
_xmlNode* ChosenFormat(_xmlNode* formats, Cy_Object* owner)
{
    Cy_Variant id;
    Cy_XString chosen;
    if (owner && owner->GetProperty(Cy_XString("formatid"), id) >= 0 && !id.Deref().IsEmptyOrNull())
        chosen = id.Deref().ToString();
    _xmlNode* fallback = nullptr;
    for (int i = 0, count = TiElementChildCount(formats); i < count; ++i) {
        _xmlNode* format = TiElementChildAt(formats, i);
        const Cy_XString own = Cy_XmlNode(format).GetAttrStr("id");
        if (!chosen.IsEmpty() && CompareStrNoCase(own, chosen) == 0)
            return format;
        if (!fallback && CompareStrNoCase(own, "default") == 0)
            fallback = format;
    }
    return fallback;
}

// Where a container is looked for and added.
_xmlNode* ContainerParent(_xmlNode* component, Cy_Object* owner)
{
    if (_xmlNode* formats = TiFindChild(component, "Formats"))
        if (_xmlNode* format = ChosenFormat(formats, owner))
            return format;
    return component;
}

Cy_XString TextOf(Cy_Object* object, const char* name, bool& plain)
{
    Cy_Variant value;
    plain = object && object->GetProperty(Cy_XString(name), value) >= 0 && value.Deref().GetTag() != CY_VT_OBJECT;
    return plain && !value.Deref().IsEmptyOrNull() ? value.Deref().ToString() : Cy_XString();
}

// Sets the member's stored values on its element: an attribute it holds
// follows the member, a value it lacks is added when it differs from the
// fresh member's.
void WriteMember(_xmlNode* element, Cy_Object* member)
{
    Cy_ClassObjectBase* kind = member->GetClassObjectBase();
    Cy_ObjectPtr made(kind ? kind->CreateInstanceObject() : nullptr);
    Cy_Object* fresh = made.Get();
    Cy_XmlNode node(element);
    Cy_ObjectMapPtr map = member->GetObjPropertyMap();
    for (int i = 0, count = CyObjMapCount(map); i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (!row || !row->item.name || (row->info.flags & kNotStored))
            continue;
        bool plain = false;
        const Cy_XString text = TextOf(member, row->item.name, plain);
        if (!plain || IsIdentity(row->item.name, text, member))
            continue;
        if (xmlHasProp(element, BAD_CAST row->item.name)) {
            if (CompareStr(node.GetAttrStr(row->item.name), text) != 0)
                node.SetAttrStr(row->item.name, text);
            continue;
        }
        bool freshPlain = false;
        const Cy_XString initial = TextOf(fresh, row->item.name, freshPlain);
        if (fresh && (!freshPlain || CompareStr(initial, text) != 0))
            node.SetAttrStr(row->item.name, text);
    }
}

Cy_XString ClassNameOf(Cy_Object* object)
{
    Cy_ClassObjectBase* kind = object->GetClassObjectBase();
    const Cy_XString name = kind ? GetObjectClassName(kind, 0) : Cy_XString();
    return name.IsEmpty() ? Cy_XString(object->GetTypeName()) : name;
}

_xmlNode* NewMemberElement(_xmlNode* container, Cy_Object* member)
{
    _xmlNode* element = xmlNewDocNode(container->doc, nullptr, BAD_CAST ClassNameOf(member).GetString(), nullptr);
    if (!element)
        return nullptr;
    Cy_XmlNode(element).SetAttrStr("id", GetElementName(member));
    WriteMember(element, member);
    return element;
}

// Puts element right after previous (first among the element children
// without one), moving it only when it is not already there.
void PlaceAfter(_xmlNode* container, _xmlNode* previous, _xmlNode* element)
{
    if (previous) {
        _xmlNode* next = xmlNextElementSibling(previous);
        if (next != element)
            xmlAddNextSibling(previous, element);
        return;
    }
    _xmlNode* first = xmlFirstElementChild(container);
    if (first == element)
        return;
    if (first)
        xmlAddPrevSibling(first, element);
    else
        xmlAddChild(container, element);
}

// A single part (a chart's legend, say): its element keeps what it holds
// and takes the part's changed values; a part not stored yet gets one.
_xmlNode* WritePart(_xmlNode* component, Cy_Object* owner, const char* property, _xmlNode* element, Cy_Object* part)
{
    if (element) {
        WriteMember(element, part);
        return element;
    }
    _xmlNode* made = xmlNewDocNode(component->doc, nullptr, BAD_CAST ClassNameOf(part).GetString(), nullptr);
    if (!made)
        return nullptr;
    Cy_XmlNode(made).SetAttrStr("id", property);
    WriteMember(made, part);
    xmlAddChild(ContainerParent(component, owner), made);
    return made;
}

}  // namespace TiCollectionElementsParts

using namespace TiCollectionElementsParts;

_xmlNode* TiFindPropertyElement(_xmlNode* component, Cy_Object* owner, const char* property)
{
    if (!component || !property)
        return nullptr;
    return ChildWithId(ContainerParent(component, owner), property);
}

_xmlNode* TiWritePropertyElement(_xmlNode* component, Cy_Object* owner, const char* property,
                                 const Cy_XString& containerName, Cy_Object* value)
{
    if (!component || !property || !*property)
        return nullptr;
    _xmlNode* container = TiFindPropertyElement(component, owner, property);
    auto* collection = dynamic_cast<Cy_ObjectArrayObject*>(value);
    if (value && !collection)
        return WritePart(component, owner, property, container, value);
    if (!collection || collection->GetCount() == 0) {
        if (container) {
            xmlUnlinkNode(container);
            xmlFreeNode(container);
        }
        return nullptr;
    }
    if (!container) {
        container = xmlNewDocNode(component->doc, nullptr,
                                  BAD_CAST(containerName.IsEmpty() ? ClassNameOf(collection) : containerName).GetString(),
                                  nullptr);
        if (!container)
            return nullptr;
        Cy_XmlNode(container).SetAttrStr("id", property);
        xmlAddChild(ContainerParent(component, owner), container);
    }
    // Each stored element serves one member: two members may share a name.
    std::vector<_xmlNode*> unused;
    for (_xmlNode* child = xmlFirstElementChild(container); child; child = xmlNextElementSibling(child))
        unused.push_back(child);
    _xmlNode* previous = nullptr;
    for (int i = 0; i < collection->GetCount(); ++i) {
        Cy_Object* member = collection->GetObjectAt(i);
        if (!member)
            continue;
        _xmlNode* element = nullptr;
        for (auto it = unused.begin(); it != unused.end(); ++it)
            if (IdIs(*it, GetElementName(member))) {
                element = *it;
                unused.erase(it);
                break;
            }
        if (element)
            WriteMember(element, member);
        else if (!(element = NewMemberElement(container, member)))
            continue;
        PlaceAfter(container, previous, element);
        previous = element;
    }
    for (_xmlNode* gone : unused) {
        xmlUnlinkNode(gone);
        xmlFreeNode(gone);
    }
    return container;
}
