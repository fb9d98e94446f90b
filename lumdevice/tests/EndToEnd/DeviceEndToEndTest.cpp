// The device objects end to end, headless: an application loads the
// library through its type definition, a form declares one object of
// every device class, and its onload script listens to their events and
// makes every request. On a desktop the requests complete by themselves
// once the script has returned; under "-MM" they post nothing, and the
// test poster completes them with each class's value list, as a mobile
// host would. Both event logs must equal the tables below.
#include "tests/EndToEnd/DeviceFormScene.h"
#include "tests/Support/DeviceApplication.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using device_test::SceneListener;
using device_test::SceneRequest;

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Int(int32_t value)
{
    return Cy_Variant(value);
}

Cy_Variant Bytes(const char* bytes)
{
    Cy_Buffer buffer;
    EXPECT_TRUE(buffer.Append(reinterpret_cast<const unsigned char*>(bytes), int(std::strlen(bytes))));
    return Cy_Variant(buffer);
}

// A date-time value as a host posts a reading's time.
Cy_Variant When()
{
    Cy_Variant value;
    const Cy_DateTimePtr when = new Cy_DateTime(2026, 11, 31, 23, 59, 58, 7);
    value.SetDateTime(when.Get());
    return value;
}

// An empty variant array where a host should have put a scalar.
Cy_Variant NestedArray()
{
    Cy_Variant value;
    Cy_ObjectPtrT<Cy_VariantArrayObject> array = new Cy_VariantArrayObject;
    value.SetObject(array.Get(), 0);
    return value;
}

Cy_Variant IntArray(std::initializer_list<int32_t> values)
{
    Cy_ObjectPtrT<Cy_IntArrayObject> array = new Cy_IntArrayObject;
    for (const int32_t value : values)
        EXPECT_GE(array->Add(value), 0);
    Cy_Variant held;
    held.SetObject(array.Get(), 0);
    return held;
}

Cy_Variant TextArray(std::initializer_list<const char*> texts)
{
    Cy_ObjectPtrT<Cy_XStrArrayObject> array = new Cy_XStrArrayObject;
    for (const char* text : texts)
        EXPECT_GE(array->Add(Cy_XString(text)), 0);
    Cy_Variant held;
    held.SetObject(array.Get(), 0);
    return held;
}

Cy_Variant VariantArray(std::initializer_list<Cy_Variant> values)
{
    Cy_ObjectPtrT<Cy_VariantArrayObject> array = new Cy_VariantArrayObject;
    for (const Cy_Variant& value : values)
        EXPECT_GE(array->Add(value), 0);
    Cy_Variant held;
    held.SetObject(array.Get(), 0);
    return held;
}

// A 2 x 2 PNG, as a camera or a picker would hand over.
Cy_Buffer SmallPng()
{
    std::vector<unsigned char> pixels(2 * 2 * 4, 0xFF);
    Cy_Buffer png;
    Cy_ImageLoader::Startup();
    void* image = Cy_ImageLoader::LoadRawBitmapData(pixels.data(), 2, 2, 0);
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&png, image, CY_IMAGETYPE_PNG, 0, 96, 96, 100), 0);
    (void)Cy_ImageLoader::UnLoadImage(image);
    Cy_ImageLoader::Shutdown();
    return png;
}

// What the log records of an image property: whether it holds one.
#define IMAGE_OF(info) "image:" info " ? \"image\" : \"none\""

// What the test poster sends: the target's id, the message number and
// the values after the target.
struct Posting {
    const char* id;
    int32_t number;
    std::vector<Cy_Variant> values;
};

