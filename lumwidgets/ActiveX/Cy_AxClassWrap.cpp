// The class wrapper: describing a class, attaching its control, events.
#include "lumwidgets/ActiveX/Cy_AxClassWrap.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "lumwidgets/ActiveX/Cy_AxValueConvert.h"
#include "platform/com/ClassRegistry.h"
#include "platform/registry/Registry.h"

#include <string>
#include <vector>

namespace {

// A class id or ProgID is turned into a class description, which is held through a counted pointer
// and read through raw pointers into it. AttachObject then takes the control's dispatch interface,
// and Connect advises the two sinks on its connection points. From there an event enters at
// InvokeEvent, is matched against the description and goes through FireWithArguments to the parent
// component and back. TakeDescription is the single place where the description changes, so
// whatever was set by dispatch id is dropped together with the class it belonged to.
constexpr uint32_t kKeyRead = 0x20019;

// The default value of the class's in-process server key, below
// HKEY_CLASSES_ROOT first and then the user's own classes; empty when
// neither holds one.
std::u16string InprocServerOf(const std::u16string& classId)
{
    // Both paths are paired by position with the roots below, so a change to one array needs the
    // same change in the other.
    const std::u16string paths[] = {u"CLSID\\" + classId + u"\\InprocServer32",
                                    u"SoftWare\\Classes\\CLSID\\" + classId + u"\\InprocServer32"};
    const plat::HKEY roots[] = {plat::HKEY_CLASSES_ROOT, plat::HKEY_CURRENT_USER};
    for (int i = 0; i < 2; ++i) {
        plat::HKEY key = nullptr;
        // Only a key that cannot be opened moves the search on to the next root. Once a key opens,
        // its value is the answer, even when that is empty.
        if (plat::RegOpenKeyExW(roots[i], paths[i].c_str(), 0, kKeyRead, &key) != 0)
            continue;
        uint32_t type = 0;
        uint32_t size = 0;
        std::u16string value;
        // The first query asks only for type and size. Anything but a plain string is passed over,
        // as is a size below one UTF-16 unit or above 65536 bytes.
        if (plat::RegQueryValueExW(key, u"", nullptr, &type, nullptr, &size) == 0 && type == plat::REG_SZ &&
            size >= 2 && size <= 0x10000) {
            // Registry text need not end in a null, so the buffer gets one zeroed unit more than
            // the data fills. A size of 10 bytes gives 6 units, and the last stays zero whatever
            // the second query writes.
            std::vector<char16_t> buffer(size / 2 + 1, u'\0');
            if (plat::RegQueryValueExW(key, u"", nullptr, &type, reinterpret_cast<uint8_t*>(buffer.data()),
                                       &size) == 0)
                value = buffer.data();
        }
        plat::RegCloseKey(key);
        return value;
    }
    return {};
}

// Goes by way of a BSTR, which is copied and then freed here, so the caller owns an ordinary
// string. Null text and a failed allocation both come out as an empty string, and SysFreeString
// accepts null.
std::u16string Utf16Of(const char* text)
{
    std::u16string out;
    const BSTR wide = CyAxAllocBstr(Cy_XString(text ? text : ""));
    if (wide)
        out = wide;
    SysFreeString(wide);
    return out;
}

}  // namespace

Cy_AxClassWrap::Cy_AxClassWrap()
{
    // The sinks are members and hold a plain pointer back to the wrapper, which is why the
    // destructor has to clear it again.
    m_eventSink.SetOwner(this);
    m_propertySink.SetOwner(this);
    // The base class converts through this pointer. It stays right when the class changes because
    // TakeDescription assigns into m_enumList and never replaces the member itself.
    m_enums = &m_enumList;
}

Cy_AxClassWrap::~Cy_AxClassWrap()
{
    // Detaching comes first, while the sinks still have their owner and the description is still
    // held. A virtual call made in a destructor runs this class's version, not one from a derived
    // class.
    ReleaseClassInfo();
    m_sharedDesc = nullptr;
    // A control that kept a sink past its release finds no wrapper.
    m_eventSink.SetOwner(nullptr);
    // Base and member destruction follows, so from here on a late call on either sink must not
    // lead back to this object.
    m_propertySink.SetOwner(nullptr);
}

