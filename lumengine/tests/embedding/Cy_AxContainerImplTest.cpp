// The container a hosted control is given: which face answers which
// interface, its fixed answers, and a bind through its bind host, which the
// URL-moniker layer always stops.
#include "lumengine/embedding/activex/Cy_AxContainerImpl.h"

#include <gtest/gtest.h>

namespace lumrt {
namespace {

// Hears what a binding reports.
class Listener final : public IBindStatusCallback {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = this;
        return S_OK;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT OnStartBinding(DWORD, IBinding*) override { ++starts; return S_OK; }
    HRESULT GetPriority(LONG*) override { return S_OK; }
    HRESULT OnLowResource(DWORD) override { return S_OK; }
    HRESULT OnProgress(ULONG, ULONG, ULONG, LPCWSTR) override { return S_OK; }
    HRESULT OnStopBinding(HRESULT result, LPCWSTR) override { stopped = result; return S_OK; }
    HRESULT GetBindInfo(DWORD*, BINDINFO*) override { return S_OK; }
    HRESULT OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) override { return S_OK; }
    HRESULT OnObjectAvailable(REFIID, IUnknown*) override { return S_OK; }
    int starts = 0;
    HRESULT stopped = S_OK;
};

TEST(Cy_AxContainerImpl, InterfacesAndFixedAnswers)
{
    Cy_AxContainerImpl container;
    container.windowHandle = reinterpret_cast<HWND>(0x1234);
    struct Row { IID iid; void* face; } rows[] = {
        {IID_IUnknown, static_cast<IDispatch*>(&container)},
        {IID_IDispatch, static_cast<IDispatch*>(&container)},
        {IID_IOleContainer, static_cast<IOleContainer*>(&container)},
        {IID_IParseDisplayName, static_cast<IOleContainer*>(&container)},
        {IID_IOleInPlaceFrame, static_cast<IOleInPlaceFrame*>(&container)},
        {IID_IOleInPlaceUIWindow, static_cast<IOleInPlaceFrame*>(&container)},
        {IID_IOleWindow, static_cast<IOleInPlaceFrame*>(&container)},
        {IID_IBindHost, static_cast<IBindHost*>(&container)},
        {IID_IOleClientSite, nullptr},
    };
    for (const Row& row : rows) {
        void* out = reinterpret_cast<void*>(1);
        EXPECT_EQ(container.QueryInterface(row.iid, &out), row.face ? S_OK : E_NOINTERFACE);
        EXPECT_EQ(out, row.face);
    }
    // Eight references handed out; releasing them all deletes nothing.
    EXPECT_EQ(container.Count(), 8);
    for (int i = 0; i < 8; ++i)
        container.Release();
    EXPECT_EQ(container.Count(), 0);

    HWND window = nullptr;
    EXPECT_EQ(container.GetWindow(&window), S_OK);
    EXPECT_EQ(window, reinterpret_cast<HWND>(0x1234));
    EXPECT_EQ(container.GetWindow(nullptr), S_OK);
    RECT border {};
    EXPECT_EQ(container.GetBorder(&border), INPLACE_E_NOTOOLSPACE);
    EXPECT_EQ(container.RequestBorderSpace(&border), INPLACE_E_NOTOOLSPACE);
    EXPECT_EQ(container.SetBorderSpace(&border), E_UNEXPECTED);
    EXPECT_EQ(container.SetActiveObject(nullptr, nullptr), S_OK);
    EXPECT_EQ(container.SetStatusText(u"x"), E_UNEXPECTED);
    EXPECT_EQ(container.TranslateAccelerator(nullptr, 0), S_FALSE);
    EXPECT_EQ(container.EnumObjects(0, nullptr), E_NOTIMPL);
    UINT count = 9;
    EXPECT_EQ(container.GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(container.Invoke(0, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
}

TEST(Cy_AxContainerImpl, BindsThroughItsHostFetchNothing)
{
    Cy_AxContainerImpl container;
    IMoniker* moniker = nullptr;
    char16_t url[] = u"http://127.0.0.1:9/data.bin";
    ASSERT_EQ(container.CreateMoniker(url, nullptr, &moniker, 0), S_OK);
    Listener listener;
    void* object = nullptr;
    EXPECT_EQ(container.MonikerBindToStorage(moniker, nullptr, &listener, IID_IUnknown, &object),
              INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(listener.starts, 1);
    EXPECT_EQ(listener.stopped, INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(container.MonikerBindToObject(moniker, nullptr, &listener, IID_IUnknown, &object), E_NOTIMPL);
    moniker->Release();
}

}  // namespace
}  // namespace lumrt
