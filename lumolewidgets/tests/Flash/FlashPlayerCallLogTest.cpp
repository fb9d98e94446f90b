// What the Flash player asks of its control for each script access, and
// what the script gets back: one table of cases over the control's call
// log, each on a fresh form with the control's log emptied after creation.
// Failing members (a control answering a failure code) stop the operation
// and their code is the answer.
#include "tests/Flash/FlashScene.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using flash_scene::FlashScene;
using flash_test::FlashTestControl;

// Two situations share this answer: a control that refuses its interface, and a zero among the
// numbers of zoom, pan or setzoomrect, as in zoom(0) or pan(10,0,1). The unsigned literal is cast
// because the component's answers are compared as signed 32-bit values, where this one is
// negative.
constexpr int32_t kNoInterface = int32_t(0x8500012bu);
// The value of E_FAIL as a signed answer. The failure cases put E_FAIL into the control and expect
// this number back from the component unchanged.
constexpr int32_t kFail = int32_t(0x80004005u);
// What a read that leaves its value alone shows.
constexpr const char* kUnset = "(unset)";

// One action of a case with what it must answer. The helpers below fill it as an aggregate by
// position, so a change in the order of the fields has to be repeated in each of them.
struct Step {
    enum Kind { Set, Get, Call, Poke } kind;
    const char* name = "";
    // Set holds exactly one value here and Call its arguments in order; Get and Poke leave it
    // empty.
    std::vector<Cy_Variant> args {};
    // The component's expected answer for Set, Get and Call. Poke bypasses the component, so its
    // code is not compared.
    int32_t code = 0;
    // Get: the value read as text (kUnset when left alone).
    const char* value = "";
    // Poke: changes the control between steps (as it would by itself).
    std::function<void(FlashTestControl&)> poke {};
};

// The value goes in as text even for numbers, so a case such as framenum "150" also covers the
// component's conversion from text.
Step Set(const char* name, const char* text, int32_t code = 0)
{
    return {Step::Set, name, {Cy_Variant(Cy_XString(text))}, code};
}
// The code and the value are separate expectations: kUnset with code 0 means the read succeeds yet
// writes nothing, while an empty value means that empty text was written.
Step Get(const char* name, const char* value, int32_t code = 0)
{
    return {Step::Get, name, {}, code, value};
}
// Arguments go in as 32-bit integers, unlike the text of Set. An empty list makes a call with a
// count of 0, which is how zoom without arguments comes to answer -1.
Step Call(const char* name, std::vector<int32_t> numbers, int32_t code = 0)
{
    std::vector<Cy_Variant> args;
    for (int32_t number : numbers)
        args.emplace_back(number);
    return {Step::Call, name, std::move(args), code};
}
// The function gets the control itself and writes its fields directly, so a poke adds no entry to
// the expected log.
Step Poke(std::function<void(FlashTestControl&)> poke)
{
    return {Step::Poke, "", {}, 0, "", std::move(poke)};
}

// The log is the complete expected list, in order: "X=v" stands for a property written, "X?" for
// one read and "X(...)" for a method called. A failing member is still listed, since the control
// notes the request before it answers. The title becomes part of the test's name, so it must be
// unique and hold just letters, digits and underscores.
struct FlashCase {
    const char* title;
    std::vector<Step> steps;
    std::vector<std::string> log;
};

