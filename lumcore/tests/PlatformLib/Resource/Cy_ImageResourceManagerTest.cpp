// Images shared by URL: one transfer and one decode for every component that
// shows a URL, bytes that are no image, sharing and reviving at the levels
// that share, design mode, the application's release of an image and the
// resource references on it. File URLs load on the caller's thread; the
// joined loads run over a scripted HTTP server on 127.0.0.1.
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceManager.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "tests/Cy_TestPeers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int32_t kInvalidResponseItem = int32_t(0x80010008u);
constexpr int32_t kImageFailed = int32_t(0x80010014u);

std::string FixtureBytes(const char* name)
{
    std::ifstream in(std::filesystem::path(LUM_IMAGE_TEST_DIR) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An item that counts how often loaded bytes reach it, that is, how often
// an image is decoded.
class CountingImageItem : public Cy_ImageResourceItem {
public:
    explicit CountingImageItem(std::atomic<int>* decodes) : m_decodes(decodes) {}
    int32_t OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body) override
    {
        ++*m_decodes;
        return Cy_ImageResourceItem::OnDataLoaded(manager, body);
    }

private:
    std::atomic<int>* m_decodes;
};

class CountingImageManager : public Cy_ImageResourceManager {
public:
    Cy_ResourceItem2* CreateItem() override { return new CountingImageItem(&decodes); }
    std::atomic<int> decodes{0};
};

struct Report {
    int32_t code;
    std::vector<std::string> args;
    const Cy_Object* source;
};

// An application whose images go to a counting manager and whose reports
// are kept.
class ImageGlobal : public Cy_PlatformGlobal {
public:
    Cy_ImageResourceManager& GetImageResourceManager() override { return images; }
    Cy_Window* GetEngineWindow() const override { return window; }
    void OnSystemError(int, int32_t code, const Cy_Object* source, const char*, int,
                       std::span<const Cy_FmtArg> args) override
    {
        Report report{code, {}, source};
        for (const Cy_FmtArg& arg : args)
            report.args.push_back(arg.kind == Cy_FmtArg::Str ? arg.s : std::to_string(arg.i));
        std::lock_guard<std::mutex> lock(m_lock);
        m_reports.push_back(report);
    }
    std::vector<Report> Reports()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_reports;
    }

    CountingImageManager images;
    Cy_Window* window = nullptr;  // the UI thread's, when a test makes one

private:
    std::mutex m_lock;
    std::vector<Report> m_reports;
};

// A component that counts its redraws (from whichever thread ends a load).
class RedrawComponent : public Cy_Component {
public:
    void Redraw(int kind) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_redraws.push_back(kind);
    }
    std::vector<int> Redraws()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_redraws;
    }

private:
    std::mutex m_lock;
    std::vector<int> m_redraws;
};

// Waits (bounded) until every component was redrawn: the image is in its
// image object by then.
bool WaitForRedraws(const std::vector<Cy_ObjectPtrT<RedrawComponent>>& components)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        bool all = true;
        for (const auto& component : components)
            all = all && !component->Redraws().empty();
        if (all)
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class Cy_ImageResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_global = new ImageGlobal();
        m_component = new RedrawComponent();
        m_component->SetPlatformGlobal(m_global.Get());
        m_dir = std::filesystem::temp_directory_path() / ("imageres-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        // The images are the application's own: they lie in its folder.
        m_global->SetADLUrl(FileUrl("app.jadl"));
        Write("logo.png", FixtureBytes("rgba.png"));
        Write("broken.png", "not an image");
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    Cy_XString FileUrl(const std::string& name) const { return Cy_XString(("file://" + (m_dir / name).string()).c_str()); }

    // One request of the manager at a level, as a component's image asks.
    int32_t Load(const Cy_XString& url, int32_t level, Cy_Image* image, int32_t redraw = 1)
    {
        Cy_ImageResourceResponsePtr response(new Cy_ImageResourceResponse());
        response->Set(m_global.Get(), m_component.Get(), image, redraw);
        return m_global->images.LoadImage(url, url, level, Cy_XString(), nullptr, 0, 0, response.Get(), Cy_XString());
    }
    static int32_t Loads() { return Cy_LoadManager2::GetManager().GetRequestCount(); }

    Cy_ObjectPtrT<ImageGlobal> m_global;
    Cy_ObjectPtrT<RedrawComponent> m_component;
    std::filesystem::path m_dir;
};

}  // namespace

