// The site of a hosted control and its property bag: ambient properties
// in user and design mode, parameters read by name, the snapshot with its
// alpha recovered, and the process-wide windowless capture.
// LUMENGINE_AX_SNAPSHOT_SAVE=<file> writes the snapshot out to look at.
#include "lumengine/embedding/activex/Cy_AxSite.h"

#include "tests/embedding/AxRuntimeFixture.h"

#include "lumengine/embedding/activex/Cy_AxHost.h"
#include "lummem/CyMem.h"
#include "platform/image/PngWrite.h"

#include <fstream>
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumrt {
namespace {

VARIANT TextVariant(const char16_t* text)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text);
    return value;
}

class Cy_AxSiteTest : public AxRuntimeTest {
protected:
    void SetUp() override
    {
        AxRuntimeTest::SetUp();
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = u"RtAxSiteParent";
        (void)RegisterClassExW(&wc);
        parent = CreateWindowExW(0, u"RtAxSiteParent", u"", WS_VISIBLE, 0, 0, 200, 120, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(parent, nullptr);
        wrapper = new Cy_WrapperObject;
        wrapper->parentWindow = parent;
        host.wrapperObject = wrapper.Get();
    }
    void TearDown() override
    {
        host.Unload(0);
        wrapper = nullptr;
        DestroyWindow(parent);
        AxRuntimeTest::TearDown();
    }
    void AddParameter(const char16_t* name, const char16_t* text)
    {
        VARIANT value = TextVariant(text);
        ASSERT_EQ(wrapper->AddParameter(name, value), 0);
        VariantClear(&value);
    }

    HWND parent = nullptr;
    Cy_ObjectPtrT<Cy_WrapperObject> wrapper;
    Cy_AxHost host;
};

TEST_F(Cy_AxSiteTest, AmbientPropertiesFollowTheUserMode)
{
    Cy_AxSite site;
    site.backColour = 0x112233;
    site.foreColour = 0x445566;
    struct Row { int32_t userMode; DISPID id; HRESULT hr; VARTYPE vt; int32_t value; } rows[] = {
        {0, DISPID_AMBIENT_SHOWHATCHING, S_OK, VT_BOOL, VARIANT_TRUE},
        {0, DISPID_AMBIENT_SHOWGRABHANDLES, S_OK, VT_BOOL, VARIANT_TRUE},
        {0, DISPID_AMBIENT_USERMODE, S_OK, VT_BOOL, VARIANT_FALSE},
        {1, DISPID_AMBIENT_SHOWHATCHING, S_OK, VT_BOOL, VARIANT_FALSE},
        {1, DISPID_AMBIENT_USERMODE, S_OK, VT_BOOL, VARIANT_TRUE},
        {1, DISPID_AMBIENT_UIDEAD, S_OK, VT_BOOL, VARIANT_FALSE},
        {1, DISPID_AMBIENT_SUPPORTSMNEMONICS, S_OK, VT_BOOL, VARIANT_FALSE},
        {1, DISPID_AMBIENT_BACKCOLOR, S_OK, VT_I4, 0x112233},
        {1, DISPID_AMBIENT_FORECOLOR, S_OK, VT_I4, 0x445566},
        {1, DISPID_AMBIENT_LOCALEID, S_OK, VT_I4, 0x400},
        {1, -999, DISP_E_MEMBERNOTFOUND, VT_EMPTY, 0},
    };
    for (const Row& row : rows) {
        site.userMode = row.userMode;
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(site.Invoke(row.id, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, &result, nullptr, nullptr), row.hr)
            << row.id;
        EXPECT_EQ(result.vt, row.vt) << row.id;
        if (row.vt == VT_BOOL)
            EXPECT_EQ(result.boolVal, row.value) << row.id;
        else if (row.vt == VT_I4)
            EXPECT_EQ(result.lVal, row.value) << row.id;
    }
    VARIANT result;
    EXPECT_EQ(site.Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, nullptr, nullptr,
                          nullptr),
              E_INVALIDARG);
    EXPECT_EQ(site.Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, 0, DISPATCH_METHOD, nullptr, &result, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(site.Invoke(DISPID_AMBIENT_USERMODE, IID_IDispatch, 0, DISPATCH_PROPERTYGET, nullptr, &result, nullptr,
                          nullptr),
              E_INVALIDARG);
}

TEST_F(Cy_AxSiteTest, PropertyBagReadsTheNewestParameterOfAName)
{
    AddParameter(u"Caption", u"first");
    AddParameter(u"Other", u"12");
    AddParameter(u"caption", u"last");
    Cy_AxPropertyBag bag(&wrapper->parameters);
    struct Row { const char16_t* name; VARTYPE asked; HRESULT hr; VARTYPE vt; const char16_t* text; int32_t number; } rows[] = {
        {u"CAPTION", VT_EMPTY, S_OK, VT_BSTR, u"last", 0},
        {u"Other", VT_BSTR, S_OK, VT_BSTR, u"12", 0},
        {u"Other", VT_I4, S_OK, VT_I4, nullptr, 12},
        {u"Missing", VT_BSTR, E_INVALIDARG, VT_BSTR, nullptr, 0},
        {u"Other", VT_DISPATCH, E_INVALIDARG, VT_DISPATCH, nullptr, 0},
    };
    for (const Row& row : rows) {
        VARIANT value;
        VariantInit(&value);
        value.vt = row.asked;
        EXPECT_EQ(static_cast<IPropertyBag&>(bag).Read(row.name, &value, nullptr), row.hr);
        EXPECT_EQ(value.vt, row.vt);
        if (row.text)
            EXPECT_EQ(std::u16string(value.bstrVal), row.text);
        if (row.vt == VT_I4 && row.hr == S_OK)
            EXPECT_EQ(value.lVal, row.number);
        if (row.hr == S_OK)
            VariantClear(&value);
    }
    VARIANT value;
    EXPECT_EQ(static_cast<IPropertyBag&>(bag).Read(nullptr, &value, nullptr), E_POINTER);
    EXPECT_EQ(static_cast<IPropertyBag&>(bag).Write(u"x", &value), S_OK);

    // IPropertyBag2: only the names asked for, in order; a missing one is
    // DISP_E_PARAMNOTFOUND and left empty.
    char16_t caption[] = u"Caption";
    char16_t missing[] = u"Missing";
    PROPBAG2 requests[2] {};
    requests[0].vt = VT_BSTR;
    requests[0].pstrName = caption;
    requests[1].vt = VT_BSTR;
    requests[1].pstrName = missing;
    VARIANT values[2];
    HRESULT results[2] = {E_FAIL, E_FAIL};
    EXPECT_EQ(bag.Read(1, requests, nullptr, values, results), S_OK);
    EXPECT_EQ(std::u16string(values[0].bstrVal), u"last");
    EXPECT_EQ(results[1], E_FAIL);  // not asked
    VariantClear(&values[0]);
    EXPECT_EQ(bag.Read(2, requests, nullptr, values, results), E_INVALIDARG);
    EXPECT_EQ(results[0], S_OK);
    EXPECT_EQ(results[1], DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(values[1].vt, VT_EMPTY);
    VariantClear(&values[0]);
    EXPECT_EQ(bag.Read(0, requests, nullptr, values, results), E_INVALIDARG);
    ULONG count = 0;
    EXPECT_EQ(bag.CountProperties(&count), S_OK);
    EXPECT_EQ(count, 3u);
}

TEST_F(Cy_AxSiteTest, SnapshotRecoversAlpha)
{
    wrapper->classId.Set(u"AxTest.Windowless");
    wrapper->adjustAlpha = 1;
    ASSERT_EQ(host.Create(), 0);
    host.rect = RECT {10, 5, 50, 35};
    host.UpdatePosition();
    host.Site()->SetVisible(1);
    ASSERT_EQ(host.DrawSnapshot(), 1);
    void* bits = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    ASSERT_EQ(host.Site()->GetSurface(&bits, &width, &height), 0);
    ASSERT_EQ(width, 40);
    ASSERT_EQ(height, 30);
    const auto* pixels = static_cast<const uint32_t*>(bits);
    struct Row { int x; int y; uint32_t alpha; } rows[] = {
        {0, 0, 0},     // the margin the control leaves
        {5, 5, 255},   // its colour
        {20, 15, 0},   // the hole in the middle
        {39, 29, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(pixels[row.y * width + row.x] >> 24, row.alpha) << row.x << "," << row.y;
    // The colour stays as drawn.
    EXPECT_EQ(pixels[5 * width + 5] & 0xFFFFFF, 0xE05020u);  // the back colour 0x002050E0 as BGR

    if (const char* save = std::getenv("LUMENGINE_AX_SNAPSHOT_SAVE"))
        std::ofstream(save, std::ios::binary) << plat::EncodePng(bits, width, height, width * 4,
                                                                 plat::PixelOrder::BGRA, true);

    // The wrapper's snapshot image shows the surface once the sizes agree.
    auto* image = static_cast<Cy_RawImage*>(host.GetSnapshotImage());
    ASSERT_NE(image, nullptr);
    auto* other = static_cast<RECT*>(CyMemAlloc(sizeof(RECT)));
    *other = RECT {0, 0, 10, 10};
    host.UpdateSnapshot(other);
    EXPECT_EQ(image->pixels, nullptr);
    auto* same = static_cast<RECT*>(CyMemAlloc(sizeof(RECT)));
    *same = RECT {100, 100, 140, 130};
    host.UpdateSnapshot(same);
    EXPECT_EQ(image->pixels, bits);
    EXPECT_EQ(image->stride, 160);
    EXPECT_EQ(image->ownsPixels, 0);
}

TEST_F(Cy_AxSiteTest, SiteAnswersWithAndWithoutAContainer)
{
    Cy_AxContainerImpl container;
    container.windowHandle = parent;
    Cy_AxSite site;
    Cy_AxSite lone;
    site.Attach(nullptr, nullptr, &container, 0);
    HWND window = nullptr;
    EXPECT_EQ(site.GetWindow(&window), S_OK);
    EXPECT_EQ(window, parent);
    EXPECT_EQ(lone.GetWindow(&window), E_FAIL);

    // Services: the bind host, the browser and the frame service go to the
    // container; others fail.
    constexpr GUID kFrameService = {0x1B36028E, 0xB491, 0x4BB2, {0x85, 0x84, 0x8A, 0x9E, 0x0A, 0x67, 0x7D, 0x6E}};
    struct Row { GUID service; IID iid; HRESULT hr; } rows[] = {
        {IID_IBindHost, IID_IBindHost, S_OK},
        {kFrameService, IID_IOleContainer, S_OK},
        {IID_IWebBrowserApp, IID_IWebBrowserApp, E_NOINTERFACE},
        {IID_IOleClientSite, IID_IUnknown, E_FAIL},
    };
    for (const Row& row : rows) {
        void* object = nullptr;
        EXPECT_EQ(site.QueryService(row.service, row.iid, &object), row.hr);
        if (object)
            static_cast<IUnknown*>(object)->Release();
    }
    void* object = nullptr;
    EXPECT_EQ(lone.QueryService(IID_IBindHost, IID_IBindHost, &object), E_FAIL);

    IOleInPlaceFrame* frame = nullptr;
    RECT position {};
    RECT clip {};
    OLEINPLACEFRAMEINFO info {};
    EXPECT_EQ(site.GetWindowContext(&frame, nullptr, &position, &clip, &info), S_OK);
    EXPECT_EQ(frame, static_cast<IOleInPlaceFrame*>(&container));
    EXPECT_EQ(info.hwndFrame, parent);
    frame->Release();
    EXPECT_EQ(site.GetWindowContext(nullptr, nullptr, &position, &clip, &info), E_UNEXPECTED);

    HDC dc = nullptr;
    EXPECT_EQ(site.GetDC(nullptr, OLEDC_OFFSCREEN, &dc), E_OUTOFMEMORY);
    EXPECT_EQ(dc, nullptr);
    EXPECT_EQ(site.GetDC(nullptr, 0, nullptr), E_POINTER);
    EXPECT_EQ(site.ReleaseDC(nullptr), E_INVALIDARG);
    EXPECT_EQ(lone.GetDC(nullptr, 0, &dc), E_FAIL);
    IMoniker* moniker = reinterpret_cast<IMoniker*>(1);
    EXPECT_EQ(site.GetMoniker(0, 0, &moniker), E_NOINTERFACE);
    EXPECT_EQ(moniker, nullptr);
    EXPECT_EQ(site.OnPosRectChange(nullptr), E_UNEXPECTED);
    EXPECT_EQ(lone.OnPosRectChange(&position), E_FAIL);
    BOOL noRedraw = TRUE;
    EXPECT_EQ(site.OnInPlaceActivateEx(&noRedraw, ACTIVATE_WINDOWLESS), S_FALSE);  // no windowless object
    EXPECT_EQ(noRedraw, FALSE);
    EXPECT_EQ(site.Active(), 0);
    // Handed-out references only count; the site lives with its owner.
    EXPECT_EQ(site.Count(), 1);
}

// The windowed test control, also offering the windowless in-place face
// (as controls that can run either way do), so that an inactive site
// finds its own window through it.
class EitherWayControl final : public ax_test::AxSiteControl {
public:
    EitherWayControl() : AxSiteControl(ax_test::SiteKind::Windowed) {}
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IOleInPlaceObjectWindowless) {
            *object = static_cast<IOleInPlaceObjectWindowless*>(this);
            AddRef();
            return S_OK;
        }
        return AxSiteControl::QueryInterface(iid, object);
    }
};

TEST_F(Cy_AxSiteTest, AnInactiveSiteSubclassesTheControlsWindowUntilItGoes)
{
    Cy_AxContainerImpl container;
    container.windowHandle = parent;
    auto* control = new EitherWayControl;
    for (int pass = 0; pass < 2; ++pass) {
        Cy_AxSite site;
        site.Attach(nullptr, static_cast<IDispatch*>(control), &container, 0);
        ASSERT_EQ(site.SetRect(RECT {0, 0, 40, 30}), S_OK);
        ASSERT_EQ(site.DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);  // the control makes its window
        ASSERT_NE(control->window, nullptr);
        const LONG_PTR own = GetWindowLongPtrW(control->window, GWLP_WNDPROC);
        EXPECT_EQ(site.Active(), 0);
        EXPECT_EQ(site.ShowObject(), S_OK);
        EXPECT_EQ(site.SubclassedWindow(), control->window);
        EXPECT_NE(GetWindowLongPtrW(control->window, GWLP_WNDPROC), own);
        EXPECT_EQ(site.ShowObject(), S_OK);  // once only
        if (pass == 0) {
            // Taken back by the site: the control's own procedure again.
            site.ReleaseControl();
            EXPECT_EQ(GetWindowLongPtrW(control->window, GWLP_WNDPROC), own);
        } else {
            // The window going restores it and lets the site forget it.
            HWND window = control->window;
            DestroyWindow(window);
            control->window = nullptr;
            EXPECT_EQ(site.SubclassedWindow(), nullptr);
            site.ReleaseControl();
        }
    }
    control->Release();
}

TEST_F(Cy_AxSiteTest, CaptureHasOneHolder)
{
    Cy_AxContainerImpl container;
    container.windowHandle = parent;
    Cy_AxSite first;
    Cy_AxSite second;
    first.Attach(nullptr, nullptr, &container, 0);
    second.Attach(nullptr, nullptr, &container, 0);
    EXPECT_EQ(first.GetCapture(), S_FALSE);
    EXPECT_EQ(first.SetCapture(TRUE), S_OK);
    EXPECT_EQ(first.SetCapture(TRUE), S_FALSE);  // the holder: nothing changes
    EXPECT_EQ(first.GetCapture(), S_OK);
    EXPECT_EQ(GetCapture(), parent);
    EXPECT_EQ(second.SetCapture(FALSE), S_FALSE);  // not the holder
    EXPECT_EQ(second.SetCapture(TRUE), S_OK);
    EXPECT_EQ(first.GetCapture(), S_FALSE);
    EXPECT_EQ(second.SetCapture(FALSE), S_OK);
    EXPECT_EQ(second.GetCapture(), S_FALSE);
    Cy_AxSite lone;
    EXPECT_EQ(lone.SetCapture(TRUE), E_FAIL);  // no container
}

}  // namespace
}  // namespace lumrt
