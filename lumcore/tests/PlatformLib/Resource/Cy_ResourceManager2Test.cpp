// The resource manager base: sharing a running load, parking, reviving and
// sweeping released items on a test clock, replacing failed items, private
// items, the reference counts and the list operations' answers, and real
// file loads through a load manager.
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager2.h"

#include "lumcore/PlatformLib/Resource/Cy_ResourceCleanupThread.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"
#include "tests/doubles/Cy_TestResourceLoads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

using Manager = Cy_HeldLoads<Cy_TestResourceManager>;
using ResponsePtr = Cy_ObjectPtrT<Cy_TestResourceResponse>;

// Held loads of this URL end when a test calls Finish, Fail or Cancel with the number of the load,
// counted from 0 in the order of the starts.
constexpr char kUrl[] = "http://127.0.0.1/app/a.txt";

ResponsePtr NewResponse()
{
    return ResponsePtr(new Cy_TestResourceResponse());
}

class Cy_ResourceManager2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock reads the member at each call, so a test moves time by changing now and never
        // has to sleep.
        manager.SetClock([this] { return now; });
    }

    // Declared before the manager, whose clock reads it, so it is destroyed after the manager.
    time_t now = 1'000'000;
    Manager manager;
};

TEST_F(Cy_ResourceManager2Test, ASecondRequesterJoinsTheRunningLoadAndBothAreTold)
{
    ResponsePtr first = NewResponse();
    ResponsePtr second = NewResponse();
    // 1 means that the load is still running; a request answered at once from a loaded item gives
    // 0.
    EXPECT_EQ(manager.Load(kUrl, CY_CACHELEVEL_SESSION, first.Get()), 1);
    // Request is the step below Load and reports the join itself: 10 is the value of
    // CY_RESOURCE_JOINED.
    EXPECT_EQ(manager.Request(kUrl, second.Get()), 10);
    EXPECT_EQ(manager.GetStartCount(), 1);
    EXPECT_EQ(manager.GetItem(kUrl)->GetRequesterCount(), 2);
    // A joined response gets its item only when the load ends, while the one that started the load
    // has it from the start.
    EXPECT_EQ(second->GetItem(), nullptr);

    // Through the load sequence a joined request answers 1 and starts nothing.
    ResponsePtr third = NewResponse();
    // Another sharing level does not split the item: the STATIC request joins the load begun at
    // SESSION.
    EXPECT_EQ(manager.Load(kUrl, CY_CACHELEVEL_STATIC, third.Get()), 1);
    EXPECT_EQ(manager.GetStartCount(), 1);

    EXPECT_EQ(manager.Finish(0, "content"), 0);
    // One Finish must tell all three exactly once. A wait of 0 leaves no time for a late
    // completion, so they have to be complete by the time Finish returns.
    for (const ResponsePtr& each : {first, second, third}) {
        EXPECT_EQ(each->ends.load(), 1);
        EXPECT_TRUE(each->WaitCompleted(0));
        ASSERT_NE(each->GetTestItem(), nullptr);
        EXPECT_EQ(each->GetTestItem(), first->GetTestItem());
    }
    EXPECT_EQ(first->GetTestItem()->GetText(), "content");
    EXPECT_EQ(first->GetTestItem()->GetStatus(), 1);
    // Responses are detached once told, so the loaded item no longer refers to any of them.
    EXPECT_EQ(first->GetTestItem()->GetAttachedCount(), 0);
}

// A queued load the load manager has not started yet is joined too, not
// taken for an item nobody loads.
TEST_F(Cy_ResourceManager2Test, AQueuedLoadIsJoinedBeforeItStarts)
{
    // Keeps the start of the load from being reported, which leaves the item as it is while its
    // load is queued.
    manager.SetReportStart(false);
    ResponsePtr first = NewResponse();
    ResponsePtr second = NewResponse();
    EXPECT_EQ(manager.Load(kUrl, CY_CACHELEVEL_SESSION, first.Get()), 1);
    EXPECT_EQ(manager.Load(kUrl, CY_CACHELEVEL_SESSION, second.Get()), 1);
    EXPECT_EQ(manager.GetStartCount(), 1);
    manager.Finish(0, "content");
    EXPECT_EQ(second->GetItem(), first->GetItem());
}

