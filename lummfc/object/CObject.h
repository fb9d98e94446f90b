// Run-time classes: CObject, the root of the framework's classes, and
// CRuntimeClass, the record each class with run-time information keeps
// (its name, size, base class and, for classes that can be made by name,
// a factory). Documents, views and frames are made from their records, and
// code asks an object whether it is of a class with IsKindOf.
//
// A class takes part by declaring LUM_DECLARE_DYNAMIC(Class) (or
// LUM_DECLARE_DYNCREATE for a class made by CreateObject) in its body and
// LUM_IMPLEMENT_DYNAMIC(Class, Base) (LUM_IMPLEMENT_DYNCREATE) in one source
// file. The records are constant data linked once at load time into the
// list FromName searches; nothing is allocated for them.
#pragma once

#include "platform/window/WinDef.h"

class CObject;
// Files and archives are a layer of their own; objects only name them here.
class CArchive;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    // 0xFFFF for a class that is not serialisable.
    UINT m_wSchema;
    // Null for a class that cannot be made by name.
    CObject* (*m_pfnCreateObject)();
    // Null for CObject itself. A function rather than a pointer, so the
    // records need no order of initialisation between source files.
    CRuntimeClass* (*m_pfnGetBaseClass)();
    // The next record of the list FromName searches (set at load time).
    CRuntimeClass* m_pNextClass;

    CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass != nullptr ? m_pfnGetBaseClass() : nullptr; }
    // A new object of the class, or null when it cannot be made by name.
    CObject* CreateObject() const;
    // True for the class itself and every class derived from it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // The record of the class of that name (compared exactly), or null.
    static CRuntimeClass* FromName(const char* lpszClassName);
    static CRuntimeClass* FromName(const char16_t* lpszClassName);
    // A new object of the class of that name, or null.
    static CObject* CreateObject(const char* lpszClassName);
    static CObject* CreateObject(const char16_t* lpszClassName);
};

// Links a class record into the list FromName searches; made once a class
// by LUM_IMPLEMENT_DYNAMIC and the like at load time. Its end (a library
// unloaded, the program's exit) takes the record out again, so a library
// loaded anew links its records once.
struct LumClassRegistration {
    explicit LumClassRegistration(CRuntimeClass* pClass);
    ~LumClassRegistration();
    LumClassRegistration(const LumClassRegistration&) = delete;
    LumClassRegistration& operator=(const LumClassRegistration&) = delete;

private:
    CRuntimeClass* m_pClass;
};

class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    // Writes the object to, or reads it from, an archive; nothing by default.
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}

    // False for a null class.
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;

    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass() { return &classCObject; }

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

protected:
    CObject() = default;
};

#define LUM_RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define LUM_DECLARE_DYNAMIC(class_name)                                                                       \
public:                                                                                                       \
    static CRuntimeClass class##class_name;                                                                   \
    static CRuntimeClass* GetThisClass();                                                                     \
    CRuntimeClass* GetRuntimeClass() const override;

#define LUM_DECLARE_DYNCREATE(class_name)                                                                     \
    LUM_DECLARE_DYNAMIC(class_name)                                                                           \
    static CObject* CreateObject();

#define LUM_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                              \
    CRuntimeClass class_name::class##class_name = {#class_name,  static_cast<int>(sizeof(class_name)),       \
                                                   wSchema,      pfnNew,                                      \
                                                   &base_class_name::GetThisClass, nullptr};                  \
    static const LumClassRegistration lumClassRegistration_##class_name(&class_name::class##class_name);      \
    CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; }                     \
    CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define LUM_IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                    \
    LUM_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define LUM_IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                  \
    CObject* class_name::CreateObject() { return new class_name; }                                            \
    LUM_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

// The object as the class asked for when it is of that class (or derived
// from it), else null; null stays null.
template <class T>
T* LumDynamicDowncast(CObject* pObject)
{
    return pObject != nullptr && pObject->IsKindOf(T::GetThisClass()) ? static_cast<T*>(pObject) : nullptr;
}
#define LUM_DYNAMIC_DOWNCAST(class_name, object) LumDynamicDowncast<class_name>(object)
