// Cy_Geolocation: the position request, its two completions and the
// coordinates object the object shares with its success infos.
#include "lumdevice/Geolocation/Cy_Geolocation.h"

#include "lumdevice/Core/Cy_DeviceArgs.h"
#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/EventInfo/Cy_GeolocationEventInfos.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"

#include "lumbase/ScriptLib/Cy_JDateObject.h"
#include "lumbase/value/Cy_DateTime.h"

namespace {

using C = Cy_Geolocation;
using Kind = Cy_PostedValues::Kind;

// Whether a posted value can stand for the time of a reading: nothing, a
// number, a text, a date-time or a script Date. Any other object is
// refused: kept as the stamp it would be held by this object, and the
// object itself would then never be freed.
bool IsPostedTime(const Cy_Variant& value)
{
    switch (value.GetTag()) {
    case CY_VT_EMPTY:
    case CY_VT_NULL:
    case CY_VT_INT32:
    case CY_VT_DOUBLE:
    case CY_VT_DECIMAL:
    case CY_VT_STRING:
    case CY_VT_DATE:
        return true;
    case CY_VT_OBJECT:
        return value.GetObjectRaw() && value.GetObjectRaw()->IsInstanceOf(Cy_JDateObject::_TypeCode());
    default:
        return false;
    }
}

constexpr uint32_t kKeywordReadingRow = CY_DEVICE_ROW_KEYWORD | CY_DEVICE_ROW_READING;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_coords>("coords", CY_DEVICE_TYPE_OBJECT, "Geolocation Coords Property", "", nullptr,
                                 CY_DEVICE_ROW_READING),
    CyDeviceProp<&C::get_timestamp>("timestamp", CY_DEVICE_TYPE_TEXT, "Geolocation TimeStamp Property", "", nullptr,
                                    CY_DEVICE_ROW_READING),
    CyDeviceProp<&C::get_sourcetype>("sourcetype", CY_DEVICE_TYPE_TEXT, "Geolocation SourceType Property", "",
                                     &g_Enum_GeoSourceType, kKeywordReadingRow),
    CyDeviceEvent<C::kOnRecvSuccess, "onrecvsuccess">("onrecvsuccess(obj:Object, e:lumetra.GeolocationEventInfo)"),
    CyDeviceEvent<C::kOnRecvError, "onrecverror">("onrecverror(obj:Object, e:lumetra.GeolocationErrorEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_getCurrentPosition>("getCurrentPosition", 2, "getCurrentPosition(nAccuracy, nTimeout)"),
    CyDeviceMethod<&C::method_watchStart>("watchStart", 2, "watchStart(nAccuracy, nIntervalTime)"),
    CyDeviceMethod<&C::method_watchStop>("watchStop", 0, "watchStop()"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_success>(C::kSuccessMessage, "onrecvsuccess"),
    CyDeviceMessage<&C::msg_error>(C::kErrorMessage, "onrecverror"),
};

// The texts of the position error codes; any other code reads as 4000.
struct PositionError {
    int32_t code;
    const char* text;
};
constexpr PositionError kPositionErrors[] = {
    {4000, "Unknown error"},
    {4001, "Position unavailable"},
    {4002, "Time out"},
    {4003, "Device provider disable"},
};

const PositionError& PositionErrorOf(int32_t code)
{
    for (const PositionError& error : kPositionErrors)
        if (error.code == code)
            return error;
    return kPositionErrors[0];
}

// The host's error list: the code, then a value that is not read.
void FillError(Cy_GeolocationErrorEventInfo& info, const Cy_PostedValues& posted)
{
    if (!posted.Matches({Kind::Int, Kind::Any}))
        return;
    const PositionError& error = PositionErrorOf(posted.Int(0));
    info.statuscode = error.code;
    info.errormsg = error.text;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_Geolocation, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Geolocation, Cy_DeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_Geolocation, kMessages)

Cy_Geolocation::Cy_Geolocation() : m_coords(new Cy_Coords(nullptr)) {}

Cy_Geolocation::~Cy_Geolocation() = default;

void Cy_Geolocation::OnDestroy()
{
    Cy_DeviceObject::OnDestroy();
    if (m_coords) {
        m_coords->OnDestroy();
        m_coords->SetParentObject(nullptr);
        m_coords = nullptr;
    }
}

int32_t Cy_Geolocation::get_coords(Cy_Variant& out) const
{
    out.SetObject(m_coords.Get(), 0);
    return 0;
}

int32_t Cy_Geolocation::get_timestamp(Cy_Variant& out) const
{
    out.SetValue(m_timestamp);
    return 0;
}

int32_t Cy_Geolocation::get_sourcetype(Cy_Variant& out) const
{
    out.Set(g_Enum_GeoSourceType.ConvToName(m_sourceType));
    return 0;
}

int32_t Cy_Geolocation::method_getCurrentPosition(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return RequestPosition(args, argc, result);
}

int32_t Cy_Geolocation::method_watchStart(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Watching reads the position once, as getCurrentPosition does: there
    // is no source that could report again.
    return RequestPosition(args, argc, result);
}

int32_t Cy_Geolocation::method_watchStop(const Cy_Variant*, int argc, Cy_Variant&)
{
    return CheckArgCount(argc, 0, 0);
}

int32_t Cy_Geolocation::RequestPosition(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(false);
    if (const int32_t code = CheckArgCount(argc, 2, 2))
        return code;
    int32_t accuracy = 0;
    int32_t timeout = 0;
    if (!cy_device_args::IntIn(args, argc, 0, 0, 4, accuracy) || !cy_device_args::Interval(args, argc, 1, timeout))
        return 0;
    // A good request answers true whether or not anything listens.
    result.SetBoolean(true);
    if (!CanPost(kOnRecvSuccess))
        return 0;
    m_timestamp = ScriptNow();
    Cy_Variant coords;
    coords.SetObject(m_coords.Get(), 0);
    (void)Post(kSuccessMessage, {coords, m_timestamp, Cy_Variant(m_sourceType)});
    return 0;
}

Cy_Variant Cy_Geolocation::ScriptNow() const
{
    Cy_Variant now;
    Cy_ObjectPtrT<Cy_DateTime> tick = new Cy_DateTime(Cy_DateTime::GetTickCount());
    if (!tick)
        return now;
    now.SetDateTime(tick.Get());
    Cy_Object* global = Cy_PlatformGlobalCast::AsObject(GetPlatformGlobal());
    Cy_Object* scope = global ? global->GetGlobalObject() : nullptr;
    Cy_Variant date;
    if (scope && scope->CallMethod(Cy_XString("Date"), &now, 1, date) == 0 && !date.IsEmpty())
        return date;
    return now;
}

bool Cy_Geolocation::TakeReading(const Cy_Variant& coords, const Cy_Variant& timestamp, int32_t sourceType)
{
    // The text is taken before the load: on a desktop the posted value is
    // the coordinates object itself. A text the coordinates refuse would
    // still clear them, so it is tried on a scratch value first.
    const Cy_XString text = coords.Deref().ToString();
    const Cy_XString separator(" ");
    Cy_ObjectPtrT<Cy_Coords> trial = new Cy_Coords(nullptr);
    if (!m_coords || !trial || trial->Load(text, separator) != 0)
        return false;
    (void)m_coords->Load(text, separator);
    m_timestamp.SetValue(timestamp.Deref());
    m_sourceType = sourceType;
    return true;
}

int32_t Cy_Geolocation::msg_success(const Cy_Variant* values, int count, Cy_Variant&)
{
    // Not the common handler: the values are taken in every mode, since
    // the desktop request carries the reading too.
    if (!GetActive() || !HasHandler(kOnRecvSuccess))
        return 0;
    Cy_ObjectPtrT<Cy_GeolocationEventInfo> info = new Cy_GeolocationEventInfo;
    if (!info)
        return 0;
    const Cy_PostedValues posted(values, count);
    // The coordinates come as their text or as a coordinates object (the
    // desktop request's own).
    const bool coordsGiven = posted.Is(0, Kind::Text) || dynamic_cast<Cy_Coords*>(posted.Object(0));
    if (coordsGiven && posted.Matches({Kind::Any, Kind::Any, Kind::Int}) && IsPostedTime(posted.At(1)) &&
        TakeReading(posted.At(0), posted.At(1), posted.Int(2))) {
        info->coords = m_coords.Get();
        info->timestamp.SetValue(m_timestamp);
        info->sourcetype = m_sourceType;
    }
    Fire(kOnRecvSuccess, info.Get());
    return 0;
}

int32_t Cy_Geolocation::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return Deliver<Cy_GeolocationErrorEventInfo>(kOnRecvError, values, count, FillError);
}
