// The control download's callback, and the owner's road through it: a
// class that is not here is never fetched, the binding stops with
// INET_E_DOWNLOAD_FAILURE, message 2873 reaches the owner's window and the
// owner's second creation fails.
#include "lumwidgets/ActiveX/Cy_AxDownload.h"

#include "platform/com/ClassRegistry.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

constexpr CLSID kMissing = {0x5EEDF00D, 0x0101, 0x0202, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr CLSID kHere = {0x5EEDF00D, 0x0303, 0x0404, {8, 7, 6, 5, 4, 3, 2, 1}};

// A class object for the class that is registered.
class Factory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IClassFactory)
            return E_NOINTERFACE;
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown*, REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOTIMPL;
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

class AxDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char templ[] = "/tmp/axdownload.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_root = templ;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        m_saved = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
        plat::headless::Reset();
        static const bool registered = [] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = DefWindowProcW;
            wc.lpszClassName = u"AxDownloadOwner";
            return RegisterClassExW(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        m_window = CreateWindowExW(0, u"AxDownloadOwner", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                   nullptr);
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(m_window);
        plat::headless::Reset();
        CoRevokeInprocClass(kHere);
        if (m_saved)
            setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    // The messages queued for the owner's window, taken.
    std::vector<MSG> Take()
    {
        std::vector<MSG> taken;
        MSG m{};
        while (PeekMessageW(&m, m_window, 0, 0, PM_REMOVE))
            taken.push_back(m);
        return taken;
    }

    // What an owner does for a class it cannot create: the callback on a
    // bind context, then the class object asked for by URL.
    HRESULT Download(Cy_AxDownload& download, REFCLSID clsid, IUnknown** object)
    {
        IBindStatusCallback* callback = nullptr;
        EXPECT_EQ(download.QueryInterface(IID_IBindStatusCallback, reinterpret_cast<void**>(&callback)), S_OK);
        IBindCtx* context = nullptr;
        EXPECT_EQ(CreateBindCtx(0, &context), S_OK);
        EXPECT_EQ(RegisterBindStatusCallback(context, callback, nullptr, 0), S_OK);
        const HRESULT hr = CoGetClassObjectFromURL(clsid, u"http://example.com/control.cab", 1, 0, nullptr, context,
                                                   CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                                   reinterpret_cast<void**>(object));
        context->Release();
        callback->Release();
        return hr;
    }

    std::string m_root;
    std::optional<std::string> m_saved;
    HWND m_window = nullptr;
};

