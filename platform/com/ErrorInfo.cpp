// The thread's error object and the one class that fills it.
#include "platform/com/ErrorInfo.h"

#include "platform/com/ComObject.h"

#include <string>

namespace {

// Implements the thread's error object and the functions that create, set and fetch it.
// CreateErrorInfo returns an empty object whose setters fill its fields; the same object, queried
// for IErrorInfo, can go to SetErrorInfo, which keeps it in a thread_local slot. GetErrorInfo
// moves it out again. The slot needs no lock, since each thread sees only its own.
class ErrorObject final : public plat::ComObjectT<ErrorObject, ICreateErrorInfo>, public IErrorInfo {
public:
    static bool Answers(REFIID iid) { return iid == IID_ICreateErrorInfo || iid == IID_IErrorInfo; }

    // Both interfaces share one count; IErrorInfo is the second base.
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        // The cast yields the address of the second base; the object's first address would lead
        // IErrorInfo calls into the wrong method table.
        if (object && iid == IID_IErrorInfo) {
            *object = static_cast<IErrorInfo*>(this);
            AddRef();
            return S_OK;
        }
        return ComObjectT::QueryInterface(iid, object);
    }
    // Both bases declare AddRef and Release, so these overrides serve calls through either
    // pointer.
    ULONG AddRef() override { return ComObjectT::AddRef(); }
    ULONG Release() override { return ComObjectT::Release(); }

    HRESULT SetGUID(REFGUID guid) override
    {
        m_guid = guid;
        return S_OK;
    }
    HRESULT SetSource(LPOLESTR source) override { return Keep(m_source, source); }
    HRESULT SetDescription(LPOLESTR description) override { return Keep(m_description, description); }
    HRESULT SetHelpFile(LPOLESTR helpFile) override { return Keep(m_helpFile, helpFile); }
    HRESULT SetHelpContext(DWORD helpContext) override
    {
        m_helpContext = helpContext;
        return S_OK;
    }

    HRESULT GetGUID(GUID* guid) override
    {
        if (!guid)
            return E_POINTER;
        *guid = m_guid;
        return S_OK;
    }
    HRESULT GetSource(BSTR* source) override { return Give(m_source, source); }
    HRESULT GetDescription(BSTR* description) override { return Give(m_description, description); }
    HRESULT GetHelpFile(BSTR* helpFile) override { return Give(m_helpFile, helpFile); }
    HRESULT GetHelpContext(DWORD* helpContext) override
    {
        if (!helpContext)
            return E_POINTER;
        *helpContext = m_helpContext;
        return S_OK;
    }

private:
    // Copies the text, so the caller keeps its own; null is stored as an empty text.
    static HRESULT Keep(std::u16string& field, LPCOLESTR text)
    {
        field = text ? std::u16string(text) : std::u16string();
        return S_OK;
    }
    // Returns a new BSTR the caller frees. An unset field gives an empty BSTR, so null means the
    // allocation failed.
    static HRESULT Give(const std::u16string& field, BSTR* out)
    {
        if (!out)
            return E_POINTER;
        *out = SysAllocStringLen(field.data(), static_cast<UINT>(field.size()));
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    GUID m_guid = IID_NULL;
    std::u16string m_source;
    std::u16string m_description;
    std::u16string m_helpFile;
    DWORD m_helpContext = 0;
};

// Released when the thread ends, so an error nobody read does not leak.
struct ThreadErrorSlot {
    IErrorInfo* info = nullptr;
    ~ThreadErrorSlot()
    {
        if (info)
            info->Release();
    }
};
thread_local ThreadErrorSlot t_error;

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = new ErrorObject();
    return S_OK;
}

HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info)
{
    if (reserved != 0)
        return E_INVALIDARG;
    // The new reference is taken before the old one is dropped, so setting the object already held
    // cannot destroy it.
    if (info)
        info->AddRef();
    IErrorInfo* old = t_error.info;
    t_error.info = info;
    if (old)
        old->Release();
    return S_OK;
}

HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (reserved != 0)
        return E_INVALIDARG;
    *info = t_error.info;
    // The slot's reference passes to the caller, so no AddRef or Release is needed here.
    t_error.info = nullptr;
    return *info ? S_OK : S_FALSE;
}
