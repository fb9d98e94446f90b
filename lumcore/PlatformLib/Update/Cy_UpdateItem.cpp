// The update entry objects: their property tables, their loading from the
// update section and the lookups by type.
#include "lumcore/PlatformLib/Update/Cy_UpdateItem.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <array>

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
    return "UNKNOWN";
}

namespace {

// Every entry property is a readable and writable text of group 8, its
// help text the name followed by " property".
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO TextRow(const char* name, const char* helpText, int32_t typeCode)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, 0, 0, helpText, "", 8);
    row.info.typeCode = typeCode;
    return row;
}

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

constexpr auto kUpdateItemRows = std::to_array<_MAP_OBJPROP_INFO>({
    TextRow<&Cy_UpdateItem::get_systemtype, &Cy_UpdateItem::set_systemtype>("systemtype", "systemtype property", 1),
    TextRow<&Cy_UpdateItem::get_url, &Cy_UpdateItem::set_url>("url", "url property", 10),
});

constexpr auto kResourceRows = std::to_array<_MAP_OBJPROP_INFO>({
    TextRow<&Cy_Resource::get_type, &Cy_Resource::set_type>("type", "type property", 1),
    TextRow<&Cy_Resource::get_file, &Cy_Resource::set_file>("file", "file property", 10),
    TextRow<&Cy_Resource::get_targetpath, &Cy_Resource::set_targetpath>("targetpath", "targetpath property", 1),
    TextRow<&Cy_Resource::get_ref, &Cy_Resource::set_ref>("ref", "ref property", 1),
    TextRow<&Cy_Resource::get_version, &Cy_Resource::set_version>("version", "version property", 1),
    TextRow<&Cy_Resource::get_desc, &Cy_Resource::set_desc>("desc", "desc property", 1),
});

constexpr auto kDeviceRows = std::to_array<_MAP_OBJPROP_INFO>({
    TextRow<&Cy_Device::get_type, &Cy_Device::set_type>("type", "type property", 1),
    TextRow<&Cy_Device::get_url, &Cy_Device::set_url>("url", "url property", 1),
    TextRow<&Cy_Device::get_desc, &Cy_Device::set_desc>("desc", "desc property", 1),
    TextRow<&Cy_Device::get_engineurl, &Cy_Device::set_engineurl>("engineurl", "engineurl property", 1),
    TextRow<&Cy_Device::get_enginesetupkey, &Cy_Device::set_enginesetupkey>("enginesetupkey",
                                                                            "enginesetupkey property", 1),
    TextRow<&Cy_Device::get_engineversion, &Cy_Device::set_engineversion>("engineversion",
                                                                          "engineversion property", 1),
});

constexpr auto kOSItemRows = std::to_array<_MAP_OBJPROP_INFO>({
    TextRow<&Cy_OSItem::get_type, &Cy_OSItem::set_type>("type", "type property", 1),
    TextRow<&Cy_OSItem::get_url, &Cy_OSItem::set_url>("url", "url property", 1),
    TextRow<&Cy_OSItem::get_engineurl, &Cy_OSItem::set_engineurl>("engineurl", "engineurl property", 1),
    TextRow<&Cy_OSItem::get_enginesetupkey, &Cy_OSItem::set_enginesetupkey>("enginesetupkey",
                                                                            "enginesetupkey property", 1),
    TextRow<&Cy_OSItem::get_engineversion, &Cy_OSItem::set_engineversion>("engineversion",
                                                                          "engineversion property", 1),
});

int32_t GetText(const Cy_XString& member, Cy_Variant& out)
{
    out = member;
    return 0;
}

int32_t SetText(Cy_XString& member, const Cy_Variant& value)
{
    member = value.ToString();
    return 0;
}

// Loads one child of the next level from every child element of node, in
// document order, handing each to add with its loading's answer; the
// answer of the last child, or base when there is none.
template <class Child, class Add>
int32_t LoadChildren(Cy_Object* owner, Cy_XmlNode& node, int32_t base, Add&& add)
{
    int32_t result = base;
    for (Cy_XmlNode child(node.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        Cy_ObjectPtrT<Child> entry = new Child();
        if (!entry)
            return -1;
        result = entry->OnCreate(owner, &child, nullptr, 0);
        add(entry.Get(), result);
    }
    return result;
}

template <class ArrayObject>
int32_t Append(Cy_ObjectPtrT<ArrayObject>& array, Cy_Object* entry)
{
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
    for (int i = 0; i < array->GetCount(); ++i) {
        Entry* entry = (array->*at)(i);
        if (entry && cy_stricmp((entry->*text)().GetString(), type) == 0)
            return entry;
    }
    return nullptr;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_UpdateItem, Cy_Object, kUpdateItemRows, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_OSItem, Cy_Object, kOSItemRows, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Device, Cy_Object, kDeviceRows, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Resource, Cy_Object, kResourceRows, kNoMethods)

// --- Cy_Resource ---------------------------------------------------------------------

int32_t Cy_Resource::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    return Cy_Object::OnCreate(parent, node, args, argc);
}

