// The plug-in component's class object, construction and destruction, its
// stored texts and flags, its own script methods and the policy the host
// core asks of it; its other work is the host core's.
#include "lumolehost/Plugin/Cy_PluginComponent.h"

#include "lumwidgets/ActiveX/Cy_AxEventObject.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_PluginComponent, Cy_Component, 0, 1)

Cy_ObjectArray Cy_PluginComponent::m_arDownload;

Cy_PluginComponent::Cy_PluginComponent()
{
    m_AxClass->SetParentComponent(this);
    // The control's navigation end is hooked as on the ActiveX component,
    // but a plug-in has no snapshot to refresh: its handler does nothing.
    m_navigateHandler = CyEventHandler(&Cy_PluginComponent::OnNavigateCompleteIgnored);
}

Cy_PluginComponent::~Cy_PluginComponent()
{
    HostDestruct();
}

int32_t Cy_PluginComponent::get_classid(Cy_Variant& out) const
{
    out.Set(m_strProgId);
    return 0;
}

int32_t Cy_PluginComponent::GetText(const Cy_XString& text, Cy_Variant& out)
{
    out.Set(text);
    return 0;
}

int32_t Cy_PluginComponent::SetText(Cy_XString& text, const Cy_Variant& value)
{
    text = value.Deref().ToString();
    return 0;
}

int32_t Cy_PluginComponent::GetFlag(int32_t flag, Cy_Variant& out)
{
    out.Set(flag != 0);
    return 0;
}

int32_t Cy_PluginComponent::SetFlag(int32_t& flag, const Cy_Variant& value)
{
    flag = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_PluginComponent::method_install(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    bool started = false;
    const int32_t code = InstallDownload(args, argc, result, started);
    if (!started)
        return code;
    // However the wait ended (at once, by the end of the binding, by a quit
    // message) the control is not made afresh here.
    result.Set(int32_t(1));
    return 0;
}

int32_t Cy_PluginComponent::OnNavigateCompleteIgnored(const Cy_Object*, Cy_Object*)
{
    return 0;
}

int32_t Cy_PluginComponent::method_setParam(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_PluginComponent::method_getParam(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_PluginComponent::GetAxEventObject(const char* name, Cy_Variant& out) const
{
    if (!name || !*name)
        return 0;
    const int index = m_arAxEvent ? m_arAxEvent->IndexOfName(name) : -1;
    out.SetObjectValue(index >= 0 ? m_arAxEvent->GetObjectAt(index) : nullptr, 0);
    return 0;
}

void Cy_PluginComponent::FillInstanceMaps()
{
    // A load always starts from cleared class information; a caller that
    // did not clear would leave rows no map or texts account for.
    if (m_pPropRows || m_pMethodRows || m_mapInstProp || m_mapInstMethod)
        (void)ClearClassInfo();
    const Cy_PluginRowBuild build {m_AxClass->GetTypeDescription(), m_AxClass->GetEventDescription(),
                                   GetPropertyMapList(), GetMethodMapList(),
                                   static_cast<CY_PROP_NAMED_GETTER>(&Cy_PluginComponent::GetAxEventObject)};
    CyBuildPluginMemberRows(*this, build, m_rowTexts);
}
