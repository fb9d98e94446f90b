// The progress bar on the headless window layer: its rows, the range rules
// (bounds pushed along, clamped positions and steps), the push and hover
// states with onclick, and the bar as painted in each mode and direction
// (given as attributes or by a style sheet), read back pixel by pixel and
// compared as a whole with scenes/progressbars.png.
#include "lumwidgets/Display/Cy_ProgressBar.h"

#include "tests/Button/ButtonScene.h"
#include "tests/Display/PushHoverScene.h"

#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

int32_t Read(Cy_Component* bar, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(bar->GetProperty(Cy_XString(name), value), 0) << name;
    EXPECT_EQ(value.Deref().GetTag(), CY_VT_INT32) << name;
    return value.Deref().ToInt32();
}

TEST(ProgressBarRows, OwnRowsStandAboveTheComponentsInTheirOrder)
{
    Cy_ObjectPtr made(Cy_ProgressBar::GetClassObject()->CreateInstanceObject());
    auto* bar = dynamic_cast<Cy_ProgressBar*>(made.Get());
    ASSERT_NE(bar, nullptr);
    const std::vector<std::string> properties = {
        "taborder",  "tabstop",    "enableevent", "text",        "expr",         "displaytext", "focusborder",
        "max",       "min",        "pos",         "step",        "blockgap",     "blocksize",   "bartype",
        "smooth",    "barcolor",   "direction",   "startimage",  "endimage",     "progressimage",
        "bargradation", "onclick", "onsetfocus",  "onkillfocus", "onrbuttondown", "onrbuttonup"};
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = bar->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
        EXPECT_EQ(row->info.designFlag, properties[i] == "focusborder" ? 0 : 1) << properties[i];
    }
    const _MAP_OBJPROP_INFO* events = bar->FindObjPropInfo("enableevent");
    EXPECT_STREQ(events->info.defaultText, "TRUE");
    EXPECT_STREQ(events->info.helpText, "FireEvent Property");
    EXPECT_EQ(bar->FindObjPropInfo("displaytext")->info.flags, 0x60u);
    EXPECT_STREQ(bar->FindObjPropInfo("progressimage")->info.helpText, "Progressimage Property");
    EXPECT_STREQ(bar->FindObjPropInfo("onclick")->info.helpText, "onclick( obj:Object, e:lumetra.ClickEventInfo )");
    // A style sheet reads the keyword rows through the tables' style views.
    EXPECT_EQ(bar->FindObjPropInfo("bartype")->info.valueTable, &g_Enum_ProgressBarType.style);
    EXPECT_EQ(bar->FindObjPropInfo("direction")->info.valueTable, &g_Enum_ProgressBarDirection.style);
    EXPECT_EQ(g_Enum_ProgressBarType.ConvToValue("image", -1), 1);
    EXPECT_EQ(g_Enum_ProgressBarDirection.ConvToValue("backward", -1), 1);
    EXPECT_STREQ(bar->GetObjMethodInfo(0)->item.name, "setFocus");
    EXPECT_STREQ(bar->GetObjMethodInfo(1)->item.name, "stepIt");
    EXPECT_EQ(bar->GetObjStatusMapCount(), 5);
    ASSERT_NE(bar->FindObjStatusInfo("selected"), nullptr);
    EXPECT_EQ(bar->FindObjStatusInfo("selected")->statusGroup, 0x157c4);
    EXPECT_EQ(bar->GetObjPseudoMapCount(), 4);
    EXPECT_EQ(bar->GetAccessibleRole(0), 41);
    EXPECT_EQ(Read(bar, "max"), 100);
    EXPECT_EQ(Read(bar, "blocksize"), 15);
    EXPECT_EQ(Read(bar, "blockgap"), 2);
    EXPECT_EQ(Read(bar, "step"), 1);
}

