// The control's site and container as a control sees them: ambient
// properties, device contexts, the capture, position changes, services,
// and the monikers made for the URLs a control names, each vetted by the
// application.
#include "AxHostFixture.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"

using namespace ax_test;

namespace {

// Reaches the site through the fixture's canvas, as a control would through its interfaces. A test
// that does not call Host sees the site before it has a container.
class AxSite : public AxHostFixture {
protected:
    IOleInPlaceSiteWindowless& InPlace() { return *canvas->Site().InPlaceSite(); }
    IDispatch& Ambient() { return canvas->Site(); }

    // Reads one ambient property without arguments. The variant is initialised first, so VT_EMPTY
    // afterwards means Invoke did not touch it. It is not cleared, so pass one that owns nothing.
    // flags and iid are parameters for the sake of the refused calls.
    HRESULT Ambient(DISPID id, VARIANT& value, WORD flags = DISPATCH_PROPERTYGET, REFIID iid = IID_NULL)
    {
        VariantInit(&value);
        DISPPARAMS none {nullptr, nullptr, 0, 0};
        return Ambient().Invoke(id, iid, 0, flags, &none, &value, nullptr, nullptr);
    }
};

TEST_F(AxSite, AmbientNamesAndProperties)
{
    char16_t align[] = u"align", baseHref[] = u"BASEHREF", other[] = u"other";
    LPOLESTR known[] = {align, baseHref};
    DISPID ids[2] = {0, 0};
    EXPECT_EQ(Ambient().GetIDsOfNames(IID_NULL, known, 2, 0, ids), S_OK);
    // The ids have the top bit set and are negative as DISPID, hence the comparison as unsigned.
    EXPECT_EQ(uint32_t(ids[0]), 0x80010001u);
    EXPECT_EQ(uint32_t(ids[1]), 0x80010002u);
    // One unknown name fails the whole call, and its slot is set to -1.
    LPOLESTR mixed[] = {align, other};
    EXPECT_EQ(Ambient().GetIDsOfNames(IID_NULL, mixed, 2, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[1], -1);
    EXPECT_EQ(Ambient().GetIDsOfNames(IID_NULL, nullptr, 0, 0, nullptr), S_OK);

    // In design mode: USERMODE false, the hatching shown.
    Cy_DesignMode::Set(2);
    Host(kWindowlessClsid, -1);
    // Design mode is ended before the table runs, yet USERMODE is still expected to be false: the
    // answer was settled while the control was being hosted, not at the time of Invoke. The mode
    // is also static state that would otherwise reach later tests.
    Cy_DesignMode::Clear();
    struct Row {
        DISPID id;
        WORD flags;
        HRESULT result;
        VARTYPE type;
        int32_t value;
    };
    // The type column shows the order of the checks. A call without DISPATCH_PROPERTYGET is
    // refused before the variant is touched and leaves VT_EMPTY, while an id without a value, such
    // as -5000, is refused with VT_BOOL already set. The flag is tested as a bit, so METHOD and
    // PROPERTYGET together pass.
    const Row rows[] = {
        {DISPID_AMBIENT_USERMODE, DISPATCH_PROPERTYGET, S_OK, VT_BOOL, VARIANT_FALSE},
        {DISPID_AMBIENT_SHOWHATCHING, DISPATCH_PROPERTYGET, S_OK, VT_BOOL, VARIANT_TRUE},
        {DISPID_AMBIENT_UIDEAD, DISPATCH_PROPERTYGET, S_OK, VT_BOOL, VARIANT_FALSE},
        {DISPID_AMBIENT_LOCALEID, DISPATCH_PROPERTYGET, S_OK, VT_I4, 0x400},
        {DISPID_AMBIENT_USERMODE, DISPATCH_METHOD, DISP_E_MEMBERNOTFOUND, VT_EMPTY, 0},
        {DISPID_AMBIENT_USERMODE, DISPATCH_METHOD | DISPATCH_PROPERTYGET, S_OK, VT_BOOL, VARIANT_FALSE},
        {Cy_AxSite::kAlignId, DISPATCH_PROPERTYGET, DISP_E_MEMBERNOTFOUND, VT_BOOL, 0},
        {-5000, DISPATCH_PROPERTYGET, DISP_E_MEMBERNOTFOUND, VT_BOOL, 0},
    };
    for (const Row& row : rows) {
        VARIANT value;
        EXPECT_EQ(Ambient(row.id, value, row.flags), row.result) << row.id << " " << row.flags;
        EXPECT_EQ(value.vt, row.type) << row.id;
        if (row.type == VT_BOOL)
            EXPECT_EQ(value.boolVal, row.value) << row.id;
        else if (row.type == VT_I4)
            EXPECT_EQ(value.lVal, row.value) << row.id;
    }
    VARIANT value;
    const IID other_iid = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    // The interface id must be IID_NULL, even for a property that exists.
    EXPECT_EQ(Ambient(DISPID_AMBIENT_USERMODE, value, DISPATCH_PROPERTYGET, other_iid), E_INVALIDARG);
    DISPPARAMS none {nullptr, nullptr, 0, 0};
    EXPECT_EQ(Ambient().Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr,
                               nullptr),
              E_INVALIDARG);
}

TEST_F(AxSite, WithoutAContainerTheSiteFails)
{
    HWND out = nullptr;
    // Host was not called, so each request that depends on the container ends in E_FAIL.
    EXPECT_EQ(InPlace().GetWindow(&out), E_FAIL);
    EXPECT_EQ(InPlace().SetCapture(TRUE), E_FAIL);
    HDC dc = nullptr;
    EXPECT_EQ(InPlace().GetDC(nullptr, 0, &dc), E_FAIL);
    RECT rect {0, 0, 1, 1};
    EXPECT_EQ(InPlace().OnPosRectChange(&rect), E_FAIL);
    void* object = nullptr;
    EXPECT_EQ(canvas->Site().QueryService(SID_SBindHost, IID_IBindHost, &object), E_FAIL);
    IOleContainer* oleContainer = nullptr;
    EXPECT_EQ(canvas->Site().GetContainer(&oleContainer), E_FAIL);
    // Interfaces the site is not.
    EXPECT_EQ(canvas->Site().QueryInterface(IID_IOleObject, &object), E_NOINTERFACE);
    // Asking for an interface works without a container, since the site answers from what it
    // implements itself. The reference this adds is given back on the next line.
    EXPECT_EQ(canvas->Site().QueryInterface(IID_IOleInPlaceSiteEx, &object), S_OK);
    static_cast<IUnknown*>(object)->Release();
}

TEST_F(AxSite, DeviceContextsCaptureAndPosition)
{
    AxSiteControl* control = Host(kWindowlessClsid);
    // Starts as a non-null value so that the null afterwards proves the refused call cleared it.
    HDC dc = reinterpret_cast<HDC>(1);
    EXPECT_EQ(InPlace().GetDC(nullptr, OLEDC_OFFSCREEN, &dc), E_OUTOFMEMORY);
    EXPECT_EQ(dc, nullptr);
    EXPECT_EQ(InPlace().GetDC(nullptr, 0, nullptr), E_POINTER);
    ASSERT_EQ(InPlace().GetDC(nullptr, OLEDC_PAINTBKGND, &dc), S_OK);
    EXPECT_EQ(InPlace().ReleaseDC(dc), S_OK);
    EXPECT_EQ(InPlace().ReleaseDC(nullptr), E_INVALIDARG);

    // The capture: taken once, a second take changes nothing and tells
    // the control nothing.
    EXPECT_EQ(InPlace().GetCapture(), S_FALSE);
    EXPECT_EQ(InPlace().SetCapture(TRUE), S_OK);
    // The capture is recorded twice, as the canvas class's holder and as the system's capture on
    // the host window, because a windowless control has no window to own it. Both have to change
    // together, here and on release.
    EXPECT_EQ(Cy_AxCanvas::GetCaptureHolder(), canvas.Get());
    EXPECT_EQ(GetCapture(), window);
    control->messages.clear();
    EXPECT_EQ(InPlace().SetCapture(TRUE), S_FALSE);
    EXPECT_TRUE(control->messages.empty());
    EXPECT_EQ(InPlace().GetCapture(), S_OK);
    EXPECT_EQ(InPlace().SetCapture(FALSE), S_OK);
    EXPECT_EQ(InPlace().SetCapture(FALSE), S_FALSE);
    EXPECT_EQ(Cy_AxCanvas::GetCaptureHolder(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);

    // Position changes inside the canvas's 60 x 40 client area only.
    RECT outside {20, 10, 70, 30};
    // The right edge, 70, lies beyond the width of 60, so the whole rectangle is refused and the
    // old one stays: left is still 10, not 20.
    EXPECT_EQ(InPlace().OnPosRectChange(&outside), E_INVALIDARG);
    EXPECT_EQ(canvas->GetSiteRect().left, 10);
    RECT inside {0, 0, 60, 40};
    // Edges that coincide with the client area are accepted. The new rectangle reaches both the
    // canvas and the control.
    EXPECT_EQ(InPlace().OnPosRectChange(&inside), S_OK);
    EXPECT_EQ(canvas->GetSiteRect().right, 60);
    EXPECT_EQ(control->rects.right, 60);
    EXPECT_EQ(InPlace().OnPosRectChange(nullptr), E_UNEXPECTED);

    // Services: only the container's own interfaces.
    void* object = nullptr;
    const GUID other = {9, 9, 9, {9, 9, 9, 9, 9, 9, 9, 9}};
    // The service id is checked before the interface id: an unknown service gives E_FAIL even for
    // an interface the container has, and a known service with an interface it lacks gives
    // E_NOINTERFACE.
    EXPECT_EQ(canvas->Site().QueryService(other, IID_IBindHost, &object), E_FAIL);
    ASSERT_EQ(canvas->Site().QueryService(SID_SBindHost, IID_IBindHost, &object), S_OK);
    EXPECT_EQ(object, static_cast<IBindHost*>(&container));
    static_cast<IBindHost*>(object)->Release();
    EXPECT_EQ(canvas->Site().QueryService(IID_IWebBrowserApp, IID_IOleObject, &object), E_NOINTERFACE);

    // The frame the control is given.
    IOleInPlaceFrame* frame = nullptr;
    // A non-null start value again; the null that comes back tells the control that the document
    // window and the frame window are the same.
    IOleInPlaceUIWindow* document = reinterpret_cast<IOleInPlaceUIWindow*>(1);
    RECT position {}, clip {};
    OLEINPLACEFRAMEINFO info {};
    // The caller states the structure's size, and the call must leave it as it was.
    info.cb = sizeof info;
    ASSERT_EQ(InPlace().GetWindowContext(&frame, &document, &position, &clip, &info), S_OK);
    EXPECT_EQ(document, nullptr);
    EXPECT_EQ(info.hwndFrame, window);
    EXPECT_EQ(info.cb, sizeof info);
    // 60 is the right edge of the rectangle accepted by OnPosRectChange above, so this check
    // depends on that step.
    EXPECT_EQ(position.right, 60);
    EXPECT_EQ(frame->GetBorder(&position), INPLACE_E_NOTOOLSPACE);
    EXPECT_EQ(frame->SetMenu(nullptr, nullptr, nullptr), E_UNEXPECTED);
    frame->Release();
    EXPECT_EQ(InPlace().GetWindowContext(nullptr, nullptr, &position, nullptr, nullptr), E_UNEXPECTED);
}

TEST_F(AxSite, ACaptureTakenFromAnotherCanvasTellsItsControl)
{
    AxSiteControl* first = Host(kWindowlessClsid);
    // A second canvas with its own 20 x 20 place, sharing the host and the container with the
    // first. It has to be created, given its control and activated in this order before its site
    // can take the capture.
    Cy_ObjectPtrT<Cy_AxCanvas> other(new Cy_AxCanvas);
    ASSERT_EQ(other->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 20, 20), 0, 0), 0);
    ASSERT_EQ(other->CreateAxObject(host.Get(), kWindowlessClsid, &container), S_OK);
    ASSERT_EQ(other->ActivateAx(RECT {0, 0, 20, 20}, 0, nullptr), 0);
    ASSERT_EQ(InPlace().SetCapture(TRUE), S_OK);
    first->messages.clear();
    // S_OK and not S_FALSE, since the holder is another canvas. The one that loses the capture
    // gets exactly one WM_CAPTURECHANGED.
    EXPECT_EQ(other->Site().InPlaceSite()->SetCapture(TRUE), S_OK);
    EXPECT_EQ(first->messages, std::vector<UINT>{WM_CAPTURECHANGED});
    EXPECT_EQ(Cy_AxCanvas::GetCaptureHolder(), other.Get());
    // Released with the control.
    other->Destroy();
    EXPECT_EQ(Cy_AxCanvas::GetCaptureHolder(), nullptr);
}

