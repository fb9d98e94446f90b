// The audio player: its settings' write rules, the checks of its requests,
// the completions they post, and the values a mobile host posts back.
#include "tests/Audio/AudioForm.h"

#include "lumdevice/Audio/Cy_AudioPlayer.h"
#include "lumdevice/EventInfo/Cy_AudioEventInfos.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

using audio_test::kTooFew;
using audio_test::kTooMany;
using device_test::Read;
using device_test::TextValue;
using device_test::Write;

constexpr const char* kEvents[] = {"onload", "onplay", "onplaying", "onstop", "onerror", "onmovepos"};

class AudioPlayerTest : public audio_test::AudioForm<Cy_AudioPlayer> {
protected:
    bool Start(const std::string& script = "") { return AudioForm::Start("AudioPlayer", script); }
    void ListenToEverything() { ListenAll({"onload", "onplay", "onplaying", "onstop", "onerror", "onmovepos"}); }
};

// The rows the design tools read: exact descriptions, default texts and
// the read-only flags; the three read-only rows refuse a write.
TEST_F(AudioPlayerTest, PropertyRowsAndDefaults)
{
    if (!Start())
        return;
    struct Row {
        const char* name;
        const char* description;
        const char* defaultText;
        uint32_t flags;
        const char* value;
    } const rows[] = {
        {"url", "Audio Url Property", "", 0x60, ""},
        {"duration", "Audio Duration Property", "", 0x60, "0"},
        {"volume", "Audio Volume Property", "-1", 0, "-1"},
        {"repeatcount", "Audio RepeatCount Property", "1", 0, "1"},
        {"currentpos", "Audio Currentpos Property", "", 0x60, "0"},
        {"startpos", "Audio Startpos Property", "-1", 0, "-1"},
        {"stoppos", "Audio Stoppos Property", "-1", 0, "-1"},
        {"pan", "Audio Pan Property", "-1", 0, "-1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const _MAP_OBJPROP_INFO* info = device->FindObjPropInfo(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->info.helpText, row.description);
        EXPECT_STREQ(info->info.defaultText, row.defaultText);
        EXPECT_EQ(info->info.flags, row.flags);
        EXPECT_EQ(info->info.category, 2);
        EXPECT_EQ(Read(*device, row.name), row.value);
        if (row.flags & CY_PROPFLAG_READONLY) {
            EXPECT_NE(Write(*device, row.name, Cy_Variant(int32_t(7))), 0);
            EXPECT_EQ(Read(*device, row.name), row.value);
        }
    }
    for (const char* event : kEvents) {
        const _MAP_OBJPROP_INFO* info = device->FindObjPropInfo(event);
        ASSERT_NE(info, nullptr) << event;
        EXPECT_EQ(info->info.flags, CY_PROPFLAG_EVENT) << event;
        const std::string info_class = std::string(event) == "onerror" ? "AudioErrorEventInfo" : "AudioEventInfo";
        EXPECT_STREQ(info->info.helpText, (std::string(event) + "(obj:Object, e:lumetra." + info_class + ")").c_str());
    }
}

// Volume and pan share one rule; repeatcount refuses only negatives;
// the two positions are stored as written.
TEST_F(AudioPlayerTest, SettingsFollowTheirWriteRules)
{
    if (!Start())
        return;
    struct Row {
        const char* property;
        Cy_Variant written;
        const char* read;
    };
    const Row rows[] = {
        {"volume", Cy_Variant(-1.0), "-1"},     {"volume", Cy_Variant(-0.5), "0"},
        {"volume", Cy_Variant(int32_t(2)), "1"}, {"volume", Cy_Variant(0.25), "0.25"},
        {"volume", Cy_Variant(int32_t(-1)), "-1"}, {"volume", Cy_Variant(-1.0001), "0"},
        {"volume", Cy_Variant(1.0), "1"},        {"volume", TextValue("0.5"), "0.5"},
        {"pan", Cy_Variant(-1.0), "-1"},         {"pan", Cy_Variant(-0.5), "0"},
        {"pan", Cy_Variant(int32_t(2)), "1"},    {"pan", Cy_Variant(0.75), "0.75"},
        {"repeatcount", Cy_Variant(int32_t(-3)), "0"}, {"repeatcount", Cy_Variant(int32_t(0)), "0"},
        {"repeatcount", Cy_Variant(int32_t(INT_MAX)), "2147483647"},
        {"startpos", Cy_Variant(int32_t(-7)), "-7"}, {"stoppos", Cy_Variant(int32_t(1500)), "1500"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.property) + " = " + device_test::Text(row.written.ToString()));
        EXPECT_EQ(Write(*device, row.property, row.written), 0);
        EXPECT_EQ(Read(*device, row.property), row.read);
    }
    // A value that is no number is not left in the player.
    EXPECT_EQ(Write(*device, "volume", Cy_Variant(std::nan(""))), 0);
    EXPECT_EQ(device->GetVolume(), 0.0);
}