TEST_F(Cy_ResourceManager2Test, AReleasedItemRevivesWithinTheKeepTimeAndGoesAtTheFirstPassAfterIt)
{
    ResponsePtr first = NewResponse();
    ASSERT_EQ(manager.Load(kUrl, CY_CACHELEVEL_SESSION, first.Get()), 1);
    manager.Finish(0, "content");
    Cy_ResourceItem2* item = first->GetItem();

    // Releasing takes the item off the main list and parks it in the released list, still loaded.
    EXPECT_EQ(manager.ReleaseItem(kUrl), 0);
    EXPECT_EQ(manager.GetItem(kUrl), nullptr);
    EXPECT_EQ(manager.GetReleasedItem(kUrl), item);

    // The keep time in force is 5 and its bound is inclusive: an item parked exactly 5 ago stays.
    now += 5;
    EXPECT_EQ(manager.SweepReleased(now), 0);
    ResponsePtr again = NewResponse();
    // Answering 0 shows that the parked item served the request: the response is told within Load,
    // the start count stays at 1, and the item moves back to the main list.
    EXPECT_EQ(manager.Load(kUrl, CY_CACHELEVEL_SESSION, again.Get()), 0);
    EXPECT_EQ(manager.GetStartCount(), 1);
    EXPECT_EQ(again->ends.load(), 1);
    EXPECT_EQ(again->GetItem(), item);
    EXPECT_EQ(manager.GetItem(kUrl), item);
    EXPECT_EQ(manager.GetReleasedCount(), 0);

    // Parked again: kept to the keep time, dropped by the first pass after.
    EXPECT_EQ(manager.ReleaseItem(kUrl), 0);
    // The age counts from the latest release. Parked again at 1,000,005, the item stays at
    // 1,000,010 and goes at 1,000,011; counted from the first release at 1,000,000 it would
    // already have gone at 1,000,010.
    now += 5;
    EXPECT_EQ(manager.SweepReleased(now), 0);
    EXPECT_EQ(manager.SweepReleased(now + 1), 1);
    EXPECT_EQ(manager.GetReleasedCount(), 0);

    ResponsePtr fresh = NewResponse();
    EXPECT_EQ(manager.Load(kUrl, CY_CACHELEVEL_SESSION, fresh.Get()), 1);
    // With nothing listed or parked under the URL, a second load has to start, and it has number
    // 1.
    EXPECT_EQ(manager.GetStartCount(), 2);
    manager.Finish(1, "new");
    EXPECT_NE(fresh->GetItem(), item);
}

TEST_F(Cy_ResourceManager2Test, NoKeepTimeKeepsParkedItems)
{
    // A keep time of 0 switches the sweep off; it does not mean that items are dropped at once.
    manager.SetKeepTime(0);
    ResponsePtr first = NewResponse();
    manager.Load(kUrl, CY_CACHELEVEL_SESSION, first.Get());
    manager.Finish(0, "content");
    manager.ReleaseItem(kUrl);
    // The sweep goes by the time it is given, so an hour can pass without moving the clock.
    EXPECT_EQ(manager.SweepReleased(now + 3600), 0);
    EXPECT_EQ(manager.GetReleasedCount(), 1);
    // Dropped on request: the next load starts anew.
    EXPECT_EQ(manager.DropReleasedItem(kUrl), 0);
    EXPECT_EQ(manager.DropReleasedItem(kUrl), -1);
    EXPECT_EQ(manager.GetReleasedCount(), 0);
    ResponsePtr fresh = NewResponse();
    EXPECT_EQ(manager.Load(kUrl, CY_CACHELEVEL_SESSION, fresh.Get()), 1);
    EXPECT_EQ(manager.GetStartCount(), 2);
    manager.Finish(1, "new");
}