int32_t Cy_AxClassWrap::GetClassInfoFromCLSID(const char* classId)
{
    m_classIdText = Cy_XString(classId ? classId : "");
    // Each description starts afresh: the last class's events and
    // constants must neither stay with the next nor pile up.
    TakeDescription({});
    const std::u16string classText = Utf16Of(classId);
    CLSID clsid {};
    const bool parsed = SUCCEEDED(CLSIDFromString(classText.c_str(), &clsid));
    // A class registered in this process that was described since the
    // registrations last changed is taken as its registration names it,
    // without reading again the registry value the registration wrote.
    std::u16string server;
    // The parse result is tested first because clsid holds a usable id only after a successful
    // parse.
    if (parsed && SUCCEEDED(CoGetInprocServerName(clsid, &server))) {
        if (Cy_ObjectPtrT<Cy_AxClassDescription> shared = Cy_AxClassDescription::FindShared(clsid, server)) {
            TakeDescription(std::move(shared));
            return 0;
        }
    }
    // The registry is searched with the caller's own text, not with a text rebuilt from the parsed
    // id, so its spelling becomes part of the key path.
    server = InprocServerOf(classText);
    if (server.empty())
        return kClassNotRegistered;
    int32_t result = 0;
    // The description is taken even when result reports a failure, so the wrapper then offers
    // whatever was read before the failure.
    TakeDescription(Cy_AxClassDescription::Describe(clsid, server, result));
    return result;
}

// Resolves the ProgID to a class id, writes that id as text and continues in
// GetClassInfoFromCLSID, so both entries share one path. When the ProgID is unknown it returns
// before that call, and the earlier description stays in use.
int32_t Cy_AxClassWrap::GetClassInfoFromProgID(const char* progId)
{
    CLSID clsid {};
    const HRESULT hr = CLSIDFromProgID(Utf16Of(progId).c_str(), &clsid);
    if (FAILED(hr))
        return hr;
    // A GUID in braces takes 38 characters and a null, so the text cannot be cut short.
    OLECHAR text[260] = {};
    StringFromGUID2(clsid, text, 260);
    return GetClassInfoFromCLSID(CyAxTextOf(text).GetString());
}

void Cy_AxClassWrap::TakeDescription(Cy_ObjectPtrT<Cy_AxClassDescription> description)
{
    m_class = std::move(description);
    // This is a plain pointer into the description that m_class keeps alive. The two must change
    // together, or lookups would read a description already let go.
    m_sharedDesc = m_class ? &m_class->GetMembers() : nullptr;
    m_enumList = m_class ? m_class->GetEnums() : Cy_AxEnumInfoArray();
    m_defaultTexts.clear();
    m_downloadModes.clear();
    m_storedTexts.clear();
}

const Cy_XString& Cy_AxClassWrap::GetClassName() const
{
    // The result is a reference, so the answer for no class must be an object that outlives the
    // call.
    static const Cy_XString none;
    return m_class ? m_class->GetClassName() : none;
}

const Cy_AxTypeInfo& Cy_AxClassWrap::GetEventDescription() const
{
    static const Cy_AxTypeInfo none;
    return m_class ? m_class->GetEvents() : none;
}

void Cy_AxClassWrap::ClearTypeInfo()
{
    // The wrapper's own type information and the shared members are dropped, but m_class and
    // m_enumList stay. Events and constants can therefore still be looked up afterwards.
    if (m_typeDesc.GetITypeInfo())
        m_typeDesc.Clear();
    m_sharedDesc = nullptr;
}

void Cy_AxClassWrap::ReleaseClassInfo()
{
    DetachObject();
}

int32_t Cy_AxClassWrap::AttachObject(Cy_Object* owner, IDispatch* dispatch, int connect)
{
    // Any earlier control is let go first, so two controls are never advised at once. With a null
    // dispatch the call amounts to a detach that also records the new owner, and it answers 0.
    DetachObject();
    m_owner = owner;
    if (!dispatch)
        return 0;
    dispatch->AddRef();
    m_dispatch = dispatch;
    // The list from SetDownloadProps is matched against the description in use here, so the class
    // has to be described before the control is attached. Entries are laid over those already in
    // the map.
    for (const auto& [id, mode] : Desc().DownloadModesOf(m_downloads))
        m_downloadModes[id] = mode;
    if (!connect || !owner || !owner->IsInstanceOf(Cy_Component::_TypeCode()))
        return 0;
    // The owner stays counted while the control is asked for its points.
    Cy_ObjectPtr hold(owner);
    // A failure here does not undo the attachment: m_dispatch stays held, so properties and
    // methods can be used even without events.
    return Connect(static_cast<Cy_Component*>(owner));
}

