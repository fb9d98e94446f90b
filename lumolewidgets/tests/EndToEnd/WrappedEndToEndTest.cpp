// The wrapped components end to end: one form, loaded from its XML text by
// an application whose type definition sends "FlashPlayer" to
// lumolewidgets and "ChartFX" to lumplotole by name, holds
//   flash  a FlashPlayer over the tests' Flash control, its movie and
//          rendering given as attributes, its "onprogress" and "fscommand"
//          handled by functions of the form's script;
//   chart  a ChartFX over the tests' chart control.
// The script loads frames, steers playback and rendering and reads the
// chart's collections through the components' own members; the Flash
// control's events run the script's handlers through the application's
// platform window (message 0x0F01) with the event infos of their kind.
// On a machine with neither control (nothing registered under their ids)
// the same form loads, both components stay without a control, answer -1
// and nothing is reported.
//
// WrappedEndToEnd asserts values, the controls' call logs and what the
// platform window carried on the headless back end. WrappedEndToEndPaint
// compares the window with scenes/wrapped-<state>.png, where the Flash
// control shows the frame the script loaded as digits: headless by
// default, on the screen with LUM_WINDOW_BACKEND=gtk on an X display
// (scenes/wrapped-<state>-gtk.png are what the GTK back end showed under
// Xvfb). LUM_DISPLAY_SCENE_SAVE=<folder> writes what was shown there.
#include "tests/EndToEnd/WrappedFormScene.h"

#include "tests/Display/WindowShot.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using chartfx_test::ChartFxTestControl;
using flash_test::FlashTestControl;
using olewidgets_test::CarriedEvent;

constexpr int kWidth = 250;
constexpr int kHeight = 100;
constexpr uint32_t kBackground = 0xFFF4F1EA;
// The controls' back colours as OLE colours (0x00BBGGRR) and as the
// window shows them (0xAARRGGBB).
constexpr uint32_t kFlashBack = 0x00603020;
constexpr uint32_t kFlashShown = 0xFF203060;
constexpr uint32_t kChartBack = 0x0030A0E0;
constexpr uint32_t kChartShown = 0xFFE0A030;
constexpr uint32_t kDigitShown = 0xFFFFFFFF;
// Where the components lie.
constexpr int kFlashLeft = 10, kFlashTop = 10;
constexpr int kChartLeft = 140, kChartTop = 10;

constexpr char kLayout[] =
    R"(<FlashPlayer id="flash" left="10" top="10" width="120" height="80" adjustalpha="true" )"
    R"(movie="intro.swf" quality="low" scalemode="exactfit" loop="true" )"
    R"(onprogress="flash_onprogress" fscommand="flash_fscommand"/>)"
    R"(<ChartFX id="chart" left="140" top="10" width="100" height="80" adjustalpha="true"/>)";

constexpr char kScript[] = R"(
    var heard = "";
    function flash_onprogress(obj, e) { heard += obj.name + ":" + e.id + ":" + e.percentdone + ";"; }
    function flash_fscommand(obj, e) { heard += obj.name + ":" + e.id + ":" + e.command + "(" + e.args + ");"; }
    function heardSoFar() { return heard; }
    function showFrame(frame) {
        flash.framenum = frame;
        return flash.framenum + "|" + flash.totalframe + "|" + flash.readstate;
    }
    function play() { flash.playing = "true"; flash.play(); return flash.playing; }
    function render() {
        flash.scalemode = "noborder";
        flash.alignmode = "leftbottomright";
        flash.backgroundcolor = "#112233";
        return flash.scalemode + "|" + flash.alignmode + "|" + flash.quality + "|" + flash.loop;
    }
    function plot() {
        chart.set_Value(1, 2, "42");
        chart.set_Axis(0, "time");
        return chart.get_Value(1, 2) + "|" + chart.get_Axis(0) + "|" + chart.getProperty("Title");
    }
)";

class WrappedEndToEnd : public olewidgets_test::WrappedFormScene {
protected:
    void BuildScene()
    {
        Build(kLayout, kScript, kWidth, kHeight);
        Carrier().heardSoFar = [this] { return Call("heardSoFar"); };
    }

