// The update entry objects: their property tables, their loading from the
// update section and the lookups by type.
#include "lumcore/PlatformLib/Update/Cy_UpdateItem.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <array>

// Turns the element tree of an update section into nested objects and answers lookups on them.
// Each OnCreate above Cy_Resource first runs Cy_Object::OnCreate on its own element, then has
// LoadChildren create the next level, whose OnCreate goes one level deeper until Cy_Resource ends
// the descent. Children are stored through Append, which makes a level's list only when its first
// child arrives, so a null list means no entries. The lookups share FindByType, and a caller
// narrows down by system type, then OS type, then device type.
CY_IMPLEMENT_TYPE(Cy_Resource, Cy_Object, "Resource")
CY_IMPLEMENT_TYPE(Cy_ResourceArrayObject, Cy_ObjectArrayObject, "ResourceArray")
CY_IMPLEMENT_TYPE(Cy_Device, Cy_Object, "Device")
CY_IMPLEMENT_TYPE(Cy_DeviceArrayObject, Cy_ObjectArrayObject, "DeviceArray")
CY_IMPLEMENT_TYPE(Cy_OSItem, Cy_Object, "OSItem")
CY_IMPLEMENT_TYPE(Cy_OSItemArrayObject, Cy_ObjectArrayObject, "OSItemArray")
CY_IMPLEMENT_TYPE(Cy_UpdateItem, Cy_Object, "UpdateItem")
CY_IMPLEMENT_TYPE(Cy_UpdateItemArrayObject, Cy_ObjectArrayObject, "UpdateItemArray")

const char* CyUpdateOsVersion()
{
    // Matched against entry types, this text equals an entry typed "unknown" in any letter case,
    // since FindByType ignores case.
    return "UNKNOWN";
}

namespace {

int32_t GetText(const Cy_XString& member, Cy_Variant& out)
{
    out = member;
    return 0;
}

// Any value is taken as its text and the answer is 0, so a malformed version or URL is not
// rejected here.
int32_t SetText(Cy_XString& member, const Cy_Variant& value)
{
    member = value.ToString();
    return 0;
}

// Every entry property is a readable and writable text member of group 8,
// its help text the name followed by " property".
template <auto Member>
constexpr _MAP_OBJPROP_INFO TextRow(const char* name, const char* helpText, int32_t typeCode)
{
    // The row is built with the member bound at compile time, so one GetText and SetText pair
    // serves every property of the four classes. The type code is filled in afterwards because it
    // differs from row to row.
    _MAP_OBJPROP_INFO row = CyPropRow<CyRead<&GetText, Member>, CyWrite<&SetText, Member>>(name, 0, 0, helpText, "", 8);
    row.info.typeCode = typeCode;
    return row;
}

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

}  // namespace

// The specialization has to stand before the CY_IMPLEMENT_MEMBER_MAPS line that names its
// properties. The list of OS items is not a row, so it is reached only through the C++ methods.
template <>
struct Cy_ScriptTable<Cy_UpdateItem> {
    static constexpr auto properties = std::to_array<_MAP_OBJPROP_INFO>({
        TextRow<&Cy_UpdateItem::m_systemType>("systemtype", "systemtype property", 1),
        TextRow<&Cy_UpdateItem::m_url>("url", "url property", 10),
    });
};

template <>
struct Cy_ScriptTable<Cy_Resource> {
    static constexpr auto properties = std::to_array<_MAP_OBJPROP_INFO>({
        TextRow<&Cy_Resource::m_type>("type", "type property", 1),
        TextRow<&Cy_Resource::m_file>("file", "file property", 10),
        TextRow<&Cy_Resource::m_targetPath>("targetpath", "targetpath property", 1),
        TextRow<&Cy_Resource::m_ref>("ref", "ref property", 1),
        TextRow<&Cy_Resource::m_version>("version", "version property", 1),
        TextRow<&Cy_Resource::m_desc>("desc", "desc property", 1),
    });
};

template <>
struct Cy_ScriptTable<Cy_Device> {
    // Apart from the type, these texts have no getter in Cy_Device, so this table is the way to
    // them from outside the class.
    static constexpr auto properties = std::to_array<_MAP_OBJPROP_INFO>({
        TextRow<&Cy_Device::m_type>("type", "type property", 1),
        TextRow<&Cy_Device::m_url>("url", "url property", 1),
        TextRow<&Cy_Device::m_desc>("desc", "desc property", 1),
        TextRow<&Cy_Device::m_engineUrl>("engineurl", "engineurl property", 1),
        TextRow<&Cy_Device::m_engineSetupKey>("enginesetupkey", "enginesetupkey property", 1),
        TextRow<&Cy_Device::m_engineVersion>("engineversion", "engineversion property", 1),
    });
};

template <>
struct Cy_ScriptTable<Cy_OSItem> {
    static constexpr auto properties = std::to_array<_MAP_OBJPROP_INFO>({
        TextRow<&Cy_OSItem::m_type>("type", "type property", 1),
        TextRow<&Cy_OSItem::m_url>("url", "url property", 1),
        TextRow<&Cy_OSItem::m_engineUrl>("engineurl", "engineurl property", 1),
        TextRow<&Cy_OSItem::m_engineSetupKey>("enginesetupkey", "enginesetupkey property", 1),
        TextRow<&Cy_OSItem::m_engineVersion>("engineversion", "engineversion property", 1),
    });
};

