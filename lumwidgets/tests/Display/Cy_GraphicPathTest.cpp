// The graphic path on the headless window layer: its rows and values (path
// text or object, the stroke and fill objects, join and cap keywords), the
// pen it builds, the push and hover states with onclick and the hot key,
// and its figures as painted, read back pixel by pixel and compared as a
// whole with scenes/graphicpaths.png.
#include "lumwidgets/Display/Cy_GraphicPath.h"

#include "tests/Button/ButtonScene.h"
#include "tests/Display/PushHoverScene.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_PathData.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

std::string ReadText(Cy_Component* path, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(path->GetProperty(Cy_XString(name), value), 0) << name;
    return value.Deref().ToString().GetString();
}

void Write(Cy_Component* path, const char* name, const char* text)
{
    ASSERT_EQ(path->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text))), 0) << name << " " << text;
}

TEST(GraphicPathRows, RowsValuesAndThePen)
{
    Cy_ObjectPtr made(Cy_GraphicPath::GetClassObject()->CreateInstanceObject());
    auto* path = dynamic_cast<Cy_GraphicPath*>(made.Get());
    ASSERT_NE(path, nullptr);
    const std::vector<std::string> properties = {
        "text",      "expr",          "strokepen", "strokejoin", "strokecap",  "miterjoinlimit",
        "fillbrush", "fillgradation", "fillhatch", "data",       "dropformat", "bindgestureset",
        "onclick",   "ondrag",        "ondragenter", "ondragmove", "ondragleave", "ondrop"};
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = path->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
    }
    EXPECT_EQ(path->FindObjPropInfo("data")->info.flags, 0x2000u);
    EXPECT_STREQ(path->FindObjPropInfo("data")->info.helpText, "pointlist Property");
    EXPECT_EQ(path->FindObjPropInfo("strokejoin")->info.valueTable, &g_Enum_StrokeJoin);
    EXPECT_EQ(path->FindObjPropInfo("miterjoinlimit")->info.valueTable, &g_Unit_GraphicPathMiterjoinlimit);
    EXPECT_EQ(path->GetObjPseudoMapCount(), 3);
    EXPECT_EQ(path->GetAccessibleRole(0), 53);

    // Defaults, keywords and their fallbacks.
    EXPECT_EQ(ReadText(path, "strokepen").rfind("1 solid black", 0), 0u);
    EXPECT_EQ(ReadText(path, "miterjoinlimit"), "3");
    EXPECT_EQ(ReadText(path, "strokejoin"), "bevel");
    const std::pair<const char*, const char*> keywords[][2] = {
        {{"strokejoin", "round"}, {"strokejoin", "round"}},
        {{"strokejoin", "sharp"}, {"strokejoin", "bevel"}},
        {{"strokecap", "square"}, {"strokecap", "square"}},
        {{"strokecap", "pointed"}, {"strokecap", "flat"}},
    };
    for (const auto& [given, read] : keywords) {
        Write(path, given.first, given.second);
        EXPECT_EQ(ReadText(path, read.first), read.second) << given.second;
    }
    // The objects are the component's own; a text loads into them.
    Cy_Variant pen;
    ASSERT_EQ(path->GetProperty(Cy_XString("strokepen"), pen), 0);
    EXPECT_EQ(pen.Deref().ToObject(), static_cast<Cy_Object*>(path->strokePen.Get()));
    Write(path, "data", "M 0 0 L 10 0 L 10 10 Z");
    ASSERT_NE(path->data->GetPathObject(), nullptr);
    EXPECT_EQ(path->data->GetPathObject()->Count(), 4);
    // A path-data object is copied in; the component keeps its own.
    Cy_ObjectPtrT<Cy_GraphicPathData> other(new Cy_GraphicPathData);
    ASSERT_EQ(other->Load(Cy_XString("M 1 1 L 2 2"), Cy_XString(" ")), 0);
    Cy_Variant object;
    object.SetObject(other.Get(), 0);
    ASSERT_EQ(path->SetProperty(Cy_XString("data"), object), 0);
    EXPECT_EQ(path->data->GetPathObject()->Count(), 2);
    EXPECT_NE(path->data->GetPathObject(), other.Get());

    // The pen: miter 3 as made, 2 once the limit has no value; a width
    // below 1 leaves the pen as constructed, no width gives 1.
    Cy_Pen made3;
    path->GetPen(made3);
    EXPECT_EQ(made3.GetMiterJoinLimit(), 3);
    EXPECT_EQ(made3.GetWidth(), 1);
    EXPECT_EQ(made3.GetJoin(), vg_bevel_join);
    EXPECT_EQ(made3.GetAntiAliasing(), 0);
    path->miterJoinLimit->SetDefault();
    Cy_Pen unset;
    path->GetPen(unset);
    EXPECT_EQ(unset.GetMiterJoinLimit(), 2);
    Write(path, "strokepen", "0 dashed #ff0000");
    Cy_Pen thin, constructed;
    path->GetPen(thin);
    EXPECT_EQ(thin.GetColor().GetValue(), constructed.GetColor().GetValue());
    EXPECT_EQ(thin.GetWidth(), 1);
    EXPECT_EQ(thin.GetStyle(), CY_PS_SOLID);
    EXPECT_EQ(thin.GetMiterJoinLimit(), constructed.GetMiterJoinLimit());
    Write(path, "strokepen", "dashed #ff0000");
    Cy_Pen noWidth;
    path->GetPen(noWidth);
    EXPECT_EQ(noWidth.GetWidth(), 1);
    EXPECT_EQ(noWidth.GetStyle(), CY_PS_DASH);
    EXPECT_EQ(noWidth.GetColor().GetValue(), 0xFFFF0000u);
}

