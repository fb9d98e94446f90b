// The bind-status callback of a control download. Downloads never run
// here (the URL-moniker layer stops every binding it cannot answer from
// this process's registrations), so the callback only passes the end of a
// binding on to its window: 0x0D07 at the stop, WM_NULL at the end of the
// data. Its host owns it; the counts count nothing.
#pragma once

#include "platform/com/UrlMon.h"

namespace lumrt {

class Cy_AxDownload final : public IBindStatusCallback, public IWindowForBindingUI {
public:
    static constexpr UINT kMsgDownloadStopped = 0x0D07;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return 0; }
    ULONG Release() override { return 0; }

    HRESULT OnStartBinding(DWORD, IBinding*) override { return S_OK; }
    HRESULT GetPriority(LONG* priority) override;
    HRESULT OnLowResource(DWORD) override { return E_NOTIMPL; }
    HRESULT OnProgress(ULONG progress, ULONG progressMax, ULONG statusCode, LPCWSTR statusText) override;
    HRESULT OnStopBinding(HRESULT result, LPCWSTR error) override;
    HRESULT GetBindInfo(DWORD*, BINDINFO*) override { return S_OK; }
    HRESULT OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) override { return S_OK; }
    HRESULT OnObjectAvailable(REFIID iid, IUnknown* object) override;
    HRESULT GetWindow(REFGUID reason, HWND* window) override;

    HWND window = nullptr;
    int32_t stops = 0;
};

}  // namespace lumrt
