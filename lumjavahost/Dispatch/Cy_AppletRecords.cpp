// The reflection records (Cy_AppletRecords.h).
#include "lumjavahost/Dispatch/Cy_AppletRecords.h"

#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumbase/object/Cy_ArrayObjectBase.h"

namespace {

// Appends a record to a list, making the list on first use.
template <class Array, class Record>
int AppendTo(Cy_ObjectPtrT<Array>& list, Record* record)
{
    if (!list) {
        list = new Array;
        if (!list)
            return -1;
    }
    return list->Add(Cy_ObjectPtrT<Record>(record));
}

// The first record of the list whose name is the given one.
template <class Array>
auto FindByName(const Cy_ObjectPtrT<Array>& list, const char* name) -> decltype(list->GetObjectAt(0))
{
    if (!list)
        return nullptr;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* record = list->GetObjectAt(i);
        if (record && CyAppletSameName(record->GetName(), name))
            return record;
    }
    return nullptr;
}

bool IsAutomationCode(uint16_t code)
{
    return code == 9 || code == 13 || code == 0x8002 || code == 0x8004;
}

void FoldName(const char* name, std::string& out)
{
    out.clear();
    for (const char* at = name ? name : ""; *at; ++at)
        out.push_back(*at >= 'A' && *at <= 'Z' ? char(*at + 32) : *at);
}

constexpr uint16_t kPointer = 26;
constexpr uint16_t kUserType = 29;
constexpr uint16_t kByRef = 0x4000;

}  // namespace

bool CyAppletSameName(const char* a, const char* b)
{
    a = a ? a : "";
    b = b ? b : "";
    for (; *a && *b; ++a, ++b) {
        char x = *a >= 'A' && *a <= 'Z' ? char(*a + 32) : *a;
        char y = *b >= 'A' && *b <= 'Z' ? char(*b + 32) : *b;
        if (x != y)
            return false;
    }
    return *a == *b;
}

CY_IMPLEMENT_TYPE(Cy_AppletEnumInfo, Cy_Object, "AppletEnumInfo")
const char* Cy_AppletEnumInfo::GetTypeName() const { return _TypeName(); }
CY_IMPLEMENT_TYPE(Cy_AppletParamInfo, Cy_Object, "AppletParamInfo")
const char* Cy_AppletParamInfo::GetTypeName() const { return _TypeName(); }
CY_IMPLEMENT_TYPE(Cy_AppletMethodInfo, Cy_Object, "AppletMethodInfo")
const char* Cy_AppletMethodInfo::GetTypeName() const { return _TypeName(); }
CY_IMPLEMENT_TYPE(Cy_AppletPropInfo, Cy_Object, "AppletPropInfo")
const char* Cy_AppletPropInfo::GetTypeName() const { return _TypeName(); }
CY_IMPLEMENT_TYPE(Cy_AppletTypeInfo, Cy_Object, "AppletTypeInfo")
const char* Cy_AppletTypeInfo::GetTypeName() const { return _TypeName(); }

CY_IMPLEMENT_ARRAY_TYPE(Cy_AppletEnumInfoArrayObject, "AppletEnumInfoArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_AppletParamInfoArrayObject, "AppletParamInfoArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_AppletMethodInfoArrayObject, "AppletMethodInfoArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_AppletPropInfoArrayObject, "AppletPropInfoArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_AppletTypeInfoArrayObject, "AppletTypeInfoArray")

void Cy_AppletParamInfo::CopyFrom(const Cy_AppletParamInfo& other)
{
    m_wParamFlags = other.m_wParamFlags;
    m_vtType = other.m_vtType;
    m_strTypeName = other.m_strTypeName;
    m_hRefType = other.m_hRefType;
    m_arEnum = other.m_arEnum;
}

int Cy_AppletParamInfo::AddEnum(const char* name, int32_t value)
{
    Cy_AppletEnumInfo* entry = new Cy_AppletEnumInfo;
    if (!entry)
        return -1;
    entry->m_strName = name ? name : "";
    entry->m_nValue = value;
    Cy_ObjectPtrT<Cy_AppletEnumInfo> held(entry);
    return AppendTo(m_arEnum, entry);
}

uint16_t Cy_AppletParamInfo::Resolve(uint32_t reference, Cy_AppletTypeSource* source)
{
    return source ? source->ResolveUserType(reference, *this) : 0;
}