// The handlers the onload attaches, and what each log line records.
const std::vector<SceneListener> kListeners = {
    {"sound", "onplay", {}},
    {"sound", "onstop", {}},
    {"vibrator", "onplay", {}},
    {"vibrator", "onstop", {}},
    {"vibrator", "onerror", {"e.statuscode", "e.errormsg"}},
    {"camera", "oncapture", {"e.reason", "e.url", IMAGE_OF("e.imagedata"), "e.imagewidth", "e.imageheight"}},
    {"camera", "onerror", {"e.statuscode", "e.errormsg"}},
    {"picker", "onsuccess", {"e.imageurl", IMAGE_OF("e.imagedata")}},
    {"picker", "onerror", {"e.statuscode", "e.errormsg"}},
    {"accel", "onrecvsuccess", {"e.xpos", "e.ypos", "e.zpos", "e.accuracy"}},
    {"accel", "onrecverror", {"e.statuscode", "e.errormsg"}},
    {"network", "onrecvsuccess", {}},
    {"network", "onrecverror", {"e.statuscode", "e.errormsg"}},
    {"geo", "onrecvsuccess",
     {"latitude:e.coords ? e.coords.latitude : \"none\"", "dated:e.timestamp ? \"yes\" : \"no\"", "e.sourcetype"}},
    {"geo", "onrecverror", {"e.statuscode", "e.errormsg"}},
    {"extapi", "onsuccess", {"e.reason", "e.recvid", "e.recvdata"}},
    {"extapi", "onerror", {"e.statuscode", "e.errormsg"}},
    {"sms", "cansendmessage", {"e.smsid", "e.phonenumber", "e.message"}, "true"},
    {"sms", "onsendmessage", {"e.smsid", "e.phonenumber", "e.message"}},
    {"sms", "onrecvmessage", {"e.smsid", "e.phonenumber", "e.message"}},
    {"sms", "ondeletemessage", {"e.smsid", "e.phonenumber", "e.message"}},
    {"sms", "onerror", {"e.smsid", "e.phonenumber", "e.message", "e.statuscode", "e.errormsg"}},
    {"sms", "onreadmessagelist",
     {"count:e.smsmessages.length", "first:e.smsmessages.length ? e.smsmessages[0].phonenumber : \"none\""}},
    {"player", "onload", {"e.reason", "e.url", "e.currentpos"}},
    {"player", "onplay", {"e.reason", "e.url", "e.currentpos"}},
    {"player", "onplaying", {"e.reason", "e.url", "e.currentpos"}},
    {"player", "onstop", {"e.reason", "e.url", "e.currentpos"}},
    {"player", "onmovepos", {"e.reason", "e.url", "e.currentpos"}},
    {"player", "onerror", {"e.url", "e.currentpos", "e.statuscode", "e.errormsg"}},
    {"recorder", "onrecording", {"e.reason", "e.url", "e.currentpos"}},
    {"recorder", "onstop", {"e.reason", "e.url", "e.currentpos"}},
    {"recorder", "onerror", {"e.url", "e.currentpos", "e.statuscode", "e.errormsg"}},
    {"contacts", "onsuccess",
     {"count:e.contacts.length", "e.reason",
      "first:e.contacts.length ? e.contacts[0].uniqueid + \" \" + e.contacts[0].nickname : \"none\""}},
    {"contacts", "onerror", {"e.statuscode", "e.errormsg"}},
};

