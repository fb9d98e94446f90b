// The tooltip on the headless window layer: its identity and script
// tables, showing at a point less the margin and at a rectangle, fitting
// to a target rectangle (the in-place form, wrapping a text too wide for
// it), the hit test that lets the pointer through, the hide timer on the
// virtual clock, a destroyed tooltip answering as one without a popup, the
// application's tooltip kept on the monitor it shows on, and the image a
// shown tooltip presents (compared with scenes/tooltip.png).
#include "lumcore/PlatformLib/Application/Cy_Tooltip.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class Cy_TooltipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        tooltip = App().GetTooltipPopup();
        ASSERT_NE(tooltip, nullptr);
        Style("font", "9 DejaVu Sans");
        Style("color", "#202020");
        Style("background", "#ffffe1");
        Style("border", "1px solid #404040");
        (void)tooltip->SetTooltipText(Cy_XString("Save the form"));
    }
    void TearDown() override
    {
        global->OnDestroy();
        plat::headless::Reset();
    }

    Cy_ApplicationObject& App() { return *global->GetApplication(); }
    void Style(const char* name, const char* value)
    {
        ASSERT_EQ(tooltip->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return tooltip->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    Cy_Rect Shown() const { return tooltip->GetPopupRect(); }

    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_Tooltip* tooltip = nullptr;
};

// --- identity and tables -------------------------------------------------------------

TEST_F(Cy_TooltipTest, IdentityAndScriptTables)
{
    EXPECT_STREQ(Cy_Tooltip::GetClassObject()->GetTypeName(), "Cy_TooltipClassObject");
    for (const char* name : {"Component", "VisualObject"})
        EXPECT_EQ(tooltip->IsInstanceOf(name), 1) << name;
    EXPECT_EQ(tooltip->GetAccessibleRole(0), 13);
    EXPECT_EQ(tooltip->GetTooltipTime(), 5000);
    EXPECT_STREQ(tooltip->GetName(), "tooltip");

    struct Method {
        const char* name;
        const char* help;
    } methods[] = {
        {"showTooltip",
         "showTooltip(nXPos,nYPos)\nshowTooltip(nLeft,nTop,nWidth)\nshowTooltip(nLeft,nTop,nWidth,nHeight)"},
        {"hideTooltip", "hideTooltip([varReturn])"},
        {"isShow", "isShow()"},
    };
    for (const Method& method : methods) {
        const _MAP_OBJMETHOD_INFO* row = tooltip->FindObjMethodInfo(method.name);
        ASSERT_NE(row, nullptr) << method.name;
        EXPECT_STREQ(row->info.helpText, method.help);
    }
    struct Property {
        const char* name;
        const char* defaultText;
        bool writable;
    } properties[] = {
        {"taborder", "-9999", true}, {"text", "", true}, {"usedecorate", "false", true}, {"popupwindow", "", false}};
    for (const Property& property : properties) {
        const _MAP_OBJPROP_INFO* row = tooltip->FindObjPropInfo(property.name);
        ASSERT_NE(row, nullptr) << property.name;
        EXPECT_STREQ(row->info.defaultText, property.defaultText) << property.name;
        EXPECT_EQ(row->info.setter.byValue != nullptr, property.writable) << property.name;
    }
    ASSERT_EQ(tooltip->GetObjStatusMapCount(), 1);
    EXPECT_STREQ(tooltip->GetObjStatusMap()[0].item.name, "disabled");
    EXPECT_EQ(tooltip->GetObjStatusMap()[0].statusValue, 2);
    EXPECT_STREQ(tooltip->GetObjStatusMap()[0].statusText, "disable");
    EXPECT_EQ(tooltip->GetObjPseudoMapCount(), 1);

    Cy_Variant value;
    ASSERT_EQ(tooltip->GetProperty(Cy_XString("popupwindow"), value), 0);
    EXPECT_EQ(value.ToObject(), tooltip->GetPopupWindow());
    EXPECT_STREQ(tooltip->GetPopupWindow()->GetName(), "popupwindow");
    ASSERT_EQ(tooltip->SetProperty(Cy_XString("usedecorate"), Cy_Variant(true)), 0);
    EXPECT_EQ(tooltip->IsUseDecorate(), 1);
    ASSERT_EQ(tooltip->GetProperty(Cy_XString("usedecorate"), value), 0);
    EXPECT_EQ(value.GetTag(), CY_VT_BOOLEAN);
    ASSERT_EQ(tooltip->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("Open"))), 0);
    EXPECT_STREQ(tooltip->GetTooltipText().GetString(), "Open");
}

