// The sound object: its play events fire inside the call, its url reaches
// the device record, and its hidden rows hold nothing.
#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/EventInfo/Cy_SoundEventInfos.h"
#include "lumdevice/Output/Cy_Sound.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using device_test::Invoke;
using device_test::Read;
using device_test::TextValue;
using device_test::Write;

constexpr int32_t kMissingArgument = 0x05000001;

class SoundTest : public device_test::OneDeviceTest<Cy_Sound> {
protected:
    bool Start(const std::string& script = "") { return OneDeviceTest::Start("Sound", script); }
};

// play fires onplay, then onstop, before it returns; playAsync onplay
// alone; nothing is posted, and mobile mode changes nothing.
TEST_F(SoundTest, PlayFiresItsEventsInsideTheCall)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onplay"));
    ASSERT_TRUE(log.Listen(*device, "onstop"));
    Cy_Variant result;
    EXPECT_EQ(Invoke(*device, "play", {TextValue("ignored"), Cy_Variant(int32_t(3))}, &result), 0);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(log.Names(), "onplay,onstop");
    EXPECT_EQ(log.events[0].sender, device);
    EXPECT_NE(log.Info<Cy_SoundEventInfo>(0), nullptr);
    EXPECT_NE(log.Info<Cy_SoundEventInfo>(1), nullptr);
    EXPECT_NE(log.events[0].info.Get(), log.events[1].info.Get()) << "each event has its own info";

    log.events.clear();
    EXPECT_EQ(Invoke(*device, "playAsync"), 0);
    EXPECT_EQ(log.Names(), "onplay");

    log.events.clear();
    {
        device_test::MobileMode mobile;
        EXPECT_EQ(Invoke(*device, "play"), 0);
    }
    EXPECT_EQ(log.Names(), "onplay,onstop");
    EXPECT_EQ(app.PumpPending(), 0) << "nothing was posted";
}

TEST_F(SoundTest, NothingFiresWhileSwitchedOffOrWithoutHandlers)
{
    if (!Start())
        return;
    EXPECT_EQ(Invoke(*device, "play"), 0);  // no handlers: nothing to do
    ASSERT_TRUE(log.Listen(*device, "onstop"));
    EXPECT_EQ(Invoke(*device, "play"), 0);
    EXPECT_EQ(log.Names(), "onstop") << "onstop does not need onplay";
    log.events.clear();
    ASSERT_TRUE(log.Listen(*device, "onplay"));
    device->SetActive(0);
    EXPECT_EQ(Invoke(*device, "play"), 0);
    EXPECT_EQ(Invoke(*device, "playAsync"), 0);
    EXPECT_EQ(log.Names(), "");
}

// An onplay listener that switches the sound off.
class SwitchOff : public Cy_Object {
public:
    explicit SwitchOff(Cy_Sound& sound) : m_sound(sound) {}
    int32_t OnEvent(const Cy_Object*, Cy_Object*)
    {
        m_sound.SetActive(0);
        return 1;
    }

private:
    Cy_Sound& m_sound;
};

// onstop asks the flag again: switched off by onplay, it does not fire.
TEST_F(SoundTest, OnStopAsksTheFlagAgain)
{
    if (!Start())
        return;
    Cy_Variant value;
    ASSERT_EQ(device->GetProperty(Cy_XString("onplay"), value), 0);
    auto* onplay = dynamic_cast<Cy_EventObject*>(value.Deref().GetObjectRaw());
    ASSERT_NE(onplay, nullptr);
    Cy_ObjectPtrT<SwitchOff> switchOff = new SwitchOff(*device);
    ASSERT_GE(onplay->AddHandler(switchOff.Get(), static_cast<CY_EVENT_HANDLER>(&SwitchOff::OnEvent)), 0);
    ASSERT_TRUE(log.Listen(*device, "onplay"));
    ASSERT_TRUE(log.Listen(*device, "onstop"));
    EXPECT_EQ(Invoke(*device, "play"), 0);
    EXPECT_EQ(log.Names(), "onplay");
    EXPECT_EQ(device->GetActive(), 0);
}

