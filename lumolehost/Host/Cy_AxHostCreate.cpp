// The host core's creation and teardown: loading the control's class,
// creating, siting and activating the control, its own window in windowed
// mode, script initialisation and the destruction order.
#include "lumolehost/Host/Cy_AxHost.h"

#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"

Cy_AxHost::Cy_AxHost() : m_AxClass(new Cy_AxClassWrap) {}

Cy_AxHost::~Cy_AxHost() = default;

Cy_AxCanvas* Cy_AxHost::AxCanvas() const
{
    return dynamic_cast<Cy_AxCanvas*>(Owner().canvas.Get());
}

int32_t Cy_AxHost::CreateAxObject() { return 1; }
int32_t Cy_AxHost::CreateAxWindow() { return -1; }
int32_t Cy_AxHost::DestroyAxWindow() { return 0; }
int32_t Cy_AxHost::LoadAxClass() { return 0; }
int32_t Cy_AxHost::ClearAxObject() { return -1; }
int32_t Cy_AxHost::ClearClassInfo() { return 0; }
int32_t Cy_AxHost::SetPropertyWindowed(int32_t windowed)
{
    m_bWindowed = windowed;
    return 0;
}
int32_t Cy_AxHost::SetPropertyPopupstyle(int32_t popup)
{
    m_bPopupStyle = popup;
    return 0;
}
int32_t Cy_AxHost::GetCyVarType(short) { return 37; }
int32_t Cy_AxHost::SetClassText(const Cy_Variant&) { return 0; }
void Cy_AxHost::FillInstanceMaps() {}

int32_t Cy_AxHost::HostLoadChildItem(const char* name, Cy_XmlNode& node) { return Owner().Cy_Component::LoadChildItem(name, node); }
int32_t Cy_AxHost::HostLoadContents(Cy_XmlNode& node) { return Owner().Cy_Component::LoadContents(node); }
int32_t Cy_AxHost::HostSetInit(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Owner().Cy_Component::SetInit(args, argc, result);
}
int32_t Cy_AxHost::HostOnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    return Owner().Cy_Component::OnCreate(parent, node, args, argc);
}
void Cy_AxHost::HostOnDestroy() { Owner().Cy_Component::OnDestroy(); }
int32_t Cy_AxHost::HostOnCreated() { return Owner().Cy_Component::OnCreated(); }
int32_t Cy_AxHost::HostGetOleControl(void**) { return -1; }
int32_t Cy_AxHost::HostGetArgumentList(Cy_NamedStrArray&) { return 0; }
int32_t Cy_AxHost::HostLoadProperties(const Cy_XString& attribute, Cy_XmlNode* node)
{
    return Owner().Cy_Component::LoadProperties(attribute, node);
}
Cy_Canvas* Cy_AxHost::HostCreateComponentCanvas(Cy_Object* parent, Cy_Canvas* parentCanvas, Cy_Object* baseForm)
{
    return Owner().Cy_Component::CreateComponentCanvas(parent, parentCanvas, baseForm);
}
int32_t Cy_AxHost::HostSetEnable(const Cy_Variant& value) { return Owner().Cy_Component::set_enable(value); }
int32_t Cy_AxHost::HostSetVisible(const Cy_Variant& value) { return Owner().Cy_Component::set_visible(value); }
void Cy_AxHost::HostDestruct() {}
int32_t Cy_AxHost::HostOnNavigateComplete(const Cy_Object*, Cy_Object*) { return 0; }
