// Cy_AXContainerImpl: the container window of one hosted control, as the
// control sees it through its site: the container, its in-place frame
// (with the in-place UI window and OLE window it serves), the bind host
// that makes monikers for the URLs a control names, and an empty dispatch
// interface.
//
// The owner allocates it, writes the window handle, gives it its form and
// destroys it after the control is released; the COM count never destroys
// it. Every URL a control asks for is made full against the form (a name
// beginning with "/" against the application definition's URL, another
// relative one against the form's own) and must pass the application's
// trust decisions before a moniker is made: E_ACCESSDENIED otherwise, and
// also when no form is set, as then no application can vouch for it.
#pragma once

#include "platform/com/OleSite.h"

#include <atomic>
#include <cstdint>

class Cy_FormBase;

class Cy_AXContainerImpl : public IOleContainer, public IOleInPlaceFrame, public IBindHost, public IDispatch {
public:
    Cy_AXContainerImpl() = default;
    Cy_AXContainerImpl(const Cy_AXContainerImpl&) = delete;
    Cy_AXContainerImpl& operator=(const Cy_AXContainerImpl&) = delete;
    virtual ~Cy_AXContainerImpl() = default;

    // A null form keeps the one set before; 0.
    int32_t SetForm(Cy_FormBase* form);
    Cy_FormBase* GetForm() const { return m_form; }
    int32_t GetRefCount() const { return m_refCount.load(); }

    // The container window; the parent window of the control.
    HWND windowHandle = nullptr;

    // IUnknown: IID_IUnknown and IID_IDispatch the dispatch table, the
    // container, frame and bind-host interfaces their own; the new count.
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // IOleContainer and IParseDisplayName: not offered.
    HRESULT ParseDisplayName(IBindCtx* context, LPOLESTR name, ULONG* eaten, IMoniker** moniker) override;
    HRESULT EnumObjects(DWORD flags, IEnumUnknown** objects) override;
    HRESULT LockContainer(BOOL lock) override;

    // IOleInPlaceFrame: the window; no tool space, no menus.
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL enterMode) override;
    HRESULT GetBorder(LPRECT border) override;
    HRESULT RequestBorderSpace(LPCBORDERWIDTHS widths) override;
    HRESULT SetBorderSpace(LPCBORDERWIDTHS widths) override;
    HRESULT SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR name) override;
    HRESULT InsertMenus(HMENU shared, OLEMENUGROUPWIDTHS* widths) override;
    HRESULT SetMenu(HMENU shared, HOLEMENU descriptor, HWND activeObject) override;
    HRESULT RemoveMenus(HMENU shared) override;
    HRESULT SetStatusText(LPCOLESTR text) override;
    HRESULT EnableModeless(BOOL enable) override;
    HRESULT TranslateAccelerator(MSG* message, WORD id) override;

    // IBindHost.
    HRESULT CreateMoniker(LPOLESTR name, IBindCtx* context, IMoniker** moniker, DWORD reserved) override;
    HRESULT MonikerBindToStorage(IMoniker* moniker, IBindCtx* context, IBindStatusCallback* callback, REFIID iid,
                                 void** object) override;
    HRESULT MonikerBindToObject(IMoniker* moniker, IBindCtx* context, IBindStatusCallback* callback, REFIID iid,
                                void** object) override;

    // IDispatch: no members.
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

private:
    std::atomic<int32_t> m_refCount {0};
    Cy_FormBase* m_form = nullptr;
};
