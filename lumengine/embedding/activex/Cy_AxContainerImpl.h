// The container a hosted control's site hands out: the container, in-place
// frame, bind-host and (empty) dispatch faces, mostly with fixed answers.
// Its window handle is what GetWindow reports: the control window of a
// windowed control, the runtime window of a windowless one.
//
// The host owns it and deletes it; Release only counts, so a control that
// keeps a pointer past its Release still points at a live container for
// as long as the host lives.
#pragma once

#include "platform/com/OleSite.h"

#include <atomic>

namespace lumrt {

class Cy_AxContainerImpl final : public IOleContainer, public IOleInPlaceFrame, public IBindHost, public IDispatch {
public:
    Cy_AxContainerImpl() = default;
    Cy_AxContainerImpl(const Cy_AxContainerImpl&) = delete;
    Cy_AxContainerImpl& operator=(const Cy_AxContainerImpl&) = delete;
    ~Cy_AxContainerImpl() = default;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return static_cast<ULONG>(++m_count); }
    ULONG Release() override { return static_cast<ULONG>(--m_count); }

    // IParseDisplayName and IOleContainer.
    HRESULT ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**) override { return E_NOTIMPL; }
    HRESULT EnumObjects(DWORD, IEnumUnknown**) override { return E_NOTIMPL; }
    HRESULT LockContainer(BOOL) override { return E_NOTIMPL; }

    // IOleWindow, IOleInPlaceUIWindow and IOleInPlaceFrame.
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    HRESULT RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    HRESULT SetBorderSpace(LPCBORDERWIDTHS) override { return E_UNEXPECTED; }
    HRESULT SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    HRESULT InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_UNEXPECTED; }
    HRESULT SetMenu(HMENU, HOLEMENU, HWND) override { return E_UNEXPECTED; }
    HRESULT RemoveMenus(HMENU) override { return E_UNEXPECTED; }
    HRESULT SetStatusText(LPCOLESTR) override { return E_UNEXPECTED; }
    HRESULT EnableModeless(BOOL) override { return E_UNEXPECTED; }
    HRESULT TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

    // IBindHost: monikers are URL monikers of our layer, which fetch
    // nothing.
    HRESULT CreateMoniker(LPOLESTR name, IBindCtx* context, IMoniker** moniker, DWORD reserved) override;
    HRESULT MonikerBindToStorage(IMoniker* moniker, IBindCtx* context, IBindStatusCallback* callback, REFIID iid,
                                 void** object) override;
    HRESULT MonikerBindToObject(IMoniker*, IBindCtx*, IBindStatusCallback*, REFIID, void**) override
    {
        return E_NOTIMPL;
    }

    // IDispatch: no members.
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    HWND windowHandle = nullptr;
    int32_t Count() const { return m_count; }

private:
    std::atomic<int32_t> m_count {0};
};

}  // namespace lumrt