TEST_F(Cy_ImageResourceManagerTest, SharedItemsReviveWithinTheKeepTimeAndGoAfterIt)
{
    const Cy_XString url = FileUrl("logo.png");
    CountingImageManager& images = m_global->images;
    Cy_ImagePtr first(new Cy_Image), second(new Cy_Image);

    const int32_t loadsBefore = Loads();
    ASSERT_EQ(Load(url, CY_CACHELEVEL_SESSION, first.Get()), 0);
    Cy_ImageResourceItem* item = first->GetImageItem();
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->GetImage(), nullptr);
    EXPECT_EQ(Cy_XString(item->GetName()), url);
    EXPECT_EQ(m_component->Redraws(), std::vector<int>{4});

    // Released, then asked for again within the keep time: the same item,
    // told at once, without a load.
    ASSERT_EQ(images.ReleaseItem(url), 0);
    EXPECT_EQ(images.GetItem(url), nullptr);
    ASSERT_EQ(Load(url, CY_CACHELEVEL_STATIC, second.Get(), 0), 0);
    EXPECT_EQ(second->GetImageItem(), item);
    EXPECT_EQ(images.GetItem(url), item);
    EXPECT_EQ(Loads() - loadsBefore, 1);
    EXPECT_EQ(images.decodes.load(), 1);
    // Redraw flag 0: the image is applied without a redraw.
    EXPECT_EQ(m_component->Redraws().size(), 1u);

    // Parked longer than the keep time, the item goes at the next pass and
    // the next request loads and decodes again.
    ASSERT_EQ(images.ReleaseItem(url), 0);
    images.SweepReleased(std::time(nullptr) + images.GetKeepTime() + 1);
    Cy_ImagePtr third(new Cy_Image);
    ASSERT_EQ(Load(url, CY_CACHELEVEL_SESSION, third.Get()), 0);
    EXPECT_NE(third->GetImageItem(), item);
    EXPECT_EQ(Loads() - loadsBefore, 2);
    EXPECT_EQ(images.decodes.load(), 2);
    // The images first and second hold keep their decoded frames.
    EXPECT_NE(first->GetImageItem()->GetImage(), nullptr);
}

TEST_F(Cy_ImageResourceManagerTest, LevelsThatDoNotShareLoadEveryRequest)
{
    const Cy_XString url = FileUrl("logo.png");
    for (const int32_t level : {int32_t(CY_CACHELEVEL_NONE), int32_t(CY_CACHELEVEL_DYNAMIC)}) {
        const int32_t loadsBefore = Loads();
        Cy_ImagePtr first(new Cy_Image), second(new Cy_Image);
        ASSERT_EQ(Load(url, level, first.Get()), 0) << level;
        ASSERT_EQ(Load(url, level, second.Get()), 0) << level;
        EXPECT_NE(first->GetImageItem(), nullptr) << level;
        EXPECT_NE(first->GetImageItem(), second->GetImageItem()) << level;
        EXPECT_EQ(m_global->images.GetItem(url), nullptr) << level;
        EXPECT_EQ(Loads() - loadsBefore, 2) << level;
    }
}

TEST_F(Cy_ImageResourceManagerTest, BytesThatAreNoImageFailTheItemAndTheNextRequestLoadsAgain)
{
    const Cy_XString url = FileUrl("broken.png");
    Cy_ImagePtr image(new Cy_Image);
    Cy_ImageResourceResponsePtr response(new Cy_ImageResourceResponse());
    response->Set(m_global.Get(), m_component.Get(), image.Get(), 1);
    // Loaded on this thread, the failure is the load's answer.
    EXPECT_EQ(m_global->images.LoadImage(url, url, CY_CACHELEVEL_SESSION, Cy_XString(), nullptr, 0, 0,
                                         response.Get(), Cy_XString()),
              -1);
    EXPECT_TRUE(response->WaitCompleted(0));
    ASSERT_NE(response->GetItem(), nullptr);
    EXPECT_EQ(response->GetItem()->GetStatus(), -1);
    EXPECT_EQ(image->GetImageItem(), nullptr);
    EXPECT_TRUE(m_component->Redraws().empty());

    // The failed item is replaced: the good bytes now at that URL are
    // loaded and shown.
    Write("broken.png", FixtureBytes("rgba.png"));
    const int32_t loadsBefore = Loads();
    ASSERT_EQ(Load(url, CY_CACHELEVEL_SESSION, image.Get()), 0);
    ASSERT_NE(image->GetImageItem(), nullptr);
    EXPECT_NE(image->GetImageItem(), response->GetItem());
    EXPECT_EQ(Loads() - loadsBefore, 1);
}

// --- the application's image requests ---------------------------------------

