// The browser control's COM object: IWebBrowser2 (and IDispatch over the
// same members), the OLE faces a host activates and draws it through, its
// one event connection point and IUrlPolicyClient. The page itself lives
// in a BrowserView; the control owns a child window of the host's
// container, shows the view's frames in it, hands it the window's input
// and fires the view's notes as events, always from that window's
// procedure on the UI thread.
//
// Which addresses it loads (UrlRules_p.h): about:blank, and http, https
// and file addresses the host's policy allows; nothing without a policy
// but about:blank.
#pragma once

#include "BrowserView_p.h"
#include "PostRequest_p.h"

#include "platform/com/ConnectionPoint.h"
#include "platform/com/OleSite.h"
#include "platform/com/UrlPolicy.h"
#include "platform/com/WebBrowser.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ITypeInfo;

namespace plat::web {

class BrowserControl final : public IWebBrowser2,
                             public IOleObject,
                             public IOleInPlaceObject,
                             public IOleInPlaceActiveObject,
                             public IViewObject2,
                             public IPersistStreamInit,
                             public IConnectionPointContainer,
                             public IConnectionPoint,
                             public IUrlPolicyClient {
public:
    BrowserControl();
    ~BrowserControl();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override;

    // IDispatch over the IWebBrowser2 members (type information of
    // kBrowserTypeLib).
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    // IWebBrowser, IWebBrowser2.
    HRESULT GoBack() override;
    HRESULT GoForward() override;
    HRESULT Refresh() override;
    HRESULT Stop() override;
    HRESULT Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData, VARIANT* headers) override;
    HRESULT get_Document(IDispatch** document) override;
    HRESULT get_LocationURL(BSTR* url) override;
    HRESULT Navigate2(VARIANT* url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData,
                      VARIANT* headers) override;

    // IOleObject.
    HRESULT SetClientSite(IOleClientSite* site) override;
    HRESULT GetClientSite(IOleClientSite** site) override;
    HRESULT Close(DWORD saveOption) override;
    HRESULT DoVerb(LONG verb, MSG* message, IOleClientSite* activeSite, LONG index, HWND parent,
                   LPCRECT position) override;
    HRESULT EnumVerbs(IEnumOLEVERB** verbs) override;
    HRESULT SetExtent(DWORD aspect, SIZE* size) override;
    HRESULT GetExtent(DWORD aspect, SIZE* size) override;
    HRESULT GetMiscStatus(DWORD aspect, DWORD* status) override;

    // IOleInPlaceObject, IOleInPlaceActiveObject.
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL enterMode) override;
    HRESULT InPlaceDeactivate() override;
    HRESULT UIDeactivate() override;
    HRESULT SetObjectRects(LPCRECT position, LPCRECT clip) override;
    HRESULT ReactivateAndUndo() override;
    HRESULT TranslateAccelerator(MSG* message) override;
    HRESULT OnFrameWindowActivate(BOOL activate) override;
    HRESULT OnDocWindowActivate(BOOL activate) override;
    HRESULT ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window, BOOL frameWindow) override;
    HRESULT EnableModeless(BOOL enable) override;

    // IViewObject2: the last frame of the page into a DIB.
    HRESULT Draw(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC targetDc, HDC drawDc,
                 const RECT* bounds, const RECT* windowBounds, BOOL (*proceed)(ULONG_PTR), ULONG_PTR arg) override;
    HRESULT SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    HRESULT GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target, SIZE* size) override;

    // IPersistStreamInit: nothing is kept; the control starts empty.
    HRESULT GetClassID(CLSID* clsid) override;
    HRESULT IsDirty() override;
    HRESULT Load(IStream* stream) override;
    HRESULT Save(IStream* stream, BOOL clearDirty) override;
    HRESULT InitNew() override;

    // The event connection point (DIID_DWebBrowserEvents2), several sinks.
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;
    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;

    HRESULT SetUrlPolicy(IHostUrlPolicy* policy) override;

    // The window procedure's work (BrowserControl.cpp).
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Whether the control may load an address (UrlRules.cpp).
    bool AllowsUrl(const std::string& uri) const;

private:
    void MakeWindow(HWND parent, const RECT& at);
    void DestroyOwnWindow();
    void FireNotes();
    void Fire(const PageEvent& event);
    void ShowFrame();
    void PostAnswered();
    void StartPost();
    void ShowComposition(HWND window, LPARAM parts);
    HRESULT StartLoad(const std::u16string& url, const VARIANT* postData, const VARIANT* headers);

    std::atomic<ULONG> m_count {1};
    std::unique_ptr<BrowserView> m_view;
    IOleClientSite* m_site = nullptr;
    IHostUrlPolicy* m_policy = nullptr;
    HWND m_window = nullptr;
    RECT m_rect {0, 0, 0, 0};
    SIZE m_extent {0, 0};
    std::vector<std::pair<DWORD, IDispatch*>> m_sinks;
    DWORD m_nextCookie = 1;
    std::unique_ptr<PostRequest> m_post;
    // A post waiting for the cookies it carries.
    std::optional<PostOrder> m_pendingPost;
    // Document objects reach the view while this lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The type library of the class: IWebBrowser2's members as a dual
// interface, the four events, the coclass (WebTypeLib.cpp).
HRESULT RegisterBrowserTypeLib();
ITypeInfo* LoadBrowserTypeInfo(bool events);

// Dispatch ids of the members (the system's).
enum : DISPID {
    kGoBackId = 100,
    kGoForwardId = 101,
    kNavigateId = 104,
    kStopId = 106,
    kDocumentId = 203,
    kLocationUrlId = 211,
    kNavigate2Id = 500,
    kRefreshId = -550,
};

// The page's document as a read-only dispatch object (BrowserDocument.cpp):
// title, URL, readyState and body (whose innerText the page's script
// reads, within the script deadline).
HRESULT NewDocument(BrowserView* view, std::weak_ptr<bool> alive, IDispatch** document);

std::u16string Utf16Of(const std::string& utf8);
std::string Utf8Of(const std::u16string& text);

}  // namespace plat::web