class AxMonikers : public AxHostFixture {
protected:
    void SetUp() override
    {
        AxHostFixture::SetUp();
        global->SetADLUrl(Cy_XString("http://host/app/start.adl"));
        form->SetPlatformGlobal(global.Get());
        form->SetUrl(Cy_XString("http://host/app/forms/main.xfdl"));
    }
    void TearDown() override
    {
        // The form goes first because it was given the global in SetUp; the base fixture is taken
        // down last.
        form->Destroy();
        global->Close();
        AxHostFixture::TearDown();
    }
    // The URL of the moniker made for name, or the failure's code.
    std::string UrlOf(const char16_t* name)
    {
        // CreateMoniker takes a pointer to non-const characters, so the name is copied into a
        // buffer of its own.
        std::u16string text(name);
        IMoniker* moniker = nullptr;
        const HRESULT hr = container.CreateMoniker(text.data(), nullptr, &moniker, 0);
        // The code is printed unsigned, the same way the expected text is built in the test, and
        // the word in front keeps it from being mistaken for a URL.
        if (FAILED(hr)) {
            EXPECT_EQ(moniker, nullptr);
            return "failed " + std::to_string(uint32_t(hr));
        }
        BSTR url = nullptr;
        EXPECT_EQ(moniker->GetDisplayName(nullptr, nullptr, &url), S_OK);
        // Copied within this statement, because the temporary text ends with it and the BSTR is
        // freed next.
        const std::string out = CyAxTextOfBstr(url).GetString();
        SysFreeString(url);
        moniker->Release();
        return out;
    }
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
};