// Each step writes one value (or calls stepIt) on the bar left by the
// steps before it, then reads the range back.
TEST(ProgressBarRange, BoundsPushEachOtherAndPositionsStopAtThem)
{
    Cy_ObjectPtrT<Cy_ProgressBar> bar(new Cy_ProgressBar);
    struct Step {
        const char* what;  // a property, or "stepIt"
        int32_t value;
        int32_t min, max, pos;
        int32_t result;
    };
    const Step steps[] = {
        {"min", 50, 50, 100, 50, 0},
        {"max", 10, 10, 10, 10, 0},  // min and pos follow down
        {"stepIt", 0, 10, 10, 10, 0},  // min = max: nowhere to go
        {"min", -7, 0, 10, 10, 0},
        {"max", -3, 0, 0, 0, 0},
        {"max", 100, 0, 100, 0, 0},
        {"pos", 150, 0, 100, 100, Cy_ProgressBar::kClamped},
        {"pos", -5, 0, 100, 0, Cy_ProgressBar::kClamped},
        {"pos", 5, 0, 100, 5, 0},
        {"step", -10, 0, 100, 5, 0},
        {"stepIt", 0, 0, 100, 0, 0},
        {"step", 2147483647, 0, 100, 0, 0},
        {"stepIt", 0, 0, 100, 100, 0},  // no wrap past the limit
        {"min", 120, 120, 120, 120, 0},  // max and pos follow up
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.what) + " " + std::to_string(step.value));
        if (std::string(step.what) == "stepIt") {
            Cy_Variant result;
            EXPECT_EQ(bar->CallMethod(Cy_XString("stepIt"), nullptr, 0, result), 0);
            EXPECT_TRUE(result.IsEmpty());
        } else if (std::string(step.what) == "pos") {
            EXPECT_EQ(bar->set_pos(Cy_Variant(step.value)), step.result);
        } else {
            EXPECT_EQ(bar->SetProperty(Cy_XString(step.what), Cy_Variant(step.value)), 0);
        }
        EXPECT_EQ(Read(bar.Get(), "min"), step.min);
        EXPECT_EQ(Read(bar.Get(), "max"), step.max);
        EXPECT_EQ(Read(bar.Get(), "pos"), step.pos);
    }
    for (const auto& [size, read] : {std::pair{0, 1}, std::pair{-4, 1}, std::pair{7, 7}}) {
        ASSERT_EQ(bar->SetProperty(Cy_XString("blocksize"), Cy_Variant(size)), 0);
        EXPECT_EQ(Read(bar.Get(), "blocksize"), read) << size;
    }
    ASSERT_EQ(bar->SetProperty(Cy_XString("blockgap"), Cy_Variant(-3)), 0);
    EXPECT_EQ(Read(bar.Get(), "blockgap"), 0);
    // Texts convert as numbers do; the row answers the clamp too.
    EXPECT_EQ(bar->SetProperty(Cy_XString("pos"), Cy_Variant(Cy_XString("60"))), Cy_ProgressBar::kClamped);
    EXPECT_EQ(Read(bar.Get(), "pos"), 120);
}

constexpr char kClickBar[] =
    R"(<ProgressBar id="bar" left="20" top="20" width="100" height="20" pos="40"/>)";

