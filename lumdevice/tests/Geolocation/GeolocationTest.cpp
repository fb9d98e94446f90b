// Geolocation: the position request's argument rules, the time stamp it
// takes (checked against the system Python's clock), the coordinates it
// shares with its infos, and the lists a mobile host posts.
#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/ChildProgram.h"

#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/EventInfo/Cy_GeolocationEventInfos.h"
#include "lumdevice/Geolocation/Cy_Geolocation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using device_test::ResultOf;
using device_test::Invoke;
using device_test::Read;
using device_test::TextValue;

constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

constexpr const char* kScript = R"(
function stamp() { return "" + d.timestamp.getTime(); }
function latitude() { return "" + d.coords.latitude; }
)";

// Seconds since 1970 by the system Python's universal clock; nullopt when
// it cannot be asked.
std::optional<double> PythonNow()
{
    const device_test::ChildResult run = device_test::RunChild(
        {"/usr/bin/python3", "-c",
         "from datetime import datetime, timezone; print(repr(datetime.now(timezone.utc).timestamp()))"},
        "", device_test::OracleEnvironment(), 10000);
    if (run.status != 0 || run.output.empty())
        return std::nullopt;
    return std::strtod(run.output.c_str(), nullptr);
}

class GeolocationTest : public ::testing::Test {
protected:
    bool Start()
    {
        if (!device_test::StartOrSkip(app))
            return false;
        geo = device_test::BuildOne<Cy_Geolocation>(app, "Geolocation", kScript);
        return geo != nullptr;
    }

    device_test::DeviceApplication app;
    device_test::EventLog probe;
    Cy_Geolocation* geo = nullptr;
};

TEST_F(GeolocationTest, BothRequestsCheckAccuracyAndTime)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*geo, "onrecvsuccess"));
    struct Row {
        std::vector<Cy_Variant> args;
        int32_t code;
        const char* result;
        bool fires;
    };
    const auto I = [](int32_t v) { return Cy_Variant(v); };
    const Row rows[] = {
        {{I(0), I(200)}, 0, "true", true},
        {{I(4), I(86400000)}, 0, "true", true},
        {{I(5), I(1000)}, 0, "false", false},
        {{I(-1), I(1000)}, 0, "false", false},
        {{I(1), I(199)}, 0, "false", false},
        {{I(1), I(86400001)}, 0, "false", false},
        {{TextValue("1"), I(1000)}, 0, "false", false},
        {{I(1), TextValue("1000")}, 0, "false", false},
        {{Cy_Variant(2.0), I(1000)}, 0, "false", false},
        {{I(1)}, kTooFew, "false", false},
        {{}, kTooFew, "false", false},
        {{I(1), I(1000), I(0)}, kTooMany, "false", false},
    };
    for (const char* method : {"getCurrentPosition", "watchStart"})
        for (const Row& row : rows) {
            probe.events.clear();
            Cy_Variant result;
            EXPECT_EQ(Invoke(*geo, method, row.args, &result), row.code) << method << " " << row.args.size();
            EXPECT_EQ(ResultOf(result), row.result) << method;
            app.PumpPending();
            EXPECT_EQ(probe.Names(), row.fires ? "onrecvsuccess" : "") << method;
        }
}

TEST_F(GeolocationTest, TheEventCarriesTheTimeOfTheCallAndTheObjectsOwnCoords)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*geo, "onrecvsuccess"));
    EXPECT_TRUE(geo->GetTimestamp().IsEmpty());
    Cy_Variant result;
    ASSERT_EQ(Invoke(*geo, "getCurrentPosition", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1000))}, &result), 0);
    const std::optional<double> now = PythonNow();
    EXPECT_EQ(ResultOf(result), "true");
    app.PumpPending();
    ASSERT_EQ(probe.Names(), "onrecvsuccess");
    const auto* info = probe.Last<Cy_GeolocationEventInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->coords.Get(), geo->GetCoords());
    ASSERT_NE(geo->GetCoords(), nullptr);
    EXPECT_TRUE(geo->GetCoords()->ChkDefault());  // no source moved them
    // The info's time is the object's, a script Date.
    EXPECT_EQ(info->timestamp.Deref().GetObjectRaw(), geo->GetTimestamp().Deref().GetObjectRaw());
    EXPECT_NE(geo->GetTimestamp().Deref().GetObjectRaw(), nullptr);
    EXPECT_EQ(info->sourcetype, 0);
    EXPECT_EQ(Read(*geo, "sourcetype"), "");

    ASSERT_TRUE(now.has_value()) << "the system Python gave no time";
    const double stamped = std::strtod(app.Call("stamp").c_str(), nullptr) / 1000.0;
    EXPECT_LT(std::fabs(stamped - *now), 1.0) << std::fixed << stamped << " against " << *now;
}

