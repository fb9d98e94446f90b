// Cy_VFrameSet's class object and member tables, and what it changes of
// the frame set: the layout in one column, the children marked moved when one
// changes open status, and the drop target found along y.
#include "lumwidgets/Frame/Cy_VFrameSet.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "Frame/Cy_FrameSetLine_p.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_VFrameSet, Cy_FrameSet, 1, 1)

template <>
struct Cy_ScriptTable<Cy_VFrameSet> {
    static const _MAP_OBJPROP_INFO properties[3];
    static const _MAP_OBJMETHOD_INFO methods[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_VFrameSet>::properties[3] = {
    CyFramePropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyFramePropRow<&Cy_FrameBase::get_minimizewidth, &Cy_FrameBase::set_minimizewidth>("minimizewidth",
                                                                                          &g_Unit_Size),
    CyFramePropRow<&Cy_FrameBase::get_minimizeheight, &Cy_FrameBase::set_minimizeheight>("minimizeheight",
                                                                                            &g_Unit_Size),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_VFrameSet>::methods[1] = {
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_VFrameSet, Cy_FrameSet, Cy_ScriptTable<Cy_VFrameSet>::properties,
                         Cy_ScriptTable<Cy_VFrameSet>::methods)
CY_IMPLEMENT_PSEUDO_MAP(Cy_VFrameSet, cy_frame_line::g_linePseudo)

Cy_VFrameSet::Cy_VFrameSet()
{
    m_keepseparatesizewhenswap = 1;
}

void Cy_VFrameSet::OnChildOpenStatusChanged(Cy_FrameBase* child)
{
    SetAllChildMoved();
    Cy_FrameSet::OnChildOpenStatusChanged(child);
}

Cy_FrameBase* Cy_VFrameSet::GetSwappableFrame(Cy_FrameBase* frame)
{
    return cy_frame_line::SwappableAlong(*this, frame, true);
}