TEST_F(AxDownloadTest, AnswersItsTwoInterfacesOnly)
{
    Cy_AxDownload download;
    void* object = &download;
    EXPECT_EQ(download.QueryInterface(IID_IUnknown, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(download.QueryInterface(IID_IDispatch, &object), E_NOINTERFACE);
    EXPECT_EQ(download.QueryInterface(IID_IBindStatusCallback, nullptr), E_INVALIDARG);

    EXPECT_EQ(download.QueryInterface(IID_IBindStatusCallback, &object), S_OK);
    EXPECT_EQ(object, static_cast<IBindStatusCallback*>(&download));
    EXPECT_EQ(download.QueryInterface(IID_IWindowForBindingUI, &object), S_OK);
    EXPECT_EQ(object, static_cast<IWindowForBindingUI*>(&download));
    EXPECT_EQ(download.GetRefCount(), 2);

    // AddRef answers the count before, Release after; 0 destroys nothing
    // and a Release too many stays at 0.
    EXPECT_EQ(download.AddRef(), 2u);
    EXPECT_EQ(download.Release(), 2u);
    EXPECT_EQ(download.Release(), 1u);
    EXPECT_EQ(download.Release(), 0u);
    EXPECT_EQ(download.Release(), 0u);
    EXPECT_EQ(download.OnLowResource(0), E_NOTIMPL);
}

TEST_F(AxDownloadTest, CallbacksAnswerAsUrlmonExpects)
{
    Cy_AxDownload download;
    Factory factory;
    EXPECT_EQ(download.OnStartBinding(0, nullptr), S_OK);
    EXPECT_EQ(download.GetBindInfo(nullptr, nullptr), S_OK);
    EXPECT_EQ(download.OnDataAvailable(0, 0, nullptr, nullptr), S_OK);
    EXPECT_EQ(download.OnObjectAvailable(IID_IClassFactory, &factory), S_OK);
    EXPECT_EQ(download.OnObjectAvailable(IID_IClassFactory, nullptr), E_INVALIDARG);
    EXPECT_EQ(download.OnObjectAvailable(IID_IUnknown, &factory), E_INVALIDARG);

    SetActiveWindow(m_window);
    HWND window = nullptr;
    EXPECT_EQ(download.GetWindow(IID_IUnknown, &window), S_OK);
    EXPECT_EQ(window, GetActiveWindow());
}

TEST_F(AxDownloadTest, PriorityZeroOnlyReports)
{
    // The values below are the system's scale around a normal thread; a
    // process started with a nice value reads lower and may not go back up.
    errno = 0;
    if (getpriority(PRIO_PROCESS, 0) != 0 || errno != 0)
        GTEST_SKIP() << "the tests run with a nice value";
    Cy_AxDownload download;
    LONG priority = 0;
    EXPECT_EQ(download.GetPriority(&priority), S_OK);
    EXPECT_EQ(priority, 0);
    // Lowering is always allowed; on a thread of its own, so this one's
    // priority stays.
    std::thread([&] { download.GetPriority(&priority); }).join();
    EXPECT_EQ(priority, 0);
    priority = -2;
    std::thread([&] { download.GetPriority(&priority); }).join();
    EXPECT_EQ(priority, -2);
    EXPECT_EQ(download.GetPriority(nullptr), E_INVALIDARG);
}

TEST_F(AxDownloadTest, PostsOnlyWhenToldWhere)
{
    Cy_AxDownload download;
    // No window: nothing posted anywhere.
    download.OnProgress(10, 20, BINDSTATUS_ENDDOWNLOADDATA, nullptr);
    download.OnStopBinding(S_OK, nullptr);
    download.notifyWindow = m_window;
    download.notifyParam = 0x1234;
    EXPECT_TRUE(Take().empty());

    EXPECT_EQ(download.OnProgress(5, 20, BINDSTATUS_DOWNLOADINGDATA, nullptr), S_OK);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(download.OnProgress(20, 20, BINDSTATUS_ENDDOWNLOADDATA, nullptr), S_OK);
    std::vector<MSG> taken = Take();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].message, UINT{WM_NULL});
    EXPECT_EQ(taken[0].wParam, 0u);

    // Two bindings that end, one well and one not: 2873 twice, one wParam.
    EXPECT_EQ(download.OnStopBinding(S_OK, nullptr), S_OK);
    EXPECT_EQ(download.OnStopBinding(INET_E_DOWNLOAD_FAILURE, nullptr), S_OK);
    taken = Take();
    ASSERT_EQ(taken.size(), 2u);
    for (const MSG& m : taken) {
        EXPECT_EQ(m.message, 2873u);
        EXPECT_EQ(m.wParam, 0x1234u);
        EXPECT_EQ(m.lParam, 0);
    }
}

TEST_F(AxDownloadTest, MissingClassIsNeverFetchedAndCreationFailsAgain)
{
    Cy_AxDownload download;
    download.notifyWindow = m_window;
    download.notifyParam = reinterpret_cast<WPARAM>(&download);

    // The owner's first creation fails; it asks for the class by URL.
    IUnknown* control = nullptr;
    EXPECT_EQ(CoCreateInstance(kMissing, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&control)),
              REGDB_E_CLASSNOTREG);
    IUnknown* object = static_cast<IBindStatusCallback*>(&download);
    EXPECT_EQ(Download(download, kMissing, &object), INET_E_DOWNLOAD_FAILURE);
    EXPECT_EQ(object, nullptr);

    const std::vector<MSG> taken = Take();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].message, 2873u);
    EXPECT_EQ(taken[0].wParam, reinterpret_cast<WPARAM>(&download));
    // Reloading on 2873 creates the control again: nothing was installed.
    EXPECT_EQ(CoCreateInstance(kMissing, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&control)),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(control, nullptr);
    // Every pointer handed out was given back.
    EXPECT_EQ(download.GetRefCount(), 0);
}

TEST_F(AxDownloadTest, ClassThatIsHereNeedsNoBinding)
{
    static Factory factory;
    ASSERT_EQ(CoRegisterInprocClass(
                  kHere, nullptr,
                  [](REFIID iid, void** object) { return factory.QueryInterface(iid, object); }, nullptr),
              S_OK);
    Cy_AxDownload download;
    download.notifyWindow = m_window;
    IUnknown* object = nullptr;
    EXPECT_EQ(Download(download, kHere, &object), S_OK);
    ASSERT_NE(object, nullptr);
    object->Release();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
