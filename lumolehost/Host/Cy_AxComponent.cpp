// The ActiveX component's class object, construction and destruction; its
// work is the host core's.
#include "lumolehost/Host/Cy_AxComponent.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_AxComponent, Cy_Component, 0, 1)

Cy_ObjectArray Cy_AxComponent::m_arDownload;

Cy_AxComponent::Cy_AxComponent()
{
    m_AxClass->SetParentComponent(this);
    m_navigateHandler = CyEventHandler(&Cy_AxComponent::onnavigatecomplete);
}

Cy_AxComponent::~Cy_AxComponent()
{
    HostDestruct();
}

int32_t Cy_AxComponent::get_adjustalpha(Cy_Variant& out)
{
    out.Set(m_bAdjustAlpha != 0);
    return 0;
}

int32_t Cy_AxComponent::set_adjustalpha(const Cy_Variant& value)
{
    m_bAdjustAlpha = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_AxComponent::get_progid(Cy_Variant& out) const
{
    out.Set(m_strProgId);
    return 0;
}
