// Bind contexts and the class-object-by-URL entry: the callback a context
// holds is counted, and a class that is not here ends as a failed binding
// with nothing fetched (unless a test makes it a pending binding); a URL
// moniker keeps its URL and binds to nothing.
#include "platform/com/UrlMon.h"

#include "platform/com/ClassRegistry.h"

#include "TempRegistryStore.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr CLSID kNowhere = {0x0DDC0DE5, 0x0001, 0x0002, {9, 8, 7, 6, 5, 4, 3, 2}};

// Logs the calls a binding makes and counts its references.
class LoggingCallback final : public IBindStatusCallback {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return static_cast<ULONG>(++count); }
    ULONG Release() override { return static_cast<ULONG>(--count); }
    HRESULT OnStartBinding(DWORD, IBinding* binding) override
    {
        log.push_back(binding ? "start with binding" : "start");
        return S_OK;
    }
    HRESULT GetPriority(LONG*) override { return S_OK; }
    HRESULT OnLowResource(DWORD) override { return S_OK; }
    HRESULT OnProgress(ULONG, ULONG, ULONG, LPCWSTR) override
    {
        log.push_back("progress");
        return S_OK;
    }
    HRESULT OnStopBinding(HRESULT result, LPCWSTR) override
    {
        log.push_back(result == INET_E_DOWNLOAD_FAILURE ? "stop failed" : "stop");
        stops.push_back(result);
        return S_OK;
    }
    HRESULT GetBindInfo(DWORD*, BINDINFO*) override { return S_OK; }
    HRESULT OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) override
    {
        log.push_back("data");
        return S_OK;
    }
    HRESULT OnObjectAvailable(REFIID, IUnknown*) override
    {
        log.push_back("object");
        return S_OK;
    }
    int count = 0;
    std::vector<std::string> log;
    std::vector<HRESULT> stops;
};

TEST(UrlMon, BindContextHoldsOneCallbackCounted)
{
    LoggingCallback first;
    LoggingCallback second;
    IBindCtx* context = reinterpret_cast<IBindCtx*>(&first);
    EXPECT_EQ(CreateBindCtx(1, &context), E_INVALIDARG);
    EXPECT_EQ(context, nullptr);
    EXPECT_EQ(CreateBindCtx(0, nullptr), E_INVALIDARG);
    ASSERT_EQ(CreateBindCtx(0, &context), S_OK);

    EXPECT_EQ(RegisterBindStatusCallback(context, nullptr, nullptr, 0), E_INVALIDARG);
    EXPECT_EQ(RegisterBindStatusCallback(context, &first, nullptr, 0), S_OK);
    EXPECT_EQ(first.count, 1);
    // The one before comes back with a reference of its own.
    IBindStatusCallback* previous = nullptr;
    EXPECT_EQ(RegisterBindStatusCallback(context, &second, &previous, 0), S_OK);
    EXPECT_EQ(previous, &first);
    EXPECT_EQ(first.count, 1);
    previous->Release();
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(RevokeBindStatusCallback(context, &first), E_FAIL);
    EXPECT_EQ(RevokeBindStatusCallback(context, &second), S_OK);
    EXPECT_EQ(second.count, 0);
    // The context gives its callback back when it goes.
    EXPECT_EQ(RegisterBindStatusCallback(context, &second, nullptr, 0), S_OK);
    context->Release();
    EXPECT_EQ(second.count, 0);
}