    // The test control a component hosts, through its canvas, or null.
    template <class Control>
    static Control* HostedBy(const Cy_Component* component)
    {
        auto* canvas = component ? dynamic_cast<Cy_AxCanvas*>(component->GetComponentCanvas()) : nullptr;
        IDispatch* dispatch = nullptr;
        if (!canvas || FAILED(canvas->QueryObject(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) || !dispatch)
            return nullptr;
        dispatch->Release();
        return dynamic_cast<Control*>(static_cast<ax_test::AxTestControl*>(dispatch));
    }
};

TEST_F(WrappedEndToEnd, TheScriptDrivesBothControlsAndHandlesTheFlashEvents)
{
    BuildScene();
    Cy_FlashPlayer* flash = Flash("flash");
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(chart, nullptr);
    EXPECT_STREQ(flash->GetTypeName(), "FlashPlayer");
    EXPECT_STREQ(chart->GetTypeName(), "ChartFX");
    FlashTestControl* movie = HostedBy<FlashTestControl>(flash);
    ChartFxTestControl* plotter = HostedBy<ChartFxTestControl>(chart);
    ASSERT_NE(movie, nullptr);
    ASSERT_NE(plotter, nullptr);
    EXPECT_EQ(flash->m_bCreated, 1);
    EXPECT_EQ(chart->m_bCreated, 1);
    EXPECT_TRUE(Global().errors.empty());

    // The attributes reached the control once it existed, in the order of
    // the player's table: the movie first (loaded and stopped), the window
    // mode last.
    EXPECT_EQ(movie->flashLog, (std::vector<std::string> {"Movie=intro.swf", "StopPlay()", "Quality=0", "ScaleMode=2",
                                                           "Scale=ExactFit", "Loop=true", "WMode=Transparent"}));
    EXPECT_EQ(movie->movie, u"intro.swf");

    movie->flashLog.clear();
    EXPECT_EQ(Call("showFrame", {Cy_Variant(int32_t(27))}), "27|100|complete");
    EXPECT_EQ(movie->frameNum, 27);
    EXPECT_EQ(movie->flashLog,
              (std::vector<std::string> {"TotalFrames?", "FrameNum=27", "TotalFrames?", "ReadyState?"}));
    // Past the movie's end the frame goes back to the first.
    EXPECT_EQ(Call("showFrame", {Cy_Variant(int32_t(101))}), "0|100|complete");
    EXPECT_EQ(movie->frameNum, 0);
    (void)Call("showFrame", {Cy_Variant(int32_t(27))});

    movie->flashLog.clear();
    EXPECT_EQ(Call("play"), "true");
    EXPECT_TRUE(movie->playing);
    EXPECT_EQ(movie->flashLog,
              (std::vector<std::string> {"Playing=true", "Stop()", "Play()", "Playing=true"}));

    movie->flashLog.clear();
    EXPECT_EQ(Call("render"), "noborder|leftbottomright|low|true");
    EXPECT_EQ(movie->scaleMode, 1);
    EXPECT_EQ(movie->scale, u"NoBorder");
    EXPECT_EQ(movie->alignMode, 11);
    EXPECT_EQ(movie->salign, u"LBR");
    EXPECT_EQ(movie->backgroundColor, 0x00332211);

    // The chart's collections by their items, and a property of the chart
    // control by name.
    EXPECT_EQ(Call("plot"), "42|time|Sales");
    EXPECT_EQ(plotter->Collection(u"Value").values.at({1, 2}), u"42");
    EXPECT_EQ(plotter->Collection(u"Axis").values.at({0}), u"time");

    // The control's events: each goes through the platform window, whose
    // handling has run the script's handler by the time it ends.
    EXPECT_EQ(movie->FireProgress(50), S_OK);
    EXPECT_EQ(Call("heardSoFar"), "flash:onprogress:50;");
    EXPECT_EQ(movie->FireFSCommand(u"quit", u"now"), S_OK);
    // The hosting core passes on only calls that match the event's
    // description: FSCommand with its command alone runs nothing...
    VARIANT command;
    VariantInit(&command);
    command.vt = VT_BSTR;
    command.bstrVal = SysAllocString(u"hello");
    EXPECT_EQ(movie->FireEvent(flash_test::kFSCommandId, {command}), S_OK);
    VariantClear(&command);
    EXPECT_EQ(Carrier().carried.size(), 2u);
    // ...while the component, given it so, fills the info's "args" with
    // the empty text.
    Cy_VariableArray commandAlone;
    ASSERT_GE(commandAlone.Add("command", Cy_Variant(Cy_XString("hello"))), 0);
    Cy_Variant answer;
    EXPECT_EQ(flash->FireEvent(Cy_XString("fscommand"), &commandAlone, answer), 0);
    // The ready state has no handler: carried, and no script runs.
    EXPECT_EQ(movie->FireReadyStateChange(3), S_OK);
    const std::string heard = "flash:onprogress:50;flash:fscommand:quit(now);flash:fscommand:hello();";
    EXPECT_EQ(Call("heardSoFar"), heard);

    const std::vector<CarriedEvent>& carried = Carrier().carried;
    ASSERT_EQ(carried.size(), 4u);
    const struct {
        const char* infoClass;
        const char* id;
        std::string heard;
    } expected[] = {
        {"FlashProgressEventInfo", "onprogress", "flash:onprogress:50;"},
        {"FlashFSCommandEventInfo", "fscommand", "flash:onprogress:50;flash:fscommand:quit(now);"},
        {"FlashFSCommandEventInfo", "fscommand", heard},
        {"FlashReadyStateChangeEventInfo", "onreadystatechange", heard},
    };
    for (size_t i = 0; i < carried.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(carried[i].code, uint32_t(CY_PWM_AXFIREEVENT));
        EXPECT_EQ(carried[i].sender, "flash");
        EXPECT_EQ(carried[i].infoClass, expected[i].infoClass);
        EXPECT_EQ(carried[i].id, expected[i].id);
        EXPECT_EQ(carried[i].heard, expected[i].heard);
    }

    // The chart surfaces none of its control's events: its ChartClick is
    // not carried.
    ASSERT_NE(plotter->sink, nullptr);
    VARIANT x;
    VariantInit(&x);
    x.vt = VT_I4;
    x.lVal = 12;
    DISPPARAMS click {&x, nullptr, 1, 0};
    EXPECT_EQ(plotter->sink->Invoke(chartfx_test::kChartClickId, IID_NULL, 0, DISPATCH_METHOD, &click, nullptr,
                                    nullptr, nullptr),
              S_OK);
    EXPECT_EQ(carried.size(), 4u);

    // Without the platform window there is no road: the handler does not
    // run.
    Global().engineWindow = nullptr;
    EXPECT_EQ(movie->FireProgress(75), S_OK);
    Global().engineWindow = &Carrier();
    EXPECT_EQ(Call("heardSoFar"), heard);
    EXPECT_EQ(carried.size(), 4u);
}

// The same form where neither control is registered, as on this system:
// both components load, stay without a control and report nothing; their
// members answer -1 and the script runs on.
class WrappedEndToEndWithoutControls : public WrappedEndToEnd {
protected:
    WrappedEndToEndWithoutControls() { WithoutTestControls(); }
};

TEST_F(WrappedEndToEndWithoutControls, BothComponentsLoadInertAndReportNothing)
{
    BuildScene();
    Cy_FlashPlayer* flash = Flash("flash");
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(flash->m_bCreated, 0);
    EXPECT_EQ(chart->m_bCreated, 0);
    EXPECT_EQ(HostedBy<ax_test::AxTestControl>(flash), nullptr);
    EXPECT_EQ(HostedBy<ax_test::AxTestControl>(chart), nullptr);
    EXPECT_TRUE(Global().errors.empty());

    Cy_Variant value;
    EXPECT_EQ(flash->GetProperty(Cy_XString("framenum"), value), -1);
    EXPECT_EQ(flash->GetProperty(Cy_XString("playing"), value), -1);
    Cy_Variant mode;
    EXPECT_EQ(flash->GetProperty(Cy_XString("WMode"), mode), -1);
    EXPECT_STREQ(mode.Deref().ToString().GetString(), "Transparent");
    EXPECT_EQ(flash->SetProperty(Cy_XString("movie"), Cy_Variant(Cy_XString("intro.swf"))), -1);
    Cy_Variant result(int32_t(5));
    const Cy_Variant indexes[] = {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2))};
    EXPECT_EQ(chart->CallMethod(Cy_XString("get_Value"), indexes, 2, result), -1);
    EXPECT_EQ(result.Deref().ToInt32(), 5);
    // The script's statement that writes the frame stops with the
    // member's answer; the script itself still runs.
    Cy_Variant frame(int32_t(27));
    Cy_Variant ignored;
    EXPECT_EQ(form->CallMethod(Cy_XString("showFrame"), &frame, 1, ignored), -1);
    EXPECT_EQ(Call("heardSoFar"), "");
    EXPECT_TRUE(Global().errors.empty());
}

