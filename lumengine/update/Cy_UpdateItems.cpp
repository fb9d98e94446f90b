// Reading the update description's levels out of the bootstrap's JSON.
// Only text values count; any other JSON type reads as missing, so a
// hostile description can shape nothing but texts.
#include "lumengine/update/Cy_UpdateItems.h"

#include "lumengine/platform/Cy_SystemUtil.h"

#include <jansson.h>

namespace lumrt {

namespace {

const char* const kKeyNames[kUpdateKeyCount] = {"updateurl", "engineurl", "enginesetupkey", "engineversion"};

Cy_XString TextOf(json_t* object, const char* key)
{
    Cy_XString out;
    json_t* value = json_object_get(object, key);
    if (json_is_string(value))
        (void)out.SetUtf8(json_string_value(value), int32_t(json_string_length(value)));
    return out;
}

Cy_XString NameOf(const char* key)
{
    Cy_XString out;
    (void)out.SetUtf8(key);
    return out;
}

void ReadResource(Cy_Device& device, json_t* element)
{
    Cy_ObjectPtrT<Cy_Resource> resource(new Cy_Resource);
    if (!resource)
        return;
    resource->m_parent = &device;
    if (json_is_object(element)) {
        resource->m_type = TextOf(element, "type");
        resource->m_file = TextOf(element, "file");
        resource->m_targetPath = TextOf(element, "targetpath");
        resource->m_version = TextOf(element, "version");
        resource->m_failPass = TextOf(element, "failpass");
    }
    (void)device.m_resources.Add(resource);
}

void ReadDevice(Cy_OSItem& os, const char* key, json_t* value, const Cy_XString& base)
{
    Cy_ObjectPtrT<Cy_Device> device(new Cy_Device);
    if (!device)
        return;
    device->m_parent = &os;
    device->m_name = NameOf(key);
    device->m_keys.Read(value, base);
    json_t* resources = json_object_get(value, "resources");
    if (json_is_array(resources)) {
        size_t index = 0;
        json_t* element = nullptr;
        json_array_foreach(resources, index, element) ReadResource(*device, element);
    }
    (void)os.m_devices.Add(device);
}

void ReadOSItem(Cy_UpdateItem& item, const char* key, json_t* value, const Cy_XString& base)
{
    Cy_ObjectPtrT<Cy_OSItem> os(new Cy_OSItem);
    if (!os)
        return;
    os->m_parent = &item;
    os->m_name = NameOf(key);
    os->m_keys.Read(value, base);
    const char* member = nullptr;
    json_t* child = nullptr;
    json_object_foreach(value, member, child)
    {
        if (json_is_object(child))
            ReadDevice(*os, member, child, base);
    }
    (void)item.m_osItems.Add(os);
}

}  // namespace

void Cy_UpdateKeys::Read(json_t* object, const Cy_XString& base)
{
    for (int key = 0; key < kUpdateKeyCount; ++key) {
        value[key] = TextOf(object, kKeyNames[key]);
        if (value[key].IsEmpty() || (key != kUpdateUrl && key != kEngineUrl))
            continue;
        value[key] = Cy_SystemUtil::TransURL(base, value[key]);
        // The update URL names a folder the files' paths are read under;
        // the engine URL names the setup file itself and stays as it is.
        const char16_t last = value[key].GetAt(value[key].GetLength() - 1);
        if (key == kUpdateUrl && last != u'/' && last != u'\\')
            (void)value[key].ConcatInPlace(u"/");
    }
}

Cy_Device* Cy_OSItem::FindDevice(const Cy_XString& name) const
{
    for (int32_t i = 0; i < m_devices.GetSize(); ++i)
        if (m_devices[i]->m_name.CompareNoCase(name.GetString()) == 0)
            return m_devices[i].Get();
    return nullptr;
}

Cy_OSItem* Cy_UpdateItem::FindOSItem(const Cy_XString& name) const
{
    for (int32_t i = 0; i < m_osItems.GetSize(); ++i)
        if (m_osItems[i]->m_name.CompareNoCase(name.GetString()) == 0)
            return m_osItems[i].Get();
    return nullptr;
}

void CyReadUpdateItem(Cy_UpdateItem& item, json_t* value, const Cy_XString& base)
{
    if (!json_is_object(value))
        return;
    item.m_keys.Read(value, base);
    const char* member = nullptr;
    json_t* child = nullptr;
    json_object_foreach(value, member, child)
    {
        if (json_is_object(child))
            ReadOSItem(item, member, child, base);
    }
}

}  // namespace lumrt
