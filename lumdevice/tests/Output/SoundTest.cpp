// The sound object: its play events fire inside the call, its url reaches
// the device record, and its hidden rows hold nothing.
#include "tests/Output/DeviceEventLog.h"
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

class SoundTest : public ::testing::Test {
protected:
    bool Start(const std::string& script = "")
    {
        if (!device_test::StartOrSkip(app))
            return false;
        Cy_FormBase* form = app.Build("<Sound id=\"s\"/>", script);
        sound = form ? device_test::ObjectOf<Cy_Sound>(*form, "s") : nullptr;
        if (!sound)
            ADD_FAILURE() << "the form holds no Cy_Sound";
        return sound != nullptr;
    }

    device_test::DeviceApplication app;
    device_test::EventLog log;
    Cy_Sound* sound = nullptr;
};

// play fires onplay, then onstop, before it returns; playAsync onplay
// alone; nothing is posted, and mobile mode changes nothing.
TEST_F(SoundTest, PlayFiresItsEventsInsideTheCall)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*sound, "onplay"));
    ASSERT_TRUE(log.Listen(*sound, "onstop"));
    Cy_Variant result;
    EXPECT_EQ(Invoke(*sound, "play", {TextValue("ignored"), Cy_Variant(int32_t(3))}, &result), 0);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(log.Names(), "onplay,onstop");
    EXPECT_EQ(log.events[0].sender, sound);
    EXPECT_NE(log.Info<Cy_SoundEventInfo>(0), nullptr);
    EXPECT_NE(log.Info<Cy_SoundEventInfo>(1), nullptr);
    EXPECT_NE(log.events[0].info.Get(), log.events[1].info.Get()) << "each event has its own info";

    log.events.clear();
    EXPECT_EQ(Invoke(*sound, "playAsync"), 0);
    EXPECT_EQ(log.Names(), "onplay");

    log.events.clear();
    {
        device_test::MobileMode mobile;
        EXPECT_EQ(Invoke(*sound, "play"), 0);
    }
    EXPECT_EQ(log.Names(), "onplay,onstop");
    EXPECT_EQ(app.PumpPending(), 0) << "nothing was posted";
}

TEST_F(SoundTest, NothingFiresWhileSwitchedOffOrWithoutHandlers)
{
    if (!Start())
        return;
    EXPECT_EQ(Invoke(*sound, "play"), 0);  // no handlers: nothing to do
    ASSERT_TRUE(log.Listen(*sound, "onstop"));
    EXPECT_EQ(Invoke(*sound, "play"), 0);
    EXPECT_EQ(log.Names(), "onstop") << "onstop does not need onplay";
    log.events.clear();
    ASSERT_TRUE(log.Listen(*sound, "onplay"));
    sound->SetActive(0);
    EXPECT_EQ(Invoke(*sound, "play"), 0);
    EXPECT_EQ(Invoke(*sound, "playAsync"), 0);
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
    ASSERT_EQ(sound->GetProperty(Cy_XString("onplay"), value), 0);
    auto* onplay = dynamic_cast<Cy_EventObject*>(value.Deref().GetObjectRaw());
    ASSERT_NE(onplay, nullptr);
    Cy_ObjectPtrT<SwitchOff> switchOff = new SwitchOff(*sound);
    ASSERT_GE(onplay->AddHandler(switchOff.Get(), static_cast<CY_EVENT_HANDLER>(&SwitchOff::OnEvent)), 0);
    ASSERT_TRUE(log.Listen(*sound, "onplay"));
    ASSERT_TRUE(log.Listen(*sound, "onstop"));
    EXPECT_EQ(Invoke(*sound, "play"), 0);
    EXPECT_EQ(log.Names(), "onplay");
    EXPECT_EQ(sound->GetActive(), 0);
}

