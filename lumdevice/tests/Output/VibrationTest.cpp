// The vibrator: its settings' write rules, its two requests and their
// completions, and the error completion a mobile host posts.
#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/EventInfo/Cy_VibrationEventInfos.h"
#include "lumdevice/Output/Cy_Vibration.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using device_test::Invoke;
using device_test::Read;
using device_test::TextValue;
using device_test::Write;

constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

class VibratorTest : public device_test::OneDeviceTest<Cy_Vibration> {
protected:
    bool Start(const std::string& script = "") { return OneDeviceTest::Start("Vibrator", script); }
};

TEST_F(VibratorTest, StartsWithTheTableDefaults)
{
    if (!Start())
        return;
    EXPECT_EQ(Read(*device, "duration"), "100");
    EXPECT_EQ(Read(*device, "repeatcount"), "1");
    EXPECT_EQ(Read(*device, "patterns"), "100,100");
    EXPECT_EQ(device->GetPatternCount(), 2);
    EXPECT_EQ(Read(*device, "startpos"), "0");
}

// Numbers out of range are clamped, never refused.
TEST_F(VibratorTest, ClampsDurationAndRepeatCount)
{
    if (!Start())
        return;
    struct Row {
        const char* property;
        int32_t written;
        const char* read;
    } const rows[] = {
        {"duration", 50, "100"},       {"duration", 99, "100"},      {"duration", 100, "100"},
        {"duration", 60000, "60000"},  {"duration", 70000, "60000"}, {"duration", INT_MIN, "100"},
        {"repeatcount", -3, "0"},      {"repeatcount", 0, "0"},      {"repeatcount", 7, "7"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Write(*device, row.property, Cy_Variant(row.written)), 0);
        EXPECT_EQ(Read(*device, row.property), row.read) << row.property << " = " << row.written;
    }
}

// The largest repeat count is kept, and a count written over it is stored
// as given (it does not fall to 0).
TEST_F(VibratorTest, TheLargestRepeatCountIsACountLikeAnyOther)
{
    if (!Start())
        return;
    ASSERT_EQ(Write(*device, "repeatcount", Cy_Variant(int32_t(INT_MAX))), 0);
    EXPECT_EQ(device->GetRepeatCount(), INT_MAX);
    ASSERT_EQ(Write(*device, "repeatcount", Cy_Variant(int32_t(5))), 0);
    EXPECT_EQ(device->GetRepeatCount(), 5);
    ASSERT_EQ(Write(*device, "repeatcount", Cy_Variant(int32_t(INT_MAX))), 0);
    ASSERT_EQ(Write(*device, "repeatcount", Cy_Variant(int32_t(INT_MAX))), 0);
    EXPECT_EQ(device->GetRepeatCount(), INT_MAX);
}

// One object, written in this order: each write sees what the rows before
// it left.
TEST_F(VibratorTest, PatternsAndStartPositionFollowTheirRules)
{
    if (!Start())
        return;
    struct Row {
        const char* property;
        Cy_Variant written;
        const char* patterns;
        int32_t count;
        int32_t startpos;
    };
    const Row rows[] = {
        {"patterns", TextValue("100,100"), "100,100", 2, 0},
        {"patterns", TextValue("300"), "100,100", 0, 0},  // one entry: the old text stays
        {"startpos", Cy_Variant(int32_t(4)), "100,100", 0, 0},
        {"patterns", TextValue(" 10,20,30 "), "10,20,30", 3, 0},
        {"startpos", Cy_Variant(int32_t(5)), "10,20,30", 3, 2},
        {"startpos", Cy_Variant(int32_t(1)), "10,20,30", 3, 1},
        {"startpos", Cy_Variant(int32_t(3)), "10,20,30", 3, 2},
        {"startpos", Cy_Variant(int32_t(-3)), "10,20,30", 3, 0},
        {"patterns", TextValue("a,,b"), "a,,b", 3, 0},  // entries are not checked
        {"patterns", TextValue("  "), "", 1, 0},
        {"startpos", Cy_Variant(int32_t(9)), "", 1, 9},  // no patterns: nothing to bound by
        {"patterns", TextValue("300"), "", 0, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.property) + " = " + device_test::Text(row.written.ToString()));
        EXPECT_EQ(Write(*device, row.property, row.written), 0);
        EXPECT_EQ(Read(*device, "patterns"), row.patterns);
        EXPECT_EQ(device->GetPatternCount(), row.count);
        EXPECT_EQ(device->GetStartPos(), row.startpos);
    }
}

