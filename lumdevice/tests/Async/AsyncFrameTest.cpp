// The asynchronous request frame through the real module agent: a worker
// per object, completions fired on the script thread while the worker
// waits, requests of one object in call order, the catalogue lookup with
// its system-error fallback, an object destroyed mid-request and an
// application that goes before its worker's request is done.
#include "tests/Async/AsyncTestDevice.h"
#include "tests/Support/DeviceApplication.h"

#include "lumbase/error/Cy_LastError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Makes the class known under the name the markup uses, so that Build can turn an
// <AsyncTestDevice> element into an object. It runs once the application has started and before
// Build. A registry that already holds the name counts as success and nothing is added twice;
// false means there was no class object or the registry refused it.
bool RegisterAsyncTestDevice(device_test::DeviceApplication& app)
{
    Cy_ClassObjectBase* classObject = Cy_AsyncTestDevice::GetClassObject();
    if (!classObject)
        return false;
    classObject->SetClassName("AsyncTestDevice");
    return app.Registry().Find("AsyncTestDevice") ||
           app.Registry().AddClassObject("AsyncTestDevice", classObject) != 0;
}

// One started application with a form of eight devices, d0 to d7. Index i means the same object
// throughout: devices[i] is the element "d<i>" and recorders[i] listens to it alone, so events of
// different objects never mix in one list. The device pointers are plain ones and hold no
// reference.
class AsyncFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!device_test::StartOrSkip(app))
            return;
        ASSERT_TRUE(RegisterAsyncTestDevice(app));
        std::string objects;
        for (int i = 0; i < kObjects; ++i)
            objects += "<AsyncTestDevice id=\"d" + std::to_string(i) + "\"/>";
        form = app.Build(objects.c_str(), "function f() {}");
        ASSERT_NE(form, nullptr);
        for (int i = 0; i < kObjects; ++i) {
            devices.push_back(device_test::ObjectOf<Cy_AsyncTestDevice>(*form, ("d" + std::to_string(i)).c_str()));
            ASSERT_NE(devices.back(), nullptr);
            recorders.push_back(std::make_unique<Cy_AsyncTestRecorder>());
            ASSERT_TRUE(recorders.back()->Watch(*devices.back()));
        }
    }

    // Completions fire on the script thread, which is the test's own, so the test has to pump
    // messages for them to arrive. The wait ends at count lines or more; assert the result before
    // indexing into lines.
    bool Fired(int device, size_t count)
    {
        return app.PumpUntil([&] { return recorders[size_t(device)]->lines.size() >= count; });
    }

    static constexpr int kObjects = 8;
    device_test::DeviceApplication app;
    Cy_FormBase* form = nullptr;
    std::vector<Cy_AsyncTestDevice*> devices;
    std::vector<std::unique_ptr<Cy_AsyncTestRecorder>> recorders;
};

TEST_F(AsyncFrame, CompletionFiresOnTheScriptThreadWhileTheWorkerWaits)
{
    Cy_AsyncTestDevice& device = *devices[0];
    ASSERT_EQ(device.Request(3), 0);
    ASSERT_TRUE(Fired(0, 1));
    const auto& line = recorders[0]->lines[0];
    EXPECT_EQ(line.event, "onsuccess");
    EXPECT_EQ(line.kind, 3);
    EXPECT_EQ(line.firedOn, std::this_thread::get_id());
    EXPECT_NE(line.worker, std::this_thread::get_id());
    // The handler ran before the worker's hand-off returned.
    EXPECT_EQ(line.completedBefore, 0);
    // The worker raises completed only after Complete has returned, which is later than the event,
    // so both counts are waited for and not read at once.
    EXPECT_TRUE(app.PumpUntil([&] { return device.completed.load() == 1 && device.PendingRequests() == 0; }));
}