// The table is a local static, built on the first call, so it does not depend on the order in
// which the program's other static objects are set up.
const std::vector<FlashCase>& Cases()
{
    // For framenum "150" after a movie of 100 frames, the component asks TotalFrames, finds 150
    // past the end and sends FrameNum=0; the read that follows answers "0" from what the component
    // kept, with no entry of its own. If TotalFrames fails, the count is taken as 0, so even frame
    // 5 becomes 0. Reading playing or loop, by contrast, writes the kept value to the control
    // again. Colours change byte order on the way: "#112233" is sent as 0x332211, with red in the
    // lowest byte.
    static const std::vector<FlashCase> cases = {
        {"MovieLoadsAndStops", {Set("movie", "clip.swf"), Get("movie", "clip.swf")}, {"Movie=clip.swf", "StopPlay()"}},
        {"ScaleModeExactFit",
         {Set("scalemode", "ExactFit"), Get("scalemode", "exactfit")},
         {"ScaleMode=2", "Scale=ExactFit", "ScaleMode?"}},
        {"ScaleModeUnknownShowsAll", {Set("scalemode", "stretch")}, {"ScaleMode=0", "Scale=ShowAll"}},
        {"ScaleModeOtherValueReadsNothing",
         {Poke([](FlashTestControl& c) { c.scaleMode = 9; }), Get("scalemode", kUnset)},
         {"ScaleMode?"}},
        {"AlignModeLeftBottomRight", {Set("alignmode", "leftbottomright")}, {"AlignMode=11", "SAlign=LBR"}},
        {"AlignModeCenterClearsSAlign", {Set("alignmode", "Center")}, {"AlignMode=0", "SAlign="}},
        {"AlignModeLeftTopSendsModeOnly", {Set("alignmode", "lefttop")}, {"AlignMode=0"}},
        {"AlignModeUnknownSendsModeOnly", {Set("alignmode", "middle")}, {"AlignMode=0"}},
        {"AlignModeFiveReadsLeftTop",
         {Poke([](FlashTestControl& c) { c.alignMode = 5; }), Get("alignmode", "lefttop")},
         {"AlignMode?"}},
        {"FrameNumZero", {Set("framenum", "0"), Get("framenum", "0")}, {"FrameNum=0"}},
        {"FrameNumBelowOne", {Set("framenum", "-3"), Get("framenum", "0")}, {"FrameNum=0"}},
        {"FrameNumAboveTotalFrames",
         {Set("movie", "clip.swf"), Set("framenum", "150"), Get("framenum", "0")},
         {"Movie=clip.swf", "StopPlay()", "TotalFrames?", "FrameNum=0"}},
        {"FrameNumWithinTheMovie",
         {Set("movie", "clip.swf"), Set("framenum", "100"), Get("framenum", "100")},
         {"Movie=clip.swf", "StopPlay()", "TotalFrames?", "FrameNum=100"}},
        {"PlayingOneStarts", {Set("playing", "1")}, {"Playing=true"}},
        {"PlayingFalseWhileStoppedOnlyAsks", {Set("playing", "false")}, {"Playing?"}},
        {"PlayingFalseWhilePlayingStops",
         {Poke([](FlashTestControl& c) { c.playing = true; }), Set("playing", "FALSE")},
         {"Playing?", "Playing=false"}},
        {"PlayingReadPutsTheKeptText",
         {Set("playing", "True"), Get("playing", "true")},
         {"Playing=true", "Playing=true"}},
        {"PlayingReadOfANewPlayerStops", {Get("playing", "false")}, {"Playing=false"}},
        {"LoopIsTrueOnlyForTrue",
         {Set("loop", "1"), Get("loop", "false"), Set("loop", "TRUE"), Get("loop", "true")},
         {"Loop=false", "Loop=false", "Loop=true", "Loop=true"}},
        {"QualityKeywords",
         {Set("quality", "Low"), Set("quality", "autolow"), Set("quality", "AutoHigh"), Set("quality", "high")},
         {"Quality=0", "Quality=2", "Quality=3", "Quality=1"}},
        {"QualityUnknownIsHigh", {Set("quality", "best")}, {"Quality=1"}},
        {"QualityReadsItsKeyword",
         {Poke([](FlashTestControl& c) { c.quality = 3; }), Get("quality", "autohigh"),
          Poke([](FlashTestControl& c) { c.quality = 7; }), Get("quality", kUnset)},
         {"Quality?", "Quality?"}},
        // A colour without a name reads back in the colour's own text form.
        {"BackgroundColorSendsTheColourReference",
         {Set("backgroundcolor", "#112233"), Get("backgroundcolor", "#112233ff")},
         {"BackgroundColor=0x332211", "BackgroundColor?"}},
        {"BackgroundColorByName",
         {Set("backgroundcolor", "red"), Get("backgroundcolor", "red")},
         {"BackgroundColor=0x0000FF", "BackgroundColor?"}},
        // A text of no colour sends white and reads back nothing.
        {"BackgroundColorOfNoColour",
         {Set("backgroundcolor", "nocolour"), Get("backgroundcolor", kUnset)},
         {"BackgroundColor=0xFFFFFF", "BackgroundColor?"}},
        {"BackgroundColorReadsNothingOnceTheControlChangedIt",
         {Set("backgroundcolor", "red"), Poke([](FlashTestControl& c) { c.backgroundColor = 0x00FF00; }),
          Get("backgroundcolor", kUnset)},
         {"BackgroundColor=0x0000FF", "BackgroundColor?"}},
        {"WModeSendsTheComponentsMode",
         {Set("WMode", "Window"), Get("WMode", "Window")},
         {"WMode=Transparent"}},
        {"ReadStateWithoutMovieAsksNothing", {Get("readstate", "")}, {}},
        {"TotalFrameWithoutMovieAsksNothing", {Get("totalframe", kUnset, -1)}, {}},
        {"TotalFrameOfTheMovie",
         {Set("movie", "clip.swf"), Get("totalframe", "100")},
         {"Movie=clip.swf", "StopPlay()", "TotalFrames?"}},
        {"PlayWithMovie", {Set("movie", "clip.swf"), Call("play", {})}, {"Movie=clip.swf", "StopPlay()", "Stop()", "Play()"}},
        {"PlayWithoutMovieClearsIt", {Call("play", {})}, {"Stop()", "Movie="}},
        {"PlainMethods",
         {Call("stop", {}), Call("back", {}), Call("forward", {}), Call("rewind", {})},
         {"Stop()", "Back()", "Forward()", "Rewind()"}},
        {"ZoomArguments",
         {Call("zoom", {}, -1), Call("zoom", {0}, kNoInterface), Call("zoom", {150})},
         {"Zoom(150)"}},
        {"PanArguments",
         {Call("pan", {10, 0, 1}, kNoInterface), Call("pan", {0, 10, 1}, kNoInterface), Call("pan", {10, 5}, -1),
          Call("pan", {10, 5, 1})},
         {"Pan(10,5,1)"}},
        {"SetZoomRectArguments",
         {Call("setzoomrect", {1, 2, 3}), Call("setzoomrect", {1, 0, 3, 4}, kNoInterface),
          Call("setzoomrect", {1, 2, 3, 4})},
         {"SetZoomRect(1,2,3,4)"}},
        // A member the control fails: the operation stops there and answers
        // the control's code.
        {"FailedMovieStopsBeforeStopPlay",
         {Poke([](FlashTestControl& c) { c.failing["Movie"] = E_FAIL; }), Set("movie", "clip.swf", kFail)},
         {"Movie=clip.swf"}},
        {"FailedScaleModeSendsNoScale",
         {Poke([](FlashTestControl& c) { c.failing["ScaleMode"] = E_FAIL; }), Set("scalemode", "noborder", kFail)},
         {"ScaleMode=1"}},
        {"FailedStopStopsPlay",
         {Poke([](FlashTestControl& c) { c.failing["Stop"] = E_FAIL; }), Call("play", {}, kFail)},
         {"Stop()"}},
        {"FailedFrameCountReadsAsNone",
         {Set("movie", "clip.swf"), Poke([](FlashTestControl& c) { c.failing["TotalFrames"] = E_FAIL; }),
          Set("framenum", "5"), Get("totalframe", "0")},
         {"Movie=clip.swf", "StopPlay()", "TotalFrames?", "FrameNum=0", "TotalFrames?"}},
        {"FailedPlayingReadAnswersItsCode",
         {Poke([](FlashTestControl& c) { c.failing["Playing"] = E_FAIL; }), Get("playing", kUnset, kFail)},
         {"Playing=false"}},
        // A control that will not give IShockwaveFlash: every own member
        // answers 0x8500012b and asks nothing.
        {"RefusedInterface",
         {Poke([](FlashTestControl& c) { c.refuseInterface = true; }), Set("scalemode", "noscale", kNoInterface),
          Get("quality", kUnset, kNoInterface), Call("zoom", {2}, kNoInterface), Set("movie", "a.swf", kNoInterface),
          Get("movie", kUnset, kNoInterface)},
         {}},
    };
    return cases;
}