// load takes the first argument's text (more are ignored) and fires
// nothing; url writes reach the device record too.
TEST_F(SoundTest, LoadAndUrl)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*device, "onload"));
    EXPECT_EQ(Invoke(*device, "load", {TextValue("a.wav"), TextValue("b.wav")}), 0);
    EXPECT_EQ(Read(*device, "url"), "a.wav");
    ASSERT_NE(device->GetDevice(), nullptr);
    EXPECT_EQ(device_test::Text(device->GetDevice()->url), "a.wav");
    EXPECT_EQ(Invoke(*device, "load", {Cy_Variant(int32_t(12))}), 0);
    EXPECT_EQ(Read(*device, "url"), "12");
    EXPECT_EQ(Invoke(*device, "load"), kMissingArgument);
    EXPECT_EQ(Read(*device, "url"), "12");
    EXPECT_EQ(Write(*device, "url", TextValue("http://host/ding.mp3")), 0);
    EXPECT_EQ(device_test::Text(device->GetDevice()->url), "http://host/ding.mp3");
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

TEST_F(SoundTest, HiddenRowsHoldNothing)
{
    if (!Start())
        return;
    for (const char* name : {"source", "level", "size"}) {
        EXPECT_EQ(Write(*device, name, TextValue("x")), 0) << name;
        Cy_Variant value;
        EXPECT_EQ(device->GetProperty(Cy_XString(name), value), 0) << name;
        EXPECT_TRUE(value.Deref().IsEmpty()) << name;
        const _MAP_OBJPROP_INFO* row = device->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->info.flags & 0x80u, 0x80u) << name;
    }
}

// From a script: the handlers run before play returns to it.
TEST_F(SoundTest, AScriptSeesBothEventsBeforePlayReturns)
{
    if (!Start("var seen = '';"
               "function on_play(obj, e) { seen += 'play;'; }"
               "function on_stop(obj, e) { seen += 'stop;'; }"
               "function run() {"
               "  d.addEventHandler('onplay', on_play, this);"
               "  d.addEventHandler('onstop', on_stop, this);"
               "  d.load('ding.wav');"
               "  d.play();"
               "  return seen + d.url;"
               "}"))
        return;
    EXPECT_EQ(app.Call("run"), "play;stop;ding.wav");
}

// Sound's rows: category 19, the three hidden value rows and the two
// hidden events, playAsync's last design integer; no message map.
TEST(SoundRows, DescribeTheUrlEventsAndMethods)
{
    Cy_ObjectPtrT<Cy_Sound> sound = new Cy_Sound;
    const device_test::PropRowExpected rows[] = {
        {"url", 1, "Sound Url Property", "", nullptr, 0, 19, true},
        {"source", 1, "Sound Source Property", "", nullptr, 0x80, 19, true},
        {"level", 0, "Sound Level Property", "", nullptr, 0x80, 19, true},
        {"size", 0, "Sound Size Property", "", nullptr, 0x80, 19, true},
        device_test::EventRowExpected("onplay", "onplay(obj:Object, e:lumetra.SoundEventInfo)"),
        device_test::EventRowExpected("onstop", "onstop(obj:Object, e:lumetra.SoundEventInfo)"),
        device_test::EventRowExpected("onload", "onload(obj:Object, e:lumetra.SoundEventInfo)", 0x80),
        device_test::EventRowExpected("onerror", "onerror(obj:Object, e:lumetra.SoundErrorEventInfo)", 0x80),
    };
    device_test::ExpectPropRows(*sound, rows);
    const device_test::MethodRowExpected methods[] = {
        {"play", 0, "play()"},
        {"load", 1, "load(strUrl)"},
        {"playAsync", 0, "playAsync()", 128},
    };
    device_test::ExpectMethodRows(*sound, methods);
    for (int32_t number : {3911, 3931, 3932})
        EXPECT_EQ(device_test::MessageEvent(*sound, number), "") << number;
}

}  // namespace
