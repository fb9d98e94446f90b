// The run-time class records and the list of them FromName searches.
#include "lummfc/object/CObject.h"

#include <cstring>

namespace RuntimeClassList {

// Written only while libraries load and unload (their static objects are
// made and ended under the loader's lock, one thread at a time); read
// afterwards.
CRuntimeClass*& FirstClass()
{
    static CRuntimeClass* first = nullptr;
    return first;
}

bool NameMatches(const char* name, const char16_t* wide)
{
    for (; *name != 0 && *wide != 0; ++name, ++wide) {
        if (static_cast<unsigned char>(*name) != *wide)
            return false;
    }
    return *name == 0 && *wide == 0;
}

}  // namespace RuntimeClassList

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr,
                                       nullptr};
static const LumClassRegistration lumClassRegistration_CObject(&CObject::classCObject);

LumClassRegistration::LumClassRegistration(CRuntimeClass* pClass) : m_pClass(pClass)
{
    pClass->m_pNextClass = RuntimeClassList::FirstClass();
    RuntimeClassList::FirstClass() = pClass;
}

// Registrations end in the reverse order they were made, so the record is
// nearly always the first.
LumClassRegistration::~LumClassRegistration()
{
    for (CRuntimeClass** link = &RuntimeClassList::FirstClass(); *link != nullptr; link = &(*link)->m_pNextClass) {
        if (*link == m_pClass) {
            *link = m_pClass->m_pNextClass;
            m_pClass->m_pNextClass = nullptr;
            return;
        }
    }
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    if (pBaseClass == nullptr)
        return FALSE;
    for (const CRuntimeClass* c = this; c != nullptr; c = c->GetBaseClass()) {
        if (c == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

namespace RuntimeClassList {

// The first record of the list whose name the text matches, or null.
template <class Char, class Matches>
CRuntimeClass* FindClass(const Char* name, Matches matches)
{
    if (name == nullptr)
        return nullptr;
    for (CRuntimeClass* c = FirstClass(); c != nullptr; c = c->m_pNextClass) {
        if (matches(c->m_lpszClassName, name))
            return c;
    }
    return nullptr;
}

}  // namespace RuntimeClassList

CRuntimeClass* CRuntimeClass::FromName(const char* lpszClassName)
{
    const auto same = [](const char* a, const char* b) { return std::strcmp(a, b) == 0; };
    return RuntimeClassList::FindClass(lpszClassName, same);
}

CRuntimeClass* CRuntimeClass::FromName(const char16_t* lpszClassName)
{
    return RuntimeClassList::FindClass(lpszClassName, RuntimeClassList::NameMatches);
}

CObject* CRuntimeClass::CreateObject(const char* lpszClassName)
{
    const CRuntimeClass* c = FromName(lpszClassName);
    return c != nullptr ? c->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(const char16_t* lpszClassName)
{
    const CRuntimeClass* c = FromName(lpszClassName);
    return c != nullptr ? c->CreateObject() : nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}
