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

}  // namespace
