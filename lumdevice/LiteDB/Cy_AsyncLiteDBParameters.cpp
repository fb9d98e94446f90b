// Cy_AsyncLiteDBParameters: the list's class object and its access by
// parameter name.
#include "lumdevice/LiteDB/Cy_AsyncLiteDBParameters.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <cstring>
#include <span>

// Makes a parameter list look to a script like an object whose property names are the parameters'
// names. GetObjectByName claims each name the base array does not know as a property, which leads
// the access on to GetProperty or SetProperty; both try the list's own property rows first and
// then search with Find. Copy builds a separate list, so that a request does not depend on later
// writes.
CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBParameters, Cy_ObjectArrayObject, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBParameters, Cy_ObjectArrayObject, std::span<const _MAP_OBJPROP_INFO>(),
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_AsyncLiteDBParameter* Cy_AsyncLiteDBParameters::Find(const char* name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        // The array holds plain objects: an element of another class gives null here and is passed
        // over, as is one whose name has no text.
        auto* parameter = dynamic_cast<Cy_AsyncLiteDBParameter*>(GetObjectAt(i));
        const char* own = parameter ? parameter->GetItemName().GetString() : nullptr;
        if (own && std::strcmp(own, name) == 0)
            return parameter;
    }
    return nullptr;
}

Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> Cy_AsyncLiteDBParameters::Copy() const
{
    Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> copy = new Cy_AsyncLiteDBParameters;
    for (int i = 0; copy && i < GetCount(); ++i) {
        const auto* parameter = dynamic_cast<const Cy_AsyncLiteDBParameter*>(GetObjectAt(i));
        if (!parameter)
            continue;
        Cy_ObjectPtrT<Cy_AsyncLiteDBParameter> item = new Cy_AsyncLiteDBParameter;
        if (!item)
            return nullptr;
        item->SetItemName(parameter->GetItemName());
        item->SetValue(parameter->GetValue());
        // A failed append gives up the whole copy, so the caller gets null and not a list that
        // lacks some parameters.
        if (copy->Add(Cy_ObjectPtr(item.Get())) < 0)
            return nullptr;
    }
    return copy;
}

int Cy_AsyncLiteDBParameters::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                              CY_OBJECT_RELATION relation) const
{
    // The base class answers first, so a parameter cannot hide a member such as "length".
    const int found = Cy_ObjectArrayObject::GetObjectByName(name, holder, info, relation);
    if (found != CY_NOT_FOUND)
        return found;
    // Every other name is a parameter's: reached through GetProperty and
    // SetProperty by name.
    info.any = nullptr;
    if (holder)
        holder->SetObjectValue(this, 0);
    return CY_MAP_PROPERTY;
}

int32_t Cy_AsyncLiteDBParameters::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    const char* text = name.GetString() ? name.GetString() : "";
    if (FindObjPropInfo(text))
        return Cy_ObjectArrayObject::GetProperty(name, out);
    if (const Cy_AsyncLiteDBParameter* parameter = Find(text)) {
        out.SetValue(parameter->GetValue());
        return 0;
    }
    out.SetNULL();
    return -1;
}

int32_t Cy_AsyncLiteDBParameters::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    const char* text = name.GetString() ? name.GetString() : "";
    if (FindObjPropInfo(text))
        return Cy_ObjectArrayObject::SetProperty(name, value);
    // Must stay ahead of Find and the append below: a write to "id" reports success and stores
    // nothing.
    if (std::strcmp(text, "id") == 0)
        return 0;
    if (Cy_AsyncLiteDBParameter* parameter = Find(text)) {
        parameter->SetValue(value);
        return 0;
    }
    // On an empty list, writing a = 1 appends an item; writing a = 2 afterwards finds it above, so
    // the count stays 1.
    Cy_ObjectPtrT<Cy_AsyncLiteDBParameter> parameter = new Cy_AsyncLiteDBParameter;
    if (!parameter)
        return -1;
    parameter->SetItemName(name);
    parameter->SetValue(value);
    parameter->SetParentObject(this);
    return Add(Cy_ObjectPtr(parameter.Get())) < 0 ? -1 : 0;
}
