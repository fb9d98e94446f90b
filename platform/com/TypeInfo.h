// Type information: ITypeInfo and ITypeLib with the records they hand out,
// built from type-library tables this process registers by name.
//
// A control of ours describes its library as a ComTypeLibTable (its
// interfaces, dispatch interfaces, coclasses, enumerations and aliases with
// their members) and registers it with RegisterInprocTypeLib. LoadTypeLib
// then answers for "inproc:<name>" (or the bare name) and for nothing else:
// a path of a file is TYPE_E_CANTLOADLIBRARY, as no library is ever read
// from disk.
//
// A type refers to another (VT_USERDEFINED, an implemented interface) by
// its index in the library's table: that index is its HREFTYPE.
//
// Counts: the library object and its type-info objects share one count;
// the library goes, with all of them, when the last reference to any of
// them is released.
#pragma once

#include "platform/com/OleAuto.h"

#include <cstdint>
#include <string>
#include <vector>

using HREFTYPE = DWORD;

enum TYPEKIND : int32_t {
    TKIND_ENUM = 0,
    TKIND_RECORD = 1,
    TKIND_MODULE = 2,
    TKIND_INTERFACE = 3,
    TKIND_DISPATCH = 4,
    TKIND_COCLASS = 5,
    TKIND_ALIAS = 6,
    TKIND_UNION = 7,
};

enum INVOKEKIND : int32_t {
    INVOKE_FUNC = 1,
    INVOKE_PROPERTYGET = 2,
    INVOKE_PROPERTYPUT = 4,
    INVOKE_PROPERTYPUTREF = 8,
};

enum FUNCKIND : int32_t { FUNC_VIRTUAL = 0, FUNC_PUREVIRTUAL = 1, FUNC_NONVIRTUAL = 2, FUNC_STATIC = 3, FUNC_DISPATCH = 4 };
enum VARKIND : int32_t { VAR_PERINSTANCE = 0, VAR_STATIC = 1, VAR_CONST = 2, VAR_DISPATCH = 3 };
enum CALLCONV : int32_t { CC_STDCALL = 4 };

enum : USHORT {
    PARAMFLAG_NONE = 0,
    PARAMFLAG_FIN = 0x1,
    PARAMFLAG_FOUT = 0x2,
    PARAMFLAG_FLCID = 0x4,
    PARAMFLAG_FRETVAL = 0x8,
    PARAMFLAG_FOPT = 0x10,
    PARAMFLAG_FHASDEFAULT = 0x20,
};

enum : WORD {
    FUNCFLAG_FRESTRICTED = 0x1,
    FUNCFLAG_FSOURCE = 0x2,
    FUNCFLAG_FBINDABLE = 0x4,
    FUNCFLAG_FHIDDEN = 0x40,
    VARFLAG_FREADONLY = 0x1,
    VARFLAG_FSOURCE = 0x2,
    VARFLAG_FHIDDEN = 0x40,
    VARFLAG_FRESTRICTED = 0x80,
    VARFLAG_FNONBROWSABLE = 0x400,
    TYPEFLAG_FAPPOBJECT = 0x1,
    TYPEFLAG_FCANCREATE = 0x2,
    TYPEFLAG_FCONTROL = 0x20,
    TYPEFLAG_FDUAL = 0x40,
    TYPEFLAG_FDISPATCHABLE = 0x1000,
};

enum : INT {
    IMPLTYPEFLAG_FDEFAULT = 0x1,
    IMPLTYPEFLAG_FSOURCE = 0x2,
    IMPLTYPEFLAG_FRESTRICTED = 0x4,
};

struct ARRAYDESC;

struct TYPEDESC {
    union {
        TYPEDESC* lptdesc;
        ARRAYDESC* lpadesc;
        HREFTYPE hreftype;
    };
    VARTYPE vt;
};

struct PARAMDESC {
    void* pparamdescex;
    USHORT wParamFlags;
};

struct ELEMDESC {
    TYPEDESC tdesc;
    PARAMDESC paramdesc;
};

struct FUNCDESC {
    MEMBERID memid;
    SCODE* lprgscode;
    ELEMDESC* lprgelemdescParam;
    FUNCKIND funckind;
    INVOKEKIND invkind;
    CALLCONV callconv;
    SHORT cParams;
    SHORT cParamsOpt;
    SHORT oVft;
    SHORT cScodes;
    ELEMDESC elemdescFunc;
    WORD wFuncFlags;
};

struct VARDESC {
    MEMBERID memid;
    LPOLESTR lpstrSchema;
    union {
        ULONG oInst;
        VARIANT* lpvarValue;
    };
    ELEMDESC elemdescVar;
    WORD wVarFlags;
    VARKIND varkind;
};

