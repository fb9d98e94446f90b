// Component categories over the registry store: the standard category
// manager (CLSID_StdComponentCategoriesMgr) as an in-process class whose
// ICatInformation lists the classes that implement and require given
// categories, as the registry's class entries record them:
//   HKEY_CLASSES_ROOT\CLSID\{class}\Implemented Categories\{category}
//   HKEY_CLASSES_ROOT\CLSID\{class}\Required Categories\{category}
// OleRegGetUserType and ProgIDFromCLSID read the same class entries. These
// calls only read: nothing named by a class entry is loaded.
#pragma once

#include "platform/com/ComBase.h"

using CATID = GUID;
using REFCATID = const GUID&;

inline constexpr CLSID CLSID_StdComponentCategoriesMgr = {
    0x0002E005, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IEnumGUID = {0x0002E000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_ICatInformation = {
    0x0002E013, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// The category of controls that a container may insert.
inline constexpr CATID CATID_Control = {0x40FC6ED4, 0x2438, 0x11CF, {0xA3, 0xDB, 0x08, 0x00, 0x36, 0xF1, 0x25, 0x02}};

inline constexpr HRESULT REGDB_E_READREGDB = MakeHResult(0x80040150u);

class IEnumGUID : public IUnknown {
public:
    // Up to count ids; S_FALSE when fewer were left.
    virtual HRESULT Next(ULONG count, GUID* ids, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumGUID** copy) = 0;

protected:
    ~IEnumGUID() = default;
};

class ICatInformation : public IUnknown {
public:
    // The categories' names are not kept in the store: E_NOTIMPL.
    virtual HRESULT EnumCategories(ULONG locale, IUnknown** categories) = 0;
    virtual HRESULT GetCategoryDesc(REFCATID category, ULONG locale, LPOLESTR* description) = 0;
    // The classes implementing every category of implemented and requiring
    // only categories of required (required count ULONG(-1): any).
    virtual HRESULT EnumClassesOfCategories(ULONG implementedCount, const CATID* implemented, ULONG requiredCount,
                                            const CATID* required, IEnumGUID** classes) = 0;
    // S_OK when the class matches as above, S_FALSE when not.
    virtual HRESULT IsClassOfCategories(REFCLSID clsid, ULONG implementedCount, const CATID* implemented,
                                        ULONG requiredCount, const CATID* required) = 0;
    virtual HRESULT EnumImplCategoriesOfClass(REFCLSID clsid, IEnumGUID** categories) = 0;
    virtual HRESULT EnumReqCategoriesOfClass(REFCLSID clsid, IEnumGUID** categories) = 0;

protected:
    ~ICatInformation() = default;
};

enum : DWORD {
    USERCLASSTYPE_FULL = 1,
    USERCLASSTYPE_SHORT = 2,
    USERCLASSTYPE_APPNAME = 3,
};

// Registers the standard category manager in this process's class
// registry (again: replaces the registration).
HRESULT CoRegisterComponentCategoriesMgr();
// The class's user-type name (full form: the class key's default value;
// the short and application forms from AuxUserType\2 and \3, else the
// full one), allocated with CoTaskMemAlloc. REGDB_E_CLASSNOTREG without a
// class key, REGDB_E_READREGDB without a string name.
HRESULT OleRegGetUserType(REFCLSID clsid, DWORD form, LPOLESTR* userType);
// The class's "ProgID" subkey's default value, allocated with
// CoTaskMemAlloc; REGDB_E_CLASSNOTREG when it has none.
HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId);