// Each table entry becomes a test of its own with a new fixture, so neither the control's state
// nor its log passes from one case to the next.
class FlashCallLog : public FlashScene, public ::testing::WithParamInterface<FlashCase> {};

// Steps are checked with EXPECT, so a wrong answer does not end the case: the later steps and the
// log comparison still run, and may fail as a consequence of the first mismatch.
TEST_P(FlashCallLog, AsksTheControl)
{
    Cy_FlashPlayer* flash = BuildPlayer();
    ASSERT_NE(flash, nullptr);
    // The steps and the final comparison use this one pointer, so the player has to keep the same
    // control throughout a case.
    FlashTestControl* control = FlashOf(flash);
    ASSERT_NE(control, nullptr);
    int index = 0;
    for (const Step& step : GetParam().steps) {
        // The trace lasts for one pass of the loop and names the step in a failure message. Pokes
        // are counted too, so the index matches the position in the table, from 0.
        SCOPED_TRACE("step " + std::to_string(index++) + " " + step.name);
        switch (step.kind) {
        case Step::Set:
            EXPECT_EQ(flash->SetProperty(Cy_XString(step.name), step.args[0]), step.code);
            break;
        case Step::Get: {
            // Starting from the marker text shows whether the read wrote anything: readstate
            // without a movie must replace it with empty text, while totalframe without a movie
            // must leave it.
            Cy_Variant out{Cy_XString(kUnset)};
            EXPECT_EQ(flash->GetProperty(Cy_XString(step.name), out), step.code);
            // Both sides are compared as text, so numbers, booleans and keywords can share one
            // column of the table.
            EXPECT_EQ(std::string(out.Deref().ToString().GetString()), step.value);
            break;
        }
        case Step::Call: {
            Cy_Variant result;
            // Just the answer code is checked here; what the method did shows in the control's
            // log.
            EXPECT_EQ(flash->CallMethod(Cy_XString(step.name), step.args.data(), int(step.args.size()), result),
                      step.code);
            break;
        }
        case Step::Poke:
            step.poke(*control);
            break;
        }
    }
    // Comparing the whole log once at the end catches extra, missing and reordered requests alike,
    // including those made by a read.
    EXPECT_EQ(control->flashLog, GetParam().log);
}