// The requests the onload makes, in order, with their answers on a
// desktop and under "-MM".
const std::vector<SceneRequest> kRequests = {
    {"sound.load(\"ding.wav\")", "undefined", "undefined"},
    {"sound.play()", "undefined", "undefined"},
    {"sound.url", "ding.wav", "ding.wav"},
    {"vibrator.play()", "undefined", "undefined"},
    {"vibrator.stop()", "undefined", "undefined"},
    {"vibrator.hasVibrator()", "false", "false"},
    {"camera.takePicture()", "undefined", "undefined"},
    {"picker.open(0)", "true", "undefined"},
    {"picker.open(1, 0)", "true", "undefined"},
    {"accel.getCurrentAcceleration(0)", "true", "undefined"},
    {"accel.watchStart(3, 200)", "true", "undefined"},
    {"accel.watchStop()", "undefined", "undefined"},
    {"network.isReachable(\"example.org\")", "true", "true"},
    {"network.watchStart(86400000)", "true", "true"},
    {"network.watchStop()", "undefined", "undefined"},
    {"network.availabletype", "NONE", "NONE"},
    {"geo.getCurrentPosition(0, 200)", "true", "true"},
    {"geo.watchStart(4, 86400000)", "true", "true"},
    {"geo.getCurrentPosition(5, 1000)", "false", "false"},
    {"geo.watchStop()", "undefined", "undefined"},
    {"extapi.isAccessable(\"app\")", "true", "undefined"},
    {"extapi.execExtAPI(\"recv\", \"app\", \"api\")", "true", "undefined"},
    {"extapi.execExtAPI(\"recv\", \"app\", \"api\", 7)", "false", "undefined"},
    {"vibrator.play(1)", "thrown", "thrown"},
    {"sms.phonenumber = \"+82-10-1234\"", "+82-10-1234", "+82-10-1234"},
    {"sms.sendMessage(\" 0101234 \", \"hi\")", "true", "true"},
    {"sms.phonenumber", " 0101234 ", " 0101234 "},
    {"sms.recvStart()", "undefined", "undefined"},
    {"sms.readMessageList()", "undefined", "undefined"},
    {"sms.deleteMessage(7)", "true", "true"},
    {"sms.deleteMessage(0)", "false", "false"},
    {"player.load(\" a.mp3 \")", "true", "undefined"},
    {"player.play(200)", "true", "undefined"},
    {"player.play()", "undefined", "undefined"},
    {"player.movePos(0)", "true", "undefined"},
    {"player.stop()", "undefined", "undefined"},
    {"player.reason", "5", "undefined"},
    {"recorder.audioformat = \"WB\"", "WB", "WB"},
    {"recorder.samplerate", "16000", "16000"},
    {"recorder.recordingStart()", "undefined", "undefined"},
    {"recorder.pause()", "undefined", "undefined"},
    {"contacts.query(\"name\", -1)", "true", "true"},
    {"contacts.append(1)", "false", "false"},
    // Its code -1 is raised as a script error that no try catches: the
    // script ends here and notes no answer.
    {"phone.makeCall(\"0101234\")", nullptr, nullptr},
};

// The desktop log: the sound fires inside its call, the posted requests
// complete after the script returned, in the order they were made, with
// the infos' defaults. The position request carries the object's own
// coords (nothing has set them: no position source here) and the time of
// the call; source type 0 has no name.
const std::vector<const char*> kDesktopLog = {
    "sound.onplay",
    "sound.onstop",
    "vibrator.onplay",
    "vibrator.onstop",
    "camera.oncapture e.reason=0 e.url= image=none e.imagewidth=0 e.imageheight=0",
    "picker.onsuccess e.imageurl= image=none",
    "picker.onsuccess e.imageurl= image=none",
    "accel.onrecvsuccess e.xpos=0 e.ypos=0 e.zpos=0 e.accuracy=0",
    "accel.onrecvsuccess e.xpos=0 e.ypos=0 e.zpos=0 e.accuracy=0",
    "network.onrecvsuccess",
    "network.onrecvsuccess",
    "geo.onrecvsuccess latitude=NaN dated=yes e.sourcetype=",
    "geo.onrecvsuccess latitude=NaN dated=yes e.sourcetype=",
    "extapi.onsuccess e.reason=0 e.recvid= e.recvdata=",
    "extapi.onsuccess e.reason=0 e.recvid= e.recvdata=",
    "extapi.onsuccess e.reason=0 e.recvid= e.recvdata=",
    // A desktop send carries the number and text it was given, untrimmed;
    // the check event goes first.
    "sms.cansendmessage e.smsid=-1 e.phonenumber= 0101234  e.message=hi",
    "sms.onsendmessage e.smsid=-1 e.phonenumber= 0101234  e.message=hi",
    "sms.onrecvmessage e.smsid=-1 e.phonenumber= 0101234  e.message=hi",
    "sms.onreadmessagelist count=0 first=none",
    "sms.ondeletemessage e.smsid=-1 e.phonenumber= e.message=",
    "player.onload e.reason=0 e.url= e.currentpos=0",
    "player.onplay e.reason=0 e.url= e.currentpos=0",
    "player.onplay e.reason=0 e.url= e.currentpos=0",
    "player.onmovepos e.reason=0 e.url= e.currentpos=0",
    "player.onstop e.reason=0 e.url= e.currentpos=0",
    "recorder.onstop e.reason=0 e.url= e.currentpos=0",
};

