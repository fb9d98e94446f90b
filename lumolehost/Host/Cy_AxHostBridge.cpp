// The host core's script bridge: name lookup over the instance and class
// maps, and the property reads, writes and method calls that reach the
// control through the class wrapper. A control member is looked up by name
// in the control's type information at each access; the component's own
// members are the rows of its maps.
//
// Reading asks the control first and writing the component first, so a
// name both know ("visible", "left") is read from the control and written
// to the component. Before the component is initialised every name the
// component does not know goes into the argument list, which the control
// receives as its property bag when it is activated.
//
// The verbs, ambient properties and the road of a control event to script
// are Cy_AxHostEvents.cpp; the script methods Cy_AxHostScriptMethods.cpp.
#include "Host/Cy_AxHostBridge_p.h"
#include "Host/Cy_AxHostText_p.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <iterator>

namespace {

// The code a write answers for a name that is no row and no variable: the
// object model's "no such variable", since this component keeps no
// variables for names it does not know.
constexpr int32_t kNoSuchName = CY_NO_VARIABLE;

using cy_axhost::EqualNoCase;
using cy_axhost::StartsWithNoCase;

// The position of the control method of a name in any letter case, or -1.
int MethodIndex(const Cy_AxTypeInfo& description, const char* name)
{
    for (int i = 0; i < description.GetMethodCount(); ++i) {
        const Cy_AxMethodInfo* method = description.GetMethodAt(i);
        if (method && EqualNoCase(cy_axhost::View(method->name), name))
            return i;
    }
    return -1;
}

// MethodIndex through the host's last lookups. Every call by name asks the
// control first, the component's own methods included, so a script
// calling "getProperty" in a loop would walk the control's list each time.
// An entry holds for the same description (the interface, its count of
// methods); a found position is checked against the name again.
int CachedMethodIndex(Cy_AxHost& host, const Cy_AxTypeInfo& description, const char* name)
{
    const int count = description.GetMethodCount();
    if (count == 0)
        return -1;
    const void* info = description.GetITypeInfo();
    const GUID& interfaceId = description.GetInterfaceId();
    for (const Cy_AxHost::ControlMethodLookup& entry : host.m_methodLookups) {
        if (entry.count != count || entry.typeInfo != info || !(entry.interfaceId == interfaceId) ||
            !(entry.name == name))
            continue;
        if (entry.index < 0)
            return -1;
        const Cy_AxMethodInfo* method = description.GetMethodAt(entry.index);
        if (method && EqualNoCase(cy_axhost::View(method->name), name))
            return entry.index;
        break;
    }
    const int index = MethodIndex(description, name);
    Cy_AxHost::ControlMethodLookup& slot = host.m_methodLookups[host.m_nextMethodLookup];
    host.m_nextMethodLookup = (host.m_nextMethodLookup + 1) % int(std::size(host.m_methodLookups));
    slot = {Cy_XString(name), index, info, interfaceId, count};
    return index;
}

// Accessors with index parameters are methods of the type information:
// "get_X" reads and "set_X" writes. COM names the writer "put_X", and
// scripts written from a control's documentation use that name: it finds
// the same method.
Cy_AxMethodInfo* FindControlMethod(Cy_AxHost& host, const Cy_AxTypeInfo& description, const Cy_XString& name)
{
    const char* text = name.GetString() ? name.GetString() : "";
    int index = CachedMethodIndex(host, description, text);
    if (index < 0 && StartsWithNoCase(text, "put_")) {
        const Cy_XString writer = Cy_XString("set_") + Cy_XString(text + 4);
        index = CachedMethodIndex(host, description, writer.GetString());
    }
    return index < 0 ? nullptr : description.GetMethodAt(index);
}

}  // namespace

// --- name lookup and the member maps ------------------------------------------------

int Cy_AxHost::HostGetObjectByName(const Cy_XString& name, Cy_Variant* holder, Cy_Object::_InvokeFuncInfo& info,
                                   CY_OBJECT_RELATION relation) const
{
    const int found = Owner().Cy_Component::GetObjectByName(name, holder, info, relation);
    // Callers resolve every member of this component by name, through
    // GetProperty, SetProperty and CallMethod, so no accessor goes back.
    info.any = nullptr;
    if (found != CY_NOT_FOUND)
        return found;
    if (cy_axhost::HasEntries(m_mapInstProp) && m_mapInstProp->FindRow(name.GetString()))
        return CY_MAP_PROPERTY;
    if (cy_axhost::HasEntries(m_mapInstMethod) && m_mapInstMethod->FindRow(name.GetString()))
        return CY_MAP_METHOD;
    return CY_NOT_FOUND;
}