// The requests take no argument (the signature's optional ones included);
// hasVibrator answers false, and any argument gets the too-few code.
TEST_F(VibratorTest, ArgumentCodes)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onplay"));
    ASSERT_TRUE(log.Listen(*device, "onstop"));
    const int32_t held = device->GetRefCount();
    Cy_Variant result;
    EXPECT_EQ(Invoke(*device, "play", {Cy_Variant(int32_t(1))}, &result), kTooMany);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(Invoke(*device, "play", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), TextValue("1,2")}), kTooMany);
    EXPECT_EQ(Invoke(*device, "stop", {TextValue("x")}), kTooMany);
    EXPECT_EQ(device->GetRefCount(), held) << "nothing posted";
    EXPECT_EQ(Invoke(*device, "hasVibrator", {}, &result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
    EXPECT_FALSE(result.ToBoolean());
    EXPECT_EQ(Invoke(*device, "hasVibrator", {Cy_Variant(int32_t(1))}), kTooFew);
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

// play and stop come back after the call, in the order asked, each once.
TEST_F(VibratorTest, RequestsCompleteAfterTheCallInOrder)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onplay"));
    ASSERT_TRUE(log.Listen(*device, "onstop"));
    Cy_Variant result;
    EXPECT_EQ(Invoke(*device, "play", {}, &result), 0);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(Invoke(*device, "stop"), 0);
    EXPECT_EQ(Invoke(*device, "play"), 0);
    EXPECT_EQ(log.Names(), "");
    app.PumpPending();
    EXPECT_EQ(log.Names(), "onplay,onstop,onplay");
    ASSERT_NE(log.Info<Cy_VibrationEventInfo>(0), nullptr);
    EXPECT_EQ(log.events[0].sender, device);
}

// Without a handler on the completing event, switched off, or in mobile
// mode, a request posts nothing.
TEST_F(VibratorTest, RequestsThatPostNothing)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onstop"));
    const int32_t held = device->GetRefCount();
    EXPECT_EQ(Invoke(*device, "play"), 0);  // onplay has no handler
    EXPECT_EQ(device->GetRefCount(), held);
    device->SetActive(0);
    EXPECT_EQ(Invoke(*device, "stop"), 0);
    EXPECT_EQ(device->GetRefCount(), held);
    device->SetActive(1);
    {
        device_test::MobileMode mobile;
        EXPECT_EQ(Invoke(*device, "stop"), 0);
        EXPECT_EQ(device->GetRefCount(), held);
    }
    ASSERT_TRUE(log.Listen(*device, "onplay"));
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

// A vibrator that shows what reaches it: its messages go to MessageProc,
// which keeps them, instead of to the message rows.
class PostWatchingVibrator : public Cy_Vibration {
public:
    _MAP_OBJMESSAGE_INFO* FindObjMessageInfo(int32_t) const override { return nullptr; }
    int32_t MessageProc(int32_t number, const Cy_Variant* values, int count, Cy_Variant&) override
    {
        std::string seen = std::to_string(number) + ":";
        for (int i = 0; i < count; ++i)
            seen += (i ? "," : "") + device_test::Text(values[i].Deref().ToString());
        posts.push_back(seen);
        return 0;
    }

    std::vector<std::string> posts;
};

// Each request carries the repeat count, the start position and the
// patterns as they are when it is made; the duration stays behind.
TEST_F(VibratorTest, RequestsCarryTheSettings)
{
    if (!Start())
        return;
    Cy_ObjectPtrT<PostWatchingVibrator> watched = new PostWatchingVibrator;
    watched->SetParentObject(app.form.Get());
    ASSERT_TRUE(log.Listen(*watched, "onplay"));
    ASSERT_TRUE(log.Listen(*watched, "onstop"));
    EXPECT_EQ(Invoke(*watched, "play"), 0);
    ASSERT_EQ(Write(*watched, "duration", Cy_Variant(int32_t(3000))), 0);
    ASSERT_EQ(Write(*watched, "repeatcount", Cy_Variant(int32_t(4))), 0);
    ASSERT_EQ(Write(*watched, "patterns", TextValue("50,60,70")), 0);
    ASSERT_EQ(Write(*watched, "startpos", Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(Invoke(*watched, "stop"), 0);
    const int32_t held = watched->GetRefCount();
    app.PumpPending();
    EXPECT_EQ(watched->posts, (std::vector<std::string>{"3911:1,0,100,100", "3912:4,1,50,60,70"}));
    EXPECT_LT(watched->GetRefCount(), held) << "the messages let the device go";
    watched->OnDestroy();
}

// The host's error completion: two values of the right kinds fill the
// info, anything else leaves its defaults; it fires once either way.
TEST_F(VibratorTest, MobileErrorCompletion)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onerror"));
    device_test::MobileMode mobile;
    struct Row {
        std::vector<Cy_Variant> values;
        int32_t statuscode;
        const char* errormsg;
    };
    const Row rows[] = {
        {{Cy_Variant(int32_t(1101)), TextValue("text")}, 1101, "text"},
        {{Cy_Variant(int32_t(1101))}, 0, ""},
        {{TextValue("1101"), TextValue("text")}, 0, ""},
        {{Cy_Variant(int32_t(1101)), TextValue("text"), TextValue("more")}, 0, ""},
    };
    for (const Row& row : rows) {
        const auto* info = device_test::PostForInfo<Cy_VibrationErrorEventInfo>(
            app, log, device, Cy_Vibration::kMsgError, row.values, "onerror");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->statuscode, row.statuscode);
        EXPECT_EQ(device_test::Text(info->errormsg), row.errormsg);
    }
}

// The rows reach a script: handlers added from the form's script fire, and
// the settings read back as the script wrote them.
TEST_F(VibratorTest, AScriptDrivesTheVibrator)
{
    if (!Start("var seen = '';"
               "function on_play(obj, e) { seen += 'play:' + (obj == d) + ';'; }"
               "function on_stop(obj, e) { seen += 'stop;'; }"
               "function run() {"
               "  d.addEventHandler('onplay', on_play, this);"
               "  d.addEventHandler('onstop', on_stop, this);"
               "  d.duration = 50; d.patterns = '1,2,3'; d.startpos = 7;"
               "  d.play(); d.stop();"
               "  return seen + d.duration + ',' + d.startpos + ',' + d.hasVibrator();"
               "}"
               "function after() { return seen; }"))
        return;
    EXPECT_EQ(app.Call("run"), "100,2,false");
    app.PumpPending();
    EXPECT_EQ(app.Call("after"), "play:true;stop;");
}

// What the design tools read: descriptions, defaults, flags (duration is
// hidden), declared arguments, signatures and which number fires which
// event.
TEST(VibratorRows, DescribeSettingsEventsAndMessages)
{
    Cy_ObjectPtrT<Cy_Vibration> vibrator = new Cy_Vibration;
    const device_test::PropRowExpected rows[] = {
        {"duration", 0, "Vibrator Duration Property", "100", nullptr, 0x80, 2, true},
        {"repeatcount", 0, "Vibrator RepeatCount Property", "1", nullptr, 0, 2, true},
        {"patterns", 1, "Vibrator Patterns Property", "100,100", nullptr, 0, 2, true},
        {"startpos", 0, "Vibrator StartPos Property", "0", nullptr, 0, 2, true},
        device_test::EventRowExpected("onplay", "onplay(obj:Object, e:lumetra.VibratorEventInfo)"),
        device_test::EventRowExpected("onstop", "onstop(obj:Object, e:lumetra.VibratorEventInfo)"),
        device_test::EventRowExpected("onerror", "onerror(obj:Object, e:lumetra.VibratorErrorEventInfo)"),
    };
    device_test::ExpectPropRows(*vibrator, rows);
    const device_test::MethodRowExpected methods[] = {
        {"play", 3, "play([nDuration[, nRepeatCount[, strPatterns]]])"},
        {"stop", 0, "stop()"},
        {"hasVibrator", 0, "hasVibrator()"},
    };
    device_test::ExpectMethodRows(*vibrator, methods);
    EXPECT_EQ(device_test::MessageEvent(*vibrator, 3911), "onplay");
    EXPECT_EQ(device_test::MessageEvent(*vibrator, 3912), "onstop");
    EXPECT_EQ(device_test::MessageEvent(*vibrator, 3913), "onerror");
    EXPECT_EQ(device_test::MessageEvent(*vibrator, 3914), "");
}

}  // namespace