// The title replaces the numeric suffix, giving names such as
// Cases/FlashCallLog.AsksTheControl/FrameNumZero that can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, FlashCallLog, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FlashCase>& info) { return std::string(info.param.title); });

// The ready states as scripts read them, over a loaded movie.
class FlashReadState : public FlashScene {};

TEST_F(FlashReadState, NamesTheControlsState)
{
    Cy_FlashPlayer* flash = BuildPlayer();
    ASSERT_NE(flash, nullptr);
    // The movie has to come first: without one, readstate gives empty text and never asks the
    // control, so the states below would go unread.
    ASSERT_EQ(flash->SetProperty(Cy_XString("movie"), Cy_Variant(Cy_XString("clip.swf"))), 0);
    // State 0 succeeds with empty text, whereas a number outside 0 to 4 answers -1 and leaves the
    // caller's value alone; 7 and -1 test both sides of the range.
    const struct {
        int32_t state;
        int32_t code;
        const char* text;
    } states[] = {{0, 0, ""},         {1, 0, "unInitialized"}, {2, 0, "loaded"}, {3, 0, "interactive"},
                  {4, 0, "complete"}, {7, -1, kUnset},         {-1, -1, kUnset}};
    for (const auto& row : states) {
        FlashOf(flash)->readyState = row.state;
        // A new marker for each row keeps the previous text from hiding a missing write: after
        // state 4, a shared variable would still hold "complete" at state 7.
        Cy_Variant out{Cy_XString(kUnset)};
        EXPECT_EQ(flash->GetProperty(Cy_XString("readstate"), out), row.code) << row.state;
        EXPECT_EQ(std::string(out.ToString().GetString()), row.text) << row.state;
    }
    // The row is read-only: writing changes nothing and asks nothing.
    FlashOf(flash)->flashLog.clear();
    // The write answers 0 rather than a failure, so a script that assigns readstate is not stopped
    // by it.
    EXPECT_EQ(flash->SetProperty(Cy_XString("readstate"), Cy_Variant(Cy_XString("complete"))), 0);
    EXPECT_TRUE(FlashOf(flash)->flashLog.empty());
}

// The control is told the component's own window mode, whatever text a
// script gave; the text is kept and read back.
class FlashWindowMode : public FlashScene {};

TEST_F(FlashWindowMode, FollowsTheComponent)
{
    Cy_FlashPlayer* flash = BuildPlayer();
    ASSERT_NE(flash, nullptr);
    // The flag and the text are deliberately at odds in both writes, so the log shows which one
    // decides: windowed with "Opaque", then windowless with "Window".
    flash->m_bWindowed = 1;
    EXPECT_EQ(flash->SetProperty(Cy_XString("WMode"), Cy_Variant(Cy_XString("Opaque"))), 0);
    flash->m_bWindowed = 0;
    EXPECT_EQ(flash->SetProperty(Cy_XString("WMode"), Cy_Variant(Cy_XString("Window"))), 0);
    // Flag 1 gives WMode=Window and flag 0 gives WMode=Transparent. The mode sent while the
    // control was created is absent because the log was emptied after that.
    EXPECT_EQ(FlashOf(flash)->flashLog, (std::vector<std::string> {"WMode=Window", "WMode=Transparent"}));
    Cy_Variant out;
    // The read returns the last text written, "Window", although the control was last told
    // Transparent.
    EXPECT_EQ(flash->GetProperty(Cy_XString("WMode"), out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "Window");
}

}  // namespace