const Cy_ObjectMapPtr& Cy_AxHost::HostGetObjPropertyMap() const
{
    return cy_axhost::HasEntries(m_mapInstProp) ? m_mapInstProp : ClassPropertyMap();
}

const Cy_ObjectMapPtr& Cy_AxHost::HostGetObjMethodMap() const
{
    return cy_axhost::HasEntries(m_mapInstMethod) ? m_mapInstMethod : ClassMethodMap();
}

int Cy_AxHost::HostGetObjPropMapCount() const { return CyObjMapCount(HostGetObjPropertyMap()); }
int Cy_AxHost::HostGetObjMethodMapCount() const { return CyObjMapCount(HostGetObjMethodMap()); }

// The property map also holds the control's event rows: they are read as
// properties (the getter answers the event object).
_MAP_OBJPROP_INFO* Cy_AxHost::HostGetObjPropInfo(int index) const
{
    const Cy_ObjectMapPtr& map = HostGetObjPropertyMap();
    return map && index >= 0 && index < map->GetCount() ? cy_axhost::PropertyRow(map->GetRow(index)) : nullptr;
}

_MAP_OBJPROP_INFO* Cy_AxHost::HostFindObjPropInfo(const char* name) const
{
    const Cy_ObjectMapPtr& map = HostGetObjPropertyMap();
    return map ? cy_axhost::PropertyRow(map->FindRow(name)) : nullptr;
}

_MAP_OBJMETHOD_INFO* Cy_AxHost::HostGetObjMethodInfo(int index) const
{
    return CyObjMapMethodAt(HostGetObjMethodMap(), index);
}

_MAP_OBJMETHOD_INFO* Cy_AxHost::HostFindObjMethodInfo(const char* name) const
{
    return CyObjMapFindMethod(HostGetObjMethodMap(), name);
}

// --- properties ------------------------------------------------------------------------

int32_t Cy_AxHost::HostGetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    Cy_AxClassWrap& wrap = *m_AxClass;
    const Cy_AxPropInfo* prop = wrap.GetTypeDescription().GetProperty(name.GetString());
    if (!prop)
        return Owner().Cy_Component::GetProperty(name, out);
    const int32_t code = wrap.GetProperty(prop, nullptr, 0, out);
    if (code != 0 || wrap.GetDownloadMode(*prop) == 0)
        return code;
    const Cy_XString& stored = wrap.GetStoredText(prop->dispId);
    if (stored.IsEmpty())
        return code;
    // The control answers nothing of its own for a picture or a download
    // it was given as text: the text stands for it.
    if (out.IsEmpty()) {
        out.Set(stored);
    } else if (out.Deref().GetTag() == CY_VT_OBJECT) {
        Cy_Object* object = out.Deref().ToObject();
        if (object && object->IsInstanceOf("AxDispatchWrap"))
            static_cast<Cy_AxDispatchWrap*>(object)->SetSourceText(stored);
    }
    return code;
}

int32_t Cy_AxHost::HostSetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    // The component's own property, or a variable script gave it.
    Cy_Component& owner = Owner();
    int32_t code = kNoSuchName;
    const bool variable = owner.variables && owner.variables->Lookup(name.GetString());
    if (variable || owner.FindObjPropInfo(name.GetString())) {
        code = owner.Cy_Component::SetProperty(name, value);
        if (code == 0)
            return 0;
    }
    if (owner.IsInit()) {
        if (!m_pArgList)
            m_pArgList = new Cy_NamedStrArrayObject;
        if (!m_pArgList || m_pArgList->SetAt(name.GetString(), value.Deref().ToString().GetString()) < 0)
            return CY_NOT_FOUND;
        return 0;
    }
    code = cy_axhost::SetControlProperty(*this, name, value, code);
    if (!owner.canvas) {
        if (code == CY_NOT_FOUND)
            return -3;
        if (code == CY_NO_VARIABLE)
            return -4;
    }
    return code;
}

