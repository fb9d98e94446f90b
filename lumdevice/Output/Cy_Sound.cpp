// Cy_Sound: the url and the play requests, which fire their events at once.
#include "lumdevice/Output/Cy_Sound.h"

#include "lumdevice/Core/Cy_DeviceRows.h"
#include "lumdevice/EventInfo/Cy_SoundEventInfos.h"

#include <new>
#include <span>

namespace {

using C = Cy_Sound;

constexpr int32_t kSoundCategory = 19;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO SoundProp(const char* name, int32_t typeCode, const char* description,
                                      uint32_t flags = 0)
{
    return CyDeviceProp<Getter, Setter>(name, typeCode, description, "", nullptr, flags, 16, kSoundCategory);
}

// onload and onerror keep their rows for the design tools; nothing fires them.
constexpr _MAP_OBJPROP_INFO Hidden(_MAP_OBJPROP_INFO row)
{
    row.info.flags |= CY_DEVICE_ROW_HIDDEN;
    return row;
}

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    SoundProp<&C::get_url, &C::set_url>("url", CY_DEVICE_TYPE_TEXT, "Sound Url Property"),
    SoundProp<&C::get_nothing, &C::set_nothing>("source", CY_DEVICE_TYPE_TEXT, "Sound Source Property",
                                                CY_DEVICE_ROW_HIDDEN),
    SoundProp<&C::get_nothing, &C::set_nothing>("level", CY_DEVICE_TYPE_INT, "Sound Level Property",
                                                CY_DEVICE_ROW_HIDDEN),
    SoundProp<&C::get_nothing, &C::set_nothing>("size", CY_DEVICE_TYPE_INT, "Sound Size Property",
                                                CY_DEVICE_ROW_HIDDEN),
    CyDeviceEvent<C::kOnPlay, "onplay">("onplay(obj:Object, e:lumetra.SoundEventInfo)"),
    CyDeviceEvent<C::kOnStop, "onstop">("onstop(obj:Object, e:lumetra.SoundEventInfo)"),
    Hidden(CyDeviceEvent<C::kOnLoad, "onload">("onload(obj:Object, e:lumetra.SoundEventInfo)")),
    Hidden(CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.SoundErrorEventInfo)")),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_play>("play", 0, "play()"),
    CyDeviceMethod<&C::method_load>("load", 1, "load(strUrl)"),
    CyDeviceMethod<&C::method_playAsync>("playAsync", 0, "playAsync()", 128),
};

// The code of a method that needs an argument it was not given.
constexpr int32_t kMissingArgument = 0x05000001;

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_Sound, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Sound, Cy_DeviceObject, kProperties, kMethods)

Cy_Sound::Cy_Sound() : m_device(new (std::nothrow) Cy_SoundDevice) {}

Cy_Sound::~Cy_Sound() = default;

void Cy_Sound::SetUrl(const Cy_XString& url)
{
    m_url = url;
    if (m_device)
        m_device->url = url;
}

int32_t Cy_Sound::get_url(Cy_Variant& out) const
{
    out.Set(m_url);
    return 0;
}

int32_t Cy_Sound::set_url(const Cy_Variant& value)
{
    SetUrl(value.Deref().ToString());
    return 0;
}

int32_t Cy_Sound::get_nothing(Cy_Variant&) const
{
    return 0;
}

int32_t Cy_Sound::set_nothing(const Cy_Variant&)
{
    return 0;
}

void Cy_Sound::FireNow(int slot)
{
    if (!GetActive() || !HasHandler(slot))
        return;
    Cy_ObjectPtrT<Cy_SoundEventInfo> info = new Cy_SoundEventInfo;
    if (info)
        Fire(slot, info.Get());
}

int32_t Cy_Sound::method_play(const Cy_Variant*, int, Cy_Variant&)
{
    // onplay's handlers may switch the object off or let it go: onstop asks
    // again, and the object is held for both firings.
    Cy_ObjectPtrT<Cy_Sound> self = this;
    if (!m_device || !GetActive())
        return 0;
    FireNow(kOnPlay);
    FireNow(kOnStop);
    return 0;
}

int32_t Cy_Sound::method_load(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1)
        return kMissingArgument;
    SetUrl(args[0].Deref().ToString());
    return 0;
}

int32_t Cy_Sound::method_playAsync(const Cy_Variant*, int, Cy_Variant&)
{
    Cy_ObjectPtrT<Cy_Sound> self = this;
    if (!m_device)
        return 0;
    m_device->url = m_url;
    FireNow(kOnPlay);
    return 0;
}
