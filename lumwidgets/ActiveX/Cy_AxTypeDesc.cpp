// The type-description classes: their identities, the member lookups, the
// enumeration lookups and the download marks.
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"

#include "lumbase/core/Cy_CString.h"

#include <cstring>

CY_IMPLEMENT_TYPE(Cy_AxEnumInfo, Cy_Object, "AxEnumInfo")
CY_IMPLEMENT_TYPE(Cy_AxEnumInfoArrayObject, Cy_ObjectArrayObject, "AxEnumInfoArray")
CY_IMPLEMENT_TYPE(Cy_AxParamInfo, Cy_Object, "AxParamInfo")
CY_IMPLEMENT_TYPE(Cy_AxParamInfoArrayObject, Cy_ObjectArrayObject, "AxParamInfoArray")
CY_IMPLEMENT_TYPE(Cy_AxPropInfo, Cy_Object, "AxPropInfo")
CY_IMPLEMENT_TYPE(Cy_AxPropInfoArrayObject, Cy_ObjectArrayObject, "AxPropInfoArray")
CY_IMPLEMENT_TYPE(Cy_AxMethodInfo, Cy_Object, "AxMethodInfo")
CY_IMPLEMENT_TYPE(Cy_AxMethodInfoArrayObject, Cy_ObjectArrayObject, "AxMethodInfoArray")
CY_IMPLEMENT_TYPE(Cy_AxTypeInfo, Cy_Object, "AxTypeInfo")

const char* Cy_AxEnumInfo::GetTypeName() const
{
    return _TypeName();
}
const char* Cy_AxEnumInfoArrayObject::GetTypeName() const
{
    return _TypeName();
}
const char* Cy_AxParamInfo::GetTypeName() const
{
    return _TypeName();
}
const char* Cy_AxParamInfoArrayObject::GetTypeName() const
{
    return _TypeName();
}
const char* Cy_AxPropInfo::GetTypeName() const
{
    return _TypeName();
}
const char* Cy_AxPropInfoArrayObject::GetTypeName() const
{
    return _TypeName();
}
const char* Cy_AxMethodInfo::GetTypeName() const
{
    return _TypeName();
}
const char* Cy_AxMethodInfoArrayObject::GetTypeName() const
{
    return _TypeName();
}
const char* Cy_AxTypeInfo::GetTypeName() const
{
    return _TypeName();
}

uintptr_t Cy_AxEnumInfoArrayObject::GetElementTypeCode() const
{
    return Cy_AxEnumInfo::_TypeCode();
}
uintptr_t Cy_AxParamInfoArrayObject::GetElementTypeCode() const
{
    return Cy_AxParamInfo::_TypeCode();
}
uintptr_t Cy_AxPropInfoArrayObject::GetElementTypeCode() const
{
    return Cy_AxPropInfo::_TypeCode();
}
uintptr_t Cy_AxMethodInfoArrayObject::GetElementTypeCode() const
{
    return Cy_AxMethodInfo::_TypeCode();
}

// ---- enumerations ------------------------------------------------------------

bool Cy_AxEnumInfoArrayObject::Append(const Cy_XString& name, int32_t value)
{
    Cy_AxEnumInfo* constant = new Cy_AxEnumInfo;
    if (!constant)
        return false;
    constant->name = name;
    constant->value = value;
    return Add(Cy_ObjectPtr(constant)) >= 0;
}

int Cy_AxEnumInfoArrayObject::FindEnumValue(const char* text, int32_t& value) const
{
    auto indexOf = [this](const char* name) {
        for (int i = 0; i < GetCount(); ++i) {
            const Cy_AxEnumInfo* constant = GetEnumAt(i);
            if (constant && cy_stricmp(constant->name.GetString(), name) == 0)
                return i;
        }
        return -1;
    };
    if (!text || !std::strchr(text, ',')) {
        const int index = indexOf(text);
        if (index >= 0)
            value = GetEnumAt(index)->value;
        return index;
    }
    Cy_XStrArray names;
    if (names.Parse(text, -1, ",+ \t", 0, 1, 0, 0, 1, 0) < 0)
        return -1;
    // Sums wrap as the 32-bit flags they stand for.
    uint32_t sum = 0;
    int last = -1;
    const int count = names.Get() ? names.Get()->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const Cy_XString& name = names.GetAt(i);
        if (name.IsEmpty())
            continue;
        last = indexOf(name.GetString());
        if (last < 0)
            return -1;
        sum += uint32_t(GetEnumAt(last)->value);
    }
    if (last >= 0)
        value = int32_t(sum);
    return last;
}

Cy_XString Cy_AxEnumInfoArrayObject::GetEnumName(int32_t value) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const Cy_AxEnumInfo* constant = GetEnumAt(i);
        if (constant && constant->value == value)
            return constant->name;
    }
    return Cy_XString::FromInteger(value);
}