// Each request with a handler on every event: its code, its result, whether
// it posted, and the events after the script returns.
TEST_F(AudioPlayerTest, RequestsCheckTheirArguments)
{
    if (!Start())
        return;
    ListenToEverything();
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
        const char* result;
        const char* events;
    };
    const Row rows[] = {
        {"load", {TextValue(" a.mp3 ")}, 0, "true", "onload"},
        {"load", {TextValue("\thttp://host/a.mp3\r\n")}, 0, "true", "onload"},
        {"load", {TextValue("a b.mp3")}, 0, "false", ""},
        {"load", {TextValue("a\tb.mp3")}, 0, "false", ""},
        {"load", {TextValue("   ")}, 0, "false", ""},
        {"load", {TextValue("")}, 0, "false", ""},
        {"load", {Cy_Variant(int32_t(5))}, 0, "false", ""},
        {"load", {}, kTooFew, "false", ""},
        {"load", {TextValue("a.mp3"), TextValue("b.mp3")}, kTooMany, "false", ""},
        {"play", {}, 0, "", "onplay"},
        {"play", {Cy_Variant(int32_t(199))}, 0, "false", ""},
        {"play", {Cy_Variant(int32_t(200))}, 0, "true", "onplay"},
        {"play", {Cy_Variant(int32_t(86400000))}, 0, "true", "onplay"},
        {"play", {Cy_Variant(int32_t(86400001))}, 0, "false", ""},
        {"play", {Cy_Variant(int32_t(-200))}, 0, "false", ""},
        {"play", {TextValue("500")}, 0, "false", ""},
        {"play", {Cy_Variant(500.5)}, 0, "false", ""},
        {"play", {Cy_Variant(int32_t(200)), Cy_Variant(int32_t(1))}, kTooMany, "false", ""},
        {"movePos", {Cy_Variant(int32_t(0))}, 0, "true", "onmovepos"},
        {"movePos", {Cy_Variant(int32_t(1))}, 0, "false", ""},
        {"movePos", {Cy_Variant(int32_t(-1))}, 0, "false", ""},
        {"movePos", {TextValue("0")}, 0, "false", ""},
        {"movePos", {}, kTooFew, "false", ""},
        {"movePos", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0))}, kTooMany, "false", ""},
        {"stop", {}, 0, "", "onstop"},
        {"stop", {Cy_Variant(int32_t(1))}, kTooMany, "", ""},
        {"pause", {}, 0, "", "onstop"},
        {"pause", {TextValue("x")}, kTooMany, "", ""},
        {"resume", {}, 0, "", "onplay"},
        {"resume", {Cy_Variant(int32_t(1))}, kTooMany, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + " with " + std::to_string(row.args.size()) + " argument(s), first " +
                     (row.args.empty() ? "-" : device_test::Text(row.args[0].ToString())));
        log.events.clear();
        Cy_Variant result;
        std::vector<Cy_Variant> args = row.args;
        const int32_t held = device->GetRefCount();
        EXPECT_EQ(device->CallMethod(Cy_XString(row.method), args.empty() ? nullptr : args.data(), int(args.size()),
                                     result),
                  row.code);
        EXPECT_EQ(audio_test::ResultText(result), row.result);
        EXPECT_EQ(device->GetRefCount() != held, *row.events != '\0') << "posted";
        EXPECT_EQ(log.Names(), "") << "nothing fires inside the call";
        app.PumpPending();
        EXPECT_EQ(log.Names(), row.events);
        EXPECT_EQ(device->GetRefCount(), held);
    }
    // None of the requests touches the read-only state.
    EXPECT_EQ(Read(*device, "url"), "");
    EXPECT_EQ(Read(*device, "duration"), "0");
    EXPECT_EQ(Read(*device, "currentpos"), "0");
}