TEST_F(GeolocationTest, WithoutAHandlerTheAnswerIsTrueAndTheStampStays)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*geo, "onrecverror"));
    Cy_Variant result;
    ASSERT_EQ(Invoke(*geo, "getCurrentPosition", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1000))}, &result), 0);
    EXPECT_EQ(ResultOf(result), "true");
    app.PumpPending();
    EXPECT_EQ(probe.Names(), "");
    EXPECT_TRUE(geo->GetTimestamp().IsEmpty());
    Cy_Variant stamp;
    ASSERT_EQ(geo->GetProperty(Cy_XString("timestamp"), stamp), 0);
    EXPECT_TRUE(stamp.IsEmpty());
}

TEST_F(GeolocationTest, WatchStopTakesNoArgument)
{
    if (!Start())
        return;
    EXPECT_EQ(Invoke(*geo, "watchStop", {}), 0);
    EXPECT_EQ(Invoke(*geo, "watchStop", {Cy_Variant(int32_t(1))}), kTooMany);
}

TEST_F(GeolocationTest, AnAbsentArgumentListIsABadRequest)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*geo, "onrecvsuccess"));
    Cy_Variant result;
    EXPECT_EQ(geo->method_getCurrentPosition(nullptr, 2, result), 0);
    EXPECT_EQ(ResultOf(result), "false");
    app.PumpPending();
    EXPECT_EQ(probe.Names(), "");
}

TEST_F(GeolocationTest, ErrorCodesReadThroughTheirTable)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*geo, "onrecverror"));
    const device_test::ErrorRow rows[] = {
        {true, {Cy_Variant(int32_t(4000)), TextValue("ignored")}, 4000, "Unknown error"},
        {true, {Cy_Variant(int32_t(4001)), TextValue("ignored")}, 4001, "Position unavailable"},
        {true, {Cy_Variant(int32_t(4002)), Cy_Variant(int32_t(9))}, 4002, "Time out"},
        {true, {Cy_Variant(int32_t(4003)), TextValue("")}, 4003, "Device provider disable"},
        {true, {Cy_Variant(int32_t(4005)), TextValue("ignored")}, 4000, "Unknown error"},
        {true, {Cy_Variant(int32_t(-1)), TextValue("ignored")}, 4000, "Unknown error"},
        {true, {Cy_Variant(int32_t(4001))}, 0, ""},
        {true, {TextValue("4001"), TextValue("ignored")}, 0, ""},
        {false, {Cy_Variant(int32_t(4001)), TextValue("ignored")}, 0, ""},
    };
    device_test::ExpectErrorRows<Cy_GeolocationErrorEventInfo>(app, probe, geo, 3872, "onrecverror", rows);
}

