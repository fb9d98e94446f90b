// The control-side interfaces the hosting core calls this far: the
// persistence of a control from a property bag (IPersistPropertyBag,
// IPersistPropertyBag2) and from a block of memory (IPersistMemory), and
// the bags themselves (IPropertyBag, IPropertyBag2) with their error log.
#pragma once

#include "platform/com/OleAuto.h"

class IErrorLog : public IUnknown {
public:
    virtual HRESULT AddError(LPCOLESTR property, EXCEPINFO* exception) = 0;

protected:
    ~IErrorLog() = default;
};

class IPropertyBag : public IUnknown {
public:
    virtual HRESULT Read(LPCOLESTR name, VARIANT* value, IErrorLog* log) = 0;
    virtual HRESULT Write(LPCOLESTR name, VARIANT* value) = 0;

protected:
    ~IPropertyBag() = default;
};

// One property an IPropertyBag2 caller asks for.
struct PROPBAG2 {
    DWORD dwType;
    VARTYPE vt;
    WORD cfType;
    DWORD dwHint;
    LPOLESTR pstrName;
    CLSID clsid;
};

class IPropertyBag2 : public IUnknown {
public:
    virtual HRESULT Read(ULONG count, PROPBAG2* properties, IErrorLog* log, VARIANT* values, HRESULT* results) = 0;
    virtual HRESULT Write(ULONG count, PROPBAG2* properties, VARIANT* values) = 0;
    virtual HRESULT CountProperties(ULONG* count) = 0;
    virtual HRESULT GetPropertyInfo(ULONG first, ULONG count, PROPBAG2* properties, ULONG* fetched) = 0;
    virtual HRESULT LoadObject(LPCOLESTR name, DWORD hint, IUnknown* object, IErrorLog* log) = 0;

protected:
    ~IPropertyBag2() = default;
};

class IPersist : public IUnknown {
public:
    virtual HRESULT GetClassID(CLSID* clsid) = 0;

protected:
    ~IPersist() = default;
};

class IPersistPropertyBag : public IPersist {
public:
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(IPropertyBag* bag, IErrorLog* log) = 0;
    virtual HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) = 0;

protected:
    ~IPersistPropertyBag() = default;
};

class IPersistPropertyBag2 : public IPersist {
public:
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(IPropertyBag2* bag, IErrorLog* log) = 0;
    virtual HRESULT Save(IPropertyBag2* bag, BOOL clearDirty, BOOL saveAll) = 0;
    virtual HRESULT IsDirty() = 0;

protected:
    ~IPersistPropertyBag2() = default;
};

inline constexpr IID IID_IPersistMemory = {
    0xBD1AE5E0, 0xA6AE, 0x11CE, {0xBD, 0x37, 0x50, 0x42, 0x00, 0xC1, 0x00, 0x00}};

// State saved to and loaded from a caller's block of `size` bytes, for a
// control that offers no stream persistence.
class IPersistMemory : public IPersist {
public:
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(void* memory, ULONG size) = 0;
    virtual HRESULT Save(void* memory, BOOL clearDirty, ULONG size) = 0;
    virtual HRESULT GetSizeMax(ULONG* size) = 0;
    virtual HRESULT InitNew() = 0;

protected:
    ~IPersistMemory() = default;
};
