// The device objects end to end, headless: an application loads the
// library through its type definition, a form declares one object of
// every device class, and its onload script listens to their events and
// makes every request. On a desktop the requests complete by themselves
// once the script has returned; under "-MM" they post nothing, and the
// test poster completes them with each class's value list, as a mobile
// host would. Both event logs must equal the tables below.
#include "tests/EndToEnd/DeviceFormScene.h"
#include "tests/Support/DeviceApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device_test::SceneListener;
using device_test::SceneRequest;

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// The handlers the onload attaches, and what each log line records.
const std::vector<SceneListener> kListeners = {
    {"sound", "onplay", {}},
    {"sound", "onstop", {}},
    {"vibrator", "onplay", {}},
    {"vibrator", "onstop", {}},
    {"vibrator", "onerror", {"e.statuscode", "e.errormsg"}},
};

// The requests the onload makes, in order.
const std::vector<SceneRequest> kRequests = {
    {"sound.load(\"ding.wav\")"},
    {"sound.play()"},
    {"sound.url"},
    {"vibrator.play()"},
    {"vibrator.stop()"},
    {"vibrator.hasVibrator()"},
};

// Their answers: the same in both modes.
const std::vector<const char*> kAnswers = {
    "sound.load(\"ding.wav\")=undefined",
    "sound.play()=undefined",
    "sound.url=ding.wav",
    "vibrator.play()=undefined",
    "vibrator.stop()=undefined",
    "vibrator.hasVibrator()=false",
};

// The desktop log: the sound fires inside its call, the posted requests
// complete after the script returned, in the order they were made.
const std::vector<const char*> kDesktopLog = {
    "sound.onplay",
    "sound.onstop",
    "vibrator.onplay",
    "vibrator.onstop",
};

// What the test poster sends in mobile mode: the target's id, the
// message number and the values after the target.
struct Posting {
    const char* id;
    int32_t number;
    std::vector<Cy_Variant> values;
};

const std::vector<Posting> kPostings = {
    {"vibrator", 3911, {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(0)), Text("100,100")}},
    {"vibrator", 3912, {}},
    {"vibrator", 3913, {Cy_Variant(int32_t(1101)), Text("text")}},
};

// The mobile log: the sound does not look at the mode; every other event
// comes from the poster, in posting order.
const std::vector<const char*> kMobileLog = {
    "sound.onplay",
    "sound.onstop",
    "vibrator.onplay",
    "vibrator.onstop",
    "vibrator.onerror e.statuscode=1101 e.errormsg=text",
};

class DeviceEndToEnd : public ::testing::Test {
protected:
    // Builds the scene's form; its onload runs the requests.
    bool BuildScene()
    {
        if (!device_test::StartOrSkip(app))
            return false;
        const std::string script = device_test::SceneScript(kListeners, kRequests);
        form = app.Build(device_test::kSceneObjects, script, "onload=\"main_onload\"");
        return form != nullptr;
    }

    // Pumps until the event log has lines lines (bounded), then once more,
    // so that a firing beyond the table shows; the log.
    std::string EventsAfter(size_t lines)
    {
        (void)app.PumpUntil([&] { return device_test::LineCount(app.Call("events")) >= lines; });
        app.PumpPending();
        return app.Call("events");
    }

    device_test::DeviceApplication app;
    Cy_FormBase* form = nullptr;
};

TEST_F(DeviceEndToEnd, OnADesktopEveryRequestCompletesAfterTheScript)
{
    if (!BuildScene())
        return;
    EXPECT_EQ(app.Call("requestAnswers"), device_test::Lines(kAnswers));
    // Only what fired inside the calls is there before the window runs.
    EXPECT_EQ(app.Call("events"), "sound.onplay\nsound.onstop\n");
    EXPECT_EQ(EventsAfter(kDesktopLog.size()), device_test::Lines(kDesktopLog));
}

TEST_F(DeviceEndToEnd, UnderMobileModeThePosterCompletesTheRequests)
{
    device_test::MobileMode mobile;
    if (!BuildScene())
        return;
    EXPECT_EQ(app.Call("requestAnswers"), device_test::Lines(kAnswers));
    app.PumpPending();
    EXPECT_EQ(app.Call("events"), "sound.onplay\nsound.onstop\n") << "the requests posted nothing";
    for (const Posting& posting : kPostings) {
        Cy_Object* target = form->GetInvisibleObject(Cy_XString(posting.id), 0);
        ASSERT_NE(target, nullptr) << posting.id;
        ASSERT_EQ(device_test::PostListToObject(app, target, posting.number, posting.values), 0)
            << posting.id << " " << posting.number;
    }
    EXPECT_EQ(EventsAfter(kMobileLog.size()), device_test::Lines(kMobileLog));
}

}  // namespace
