// The wrapper object's stored parameters and the base answers of the hosted
// components.
#include "lumengine/embedding/Cy_WrapperComponent.h"

#include "lumengine/embedding/Cy_PluginValueConvert.h"
#include "lummem/CyMem.h"

namespace lumrt {

Cy_WrapperObject::Cy_WrapperObject() : eventHandlers(new Cy_EventHandler) {}

Cy_WrapperObject::~Cy_WrapperObject()
{
    ClearParameters();
    delete eventHandlers;
}

int Cy_WrapperObject::AddParameter(const char16_t* name, const VARIANT& value)
{
    Cy_WrapperParam param;
    param.name.Set(name ? name : u"");
    if (FAILED(VariantCopy(&param.value, &value)))
        return -1;
    if (parameters.Add(param) < 0) {
        VariantClear(&param.value);
        return -1;
    }
    return 0;
}

const Cy_WrapperParam* Cy_WrapperObject::FindParameter(const char16_t* name) const
{
    const Cy_XString wanted(name ? name : u"");
    for (int32_t i = parameters.GetSize() - 1; i >= 0; --i) {
        const Cy_WrapperParam& param = parameters[i];
        if (param.name.IsEmpty() ? wanted.IsEmpty() : param.name.CompareNoCase(wanted.GetString()) == 0)
            return &param;
    }
    return nullptr;
}

void Cy_WrapperObject::ClearParameters()
{
    for (int32_t i = 0; i < parameters.GetSize(); ++i)
        VariantClear(&parameters[i].value);
    parameters.RemoveAll();
}

void Cy_WrapperComponent::UpdateSnapshot(RECT* rect)
{
    CyMemFree(rect);
}

v8::Local<v8::Value> Cy_WrapperComponent::GetWrapperComponentHandle()
{
    return v8::Undefined(v8::Isolate::GetCurrent());
}

v8::Local<v8::Value> Cy_WrapperComponent::CallMethod(int, v8::Local<v8::Value>*)
{
    return v8::Undefined(v8::Isolate::GetCurrent());
}

v8::Local<v8::Value> Cy_WrapperComponent::GetAttribute(const char16_t*)
{
    return v8::Undefined(v8::Isolate::GetCurrent());
}

}  // namespace lumrt
