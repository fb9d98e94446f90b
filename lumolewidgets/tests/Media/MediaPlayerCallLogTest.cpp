// What the media player asks of its control for each script access, and
// what the script gets back: one table of cases over the control's call
// log, each on a fresh form with the control's log emptied after
// creation. Every operation reaches the player, then its controls and
// settings ("controls?", "settings?"); failing members stop the operation
// and their code, or the code the rows give for that failure, is the
// answer.
#include "tests/Media/MediaScene.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using media_scene::MediaScene;
using media_test::MediaItemShape;
using media_test::MediaTestControl;

constexpr int32_t kNoInterface = int32_t(0x8500012bu);
constexpr int32_t kStretchFailed = int32_t(0x85000002u);
constexpr int32_t kFail = int32_t(0x80004005u);
// What a read that leaves its value alone shows.
constexpr const char* kUnset = "(unset)";

struct Step {
    enum Kind { Set, Get, Call, Poke } kind;
    const char* name = "";
    const char* text = "";
    int32_t code = 0;
    // Poke: changes the control between steps (as it would by itself).
    std::function<void(MediaTestControl&)> poke {};
};

Step Set(const char* name, const char* text, int32_t code = 0)
{
    return {Step::Set, name, text, code};
}
// value: the value read as text (kUnset when left alone).
Step Get(const char* name, const char* value, int32_t code = 0)
{
    return {Step::Get, name, value, code};
}
Step Call(const char* name, int32_t code = 0)
{
    return {Step::Call, name, "", code};
}
Step Poke(std::function<void(MediaTestControl&)> poke)
{
    return {Step::Poke, "", "", 0, std::move(poke)};
}
Step Fail(const char* member, HRESULT code = E_FAIL)
{
    return Poke([member, code](MediaTestControl& c) { c.failing[member] = code; });
}
Step Open(MediaItemShape shape = {})
{
    return Poke([shape](MediaTestControl& c) { c.OpenItem(shape); });
}

struct MediaCase {
    const char* title;
    std::vector<Step> steps;
    std::vector<std::string> log;
};