namespace {

// Loads one child of the next level from every child element of node, in
// document order, handing each to add with its loading's answer; the
// answer of the last child, or base when there is none.
template <class Child, class Add>
int32_t LoadChildren(Cy_Object* owner, Cy_XmlNode& node, int32_t base, Add&& add)
{
    // Each child overwrites the result, so only the last one counts: children answering 0, -1, 0
    // give 0, while 0, 0, -1 give -1. A base of -1 is likewise replaced as soon as there is one
    // child.
    int32_t result = base;
    for (Cy_XmlNode child(node.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        Cy_ObjectPtrT<Child> entry = new Child();
        // Running out of memory ends the loading at once; children added before stay in the
        // owner's list.
        if (!entry)
            return -1;
        // The child loads its whole subtree before add sees it, so add can decide by the answer.
        // The local pointer holds the child until then, and one that add does not store is let go
        // at the end of the pass.
        result = entry->OnCreate(owner, &child, nullptr, 0);
        add(entry.Get(), result);
    }
    return result;
}

template <class ArrayObject>
int32_t Append(Cy_ObjectPtrT<ArrayObject>& array, Cy_Object* entry)
{
    // An owner that never gets a child keeps a null list, which the count and index getters and
    // FindByType all treat as empty.
    if (!array)
        array = new ArrayObject();
    return array && array->Add(Cy_ObjectPtr(entry)) >= 0 ? 0 : -1;
}

// The first entry of array whose type text equals type without regard to
// case; an empty text matches an empty (or null) name.
template <class ArrayObject, class Entry>
Entry* FindByType(const ArrayObject* array, const char* type, Entry* (ArrayObject::*at)(int) const,
                  const Cy_XString& (Entry::*text)() const)
{
    if (!array)
        return nullptr;
    // Document order decides between duplicates: with types "default", "Phone" and "PHONE", a
    // search for "phone" returns the second entry, and the third is never found this way.
    for (int i = 0; i < array->GetCount(); ++i) {
        Entry* entry = (array->*at)(i);
        if (entry && cy_stricmp((entry->*text)().GetString(), type) == 0)
            return entry;
    }
    return nullptr;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_UpdateItem, Cy_Object, Cy_ScriptTable<Cy_UpdateItem>::properties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_OSItem, Cy_Object, Cy_ScriptTable<Cy_OSItem>::properties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Device, Cy_Object, Cy_ScriptTable<Cy_Device>::properties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Resource, Cy_Object, Cy_ScriptTable<Cy_Resource>::properties, kNoMethods)

// --- Cy_Resource ---------------------------------------------------------------------

int32_t Cy_Resource::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // The last level: child elements of a resource are not read. The answer decides whether
    // Cy_Device keeps the entry.
    return Cy_Object::OnCreate(parent, node, args, argc);
}

// --- Cy_Device -------------------------------------------------------------------------

int32_t Cy_Device::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t base = Cy_Object::OnCreate(parent, node, args, argc);
    // Without an element there are no children to walk, and the object starts with an empty list.
    if (!node)
        return base;
    // A resource that failed is left out of the list, yet its answer still becomes the device's
    // when it is the last child. Through the same rule in the levels above, it can end up as the
    // answer of Cy_UpdateItem::OnCreate.
    return LoadChildren<Cy_Resource>(this, *node, base, [&](Cy_Resource* resource, int32_t loaded) {
        if (loaded == 0)
            (void)AddResource(resource);
    });
}

int32_t Cy_Device::AddResource(Cy_Resource* resource)
{
    return Append(m_resources, resource);
}

// --- Cy_OSItem -------------------------------------------------------------------------

int32_t Cy_OSItem::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t base = Cy_Object::OnCreate(parent, node, args, argc);
    if (!node)
        return base;
    // The device's answer is ignored here, so a device whose last resource failed is still stored
    // with the resources that did load.
    return LoadChildren<Cy_Device>(this, *node, base, [&](Cy_Device* device, int32_t) { (void)AddDevice(device); });
}

Cy_Device* Cy_OSItem::FindDevice(const char* type) const
{
    // A device whose type was never set keeps the member's initial "default" and is found under
    // that name.
    return FindByType(m_devices.Get(), type, &Cy_DeviceArrayObject::GetDeviceAt, &Cy_Device::GetType);
}

int32_t Cy_OSItem::AddDevice(Cy_Device* device)
{
    return Append(m_devices, device);
}

// --- Cy_UpdateItem ---------------------------------------------------------------------

Cy_UpdateItem::Cy_UpdateItem() = default;
Cy_UpdateItem::~Cy_UpdateItem() = default;

int32_t Cy_UpdateItem::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t base = Cy_Object::OnCreate(parent, node, args, argc);
    if (!node)
        return base;
    return LoadChildren<Cy_OSItem>(this, *node, base, [&](Cy_OSItem* item, int32_t) { (void)AddOSItem(item); });
}

Cy_OSItem* Cy_UpdateItem::FindOSItem(const char* type) const
{
    return FindByType(m_osItems.Get(), type, &Cy_OSItemArrayObject::GetOSItemAt, &Cy_OSItem::GetType);
}

int32_t Cy_UpdateItem::AddOSItem(Cy_OSItem* item)
{
    return Append(m_osItems, item);
}

Cy_UpdateItem* Cy_UpdateItemArrayObject::FindUpdateItem(const char* systemType) const
{
    // The system type has no initial text, unlike the types of OS items and devices, so an item
    // without one matches only an empty search text.
    return FindByType(this, systemType, &Cy_UpdateItemArrayObject::GetUpdateItemAt, &Cy_UpdateItem::GetSystemType);
}
