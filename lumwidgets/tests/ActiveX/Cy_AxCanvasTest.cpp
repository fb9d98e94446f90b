// The ActiveX canvas: the order in which a control is created, loaded and
// activated for each kind of control, the failures of activation, the
// messages a windowless control gets, its drawing with the alpha channel
// recovered, and a release that leaves no control reaching a host that is
// gone.
#include "AxHostFixture.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumwidgets/ActiveX/Cy_AxClassWrap.h"

#include <vector>

using namespace ax_test;

namespace {

using Calls = std::vector<std::string>;

class AxCanvas : public AxHostFixture {};

TEST_F(AxCanvas, WindowlessControlGetsItsSiteFirstThenItsState)
{
    host->arguments = "Text=hosted";
    AxSiteControl* control = Host(kWindowlessClsid);
    // The site before any persistence (the bag's InitNew and Load, then the
    // stream's InitNew); the bag's text reached the control.
    const Calls expected = {"SetClientSite", "InitNew", "Load(bag2)", "InitNew", "DoVerb -5", "DoVerb -1"};
    EXPECT_EQ(control->calls, expected);
    EXPECT_EQ(control->bagText, u"hosted");
    EXPECT_EQ(canvas->IsInPlaceActive(), 1);
    EXPECT_EQ(canvas->GetViewKind(), Cy_AxCanvas::kViewObjectEx);
    EXPECT_EQ(canvas->GetMiscStatus(), DWORD(OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE));
    // The rectangle through the control's extent in HIMETRIC and back.
    EXPECT_EQ(control->rects.left, 10);
    EXPECT_EQ(control->extent.cx, 1058);
    EXPECT_EQ(control->extent.cy, 794);
    const RECT site = canvas->GetSiteRect();
    EXPECT_EQ(site.right - site.left, 40);
    EXPECT_EQ(site.bottom - site.top, 30);
    EXPECT_EQ(canvas->Site().GetRefCount(), 2);
}

TEST_F(AxCanvas, WindowedControlNeverGetsTheSiteFromActivation)
{
    AxSiteControl* control = Host(kWindowedClsid);
    const Calls expected = {"InitNew", "DoVerb -5", "DoVerb -1"};
    EXPECT_EQ(control->calls, expected);
    ASSERT_NE(control->window, nullptr);
    EXPECT_EQ(GetParent(control->window), window);
    RECT at {};
    ASSERT_TRUE(GetWindowRect(control->window, &at));
    EXPECT_EQ(at.right - at.left, 40);
    // Moving the control moves its window.
    EXPECT_EQ(canvas->SetRect(RECT {0, 0, 30, 20}), S_OK);
    ASSERT_TRUE(GetWindowRect(control->window, &at));
    EXPECT_EQ(at.right - at.left, 30);
}

TEST_F(AxCanvas, InvisibleControlIsNeverActivatedNorMoved)
{
    AxSiteControl* control = Host(kInvisibleClsid);
    for (const std::string& call : control->calls)
        EXPECT_EQ(call.rfind("DoVerb", 0), std::string::npos) << call;
    EXPECT_EQ(canvas->IsInPlaceActive(), 0);
    const RECT before = canvas->GetSiteRect();
    EXPECT_EQ(before.left, 10);
    EXPECT_EQ(canvas->SetRect(RECT {1, 2, 3, 4}), S_OK);
    EXPECT_EQ(canvas->GetSiteRect().left, before.left);
    EXPECT_EQ(canvas->GetSiteRect().right, before.right);
}

TEST_F(AxCanvas, ActivationFailures)
{
    // Nothing created: E_UNEXPECTED; no control to query either.
    EXPECT_EQ(canvas->ActivateAx(RECT {0, 0, 10, 10}, 0, nullptr), E_UNEXPECTED);
    void* object = &object;
    EXPECT_EQ(canvas->QueryObject(IID_IDispatch, &object), OLE_E_NOCONNECTION);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(canvas->QueryObject(IID_IDispatch, nullptr), E_POINTER);
    MSG message {};
    EXPECT_EQ(canvas->TranslateAcceleratorW(message), -1);
    const CLSID unknown = {0xA70000FF, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    EXPECT_EQ(canvas->CreateAxObject(host.Get(), unknown, &container), REGDB_E_CLASSNOTREG);

    // No IPersistStreamInit and no stream: E_POINTER, and the site given
    // first is taken back.
    ASSERT_EQ(canvas->CreateAxObject(host.Get(), kWindowlessClsid, &container), S_OK);
    AxSiteControl* control = AxSiteControl::Last();
    control->offersStreamInit = false;
    EXPECT_EQ(canvas->ActivateAx(RECT {0, 0, 10, 10}, 0, nullptr), E_POINTER);
    const Calls expected = {"SetClientSite", "InitNew", "Load(bag2)", "SetClientSite(null)"};
    EXPECT_EQ(control->calls, expected);
    // Already loaded: straight to the in-place step.
    EXPECT_EQ(canvas->ActivateAx(RECT {0, 0, 10, 10}, 1, nullptr), 0);

    EXPECT_EQ(canvas->QueryObject(IID_IDispatch, &object), S_OK);
    static_cast<IDispatch*>(object)->Release();
    EXPECT_EQ(canvas->TranslateAcceleratorW(message), 0);
    control->acceleratorTaken = true;
    EXPECT_EQ(canvas->TranslateAcceleratorW(message), 1);
}

TEST_F(AxCanvas, DesignModeActivationAnswersMinusOne)
{
    Cy_DesignMode::Set(2);
    AxSiteControl* control = Host(kWindowlessClsid, -1);
    Cy_DesignMode::Clear();
    EXPECT_EQ(canvas->GetUserMode(), 0);
    EXPECT_EQ(control->calls.back(), "DoVerb -3");
}

TEST_F(AxCanvas, OnlyTheRoutedMessagesReachAWindowlessControl)
{
    AxSiteControl* control = Host(kWindowlessClsid);
    struct Row {
        UINT message;
        int32_t result;
        bool delivered;
    };
    const Row rows[] = {
        {WM_CHAR, -1, false},   {WM_KEYDOWN, 0, true},     {WM_KEYUP, 0, true},       {WM_MOUSEMOVE, 0, true},
        {WM_SETFOCUS, 0, true}, {WM_CAPTURECHANGED, 0, true}, {WM_MOUSEWHEEL, 0, true}, {WM_TIMER, -1, false},
    };
    for (const Row& row : rows) {
        control->messages.clear();
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.message = row.message;
        int handled = 0;
        EXPECT_EQ(canvas->ProcessMessageMap(&record, handled), row.result) << row.message;
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(control->messages.empty(), !row.delivered) << row.message;
    }
}

TEST_F(AxCanvas, AlphaIsRecoveredFromTwoDrawings)
{
    Host(kWindowlessClsid);
    ASSERT_EQ(canvas->CreateDeactivateBitmap(nullptr), 1);
    DibView view;
    ASSERT_TRUE(GetDibView(canvas->GetSnapshotBitmap(), &view));
    ASSERT_EQ(view.width, 60);
    const auto at = [&](int x, int y) { return view.pixels[size_t(y) * size_t(view.width) + size_t(x)]; };
    // Drawn: the control's colour, opaque; its margin and beyond: nothing.
    EXPECT_EQ(at(5, 5), 0xFFE05020u);
    EXPECT_EQ(at(37, 27), 0xFFE05020u);
    EXPECT_EQ(at(1, 1), 0u);
    EXPECT_EQ(at(20, 15), 0u);
    EXPECT_EQ(at(38, 5), 0u);
    EXPECT_EQ(at(59, 39), 0u);

    // Without alpha asked for there is no white drawing and no alpha.
    host->adjustAlpha = false;
    canvas->ReCreateBitmap(RECT {0, 0, 60, 40});
    EXPECT_EQ(canvas->GetAlphaBitmap(), nullptr);
    ASSERT_EQ(canvas->CreateDeactivateBitmap(nullptr), 1);
    ASSERT_TRUE(GetDibView(canvas->GetSnapshotBitmap(), &view));
    EXPECT_EQ(at(5, 5), 0x00E05020u);

    std::vector<uint8_t> file;
    ASSERT_EQ(Cy_AxCanvas::CreateBMPData(canvas->GetSnapshotBitmap(), nullptr, file), 0);
    ASSERT_EQ(file.size(), 14u + 40u + 60u * 40u * 4u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(file[10], 54);
    EXPECT_EQ(file[28], 32);
    EXPECT_EQ(Cy_AxCanvas::CreateBMPData(nullptr, nullptr, file), -1);
}

// The control outlives its host: it keeps the site past SetClientSite(null)
// and is held after the canvas let it go. The sinks came off first, the
// site was taken back, and what it keeps answers without a container.
TEST_F(AxCanvas, ReleaseLeavesNoControlReachingAGoneHost)
{
    Cy_ObjectPtrT<Cy_AxClassWrap> wrap(new Cy_AxClassWrap);
    ASSERT_EQ(wrap->GetClassInfoFromProgID("AxTest.Windowless"), 0);
    wrap->SetParentComponent(host.Get());
    AxSiteControl* control = Host(kWindowlessClsid);
    control->keepSite = true;
    control->AddRef();
    host->hosted = canvas.Get();
    ASSERT_EQ(wrap->AttachObject(host.Get(), static_cast<AxTestControl*>(control), 1), 0);
    ASSERT_NE(control->sink, nullptr);
    canvas->SetClassWrap(wrap.Get());
    EXPECT_EQ(canvas->DeleteAxObject(), 0);
    EXPECT_EQ(canvas->GetControlObject(), nullptr);
    EXPECT_EQ(wrap->GetDispatch(), nullptr);
    EXPECT_EQ(control->sink, nullptr);
    const Calls tail(control->calls.end() - 5, control->calls.end());
    const Calls expected = {"Unadvise", "InPlaceDeactivate", "SetAdvise(null)", "SetClientSite(null)", "Close"};
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(canvas->DeleteAxObject(), 0);

    ASSERT_NE(control->keptSite, nullptr);
    canvas->Destroy();
    canvas.Release();
    wrap.Release();
    HWND out = nullptr;
    EXPECT_EQ(control->keptSite->ShowObject(), E_FAIL);
    IOleInPlaceSiteWindowless* inPlace = nullptr;
    ASSERT_EQ(control->keptSite->QueryInterface(IID_IOleInPlaceSiteWindowless, reinterpret_cast<void**>(&inPlace)),
              S_OK);
    EXPECT_EQ(inPlace->GetWindow(&out), E_FAIL);
    EXPECT_EQ(inPlace->SetCapture(TRUE), E_FAIL);
    inPlace->Release();
    control->Release();
}

// What a control may ask of its client site once active, and the owner's
// focus, enable and visibility calls.
TEST_F(AxCanvas, ShowingFocusAndEnable)
{
    AxSiteControl* control = Host(kWindowedClsid);
    IOleClientSite* site = canvas->Site().ClientSite();
    EXPECT_EQ(site->OnShowWindow(FALSE), S_OK);
    EXPECT_EQ(canvas->IsShown(), 0);
    // In-place active: drawn into the container window's context.
    EXPECT_EQ(site->ShowObject(), S_OK);
    EXPECT_EQ(canvas->IsShown(), 1);
    IOleContainer* oleContainer = nullptr;
    ASSERT_EQ(site->GetContainer(&oleContainer), S_OK);
    EXPECT_EQ(oleContainer, static_cast<IOleContainer*>(&container));
    oleContainer->Release();
    IMoniker* moniker = reinterpret_cast<IMoniker*>(1);
    EXPECT_EQ(site->GetMoniker(0, 0, &moniker), E_NOINTERFACE);
    EXPECT_EQ(moniker, nullptr);

    // A windowed canvas with a component takes no focus from the root
    // window; UI activation goes to the control.
    EXPECT_EQ(canvas->CheckSetFocusToRootWindow(), 1);
    Cy_ObjectPtrT<Cy_AxCanvas> windowedCanvas(new Cy_AxCanvas);
    ASSERT_EQ(windowedCanvas->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 40, 30), 0, Cy_AxCanvas::kWindowedBit), 0);
    ASSERT_EQ(windowedCanvas->CreateAxObject(host.Get(), kWindowedClsid, &container), S_OK);
    AxSiteControl* second = AxSiteControl::Last();
    EXPECT_EQ(windowedCanvas->CheckSetFocusToRootWindow(), 0);
    ASSERT_EQ(windowedCanvas->ActivateAx(RECT {0, 0, 40, 30}, 0, nullptr), 0);
    EXPECT_EQ(windowedCanvas->SetFocusAxWindow(), 0);
    EXPECT_EQ(second->calls.back(), "DoVerb -4");
    (void)canvas->SetFocusAxWindow();
    EXPECT_NE(control->calls.back(), "DoVerb -4");
    windowedCanvas->SetVisible(0);
    EXPECT_EQ(second->calls.back(), "DoVerb -3");
    windowedCanvas->Destroy();

    // Enabling reaches the control's own window.
    ASSERT_NE(control->window, nullptr);
    canvas->SetEnable(0);
    EXPECT_FALSE(IsWindowEnabled(control->window));
    canvas->SetEnable(1);
    EXPECT_TRUE(IsWindowEnabled(control->window));
}

namespace {
std::vector<UINT> g_ownProcMessages;
LRESULT OwnProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_ownProcMessages.push_back(message);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
}  // namespace

// A windowless control that is not in-place active but has a window of
// its own: showing it subclasses that window, every message still reaches
// the window's own procedure, and releasing the control gives it back.
TEST_F(AxCanvas, ShowingAnInactiveWindowlessControlSubclassesItsWindow)
{
    AxSiteControl* control = Host(kWindowlessClsid);
    EXPECT_EQ(canvas->Site().InPlaceSite()->OnInPlaceDeactivate(), S_OK);
    EXPECT_EQ(canvas->IsInPlaceActive(), 0);
    WNDCLASSEXW wc {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &OwnProc;
    wc.lpszClassName = u"AxTestOwnWindow";
    (void)RegisterClassExW(&wc);
    control->window = CreateWindowExW(0, u"AxTestOwnWindow", u"", WS_CHILD, 0, 0, 10, 10, window, nullptr, nullptr,
                                      nullptr);
    ASSERT_NE(control->window, nullptr);
    const LONG_PTR own = GetWindowLongPtrW(control->window, GWLP_WNDPROC);
    EXPECT_EQ(canvas->Site().ClientSite()->ShowObject(), S_OK);
    EXPECT_NE(GetWindowLongPtrW(control->window, GWLP_WNDPROC), own);
    g_ownProcMessages.clear();
    SendMessageW(control->window, WM_USER + 7, 0, 0);
    EXPECT_EQ(g_ownProcMessages, std::vector<UINT>{WM_USER + 7});
    EXPECT_EQ(canvas->DeleteAxObject(), 0);
}

// Windowless activation only for a control that can be windowless.
TEST_F(AxCanvas, InPlaceActivationNotices)
{
    Host(kWindowedClsid);
    IOleInPlaceSiteWindowless* site = canvas->Site().InPlaceSite();
    BOOL noRedraw = TRUE;
    EXPECT_EQ(site->OnInPlaceActivateEx(&noRedraw, ACTIVATE_WINDOWLESS), S_FALSE);
    EXPECT_EQ(noRedraw, FALSE);
    EXPECT_EQ(site->OnInPlaceActivateEx(nullptr, 0), S_FALSE);
    EXPECT_EQ(canvas->IsInPlaceActive(), 0);
    // A windowed canvas's control scrolls itself.
    EXPECT_EQ(site->Scroll(SIZE {5, 5}), S_OK);
    EXPECT_EQ(site->CanWindowlessActivate(), S_OK);
    EXPECT_EQ(site->GetFocus(), S_FALSE);
    EXPECT_EQ(site->ScrollRect(0, 0, nullptr, nullptr), E_NOTIMPL);
    LRESULT result = -1;
    EXPECT_EQ(site->OnDefWindowMessage(WM_NULL, 0, 0, &result), S_OK);
    EXPECT_EQ(result, 0);
}

}  // namespace
