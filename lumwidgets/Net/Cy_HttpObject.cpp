// Cy_HttpObject: its properties and events, the variables scripts add to
// it, the delivery of an asynchronous transfer's status and end on the UI
// thread, and its script rows. The transfers are in Cy_HttpObjectTransfer.cpp.
#include "lumwidgets/Net/Cy_HttpObject.h"

#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Net/Cy_HttpObjStatusEventInfo.h"
#include "Net/Cy_HttpTransferSink_p.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_HttpObject, Cy_Object, 0, 0)

Cy_HttpObject::Cy_HttpObject() : m_loadResult(new Cy_HttpObjLoadEventInfo) {}

Cy_HttpObject::~Cy_HttpObject()
{
    DetachTransfers();
}

Cy_PlatformGlobal* Cy_HttpObject::GetPlatformGlobal()
{
    if (!m_platformGlobal)
        m_platformGlobal = cy_local_file::FindPlatformGlobal(m_parent, m_runBase);
    return m_platformGlobal.Get();
}

Cy_ClassObjectBase* Cy_HttpObject::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_HttpObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

int32_t Cy_HttpObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    m_parent = parent;
    (void)GetPlatformGlobal();
    return Cy_Object::OnCreate(parent, node, args, argc);
}

void Cy_HttpObject::OnDestroy()
{
    // The two events transfers raise lose their handlers with the object, so
    // that none keeps a script alive; the others stay until destruction.
    DetachTransfers();
    for (Cy_ObjectPtrT<Cy_EventObject>* event : {&onload, &onstatus}) {
        while (*event && (*event)->RemoveHandlerByIndex(0)) {
        }
        event->Release();
    }
    Cy_Object::OnDestroy();
}

// --- the UI-thread end of an asynchronous transfer ----------------------------------

Cy_HttpObject* Cy_HttpObject::TargetOf(const Cy_Variant* args, int argc)
{
    Cy_Object* object = argc >= 1 && args ? args[0].Deref().ToObject() : nullptr;
    return object && object->IsInstanceOf(_TypeCode()) ? static_cast<Cy_HttpObject*>(object) : nullptr;
}

int32_t Cy_HttpObject::method_ongo(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_HttpObject::method_httpupprocess(const Cy_Variant* args, int argc, Cy_Variant&)
{
    Cy_HttpObject* target = TargetOf(args, argc);
    if (!target || !target->onstatus || target->onstatus->GetHandlerCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_HttpObjStatusEventInfo> info = new Cy_HttpObjStatusEventInfo;
    if (!info)
        return 0;
    info->SetClassObjectBase(Cy_HttpObjStatusEventInfo::GetClassObject());
    info->SetStatus(argc >= 2 ? args[1].Deref().ToInt32() : 0);
    (void)target->onstatus->FireEvent(target, info.Get(), 0);
    return 0;
}

int32_t Cy_HttpObject::method_httpload(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (Cy_HttpObject* target = TargetOf(args, argc)) {
        const Cy_ObjectPtr hold(target);
        target->FireLoadEvents();
    }
    return -1;
}

void Cy_HttpObject::FireLoadEvents()
{
    for (Cy_EventObject* event : {onload.Get(), onsuccess.Get()}) {
        if (!event || event->GetHandlerCount() <= 0)
            continue;
        Cy_ObjectPtrT<Cy_HttpObjLoadEventInfo> info = new Cy_HttpObjLoadEventInfo;
        if (!info)
            return;
        info->SetClassObjectBase(Cy_HttpObjLoadEventInfo::GetClassObject());
        info->CopyResult(LoadResult());
        const Cy_ObjectPtr holdEvent(event);
        (void)event->FireEvent(this, info.Get(), 0);
    }
}

// --- user variables ---------------------------------------------------------------
// Looked up after the object's own members and children, and enumerated
// after the properties and before the children.

int Cy_HttpObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                   CY_OBJECT_RELATION relation) const
{
    const int own = Cy_Object::GetObjectByName(name, holder, info, relation);
    return m_variables.FindByName(own, name, holder);
}

int32_t Cy_HttpObject::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Variable* variable = m_variables.Find(name);
    if (!variable)
        return Cy_Object::CallMethod(name, args, argc, result);
    Cy_Object* object = variable->value.Deref().ToObject();
    if (!object || !object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()))
        return CY_E_DATATYPE_MISMATCH;
    // The function may replace the variable; it runs on a counted hold.
    Cy_ObjectPtrT<Cy_JFunctionObject> function(static_cast<Cy_JFunctionObject*>(object));
    return function->CallMethod(m_runBase, this, nullptr, argc > 0 ? args : nullptr, argc > 0 ? argc : 0, result);
}