const std::vector<MediaCase>& Cases()
{
    static const std::vector<MediaCase> cases = {
        {"ScreenModeMiniInAnyCase",
         {Set("screenmode", "MINI"), Get("screenmode", "MINI")},
         {"controls?", "settings?", "controls?", "settings?", "uiMode=mini", "controls?", "settings?"}},
        {"ScreenModeFull", {Set("screenmode", "Full")}, {"controls?", "settings?", "controls?", "settings?", "uiMode=full"}},
        {"ScreenModeUnknownIsInvisible",
         {Set("screenmode", "large"), Get("screenmode", "large")},
         {"controls?", "settings?", "controls?", "settings?", "uiMode=invisible", "controls?", "settings?"}},
        // Only the controls decide for the screen mode.
        {"ScreenModeWithoutSettings",
         {Fail("settings"), Set("screenmode", "none")},
         {"controls?", "settings?", "controls?", "settings?", "uiMode=none"}},
        {"ScreenModeWithoutControls", {Fail("controls"), Set("screenmode", "mini", kNoInterface)}, {"controls?", "settings?"}},
        {"EmptyUrlIsKeptAndOpensNothing", {Set("url", ""), Get("url", "")}, {}},
        {"UrlOpensStoppedByDefault",
         {Set("url", "http://host/app/clip.ogv"), Get("url", "http://host/app/clip.ogv")},
         {"controls?", "settings?", "uiMode=none", "controls?", "settings?", "enableContextMenu=false",
          "URL=http://host/app/clip.ogv", "stop()", "stretchToFit=true", "newMedia(http://host/app/clip.ogv)"}},
        // The player gets the canonical form; the url reads as given.
        {"UrlIsCanonicalised",
         {Set("url", "HTTP://Host/app/./a b.ogv?q=a b"), Get("url", "HTTP://Host/app/./a b.ogv?q=a b")},
         {"controls?", "settings?", "uiMode=none", "controls?", "settings?", "enableContextMenu=false",
          "URL=http://host/app/a%20b.ogv?q=a b", "stop()", "stretchToFit=true", "newMedia(http://host/app/a%20b.ogv?q=a b)"}},
        {"UrlPlaysWithStartMode",
         {Set("startmode", "TRUE"), Get("startmode", "true"), Set("screenmode", "mini"), Poke([](MediaTestControl& c) {
              c.mediaLog.clear();
          }),
          Set("url", "http://host/app/clip.ogv")},
         {"controls?", "settings?", "uiMode=mini", "controls?", "settings?", "enableContextMenu=false",
          "URL=http://host/app/clip.ogv", "play()", "stretchToFit=true", "newMedia(http://host/app/clip.ogv)"}},
        {"UrlStopsAtAFailedContextMenu",
         {Fail("enableContextMenu"), Set("url", "http://host/a.ogv", kNoInterface)},
         {"controls?", "settings?", "uiMode=none", "controls?", "settings?", "enableContextMenu=false"}},
        {"UrlStopsAtAFailedStop",
         {Fail("stop"), Set("url", "http://host/a.ogv", kFail)},
         {"controls?", "settings?", "uiMode=none", "controls?", "settings?", "enableContextMenu=false",
          "URL=http://host/a.ogv", "stop()"}},
        {"UrlStopsAtAFailedStretch",
         {Fail("stretchToFit"), Set("url", "http://host/a.ogv", kStretchFailed)},
         {"controls?", "settings?", "uiMode=none", "controls?", "settings?", "enableContextMenu=false",
          "URL=http://host/a.ogv", "stop()", "stretchToFit=true"}},
        // The URL's own failure and the media's are not looked at.
        {"UrlGoesOnPastAFailedUrlPut",
         {Fail("URL"), Fail("newMedia"), Set("url", "http://host/a.ogv")},
         {"controls?", "settings?", "uiMode=none", "controls?", "settings?", "enableContextMenu=false",
          "URL=http://host/a.ogv", "stop()", "stretchToFit=true", "newMedia(http://host/a.ogv)"}},
        {"NoItemHasNoRatioNorSize",
         {Get("aspectratio", "Not media open.\n"), Get("size", "Not media open.\n")},
         {"controls?", "settings?", "currentItem?", "controls?", "settings?", "currentItem?"}},
        {"SizeOfAnItemWithoutUrlIsLeftAlone",
         {Open(), Get("size", kUnset)},
         {"controls?", "settings?", "currentItem?"}},
        {"SizeStopsAtAFailedItemRead",
         {Fail("currentItem"), Get("size", kUnset, kNoInterface)},
         {"controls?", "settings?", "currentItem?"}},
        {"RatioStopsAtAFailedWidth",
         {Open(), Fail("item.imageSourceWidth"), Get("aspectratio", kUnset, kFail)},
         {"controls?", "settings?", "currentItem?", "item.imageSourceHeight?", "item.imageSourceWidth?"}},
        {"DurationOfTheItem",
         {Open({640, 480, 2.5}), Get("duration", "2.5")},
         {"controls?", "settings?", "currentItem?", "item.duration?"}},
        {"DurationWithoutItem", {Get("duration", "0")}, {"controls?", "settings?", "currentItem?"}},
        {"ReadOnlyRowsIgnoreWrites",
         {Set("aspectratio", "1 : 1"), Set("size", "x"), Set("duration", "9"), Set("status", "playing")},
         {}},
        // No value is read; a write puts the windowed component's mode.
        {"WindowlessVideoIsNotWindowless",
         {Get("windowlessVideo", kUnset), Set("windowlessVideo", "true")},
         {"controls?", "settings?", "windowlessVideo=false"}},
        {"ToggleMuteTwiceRestores",
         {Call("togglemute"), Get("mute", "true"), Call("togglemute"), Get("mute", "false")},
         {"controls?", "settings?", "mute?", "mute=true", "controls?", "settings?", "mute?", "controls?", "settings?",
          "mute?", "mute=false", "controls?", "settings?", "mute?"}},
        {"ToggleMuteStopsAtAFailedRead",
         {Fail("mute"), Call("togglemute", kFail)},
         {"controls?", "settings?", "mute?"}},
        {"MuteOneIsTrue", {Set("mute", "1")}, {"controls?", "settings?", "mute=true"}},
        {"MuteOtherTextIsFalse", {Set("mute", "yes")}, {"controls?", "settings?", "mute=false"}},
        {"Volume",
         {Set("volumn", "30"), Get("volumn", "30")},
         {"controls?", "settings?", "volume=30", "controls?", "settings?", "volume?"}},
        {"RewindModeIsTheLoopMode",
         {Set("rewindmode", "true"), Get("rewindmode", "true"), Set("rewindmode", "false"), Get("rewindmode", "false")},
         {"controls?", "settings?", "setMode(loop,true)", "controls?", "settings?", "getMode(loop)", "controls?",
          "settings?", "setMode(loop,false)", "controls?", "settings?", "getMode(loop)"}},
        {"RewindModeStopsAtAFailedMode",
         {Fail("getMode"), Get("rewindmode", kUnset, kFail)},
         {"controls?", "settings?", "getMode(loop)"}},
        {"CurrentTime",
         {Set("currenttime", "12.5"), Get("currenttime", "12.5")},
         {"controls?", "settings?", "currentPosition=12.5", "controls?", "settings?", "currentPosition?"}},
        {"CurrentTimeWriteNeedsOnlyControls",
         {Fail("settings"), Set("currenttime", "4"), Get("currenttime", kUnset, kNoInterface)},
         {"controls?", "settings?", "currentPosition=4", "controls?", "settings?"}},
        {"StartModeStoresAndPutsAutoStart",
         {Set("startmode", "false"), Get("startmode", "false")},
         {"controls?", "settings?", "autoStart=false"}},
        {"StartModeWithoutSettingsStoresNothing",
         {Fail("settings"), Set("startmode", "true", kNoInterface), Get("startmode", "false")},
         {"controls?", "settings?"}},
        {"PlainMethods",
         {Call("play"), Call("pause"), Call("stop"), Call("rewind")},
         {"controls?", "settings?", "play()", "controls?", "settings?", "pause()", "controls?", "settings?", "stop()",
          "controls?", "settings?", "fastReverse()"}},
        {"MethodsWithoutSettings", {Fail("settings"), Call("play", kNoInterface)}, {"controls?", "settings?"}},
        {"FailedPlayAnswersItsCode", {Fail("play"), Call("play", kFail)}, {"controls?", "settings?", "play()"}},
        // A control that will not give IWMPPlayer4: every own member that
        // reaches the player answers 0x8500012b and asks nothing; the kept
        // texts of url and startmode still read.
        {"RefusedInterface",
         {Poke([](MediaTestControl& c) { c.refuseInterface = true; }), Set("screenmode", "mini", kNoInterface),
          Get("status", kUnset, kNoInterface), Call("play", kNoInterface), Set("url", "http://host/a.ogv", kNoInterface),
          Get("url", ""), Get("startmode", "false"), Get("duration", kUnset, kNoInterface)},
         {}},
    };
    return cases;
}

