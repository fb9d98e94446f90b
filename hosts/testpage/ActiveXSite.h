// What a page gives one embedded control: the client, in-place and control
// site (its window, its place on the page, the keys it does not take), the
// container with the HTML document (address and cookie of the page), the
// element's extended control (its attributes), the property bag of the
// element's param entries and the sink of its events. Each call the control
// makes on them leaves a line in the page's log.
//
// The element follows its width and height attributes as a browser lays it
// out again: the element's window is moved and the control is told its new
// rectangles.
#pragma once

#include "Page.h"
#include "PageFile.h"
#include "PageValue.h"

#include "platform/com/HtmlDocument.h"
#include "platform/com/OleSite.h"

#include <string>
#include <vector>

namespace lumrt::lumpage {

// VARIANTs as the page's values, and back.
void PageValueToVariant(const PageValue& value, VARIANT* out);
PageValue VariantToPageValue(const VARIANT& value);

class ActiveXSite final : public IOleClientSite, public IOleInPlaceSite, public IOleControlSite {
public:
    // One reference for the caller. page and element outlive the site.
    ActiveXSite(Page* page, const ElementSpec& element, HWND elementWindow);

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++count_; }
    ULONG Release() override;

    // IOleClientSite
    HRESULT SaveObject() override { return E_NOTIMPL; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    HRESULT GetContainer(IOleContainer** container) override;
    HRESULT ShowObject() override { return S_OK; }
    HRESULT OnShowWindow(BOOL) override { return S_OK; }
    HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow, IOleInPlaceSite
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT CanInPlaceActivate() override { return S_OK; }
    HRESULT OnInPlaceActivate() override;
    HRESULT OnUIActivate() override { return S_OK; }
    HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position, LPRECT clip,
                             LPOLEINPLACEFRAMEINFO frameInfo) override;
    HRESULT Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT OnInPlaceDeactivate() override;
    HRESULT DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleControlSite
    HRESULT OnControlInfoChanged() override { return S_OK; }
    HRESULT LockInPlaceActive(BOOL) override { return S_OK; }
    HRESULT GetExtendedControl(IDispatch** control) override;
    HRESULT TransformCoords(POINT*, void*, DWORD) override { return E_NOTIMPL; }
    HRESULT TranslateAccelerator(MSG* message, DWORD modifiers) override;
    HRESULT OnFocus(BOOL) override { return S_OK; }
    HRESULT ShowPropertyFrame() override { return E_NOTIMPL; }

    // The control the site holds (not counted: the road holds it), told of
    // new rectangles when the element's size attributes change.
    void SetControl(IUnknown* control) { control_ = control; }
    // The element's place in its window's parent.
    RECT Position() const;
    // An attribute set through the extended control.
    void OnAttribute(const std::string& name, const PageValue& value);
    // How often the control asked the site to translate a key.
    int TranslateCalls() const { return translateCalls_; }

    Page* page;
    ElementSpec element;
    HWND window;

private:
    ~ActiveXSite();
    ULONG count_ = 1;
    IUnknown* control_ = nullptr;
    IOleContainer* document_ = nullptr;
    IDispatch* extended_ = nullptr;
    int translateCalls_ = 0;
};

// The element's param entries as the control reads them: texts, matched
// without regard to case as the browser does.
IPropertyBag* MakeParamBag(Page* page, const ElementSpec& element);

// The page's side of the control's events: each becomes an event line and,
// when the page has a function of the event's name, a call of it. names
// maps dispatch ids to event names (from the control's class information).
// beforeexit's function answer goes to the control's handledflag.
IDispatch* MakeEventSink(Page* page, const std::string& elementId, std::vector<std::pair<DISPID, std::string>> names,
                         IDispatch* control);

}  // namespace lumrt::lumpage