// A request whose own event has no handler posts nothing and sets no
// result, though every other event has one; in mobile mode no request
// posts at all.
TEST_F(AudioPlayerTest, NothingPostsWithoutAHandlerOrInMobileMode)
{
    if (!device_test::StartOrSkip(app))
        return;
    struct Row {
        const char* method;
        Cy_Variant arg;
        const char* completedBy;
    } const rows[] = {
        {"load", TextValue("a.mp3"), "onload"}, {"play", Cy_Variant(int32_t(200)), "onplay"},
        {"stop", Cy_Variant(), "onstop"},       {"pause", Cy_Variant(), "onstop"},
        {"resume", Cy_Variant(), "onplay"},     {"movePos", Cy_Variant(int32_t(0)), "onmovepos"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        ASSERT_TRUE(BuildForm("AudioPlayer"));
        for (const char* event : kEvents)
            if (std::string(event) != row.completedBy)
                ASSERT_TRUE(log.Listen(*device, event));
        const std::initializer_list<Cy_Variant> none{};
        const audio_test::Outcome alone =
            row.arg.IsEmpty() ? Request(row.method, none) : Request(row.method, {row.arg});
        EXPECT_EQ(alone.code, 0);
        EXPECT_EQ(alone.result, "");
        EXPECT_FALSE(alone.posted);
        EXPECT_EQ(Variable("reason"), "-") << "a refused stop leaves no reason";

        ASSERT_TRUE(log.Listen(*device, row.completedBy));
        {
            device_test::MobileMode mobile;
            const audio_test::Outcome mobileRun =
                row.arg.IsEmpty() ? Request(row.method, none) : Request(row.method, {row.arg});
            EXPECT_EQ(mobileRun.code, 0);
            EXPECT_EQ(mobileRun.result, "");
            EXPECT_FALSE(mobileRun.posted);
        }
        app.PumpPending();
        EXPECT_EQ(log.Names(), "");
    }
}

// stop, pause and resume leave their reason in the player's own variable,
// which the script reads and may overwrite.
TEST_F(AudioPlayerTest, StopPauseAndResumeLeaveTheirReason)
{
    if (!Start("var seen = '';"
               "function on_stop(obj, e) { seen += 'stop:' + obj.reason + ';'; }"
               "function on_play(obj, e) { seen += 'play:' + obj.reason + ';'; }"
               "function run() {"
               "  a.addEventHandler('onstop', on_stop, this);"
               "  a.addEventHandler('onplay', on_play, this);"
               "  a.reason = 9;"
               "  var before = a.reason;"
               "  a.stop();"
               "  return before + ',' + a.reason;"
               "}"
               "function more() { a.pause(); var p = a.reason; a.resume(); return p + ',' + a.reason; }"
               "function after() { return seen; }"))
        return;
    EXPECT_EQ(app.Call("run"), "9,5");
    EXPECT_EQ(Variable("reason"), "5");
    app.PumpPending();
    EXPECT_EQ(app.Call("after"), "stop:5;");
    EXPECT_EQ(app.Call("more"), "6,2");
    app.PumpPending();
    EXPECT_EQ(app.Call("after"), "stop:5;stop:2;play:2;");
}

// onload forgets the positions the script set before, in either mode, and
// only when it fires.
TEST_F(AudioPlayerTest, OnloadResetsThePositions)
{
    if (!Start())
        return;
    auto setPositions = [this] {
        ASSERT_EQ(Write(*device, "startpos", Cy_Variant(int32_t(100))), 0);
        ASSERT_EQ(Write(*device, "stoppos", Cy_Variant(int32_t(900))), 0);
    };
    setPositions();
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_AudioPlayer::kMsgLoad), 0);
    app.PumpPending();
    EXPECT_EQ(device->GetStartPos(), 100) << "no handler: nothing fired, nothing reset";

    ASSERT_TRUE(log.Listen(*device, "onload"));
    ASSERT_EQ(Request("load", {TextValue("a.mp3")}).result, "true");
    EXPECT_EQ(device->GetStartPos(), 100) << "reset on delivery, not in the request";
    app.PumpPending();
    EXPECT_EQ(log.Names(), "onload");
    EXPECT_EQ(device->GetStartPos(), -1);
    EXPECT_EQ(device->GetStopPos(), -1);

    setPositions();
    device_test::MobileMode mobile;
    ASSERT_EQ(device_test::PostToObject(app, device, Cy_AudioPlayer::kMsgLoad,
                                        {Cy_Variant(int32_t(1)), TextValue("b.mp3"), Cy_Variant(int32_t(0))}),
              0);
    app.PumpPending();
    EXPECT_EQ(log.Names(), "onload,onload");
    EXPECT_EQ(device->GetStartPos(), -1);
    EXPECT_EQ(device->GetStopPos(), -1);
}