TEST_F(Cy_ImageResourceManagerTest, DesignModeLoadsEveryImageAtLevelDynamic)
{
    const Cy_XString base = FileUrl("form.xfdl");
    Cy_ImagePtr first(new Cy_Image), second(new Cy_Image);
    ASSERT_EQ(m_global->GetImage(Cy_XString("logo.png"), base, m_component.Get(), first.Get(), 0, 1), 0);
    EXPECT_NE(m_global->images.GetItem(FileUrl("logo.png")), nullptr);
    EXPECT_EQ(m_global->DelImage(Cy_XString("logo.png"), base), 0);

    m_global->SetDesignMode(1);
    const int32_t loadsBefore = Loads();
    ASSERT_EQ(m_global->GetImage(Cy_XString("logo.png"), base, m_component.Get(), first.Get(), 0, 1), 0);
    ASSERT_EQ(m_global->GetImage(Cy_XString("logo.png"), base, m_component.Get(), second.Get(), 0, 1), 0);
    EXPECT_EQ(Loads() - loadsBefore, 2);
    EXPECT_NE(first->GetImageItem(), second->GetImageItem());
    EXPECT_EQ(m_global->images.GetItem(FileUrl("logo.png")), nullptr);
    // Nothing listed, nothing released.
    EXPECT_EQ(m_global->DelImage(Cy_XString("logo.png"), base), 0);
    EXPECT_TRUE(m_global->Reports().empty());
}

TEST_F(Cy_ImageResourceManagerTest, AFailedRequestIsReleasedAndReported)
{
    const Cy_XString base = FileUrl("form.xfdl");
    Cy_ImagePtr image(new Cy_Image);
    EXPECT_EQ(m_global->GetImage(Cy_XString("missing.png"), base, m_component.Get(), image.Get(), 0, 1), -1);
    const std::vector<Report> reports = m_global->Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].code, kInvalidResponseItem);
    EXPECT_EQ(reports[0].args, (std::vector<std::string>{FileUrl("missing.png").GetString(), "-1"}));
    EXPECT_EQ(reports[1].code, kImageFailed);
    EXPECT_EQ(reports[1].args, std::vector<std::string>{"missing.png"});
    EXPECT_EQ(reports[1].source, m_component.Get());
    // The request's item does not linger.
    EXPECT_EQ(m_global->images.GetItem(FileUrl("missing.png")), nullptr);
}

TEST_F(Cy_ImageResourceManagerTest, ResourceReferencesOfTypeSixteenCountOnTheImageItem)
{
    const Cy_XString base = FileUrl("form.xfdl");
    const Cy_XString url = FileUrl("logo.png");
    Cy_ImagePtr image(new Cy_Image);
    ASSERT_EQ(m_global->GetImage(Cy_XString("logo.png"), base, m_component.Get(), image.Get(), 0, 1), 0);
    Cy_ResourceItem2* item = m_global->images.GetItem(url);
    ASSERT_NE(item, nullptr);

    EXPECT_GE(m_global->AddResourceRef2(16, url), 0);
    EXPECT_EQ(item->GetRequesterCount(), 2);
    EXPECT_GE(m_global->DelResourceRef2(16, url, 2), 0);
    EXPECT_EQ(item->GetRequesterCount(), 0);
    EXPECT_EQ(m_global->AddResourceRef2(1, url), -1);
    EXPECT_EQ(m_global->DelResourceRef2(1, url, 1), -1);
    EXPECT_EQ(m_global->AddResourceRef2(16, FileUrl("other.png")), -1);
}

// --- joined loads over the network --------------------------------------------

class Cy_ImageResourceNetTest : public Cy_ImageResourceManagerTest {
protected:
    void SetUp() override
    {
        Cy_ImageResourceManagerTest::SetUp();
        StartCommQueue(2, -1);
        Cy_LoadManager2::GetManager().StartLoadQueue(2, -1);
    }
    void TearDown() override
    {
        Cy_LoadManager2::GetManager().StopLoadQueue(-1);
        Cy_CommManager2::GetManager().ClearQueueObjects();
        StopCommQueue(-1);
        Cy_ImageResourceManagerTest::TearDown();
    }
    static std::string Ok(const std::string& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

    lumtest::ScriptedHttpPeer m_peer;
};

TEST_F(Cy_ImageResourceNetTest, TenComponentsShowingOneImageMakeOneTransferAndOneDecode)
{
    using Peer = lumtest::ScriptedHttpPeer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(m_peer.Start(Peer::Script({Peer::Answer(Ok(FixtureBytes("rgba.png")), false, 0.5)}), why),
                          why);
    const Cy_XString url(m_peer.Url("/img/logo.png").c_str());
    // The image comes from the application's own server.
    m_global->SetADLUrl(Cy_XString(m_peer.Url("/app/start.jadl").c_str()));
    std::vector<Cy_ObjectPtrT<RedrawComponent>> components;
    std::vector<Cy_ImagePtr> images;
    for (int i = 0; i < 10; ++i) {
        components.emplace_back(new RedrawComponent());
        components.back()->SetPlatformGlobal(m_global.Get());
        images.emplace_back(new Cy_Image());
        // The first starts the load; the others join it while it runs.
        EXPECT_EQ(m_global->RequestImage(url, Cy_XString(), components.back().Get(), images.back().Get(), 0, 1, 1), 1)
            << i;
    }
    ASSERT_TRUE(WaitForRedraws(components));

    EXPECT_EQ(m_peer.RequestCount(), 1);
    EXPECT_EQ(m_global->images.decodes.load(), 1);
    Cy_ImageResourceItem* item = images[0]->GetImageItem();
    EXPECT_NE(item->GetImage(), nullptr);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(images[size_t(i)]->GetImageItem(), item) << i;
        EXPECT_EQ(components[size_t(i)]->Redraws(), std::vector<int>{4}) << i;
    }
    EXPECT_EQ(item->GetRequesterCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m_global->DelImage(url, Cy_XString()), 0) << i;
    EXPECT_EQ(m_global->images.GetItem(url), nullptr);
    EXPECT_TRUE(m_global->Reports().empty());
}