// What the test poster sends on a desktop, once the requests' own
// completions are in: the values are not read (the infos keep their
// defaults: the SMS error info's smsid is 0, the message info's -1),
// except the texts of a received message, which a desktop takes too.
const std::vector<Posting> kDesktopPostings = {
    {"contacts", 3960, {Int(2), Text("ignored")}},
    {"contacts", 3961, {Int(1101), Text("text")}},
    {"sms", 3922, {Text("0109876"), Text("hello")}},
    {"sms", 3925, {Int(11), Text("010"), Text("bad"), Int(1101), Text("text")}},
    {"player", 3933, {Int(5), Text("a.mp3"), Int(1000)}},
};

const std::vector<const char*> kDesktopPostedLog = {
    "contacts.onsuccess count=0 e.reason=0 first=none",
    "contacts.onerror e.statuscode=0 e.errormsg=",
    "sms.onrecvmessage e.smsid=-1 e.phonenumber=0109876 e.message=hello",
    "sms.onerror e.smsid=0 e.phonenumber= e.message= e.statuscode=0 e.errormsg=",
    "player.onplaying e.reason=0 e.url= e.currentpos=0",
};

std::vector<Posting> Postings()
{
    const Cy_Buffer png = SmallPng();
    const Cy_Variant pngBytes(png);
    const Cy_Variant pngLength = Int(png.GetLength());
    return {
        {"vibrator", 3911, {Int(1), Int(0), Text("100,100")}},
        {"vibrator", 3912, {}},
        {"vibrator", 3913, {Int(1101), Text("text")}},
        // Four values and six: both shapes a host may send.
        {"camera", 3891, {Int(0), Text("file:///a.png"), pngLength, pngBytes}},
        {"camera", 3891, {Int(0), Text("file:///b.png"), pngLength, pngBytes, Int(640), Int(480)}},
        {"camera", 3891, {Int(0), Text("file:///c.png"), Int(9), Bytes("not a png")}},
        {"camera", 3891, {Int(0), Text("file:///d.png"), pngLength, Int(0x10000)}},
        {"camera", 3892, {Int(1101), Text("text")}},
        {"picker", 3881, {Text("file:///e.png"), pngLength, pngBytes}},
        {"picker", 3881, {Text("file:///f.png"), Int(4), Bytes("junk")}},
        {"picker", 3882, {Int(1101), Text("text")}},
        {"accel", 3940, {Int(1), Int(2), Int(3), When(), Int(2)}},
        {"accel", 3940, {NestedArray(), Int(2), Int(3), When(), Int(2)}},
        {"accel", 3941, {Int(1101), Text("text")}},
        {"network", 3901, {Int(2), When()}},
        {"network", 3902, {Int(1101), Text("text")}},
        {"network", 3902, {Int(1101)}},
        {"geo", 3871, {Text("37.5 127.25 30 90 1.5 10 5"), When(), Int(2)}},
        {"geo", 3871, {Text("1 2 3 4 5 6 7"), When()}},
        {"geo", 3872, {Int(4002), Text("ignored")}},
        {"geo", 3872, {Int(4005), Text("ignored")}},
        {"extapi", 3990, {Int(3), Text("recv"), Text("data")}},
        {"extapi", 3991, {Int(1101), Text("text")}},
        {"extapi", 3992, {Int(1102), Text("other")}},
        {"sms", 3921, {Int(7), Text("0101234"), Text("hello")}},
        {"sms", 3922, {Int(8), Text("+82-10"), Text("hi")}},
        {"sms", 3923, {Int(9), Text("010"), Text("check")}},
        {"sms", 3924, {Int(10), Text("010"), Text("gone")}},
        {"sms", 3924, {Int(10), Text("010")}},
        {"sms", 3925, {Int(11), Text("010"), Text("bad"), Int(1101), Text("text")}},
        {"sms", 3926, {Int(2), IntArray({1, 2}), TextArray({"010", "011"}), TextArray({"a", "b"}), IntArray({1, 2}),
                       VariantArray({When(), When()})}},
        {"sms", 3926, {Int(2), Int(0x10000), Int(0x20000), Int(0), Int(0), Int(0)}},
        {"player", 3931, {Int(0), Text("a.mp3"), Int(0)}},
        {"player", 3933, {Int(5), Text("a.mp3"), Int(1000)}},
        {"player", 3935, {Text("a.mp3"), Int(7), Int(1101), Text("text")}},
        {"recorder", 3950, {Int(1), Text("r.wav"), Int(20)}},
        {"recorder", 3952, {Text("r.wav"), Int(20), Int(1101), Text("text")}},
        {"contacts", 3960,
         {Int(2), IntArray({11, 12}), TextArray({"Ann Lee", "Lee", "Ann", "", "", "", "Bo Kim", "Kim", "Bo", "", "", ""}),
          TextArray({"annie", "bo"}), Cy_Variant(), TextArray({"n1", "n2"}), Cy_Variant(), Cy_Variant(), Cy_Variant(),
          Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(),
          Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(), Cy_Variant(), Int(7)}},
        // Addresses where arrays belong: nothing is built, the event fires.
        {"contacts", 3960, {Int(2), Int(0x10000), Int(0x20000)}},
        {"contacts", 3961, {Int(1101), Text("text")}},
    };
}