// A load that failed, by transfer or by parse, releases every waiter with
// OnError and is replaced by a new item and load at the next request.
TEST_F(Cy_ResourceManager2Test, AFailedItemReleasesItsWaitersAndIsReplaced)
{
    for (const bool parse : {false, true}) {
        SCOPED_TRACE(parse ? "parse" : "transfer");
        // A manager for each case, so load numbers start again at 0 and no failed item is carried
        // over from the case before.
        Manager local;
        ResponsePtr first = NewResponse();
        ResponsePtr joined = NewResponse();
        ASSERT_EQ(local.Load(kUrl, CY_CACHELEVEL_SESSION, first.Get()), 1);
        ASSERT_EQ(local.Request(kUrl, joined.Get()), 10);
        // The transfer of "bad" succeeds and the test item refuses the content, while Fail ends
        // the transfer itself. Waiters must not be able to tell the two apart.
        if (parse)
            local.Finish(0, "bad");
        else
            local.Fail(0);
        for (const ResponsePtr& each : {first, joined}) {
            EXPECT_EQ(each->errors.load(), 1);
            EXPECT_EQ(each->ends.load(), 0);
            EXPECT_TRUE(each->WaitCompleted(0));
        }
        // The failed item stays listed, with status -1 and nobody attached, until the next request
        // finds it and puts a new one in its place.
        Cy_ResourceItem2* failed = local.GetItem(kUrl);
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(failed->GetStatus(), -1);
        EXPECT_EQ(failed->GetAttachedCount(), 0);

        // The next requester gets a new item and a new load.
        ResponsePtr late = NewResponse();
        EXPECT_EQ(local.Load(kUrl, CY_CACHELEVEL_SESSION, late.Get()), 1);
        EXPECT_EQ(local.GetStartCount(), 2);
        EXPECT_NE(local.GetItem(kUrl), failed);
        local.Finish(1, "good");
        EXPECT_EQ(late->ends.load(), 1);
        EXPECT_EQ(late->GetTestItem()->GetText(), "good");
    }
}

TEST_F(Cy_ResourceManager2Test, ACancelledLoadReleasesItsWaiters)
{
    ResponsePtr first = NewResponse();
    ResponsePtr joined = NewResponse();
    manager.Load(kUrl, CY_CACHELEVEL_SESSION, first.Get());
    ASSERT_EQ(manager.Request(kUrl, joined.Get()), 10);
    manager.Cancel(0);
    EXPECT_EQ(first->cancels.load(), 1);
    EXPECT_EQ(joined->cancels.load(), 1);
    EXPECT_TRUE(joined->WaitCompleted(0));
    // A cancelled load leaves -9, distinct from the -1 of a failed one, and its item stays listed
    // as well.
    EXPECT_EQ(manager.GetItem(kUrl)->GetStatus(), -9);
}

TEST_F(Cy_ResourceManager2Test, PrivateLevelsNeverShare)
{
    // Both levels must behave alike: two loads of one URL, two items, and neither of them listed.
    for (const int32_t level : {CY_CACHELEVEL_NONE, CY_CACHELEVEL_DYNAMIC}) {
        Manager local;
        ResponsePtr a = NewResponse();
        ResponsePtr b = NewResponse();
        EXPECT_EQ(local.Load(kUrl, level, a.Get()), 1);
        EXPECT_EQ(local.Load(kUrl, level, b.Get()), 1);
        EXPECT_EQ(local.GetStartCount(), 2) << level;
        EXPECT_EQ(local.GetItemCount(), 0);
        local.Finish(0, "a");
        local.Finish(1, "b");
        EXPECT_NE(a->GetItem(), b->GetItem());
        EXPECT_EQ(b->GetTestItem()->GetText(), "b");
        // Private items are not on the list, so there is nothing to release under the URL.
        EXPECT_EQ(local.ReleaseItem(kUrl), -1);
    }
    // A manager that does not share makes private items at every level,
    // unless the response asks to share.
    Manager unshared;
    unshared.SetShareFlag(0);
    ResponsePtr a = NewResponse();
    ResponsePtr b = NewResponse();
    unshared.Load(kUrl, CY_CACHELEVEL_SESSION, a.Get());
    EXPECT_EQ(unshared.GetItemCount(), 0);
    // The last argument asks to share and overrides the manager's flag for this request only.
    unshared.Load(kUrl, CY_CACHELEVEL_SESSION, b.Get(), 1, 1);
    EXPECT_EQ(unshared.GetItemCount(), 1);
    unshared.Finish(0, "a");
    unshared.Finish(1, "b");
    // One request leaves 2 here, where a plain shared Load leaves 1: asking to share through the
    // argument counts once more.
    EXPECT_EQ(unshared.GetItem(kUrl)->GetRequesterCount(), 2);
}

