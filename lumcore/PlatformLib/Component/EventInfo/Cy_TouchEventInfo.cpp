// The touch event info and its touch points: class objects, members, and
// how a point's positions are worked out from its record's canvas.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TouchEventInfo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Size.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"
#include "platform/clock/Clock.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <span>

namespace {

using P = Cy_TouchInputInfo;

constexpr auto kTouchInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_TouchEventInfo::get_touchinputinfos>("touchinputinfos", 108, "0", "", 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("changedtouchinputinfos", 108, "0", "", 0),
});

constexpr auto kTouchInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    lum::inforows::StopPropagationRow(),
    lum::inforows::PreventDefaultRow(),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_TouchInputInfo, Cy_Object, 1)

template <>
struct Cy_ScriptTable<Cy_TouchInputInfo> {
    static const _MAP_OBJPROP_INFO properties[10];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TouchInputInfo>::properties[10] = {
    lum::inforows::Row<CyRead<&Cy_TouchInputInfo::Coordinate, Cy_TouchInputInfo::Space::Screen, false>>("screenX", 0,
                                                                                                        "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_TouchInputInfo::Coordinate, Cy_TouchInputInfo::Space::Screen, true>>("screenY", 0,
                                                                                                       "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_TouchInputInfo::Coordinate, Cy_TouchInputInfo::Space::Canvas, false>>("canvasX", 0,
                                                                                                        "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_TouchInputInfo::Coordinate, Cy_TouchInputInfo::Space::Canvas, true>>("canvasY", 0,
                                                                                                       "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_TouchInputInfo::Coordinate, Cy_TouchInputInfo::Space::Client, false>>("clientX", 0,
                                                                                                        "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_TouchInputInfo::Coordinate, Cy_TouchInputInfo::Space::Client, true>>("clientY", 0,
                                                                                                       "0", "", 0),
    lum::inforows::Row<CyReadMember<&Cy_TouchInputInfo::m_touchId>>("touchid", 0, "0", "", 0),
    lum::inforows::Row<CyReadMember<&Cy_TouchInputInfo::m_type>>("type", 0, "0", "", 0),
    lum::inforows::Row<&P::get_isfirst>("isfirst", 2, "0", "", 0),
    lum::inforows::Row<&P::get_time>("time", 100, "0", "", 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TouchInputInfo, Cy_Object, Cy_ScriptTable<Cy_TouchInputInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_TouchEventInfo, Cy_WinMsgEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TouchEventInfo, Cy_WinMsgEventInfo, kTouchInfoProps, kTouchInfoMethods)

// --- a touch point ---------------------------------------------------------------------

Cy_TouchInputInfo::~Cy_TouchInputInfo() { m_messageArgument = nullptr; }

const char* Cy_TouchInputInfo::GetTypeName() const { return _TypeName(); }

Cy_ClassObjectBase* Cy_TouchInputInfo::GetClassObjectBase() const { return m_classObject.Get(); }

void Cy_TouchInputInfo::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

void Cy_TouchInputInfo::FromTouchInput(CY_WINDOW_MESSAGE_ARGUMENT* record, const TOUCHINPUT& input)
{
    m_messageArgument = record;
    m_keptCoordinates.reset();
    m_touchId = int32_t(input.dwID);
    m_screenX = input.x / 100;
    m_screenY = input.y / 100;
    if (input.dwFlags & TOUCHEVENTF_DOWN)
        m_type = 0;
    else if (input.dwFlags & TOUCHEVENTF_MOVE)
        m_type = 1;
    else if (input.dwFlags & TOUCHEVENTF_UP)
        m_type = 2;
    m_primary = int32_t(input.dwFlags & TOUCHEVENTF_PRIMARY);
    // The stamp counts the same milliseconds as the tick count; the age of
    // the input is their unsigned difference, which survives a wrap.
    const uint32_t age = plat::GetTickCount() - uint32_t(input.dwTime);
    const plat::SystemTime t = plat::SystemTimeFromUnixMs(plat::UnixTimeMs() - int64_t(age), true);
    m_time.SetDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second, t.milliseconds);
}

void Cy_TouchInputInfo::KeepMessageRecord()
{
    if (m_keptCoordinates || !m_messageArgument)
        return;
    std::array<int32_t, 6> kept{};
    for (Space space : {Space::Screen, Space::Canvas, Space::Client}) {
        for (bool vertical : {false, true})
            kept[size_t(space) * 2 + (vertical ? 1 : 0)] = ReadCoordinate(space, vertical);
    }
    m_keptCoordinates = kept;
    m_messageArgument = nullptr;
}

int32_t Cy_TouchInputInfo::Coordinate(Space space, bool vertical) const
{
    if (m_keptCoordinates)
        return (*m_keptCoordinates)[size_t(space) * 2 + (vertical ? 1 : 0)];
    return ReadCoordinate(space, vertical);
}

int32_t Cy_TouchInputInfo::ReadCoordinate(Space space, bool vertical) const
{
    Cy_Canvas* canvas = m_messageArgument ? m_messageArgument->target : nullptr;
    if (!canvas)
        return -1;
    if (space == Space::Screen)
        return vertical ? m_screenY : m_screenX;
    Cy_Window* window = canvas->GetRootWindow();
    if (!window)
        return -1;
    Cy_Point point(m_screenX, m_screenY);
    window->ScreenToClient(point);
    Cy_Rect client;
    canvas->GetClientRect(client, CY_COORD_ROOTWINDOW);
    int32_t x = point.x - client.left;
    int32_t y = point.y - client.top;
    if (space == Space::Canvas) {
        Cy_Size leftTop;
        Cy_Size rightBottom;
        canvas->GetNonClientSize(leftTop, rightBottom);
        x += leftTop.cx;
        y += leftTop.cy;
    }
    return vertical ? y : x;
}

int32_t Cy_TouchInputInfo::get_isfirst(Cy_Variant& out) const
{
    out.SetBoolean(m_primary != 0 ? 1 : 0);
    return 0;
}

int32_t Cy_TouchInputInfo::get_time(Cy_Variant& out) const
{
    out.Set(m_time);
    return 0;
}

// --- the touch event info -------------------------------------------------------------

Cy_TouchEventInfo::~Cy_TouchEventInfo() = default;

const char* Cy_TouchEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_TouchEventInfo::AddTouchInputInfo(Cy_TouchInputInfo* point)
{
    if (!point)
        return -1;
    if (!m_touchInputInfos) {
        m_touchInputInfos = new Cy_TouchInputInfos;
        if (!m_touchInputInfos)
            return -1;
    }
    return m_touchInputInfos->Add(Cy_ObjectPtr(point)) >= 0 ? 0 : -1;
}

int32_t Cy_TouchEventInfo::AddTouchInputs(CY_WINDOW_MESSAGE_ARGUMENT* record, const TOUCHINPUT* inputs, int count)
{
    int32_t added = 0;
    for (int i = 0; inputs && i < count; ++i) {
        Cy_TouchInputInfo::Cy_TouchInputInfoClassObject* classObject = Cy_TouchInputInfo::GetClassObject();
        Cy_ObjectPtrT<Cy_TouchInputInfo> point(
            classObject ? static_cast<Cy_TouchInputInfo*>(classObject->CreateInstanceObject()) : nullptr);
        if (!point)
            break;
        point->FromTouchInput(record, inputs[i]);
        if (AddTouchInputInfo(point.Get()) != 0)
            break;
        ++added;
    }
    return added;
}

namespace {

// Visits the points of the list, skipping whatever else a script put
// there, until visit answers true; whether it did.
template <class Visit>
bool ForEachPoint(Cy_TouchInputInfos* points, Visit&& visit)
{
    for (int i = 0; points && i < points->GetCount(); ++i) {
        Cy_Object* item = points->GetObjectAt(i);
        if (item && item->IsInstanceOf(Cy_TouchInputInfo::_TypeCode()) &&
            visit(*static_cast<Cy_TouchInputInfo*>(item)))
            return true;
    }
    return false;
}

}  // namespace

void Cy_TouchEventInfo::KeepMessageRecord()
{
    ForEachPoint(m_touchInputInfos.Get(), [](Cy_TouchInputInfo& point) {
        point.KeepMessageRecord();
        return false;
    });
    SetMessageArgument(nullptr);
}

bool Cy_TouchEventInfo::PartsHeldElsewhere() const
{
    if (!m_touchInputInfos)
        return false;
    // The list holds one reference to each point, this info one to the list.
    return m_touchInputInfos->GetRefCount() > 1 ||
           ForEachPoint(m_touchInputInfos.Get(), [](Cy_TouchInputInfo& point) { return point.GetRefCount() > 1; });
}

int32_t Cy_TouchEventInfo::get_touchinputinfos(Cy_Variant& out) const
{
    if (m_touchInputInfos)
        out.SetObject(m_touchInputInfos.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

CY_PUBLISH_CLASS(Platform, 72, "TouchInputInfo", Cy_TouchInputInfo, 0, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 73, "TouchEventInfo", Cy_TouchEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
