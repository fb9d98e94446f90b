// The wrapped layer's shared members (placeholder bodies until the layer
// lands: the host's behaviour).
#include "lumolewidgets/Base/Cy_AxWrappedComponent.h"

Cy_AxWrappedComponent::Cy_AxWrappedComponent() = default;
Cy_AxWrappedComponent::~Cy_AxWrappedComponent() = default;

int32_t Cy_AxWrappedComponent::BuildAxClassMaps()
{
    return -1;
}

int32_t Cy_AxWrappedComponent::RefreshAxPropDefaults()
{
    return 0;
}

int32_t Cy_AxWrappedComponent::ReadAxPropDefaults()
{
    return 0;
}

int32_t Cy_AxWrappedComponent::ApplyStoredProperties(Cy_NamedStrArrayObject*)
{
    return 0;
}

int32_t Cy_AxWrappedComponent::ClearClassInfo()
{
    return Cy_AxHost::ClearClassInfo();
}

int32_t Cy_AxWrappedComponent::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    return Cy_AxComponent::GetProperty(name, out);
}

int32_t Cy_AxWrappedComponent::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    return Cy_AxComponent::SetProperty(name, value);
}

int32_t Cy_AxWrappedComponent::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc,
                                          Cy_Variant& result)
{
    return Cy_AxComponent::CallMethod(name, args, argc, result);
}

void Cy_AxWrappedComponent::OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    Cy_AxComponent::OnSetFocus(canvas, info);
}

void Cy_AxWrappedComponent::OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    Cy_AxComponent::OnKillFocus(canvas, info);
}

int32_t Cy_AxWrappedComponent::LoadProperties(const Cy_XString& attribute, Cy_XmlNode* node)
{
    return Cy_Component::LoadProperties(attribute, node);
}

int32_t Cy_AxWrappedComponent::AmbientPropertyChange(const Cy_XString&, const Cy_Variant&)
{
    return 0;
}

void Cy_AxWrappedComponent::OnDestroy()
{
    Cy_AxComponent::OnDestroy();
}

int Cy_AxWrappedComponent::IsHandledEvent(int32_t, const Cy_XString&)
{
    return 0;
}

int32_t Cy_AxWrappedComponent::FireEvent(const Cy_XString&, Cy_VariableArray*, Cy_Variant&)
{
    return 0;
}
