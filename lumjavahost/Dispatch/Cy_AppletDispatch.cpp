// The dispatch proxy (Cy_AppletDispatch.h).
#include "lumjavahost/Dispatch/Cy_AppletDispatch.h"

#include "lumbase/value/Cy_Variant.h"

CY_IMPLEMENT_TYPE(Cy_AppletDispatch, Cy_Object, "AppletDispatch")

const char* Cy_AppletDispatch::GetTypeName() const
{
    return _TypeName();
}

Cy_AppletDispatch::Cy_AppletDispatch(Cy_AppletOwner* owner, jobject object) : m_pOwner(owner), m_jObject(object) {}

Cy_AppletDispatch::~Cy_AppletDispatch()
{
    m_typeInfo.Clear();
}

Cy_AppletCallTarget* Cy_AppletDispatch::Target() const
{
    Cy_AppletOwner* owner = GetOwner();
    return owner ? owner->GetAppletCallTarget() : nullptr;
}

int Cy_AppletDispatch::GetObjectByName(const Cy_XString& name, Cy_Variant*, _InvokeFuncInfo& info,
                                       CY_OBJECT_RELATION) const
{
    if (m_typeInfo.FindProperty(name)) {
        info.any = nullptr;
        return 0x11;
    }
    if (m_typeInfo.FindMethod(name)) {
        info.any = nullptr;
        return 0x12;
    }
    return -1;
}

int32_t Cy_AppletDispatch::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    Cy_AppletCallTarget* target = Target();
    return target ? target->GetPropValue(name, out) : -1;
}

int32_t Cy_AppletDispatch::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    Cy_AppletCallTarget* target = Target();
    return target ? target->SetPropValue(name, value) : -1;
}

int32_t Cy_AppletDispatch::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_AppletCallTarget* target = Target();
    return target ? target->InvokeMethod(name, args, argc, result, m_jObject) : -1;
}

int32_t Cy_AppletDispatch::InvokeByNumber(Cy_XString text, const Cy_Variant&, const Cy_Variant&)
{
    text.Release();
    return -2;
}