Cy_AxEnumInfoArrayObject* Cy_AxEnumInfoArray::Create()
{
    if (!Get())
        Reset(new Cy_AxEnumInfoArrayObject);
    return Get();
}

Cy_XString Cy_AxParamInfo::GetEnumName(int32_t value) const
{
    return enumList ? enumList->GetEnumName(value) : Cy_XString::FromInteger(value);
}

// ---- methods -----------------------------------------------------------------

const char* Cy_AxMethodInfo::GetMethodString(int)
{
    signature = name + "()";
    return signature.GetString();
}

// ---- interfaces --------------------------------------------------------------

Cy_AxTypeInfo::~Cy_AxTypeInfo()
{
    if (m_typeInfo)
        m_typeInfo->Release();
}

Cy_AxPropInfo* Cy_AxTypeInfo::GetProperty(DISPID id) const
{
    for (int i = 0; i < GetPropertyCount(); ++i) {
        Cy_AxPropInfo* prop = GetPropertyAt(i);
        if (prop && prop->dispId == id)
            return prop;
    }
    return nullptr;
}

Cy_AxPropInfo* Cy_AxTypeInfo::GetProperty(const char* name) const
{
    for (int i = 0; i < GetPropertyCount(); ++i) {
        Cy_AxPropInfo* prop = GetPropertyAt(i);
        if (prop && cy_strcmp(prop->name.GetString(), name) == 0)
            return prop;
    }
    return nullptr;
}

Cy_AxMethodInfo* Cy_AxTypeInfo::GetMethod(DISPID id) const
{
    for (int i = 0; i < GetMethodCount(); ++i) {
        Cy_AxMethodInfo* method = GetMethodAt(i);
        if (method && method->dispId == id)
            return method;
    }
    return nullptr;
}

Cy_AxMethodInfo* Cy_AxTypeInfo::GetMethod(const char* name) const
{
    for (int i = 0; i < GetMethodCount(); ++i) {
        Cy_AxMethodInfo* method = GetMethodAt(i);
        if (method && cy_stricmp(method->name.GetString(), name) == 0)
            return method;
    }
    return nullptr;
}

void Cy_AxTypeInfo::Clear()
{
    m_iid = GUID {};
    m_name.Release();
    if (m_typeInfo)
        m_typeInfo->Release();
    m_typeInfo = nullptr;
    m_props.Reset(nullptr);
    m_methods.Reset(nullptr);
}

int Cy_AxTypeInfo::SetTypeInfo(ITypeInfo* info)
{
    if (!info) {
        Clear();
        return 0;
    }
    info->AddRef();
    if (m_typeInfo)
        m_typeInfo->Release();
    m_typeInfo = info;
    TYPEATTR* attributes = nullptr;
    if (SUCCEEDED(info->GetTypeAttr(&attributes)) && attributes) {
        m_iid = attributes->guid;
        info->ReleaseTypeAttr(attributes);
    }
    BSTR name = nullptr;
    if (SUCCEEDED(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr)) && name)
        m_name = Cy_XString(static_cast<const char16_t*>(name), int(SysStringLen(name)));
    SysFreeString(name);
    return AddInterface(info);
}

bool Cy_AxTypeInfo::AppendProperty(Cy_AxPropInfo* prop)
{
    if (!m_props)
        m_props.Reset(new Cy_AxPropInfoArrayObject);
    return m_props && m_props->Add(Cy_ObjectPtr(prop)) >= 0;
}

bool Cy_AxTypeInfo::AppendMethod(Cy_AxMethodInfo* method)
{
    if (!m_methods)
        m_methods.Reset(new Cy_AxMethodInfoArrayObject);
    return m_methods && m_methods->Add(Cy_ObjectPtr(method)) >= 0;
}

std::map<DISPID, int32_t> Cy_AxTypeInfo::DownloadModesOf(const Cy_XStrArray& downloads) const
{
    std::map<DISPID, int32_t> modes;
    const int count = downloads.Get() ? downloads.Get()->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const Cy_XString& entry = downloads.GetAt(i);
        Cy_XString name = entry;
        int32_t mode = cy_ax::kDownload;
        const int colon = entry.Find(u':');
        if (colon >= 0) {
            name = entry.Left(colon);
            if (entry.Mid(colon).CompareNoCase(":URL") == 0)
                mode = cy_ax::kDownloadByUrl;
        }
        if (const Cy_AxPropInfo* prop = GetProperty(name.GetString()))
            modes[prop->dispId] = mode;
    }
    return modes;
}

void Cy_AxTypeInfo::ApplyDownloadProps(const Cy_XStrArray& downloads)
{
    for (const auto& [id, mode] : DownloadModesOf(downloads))
        if (Cy_AxPropInfo* prop = GetProperty(id))
            prop->downloadMode = mode;
}