TEST_F(Cy_ResourceManager2Test, ReferenceCountsAndListAnswers)
{
    const char* urls[] = {"http://h/one", "http://h/two"};
    std::vector<ResponsePtr> responses;
    for (int k = 0; k < 2; ++k) {
        responses.push_back(NewResponse());
        manager.Load(urls[k], CY_CACHELEVEL_SESSION, responses.back().Get());
        // Each load is finished before the next one starts, so load k belongs to urls[k].
        manager.Finish(k, "x");
    }
    // The answers are 0 and 1 although both items go from one requester to two, so they are not
    // the counts; they match the order in which the items were loaded.
    EXPECT_EQ(manager.AddResourceRef(urls[0]), 0);
    EXPECT_EQ(manager.AddResourceRef(urls[1]), 1);
    EXPECT_EQ(manager.GetItem(urls[0])->GetRequesterCount(), 2);
    // The second argument is the number of references to take off: 2 - 2 leaves 0. The item stays
    // listed at 0, as the next line needs it to be.
    EXPECT_EQ(manager.DelResourceRef(urls[0], 2), 0);
    EXPECT_EQ(manager.GetItem(urls[0])->GetRequesterCount(), 0);
    EXPECT_EQ(manager.AddResourceRef("http://h/none"), -1);
    EXPECT_EQ(manager.DelResourceRef("http://h/none", 1), -1);

    EXPECT_EQ(manager.ReleaseItem("http://h/none"), -1);
    EXPECT_EQ(manager.ClearItem("http://h/none"), -1);
    EXPECT_EQ(manager.AbortItem(urls[1]), -1);  // loaded
    // Error codes with the top bit set do not fit a positive int32_t, hence the cast to the signed
    // type that the method returns.
    EXPECT_EQ(manager.Request(urls[0], nullptr), int32_t(0x80010010u));

    Cy_ResourceItem2Ptr loose = new Cy_TestResourceItem();
    loose->SetName(urls[1]);
    // The item is refused with -1 while it is not loaded. Once its status is 1 the answer changes
    // to the code for a name that is already listed.
    EXPECT_EQ(manager.AddItem(loose.Get()), -1);
    loose->SetStatus(1);
    EXPECT_EQ(manager.AddItem(loose.Get()), int32_t(0x80010027u));
    EXPECT_EQ(manager.AddItem(nullptr), -1);

    // ClearItem takes a loaded item off the list whatever its count.
    EXPECT_EQ(manager.ClearItem(urls[1]), 0);
    EXPECT_EQ(manager.GetItem(urls[1]), nullptr);
    EXPECT_EQ(manager.GetReleasedCount(), 0);
    // The same item goes in now that its name is free.
    EXPECT_EQ(manager.AddItem(loose.Get()), 0);
    EXPECT_EQ(manager.GetItem(urls[1]), loose.Get());

    Cy_TestResourceManager other;
    // Append lists the same item objects in the other manager and makes no copies, so a change to
    // an item is seen through both.
    EXPECT_EQ(other.Append(manager), 0);
    EXPECT_EQ(other.GetItem(urls[0]), manager.GetItem(urls[0]));
    EXPECT_EQ(other.GetItemCount(), 2);
}