struct TYPEATTR {
    GUID guid;
    LCID lcid;
    DWORD dwReserved;
    MEMBERID memidConstructor;
    MEMBERID memidDestructor;
    LPOLESTR lpstrSchema;
    ULONG cbSizeInstance;
    TYPEKIND typekind;
    WORD cFuncs;
    WORD cVars;
    WORD cImplTypes;
    WORD cbSizeVft;
    WORD cbAlignment;
    WORD wTypeFlags;
    WORD wMajorVerNum;
    WORD wMinorVerNum;
    TYPEDESC tdescAlias;
};

class ITypeLib;

class ITypeInfo : public IUnknown {
public:
    virtual HRESULT GetTypeAttr(TYPEATTR** attributes) = 0;
    virtual HRESULT GetFuncDesc(UINT index, FUNCDESC** description) = 0;
    virtual HRESULT GetVarDesc(UINT index, VARDESC** description) = 0;
    virtual HRESULT GetNames(MEMBERID id, BSTR* names, UINT capacity, UINT* count) = 0;
    virtual HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* ref) = 0;
    virtual HRESULT GetImplTypeFlags(UINT index, INT* flags) = 0;
    virtual HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) = 0;
    virtual HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) = 0;
    virtual HRESULT GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) = 0;
    virtual HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) = 0;
    virtual void ReleaseTypeAttr(TYPEATTR* attributes) = 0;
    virtual void ReleaseFuncDesc(FUNCDESC* description) = 0;
    virtual void ReleaseVarDesc(VARDESC* description) = 0;

protected:
    ~ITypeInfo() = default;
};

class ITypeLib : public IUnknown {
public:
    virtual UINT GetTypeInfoCount() = 0;
    virtual HRESULT GetTypeInfo(UINT index, ITypeInfo** info) = 0;
    virtual HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) = 0;
    virtual HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) = 0;
    virtual HRESULT GetDocumentation(INT index, BSTR* name, BSTR* doc, DWORD* helpContext, BSTR* helpFile) = 0;

protected:
    ~ITypeLib() = default;
};

// ---- the tables a library is built from ---------------------------------------

// A type as a table writes it: pointers levels of VT_PTR around vt; for
// VT_USERDEFINED, ref is the index of the type in the library.
struct ComTypeShape {
    VARTYPE vt = VT_EMPTY;
    int pointers = 0;
    HREFTYPE ref = 0;
    bool operator==(const ComTypeShape&) const = default;
};

struct ComParamRow {
    std::u16string name;
    ComTypeShape type;
    USHORT flags = PARAMFLAG_FIN;
    bool operator==(const ComParamRow&) const = default;
};

struct ComFuncRow {
    MEMBERID id = 0;
    std::u16string name;
    INVOKEKIND kind = INVOKE_FUNC;
    ComTypeShape result {VT_VOID};
    std::vector<ComParamRow> params;
    WORD flags = 0;
    bool operator==(const ComFuncRow&) const = default;
};

// A variable of a dispatch interface or a constant of an enumeration
// (value kept as VT_I4, or VT_I2 when constantType says so).
struct ComVarRow {
    MEMBERID id = 0;
    std::u16string name;
    ComTypeShape type {VT_I4};
    VARKIND kind = VAR_CONST;
    int32_t value = 0;
    VARTYPE constantType = VT_I4;
    WORD flags = 0;
    bool operator==(const ComVarRow&) const = default;
};

struct ComImplRow {
    HREFTYPE ref = 0;
    INT flags = 0;
    bool operator==(const ComImplRow&) const = default;
};

struct ComTypeRow {
    TYPEKIND kind = TKIND_DISPATCH;
    std::u16string name;
    GUID guid {};
    WORD flags = 0;
    std::vector<ComFuncRow> funcs;
    std::vector<ComVarRow> vars;
    std::vector<ComImplRow> impls;
    ComTypeShape alias;  // TKIND_ALIAS only
    bool operator==(const ComTypeRow&) const = default;
};

struct ComTypeLibTable {
    std::u16string name;
    GUID libid {};
    std::vector<ComTypeRow> types;
    bool operator==(const ComTypeLibTable&) const = default;
};

// The three standard types controls name ("OLE_COLOR", an alias of VT_UI4;
// the dispatch interfaces "IFontDisp" and "IPictureDisp"), for a table to
// append to its own types.
std::vector<ComTypeRow> ComStandardTypeRows();

// Registers a library under table.name (a later one of that name replaces
// it; libraries already loaded keep theirs); an empty name E_INVALIDARG.
// Registering a table equal to the registered one changes nothing (and
// leaves CoInprocRegistrationGeneration as it was).
HRESULT RegisterInprocTypeLib(const ComTypeLibTable& table);
HRESULT RevokeInprocTypeLib(const char16_t* name);
// "inproc:<name>" of a registered library; anything else, a file path
// above all, TYPE_E_CANTLOADLIBRARY.
HRESULT LoadTypeLib(LPCOLESTR path, ITypeLib** library);