TEST_F(GeolocationTest, AHostsReadingMovesTheObjectAndReachesTheInfo)
{
    if (!Start())
        return;
    device_test::MobileMode mobile;
    ASSERT_TRUE(probe.Listen(*geo, "onrecvsuccess"));
    // A request in mobile mode still answers, but the host completes it.
    Cy_Variant result;
    ASSERT_EQ(Invoke(*geo, "watchStart", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(500))}, &result), 0);
    EXPECT_EQ(ResultOf(result), "true");
    app.PumpPending();
    EXPECT_EQ(probe.Names(), "");

    ASSERT_EQ(device_test::PostToObject(app, geo, 3871,
                                        {TextValue("37.5 127.25 30 90 1.5 10 5"), Cy_Variant(int32_t(1234)),
                                         Cy_Variant(int32_t(2))}),
              0);
    app.PumpPending();
    ASSERT_EQ(probe.Names(), "onrecvsuccess");
    const auto* info = probe.Last<Cy_GeolocationEventInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->coords.Get(), geo->GetCoords());
    EXPECT_EQ(info->sourcetype, 2);
    EXPECT_EQ(info->timestamp.Deref().ToInt32(), 1234);
    EXPECT_EQ(Read(*geo, "sourcetype"), "WPS");
    EXPECT_EQ(app.Call("latitude"), "37.5");
    Cy_XString text;
    ASSERT_NE(geo->GetCoords(), nullptr);
    (void)geo->GetCoords()->Save(text, Cy_XString(" "));
    EXPECT_EQ(device_test::Text(text), "37.5 127.25 30 90 1.5 10 5");

    // Lists of another shape, or coordinates that do not read, fire with
    // an empty info and move nothing.
    Cy_Variant array;
    {
        Cy_ObjectPtrT<Cy_VariantArrayObject> held = new Cy_VariantArrayObject;
        array.SetObject(held.Get(), 0);
    }
    const std::vector<std::vector<Cy_Variant>> bad = {
        {TextValue("1 2"), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1))},
        {array, Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1))},
        {TextValue("1 2 3 4 5 6 7"), Cy_Variant(int32_t(1))},
        {TextValue("1 2 3 4 5 6 7"), Cy_Variant(int32_t(1)), TextValue("GPS")},
        {Cy_Variant(int32_t(5)), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1))},
        {TextValue("1 2 3 4 5 6 7"), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1))},
    };
    for (const std::vector<Cy_Variant>& values : bad) {
        probe.events.clear();
        ASSERT_EQ(device_test::PostListToObject(app, geo, 3871, values), 0);
        app.PumpPending();
        ASSERT_EQ(probe.Names(), "onrecvsuccess") << values.size();
        const auto* empty = probe.Last<Cy_GeolocationEventInfo>();
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->coords.Get(), nullptr);
        EXPECT_TRUE(empty->timestamp.IsEmpty());
        EXPECT_EQ(empty->sourcetype, 0);
        EXPECT_EQ(Read(*geo, "sourcetype"), "WPS");
        EXPECT_EQ(app.Call("latitude"), "37.5");
    }

    // A stamp must be a time: the object itself posted as its stamp is
    // refused, so nothing inside it holds it once the message is handled.
    probe.events.clear();
    const int32_t held = geo->GetRefCount();
    {
        Cy_Variant self;
        self.SetObject(geo, 0);
        ASSERT_EQ(device_test::PostToObject(app, geo, 3871, {TextValue("1 2 3 4 5 6 7"), self, Cy_Variant(int32_t(1))}), 0);
    }
    app.PumpPending();
    ASSERT_EQ(probe.Names(), "onrecvsuccess");
    EXPECT_TRUE(probe.Last<Cy_GeolocationEventInfo>()->timestamp.IsEmpty());
    EXPECT_EQ(geo->GetRefCount(), held);
    EXPECT_EQ(app.Call("latitude"), "37.5");
}

TEST_F(GeolocationTest, DestroyingLetsTheCoordsGoButAnInfoKeepsThem)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*geo, "onrecvsuccess"));
    ASSERT_EQ(Invoke(*geo, "getCurrentPosition", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(200))}), 0);
    app.PumpPending();
    const auto* info = probe.Last<Cy_GeolocationEventInfo>();
    ASSERT_NE(info, nullptr);
    Cy_ObjectPtr coords = info->coords;
    ASSERT_NE(coords.Get(), nullptr);
    geo->OnDestroy();
    EXPECT_EQ(geo->GetCoords(), nullptr);
    Cy_Variant read;
    ASSERT_EQ(geo->GetProperty(Cy_XString("coords"), read), 0);
    EXPECT_EQ(read.Deref().GetObjectRaw(), nullptr);
    EXPECT_EQ(coords.Get(), info->coords.Get());
}

}  // namespace