// The mobile log: the sound does not look at the mode; every other event
// comes from the poster, in posting order. A list of the wrong shape
// leaves the defaults and still fires once.
const std::vector<const char*> kMobileLog = {
    "sound.onplay",
    "sound.onstop",
    "vibrator.onplay",
    "vibrator.onstop",
    "vibrator.onerror e.statuscode=1101 e.errormsg=text",
    "camera.oncapture e.reason=0 e.url=file:///a.png image=image e.imagewidth=0 e.imageheight=0",
    "camera.oncapture e.reason=0 e.url=file:///b.png image=image e.imagewidth=640 e.imageheight=480",
    "camera.oncapture e.reason=0 e.url=file:///c.png image=none e.imagewidth=0 e.imageheight=0",
    "camera.oncapture e.reason=0 e.url= image=none e.imagewidth=0 e.imageheight=0",
    "camera.onerror e.statuscode=1101 e.errormsg=text",
    "picker.onsuccess e.imageurl=file:///e.png image=image",
    "picker.onsuccess e.imageurl=file:///f.png image=none",
    "picker.onerror e.statuscode=1101 e.errormsg=text",
    "accel.onrecvsuccess e.xpos=1 e.ypos=2 e.zpos=3 e.accuracy=2",
    "accel.onrecvsuccess e.xpos=0 e.ypos=0 e.zpos=0 e.accuracy=0",
    "accel.onrecverror e.statuscode=1101 e.errormsg=text",
    "network.onrecvsuccess",
    "network.onrecverror e.statuscode=1101 e.errormsg=text",
    "network.onrecverror e.statuscode=0 e.errormsg=",
    "geo.onrecvsuccess latitude=37.5 dated=yes e.sourcetype=WPS",
    "geo.onrecvsuccess latitude=none dated=no e.sourcetype=",
    "geo.onrecverror e.statuscode=4002 e.errormsg=Time out",
    "geo.onrecverror e.statuscode=4000 e.errormsg=Unknown error",
    "extapi.onsuccess e.reason=3 e.recvid=recv e.recvdata=data",
    "extapi.onerror e.statuscode=1101 e.errormsg=text",
    "extapi.onerror e.statuscode=1102 e.errormsg=other",
    "sms.onsendmessage e.smsid=7 e.phonenumber=0101234 e.message=hello",
    "sms.onrecvmessage e.smsid=8 e.phonenumber=+82-10 e.message=hi",
    "sms.cansendmessage e.smsid=9 e.phonenumber=010 e.message=check",
    "sms.onsendmessage e.smsid=9 e.phonenumber=010 e.message=check",
    "sms.ondeletemessage e.smsid=10 e.phonenumber=010 e.message=gone",
    "sms.ondeletemessage e.smsid=-1 e.phonenumber= e.message=",
    "sms.onerror e.smsid=11 e.phonenumber=010 e.message=bad e.statuscode=1101 e.errormsg=text",
    "sms.onreadmessagelist count=2 first=010",
    "sms.onreadmessagelist count=0 first=none",
    "player.onload e.reason=0 e.url=a.mp3 e.currentpos=0",
    "player.onplaying e.reason=5 e.url=a.mp3 e.currentpos=1000",
    "player.onerror e.url=a.mp3 e.currentpos=7 e.statuscode=1101 e.errormsg=text",
    "recorder.onrecording e.reason=1 e.url=r.wav e.currentpos=20",
    "recorder.onerror e.url=r.wav e.currentpos=20 e.statuscode=1101 e.errormsg=text",
    "contacts.onsuccess count=2 e.reason=7 first=11 annie",
    "contacts.onsuccess count=0 e.reason=0 first=none",
    "contacts.onerror e.statuscode=1101 e.errormsg=text",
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

    // Posts every row through the test poster.
    bool PostAll(const std::vector<Posting>& postings)
    {
        for (const Posting& posting : postings) {
            Cy_Object* target = form->GetInvisibleObject(Cy_XString(posting.id), 0);
            if (!target || device_test::PostListToObject(app, target, posting.number, posting.values) != 0) {
                ADD_FAILURE() << "could not post " << posting.number << " to " << posting.id;
                return false;
            }
        }
        return true;
    }

    device_test::DeviceApplication app;
    Cy_FormBase* form = nullptr;
};