class MediaCallLog : public MediaScene, public ::testing::WithParamInterface<MediaCase> {};

TEST_P(MediaCallLog, AsksTheControl)
{
    Cy_MediaPlayer* player = BuildPlayer();
    ASSERT_NE(player, nullptr);
    MediaTestControl* control = PlayerOf(player);
    ASSERT_NE(control, nullptr);
    int index = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(index++) + " " + step.name);
        switch (step.kind) {
        case Step::Set:
            EXPECT_EQ(player->SetProperty(Cy_XString(step.name), Cy_Variant(Cy_XString(step.text))), step.code);
            break;
        case Step::Get: {
            Cy_Variant out {Cy_XString(kUnset)};
            EXPECT_EQ(player->GetProperty(Cy_XString(step.name), out), step.code);
            EXPECT_EQ(std::string(out.Deref().ToString().GetString()), step.text);
            break;
        }
        case Step::Call: {
            Cy_Variant result {Cy_XString(kUnset)};
            EXPECT_EQ(player->CallMethod(Cy_XString(step.name), nullptr, 0, result), step.code);
            // The own methods leave the result alone.
            EXPECT_STREQ(result.ToString().GetString(), kUnset);
            break;
        }
        case Step::Poke:
            step.poke(*control);
            break;
        }
    }
    EXPECT_EQ(control->mediaLog, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Cases, MediaCallLog, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MediaCase>& info) { return std::string(info.param.title); });