TEST(UrlMon, ClassNotHereEndsAsAFailedBinding)
{
    IBindCtx* context = nullptr;
    ASSERT_EQ(CreateBindCtx(0, &context), S_OK);
    LoggingCallback callback;
    ASSERT_EQ(RegisterBindStatusCallback(context, &callback, nullptr, 0), S_OK);
    void* object = &callback;
    // Whatever the code base names, nothing is fetched: no progress, no
    // data, no object.
    for (const char16_t* codeBase : {u"http://example.com/x.cab#Version=1,0,0,0", u"file:///tmp/x.so", u""}) {
        EXPECT_EQ(CoGetClassObjectFromURL(kNowhere, codeBase, 1, 0, nullptr, context, CLSCTX_INPROC_SERVER, nullptr,
                                          IID_IClassFactory, &object),
                  INET_E_DOWNLOAD_FAILURE);
        EXPECT_EQ(object, nullptr);
    }
    const std::vector<std::string> expected = {"start", "stop failed", "start", "stop failed", "start",
                                               "stop failed"};
    EXPECT_EQ(callback.log, expected);
    EXPECT_EQ(callback.count, 1);
    context->Release();
    // No context, or no out pointer.
    EXPECT_EQ(CoGetClassObjectFromURL(kNowhere, nullptr, 0, 0, nullptr, nullptr, CLSCTX_ALL, nullptr,
                                      IID_IClassFactory, &object),
              INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(CoGetClassObjectFromURL(kNowhere, nullptr, 0, 0, nullptr, nullptr, CLSCTX_ALL, nullptr,
                                      IID_IClassFactory, nullptr),
              E_INVALIDARG);
}

// A test's pending binding: started and answered MK_S_ASYNCHRONOUS, ended
// when the test says, after which a retry finds the class the test
// registered meanwhile. Clearing the hook brings the failed binding back.
TEST(UrlMon, ATestBindingStaysPendingUntilTheTestEndsIt)
{
    plat_test::TempRegistryStore store;  // the registration writes its keys
    ASSERT_TRUE(store.Ready());
    std::vector<std::u16string> started;
    plat::SetTestBindingHook([&started](REFCLSID clsid, const std::u16string& codeBase) {
        EXPECT_EQ(clsid, kNowhere);
        started.push_back(codeBase);
    });
    IBindCtx* context = nullptr;
    ASSERT_EQ(CreateBindCtx(0, &context), S_OK);
    LoggingCallback callback;
    ASSERT_EQ(RegisterBindStatusCallback(context, &callback, nullptr, 0), S_OK);
    void* object = &callback;
    EXPECT_EQ(CoGetClassObjectFromURL(kNowhere, u"http://host/ctl.cab#Version=1,0,0,1", 1, 0, nullptr, context,
                                      CLSCTX_ALL, nullptr, IID_IClassFactory, &object),
              MK_S_ASYNCHRONOUS);
    EXPECT_EQ(MK_S_ASYNCHRONOUS, 0x000401E8);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(started, std::vector<std::u16string> {u"http://host/ctl.cab#Version=1,0,0,1"});
    EXPECT_EQ(callback.log, std::vector<std::string> {"start"});
    EXPECT_EQ(plat::PendingTestBindings(), 1u);
    // The binding keeps the callback even when the context goes first.
    context->Release();
    EXPECT_EQ(callback.count, 1);
    // Without a callback there is no one to end it for: an ordinary failure.
    EXPECT_EQ(CoGetClassObjectFromURL(kNowhere, nullptr, 0, 0, nullptr, nullptr, CLSCTX_ALL, nullptr,
                                      IID_IClassFactory, &object),
              INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(started.size(), 1u);

    ASSERT_EQ(CoRegisterInprocClass(kNowhere, nullptr, [](REFIID, void**) { return E_NOTIMPL; }, u"Downloaded"), S_OK);
    plat::CompleteTestBindings(S_OK);
    EXPECT_EQ(callback.log, (std::vector<std::string> {"start", "stop"}));
    EXPECT_EQ(callback.stops, std::vector<HRESULT> {S_OK});
    EXPECT_EQ(callback.count, 0);
    EXPECT_EQ(plat::PendingTestBindings(), 0u);
    ASSERT_EQ(CreateBindCtx(0, &context), S_OK);
    ASSERT_EQ(RegisterBindStatusCallback(context, &callback, nullptr, 0), S_OK);
    EXPECT_EQ(CoGetClassObjectFromURL(kNowhere, nullptr, 0, 0, nullptr, context, CLSCTX_ALL, nullptr,
                                      IID_IClassFactory, &object),
              S_OK);
    ASSERT_NE(object, nullptr);
    static_cast<IClassFactory*>(object)->Release();
    CoRevokeInprocClass(kNowhere);

    // A failure code reaches the callback as given.
    callback.log.clear();
    EXPECT_EQ(CoGetClassObjectFromURL(kNowhere, nullptr, 0, 0, nullptr, context, CLSCTX_ALL, nullptr,
                                      IID_IClassFactory, &object),
              MK_S_ASYNCHRONOUS);
    plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(callback.log, (std::vector<std::string> {"start", "stop failed"}));

    // A pending binding the hook's end lets go is never ended; the landed
    // behaviour is back.
    EXPECT_EQ(CoGetClassObjectFromURL(kNowhere, nullptr, 0, 0, nullptr, context, CLSCTX_ALL, nullptr,
                                      IID_IClassFactory, &object),
              MK_S_ASYNCHRONOUS);
    EXPECT_EQ(callback.count, 2);
    plat::SetTestBindingHook(nullptr);
    EXPECT_EQ(callback.count, 1);
    EXPECT_EQ(plat::PendingTestBindings(), 0u);
    callback.log.clear();
    EXPECT_EQ(CoGetClassObjectFromURL(kNowhere, nullptr, 0, 0, nullptr, context, CLSCTX_ALL, nullptr,
                                      IID_IClassFactory, &object),
              INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(callback.log, (std::vector<std::string> {"start", "stop failed"}));
    context->Release();
    EXPECT_EQ(callback.count, 0);
}

TEST(UrlMon, UrlMonikerKeepsItsUrlAndFetchesNothing)
{
    IMoniker* moniker = reinterpret_cast<IMoniker*>(1);
    EXPECT_EQ(CreateURLMoniker(nullptr, u"", &moniker), E_INVALIDARG);
    EXPECT_EQ(moniker, nullptr);
    EXPECT_EQ(CreateURLMoniker(nullptr, nullptr, &moniker), E_INVALIDARG);
    ASSERT_EQ(CreateURLMoniker(nullptr, u"http://host/app/x.dat", &moniker), S_OK);
    BSTR name = nullptr;
    ASSERT_EQ(moniker->GetDisplayName(nullptr, nullptr, &name), S_OK);
    EXPECT_EQ(std::u16string(name), u"http://host/app/x.dat");
    SysFreeString(name);

    IBindCtx* context = nullptr;
    ASSERT_EQ(CreateBindCtx(0, &context), S_OK);
    LoggingCallback callback;
    ASSERT_EQ(RegisterBindStatusCallback(context, &callback, nullptr, 0), S_OK);
    void* object = &callback;
    EXPECT_EQ(moniker->BindToStorage(context, nullptr, IID_IUnknown, &object), INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(callback.log, (std::vector<std::string>{"start", "stop failed"}));
    context->Release();
    EXPECT_EQ(moniker->Release(), 0u);
}

}  // namespace
