// The gauge's work and its script surface, stated as rows of the script
// kit: "value" reads its member and writes through ChangeValue, "max" is
// the member itself, "onchanged" is the event object made on first read,
// and "step" calls Step with its argument converted. The class publishes
// its row of the library's table from this file.
#include "Cy_TestGauge.h"

#include "lumbase/object/Cy_ClassPublication.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include <algorithm>

CY_IMPLEMENT_COMPONENT_CLASS(Cy_TestGauge, Cy_Component, "Gauge")

const char* Cy_TestGauge::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_TestGauge::ChangeValue(const Cy_Variant& value)
{
    const int32_t previous = m_value;
    m_value = std::clamp(value.Deref().ToInt32(), int32_t(0), std::max(m_max, int32_t(0)));
    if (m_value == previous)
        return 0;
    // Held: a handler may drop the gauge's own reference to the event.
    if (const Cy_ObjectPtrT<Cy_EventObject> event = m_onchanged) {
        const Cy_ObjectPtrT<Cy_ChangeEventInfo> info = new Cy_ChangeEventInfo();
        info->SetEventID(Cy_XString("onchanged"));
        info->SetFromObject(this);
        info->SetValues(Cy_Variant(previous), Cy_Variant(m_value));
        (void)event->FireEvent(this, info.Get(), 0);
    }
    return 0;
}

int32_t Cy_TestGauge::Step(int32_t by)
{
    (void)ChangeValue(Cy_Variant(m_value + by));
    return m_value;
}

int32_t Cy_TestGauge::OnDrawClient(Cy_Object* object)
{
    const int32_t drawn = Cy_Component::OnDrawClient(object);
    auto* painter = static_cast<Cy_Painter*>(object);
    if (drawn != 0 || !painter || m_max <= 0)
        return drawn;
    Cy_Rect bar;
    GetClientCoord(bar, CY_COORD_CLIENT);
    bar.left += 3;
    bar.top += 3;
    bar.bottom -= 3;
    bar.right = bar.left + (bar.right - 3 - bar.left) * m_value / m_max;
    if (bar.right <= bar.left || bar.bottom <= bar.top)
        return 0;
    Cy_Variant colour;
    (void)GetStyleValue(color, Cy_XString("color"), colour, nullptr);
    Cy_Object* value = colour.ToObject();
    const Cy_Colorref ink = value && value->IsInstanceOf(Cy_Color::_TypeCode())
                                ? static_cast<Cy_Color*>(value)->GetColorref()
                                : Cy_Colorref::FromValue(0xFF2B6CB0);
    painter->FillRectangle(Cy_Brush(ink), bar);
    return 0;
}

template <>
struct Cy_ScriptTable<Cy_TestGauge> {
    static const _MAP_OBJPROP_INFO properties[3];
    static const _MAP_OBJMETHOD_INFO methods[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TestGauge>::properties[3] = {
    CyPropRow<CyReadMember<&Cy_TestGauge::m_value>, CyWrite<&Cy_TestGauge::ChangeValue>>("value", -1, 0,
                                                                                           "Value Property", "0"),
    CyMemberPropRow<&Cy_TestGauge::m_max>("max", -1, 0, "Max Property", "100"),
    CyPropRow<CyReadEvent<&Cy_TestGauge::m_onchanged, "onchanged">>(
        "onchanged", -1, CY_PROPFLAG_EVENT, "onchanged(obj:Object,e:lumetra.ChangeEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TestGauge>::methods[1] = {
    CyTypedMethodRow<&Cy_TestGauge::Step>("step", "step(nBy)", 0, 1),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TestGauge, Cy_Component, Cy_ScriptTable<Cy_TestGauge>::properties,
                         Cy_ScriptTable<Cy_TestGauge>::methods)

CY_PUBLISH_CLASS(TestGauges, 0, "Gauge", Cy_TestGauge, 0x11, CY_CLASSGROUP_COMPONENT)