int32_t Cy_Resource::get_type(Cy_Variant& out) const { return GetText(m_type, out); }
int32_t Cy_Resource::set_type(const Cy_Variant& value) { return SetText(m_type, value); }
int32_t Cy_Resource::get_file(Cy_Variant& out) const { return GetText(m_file, out); }
int32_t Cy_Resource::set_file(const Cy_Variant& value) { return SetText(m_file, value); }
int32_t Cy_Resource::get_targetpath(Cy_Variant& out) const { return GetText(m_targetPath, out); }
int32_t Cy_Resource::set_targetpath(const Cy_Variant& value) { return SetText(m_targetPath, value); }
int32_t Cy_Resource::get_ref(Cy_Variant& out) const { return GetText(m_ref, out); }
int32_t Cy_Resource::set_ref(const Cy_Variant& value) { return SetText(m_ref, value); }
int32_t Cy_Resource::get_version(Cy_Variant& out) const { return GetText(m_version, out); }
int32_t Cy_Resource::set_version(const Cy_Variant& value) { return SetText(m_version, value); }
int32_t Cy_Resource::get_desc(Cy_Variant& out) const { return GetText(m_desc, out); }
int32_t Cy_Resource::set_desc(const Cy_Variant& value) { return SetText(m_desc, value); }

// --- Cy_Device -------------------------------------------------------------------------

int32_t Cy_Device::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t base = Cy_Object::OnCreate(parent, node, args, argc);
    if (!node)
        return base;
    return LoadChildren<Cy_Resource>(this, *node, base, [&](Cy_Resource* resource, int32_t loaded) {
        if (loaded == 0)
            (void)AddResource(resource);
    });
}

int32_t Cy_Device::AddResource(Cy_Resource* resource)
{
    return Append(m_resources, resource);
}

int32_t Cy_Device::get_type(Cy_Variant& out) const { return GetText(m_type, out); }
int32_t Cy_Device::set_type(const Cy_Variant& value) { return SetText(m_type, value); }
int32_t Cy_Device::get_url(Cy_Variant& out) const { return GetText(m_url, out); }
int32_t Cy_Device::set_url(const Cy_Variant& value) { return SetText(m_url, value); }
int32_t Cy_Device::get_desc(Cy_Variant& out) const { return GetText(m_desc, out); }
int32_t Cy_Device::set_desc(const Cy_Variant& value) { return SetText(m_desc, value); }
int32_t Cy_Device::get_engineurl(Cy_Variant& out) const { return GetText(m_engineUrl, out); }
int32_t Cy_Device::set_engineurl(const Cy_Variant& value) { return SetText(m_engineUrl, value); }
int32_t Cy_Device::get_enginesetupkey(Cy_Variant& out) const { return GetText(m_engineSetupKey, out); }
int32_t Cy_Device::set_enginesetupkey(const Cy_Variant& value) { return SetText(m_engineSetupKey, value); }
int32_t Cy_Device::get_engineversion(Cy_Variant& out) const { return GetText(m_engineVersion, out); }
int32_t Cy_Device::set_engineversion(const Cy_Variant& value) { return SetText(m_engineVersion, value); }

// --- Cy_OSItem -------------------------------------------------------------------------

int32_t Cy_OSItem::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    const int32_t base = Cy_Object::OnCreate(parent, node, args, argc);
    if (!node)
        return base;
    return LoadChildren<Cy_Device>(this, *node, base, [&](Cy_Device* device, int32_t) { (void)AddDevice(device); });
}

Cy_Device* Cy_OSItem::FindDevice(const char* type) const
{
    return FindByType(m_devices.Get(), type, &Cy_DeviceArrayObject::GetDeviceAt, &Cy_Device::GetType);
}

int32_t Cy_OSItem::AddDevice(Cy_Device* device)
{
    return Append(m_devices, device);
}

int32_t Cy_OSItem::get_type(Cy_Variant& out) const { return GetText(m_type, out); }
int32_t Cy_OSItem::set_type(const Cy_Variant& value) { return SetText(m_type, value); }
int32_t Cy_OSItem::get_url(Cy_Variant& out) const { return GetText(m_url, out); }
int32_t Cy_OSItem::set_url(const Cy_Variant& value) { return SetText(m_url, value); }
int32_t Cy_OSItem::get_engineurl(Cy_Variant& out) const { return GetText(m_engineUrl, out); }
int32_t Cy_OSItem::set_engineurl(const Cy_Variant& value) { return SetText(m_engineUrl, value); }
int32_t Cy_OSItem::get_enginesetupkey(Cy_Variant& out) const { return GetText(m_engineSetupKey, out); }
int32_t Cy_OSItem::set_enginesetupkey(const Cy_Variant& value) { return SetText(m_engineSetupKey, value); }
int32_t Cy_OSItem::get_engineversion(Cy_Variant& out) const { return GetText(m_engineVersion, out); }
int32_t Cy_OSItem::set_engineversion(const Cy_Variant& value) { return SetText(m_engineVersion, value); }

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

int32_t Cy_UpdateItem::get_systemtype(Cy_Variant& out) const { return GetText(m_systemType, out); }
int32_t Cy_UpdateItem::set_systemtype(const Cy_Variant& value) { return SetText(m_systemType, value); }
int32_t Cy_UpdateItem::get_url(Cy_Variant& out) const { return GetText(m_url, out); }
int32_t Cy_UpdateItem::set_url(const Cy_Variant& value) { return SetText(m_url, value); }

Cy_UpdateItem* Cy_UpdateItemArrayObject::FindUpdateItem(const char* systemType) const
{
    return FindByType(this, systemType, &Cy_UpdateItemArrayObject::GetUpdateItemAt, &Cy_UpdateItem::GetSystemType);
}