TEST_F(Cy_ResourceManager2Test, AbortAndReleaseOfALoadingItem)
{
    ResponsePtr first = NewResponse();
    ResponsePtr joined = NewResponse();
    manager.Load(kUrl, CY_CACHELEVEL_SESSION, first.Get());
    EXPECT_EQ(manager.Request(kUrl, joined.Get()), CY_RESOURCE_JOINED);
    // Abort works on a loading item only, and it leaves the item on the list; a loaded one
    // answered -1 above.
    EXPECT_EQ(manager.AbortItem(kUrl), 0);
    EXPECT_NE(manager.GetItem(kUrl), nullptr);
    // An item that has not finished loading has no content worth reviving, so release takes it off
    // the list without parking it.
    EXPECT_EQ(manager.ReleaseItem(kUrl), 0);
    EXPECT_EQ(manager.GetItem(kUrl), nullptr);
    EXPECT_EQ(manager.GetReleasedCount(), 0);
    // The load ending later finds no one waiting and parks nothing.
    manager.Finish(0, "late");
    EXPECT_EQ(first->ends.load(), 0);
    EXPECT_EQ(manager.GetReleasedCount(), 0);
}

TEST_F(Cy_ResourceManager2Test, AGzipBodyIsStoredDecoded)
{
    const std::string text = "decoded text";
    Cy_Buffer plain(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    Cy_Buffer packed;
    Cy_Compress codec;
    ASSERT_EQ(codec.EncodeGzip(plain, packed, -1), 0);
    // Built with an explicit length, because packed bytes can contain zeros that would end a C
    // string early.
    const std::string body(reinterpret_cast<const char*>(packed.GetData()), size_t(packed.GetLength()));

    ResponsePtr response = NewResponse();
    manager.Load(kUrl, CY_CACHELEVEL_SESSION, response.Get());
    // The encoding goes with the body, and the item must receive the inflated text, not the packed
    // bytes.
    manager.Finish(0, body, "gzip");
    EXPECT_EQ(response->GetTestItem()->GetText(), text);

    // A gzip body cut short does not inflate and fails the item.
    ResponsePtr broken = NewResponse();
    manager.Load("http://h/broken", CY_CACHELEVEL_SESSION, broken.Get());
    // The transfer itself ends well here, so the -1 below comes from the decoding step.
    manager.Finish(1, body.substr(0, body.size() / 2), "gzip");
    EXPECT_EQ(broken->errors.load(), 1);
    EXPECT_EQ(manager.GetItem("http://h/broken")->GetStatus(), -1);
}

TEST_F(Cy_ResourceManager2Test, ResetContentEmptiesBothLists)
{
    ResponsePtr loaded = NewResponse();
    ResponsePtr loading = NewResponse();
    manager.Load("http://h/loaded", CY_CACHELEVEL_SESSION, loaded.Get());
    manager.Finish(0, "x");
    manager.ReleaseItem("http://h/loaded");
    manager.Load("http://h/loading", CY_CACHELEVEL_SESSION, loading.Get());
    // A counted pointer, so the item can still be examined after the manager has let go of it.
    Cy_ResourceItem2Ptr pending = loading->GetItem();
    manager.ResetContent();
    EXPECT_EQ(manager.GetItemCount(), 0);
    EXPECT_EQ(manager.GetReleasedCount(), 0);
    // The reset detaches the waiting response, but the status stays 0: it marks the item neither
    // failed (-1) nor cancelled (-9).
    EXPECT_EQ(pending->GetAttachedCount(), 0);
    EXPECT_EQ(pending->GetStatus(), 0);
}

TEST_F(Cy_ResourceManager2Test, TheCleanupThreadSweepsARegisteredManagerOnItsClock)
{
    // The instance is shared by the whole process. The test runs the passes itself and does not
    // start the thread, so each pass happens at a known point.
    Cy_ResourceCleanupThread& cleanup = Cy_ResourceCleanupThread::GetInstance();
    // Held by pointer so that the test can destroy the manager while the registry lives on.
    auto local = std::make_unique<Manager>();
    local->SetClock([this] { return now; });
    EXPECT_EQ(local->RegisterForCleanup(), 1);
    EXPECT_EQ(local->RegisterForCleanup(), 0);
    ResponsePtr response = NewResponse();
    local->Load(kUrl, CY_CACHELEVEL_SESSION, response.Get());
    local->Finish(0, "x");
    local->ReleaseItem(kUrl);
    // No time has passed on the manager's clock, so the pass keeps the item; at 6, one past the
    // keep time of 5, the next pass drops it.
    cleanup.RunPass();
    EXPECT_EQ(local->GetReleasedCount(), 1);
    now += 6;
    cleanup.RunPass();
    EXPECT_EQ(local->GetReleasedCount(), 0);

    // A manager that goes away leaves the registry by itself.
    const void* key = local.get();
    local.reset();
    EXPECT_EQ(cleanup.IsRegistered(key), 0);
}

// Real loads of file URLs through a load manager of the test's own.
class Cy_ResourceManager2FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        m_dir = std::filesystem::temp_directory_path() / ("resmgr2-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        manager.SetLoadManager(&loader);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_dir / name, std::ios::binary) << text;
        return "file://" + (m_dir / name).string();
    }

    std::filesystem::path m_dir;
    // Declared before the manager, which keeps a pointer to it, so the loader is destroyed last.
    Cy_LoadManager2 loader;
    Cy_TestResourceManager manager;
};