// Whether onload fires is decided when it arrives: a load asked for while
// a handler was there, delivered after the last one went, fires nothing
// and keeps the positions.
TEST_F(AudioPlayerTest, ALoadWhoseHandlerWentFiresNothing)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onload"));
    ASSERT_EQ(Write(*device, "startpos", Cy_Variant(int32_t(100))), 0);
    ASSERT_EQ(Request("load", {TextValue("a.mp3")}).result, "true");
    device->PeekEvent(Cy_AudioPlayer::kOnLoad)->RemoveAllHandlers();
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
    EXPECT_EQ(device->GetStartPos(), 100);
}

// Desktop completions carry the infos' defaults, whatever the request
// posted with them.
TEST_F(AudioPlayerTest, DesktopInfosHoldTheirDefaults)
{
    if (!Start())
        return;
    ListenToEverything();
    ASSERT_EQ(Request("load", {TextValue("a.mp3")}).result, "true");
    ASSERT_EQ(Request("play", {Cy_Variant(int32_t(300))}).result, "true");
    app.PumpPending();
    ASSERT_EQ(log.Names(), "onload,onplay");
    for (size_t i = 0; i < 2; ++i) {
        const auto* info = log.Info<Cy_AudioEventInfo>(i);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->reason, 0);
        EXPECT_EQ(device_test::Text(info->url), "");
        EXPECT_EQ(info->currentpos, 0);
        EXPECT_EQ(log.events[i].sender, device);
    }
}

