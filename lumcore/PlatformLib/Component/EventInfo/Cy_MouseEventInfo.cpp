// The pointer event infos: their class objects, members, and what each
// property reads from the pointer record.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"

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

constexpr auto kMouseInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&M::get_screenX>("screenX", 0, "0", "", 0),
    lum::inforows::Row<&M::get_screenY>("screenY", 0, "0", "", 0),
    lum::inforows::Row<&M::get_canvasX>("canvasX", 0, "0", "", 0),
    lum::inforows::Row<&M::get_canvasY>("canvasY", 0, "0", "", 0),
    lum::inforows::Row<&M::get_clientX>("clientX", 0, "0", "", 0),
    lum::inforows::Row<&M::get_clientY>("clientY", 0, "0", "", 0),
    lum::inforows::Row<&M::get_button>("button", 1, "", "", 0),
    lum::inforows::Row<&M::get_ctrlKey>("ctrlKey", 2, "0", "", 0),
    lum::inforows::Row<&M::get_shiftKey>("shiftKey", 2, "0", "", 0),
    lum::inforows::Row<&M::get_altKey>("altKey", 2, "0", "", 0),
    lum::inforows::Row<&M::get_fromobject>("fromobject", 100, "0", "", 0),
    lum::inforows::Row<&M::get_fromreferenceobject>("fromreferenceobject", 100, "0", "", 0),
});

constexpr auto kMouseInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    lum::inforows::StopPropagationRow(),
    lum::inforows::PreventDefaultRow(),
});

constexpr auto kWheelInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_MouseWheelEventInfo::get_amount>("amount", 0, "0", "", 0),
});

constexpr auto kWheelInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_MouseWheelEventInfo::method_getLine>("getLine", "getLine()", 0, 1, 0, 0),
});

constexpr auto kStepMouseInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_StepMouseEventInfo::get_index>("index", 0, "0", "", 0, 0),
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
CY_IMPLEMENT_MEMBER_MAPS(Cy_MouseEventInfo, Cy_WinMsgEventInfo, kMouseInfoProps, kMouseInfoMethods)
CY_IMPLEMENT_CLASS_OBJECT(Cy_ClickEventInfo, Cy_MouseEventInfo, 0)
CY_IMPLEMENT_CLASS_OBJECT(Cy_MouseWheelEventInfo, Cy_MouseEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MouseWheelEventInfo, Cy_MouseEventInfo, kWheelInfoProps, kWheelInfoMethods)
CY_IMPLEMENT_CLASS_OBJECT(Cy_StepMouseEventInfo, Cy_MouseEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_StepMouseEventInfo, Cy_MouseEventInfo, kStepMouseInfoProps,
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
    return lum::inforecord::As<CY_WINMSG_MOUSE_ARG>(GetMessageArgument());
}

int32_t Cy_MouseEventInfo::Coordinate(Space space, bool vertical) const
{
    const CY_WINMSG_MOUSE_ARG* record = PointerRecord();
    if (!record)
        return -1;
    if (record->target) {
        if (space == Space::Screen)
            return vertical ? record->screenY : record->screenX;
        int32_t x = -1;
        int32_t y = -1;
        record->target->ConvertRootWindowCoord(record->x, record->y, &x, &y,
                                               space == Space::Canvas ? CY_CONVERT_TO_CANVAS : CY_CONVERT_TO_CLIENT);
        return vertical ? y : x;
    }
    if (!record->hwnd)
        return -1;
    if (space != Space::Screen)
        return vertical ? record->y : record->x;
    POINT point{record->x, record->y};
    if (!::ClientToScreen(record->hwnd, &point))
        return -1;
    return vertical ? point.y : point.x;
}

int32_t Cy_MouseEventInfo::get_screenX(Cy_Variant& out) const
{
    out.Set(Coordinate(Space::Screen, false));
    return 0;
}

int32_t Cy_MouseEventInfo::get_screenY(Cy_Variant& out) const
{
    out.Set(Coordinate(Space::Screen, true));
    return 0;
}

int32_t Cy_MouseEventInfo::get_canvasX(Cy_Variant& out) const
{
    out.Set(Coordinate(Space::Canvas, false));
    return 0;
}

int32_t Cy_MouseEventInfo::get_canvasY(Cy_Variant& out) const
{
    out.Set(Coordinate(Space::Canvas, true));
    return 0;
}

int32_t Cy_MouseEventInfo::get_clientX(Cy_Variant& out) const
{
    out.Set(Coordinate(Space::Client, false));
    return 0;
}

int32_t Cy_MouseEventInfo::get_clientY(Cy_Variant& out) const
{
    out.Set(Coordinate(Space::Client, true));
    return 0;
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

int32_t Cy_MouseEventInfo::get_ctrlKey(Cy_Variant& out) const { return Modifier(CY_KEY_CTRL, out); }
int32_t Cy_MouseEventInfo::get_shiftKey(Cy_Variant& out) const { return Modifier(CY_KEY_SHIFT, out); }
int32_t Cy_MouseEventInfo::get_altKey(Cy_Variant& out) const { return Modifier(CY_KEY_ALT, out); }

int32_t Cy_MouseEventInfo::get_fromobject(Cy_Variant& out) const
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = GetMessageArgument();
    Cy_Object* component = record ? lum::inforecord::ComponentOfCanvas(record->target) : nullptr;
    if (!component)
        return Cy_WinMsgEventInfo::get_fromobject(out);
    out.SetObject(component, 0);
    return 0;
}

int32_t Cy_MouseEventInfo::get_fromreferenceobject(Cy_Variant& out) const
{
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

int32_t Cy_StepMouseEventInfo::get_index(Cy_Variant& out) const
{
    out.Set(m_index);
    return 0;
}
