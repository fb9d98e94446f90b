// The tests' hosted controls: the dual control of AxTestControl.h with the
// OLE faces a host activates, draws and talks to. One class, three kinds:
//   windowless   draws into the host's DIB (OLEMISC_SETCLIENTSITEFIRST,
//                property bag 2 and IPersistStreamInit), fills its bounds
//                but a two-pixel margin and a hole in the middle with its
//                back colour, alpha 0 as plain drawing leaves it, and
//                fires Clicked(x) on a press;
//   windowed     owns a child window of the container window, painted in
//                its back colour;
//   invisible    OLEMISC_INVISIBLEATRUNTIME.
// It logs the OLE calls it gets, in order, offers a list of verbs the
// tests may change, and can keep its client site past SetClientSite(null),
// as a careless control would.
#pragma once

#include "platform/com/tests/controls/AxTestControl.h"

#include "platform/com/ConnectionPoint.h"
#include "platform/com/OleSite.h"

#include <map>
#include <string>
#include <vector>

namespace ax_test {

enum class SiteKind { Windowless, Windowed, Invisible };

class AxSiteControl : public AxTestControl,
                            public IOleObject,
                            public IOleInPlaceObjectWindowless,
                            public IOleInPlaceActiveObject,
                            public IViewObjectEx,
                            public IPersistStreamInit,
                            public IPersistPropertyBag2,
                            public IConnectionPointContainer,
                            public IConnectionPoint {
public:
    explicit AxSiteControl(SiteKind kind);
    // A hosted control of another library: its interface's type
    // information (taken over, one reference) and its event interface.
    AxSiteControl(SiteKind kind, ITypeInfo* info, const IID& eventsIid);
    ~AxSiteControl() override;

    // The last control made, for the tests to reach (not counted).
    static AxSiteControl* Last();
    // Registers the three classes ("AxTest.Windowless", "AxTest.Windowed",
    // "AxTest.Invisible") on "AxTestLib", which must be registered.
    static void RegisterClasses();
    static void RevokeClasses();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return AxTestControl::AddRef(); }
    ULONG Release() override { return AxTestControl::Release(); }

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

    // IOleInPlaceObjectWindowless and IOleInPlaceActiveObject.
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL enterMode) override;
    HRESULT InPlaceDeactivate() override;
    HRESULT UIDeactivate() override;
    HRESULT SetObjectRects(LPCRECT position, LPCRECT clip) override;
    HRESULT ReactivateAndUndo() override;
    HRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    HRESULT GetDropTarget(IUnknown** target) override;
    HRESULT TranslateAccelerator(MSG* message) override;
    HRESULT OnFrameWindowActivate(BOOL activate) override;
    HRESULT OnDocWindowActivate(BOOL activate) override;
    HRESULT ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window, BOOL frameWindow) override;
    HRESULT EnableModeless(BOOL enable) override;

    // IViewObjectEx.
    HRESULT Draw(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC targetDc, HDC drawDc,
                 const RECT* bounds, const RECT* windowBounds, BOOL (*proceed)(ULONG_PTR), ULONG_PTR arg) override;
    HRESULT SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    HRESULT GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target, SIZE* size) override;

    // IPersistStreamInit and IPersistPropertyBag2.
    HRESULT GetClassID(CLSID* clsid) override;
    HRESULT IsDirty() override;
    HRESULT Load(IStream* stream) override;
    HRESULT Save(IStream* stream, BOOL clearDirty) override;
    HRESULT InitNew() override;
    HRESULT Load(IPropertyBag2* bag, IErrorLog* log) override;
    HRESULT Save(IPropertyBag2* bag, BOOL clearDirty, BOOL saveAll) override;

    // One connection point, for the event interface.
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;
    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;

    // Fires Clicked(x) at the advised sink: its answer, E_FAIL with none.
    HRESULT FireClicked(int32_t x);
    // Paints the child window now (the window's WM_PAINT does the same).
    void PaintWindow();

    SiteKind kind;
    std::vector<std::string> calls;
    bool offersStreamInit = true;
    bool keepSite = false;
    bool acceleratorTaken = false;
    IOleClientSite* site = nullptr;
    IOleClientSite* keptSite = nullptr;
    IDispatch* sink = nullptr;
    HWND window = nullptr;
    RECT rects {0, 0, 0, 0};
    SIZE extent {0, 0};
    std::vector<UINT> messages;
    std::u16string bagText;
    // Names every control made from now on also reads from its property
    // bag, and what each read answered (a refused name is absent).
    static std::vector<std::u16string>& BagNames();
    std::map<std::u16string, std::u16string> bagValues;
    // What EnumVerbs lists (empty: OLEOBJ_E_NOVERBS), and every verb
    // DoVerb was given, in order.
    std::vector<plat::OleVerbEntry> verbs {{0, u"Properties"}, {1, u"Edit"}};
    std::vector<LONG> verbsDone;
    // The event interface the connection point offers.
    IID eventsIid = kEventsIid;

protected:
    void Note(const std::string& call) { calls.push_back(call); }

private:
    void MakeWindow(HWND parent, const RECT& at);
};

}  // namespace ax_test
