// Cy_AxClassWrap: the script-side handle of one hosted control class.
// Before the control exists it describes the class from its class id or
// ProgID: the in-process registration in the registry, the type library
// it names, the coclass's default interface (what script may use), its
// default source interface (the events) and every enumeration constant of
// the library. Once the control exists it scripts it through its base,
// advises its sinks on the control's connection points and turns each
// event into the parent component's FireEvent with named arguments,
// writing by-reference arguments back to the control afterwards.
//
// The description itself is shared by every wrapper of the class
// (Cy_AxClassDescription) and never changes; what a component sets on it
// (default texts, download modes, stored texts) is kept here, by dispatch
// id, so one component never sees another's.
//
// Only classes registered in this process are described: a server value
// that is no in-process registration loads nothing (LoadTypeLib refuses
// files), and "%SystemRoot%" in a path maps to no folder.
//
// The wrapper owns its sinks and outlives every pointer to them it hands
// out; DetachObject takes them off the control, and the destructor
// detaches first, so no control reaches a wrapper that is gone.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumwidgets/ActiveX/Cy_AxClassDescription.h"
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"
#include "lumwidgets/ActiveX/Cy_AxEventSinks.h"
#include "platform/com/TypeInfo.h"

#include <cstdint>
#include <map>

class Cy_Component;

class Cy_AxClassWrap : public Cy_AxDispatchWrap {
public:
    // The result of a class that is not registered for in-process use.
    static constexpr int32_t kClassNotRegistered = 3;

    Cy_AxClassWrap();
    Cy_AxClassWrap(const Cy_AxClassWrap&) = delete;
    Cy_AxClassWrap& operator=(const Cy_AxClassWrap&) = delete;
    ~Cy_AxClassWrap() override;

    // Takes the class's description, the shared one when the class was
    // described before (what this wrapper set for the last class is
    // forgotten): 0, 3 when the class has no in-process server value, else
    // the failing COM code.
    int32_t GetClassInfoFromCLSID(const char* classId);
    int32_t GetClassInfoFromProgID(const char* progId);
    void ClearTypeInfo();
    virtual void ReleaseClassInfo();

    // Holds the control's dispatch interface and, with connect, advises the
    // sinks: 0 or the failing COM code of the event connection.
    int32_t AttachObject(Cy_Object* owner, IDispatch* dispatch, int connect);
    void DetachObject();
    void SetParentComponent(Cy_Component* component) { m_parent = component; }
    // "name[:URL],…": applied at the next AttachObject.
    void SetDownloadProps(const char* names);

    const Cy_AxPropInfo* FindProp(DISPID id) const;
    // The default text, "" when none; null when no property has that id.
    const Cy_XString* SetDefPropValue(DISPID id, const Cy_XString& text);
    const Cy_XString* GetDefPropValue(DISPID id) const;
    // The property's download mode: the one this wrapper's download list
    // gave it at AttachObject, else the one its type gives.
    int32_t GetDownloadMode(const Cy_AxPropInfo& prop) const;
    // What the host last wrote to a picture or download property as text
    // (read back when the control answers nothing of its own), "" when
    // nothing.
    void SetStoredText(DISPID id, const Cy_XString& text);
    const Cy_XString& GetStoredText(DISPID id) const;
    // The shared description in use, null before a class was described.
    const Cy_AxClassDescription* GetClassDescription() const { return m_class.Get(); }

    // The sinks' road into script: 0, or E_NOTIMPL when no event has that id.
    HRESULT InvokeEvent(DISPID id, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, UINT* argError);

    const Cy_XString& GetClassIdText() const { return m_classIdText; }
    const Cy_XString& GetClassName() const;
    const Cy_AxTypeInfo& GetEventDescription() const;
    const Cy_AxEnumInfoArray& GetEnumInfoList() const { return m_enumList; }
    Cy_AxEventSink& GetEventSink() { return m_eventSink; }
    Cy_AxPropertyNotifySink& GetPropertySink() { return m_propertySink; }

private:
    // Uses the description (null for none) and forgets what was set for
    // the one before.
    void TakeDescription(Cy_ObjectPtrT<Cy_AxClassDescription> description);
    HRESULT Connect(Cy_Component* owner);
    int32_t FireWithArguments(const Cy_AxMethodInfo* event, DISPPARAMS* params, VARIANT* result);

    Cy_Component* m_parent = nullptr;
    Cy_XString m_classIdText;
    Cy_ObjectPtrT<Cy_AxClassDescription> m_class;
    // The description's constants (the same list, counted once more).
    Cy_AxEnumInfoArray m_enumList;
    std::map<DISPID, Cy_XString> m_defaultTexts;
    std::map<DISPID, int32_t> m_downloadModes;
    std::map<DISPID, Cy_XString> m_storedTexts;
    IConnectionPoint* m_eventPoint = nullptr;
    Cy_AxEventSink m_eventSink;
    DWORD m_eventCookie = 0;
    IConnectionPoint* m_propertyPoint = nullptr;
    Cy_AxPropertyNotifySink m_propertySink;
    DWORD m_propertyCookie = 0;
    Cy_XStrArray m_downloads;
};
