// The URL-moniker shapes the control download calls: the bind-status
// callback a download reports to, the window a download's prompts would
// use, the bind context the callback is registered on, and
// CoGetClassObjectFromURL, and the URL monikers a control asks its host
// for.
//
// Nothing here fetches, installs or runs code. CoGetClassObjectFromURL
// answers the class object of a class registered in this process; for any
// other class it tells the registered callback that a binding started and
// stopped with INET_E_DOWNLOAD_FAILURE and answers that code, whatever
// code base the caller names. A form that names a missing control thus
// sees a download that failed, never one that ran. Tests alone can make
// such a binding asynchronous instead (plat::SetTestBindingHook).
#pragma once

#include "platform/com/OleAuto.h"

#include <cstddef>
#include <functional>
#include <string>

inline constexpr IID IID_IBinding = {0x79EAC9C0, 0xBAF9, 0x11CE, {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B}};
inline constexpr IID IID_IBindStatusCallback = {
    0x79EAC9C1, 0xBAF9, 0x11CE, {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B}};
inline constexpr IID IID_IWindowForBindingUI = {
    0x79EAC9D5, 0xBAFA, 0x11CE, {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B}};
inline constexpr IID IID_IMoniker = {0x0000000F, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IBindCtx = {0x0000000E, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

enum : ULONG {
    BINDSTATUS_FINDINGRESOURCE = 1,
    BINDSTATUS_CONNECTING = 2,
    BINDSTATUS_REDIRECTING = 3,
    BINDSTATUS_BEGINDOWNLOADDATA = 4,
    BINDSTATUS_DOWNLOADINGDATA = 5,
    BINDSTATUS_ENDDOWNLOADDATA = 6,
};

// What a binding would pass the callback; kept opaque, as the callback
// only hands them on.
struct BINDINFO;
struct FORMATETC;
struct STGMEDIUM;

class IBinding : public IUnknown {
public:
    virtual HRESULT Abort() = 0;
    virtual HRESULT Suspend() = 0;
    virtual HRESULT Resume() = 0;
    virtual HRESULT SetPriority(LONG priority) = 0;
    virtual HRESULT GetPriority(LONG* priority) = 0;

protected:
    ~IBinding() = default;
};

class IBindStatusCallback : public IUnknown {
public:
    virtual HRESULT OnStartBinding(DWORD reserved, IBinding* binding) = 0;
    virtual HRESULT GetPriority(LONG* priority) = 0;
    virtual HRESULT OnLowResource(DWORD reserved) = 0;
    virtual HRESULT OnProgress(ULONG progress, ULONG progressMax, ULONG statusCode, LPCWSTR statusText) = 0;
    virtual HRESULT OnStopBinding(HRESULT result, LPCWSTR error) = 0;
    virtual HRESULT GetBindInfo(DWORD* bindFlags, BINDINFO* bindInfo) = 0;
    virtual HRESULT OnDataAvailable(DWORD flags, DWORD size, FORMATETC* format, STGMEDIUM* medium) = 0;
    virtual HRESULT OnObjectAvailable(REFIID iid, IUnknown* object) = 0;

protected:
    ~IBindStatusCallback() = default;
};

class IWindowForBindingUI : public IUnknown {
public:
    virtual HRESULT GetWindow(REFGUID reason, HWND* window) = 0;

protected:
    ~IWindowForBindingUI() = default;
};

// A bind context holds the callback a binding reports to and nothing else
// here; it keeps a reference to it while registered.
class IBindCtx : public IUnknown {
public:
    virtual IBindStatusCallback* GetBindStatusCallback() = 0;
    virtual void SetBindStatusCallback(IBindStatusCallback* callback) = 0;

protected:
    ~IBindCtx() = default;
};

// A new bind context with one reference; E_INVALIDARG for a null out
// pointer or a reserved value other than 0.
HRESULT CreateBindCtx(DWORD reserved, IBindCtx** context);
// Registers the callback (AddRef) in place of the context's previous one,
// which goes to *previous (its reference with it) when asked for, else is
// released.
HRESULT RegisterBindStatusCallback(IBindCtx* context, IBindStatusCallback* callback,
                                   IBindStatusCallback** previous, DWORD reserved);
HRESULT RevokeBindStatusCallback(IBindCtx* context, IBindStatusCallback* callback);

// A name for a resource; here only URL monikers, which hold their URL.
// GetDisplayName answers the URL as a BSTR the caller frees (the system
// hands task memory; nothing here allocates any). BindToStorage fetches
// nothing: the context's callback, when there is one, sees a binding
// start and stop with INET_E_DOWNLOAD_FAILURE, and that is the answer.
class IMoniker : public IUnknown {
public:
    virtual HRESULT BindToStorage(IBindCtx* context, IMoniker* left, REFIID iid, void** object) = 0;
    virtual HRESULT GetDisplayName(IBindCtx* context, IMoniker* left, BSTR* name) = 0;

protected:
    ~IMoniker() = default;
};

// A URL moniker of the text with one reference; the base moniker is not
// used (callers resolve relative names first). E_INVALIDARG for a null
// or empty URL or a null out pointer.
HRESULT CreateURLMoniker(IMoniker* base, LPCWSTR url, IMoniker** moniker);

// A class registered in this process: CoGetClassObject's answer, the
// callback untouched. Any other class: the context's callback, when there
// is one, gets OnStartBinding (no binding object) and
// OnStopBinding(INET_E_DOWNLOAD_FAILURE), and the answer is
// INET_E_DOWNLOAD_FAILURE with *object cleared. The code base, version and
// type are never used to fetch anything. While a test binding hook is set,
// the unregistered case differs (see below).
HRESULT CoGetClassObjectFromURL(REFCLSID clsid, LPCWSTR codeBase, DWORD versionMajor, DWORD versionMinor,
                                LPCWSTR mimeType, IBindCtx* context, DWORD classContext, void* reserved,
                                REFIID iid, void** object);

namespace plat {

// For tests only: a stand-in for a download that takes a while, so host
// code can be tested on both ends of an asynchronous binding. Nothing
// outside a test program may call these; no form, script or registry
// value reaches them, and no code is ever fetched either way.
//
// While a hook is set, CoGetClassObjectFromURL for a class not registered
// in this process, on a context with a callback, calls OnStartBinding,
// then the hook, and answers MK_S_ASYNCHRONOUS with *object cleared; the
// binding stays pending, holding a reference to the callback, until
// CompleteTestBindings. Without a callback there is nobody to tell the
// end to: the call fails as without a hook. An empty hook restores the
// ordinary behaviour and lets pending bindings go without a call.
using TestBindingHook = std::function<void(REFCLSID clsid, const std::u16string& codeBase)>;
void SetTestBindingHook(TestBindingHook hook);
// Ends every pending binding in the order they began: each callback gets
// OnStopBinding(result, nullptr). A test that registers the class first
// and passes S_OK sees the host's retry succeed. Bindings begun by the
// callbacks meanwhile stay pending.
void CompleteTestBindings(HRESULT result);
std::size_t PendingTestBindings();

}  // namespace plat