class WrappedEndToEndPaint : public WrappedEndToEnd {
protected:
    // What the window shows now, repainted whole.
    plat::WindowPixels Shown()
    {
        PaintAll();
        plat::WindowPixels shown;
        if (!lum_display_test::HeadlessBackend()) {
            EXPECT_TRUE(plat::ReadWindowPixels(Window()->GetWindowHandle(), &shown));
            return shown;
        }
        plat::headless::Image composed;
        EXPECT_TRUE(plat::headless::GetComposedImage(Window()->GetWindowHandle(), &composed));
        shown.width = composed.width;
        shown.height = composed.height;
        shown.bgra = composed.bgra;
        return shown;
    }

    // Compares what was shown with scenes/<scene>.png (<scene>-gtk.png on
    // the GTK back end, WindowShot.h), and on the GTK back end with the
    // headless picture as well: the screen shows what the headless back end
    // composes.
    static void ExpectScene(const plat::WindowPixels& shown, const std::string& scene)
    {
        lum_display_test::ExpectSceneMatches(shown, kScenes, scene);
        if (lum_display_test::HeadlessBackend())
            return;
        const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                                plat::PixelOrder::BGRA, true);
        std::ifstream file(std::string(LUM_ENGINE_SOURCE_DIR) + kScenes + "/" + scene + ".png", std::ios::binary);
        const std::string headless((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(png == headless) << "the screen differs from the headless " << scene << ".png";
    }
    static constexpr const char* kScenes = "lumolewidgets/tests/EndToEnd/scenes";

    // The frame number the Flash control draws: digit d's cell (column,
    // row) lit where the control's glyph has it, the back colour between.
    static void ExpectFrameShown(const plat::WindowPixels& shown, const std::string& digits)
    {
        const int cell = FlashTestControl::kDigitCell;
        for (size_t d = 0; d < digits.size(); ++d)
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 3; ++column) {
                    const int x = kFlashLeft + FlashTestControl::kDigitInset + int(d) * 4 * cell + column * cell + 1;
                    const int y = kFlashTop + FlashTestControl::kDigitInset + row * cell + 1;
                    const bool lit = FlashTestControl::DigitCellLit(digits[d] - '0', column, row);
                    EXPECT_EQ(PixelIn(shown, x, y), lit ? kDigitShown : kFlashShown)
                        << "digit " << d << " cell " << column << "," << row;
                }
    }
};