TEST_F(DeviceEndToEnd, OnADesktopEveryRequestCompletesAfterTheScript)
{
    if (!BuildScene())
        return;
    EXPECT_EQ(app.Call("requestAnswers"), device_test::ExpectedAnswers(kRequests, false));
    // Only what fired inside the calls is there before the window runs.
    EXPECT_EQ(app.Call("events"), "sound.onplay\nsound.onstop\n");
    EXPECT_EQ(EventsAfter(kDesktopLog.size()), device_test::Lines(kDesktopLog));

    ASSERT_TRUE(PostAll(kDesktopPostings));
    std::vector<const char*> all = kDesktopLog;
    all.insert(all.end(), kDesktopPostedLog.begin(), kDesktopPostedLog.end());
    EXPECT_EQ(EventsAfter(all.size()), device_test::Lines(all));
}

TEST_F(DeviceEndToEnd, UnderMobileModeThePosterCompletesTheRequests)
{
    device_test::MobileMode mobile;
    if (!BuildScene())
        return;
    EXPECT_EQ(app.Call("requestAnswers"), device_test::ExpectedAnswers(kRequests, true));
    app.PumpPending();
    EXPECT_EQ(app.Call("events"), "sound.onplay\nsound.onstop\n") << "the requests posted nothing";
    ASSERT_TRUE(PostAll(Postings()));
    EXPECT_EQ(EventsAfter(kMobileLog.size()), device_test::Lines(kMobileLog));
}

}  // namespace
