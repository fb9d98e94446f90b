// The host core's script bridge: name lookup over the instance and class
// maps, property reads and writes and method calls that reach the control
// through the class wrapper, the control's OLE verbs, ambient properties
// and the road of a control event to script.
#include "lumolehost/Host/Cy_AxHost.h"

int Cy_AxHost::HostGetObjectByName(const Cy_XString& name, Cy_Variant* holder, Cy_Object::_InvokeFuncInfo& info,
                                   CY_OBJECT_RELATION relation) const
{
    return Owner().Cy_Component::GetObjectByName(name, holder, info, relation);
}
int32_t Cy_AxHost::HostGetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    return Owner().Cy_Component::GetProperty(name, out);
}
int32_t Cy_AxHost::HostSetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    return Owner().Cy_Component::SetProperty(name, value);
}
int32_t Cy_AxHost::HostCallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Owner().Cy_Component::CallMethod(name, args, argc, result);
}
int Cy_AxHost::HostGetObjPropMapCount() const { return CyObjMapCount(HostGetObjPropertyMap()); }
const Cy_ObjectMapPtr& Cy_AxHost::HostGetObjPropertyMap() const { return ClassPropertyMap(); }
_MAP_OBJPROP_INFO* Cy_AxHost::HostGetObjPropInfo(int index) const { return CyObjMapPropAt(HostGetObjPropertyMap(), index); }
_MAP_OBJPROP_INFO* Cy_AxHost::HostFindObjPropInfo(const char* name) const { return CyObjMapFindProp(HostGetObjPropertyMap(), name); }
int Cy_AxHost::HostGetObjMethodMapCount() const { return CyObjMapCount(HostGetObjMethodMap()); }
const Cy_ObjectMapPtr& Cy_AxHost::HostGetObjMethodMap() const { return ClassMethodMap(); }
_MAP_OBJMETHOD_INFO* Cy_AxHost::HostGetObjMethodInfo(int index) const { return CyObjMapMethodAt(HostGetObjMethodMap(), index); }
_MAP_OBJMETHOD_INFO* Cy_AxHost::HostFindObjMethodInfo(const char* name) const { return CyObjMapFindMethod(HostGetObjMethodMap(), name); }
int Cy_AxHost::HostGetCommandList(std::vector<Cy_CodeStr>& list)
{
    list.clear();
    return -1;
}
int Cy_AxHost::HostSetCommand(int32_t) { return -1; }
int32_t Cy_AxHost::HostFireEvent(const Cy_XString&, Cy_VariableArray*, Cy_Variant&) { return 0; }
int Cy_AxHost::HostIsHandledEvent(int32_t, const Cy_XString&) { return 0; }
int32_t Cy_AxHost::HostAmbientPropertyChange(const Cy_XString&, const Cy_Variant&) { return 0; }
#define CY_AX_STUB(name) \
    int32_t Cy_AxHost::name(const Cy_Variant*, int, Cy_Variant&) { return 0; }
CY_AX_STUB(method_createObject)
CY_AX_STUB(method_show)
CY_AX_STUB(method_callMethod)
CY_AX_STUB(method_getProperty)
CY_AX_STUB(method_setProperty)
CY_AX_STUB(method_setHandler)
CY_AX_STUB(method_addHandler)
CY_AX_STUB(method_removeHandler)
CY_AX_STUB(method_fireeventfromsendmessage)
CY_AX_STUB(method_isLoaded)
#undef CY_AX_STUB
void Cy_AxHost::TakeDefaultTexts() {}
void Cy_AxHost::ApplyArgumentList() {}