void Cy_AppletParamInfo::SetType(uint16_t flags, const char* typeName, const Cy_AppletTypeDesc& description,
                                 Cy_AppletTypeSource* source)
{
    m_wParamFlags = flags;
    m_strTypeName = typeName ? typeName : "";
    m_vtType = 0;
    m_hRefType = 0;
    if (description.kind == kUserType) {
        const uint16_t code = Resolve(description.value, source);
        if (!IsAutomationCode(code)) {
            m_vtType = code;
            m_hRefType = description.value;
        }
        return;
    }
    if (description.kind != kPointer) {
        m_vtType = description.kind;
        m_hRefType = description.value;
        return;
    }
    const Cy_AppletTypeDesc* to = description.pointee;
    if (!to)
        return;
    if (to->kind == kUserType) {
        const uint16_t code = Resolve(to->value, source);
        m_vtType = IsAutomationCode(code) ? code : uint16_t(code | kByRef);
        m_hRefType = to->value;
        return;
    }
    if (to->kind != kPointer) {
        m_vtType = uint16_t(to->kind | kByRef);
        m_hRefType = to->value;
        return;
    }
    // A pointer to a pointer: only to an automation type or object.
    const Cy_AppletTypeDesc* inner = to->pointee;
    if (!inner)
        return;
    if (inner->kind == kUserType) {
        const uint16_t code = Resolve(inner->value, source);
        if (IsAutomationCode(code)) {
            m_vtType = uint16_t(code | kByRef);
            m_hRefType = inner->value;
        }
    } else if (inner->kind == 9 || inner->kind == 13) {
        m_vtType = uint16_t(inner->kind | kByRef);
        m_hRefType = inner->value;
    }
}

int Cy_AppletMethodInfo::AddParam(Cy_AppletParamInfo* param)
{
    return AppendTo(m_arParam, param);
}

int Cy_AppletTypeInfo::AddMethod(Cy_AppletMethodInfo* method)
{
    return AppendTo(m_arMethod, method);
}

int Cy_AppletTypeInfo::AddProperty(Cy_AppletPropInfo* property)
{
    return AppendTo(m_arProp, property);
}

void Cy_AppletTypeInfo::Clear()
{
    m_strName = "";
    m_arProp = nullptr;
    m_arMethod = nullptr;
    m_methodIndex.clear();
    m_indexedList = nullptr;
    m_indexedCount = -1;
}

Cy_AppletPropInfo* Cy_AppletTypeInfo::FindProperty(const char* name) const
{
    return FindByName(m_arProp, name);
}

const std::vector<int>* Cy_AppletTypeInfo::PositionsOf(const char* name) const
{
    if (!m_arMethod)
        return nullptr;
    const int count = m_arMethod->GetCount();
    if (m_indexedList != m_arMethod.Get() || m_indexedCount != count) {
        m_methodIndex.clear();
        std::string folded;
        for (int i = 0; i < count; ++i) {
            const Cy_AppletMethodInfo* method = m_arMethod->GetObjectAt(i);
            if (!method)
                continue;
            FoldName(method->GetName(), folded);
            m_methodIndex[folded].push_back(i);
        }
        m_indexedList = m_arMethod.Get();
        m_indexedCount = count;
    }
    thread_local std::string folded;
    FoldName(name, folded);
    const auto found = m_methodIndex.find(folded);
    return found == m_methodIndex.end() ? nullptr : &found->second;
}

Cy_AppletMethodInfo* Cy_AppletTypeInfo::FindMethod(const char* name) const
{
    const std::vector<int>* positions = PositionsOf(name);
    return positions ? m_arMethod->GetObjectAt(positions->front()) : nullptr;
}

Cy_AppletMethodInfo* Cy_AppletTypeInfo::FindMethodForCall(const char* name, int count, const Cy_Variant*) const
{
    const std::vector<int>* positions = PositionsOf(name);
    if (!positions)
        return nullptr;
    for (int position : *positions) {
        Cy_AppletMethodInfo* method = m_arMethod->GetObjectAt(position);
        if (count <= 0 || method->GetParamCount() == count)
            return method;
    }
    return nullptr;
}

Cy_AppletMethodInfo::~Cy_AppletMethodInfo()
{
    if (m_jClass) {
        if (JNIEnv* env = Cy_AppletJni::EnvOfThisThread())
            env->DeleteGlobalRef(m_jClass);
    }
}