TEST_F(AsyncFrame, ASecondRequestWaitsItsTurn)
{
    Cy_AsyncTestDevice& device = *devices[0];
    // Shut before the first request, or the worker could run through the gate before the others
    // are queued.
    device.gate.Shut();
    ASSERT_EQ(device.Request(1), 0);
    ASSERT_EQ(device.Request(2), 0);
    ASSERT_EQ(device.Request(3), 0);
    EXPECT_TRUE(app.PumpUntil([&] {
        // The worker appends to started under this lock, so reading it here needs the lock too.
        std::lock_guard<std::mutex> hold(device.startedLock);
        return !device.started.empty();
    }));
    {
        std::lock_guard<std::mutex> hold(device.startedLock);
        EXPECT_EQ(device.started, std::vector<int32_t>{1});
    }
    // The request waiting at the gate still counts as pending: one running and two queued make 3.
    EXPECT_EQ(device.PendingRequests(), 3);
    device.gate.Open();
    ASSERT_TRUE(Fired(0, 3));
    std::vector<int32_t> kinds;
    for (const auto& line : recorders[0]->lines)
        kinds.push_back(line.kind);
    EXPECT_EQ(kinds, (std::vector<int32_t>{1, 2, 3}));
    // One worker ran all three.
    EXPECT_EQ(recorders[0]->lines[0].worker, recorders[0]->lines[2].worker);
}

TEST_F(AsyncFrame, ErrorTextComesFromTheCatalogueOrTheSystemError)
{
    struct Case {
        int32_t code;
        int32_t systemError;
        int32_t wantCode;
        std::string wantText;
    };
    // A row found in the catalogue wins over the system error: 1211 with ENOENT keeps 1211 and its
    // own text. A code without a row, such as 1208, yields the system error as code and text; with
    // errno 0 that is code 0 and an empty text.
    const Case cases[] = {
        {1206, 0, 1206, "AsyncLiteDBConnection asyncOpen Fail"},
        {1211, ENOENT, 1211, "AsyncLiteDBStatement executeUpdateFail"},
        {1, 0, 1, "Parameter error"},
        {1101, ENOENT, ENOENT, ""},  // a file code: not in the database catalogue
        {1208, EACCES, EACCES, ""},
        {1208, 0, 0, ""},
    };
    Cy_AsyncTestDevice& device = *devices[0];
    // The negated code makes the device fail: 1206 goes in as kind -1206, is looked up as 1206,
    // and the argument becomes errno just before the lookup. All six requests go to one object, so
    // their call order lets lines[i] be matched with cases[i].
    for (const Case& c : cases)
        ASSERT_EQ(device.Request(-c.code, {Cy_Variant(c.systemError)}), 0);
    ASSERT_TRUE(Fired(0, std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& line = recorders[0]->lines[i];
        std::string want = cases[i].wantText;
        // Equal codes mark the rows that fell back to the system error. The test for non-zero
        // keeps {1208, 0, 0} out, whose text must stay empty.
        if (cases[i].wantCode == cases[i].systemError && cases[i].systemError != 0)
            want = CySysErrorStr(cases[i].systemError).GetString();
        EXPECT_EQ(line.code, cases[i].wantCode) << "case " << i;
        EXPECT_EQ(line.text, want) << "case " << i;
        EXPECT_EQ(line.firedOn, std::this_thread::get_id());
    }
    // Were this text empty, the fallback comparison for ENOENT would pass without proving
    // anything.
    EXPECT_NE(CySysErrorStr(ENOENT).GetLength(), 0);
}

TEST_F(AsyncFrame, TheCataloguesHoldTheirRowsInOrder)
{
    std::vector<int32_t> codes;
    for (const auto& row : CyAsyncLiteDBErrors())
        codes.push_back(row.code);
    // 1208 and 1209 have no row; the fallback cases of the error text test rely on 1208 being
    // absent.
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1210, 1211}));
    codes.clear();
    for (const auto& row : CyAsyncVFileErrors()) {
        codes.push_back(row.code);
        EXPECT_LE(std::strlen(row.text), 51u);
    }
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 1101, 1102, 1103, 1104}));
    const Cy_AsyncError removed = CyAsyncLookupError(CyAsyncVFileErrors(), 1104);
    EXPECT_STREQ(removed.text.GetString(), "removed target object specified");
}

TEST_F(AsyncFrame, AnObjectDestroyedWhileItsWorkerRunsFiresNothing)
{
    Cy_AsyncTestDevice& device = *devices[0];
    device.gate.Shut();
    // The test's own hold, so the worker's end can be watched after the
    // form has let the object go.
    Cy_ObjectPtrT<Cy_AsyncTestDevice> held = &device;
    ASSERT_EQ(device.Request(1), 0);
    ASSERT_EQ(device.Request(2), 0);
    // At this point request 1 is at the gate or on its way there, and request 2 is queued behind
    // it.
    device.OnDestroy();
    device.gate.Open();
    // Both requests still run to their end on the worker after the destruction; only their events
    // must be missing.
    EXPECT_TRUE(app.PumpUntil([&] { return held->completed.load() == 2; }));
    // Delivers whatever may still be queued, so that the empty list below is not merely an early
    // look.
    app.PumpPending();
    EXPECT_TRUE(recorders[0]->lines.empty());
}