// --- showing ----------------------------------------------------------------------------

TEST_F(Cy_TooltipTest, ShowsAtThePointLessTheMargin)
{
    Cy_Variant result;
    ASSERT_EQ(Call("showTooltip", {Cy_Variant(10), Cy_Variant(20)}, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(Shown().left, 10);
    EXPECT_EQ(Shown().top, 20);
    const Cy_Rect line = tooltip->GetTooltipRect(tooltip->GetTooltipText());
    EXPECT_EQ(Shown().Width(), line.Width());
    EXPECT_EQ(Shown().Height(), line.Height());

    // isShow answers a number, not a boolean.
    ASSERT_EQ(Call("isShow", {}, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.ToInt32(), 1);

    Style("margin", "3");
    ASSERT_EQ(Call("showTooltip", {Cy_Variant(10), Cy_Variant(20)}, result), 0);
    EXPECT_EQ(Shown().left, 4);
    EXPECT_EQ(Shown().top, 14);
    // The popup is the text's size plus the margin on both sides; the
    // tooltip itself sits inside it by the margin.
    const Cy_Rect withMargin = tooltip->GetTooltipRect(tooltip->GetTooltipText());
    EXPECT_EQ(Shown().Width(), withMargin.Width() + 6);
    EXPECT_EQ(tooltip->GetRect().left, 3);
    EXPECT_EQ(tooltip->GetRect().Width(), withMargin.Width());

    ASSERT_EQ(Call("hideTooltip", {}, result), 0);
    ASSERT_EQ(Call("isShow", {}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
}

TEST_F(Cy_TooltipTest, ShowsAtARectangleTurnedAroundWhenItRunsBackwards)
{
    struct Row {
        int left, top, width, height;
        Cy_Rect shown;
    } rows[] = {
        {0, 0, -50, 20, Cy_Rect(-50, 0, 0, 20)},
        {100, 200, 80, -30, Cy_Rect(100, 170, 180, 200)},
        {30, 40, 120, 24, Cy_Rect(30, 40, 150, 64)},
    };
    for (const Row& row : rows) {
        Cy_Variant result;
        ASSERT_EQ(Call("showTooltip", {Cy_Variant(row.left), Cy_Variant(row.top), Cy_Variant(row.width),
                                       Cy_Variant(row.height)},
                       result),
                  0);
        EXPECT_EQ(Shown(), row.shown) << row.left << "," << row.top << "," << row.width << "," << row.height;
        EXPECT_EQ(tooltip->IsShow(), 1);
    }
    // Three values keep the width and take the one-line height.
    Cy_Variant result;
    ASSERT_EQ(Call("showTooltip", {Cy_Variant(5), Cy_Variant(6), Cy_Variant(300)}, result), 0);
    EXPECT_EQ(Shown(), Cy_Rect(5, 6, 305, 6 + tooltip->GetTooltipRect(tooltip->GetTooltipText()).Height()));
    // Fewer than two values only hide it; no result is set.
    Cy_Variant untouched(Cy_XString("kept"));
    ASSERT_EQ(Call("showTooltip", {Cy_Variant(5)}, untouched), 0);
    EXPECT_EQ(tooltip->IsShow(), 0);
    EXPECT_STREQ(untouched.ToString().GetString(), "kept");
}

// --- fitting ----------------------------------------------------------------------------

TEST_F(Cy_TooltipTest, FitToRectInPlaceAndWrapped)
{
    const Cy_Rect line = tooltip->GetTooltipRect(tooltip->GetTooltipText());
    ASSERT_GT(line.Width(), 40);
    const Cy_Rect cell(200, 300, 500, 320);

    // The in-place type (128 alone) is 0x185: inside the cell, at its
    // top-left.
    Cy_Point inplace(-1, -1), explicitFlags(-1, -1);
    ASSERT_EQ(tooltip->FitToRect(cell, inplace, 128), 0);
    const Cy_Rect inplaceSize = tooltip->GetRect();
    ASSERT_EQ(tooltip->FitToRect(cell, explicitFlags, 0x185), 0);
    EXPECT_EQ(inplace, Cy_Point(200, 300));
    EXPECT_EQ(explicitFlags, inplace);
    EXPECT_EQ(inplaceSize.Width(), line.Width());
    EXPECT_EQ(inplaceSize.Height(), line.Height());
    EXPECT_EQ(tooltip->GetTextLayoutFlags(), 16u);

    // Filling a cell narrower than the line wraps the text and grows the
    // tooltip to the wrapped height.
    const Cy_Rect narrow(10, 10, 50, 20);
    Cy_Point at;
    ASSERT_EQ(tooltip->FitToRect(narrow, at, 0x040), 0);
    const Cy_Rect wrapped = tooltip->GetTooltipRect(tooltip->GetTooltipText(), narrow);
    EXPECT_EQ(tooltip->GetTextLayoutFlags(), 128u);
    EXPECT_GT(wrapped.Height(), line.Height());
    EXPECT_EQ(at, Cy_Point(10, 10));
    EXPECT_EQ(tooltip->GetRect().Width(), 40);
    EXPECT_EQ(tooltip->GetRect().Height(), wrapped.Height());
    // A wide enough cell keeps one line, at least the line's height.
    ASSERT_EQ(tooltip->FitToRect(cell, at, 0x040), 0);
    EXPECT_EQ(tooltip->GetTextLayoutFlags(), 16u);
    EXPECT_EQ(tooltip->GetRect().Width(), cell.Width());
    EXPECT_EQ(tooltip->GetRect().Height(), line.Height());

    // Placements against the cell (w x h the one-line size).
    const int w = int(line.Width()), h = int(line.Height());
    struct Row {
        int flags;
        Cy_Point at;
    } rows[] = {
        {0x100 | 0x002 | 0x004, {200, 320}},               // below, at the left
        {0x100 | 0x001 | 0x008, {500 - w, 300 - h}},       // above, at the right
        {0x100 | 0x001 | 0x010, {200 + (300 - w) / 2, 300 - h}},  // above, centred
        {0x200 | 0x008 | 0x001, {500, 300}},               // right of it, at the top
        {0x200 | 0x004 | 0x002 | 0x080, {200, 320 - h}},   // inside, left, bottom
        {0x010, {200 + (300 - w) / 2, 310 - h / 2}},       // centred both ways
        {0x020, {7, 8}},                                   // at the position
    };
    for (const Row& row : rows) {
        Cy_Point position(7, 8);
        ASSERT_EQ(tooltip->FitToRect(cell, position, row.flags), 0);
        EXPECT_EQ(position, row.at) << std::hex << row.flags;
    }
}

TEST_F(Cy_TooltipTest, MeasuresWithItsStyle)
{
    const Cy_Rect plain = tooltip->GetTooltipRect(tooltip->GetTooltipText());
    // Without padding or margin of its own 2 each way stand in for them.
    Style("padding", "4 5");
    Style("margin", "1");
    const Cy_Rect styled = tooltip->GetTooltipRect(tooltip->GetTooltipText());
    EXPECT_EQ(styled.Width(), plain.Width() - 2 + 10 - 2 + 2);
    EXPECT_EQ(styled.Height(), plain.Height() - 2 + 8 - 2 + 2);
    // An empty text is the frame alone: border 1 + padding + margin.
    EXPECT_EQ(tooltip->GetTooltipRect(Cy_XString()), Cy_Rect(0, 0, 2 + 10 + 2, 2 + 8 + 2));
}

// --- the pointer and the timer ------------------------------------------------------------

TEST_F(Cy_TooltipTest, ThePointerPassesThrough)
{
    CY_WINDOW_MESSAGE_ARGUMENT record{};
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    EXPECT_EQ(tooltip->OnNcHittest(tooltip->GetComponentCanvas(), info.Get()), -1);
    EXPECT_EQ(record.result, -1);
    EXPECT_EQ(tooltip->OnNcHittest(nullptr, nullptr), 0);
    EXPECT_EQ(tooltip->onchange_mouse(info.Get()), 0);
    EXPECT_EQ(record.result, 1);
    EXPECT_EQ(tooltip->onchange_mouse(nullptr), -1);
}

TEST_F(Cy_TooltipTest, HidesAfterItsTimeOnTheVirtualClock)
{
    Cy_Point point(100, 100);
    ASSERT_EQ(App().ShowTooltipPopup(nullptr, point, 0x80, Cy_XString("Save")), 1);
    Pump();
    ASSERT_EQ(tooltip->IsShow(), 1);
    plat::headless::AdvanceClock(4999);
    Pump();
    EXPECT_EQ(tooltip->IsShow(), 1);
    plat::headless::AdvanceClock(1);
    Pump();
    EXPECT_EQ(tooltip->IsShow(), 0);

    // A second show restarts the time; a shorter time is kept.
    tooltip->SetTooltipTime(300);
    ASSERT_EQ(tooltip->Show(100, 100), 0);
    plat::headless::AdvanceClock(200);
    Pump();
    ASSERT_EQ(tooltip->Show(100, 100), 0);
    plat::headless::AdvanceClock(200);
    Pump();
    EXPECT_EQ(tooltip->IsShow(), 1);
    plat::headless::AdvanceClock(100);
    Pump();
    EXPECT_EQ(tooltip->IsShow(), 0);
}

// The popup's "onkillfocus" (its window losing activation) hides the
// tooltip; once the tooltip's canvas is gone the popup no longer calls it.
TEST_F(Cy_TooltipTest, LosingActivationHides)
{
    Cy_PopupComponent* popup = tooltip->GetPopupWindow();
    ASSERT_TRUE(popup->ondeactivate);
    EXPECT_STREQ(popup->ondeactivate->GetName(), "onkillfocus");
    EXPECT_STREQ(popup->ondropdown->GetName(), "ondropdown");
    EXPECT_STREQ(popup->oncloseup->GetName(), "oncloseup");
    ASSERT_EQ(tooltip->FitToText(0), 0);
    ASSERT_EQ(tooltip->Show(10, 10), 0);
    ASSERT_EQ(tooltip->IsShow(), 1);
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo());
    (void)popup->OnDeActivate(nullptr, info.Get());
    EXPECT_EQ(tooltip->IsShow(), 0);

    ASSERT_EQ(tooltip->Show(10, 10), 0);
    (void)tooltip->OnDestroyCanvas(tooltip->GetComponentCanvas());
    (void)popup->OnDeActivate(nullptr, info.Get());
    EXPECT_EQ(tooltip->IsShow(), 1);
}

// --- a destroyed tooltip ------------------------------------------------------------------

TEST_F(Cy_TooltipTest, ADestroyedTooltipAnswersAsOneWithoutAPopup)
{
    ASSERT_EQ(tooltip->FitToText(0), 0);
    ASSERT_EQ(tooltip->Show(10, 10), 0);
    ASSERT_EQ(tooltip->IsShow(), 1);
    const Cy_ObjectPtrT<Cy_Tooltip> held(tooltip);
    tooltip->OnDestroy();
    // The hide timer it had armed goes with it.
    plat::headless::AdvanceClock(5000);
    Pump();
    EXPECT_EQ(tooltip->GetPopupWindow(), nullptr);
    EXPECT_EQ(tooltip->FitToSize(Cy_Rect(0, 0, 40, 20)), -1);
    EXPECT_EQ(tooltip->FitToText(0), -1);
    EXPECT_EQ(tooltip->Show(10, 10), 0);
    EXPECT_EQ(tooltip->Show(10, 10, 40, 20), 0);
    EXPECT_EQ(tooltip->Hide(), -1);
    EXPECT_EQ(tooltip->IsShow(), 0);
    EXPECT_EQ(tooltip->GetTooltipRect(Cy_XString("x")), Cy_Rect());
    Cy_Variant result;
    EXPECT_EQ(Call("showTooltip", {Cy_Variant(1), Cy_Variant(2)}, result), 0);
    EXPECT_EQ(tooltip->IsShow(), 0);
}

// --- the application's tooltip on the monitors ----------------------------------------------

TEST_F(Cy_TooltipTest, StaysOnTheMonitorItShowsOn)
{
    // Two monitors side by side, the second higher than the first.
    plat::MonitorDesc left, right;
    left.monitor = left.work = RECT{0, 0, 1280, 1024};
    left.primary = true;
    right.monitor = right.work = RECT{1280, 0, 2560, 720};
    plat::headless::SetMonitors({left, right});

    const Cy_Rect size = [&] {
        (void)tooltip->SetTooltipText(Cy_XString("Save"));
        return tooltip->GetTooltipRect(Cy_XString("Save"));
    }();
    const int w = int(size.Width()), h = int(size.Height());
    struct Row {
        int x, y;
        int left, top;
    } rows[] = {
        {1275, 500, 1280 - w, 500},        // at the first one's right edge: stays on it
        {2555, 300, 2560 - w, 300},        // at the second one's right edge
        {1500, 715, 1500, 715 - h - 16},   // under the second one's bottom: above the point
        {1000, 1020, 1000, 1020 - h - 16}, // the first one's bottom lies lower
    };
    for (const Row& row : rows) {
        Cy_Point point(row.x, row.y);
        ASSERT_EQ(App().HideTooltipPopup(), 1);
        ASSERT_EQ(App().ShowTooltipPopup(nullptr, point, 0, Cy_XString("Save")), 1);
        EXPECT_EQ(Shown().left, row.left) << row.x << "," << row.y;
        EXPECT_EQ(Shown().top, row.top) << row.x << "," << row.y;
        EXPECT_EQ(Shown().Width(), w);
    }
}

// --- what it draws ---------------------------------------------------------------------------

TEST_F(Cy_TooltipTest, PresentsItsTextBorderAndMargin)
{
    Style("margin", "2");
    Style("padding", "1 4");
    Cy_Variant result;
    ASSERT_EQ(Call("showTooltip", {Cy_Variant(50), Cy_Variant(60)}, result), 0);
    Cy_Window* window = tooltip->GetPopupWindow()->GetInnerWindow();
    ASSERT_NE(window, nullptr);
    tooltip->GetPopupWindow()->GetComponentCanvas()->RedrawCanvas(4);
    window->UpdateWindow();
    Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(window->GetWindowHandle(), &image));
    ASSERT_EQ(image.width, Shown().Width());
    ASSERT_EQ(image.height, Shown().Height());

    const auto pixel = [&](int x, int y) {
        const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
        return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    // The margin shows twice on every side: once as the popup's own clear
    // background around the tooltip, once inside the tooltip's place; so
    // the border lands on the point the tooltip was shown at. The border
    // is a line, the background fills the rest; the text is dark.
    const int ring = 4;
    EXPECT_EQ(Shown().left + ring, 50);
    EXPECT_EQ(Shown().top + ring, 60);
    for (int x : {0, ring - 1, image.width - ring, image.width - 1})
        EXPECT_EQ(pixel(x, image.height / 2) >> 24, 0u) << x;
    for (int y : {0, ring - 1, image.height - ring, image.height - 1})
        EXPECT_EQ(pixel(image.width / 2, y) >> 24, 0u) << y;
    EXPECT_EQ(pixel(ring, image.height / 2), 0xFF404040u);
    EXPECT_EQ(pixel(image.width - ring - 1, image.height / 2), 0xFF404040u);
    EXPECT_EQ(pixel(image.width / 2, ring), 0xFF404040u);
    EXPECT_EQ(pixel(ring + 1, ring + 1), 0xFFFFFFE1u);
    int dark = 0;
    for (int y = ring + 1; y < image.height - ring - 1; ++y)
        for (int x = ring + 1; x < image.width - ring - 1; ++x)
            dark += (pixel(x, y) & 0xFF) < 0x80;
    EXPECT_GT(dark, 20);

    const std::string png = plat::EncodePng(image.bgra.data(), image.width, image.height, image.width * 4,
                                            plat::PixelOrder::BGRA, true);
    const std::string path = std::string(LUM_SCENE_TEST_DIR) + "/tooltip.png";
    std::ifstream file(path, std::ios::binary);
    const std::string reference((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (reference != png) {
        std::ofstream("tooltip-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the tooltip's image differs from " << path << "; it is in tooltip-actual.png";
    }
}

}  // namespace