TEST_F(WrappedEndToEndPaint, TheFlashControlShowsTheFrameTheScriptLoaded)
{
    BuildScene();
    FlashTestControl* movie = HostedBy<FlashTestControl>(Flash("flash"));
    ChartFxTestControl* plotter = HostedBy<ChartFxTestControl>(Chart("chart"));
    ASSERT_NE(movie, nullptr);
    ASSERT_NE(plotter, nullptr);
    movie->backColor = kFlashBack;
    plotter->backColor = kChartBack;
    EXPECT_EQ(Call("showFrame", {Cy_Variant(int32_t(27))}), "27|100|complete");
    plat::WindowPixels shown = Shown();
    ExpectFrameShown(shown, "27");
    EXPECT_EQ(PixelIn(shown, kFlashLeft + 118, kFlashTop + 78), kBackground);
    EXPECT_EQ(PixelIn(shown, kFlashLeft + 117, kFlashTop + 77), kFlashShown);
    EXPECT_EQ(PixelIn(shown, kChartLeft + 2, kChartTop + 2), kChartShown);
    EXPECT_EQ(PixelIn(shown, kChartLeft + 97, kChartTop + 77), kChartShown);
    ExpectScene(shown, "wrapped-frame27");

    // The next frame the script loads is what the control shows next.
    EXPECT_EQ(Call("showFrame", {Cy_Variant(int32_t(8))}), "8|100|complete");
    shown = Shown();
    ExpectFrameShown(shown, "8");
    ExpectScene(shown, "wrapped-frame8");
}

class WrappedEndToEndWithoutControlsPaint : public WrappedEndToEndPaint {
protected:
    WrappedEndToEndWithoutControlsPaint() { WithoutTestControls(); }
    void TearDown() override
    {
        Cy_DesignMode::Clear();
        WrappedEndToEndPaint::TearDown();
    }
};

// Without their controls the components draw nothing of their own at run
// time: the form shows through.
TEST_F(WrappedEndToEndWithoutControlsPaint, AtRunTimeTheFormShowsWhereTheControlsWouldBe)
{
    BuildScene();
    const plat::WindowPixels shown = Shown();
    for (const auto& [x, y] : {std::pair {kFlashLeft, kFlashTop}, std::pair {kChartLeft, kChartTop}}) {
        EXPECT_EQ(PixelIn(shown, x, y), kBackground);
        EXPECT_EQ(PixelIn(shown, x + 20, y + 20), kBackground);
    }
    ExpectScene(shown, "wrapped-inert");
}

// In the designer each shows its placeholder, a black outline with its
// name in the middle, control or none.
TEST_F(WrappedEndToEndWithoutControlsPaint, AtDesignTimeEachShowsItsPlaceholder)
{
    Cy_DesignMode::Set(1);
    BuildScene();
    const plat::WindowPixels shown = Shown();
    constexpr uint32_t kOutline = 0xFF000000;
    EXPECT_EQ(PixelIn(shown, kFlashLeft, kFlashTop), kOutline);
    EXPECT_EQ(PixelIn(shown, kFlashLeft + 119, kFlashTop + 79), kOutline);
    EXPECT_EQ(PixelIn(shown, kFlashLeft + 2, kFlashTop + 2), kBackground);
    EXPECT_EQ(PixelIn(shown, kChartLeft, kChartTop), kOutline);
    EXPECT_EQ(PixelIn(shown, kChartLeft + 99, kChartTop + 79), kOutline);
    EXPECT_EQ(PixelIn(shown, kChartLeft + 2, kChartTop + 2), kBackground);
    ExpectScene(shown, "wrapped-design");
}

}  // namespace
