// The control download's bind-status callback.
#include "lumwidgets/ActiveX/Cy_AxDownload.h"

#include "lumbase/error/Cy_DebugMsg.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cerrno>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Thread priorities come in the system's scale (0 normal, up to 15 above
// and down to -15 below); Linux keeps them as the thread's nice value,
// the other way round. Raising a thread past its limit is refused by the
// kernel and leaves the priority as it was.
LONG CurrentThreadPriority()
{
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return errno != 0 ? 0 : -nice;
}

void SetCurrentThreadPriority(LONG priority)
{
    const int nice = std::clamp(-static_cast<int>(priority), -20, 19);
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
}

}  // namespace

HRESULT Cy_AxDownload::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_INVALIDARG;
    *object = nullptr;
    if (iid == IID_IBindStatusCallback) {
        CyDebugMsg("---> IBindStatusCallback\n");
        *object = static_cast<IBindStatusCallback*>(this);
    } else if (iid == IID_IWindowForBindingUI) {
        CyDebugMsg("---> IWindowForBindingUI\n");
        *object = static_cast<IWindowForBindingUI*>(this);
    } else {
        CyDebugMsg("---> E_NOINTERFACE\n");
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG Cy_AxDownload::AddRef()
{
    return static_cast<ULONG>(m_refCount++);
}

ULONG Cy_AxDownload::Release()
{
    if (m_refCount > 0)
        --m_refCount;
    return static_cast<ULONG>(m_refCount);
}

HRESULT Cy_AxDownload::OnStartBinding(DWORD /*reserved*/, IBinding* /*binding*/)
{
    return S_OK;
}

HRESULT Cy_AxDownload::GetPriority(LONG* priority)
{
    if (!priority)
        return E_INVALIDARG;
    if (*priority != 0)
        SetCurrentThreadPriority(*priority);
    *priority = CurrentThreadPriority();
    return S_OK;
}

HRESULT Cy_AxDownload::OnLowResource(DWORD /*reserved*/)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxDownload::OnProgress(ULONG progress, ULONG progressMax, ULONG statusCode, LPCWSTR /*statusText*/)
{
    CyDebugMsg("Downloaded : %d bytes of %d \n", static_cast<int>(progress),
               static_cast<int>(std::max(progress, progressMax)));
    // Wakes the owner's wait so it sees the data has all come.
    if (statusCode == BINDSTATUS_ENDDOWNLOADDATA && notifyWindow)
        PostMessageW(notifyWindow, WM_NULL, 0, 0);
    return S_OK;
}

HRESULT Cy_AxDownload::OnStopBinding(HRESULT /*result*/, LPCWSTR /*error*/)
{
    // A failed binding is reported as a finished one: the owner learns of
    // the failure when its next creation fails.
    if (notifyWindow)
        PostMessageW(notifyWindow, kStopBindingMessage, notifyParam, 0);
    return S_OK;
}

HRESULT Cy_AxDownload::GetBindInfo(DWORD* /*bindFlags*/, BINDINFO* /*bindInfo*/)
{
    return S_OK;
}

HRESULT Cy_AxDownload::OnDataAvailable(DWORD /*flags*/, DWORD /*size*/, FORMATETC* /*format*/, STGMEDIUM* /*medium*/)
{
    return S_OK;
}

HRESULT Cy_AxDownload::OnObjectAvailable(REFIID iid, IUnknown* object)
{
    return iid == IID_IClassFactory && object ? S_OK : E_INVALIDARG;
}

HRESULT Cy_AxDownload::GetWindow(REFGUID /*reason*/, HWND* window)
{
    if (!window)
        return E_INVALIDARG;
    *window = GetActiveWindow();
    return S_OK;
}