HRESULT Cy_AxClassWrap::Connect(Cy_Component* owner)
{
    IUnknown* control = nullptr;
    // An owner that has no control to give is no error. Nothing is advised and the caller sees 0.
    if (owner->GetOleControl(reinterpret_cast<void**>(&control)) < 0 || !control)
        return 0;
    IConnectionPointContainer* container = nullptr;
    HRESULT hr = control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container));
    // The queried container carries its own reference, so the control's can be given back before
    // the result is tested.
    control->Release();
    if (FAILED(hr) || !container)
        return FAILED(hr) ? hr : E_NOINTERFACE;
    const GUID& declared = GetEventDescription().GetInterfaceId();
    // A description without a source interface has a null id, and the events are then asked for
    // under IDispatch instead.
    const GUID& eventIid = declared == IID_NULL ? IID_IDispatch : declared;
    hr = container->FindConnectionPoint(eventIid, &m_eventPoint);
    if (SUCCEEDED(hr) && m_eventPoint) {
        hr = m_eventPoint->Advise(static_cast<IDispatch*>(&m_eventSink), &m_eventCookie);
        // Without a successful Advise there is no connection to undo, so the point is released at
        // once. DetachObject takes a non-null point as the sign that its cookie is valid.
        if (FAILED(hr)) {
            m_eventPoint->Release();
            m_eventPoint = nullptr;
        }
    }
    if (FAILED(hr)) {
        m_eventPoint = nullptr;
        container->Release();
        return hr;
    }
    // Property changes are optional for a control.
    if (SUCCEEDED(container->FindConnectionPoint(IID_IPropertyNotifySink, &m_propertyPoint)) && m_propertyPoint &&
        FAILED(m_propertyPoint->Advise(&m_propertySink, &m_propertyCookie))) {
        m_propertyPoint->Release();
        m_propertyPoint = nullptr;
    }
    container->Release();
    return 0;
}

// Safe to call repeatedly, because each pointer and cookie is reset after use. Unadvise has to
// come before Release, since the point is needed to end the connection its cookie stands for.
void Cy_AxClassWrap::DetachObject()
{
    for (auto [point, cookie] : {std::pair {&m_eventPoint, &m_eventCookie},
                                 std::pair {&m_propertyPoint, &m_propertyCookie}}) {
        if (*point) {
            (*point)->Unadvise(*cookie);
            (*point)->Release();
        }
        *point = nullptr;
        *cookie = 0;
    }
    if (m_dispatch) {
        // The member is cleared before the release, so code that runs during the release and comes
        // back here finds no dispatch and cannot release it twice.
        IDispatch* dispatch = m_dispatch;
        m_dispatch = nullptr;
        dispatch->Release();
    }
}

void Cy_AxClassWrap::SetDownloadProps(const char* names)
{
    // The old list goes before the null test, so passing null clears it. Modes already applied to
    // the attached control are left alone.
    m_downloads = Cy_XStrArray();
    if (!names)
        return;
    if (Cy_XStrArrayObject* list = m_downloads.Create())
        (void)list->Parse(names, -1, ",", 0, 1, 1, 1, 1, 0);
}

const Cy_AxPropInfo* Cy_AxClassWrap::FindProp(DISPID id) const
{
    return Desc().GetProperty(id);
}

const Cy_XString* Cy_AxClassWrap::SetDefPropValue(DISPID id, const Cy_XString& text)
{
    if (!FindProp(id))
        return nullptr;
    // The returned pointer leads into the map. Adding other ids does not move the entry, but
    // taking another description clears the map and ends it.
    Cy_XString& kept = m_defaultTexts[id];
    kept = text;
    return &kept;
}

