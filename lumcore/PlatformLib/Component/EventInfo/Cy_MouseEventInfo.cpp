// The pointer event infos: their class objects, members, and what each
// property reads from the pointer record.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"
#include "PlatformLib/Component/EventInfo/Cy_MessageRecord_p.h"
#include "platform/window/WinUser.h"

#include <array>
#include <span>

namespace {

using M = Cy_MouseEventInfo;

constexpr auto kMouseInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    lum::inforows::StopPropagationRow(),
    lum::inforows::PreventDefaultRow(),
});

constexpr auto kWheelInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_MouseWheelEventInfo::method_getLine>("getLine", "getLine()", 0, 1, 0, 0),
});

const char* ButtonName(int32_t kind)
{
    switch (kind) {
    case CY_MOUSE_LBUTTON:
        return "lbutton";
    case CY_MOUSE_RBUTTON:
        return "rbutton";
    case CY_MOUSE_MBUTTON:
        return "mbutton";
    case CY_MOUSE_XBUTTON1:
        return "xbutton1";
    case CY_MOUSE_XBUTTON2:
        return "xbutton2";
    default:
        return "none";
    }
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_MouseEventInfo, Cy_WinMsgEventInfo, 0)

template <>
struct Cy_ScriptTable<Cy_MouseEventInfo> {
    static const _MAP_OBJPROP_INFO properties[12];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_MouseEventInfo>::properties[12] = {
    lum::inforows::Row<CyRead<&Cy_MouseEventInfo::Coordinate, Cy_MouseEventInfo::Space::Screen, false>>("screenX", 0,
                                                                                                        "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_MouseEventInfo::Coordinate, Cy_MouseEventInfo::Space::Screen, true>>("screenY", 0,
                                                                                                       "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_MouseEventInfo::Coordinate, Cy_MouseEventInfo::Space::Canvas, false>>("canvasX", 0,
                                                                                                        "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_MouseEventInfo::Coordinate, Cy_MouseEventInfo::Space::Canvas, true>>("canvasY", 0,
                                                                                                       "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_MouseEventInfo::Coordinate, Cy_MouseEventInfo::Space::Client, false>>("clientX", 0,
                                                                                                        "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_MouseEventInfo::Coordinate, Cy_MouseEventInfo::Space::Client, true>>("clientY", 0,
                                                                                                       "0", "", 0),
    lum::inforows::Row<&M::get_button>("button", 1, "", "", 0),
    lum::inforows::Row<CyRead<&Cy_MouseEventInfo::Modifier, CY_KEY_CTRL>>("ctrlKey", 2, "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_MouseEventInfo::Modifier, CY_KEY_SHIFT>>("shiftKey", 2, "0", "", 0),
    lum::inforows::Row<CyRead<&Cy_MouseEventInfo::Modifier, CY_KEY_ALT>>("altKey", 2, "0", "", 0),
    lum::inforows::Row<&M::get_fromobject>("fromobject", 100, "0", "", 0),
    lum::inforows::Row<&M::get_fromreferenceobject>("fromreferenceobject", 100, "0", "", 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_MouseEventInfo, Cy_WinMsgEventInfo, Cy_ScriptTable<Cy_MouseEventInfo>::properties,
                         kMouseInfoMethods)
CY_IMPLEMENT_CLASS_OBJECT(Cy_ClickEventInfo, Cy_MouseEventInfo, 0)
CY_IMPLEMENT_CLASS_OBJECT(Cy_MouseWheelEventInfo, Cy_MouseEventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_MouseWheelEventInfo> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_MouseWheelEventInfo>::properties[1] = {
    lum::inforows::Row<&Cy_MouseWheelEventInfo::get_amount>("amount", 0, "0", "", 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_MouseWheelEventInfo, Cy_MouseEventInfo, Cy_ScriptTable<Cy_MouseWheelEventInfo>::properties,
                         kWheelInfoMethods)
CY_IMPLEMENT_CLASS_OBJECT(Cy_StepMouseEventInfo, Cy_MouseEventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_StepMouseEventInfo> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_StepMouseEventInfo>::properties[1] = {
    lum::inforows::Row<CyReadMember<&Cy_StepMouseEventInfo::m_index>>("index", 0, "0", "", 0, 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_StepMouseEventInfo, Cy_MouseEventInfo, Cy_ScriptTable<Cy_StepMouseEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_MouseEventInfo::~Cy_MouseEventInfo() = default;
Cy_ClickEventInfo::~Cy_ClickEventInfo() = default;
Cy_MouseWheelEventInfo::~Cy_MouseWheelEventInfo() = default;
Cy_StepMouseEventInfo::~Cy_StepMouseEventInfo() = default;

const char* Cy_MouseEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_ClickEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_MouseWheelEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_StepMouseEventInfo::GetTypeName() const { return _TypeName(); }

const CY_WINMSG_MOUSE_ARG* Cy_MouseEventInfo::PointerRecord() const
{
    if (m_kept)
        return &m_kept->record;
    return lum::inforecord::As<CY_WINMSG_MOUSE_ARG>(GetMessageArgument());
}

void Cy_MouseEventInfo::KeepMessageRecord()
{
    const CY_WINMSG_MOUSE_ARG* record = m_kept ? nullptr : PointerRecord();
    if (!record)
        return;
    Kept kept;
    for (Space space : {Space::Screen, Space::Canvas, Space::Client}) {
        for (bool vertical : {false, true})
            kept.coordinates[int(space)][vertical ? 1 : 0] = ReadCoordinate(*record, space, vertical);
    }
    (void)get_fromobject(kept.fromObject);
    (void)get_fromreferenceobject(kept.fromReferenceObject);
    // Only the plain values travel; the copy's header names no canvas,
    // window or handle.
    kept.record.code = record->code;
    kept.record.message = record->message;
    kept.record.wParam = record->wParam;
    kept.record.lParam = record->lParam;
    kept.record.x = record->x;
    kept.record.y = record->y;
    kept.record.screenX = record->screenX;
    kept.record.screenY = record->screenY;
    kept.record.buttons = record->buttons;
    kept.record.keys = record->keys;
    kept.record.wheelDelta = record->wheelDelta;
    kept.record.wheelLines = record->wheelLines;
    m_kept = std::move(kept);
    SetMessageArgument(nullptr);
}

int32_t Cy_MouseEventInfo::Coordinate(Space space, bool vertical) const
{
    if (m_kept)
        return m_kept->coordinates[int(space)][vertical ? 1 : 0];
    const CY_WINMSG_MOUSE_ARG* record = PointerRecord();
    return record ? ReadCoordinate(*record, space, vertical) : -1;
}

int32_t Cy_MouseEventInfo::ReadCoordinate(const CY_WINMSG_MOUSE_ARG& record, Space space, bool vertical) const
{
    if (record.target) {
        if (space == Space::Screen)
            return vertical ? record.screenY : record.screenX;
        int32_t x = -1;
        int32_t y = -1;
        record.target->ConvertRootWindowCoord(record.x, record.y, &x, &y,
                                              space == Space::Canvas ? CY_CONVERT_TO_CANVAS : CY_CONVERT_TO_CLIENT);
        return vertical ? y : x;
    }
    if (!record.hwnd)
        return -1;
    if (space != Space::Screen)
        return vertical ? record.y : record.x;
    POINT point{record.x, record.y};
    if (!::ClientToScreen(record.hwnd, &point))
        return -1;
    return vertical ? point.y : point.x;
}

int32_t Cy_MouseEventInfo::get_button(Cy_Variant& out) const
{
    if (const CY_WINMSG_MOUSE_ARG* record = PointerRecord())
        out.Set(Cy_XString(ButtonName(record->buttons)));
    return 0;
}

int32_t Cy_MouseEventInfo::Modifier(int32_t bit, Cy_Variant& out) const
{
    if (const CY_WINMSG_MOUSE_ARG* record = PointerRecord())
        out.SetBoolean((record->keys & bit) != 0 ? 1 : 0);
    return 0;
}

int32_t Cy_MouseEventInfo::get_fromobject(Cy_Variant& out) const
{
    if (m_kept) {
        out.Set(m_kept->fromObject);
        return 0;
    }
    const CY_WINDOW_MESSAGE_ARGUMENT* record = GetMessageArgument();
    Cy_Object* component = record ? lum::inforecord::ComponentOfCanvas(record->target) : nullptr;
    if (!component)
        return Cy_WinMsgEventInfo::get_fromobject(out);
    out.SetObject(component, 0);
    return 0;
}

int32_t Cy_MouseEventInfo::get_fromreferenceobject(Cy_Variant& out) const
{
    if (m_kept) {
        out.Set(m_kept->fromReferenceObject);
        return 0;
    }
    const CY_WINDOW_MESSAGE_ARGUMENT* record = GetMessageArgument();
    if (!record || !record->target)
        return Cy_WinMsgEventInfo::get_fromreferenceobject(out);
    if (Cy_Object* attached = record->target->GetAttachedObject())
        out.SetObject(attached, 0);
    return 0;
}

int32_t Cy_MouseWheelEventInfo::get_amount(Cy_Variant& out) const
{
    if (const CY_WINMSG_MOUSE_ARG* record = PointerRecord())
        out.Set(record->wheelDelta);
    return 0;
}

int32_t Cy_MouseWheelEventInfo::method_getLine(const Cy_Variant*, int, Cy_Variant& result)
{
    const CY_WINMSG_MOUSE_ARG* record = PointerRecord();
    if (!record)
        return -1;
    result.Set(record->wheelLines);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 13, "MouseEventInfo", Cy_MouseEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 14, "MouseWheelEventInfo", Cy_MouseWheelEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 15, "ClickEventInfo", Cy_ClickEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 48, "StepMouseEventInfo", Cy_StepMouseEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