class GraphicPathInput : public PushHoverScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(200, 80, R"(<GraphicPath id="path" left="20" top="20" width="100" height="20" data="M 0 0 L 99 19"/>)");
        path = Get<Cy_GraphicPath>("path");
        ASSERT_NE(path, nullptr);
        Listen(path, {"onclick"});
    }

    void PressOutAndRelease(bool comeBack) { PushHoverScene::PressOutAndRelease(path, *path, comeBack); }

    Cy_GraphicPath* path = nullptr;
};

TEST_F(GraphicPathInput, OneClickForAPressEndingOverItAndTheHotKey)
{
    PressOutAndRelease(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onclick"}));
    EXPECT_EQ(path->GetCurPseudo(), 17);
    log.clear();
    PressOutAndRelease(false);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(path->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    PressOutAndRelease(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(path->GetCurPseudo(), 17);
    ASSERT_EQ(path->SetProperty(Cy_XString("enableevent"), Cy_Variant(true)), 0);
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof record;
    Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(&record));
    EXPECT_EQ(path->OnHotKeyDown(nullptr, info.Get()), 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].code, 1043u);
    EXPECT_EQ(log[0].x, -1);
    EXPECT_EQ(log[0].y, -1);
}

// Painted paths; the whole scene is compared with scenes/graphicpaths.png
// on the headless back end and, with LUM_WINDOW_BACKEND=gtk on an X
// display, on the screen (scenes/graphicpaths-gtk.png is such a
// screenshot, taken under Xvfb); a scene that differs writes what the
// window showed to graphicpaths-actual.png in the working folder.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

class GraphicPathPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        auto path = [](const char* id, int left, const std::string& rest) {
            return std::string("<GraphicPath id=\"") + id + "\" left=\"" + std::to_string(left) +
                   "\" top=\"10\" width=\"60\" height=\"60\" background=\"#ffffff\" " + rest + "/>";
        };
        const std::string layout =
            path("closed", 10, R"(data="M 10 10 L 50 10 L 50 50 Z" strokepen="1 solid #0000ff")") +
            path("open", 80, R"(data="M 10 10 L 50 10 L 50 50" strokepen="1 solid #0000ff" fillbrush="solid #00ff00")") +
            path("hatch", 150,
                 R"(data="M 0 0 L 60 0 L 60 60 L 0 60 Z" strokepen="0" fillbrush="hatch #ff0000" fillhatch="#0000ff")") +
            path("text", 220,
                 R"(data="M 5 30 C 20 0 40 60 55 30" strokepen="3 solid #ff0000" strokecap="round" text="Ab" padding="5" align="left top" color="#000000" font="antialias 9 DejaVu Sans")");
        Build(290, 80, layout);
        shown = Presented();
    }

    uint32_t At(const char* id, int dx, int dy) const
    {
        const Cy_Rect r = const_cast<GraphicPathPaint*>(this)->Get<Cy_GraphicPath>(id)->GetRect();
        const uint8_t* p = &shown.bgra[(size_t(r.top + dy) * shown.width + r.left + dx) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    plat::WindowPixels shown;
};

TEST_F(GraphicPathPaint, ClosedFiguresCloseAndOpenOnesStayOpen)
{
    // Lines on whole coordinates straddle two pixel rows: a stroke shows
    // as blue blended over what lies beneath.
    auto blue = [](uint32_t seen) {
        return (seen & 0xFF) >= 0x7F && (seen >> 16 & 0xFF) < 0x90 && (seen >> 8 & 0xFF) < 0x90;
    };
    // Closed: the diagonal back to the start is stroked; no fill brush, so
    // the inside stays the background.
    EXPECT_TRUE(blue(At("closed", 30, 10)));
    EXPECT_TRUE(blue(At("closed", 50, 30)));
    EXPECT_TRUE(blue(At("closed", 30, 30)));
    EXPECT_EQ(At("closed", 40, 20), kWhite);
    // Open: filled as a closed figure would be, stroked only where drawn.
    EXPECT_TRUE(blue(At("open", 30, 10)));
    EXPECT_TRUE(blue(At("open", 50, 30)));
    EXPECT_EQ(At("open", 40, 20), kGreen);
    EXPECT_EQ(At("open", 45, 35), kGreen);
    EXPECT_FALSE(blue(At("open", 30, 30)));
    EXPECT_EQ(At("open", 20, 40), kWhite);
}

TEST_F(GraphicPathPaint, AHatchWithoutAStyleIsHorizontal)
{
    // Horizontal hatching: each row is one colour across, and both show.
    int red = 0, blue = 0;
    for (int dy = 4; dy < 56; ++dy) {
        const uint32_t first = At("hatch", 4, dy);
        for (int dx = 5; dx < 56; ++dx)
            ASSERT_EQ(At("hatch", dx, dy), first) << dx << "," << dy;
        red += first == kRed;
        blue += first == kBlue;
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
}

TEST_F(GraphicPathPaint, TheTextStandsTwiceThePaddingInAndTheScene)
{
    // Padding 5 insets the text by 10: nothing dark left of x 10 or above
    // y 10 besides the red curve, and the text begins soon after.
    int firstColumn = 60, firstRow = 60;
    for (int dy = 0; dy < 30; ++dy)
        for (int dx = 0; dx < 60; ++dx) {
            const uint32_t seen = At("text", dx, dy);
            const bool dark = (seen >> 16 & 0xFF) < 0x80 && (seen >> 8 & 0xFF) < 0x80 && (seen & 0xFF) < 0x80;
            if (dark) {
                firstColumn = std::min(firstColumn, dx);
                firstRow = std::min(firstRow, dy);
            }
        }
    EXPECT_GE(firstColumn, 10);
    EXPECT_LE(firstColumn, 12);
    EXPECT_GE(firstRow, 10);
    EXPECT_LE(firstRow, 14);

    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference =
        std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Display/scenes/graphicpaths.png";
    if (const char* save = std::getenv("LUM_GRAPHICPATH_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("graphicpaths-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference
                      << "; what it showed is in graphicpaths-actual.png";
    }
}

}  // namespace