// The application goes, and its platform window with it, while a worker
// still runs a request: the completion finds no window and is dropped; the
// worker never reaches into the window object that was freed.
TEST(AsyncFrameWindow, ARequestFinishingAfterTheWindowWentIsDropped)
{
    // Held by pointer so the test can destroy the application halfway through.
    auto app = std::make_unique<device_test::DeviceApplication>();
    if (!device_test::StartOrSkip(*app))
        return;
    ASSERT_TRUE(RegisterAsyncTestDevice(*app));
    Cy_FormBase* form = app->Build("<AsyncTestDevice id=\"d\"/>", "function f() {}");
    ASSERT_NE(form, nullptr);
    // This reference keeps the device alive after the application and its form are gone.
    Cy_ObjectPtrT<Cy_AsyncTestDevice> device = device_test::ObjectOf<Cy_AsyncTestDevice>(*form, "d");
    ASSERT_TRUE(device);
    Cy_AsyncTestRecorder recorder;
    ASSERT_TRUE(recorder.Watch(*device));
    // The flag is used instead of the gate because the gate's mutex would order the application's
    // end before Complete, and a late worker has no such ordering.
    device->holdBeforeComplete.store(true, std::memory_order_relaxed);
    ASSERT_EQ(device->Request(1), 0);
    ASSERT_TRUE(app->PumpUntil([&] { return device->waitingToComplete.load(std::memory_order_relaxed); }));
    app.reset();
    device->holdBeforeComplete.store(false, std::memory_order_relaxed);
    // With the application gone there is nothing to pump, so the test polls with a deadline of its
    // own.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (device->completed.load() == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(device->completed.load(), 1);
    // The worker raises dropped before completed, so this count is final once completed reads 1.
    EXPECT_EQ(device->dropped.load(), 1);
    EXPECT_TRUE(recorder.lines.empty());
}

TEST_F(AsyncFrame, ManyObjectsRunAtOnceEachOnItsOwnWorker)
{
    constexpr int kEach = 5;
    // Rounds are the outer loop, so every object gets its first request before any gets its
    // second. The kind names both: object 3 in round 2 sends 302, which shows up a completion that
    // is misdelivered or out of order.
    for (int round = 0; round < kEach; ++round)
        for (int i = 0; i < kObjects; ++i)
            ASSERT_EQ(devices[size_t(i)]->Request(i * 100 + round), 0);
    for (int i = 0; i < kObjects; ++i) {
        ASSERT_TRUE(Fired(i, kEach)) << "object " << i;
        const auto& lines = recorders[size_t(i)]->lines;
        for (int round = 0; round < kEach; ++round) {
            EXPECT_EQ(lines[size_t(round)].kind, i * 100 + round);
            EXPECT_EQ(lines[size_t(round)].firedOn, std::this_thread::get_id());
        }
    }
    for (int i = 0; i < kObjects; ++i)
        EXPECT_TRUE(app.PumpUntil([&] { return devices[size_t(i)]->PendingRequests() == 0; }));
}

TEST_F(AsyncFrame, MobileModeStartsNothingAndAPostedCompletionGetsAFreshInfo)
{
    device_test::MobileMode mobile;
    Cy_AsyncTestDevice& device = *devices[0];
    // The request reports success although no worker is started, so the pending count has to show
    // that nothing was queued.
    ASSERT_EQ(device.Request(4), 0);
    EXPECT_EQ(device.PendingRequests(), 0);
    // A host's completion carries plain values, no info: a fresh one fires.
    ASSERT_EQ(device_test::PostToObject(app, &device, Cy_AsyncTestDevice::kSuccessNumber, {Cy_Variant(int32_t(9))}), 0);
    ASSERT_TRUE(Fired(0, 1));
    // -1 is the default kind of a new info; the posted 9 is not copied into it.
    EXPECT_EQ(recorders[0]->lines[0].kind, -1);
    EXPECT_EQ(device.completed.load(), 0);
}

}  // namespace