const Cy_XString* Cy_AxClassWrap::GetDefPropValue(DISPID id) const
{
    static const Cy_XString none;
    if (!FindProp(id))
        return nullptr;
    const auto found = m_defaultTexts.find(id);
    return found != m_defaultTexts.end() ? &found->second : &none;
}

int32_t Cy_AxClassWrap::GetDownloadMode(const Cy_AxPropInfo& prop) const
{
    const auto found = m_downloadModes.find(prop.dispId);
    return found != m_downloadModes.end() ? found->second : prop.downloadMode;
}

void Cy_AxClassWrap::SetStoredText(DISPID id, const Cy_XString& text)
{
    m_storedTexts[id] = text;
}

const Cy_XString& Cy_AxClassWrap::GetStoredText(DISPID id) const
{
    static const Cy_XString none;
    const auto found = m_storedTexts.find(id);
    return found != m_storedTexts.end() ? found->second : none;
}

HRESULT Cy_AxClassWrap::InvokeEvent(DISPID id, DISPPARAMS* params, VARIANT* result, EXCEPINFO* /*exception*/,
                                    UINT* /*argError*/)
{
    const Cy_AxMethodInfo* event = GetEventDescription().GetMethod(id);
    if (!event)
        return E_NOTIMPL;
    // Asking first whether the event is handled saves converting the arguments when nobody
    // listens. The control still gets success, since an unhandled event is no failure.
    if (!m_parent || m_parent->IsHandledEvent(id, event->name) == 0)
        return S_OK;
    return FireWithArguments(event, params, result);
}

int32_t Cy_AxClassWrap::FireWithArguments(const Cy_AxMethodInfo* event, DISPPARAMS* params, VARIANT* result)
{
    const int count = event->GetParamCount();
    const int given = params ? static_cast<int>(params->cArgs) : 0;
    // A call that does not match the event's description is not fired.
    if (given != count || (given > 0 && !params->rgvarg))
        return S_OK;
    // Arguments come last first; script sees them by parameter name.
    Cy_VariableArray named;
    for (int i = 0; i < count; ++i) {
        Cy_Variant value;
        // With three parameters, i = 0 reads rgvarg[2] and i = 2 reads rgvarg[0], which turns
        // COM's reversed order into the declared one.
        Cy_AxValueConvert::FromVariant(m_owner, nullptr, params->rgvarg[count - 1 - i], value);
        const Cy_AxParamInfo* param = event->GetParam(i);
        if (named.Add(param ? param->name.GetString() : "", value) < 0)
            return E_OUTOFMEMORY;
    }
    Cy_Variant scriptResult;
    // The handler is script and may drop the last outside reference to the parent, so it is kept
    // counted until this call is over.
    Cy_ObjectPtr hold(m_parent);
    m_parent->FireEvent(event->name, &named, scriptResult);

    if (event->returnType.valueType != VT_VOID && result) {
        VARIANT converted;
        VARIANT storage;
        VariantInit(&converted);
        VariantInit(&storage);
        Cy_AxValueConvert::ToTypedVariant(m_owner, &event->returnType, &m_enumList, &scriptResult, converted, storage);
        // A by-reference value would point at storage that is cleared just below, so only a value
        // that stands by itself is copied out to the control.
        if (converted.vt != VT_EMPTY && (converted.vt & VT_BYREF) == 0)
            VariantCopy(result, &converted);
        VariantClear(&converted);
        VariantClear(&storage);
    }
    for (int i = count - 1; i >= 0; --i) {
        const Cy_AxParamInfo* param = event->GetParam(i);
        VARIANT& argument = params->rgvarg[count - 1 - i];
        // Both sides must agree before anything is written: the description has to declare the
        // parameter by reference, and the control must really have passed one. Otherwise there is
        // no place of the control's to write to.
        if (!param || (param->valueType & VT_BYREF) == 0 || (argument.vt & VT_BYREF) == 0)
            continue;
        // The handler worked on this same array, so the entry now holds whatever script assigned
        // to the parameter.
        const Cy_Variable* entry = named.Lookup(param->name.GetString());
        if (entry)
            Cy_AxValueConvert::WriteBackVariant(&m_enumList, &entry->value, argument);
    }
    return S_OK;
}