// load takes the first argument's text (more are ignored) and fires
// nothing; url writes reach the device record too.
TEST_F(SoundTest, LoadAndUrl)
{
    if (!Start())
        return;
    ASSERT_TRUE(log.Listen(*sound, "onload"));
    EXPECT_EQ(Invoke(*sound, "load", {TextValue("a.wav"), TextValue("b.wav")}), 0);
    EXPECT_EQ(Read(*sound, "url"), "a.wav");
    ASSERT_NE(sound->GetDevice(), nullptr);
    EXPECT_EQ(device_test::Text(sound->GetDevice()->url), "a.wav");
    EXPECT_EQ(Invoke(*sound, "load", {Cy_Variant(int32_t(12))}), 0);
    EXPECT_EQ(Read(*sound, "url"), "12");
    EXPECT_EQ(Invoke(*sound, "load"), kMissingArgument);
    EXPECT_EQ(Read(*sound, "url"), "12");
    EXPECT_EQ(Write(*sound, "url", TextValue("http://host/ding.mp3")), 0);
    EXPECT_EQ(device_test::Text(sound->GetDevice()->url), "http://host/ding.mp3");
    app.PumpPending();
    EXPECT_EQ(log.Names(), "");
}

TEST_F(SoundTest, HiddenRowsHoldNothing)
{
    if (!Start())
        return;
    for (const char* name : {"source", "level", "size"}) {
        EXPECT_EQ(Write(*sound, name, TextValue("x")), 0) << name;
        Cy_Variant value;
        EXPECT_EQ(sound->GetProperty(Cy_XString(name), value), 0) << name;
        EXPECT_TRUE(value.Deref().IsEmpty()) << name;
        const _MAP_OBJPROP_INFO* row = sound->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->info.flags & 0x80u, 0x80u) << name;
    }
}

// From a script: the handlers run before play returns to it.
TEST_F(SoundTest, AScriptSeesBothEventsBeforePlayReturns)
{
    ASSERT_TRUE(Start("var seen = '';"
                      "function on_play(obj, e) { seen += 'play;'; }"
                      "function on_stop(obj, e) { seen += 'stop;'; }"
                      "function run() {"
                      "  s.addEventHandler('onplay', on_play, this);"
                      "  s.addEventHandler('onstop', on_stop, this);"
                      "  s.load('ding.wav');"
                      "  s.play();"
                      "  return seen + s.url;"
                      "}"));
    EXPECT_EQ(app.Call("run"), "play;stop;ding.wav");
}

// Sound's rows: category 19, the three hidden value rows and the two
// hidden events, playAsync's last design integer; no message map.
TEST(SoundRows, DescribeTheUrlEventsAndMethods)
{
    Cy_ObjectPtrT<Cy_Sound> sound = new Cy_Sound;
    const device_test::PropRowSpec rows[] = {
        {"url", 1, "Sound Url Property", "", nullptr, 0, 19, true},
        {"source", 1, "Sound Source Property", "", nullptr, 0x80, 19, true},
        {"level", 0, "Sound Level Property", "", nullptr, 0x80, 19, true},
        {"size", 0, "Sound Size Property", "", nullptr, 0x80, 19, true},
        device_test::EventRowSpec("onplay", "onplay(obj:Object, e:lumetra.SoundEventInfo)"),
        device_test::EventRowSpec("onstop", "onstop(obj:Object, e:lumetra.SoundEventInfo)"),
        device_test::EventRowSpec("onload", "onload(obj:Object, e:lumetra.SoundEventInfo)", 0x80),
        device_test::EventRowSpec("onerror", "onerror(obj:Object, e:lumetra.SoundErrorEventInfo)", 0x80),
    };
    device_test::ExpectPropRows(*sound, rows);
    const device_test::MethodRowSpec methods[] = {
        {"play", 0, "play()"},
        {"load", 1, "load(strUrl)"},
        {"playAsync", 0, "playAsync()", 128},
    };
    device_test::ExpectMethodRows(*sound, methods);
    for (int32_t number : {3911, 3931, 3932})
        EXPECT_EQ(device_test::MessageEvent(*sound, number), "") << number;
}

}  // namespace