TEST_F(AxMonikers, NamesAreMadeFullAndVetted)
{
    const std::string refused = "failed " + std::to_string(uint32_t(E_ACCESSDENIED));
    // No form: no application to vouch for any URL.
    EXPECT_EQ(UrlOf(u"http://host/app/data.bin"), refused);
    EXPECT_EQ(container.SetForm(form.Get()), 0);
    // A null form is answered with 0 but does not detach the current one, as GetForm shows.
    EXPECT_EQ(container.SetForm(nullptr), 0);
    EXPECT_EQ(container.GetForm(), form.Get());
    EXPECT_EQ(UrlOf(u"/x.bin"), "http://host/x.bin");
    EXPECT_EQ(UrlOf(u"x.bin"), "http://host/app/forms/x.bin");
    EXPECT_EQ(UrlOf(u"http://host/app/data.bin"), "http://host/app/data.bin");
    // Another host nobody trusted is refused, whatever the form says.
    EXPECT_EQ(UrlOf(u"http://elsewhere.example/x.bin"), refused);
    IMoniker* moniker = nullptr;
    EXPECT_EQ(container.CreateMoniker(nullptr, nullptr, &moniker, 0), E_INVALIDARG);
}

TEST_F(AxMonikers, BindingToStorageFetchesNothing)
{
    // Without a form CreateMoniker would answer E_ACCESSDENIED, and there would be no moniker to
    // bind.
    container.SetForm(form.Get());
    std::u16string name = u"x.bin";
    IMoniker* moniker = nullptr;
    ASSERT_EQ(container.CreateMoniker(name.data(), nullptr, &moniker, 0), S_OK);
    // Any non-null value will do; its own address is at hand, and the failed bind has to replace
    // it with null.
    void* object = &object;
    EXPECT_EQ(container.MonikerBindToStorage(moniker, nullptr, nullptr, IID_IStream, &object),
              INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(container.MonikerBindToObject(moniker, nullptr, nullptr, IID_IStream, &object), E_NOTIMPL);
    moniker->Release();
    // A missing moniker is told apart from a failed download by its own code.
    EXPECT_EQ(container.MonikerBindToStorage(nullptr, nullptr, nullptr, IID_IStream, &object), E_INVALIDARG);
    // The container's other faces.
    EXPECT_EQ(container.QueryInterface(IID_IOleWindow, &object), S_OK);
    HWND out = nullptr;
    // The untyped pointer must first go back to IOleWindow, the interface that was asked for; only
    // from there is the cast to the frame valid.
    EXPECT_EQ(static_cast<IOleInPlaceFrame*>(static_cast<IOleWindow*>(object))->GetWindow(&out), S_OK);
    EXPECT_EQ(out, window);
    static_cast<IOleWindow*>(object)->Release();
    EXPECT_EQ(container.QueryInterface(IID_IOleClientSite, &object), E_NOINTERFACE);
    // The one successful query was matched by its Release, and the refused one added nothing.
    EXPECT_EQ(container.GetRefCount(), 0);
    EXPECT_EQ(container.ParseDisplayName(nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
    // S_FALSE tells the control that the frame did not use the keystroke.
    EXPECT_EQ(container.TranslateAccelerator(nullptr, 0), S_FALSE);
}

}  // namespace