// What a mobile host posts lands in the info when the list has the
// layout's length and kinds; any other list leaves the defaults and the
// event still fires once.
TEST_F(AudioPlayerTest, MobileCompletionsCopyTheirValues)
{
    if (!Start())
        return;
    ListenToEverything();
    device_test::MobileMode mobile;
    Cy_ObjectPtrT<Cy_VariantArrayObject> nested = new Cy_VariantArrayObject;
    Cy_Variant nestedValue;
    nestedValue.SetObject(nested.Get(), 0);
    struct Row {
        int32_t number;
        std::vector<Cy_Variant> values;
        const char* event;
        int32_t reason;
        const char* url;
        int32_t currentpos;
    };
    const Row rows[] = {
        {3931, {Cy_Variant(int32_t(1)), TextValue("a.mp3"), Cy_Variant(int32_t(0))}, "onload", 1, "a.mp3", 0},
        {3932, {Cy_Variant(int32_t(2)), TextValue("a.mp3"), Cy_Variant(int32_t(40))}, "onplay", 2, "a.mp3", 40},
        {3933, {Cy_Variant(int32_t(3)), TextValue("a.mp3"), Cy_Variant(int32_t(1250))}, "onplaying", 3, "a.mp3", 1250},
        {3934, {Cy_Variant(int32_t(5)), TextValue(""), Cy_Variant(int32_t(-1))}, "onstop", 5, "", -1},
        {3936, {Cy_Variant(int32_t(0)), TextValue("b.ogg"), Cy_Variant(int32_t(7))}, "onmovepos", 0, "b.ogg", 7},
        {3933, {}, "onplaying", 0, "", 0},
        {3933, {Cy_Variant(int32_t(3)), TextValue("a.mp3")}, "onplaying", 0, "", 0},
        {3933, {Cy_Variant(int32_t(3)), TextValue("a.mp3"), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1))},
         "onplaying", 0, "", 0},
        {3933, {TextValue("3"), TextValue("a.mp3"), Cy_Variant(int32_t(1))}, "onplaying", 0, "", 0},
        {3933, {Cy_Variant(int32_t(3)), nestedValue, Cy_Variant(int32_t(1))}, "onplaying", 0, "", 0},
        {3933, {Cy_Variant(int32_t(3)), TextValue("a.mp3"), Cy_Variant(0.5)}, "onplaying", 0, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.number) + " with " + std::to_string(row.values.size()) + " value(s)");
        const auto* info = device_test::PostForInfo<Cy_AudioEventInfo>(
            app, log, device, row.number, row.values, row.event);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->reason, row.reason);
        EXPECT_EQ(device_test::Text(info->url), row.url);
        EXPECT_EQ(info->currentpos, row.currentpos);
    }
}

TEST_F(AudioPlayerTest, MobileErrorsCopyTheirValues)
{
    if (!Start())
        return;
    ListenToEverything();
    device_test::MobileMode mobile;
    struct Row {
        std::vector<Cy_Variant> values;
        const char* url;
        int32_t currentpos;
        int32_t statuscode;
        const char* errormsg;
    };
    const Row rows[] = {
        {{TextValue("a.mp3"), Cy_Variant(int32_t(300)), Cy_Variant(int32_t(1101)), TextValue("text")}, "a.mp3", 300,
         1101, "text"},
        {{Cy_Variant(int32_t(1101)), TextValue("text")}, "", 0, 0, ""},
        {{TextValue("a.mp3"), Cy_Variant(int32_t(300)), TextValue("1101"), TextValue("text")}, "", 0, 0, ""},
        {{TextValue("a.mp3")}, "", 0, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.values.size()) + " value(s)");
        const auto* info = device_test::PostForInfo<Cy_AudioErrorEventInfo>(
            app, log, device, Cy_AudioPlayer::kMsgError, row.values, "onerror");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(device_test::Text(info->url), row.url);
        EXPECT_EQ(info->currentpos, row.currentpos);
        EXPECT_EQ(info->statuscode, row.statuscode);
        EXPECT_EQ(device_test::Text(info->errormsg), row.errormsg);
    }
}

// From a form's script: load with blanks at its ends answers true and its
// onload follows once the script has returned.
TEST_F(AudioPlayerTest, AScriptLoadsAndPlays)
{
    if (!Start("var seen = '';"
               "function on_load(obj, e) { seen += 'load:' + (obj == a) + ':' + e.eventid + ';'; }"
               "function on_play(obj, e) { seen += 'play;'; }"
               "function run() {"
               "  a.addEventHandler('onload', on_load, this);"
               "  a.addEventHandler('onplay', on_play, this);"
               "  a.volume = -0.5; a.pan = 2; a.repeatcount = -3;"
               "  var r = a.load(' a.mp3 ') + ',' + a.load('a b.mp3') + ',' + a.play(199) + ',' + a.play(200);"
               "  return seen + r + ',' + a.volume + ',' + a.pan + ',' + a.repeatcount + ',' + a.url;"
               "}"
               "function after() { return seen; }"))
        return;
    EXPECT_EQ(app.Call("run"), "true,false,false,true,0,1,0,");
    app.PumpPending();
    EXPECT_EQ(app.Call("after"), "load:true:onload;play;");
}

}  // namespace