class ProgressBarInput : public PushHoverScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(200, 80, kClickBar);
        bar = Get<Cy_ProgressBar>("bar");
        ASSERT_NE(bar, nullptr);
        Listen(bar, {"onclick"});
    }

    void PressOutAndRelease(bool comeBack) { PushHoverScene::PressOutAndRelease(bar, *bar, comeBack); }

    Cy_ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarInput, AClickCountsWhenThePressEndsOverTheBar)
{
    PressOutAndRelease(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onclick"}));
    EXPECT_EQ(bar->GetCurPseudo(), 17);
    log.clear();
    PressOutAndRelease(false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bar->GetCurPseudo(), 12);
}

TEST_F(ProgressBarInput, WithoutEventsTheStatesStillMove)
{
    ASSERT_EQ(bar->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    PressOutAndRelease(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(bar->GetCurPseudo(), 17);
    // A hot key gives the bar the focus.
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof record;
    Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(&record));
    EXPECT_EQ(bar->OnHotKeyDown(nullptr, info.Get()), 1);
    EXPECT_EQ(bar->OnHotKeyDown(nullptr, nullptr), 0);
    Pump();
    EXPECT_TRUE(bar->IsFocused());
}

// Painted bars, read back from the window; the whole scene is compared
// with scenes/progressbars.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/progressbars-gtk.png is such a screenshot, taken under Xvfb); a
// scene that differs writes what the window showed to
// progressbars-actual.png in the working folder.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00AA00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
                   kBlack = 0xFF000000;

class ProgressBarPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        auto bar = [](const char* id, int top, const std::string& rest) {
            return std::string("<ProgressBar id=\"") + id + "\" left=\"10\" top=\"" + std::to_string(top) +
                   "\" width=\"200\" height=\"12\" background=\"#ffffff\" " + rest + "/>";
        };
        const std::string layout =
            bar("smooth", 10, R"(pos="50" smooth="true" direction="forward" barcolor="#ff0000")") +
            bar("back", 28, R"(pos="25" smooth="true" barcolor="#00aa00")") +
            bar("block", 46, R"(pos="1" barcolor="#0000ff")") +
            bar("empty", 64, R"(pos="0" barcolor="#0000ff")") +
            bar("same", 82, R"(min="40" max="40" barcolor="#0000ff")") +
            bar("gradient", 100,
                R"(pos="100" blocksize="20" blockgap="20" direction="backward" barcolor="@gradation" bargradation="linear 0,0 #ff0000 100,0 #0000ff")") +
            bar("clear", 118, R"(pos="100" smooth="true" barcolor="@gradation")") +
            bar("black", 136, R"(pos="100" smooth="true")") +
            bar("image", 154, R"(pos="50" bartype="image" direction="forward")") +
            bar("imageback", 172, R"(pos="50" bartype="image" direction="backward")") +
            bar("focused", 190, R"(pos="30" barcolor="#00aa00" text="30%" color="#000000" font="antialias 9 DejaVu Sans")") +
            R"(<ProgressBar id="round" left="10" top="208" width="96" height="16" background="#ffffff" pos="100")"
            R"( smooth="true" barcolor="#ff0000" border="2px solid #000000" bordertype="round 8 8"/>)"
            R"(<ProgressBar id="roundblocks" left="114" top="208" width="96" height="16" background="#ffffff")"
            R"( pos="100" barcolor="#ff0000" border="2px solid #000000" bordertype="round 8 8"/>)";
        Build(220, 232, layout);
        for (const char* id : {"image", "imageback"}) {
            Cy_ProgressBar* image = Get<Cy_ProgressBar>(id);
            ASSERT_NE(image, nullptr);
            GiveImage(image, &Cy_ProgressBar::get_startimage, MakeImage(10, 12, [](int, int) { return kRed; }));
            GiveImage(image, &Cy_ProgressBar::get_progressimage, MakeImage(15, 12, [](int, int) { return kGreen; }));
            GiveImage(image, &Cy_ProgressBar::get_endimage, MakeImage(10, 12, [](int, int) { return kBlue; }));
        }
        (void)Get<Cy_ProgressBar>("focused")->SetFocus();
        Pump();
        PaintAll();
    }

    static void GiveImage(Cy_ProgressBar* bar, int32_t (Cy_ProgressBar::*getter)(Cy_Variant&),
                          const Cy_ImagePtr& image)
    {
        Cy_Variant value;
        ASSERT_EQ((bar->*getter)(value), 0);
        auto* picture = dynamic_cast<Cy_Picture*>(value.ToObject());
        ASSERT_NE(picture, nullptr);
        picture->SetImage(image);
    }

    // The colours along the middle row of a bar, from x0 to x1 (window
    // coordinates), as runs "colour:length".
    std::vector<std::pair<uint32_t, int>> Runs(const char* id, int x0, int x1)
    {
        const Cy_Rect rect = Get<Cy_ProgressBar>(id)->GetRect();
        const int y = (rect.top + rect.bottom) / 2;
        const plat::WindowPixels shown = Presented();
        std::vector<std::pair<uint32_t, int>> runs;
        for (int x = x0; x < x1; ++x) {
            const uint32_t seen = PixelIn(shown, x, y);
            if (!runs.empty() && runs.back().first == seen)
                ++runs.back().second;
            else
                runs.emplace_back(seen, 1);
        }
        return runs;
    }
};

using ColourRuns = std::vector<std::pair<uint32_t, int>>;

TEST_F(ProgressBarPaint, BarsGrowByModeAndDirection)
{
    // Smooth: forward from the left, and so without a direction.
    EXPECT_EQ(Runs("smooth", 10, 210), (ColourRuns{{kRed, 100}, {kWhite, 100}}));
    EXPECT_EQ(Runs("back", 10, 210), (ColourRuns{{kGreen, 50}, {kWhite, 150}}));
    // One step above the minimum: L = 2, still one whole block of 15,
    // from the left without a direction.
    EXPECT_EQ(Runs("block", 10, 210), (ColourRuns{{kBlue, 15}, {kWhite, 185}}));
    EXPECT_EQ(Runs("empty", 10, 210), (ColourRuns{{kWhite, 200}}));
    EXPECT_EQ(Runs("same", 10, 210), (ColourRuns{{kWhite, 200}}));
    // A gradient marker without a gradation is a transparent brush; no
    // bar colour at all is opaque black.
    EXPECT_EQ(Runs("clear", 10, 210), (ColourRuns{{kWhite, 200}}));
    EXPECT_EQ(Runs("black", 10, 210), (ColourRuns{{kBlack, 200}}));
    // The smooth bar covers the whole height of its area.
    const Cy_Rect smooth = Get<Cy_ProgressBar>("smooth")->GetRect();
    EXPECT_EQ(PixelAt(smooth.left, smooth.top), kRed);
    EXPECT_EQ(PixelAt(smooth.left, smooth.bottom - 1), kRed);
}

TEST_F(ProgressBarPaint, BlocksShowSlicesOfOneGradient)
{
    // Blocks of 20 with gaps of 20 from the right (the sixth has no room
    // left): the rightmost block is nearly blue, the leftmost (at 20-40 of
    // the area) nearly red, the gaps white.
    const Cy_Rect rect = Get<Cy_ProgressBar>("gradient")->GetRect();
    const int y = (rect.top + rect.bottom) / 2;
    EXPECT_EQ(PixelAt(rect.left + 10, y), kWhite);
    const uint32_t right = PixelAt(rect.right - 2, y), left = PixelAt(rect.left + 21, y);
    EXPECT_GT(right & 0xFF, 0xE0u);
    EXPECT_LT((right >> 16) & 0xFF, 0x20u);
    EXPECT_GT((left >> 16) & 0xFF, 0xC0u);
    EXPECT_LT(left & 0xFF, 0x40u);
    EXPECT_EQ(PixelAt(rect.right - 30, y), kWhite);
    // Neighbouring pixels of a block follow the one gradient.
    const uint32_t a = PixelAt(rect.right - 19, y), b = PixelAt(rect.right - 2, y);
    EXPECT_LT(a & 0xFF, b & 0xFF);
}

TEST_F(ProgressBarPaint, TheImageStripHasItsCapsAndTiles)
{
    // L = 100: start cap 10, five tiles of 15, end cap 10.
    EXPECT_EQ(Runs("image", 10, 210), (ColourRuns{{kRed, 10}, {kGreen, 75}, {kBlue, 10}, {kWhite, 105}}));
    // Backward: end cap at the right edge, six tiles leftwards, the start
    // cap after them.
    EXPECT_EQ(Runs("imageback", 10, 210), (ColourRuns{{kWhite, 90}, {kRed, 10}, {kGreen, 90}, {kBlue, 10}}));
}

TEST_F(ProgressBarPaint, AnImageBarWithoutItsTileIsDrawnPlain)
{
    // Without a progress image the caps alone are not drawn: the normal
    // bar stands in, black blocks from the left.
    Cy_ProgressBar* image = Get<Cy_ProgressBar>("image");
    Cy_Variant none;
    none.SetNULL();
    ASSERT_EQ(image->SetProperty(Cy_XString("progressimage"), none), 0);
    PaintAll();
    const ColourRuns runs = Runs("image", 10, 210);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0], std::make_pair(kBlack, 15));
    EXPECT_EQ(runs[1], std::make_pair(kWhite, 2));
}

TEST_F(ProgressBarPaint, RoundSmoothBarsFocusAndTheScene)
{
    // Inside a 2-pixel border of radius 8 the smooth bar's corners are
    // rounded by 7: the client area's corner pixel stays clear of it.
    const Cy_Rect round = Get<Cy_ProgressBar>("round")->GetRect();
    EXPECT_NE(PixelAt(round.left + 2, round.top + 2), kRed);
    EXPECT_EQ(PixelAt(round.left + 8, round.top + 8), kRed);
    EXPECT_EQ(PixelAt(round.left + 48, round.top + 2), kRed);
    // The focus frame runs one pixel inside the bar area.
    const Cy_Rect focused = Get<Cy_ProgressBar>("focused")->GetRect();
    int dotted = 0;
    for (int x = focused.left + 4; x < focused.right - 4; ++x)
        dotted += PixelAt(x, focused.top + 1) != kWhite && PixelAt(x, focused.top + 1) != kGreen;
    EXPECT_GT(dotted, 20);
    EXPECT_EQ(PixelAt(focused.right - 10, focused.top), kWhite);

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference =
        std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Display/scenes/progressbars.png";
    if (const char* save = std::getenv("LUM_PROGRESSBAR_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("progressbars-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in progressbars-actual.png";
    }
}

// A style sheet's keywords for the bar's own style properties: the rule is
// typed through the rows' keyword tables, the values read back by their
// names, and the bars paint by them. A bar's own attribute stays above the
// sheet.
TEST_F(ProgressBarPaint, StyleSheetKeywordsTypeAndPaint)
{
    Cy_ProgressBar* back = Get<Cy_ProgressBar>("back");
    GiveImage(back, &Cy_ProgressBar::get_startimage, MakeImage(10, 12, [](int, int) { return kRed; }));
    GiveImage(back, &Cy_ProgressBar::get_progressimage, MakeImage(15, 12, [](int, int) { return kGreen; }));
    GiveImage(back, &Cy_ProgressBar::get_endimage, MakeImage(10, 12, [](int, int) { return kBlue; }));
    Cy_ObjectPtrT<Cy_CSSObjectList> sheets = new Cy_CSSObjectList();
    ASSERT_EQ(sheets->AddStyle("app", "#back { bartype: image; direction: forward; } #block { direction: forward; }"
                                      " #imageback { bartype: normal; }"),
              0);
    form->SetCSSObjectList(sheets.Get());
    for (const char* id : {"back", "block", "imageback"})
        (void)Get<Cy_ProgressBar>(id)->ApplyCSSObject(nullptr);
    auto styled = [this](const char* id, const char* name) {
        Cy_Object* value = Get<Cy_ProgressBar>(id)->GetStyleRealValue(Cy_XString(name), 0).ToObject();
        Cy_XString text;
        if (value)
            (void)value->Save(text);
        return std::string(text.GetString() ? text.GetString() : "(none)");
    };
    EXPECT_EQ(styled("back", "bartype"), "image");
    EXPECT_EQ(styled("back", "direction"), "forward");
    EXPECT_EQ(styled("block", "direction"), "forward");
    EXPECT_EQ(styled("imageback", "bartype"), "image");

    PaintAll();
    // L = 50 from the left: the start cap, two tiles, the end cap.
    EXPECT_EQ(Runs("back", 10, 210), (ColourRuns{{kRed, 10}, {kGreen, 30}, {kBlue, 10}, {kWhite, 150}}));
    EXPECT_EQ(Runs("block", 10, 210), (ColourRuns{{kBlue, 15}, {kWhite, 185}}));
    EXPECT_EQ(Runs("imageback", 10, 210), (ColourRuns{{kWhite, 90}, {kRed, 10}, {kGreen, 90}, {kBlue, 10}}));
    form->SetCSSObjectList(nullptr);
}

}  // namespace