TEST_F(Cy_ResourceManager2FileTest, AFileLoadsOnTheCallersThreadAndIsShared)
{
    const std::string url = Write("a.txt", "file text");
    ResponsePtr first = NewResponse();
    // The fourth argument 0 asks for a load on the calling thread, so Load returns 0 with the
    // content already in place and not 1 for a running load.
    EXPECT_EQ(manager.Load(url, CY_CACHELEVEL_SESSION, first.Get(), 0), 0);
    ASSERT_NE(first->GetTestItem(), nullptr);
    EXPECT_EQ(first->GetTestItem()->GetText(), "file text");
    EXPECT_EQ(first->GetTestItem()->GetAsync(), 0);
    const int32_t loads = loader.GetRequestCount();

    ResponsePtr second = NewResponse();
    EXPECT_EQ(manager.Load(url, CY_CACHELEVEL_SESSION, second.Get(), 0), 0);
    EXPECT_EQ(second->GetItem(), first->GetItem());
    // The second request was served from the list, without another request to the load manager.
    EXPECT_EQ(loader.GetRequestCount(), loads);
}

TEST_F(Cy_ResourceManager2FileTest, AMissingFileLeavesNothingListed)
{
    const std::string url = "file://" + (m_dir / "missing.txt").string();
    ResponsePtr response = NewResponse();
    Cy_LoadResponse2Ptr load;
    // A failure on the calling thread is the result of Load itself. The load response is still
    // handed out through the last argument, so a caller can look into the failure.
    EXPECT_EQ(manager.Load(url, CY_CACHELEVEL_SESSION, response.Get(), 0, 0, &load), -1);
    EXPECT_NE(load.Get(), nullptr);
    // Nothing stays listed here, unlike the held load that failed after Load had returned.
    EXPECT_EQ(manager.GetItemCount(), 0);
    EXPECT_EQ(response->errors.load(), 1);
    EXPECT_EQ(response->GetItem()->GetAttachedCount(), 0);

    // Written now, the next request loads it.
    Write("missing.txt", "here");
    ResponsePtr again = NewResponse();
    // The same manager and URL succeed now, so the earlier failure is not remembered.
    EXPECT_EQ(manager.Load(url, CY_CACHELEVEL_SESSION, again.Get(), 0), 0);
    EXPECT_EQ(again->GetTestItem()->GetText(), "here");
}

}  // namespace