// The shape texts of the current item: the listed proportions by name
// (0.8 as "5 : 4"), any other as its sizes.
struct ShapeCase {
    int32_t width, height;
    const char* ratio;
    const char* size;
};

class MediaItemShapes : public MediaScene, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(MediaItemShapes, NameTheProportion)
{
    Cy_MediaPlayer* player = BuildPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString("http://host/app/clip.ogv"))), 0);
    PlayerOf(player)->OpenItem({GetParam().width, GetParam().height, 3});
    Cy_Variant ratio, size;
    EXPECT_EQ(player->GetProperty(Cy_XString("aspectratio"), ratio), 0);
    EXPECT_EQ(player->GetProperty(Cy_XString("size"), size), 0);
    EXPECT_STREQ(ratio.ToString().GetString(), GetParam().ratio);
    EXPECT_STREQ(size.ToString().GetString(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MediaItemShapes,
                         ::testing::Values(ShapeCase {640, 480, "4 : 3\n", "x = 640  y = 480\n"},
                                           ShapeCase {1280, 720, "16 : 9\n", "x = 1280  y = 720\n"},
                                           ShapeCase {1280, 800, "16 : 10\n", "x = 1280  y = 800\n"},
                                           ShapeCase {1280, 1024, "5 : 4\n", "x = 1280  y = 1024\n"},
                                           ShapeCase {300, 300, "1 : 1\n", "x = 300  y = 300\n"},
                                           ShapeCase {720, 480, "720 : 480\n", "x = 720  y = 480\n"},
                                           // An audio clip has no picture.
                                           ShapeCase {0, 0, "0 : 0\n", "x = 0  y = 0\n"}));

// The play states as scripts read them.
class MediaStatus : public MediaScene {};

TEST_F(MediaStatus, NamesThePlayState)
{
    Cy_MediaPlayer* player = BuildPlayer();
    ASSERT_NE(player, nullptr);
    const char* const texts[] = {
        "The playback state is undefined.",
        "Playback is stopped.",
        "Playback is paused.",
        "The player is playing a stream.",
        "The player is scanning a stream forward.",
        "The player is scanning a stream in reverse.",
        "The player is buffering media.",
        "The player is waiting for streaming data.",
        "The player has reached the end of the media.",
        "The player is preparing new media.",
        "The player is ready to begin playback.",
        "The playback state is undefined.",
    };
    for (int32_t state = 0; state <= 11; ++state) {
        PlayerOf(player)->playState = state;
        Cy_Variant out;
        EXPECT_EQ(player->GetProperty(Cy_XString("status"), out), 0) << state;
        EXPECT_STREQ(out.ToString().GetString(), texts[state]) << state;
    }
    PlayerOf(player)->playState = -1;
    Cy_Variant out;
    EXPECT_EQ(player->GetProperty(Cy_XString("status"), out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "The playback state is undefined.");
}

}  // namespace