int32_t Cy_HttpObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    if (m_variables.Get(name, out, flags) == 0)
        return 0;
    return Cy_Object::GetVariable(name, out, flags);
}

int32_t Cy_HttpObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (m_variables.Assign(name, value) == 0)
        return 0;
    return Cy_Object::SetVariable(name, value);
}

int32_t Cy_HttpObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    return m_variables.Add(name, value, flags);
}

int32_t Cy_HttpObject::DelVariable(const Cy_XString& name)
{
    return m_variables.Delete(name);
}

int Cy_HttpObject::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    return m_variables.NextEnumerable(*this, index, name, visibleOnly);
}

// --- member tables ------------------------------------------------------------------

namespace {

using H = Cy_HttpObject;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO HttpRow(const char* name, int32_t typeCode, const char* defaultText, const char* help,
                                    int32_t level, uint32_t flags, int32_t id = 0, int32_t group = 8)
{
    return CyDescribed(CyPropRow<Getter, Setter>(name, id, flags, help, defaultText, group),
                       {.level = level, .typeCode = typeCode});
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_HttpObject> {
    static const _MAP_OBJPROP_INFO properties[9];
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&H::method_download>("download", "download(URL)", 1001, 1, 1, 0x0),
        CyMethodRow<&H::method_upload>("upload", "upload(URL, pTempFile)", 1002, 2, 1, 0x0),
        CyMethodRow<&H::method_ongo>("ongo", "ongo(target,URL)", 1003, 2, 0, 0x0),
        CyMethodRow<&H::method_httpupprocess>("httpupprocess", "httpupprocess(URL)", 1004, 2, 0, 0x0),
        CyMethodRow<&H::method_httpload>("httpload", "httpload(URL)", 1005, 2, 0, 0x0),
        CyMethodRow<&H::method_cancelCommunication>("cancelCommunication", "cancelCommunication()", 1006, 0, 0,
                                                    0x0),
    };
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_HttpObject>::properties[9] = {
    HttpRow<CyReadMember<&H::m_name>, CyWriteMember<&H::m_name>>("name", 1, "", "Name Property", 0, 0x20),
    HttpRow<CyReadMember<&H::m_timeout>, CyWriteMember<&H::m_timeout>>("timeout", 0, "30", "timeout property", 0, 0),
    HttpRow<CyReadMember<&H::m_retry>, CyWriteMember<&H::m_retry>>("retry", 0, "3", "retry property", 0, 0),
    HttpRow<CyReadMember<&H::m_async>, CyWriteMember<&H::m_async>>("async", 2, "true", "async Property", 1, 0),
    HttpRow<CyReadEvent<&H::onload, "onload">>("onload", 0x25, "",
                                               "onload(obj:Object,e:lumetra.HttpObjLoadEventInfo)", 0,
                                               CY_PROPFLAG_EVENT, -1, 6),
    HttpRow<CyReadEvent<&H::onstatus, "onstatus">>("onstatus", 0x25, "",
                                                   "onstatus(obj:Object,e:lumetra.HttpObjStatusEventInfo)", 0,
                                                   CY_PROPFLAG_EVENT, -1, 6),
    HttpRow<CyReadEvent<&H::onprogress, "onprogress">>(
        "onprogress", 0x25, "", "onprogress(obj:Object,e:lumetra.HttpObjectProgressEventInfo)", 1, CY_PROPFLAG_EVENT,
        -1, 6),
    HttpRow<CyReadEvent<&H::onerror, "onerror">>("onerror", 0x25, "",
                                                 "onerror(obj:Object,e:lumetra.HttpObjectErrorEventInfo)", 1,
                                                 CY_PROPFLAG_EVENT, -1, 6),
    HttpRow<CyReadEvent<&H::onsuccess, "onsuccess">>("onsuccess", 0x25, "",
                                                     "onsuccess(obj:Object,e:lumetra.HttpObjectEventInfo)", 1,
                                                     CY_PROPFLAG_EVENT, -1, 6),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_HttpObject, Cy_Object, Cy_ScriptTable<Cy_HttpObject>::properties,
                         Cy_ScriptTable<Cy_HttpObject>::methods)
