// The control download's callback: the binding's end posted to the host's
// window.
#include "lumengine/embedding/activex/Cy_AxDownload.h"

#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumrt {

HRESULT Cy_AxDownload::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_INVALIDARG;
    if (iid == IID_IUnknown || iid == IID_IBindStatusCallback)
        *object = static_cast<IBindStatusCallback*>(this);
    else if (iid == IID_IWindowForBindingUI)
        *object = static_cast<IWindowForBindingUI*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    return S_OK;
}

HRESULT Cy_AxDownload::GetPriority(LONG* priority)
{
    // Threads here keep their priority; the call only reports it.
    if (priority)
        *priority = 0;
    return S_OK;
}

HRESULT Cy_AxDownload::OnProgress(ULONG, ULONG, ULONG statusCode, LPCWSTR)
{
    if (statusCode == BINDSTATUS_ENDDOWNLOADDATA && window)
        PostMessageW(window, WM_NULL, 0, 0);
    return S_OK;
}

HRESULT Cy_AxDownload::OnStopBinding(HRESULT, LPCWSTR)
{
    ++stops;
    if (window)
        PostMessageW(window, kMsgDownloadStopped, 0, 0);
    return S_OK;
}

HRESULT Cy_AxDownload::OnObjectAvailable(REFIID iid, IUnknown* object)
{
    return iid == IID_IClassFactory && object ? S_OK : E_INVALIDARG;
}

HRESULT Cy_AxDownload::GetWindow(REFGUID, HWND* window)
{
    if (window)
        *window = GetActiveWindow();
    return S_OK;
}

}  // namespace lumrt
