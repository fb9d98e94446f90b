// The client faces of the accessible servers: Cy_IAccessible and
// Cy_IEnumVARIANT in the shape accessibility clients know, with the result
// codes, interface ids, variants and length-prefixed strings they pass.
// There is no component object model on this platform, so these are plain
// abstract classes; the codes and the ownership rules are the usual ones:
//  1. A method handing out an interface adds a reference the caller
//     releases.
//  2. A string handed out is the caller's, freed with CyAccFreeString.
//  3. A variant handed out may hold such a string or interface;
//     CyAccClearVariant lets go of both.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr int32_t CY_ACC_S_OK = 0;
inline constexpr int32_t CY_ACC_S_FALSE = 1;
inline constexpr int32_t CY_ACC_E_NOTIMPL = int32_t(0x80004001u);
inline constexpr int32_t CY_ACC_E_NOINTERFACE = int32_t(0x80004002u);
inline constexpr int32_t CY_ACC_E_POINTER = int32_t(0x80004003u);
inline constexpr int32_t CY_ACC_E_INVALIDARG = int32_t(0x80070057u);
inline constexpr int32_t CY_ACC_DISP_E_MEMBERNOTFOUND = int32_t(0x80020003u);

// Variant types a child id or an answer may carry.
inline constexpr uint16_t CY_ACC_VT_EMPTY = 0;
inline constexpr uint16_t CY_ACC_VT_I4 = 3;
inline constexpr uint16_t CY_ACC_VT_BSTR = 8;
inline constexpr uint16_t CY_ACC_VT_DISPATCH = 9;

// Navigation directions of accNavigate.
inline constexpr int32_t CY_NAVDIR_UP = 1;
inline constexpr int32_t CY_NAVDIR_DOWN = 2;
inline constexpr int32_t CY_NAVDIR_LEFT = 3;
inline constexpr int32_t CY_NAVDIR_RIGHT = 4;
inline constexpr int32_t CY_NAVDIR_NEXT = 5;
inline constexpr int32_t CY_NAVDIR_PREVIOUS = 6;
inline constexpr int32_t CY_NAVDIR_FIRSTCHILD = 7;
inline constexpr int32_t CY_NAVDIR_LASTCHILD = 8;

struct CY_GUID {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};
bool operator==(const CY_GUID& a, const CY_GUID& b);

extern const CY_GUID CY_IID_IUnknown;
extern const CY_GUID CY_IID_IDispatch;
extern const CY_GUID CY_IID_IAccessible;
extern const CY_GUID CY_IID_IEnumVARIANT;

// A string of UTF-16 units with its length in bytes in the four bytes
// before the first unit and a terminating zero after the last. Null is the
// null string.
using CY_BSTR = char16_t*;
CY_BSTR CyAccAllocString(std::u16string_view text);
void CyAccFreeString(CY_BSTR text);
// Units; 0 for the null string.
uint32_t CyAccStringLength(const char16_t* text);

class Cy_IAccessible;

// The value of one child id or answer. Only the member the type names is
// meaningful; an answer holding a string or an interface owns it.
struct CY_ACC_VARIANT {
    uint16_t vt = CY_ACC_VT_EMPTY;
    int32_t lVal = 0;
    CY_BSTR bstrVal = nullptr;
    Cy_IAccessible* pdispVal = nullptr;
};
CY_ACC_VARIANT CyAccChildId(int32_t id);
// Frees the string, releases the interface and leaves VT_EMPTY.
void CyAccClearVariant(CY_ACC_VARIANT& value);

class Cy_IAccessible {
public:
    // IUnknown
    virtual int32_t QueryInterface(const CY_GUID& iid, void** out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    // IDispatch
    virtual int32_t GetTypeInfoCount(uint32_t* count) = 0;
    virtual int32_t GetTypeInfo(uint32_t index, uint32_t locale, void** out) = 0;
    virtual int32_t GetIDsOfNames(const CY_GUID& iid, char16_t** names, uint32_t count, uint32_t locale,
                                  int32_t* ids) = 0;
    virtual int32_t Invoke(int32_t member, const CY_GUID& iid, uint32_t locale, uint16_t flags, void* params,
                           CY_ACC_VARIANT* result, void* exception, uint32_t* argumentError) = 0;
    // IAccessible
    virtual int32_t get_accParent(Cy_IAccessible** parent) = 0;
    virtual int32_t get_accChildCount(int32_t* count) = 0;
    virtual int32_t get_accChild(const CY_ACC_VARIANT& child, Cy_IAccessible** out) = 0;
    virtual int32_t get_accName(const CY_ACC_VARIANT& child, CY_BSTR* name) = 0;
    virtual int32_t get_accValue(const CY_ACC_VARIANT& child, CY_BSTR* value) = 0;
    virtual int32_t get_accDescription(const CY_ACC_VARIANT& child, CY_BSTR* description) = 0;
    virtual int32_t get_accRole(const CY_ACC_VARIANT& child, CY_ACC_VARIANT* role) = 0;
    virtual int32_t get_accState(const CY_ACC_VARIANT& child, CY_ACC_VARIANT* state) = 0;
    virtual int32_t get_accHelp(const CY_ACC_VARIANT& child, CY_BSTR* help) = 0;
    virtual int32_t get_accHelpTopic(CY_BSTR* helpFile, const CY_ACC_VARIANT& child, int32_t* topic) = 0;
    virtual int32_t get_accKeyboardShortcut(const CY_ACC_VARIANT& child, CY_BSTR* shortcut) = 0;
    virtual int32_t get_accFocus(CY_ACC_VARIANT* focus) = 0;
    virtual int32_t get_accSelection(CY_ACC_VARIANT* selection) = 0;
    virtual int32_t get_accDefaultAction(const CY_ACC_VARIANT& child, CY_BSTR* action) = 0;
    virtual int32_t accSelect(int32_t flags, const CY_ACC_VARIANT& child) = 0;
    virtual int32_t accLocation(int32_t* left, int32_t* top, int32_t* width, int32_t* height,
                                const CY_ACC_VARIANT& child) = 0;
    virtual int32_t accNavigate(int32_t direction, const CY_ACC_VARIANT& start, CY_ACC_VARIANT* end) = 0;
    virtual int32_t accHitTest(int32_t x, int32_t y, CY_ACC_VARIANT* hit) = 0;
    virtual int32_t accDoDefaultAction(const CY_ACC_VARIANT& child) = 0;
    virtual int32_t put_accName(const CY_ACC_VARIANT& child, const char16_t* name) = 0;
    virtual int32_t put_accValue(const CY_ACC_VARIANT& child, const char16_t* value) = 0;

protected:
    ~Cy_IAccessible() = default;
};

class Cy_IEnumVARIANT {
public:
    virtual int32_t QueryInterface(const CY_GUID& iid, void** out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
    virtual int32_t Next(uint32_t count, CY_ACC_VARIANT* items, uint32_t* fetched) = 0;
    virtual int32_t Skip(uint32_t count) = 0;
    virtual int32_t Reset() = 0;
    virtual int32_t Clone(Cy_IEnumVARIANT** out) = 0;

protected:
    ~Cy_IEnumVARIANT() = default;
};