int32_t cy_axhost::SetControlProperty(Cy_AxHost& host, const Cy_XString& name, const Cy_Variant& value,
                                      int32_t ownCode)
{
    Cy_AxClassWrap& wrap = *host.m_AxClass;
    const Cy_AxPropInfo* prop = wrap.GetTypeDescription().GetProperty(name.GetString());
    if (!prop)
        return ownCode;
    const bool plain = prop->GetIndexCount() == 0;
    if (plain && prop->valueType.valueType == cy_ax::kPicture) {
        if (value.Deref().GetTag() == CY_VT_OBJECT)
            return wrap.SetProperty(prop, nullptr, 0, value);
        const Cy_XString text = value.Deref().ToString();
        wrap.SetStoredText(prop->dispId, text);
        if (text.IsEmpty())
            return CY_NOT_FOUND;
        return wrap.SetProperty(prop, nullptr, 0, Cy_Variant(text));
    }
    if (plain && wrap.GetDownloadMode(*prop) != 0) {
        // Kept for the download that uses it; nothing reaches the control.
        wrap.SetStoredText(prop->dispId, value.Deref().ToString());
        return 0;
    }
    return wrap.SetProperty(prop, nullptr, 0, value);
}

// --- methods ------------------------------------------------------------------------------

int32_t Cy_AxHost::HostCallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_AxClassWrap& wrap = *m_AxClass;
    const Cy_AxTypeInfo& description = wrap.GetTypeDescription();
    if (Cy_AxMethodInfo* method = FindControlMethod(*this, description, name)) {
        const Cy_AxPropInfo* accessor = description.GetProperty(method->dispId);
        if (!accessor)
            return wrap.CallMethod(method, args, argc, result, nullptr);
        if (StartsWithNoCase(cy_axhost::View(name), "get_"))
            return wrap.GetProperty(accessor, args, argc, result);
        // Every argument is offered as an index (the wrapper takes as many
        // as the property declares); the last is the value.
        if (!args || argc < 1)
            return CY_NOT_FOUND;
        return wrap.SetProperty(accessor, args, argc, args[argc - 1]);
    }
    const int32_t code = Owner().Cy_Component::CallMethod(name, args, argc, result);
    // The platform window delivers control events by this name whether or
    // not the class lists it among its script methods.
    if (code == CY_NO_MEMBER && name == "fireeventfromsendmessage")
        return method_fireeventfromsendmessage(args, argc, result);
    // A class without "reload" still lets go of the reference an
    // end-of-download post holds on it.
    if (code == CY_NO_MEMBER && name == "reload")
        ReleaseStopBindingHold();
    return code;
}

// --- after creation: the dynamic rows ------------------------------------------------------

void Cy_AxHost::TakeDefaultTexts()
{
    Cy_AxClassWrap& wrap = *m_AxClass;
    cy_axhost::ForEachDynamicPropertyRow(*this, ClassPropertyMap(), [&](_MAP_OBJPROP_INFO& row, const Cy_AxPropInfo& prop) {
        const DISPID id = row.info.propertyId;
        Cy_Variant current;
        if (!cy_axhost::IsPlainSettable(prop) || !prop.visible || wrap.GetProperty(id, nullptr, 0, current) != 0) {
            row.info.flags = cy_axhost::kUnlistedFlags;
            row.info.typeCode = cy_axhost::kUnlistedEditType;
            return;
        }
        if (const Cy_XString* text = wrap.SetDefPropValue(id, current.Deref().ToString()))
            row.info.defaultText = text->GetString();
    });
    // The texts again for every row, so that none points at a value replaced
    // by a later row of the same property.
    cy_axhost::ForEachDynamicPropertyRow(*this, ClassPropertyMap(), [&](_MAP_OBJPROP_INFO& row, const Cy_AxPropInfo& prop) {
        if (!prop.visible) {
            row.info.flags = cy_axhost::kUnlistedFlags;
            return;
        }
        const Cy_XString* text = wrap.GetDefPropValue(row.info.propertyId);
        row.info.defaultText = text ? text->GetString() : "";
    });
}

void Cy_AxHost::ApplyArgumentList()
{
    if (!m_pArgList)
        return;
    Cy_AxClassWrap& wrap = *m_AxClass;
    cy_axhost::ForEachDynamicPropertyRow(*this, ClassPropertyMap(), [&](_MAP_OBJPROP_INFO& row, const Cy_AxPropInfo& prop) {
        const Cy_NamedStr* pair = m_pArgList->Lookup(row.item.name);
        if (!pair || !cy_axhost::IsPlainSettable(prop))
            return;
        if (wrap.GetDownloadMode(prop) != 0)
            wrap.SetStoredText(prop.dispId, pair->value);
        else
            (void)wrap.SetProperty(prop.dispId, nullptr, 0, Cy_Variant(pair->value));
    });
}
