// Cy_AxDownload: the bind-status callback of a control download. When a
// form names a control whose code is not here, its owner hands this object
// to CoGetClassObjectFromURL and waits for message 2873, which the object
// posts to the owner's window when the binding stops, whatever its result;
// the owner then tries to create its control once more.
//
// No code is ever fetched or installed: the binding always stops with
// INET_E_DOWNLOAD_FAILURE, so the owner's second creation fails as a
// failed download's would.
//
// The owner keeps the object for its own life and frees it itself: the COM
// count is a plain counter that destroys nothing when it reaches 0, so a
// caller that keeps a pointer past Release never reaches freed memory.
#pragma once

#include "platform/com/UrlMon.h"

#include <cstdint>

class Cy_AxDownload final : public IBindStatusCallback, public IWindowForBindingUI {
public:
    // The completion message, posted with wParam = notifyParam, lParam 0.
    static constexpr UINT kStopBindingMessage = 0x0B39;

    Cy_AxDownload() = default;
    Cy_AxDownload(const Cy_AxDownload&) = delete;
    Cy_AxDownload& operator=(const Cy_AxDownload&) = delete;

    // The window told when a binding ends (none: nothing is posted) and the
    // value it is told with; the owner passes itself.
    HWND notifyWindow = nullptr;
    WPARAM notifyParam = 0;

    // IUnknown: IID_IBindStatusCallback and IID_IWindowForBindingUI only;
    // IID_IUnknown too is E_NOINTERFACE. AddRef answers the count before
    // the increment, Release the count after the decrement (never below 0).
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    int32_t GetRefCount() const { return m_refCount; }

    // IBindStatusCallback.
    HRESULT OnStartBinding(DWORD reserved, IBinding* binding) override;
    HRESULT GetPriority(LONG* priority) override;
    HRESULT OnLowResource(DWORD reserved) override;
    HRESULT OnProgress(ULONG progress, ULONG progressMax, ULONG statusCode, LPCWSTR statusText) override;
    HRESULT OnStopBinding(HRESULT result, LPCWSTR error) override;
    HRESULT GetBindInfo(DWORD* bindFlags, BINDINFO* bindInfo) override;
    HRESULT OnDataAvailable(DWORD flags, DWORD size, FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT OnObjectAvailable(REFIID iid, IUnknown* object) override;

    // IWindowForBindingUI: the calling thread's active window, any reason.
    HRESULT GetWindow(REFGUID reason, HWND* window) override;

private:

    int32_t m_refCount = 0;
};