// A mode-0 request that finds its URL loading on the queue does not block
// the UI thread until that load ends (the load may wait for this thread):
// it answers 1 and its image comes through its response.
TEST_F(Cy_ImageResourceNetTest, AModeZeroRequestOnTheUIThreadDoesNotWaitForAQueuedLoad)
{
    using Peer = lumtest::ScriptedHttpPeer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(m_peer.Start(Peer::Script({Peer::Answer(Ok(FixtureBytes("rgba.png")), false, 2.0)}), why),
                          why);
    Cy_ObjectPtrT<Cy_Window> window = new Cy_Window();
    ASSERT_EQ(window->Create(0x80000000, 0, 0, 10, 10, nullptr), 1);
    m_global->window = window.Get();
    const Cy_XString url(m_peer.Url("/img/slow.png").c_str());
    m_global->SetADLUrl(Cy_XString(m_peer.Url("/app/start.jadl").c_str()));
    std::vector<Cy_ObjectPtrT<RedrawComponent>> components;
    std::vector<Cy_ImagePtr> images;
    for (const int mode : {1, 0}) {
        components.emplace_back(new RedrawComponent());
        components.back()->SetPlatformGlobal(m_global.Get());
        images.emplace_back(new Cy_Image());
        EXPECT_EQ(m_global->RequestImage(url, Cy_XString(), components.back().Get(), images.back().Get(), 0, mode, 1),
                  1)
            << mode;
    }
    // Back before the server answered.
    EXPECT_TRUE(components[1]->Redraws().empty());
    ASSERT_TRUE(WaitForRedraws(components));
    EXPECT_EQ(images[1]->GetImageItem(), images[0]->GetImageItem());
    EXPECT_NE(images[1]->GetImageItem()->GetImage(), nullptr);
    EXPECT_EQ(m_peer.RequestCount(), 1);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(m_global->DelImage(url, Cy_XString()), 0) << i;
    m_global->window = nullptr;
    window->Destroy();
}

TEST_F(Cy_ImageResourceNetTest, EveryWaitingRequesterIsToldWhenTheBytesAreNoImage)
{
    using Peer = lumtest::ScriptedHttpPeer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(m_peer.Start(Peer::Script({Peer::Answer(Ok("<html>moved</html>"), false, 0.3)}), why),
                          why);
    const Cy_XString url(m_peer.Url("/img/logo.png").c_str());
    std::vector<Cy_ImageResourceResponsePtr> responses;
    std::vector<Cy_ImagePtr> images;
    for (int i = 0; i < 3; ++i) {
        images.emplace_back(new Cy_Image());
        responses.emplace_back(new Cy_ImageResourceResponse());
        responses.back()->Set(m_global.Get(), m_component.Get(), images.back().Get(), 1);
        EXPECT_EQ(m_global->images.LoadImage(url, url, CY_CACHELEVEL_SESSION, Cy_XString(), nullptr, 0, 1,
                                             responses.back().Get(), Cy_XString()),
                  1)
            << i;
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(responses[size_t(i)]->WaitCompleted(10000)) << i;
        EXPECT_EQ(images[size_t(i)]->GetImageItem(), nullptr) << i;
    }
    EXPECT_EQ(responses[0]->GetItem()->GetStatus(), -1);
    EXPECT_EQ(m_peer.RequestCount(), 1);
    EXPECT_TRUE(m_component->Redraws().empty());
}
