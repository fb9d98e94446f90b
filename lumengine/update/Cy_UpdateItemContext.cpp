// Loading the description and choosing its values for this machine: the
// OS item of the OS version string, else "default"; inside an OS item the
// named device, then "default", then the OS item's own key; last the
// update item's key.
#include "lumengine/update/Cy_UpdateItemContext.h"

#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/update/Cy_UpdateComponents.h"

#include <jansson.h>

namespace lumrt {

namespace {

// One key through an OS item's device chain; empty when none has it.
Cy_XString FromOSItem(const Cy_OSItem* os, int key, const Cy_XString& deviceName)
{
    if (!os)
        return Cy_XString();
    if (!deviceName.IsEmpty())
        if (const Cy_Device* named = os->FindDevice(deviceName); named && !named->m_keys.Get(key).IsEmpty())
            return named->m_keys.Get(key);
    if (deviceName.CompareNoCase(u"default") != 0)
        if (const Cy_Device* fallback = os->FindDevice(Cy_XString(u"default"));
            fallback && !fallback->m_keys.Get(key).IsEmpty())
            return fallback->m_keys.Get(key);
    return os->m_keys.Get(key);
}

const int kEngineKeys[3] = {kEngineVersion, kEngineUrl, kEngineSetupKey};

// The three engine values of one OS item; true when all were found.
bool EngineFromOSItem(const Cy_OSItem* os, const Cy_XString& deviceName, Cy_XString (&out)[3])
{
    bool all = true;
    for (int i = 0; i < 3; ++i) {
        out[i] = FromOSItem(os, kEngineKeys[i], deviceName);
        all = all && !out[i].IsEmpty();
    }
    return all;
}

}  // namespace

int Cy_UpdateItemContext::LoadResourceNode(const Cy_XString& name, json_t* resource, const Cy_XString& base)
{
    m_name = name;
    const char* member = nullptr;
    json_t* value = nullptr;
    json_object_foreach(resource, member, value)
    {
        Cy_ObjectPtrT<Cy_UpdateItem> item(new Cy_UpdateItem);
        if (!item)
            break;
        (void)item->m_name.SetUtf8(member);
        CyReadUpdateItem(*item, value, base);
        (void)m_items.Add(item);
    }
    return 0;
}

Cy_UpdateItem* Cy_UpdateItemContext::WindowsItem() const
{
    for (int32_t i = 0; i < m_items.GetSize(); ++i)
        if (m_items[i]->m_name.CompareNoCase(u"windows") == 0)
            return m_items[i].Get();
    return nullptr;
}

Cy_OSItem* Cy_UpdateItemContext::MatchOSItem(const Cy_UpdateItem& item, const Cy_XString& osVersion)
{
    Cy_XString name = osVersion;
    (void)name.Replace(u" ", u"_");
    return name.IsEmpty() ? nullptr : item.FindOSItem(name);
}

int Cy_UpdateItemContext::GetUpdatePath(Cy_XString& out, const Cy_XString& osVersion,
                                        const Cy_XString& deviceName) const
{
    out.Empty();
    if (m_items.GetSize() == 0)
        return -1;
    const Cy_UpdateItem* item = WindowsItem();
    if (!item)
        return 0;
    out = FromOSItem(MatchOSItem(*item, osVersion), kUpdateUrl, deviceName);
    if (out.IsEmpty())
        out = FromOSItem(item->FindOSItem(Cy_XString(u"default")), kUpdateUrl, deviceName);
    if (out.IsEmpty())
        out = item->m_keys.Get(kUpdateUrl);
    return 0;
}

int Cy_UpdateItemContext::GetEngineInfo(Cy_XString& version, Cy_XString& url, Cy_XString& setupKey,
                                        const Cy_XString& osVersion, const Cy_XString& deviceName) const
{
    version.Empty();
    url.Empty();
    setupKey.Empty();
    const Cy_UpdateItem* item = WindowsItem();
    if (!item)
        return -1;
    Cy_XString values[3];
    // An OS item counts only with all three values; the "default" one's
    // partial answer is completed from the update item.
    if (!EngineFromOSItem(MatchOSItem(*item, osVersion), deviceName, values)) {
        (void)EngineFromOSItem(item->FindOSItem(Cy_XString(u"default")), deviceName, values);
        for (int i = 0; i < 3; ++i)
            if (values[i].IsEmpty())
                values[i] = item->m_keys.Get(kEngineKeys[i]);
    }
    version = values[0];
    url = values[1];
    setupKey = values[2];
    return version.IsEmpty() || url.IsEmpty() || setupKey.IsEmpty() ? -1 : 0;
}

int Cy_UpdateItemContext::RunComponentUpdate(const Cy_UpdateHost& host)
{
    Cy_XString path;
    if (m_done || GetUpdatePath(path, host.osVersion, host.deviceName) != 0)
        return 0;
    Cy_UpdateComponents components(this);
    (void)components.Update(path, host);
    m_done = 1;
    return 0;
}

}  // namespace lumrt
