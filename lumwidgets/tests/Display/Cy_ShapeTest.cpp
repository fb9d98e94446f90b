// The shape on the headless window layer: its rows and keyword tables, its
// values and their fallbacks, the push and hover states with onclick and
// the hot key, and each figure as painted, read back pixel by pixel and
// compared as a whole with scenes/shapes.png.
#include "lumwidgets/Display/Cy_Shape.h"

#include "tests/Button/ButtonScene.h"
#include "tests/Display/PushHoverScene.h"

#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"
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

std::string ReadText(Cy_Component* shape, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(shape->GetProperty(Cy_XString(name), value), 0) << name;
    return value.Deref().ToString().GetString();
}

TEST(ShapeRows, RowsKeywordsAndFallbacks)
{
    Cy_ObjectPtr made(Cy_Shape::GetClassObject()->CreateInstanceObject());
    auto* shape = dynamic_cast<Cy_Shape*>(made.Get());
    ASSERT_NE(shape, nullptr);
    const std::vector<std::string> properties = {
        "text",         "expr",         "displaytext",   "type",        "strokepen",   "strokejoin",
        "strokecap",    "miterjoinlimit", "fillbrush",   "fillgradation", "fillhatch", "bound",
        "linetype",     "triangletype", "radiusx",       "radiusy",     "startangle",  "endangle",
        "focusborder",  "dropformat",   "bindgestureset", "onclick",    "ondrag",      "ondragenter",
        "ondragmove",   "ondragleave",  "ondrop"};
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = shape->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
        EXPECT_EQ(row->info.designFlag, i < 3 ? 1 : 0) << properties[i];
    }
    EXPECT_EQ(shape->FindObjPropInfo("type")->info.flags, 0x2000u);
    EXPECT_EQ(shape->FindObjPropInfo("strokepen")->info.flags, 0x8u);
    EXPECT_EQ(shape->FindObjPropInfo("strokejoin")->info.valueTable, &g_Enum_StrokeJoin);
    EXPECT_EQ(shape->FindObjPropInfo("strokecap")->info.valueTable, &g_Enum_StrokeCap);
    EXPECT_STREQ(shape->FindObjPropInfo("miterjoinlimit")->info.defaultText, "3");
    EXPECT_STREQ(shape->FindObjPropInfo("radiusx")->info.helpText, "radiusx Property");
    EXPECT_STREQ(shape->FindObjPropInfo("onclick")->info.helpText, "onclick( obj:Object, e:lumetra.ClickEventInfo )");
    EXPECT_EQ(shape->GetObjStatusMapCount(), 5);
    EXPECT_EQ(shape->GetObjPseudoMapCount(), 3);
    EXPECT_NE(shape->FindObjPseudoInfo("mouseover"), nullptr);
    EXPECT_EQ(shape->FindObjPseudoInfo("focused"), nullptr);
    EXPECT_EQ(shape->GetAccessibleRole(3), 53);
    EXPECT_EQ(shape->GetObjMethodInfo(0)->item.name, std::string(Cy_Component().GetObjMethodInfo(0)->item.name));

    // The class's tables, entry by entry with their marks.
    struct Entry {
        const char* name;
        int value, mark;
    };
    const std::pair<const Cy_EnumInfo*, std::vector<Entry>> tables[] = {
        {&g_Enum_ShapeType,
         {{"line", 16, 0}, {"triangle", 257, 0}, {"rectangle", 258, 0}, {"roundrectangle", 259, 0},
          {"ellipse", 260, 0}, {"pie", 261, 0}, {"custom", 4096, 1}}},
        {&g_Enum_ShapeLineType, {{"horizontal", 16, 0}, {"vertical", 17, 0}, {"descent", 18, 0}, {"ascent", 19, 0}}},
        {&g_Enum_ShapeTriangleType, {{"top", 0, 0}, {"left", 1, 0}, {"right", 2, 0}, {"bottom", 3, 0}}},
        {&g_Enum_ShapeBound, {{"clip", 0, 0}, {"noclip", 1, 0}, {"inside", 2, 1}}},
    };
    for (const auto& [table, entries] : tables) {
        ASSERT_EQ(table->GetCount(), int(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            const Cy_NoCaseNamedRefItem& item = table->GetItems()->GetAt(int(i));
            EXPECT_STREQ(item.name.GetString(), entries[i].name);
            EXPECT_EQ(item.value, entries[i].value) << entries[i].name;
            EXPECT_EQ(item.extra, entries[i].mark) << entries[i].name;
        }
    }
    EXPECT_EQ(shape->FindObjPropInfo("type")->info.valueTable, &g_Enum_ShapeType);
    EXPECT_EQ(shape->FindObjPropInfo("bound")->info.valueTable, &g_Enum_ShapeBound.style);

    // Keywords, with the fallbacks of unknown ones.
    struct Case {
        const char* property;
        const char* given;
        const char* read;
    };
    const Case cases[] = {
        {"type", "pie", "pie"},           {"type", "bogus", "line"},         {"type", "custom", "custom"},
        {"linetype", "ascent", "ascent"}, {"linetype", "up", "horizontal"}, {"triangletype", "bottom", "bottom"},
        {"triangletype", "?", "top"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(shape->SetProperty(Cy_XString(c.property), Cy_Variant(Cy_XString(c.given))), 0);
        EXPECT_EQ(ReadText(shape, c.property), c.read) << c.property << " " << c.given;
    }
    // The scalars are the shape's own objects, loaded through the row.
    Cy_Variant radius;
    ASSERT_EQ(shape->GetProperty(Cy_XString("radiusx"), radius), 0);
    EXPECT_EQ(radius.Deref().ToObject(), shape->radiusX.Get());
    EXPECT_EQ(ReadText(shape, "endangle"), "90");
    ASSERT_EQ(shape->SetProperty(Cy_XString("endangle"), Cy_Variant(Cy_XString("270"))), 0);
    EXPECT_EQ(ReadText(shape, "endangle"), "270");
    // A style holder empties on null and makes its value on the next read.
    ASSERT_EQ(shape->SetProperty(Cy_XString("strokejoin"), Cy_Variant(Cy_XString("round"))), 0);
    EXPECT_EQ(ReadText(shape, "strokejoin"), "round");
    Cy_Variant none;
    none.SetNULL();
    ASSERT_EQ(shape->SetProperty(Cy_XString("strokejoin"), none), 0);
    EXPECT_TRUE(shape->strokejoin.IsNull());
    // Torn down, the scalars are gone and their setters do nothing.
    shape->OnDestroy();
    EXPECT_EQ(shape->SetProperty(Cy_XString("radiusx"), Cy_Variant(Cy_XString("9"))), 0);
}

// Notes the redraws a shape asks for.
class CountedShape : public Cy_Shape {
public:
    void Redraw(int kind) override
    {
        kinds.push_back(kind);
        Cy_Shape::Redraw(kind);
    }
    std::vector<int> kinds;
};

TEST(ShapeRows, AScalarOrStyleRedrawsOnlyWhenItChanges)
{
    Cy_ObjectPtrT<CountedShape> shape(new CountedShape);
    ASSERT_EQ(shape->SetProperty(Cy_XString("radiusx"), Cy_Variant(Cy_XString("5"))), 0);
    EXPECT_TRUE(shape->kinds.empty());
    ASSERT_EQ(shape->SetProperty(Cy_XString("radiusx"), Cy_Variant(Cy_XString("8"))), 0);
    ASSERT_EQ(shape->SetProperty(Cy_XString("strokecap"), Cy_Variant(Cy_XString("round"))), 0);
    ASSERT_EQ(shape->SetProperty(Cy_XString("fillbrush"), Cy_Variant(Cy_XString("solid #ff0000"))), 0);
    ASSERT_EQ(shape->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("pie"))), 0);
    // Joins, caps and the bound redraw with kind 1, the others with 4.
    EXPECT_EQ(shape->kinds, (std::vector<int>{4, 1, 4, 4}));
    EXPECT_EQ(ReadText(shape.Get(), "radiusx"), "8");
}

constexpr char kClickShape[] =
    R"(<Shape id="shape" left="20" top="20" width="100" height="20" type="rectangle"/>)";

class ShapeInput : public PushHoverScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(200, 80, kClickShape);
        shape = Get<Cy_Shape>("shape");
        ASSERT_NE(shape, nullptr);
        Listen(shape, {"onclick"});
    }

    void PressOutAndRelease(bool comeBack) { PushHoverScene::PressOutAndRelease(shape, *shape, comeBack); }

    Cy_Shape* shape = nullptr;
};

TEST_F(ShapeInput, AClickCountsWhenThePressEndsOverTheShape)
{
    PressOutAndRelease(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onclick"}));
    EXPECT_EQ(shape->GetCurPseudo(), 17);
    log.clear();
    PressOutAndRelease(false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shape->GetCurPseudo(), 1);
    EXPECT_EQ(shape->hoverStatus, Cy_Shape::kHoverOutside);
}

TEST_F(ShapeInput, WithoutEventsTheStatesStillMoveAndAHotKeyClicks)
{
    ASSERT_EQ(shape->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    PressOutAndRelease(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shape->GetCurPseudo(), 17);
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof record;
    Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(&record));
    EXPECT_EQ(shape->OnHotKeyDown(nullptr, info.Get()), 1);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(shape->SetProperty(Cy_XString("enableevent"), Cy_Variant(true)), 0);
    EXPECT_EQ(shape->OnHotKeyDown(nullptr, info.Get()), 1);
    EXPECT_EQ(shape->OnHotKeyDown(nullptr, nullptr), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].code, 1043u);
    EXPECT_EQ(log[0].x, -1);
    EXPECT_EQ(log[0].y, -1);
    EXPECT_EQ(log[0].canvas, shape->GetComponentCanvas());
}

// Painted figures, read back from the window; the whole scene is compared
// with scenes/shapes.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/shapes-gtk.png is such a screenshot, taken under Xvfb); a scene
// that differs writes what the window showed to shapes-actual.png in the
// working folder.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
                   kBlack = 0xFF000000, kForm = 0xFFF4F1EA;

class ShapePaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        auto shape = [](const char* id, int left, int top, int width, int height, const std::string& rest) {
            return std::string("<Shape id=\"") + id + "\" left=\"" + std::to_string(left) + "\" top=\"" +
                   std::to_string(top) + "\" width=\"" + std::to_string(width) + "\" height=\"" +
                   std::to_string(height) + "\" background=\"#ffffff\" " + rest + "/>";
        };
        const std::string red = R"(strokepen="1 solid #ff0000")";
        const std::string layout =
            shape("line1", 10, 10, 60, 10, red) +
            shape("line2", 80, 10, 60, 10, R"(strokepen="2 solid #ff0000")") +
            shape("custom", 150, 10, 60, 10, red + R"( type="custom")") +
            shape("linefill", 220, 10, 60, 10, red + R"( fillbrush="solid #00ff00")") +
            shape("vertical", 290, 10, 10, 40, red + R"( linetype="vertical")") +
            shape("descent", 310, 10, 40, 40, red + R"( linetype="descent")") +
            shape("rect", 10, 30, 60, 40, R"(type="rectangle" fillbrush="solid #00ff00")") +
            shape("rect3", 80, 30, 60, 40,
                  R"(type="rectangle" strokepen="3 solid #0000ff" fillbrush="solid #00ff00")") +
            shape("round", 150, 30, 60, 40,
                  R"(type="roundrectangle" radiusx="12" radiusy="12" strokepen="2 solid #0000ff" fillbrush="solid #00ff00")") +
            shape("ellipse", 220, 30, 60, 40, R"(type="ellipse" strokepen="2 solid #0000ff" fillbrush="solid #00ff00")") +
            shape("triangle", 10, 80, 60, 40, R"(type="triangle" strokepen="1 solid #0000ff" fillbrush="solid #00ff00")") +
            shape("left", 80, 80, 60, 40,
                  R"(type="triangle" triangletype="left" fillbrush="hatch #0000ff" fillhatch="cross #ffffff")") +
            shape("pie00", 150, 80, 40, 40, R"(type="pie" startangle="0" endangle="0" fillbrush="solid #ff0000")") +
            shape("pie360", 200, 80, 40, 40, R"(type="pie" startangle="0" endangle="360" fillbrush="solid #ff0000")") +
            shape("pie300", 250, 80, 40, 40,
                  R"(type="pie" startangle="300" endangle="60" strokepen="0" fillbrush="solid #ff0000")") +
            shape("clip", 10, 130, 60, 40,
                  R"(type="rectangle" strokepen="0" fillbrush="solid #ff0000" border="1px solid #000000" bordertype="round 12 12")") +
            shape("noclip", 80, 130, 60, 40,
                  R"(type="rectangle" strokepen="0" fillbrush="solid #ff0000" border="1px solid #000000" bordertype="round 12 12" bound="noclip")") +
            shape("caption", 150, 130, 130, 40,
                  R"(type="ellipse" text="Shape" color="#000000" font="antialias 9 DejaVu Sans" fillbrush="solid #ffff00")");
        Build(360, 180, layout);
        shown = Presented();
    }

    uint32_t At(int x, int y) const
    {
        const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    // Red over white, whatever the edge blending left of it.
    static bool Reddish(uint32_t argb) { return (argb >> 16 & 0xFF) > 0xE0 && (argb >> 8 & 0xFF) < 0x40; }
    Cy_Rect RectOf(const char* id) { return Get<Cy_Shape>(id)->GetRect(); }
    // The rows of a column of the component that show colour.
    std::vector<int> RowsIn(const char* id, int dx, uint32_t colour)
    {
        const Cy_Rect r = RectOf(id);
        std::vector<int> rows;
        for (int y = r.top; y < r.bottom; ++y)
            if (At(r.left + dx, y) == colour)
                rows.push_back(y - r.top);
        return rows;
    }

    plat::WindowPixels shown;
};

TEST_F(ShapePaint, LinesLieOnTheMiddleRowAndAreNeverFilled)
{
    // Ten pixels high: a 1-pixel pen at top + 4, a 2-pixel one at top + 5.
    EXPECT_EQ(RowsIn("line1", 30, kRed), (std::vector<int>{4}));
    const std::vector<int> thick = RowsIn("line2", 30, kRed);
    ASSERT_FALSE(thick.empty());
    EXPECT_NE(std::find(thick.begin(), thick.end(), 5), thick.end());
    // "custom" draws as the default line; a line takes no fill.
    EXPECT_EQ(RowsIn("custom", 30, kRed), (std::vector<int>{4}));
    EXPECT_EQ(RowsIn("linefill", 30, kRed), (std::vector<int>{4}));
    EXPECT_TRUE(RowsIn("linefill", 30, kGreen).empty());
    // Vertical: x = left + 5 - 1; descent from the top-left corner.
    const Cy_Rect v = RectOf("vertical");
    EXPECT_EQ(At(v.left + 4, v.top + 20), kRed);
    EXPECT_EQ(At(v.left + 5, v.top + 20), kWhite);
    const Cy_Rect d = RectOf("descent");
    EXPECT_TRUE(Reddish(At(d.left + 10, d.top + 10)));
    EXPECT_EQ(At(d.left + 10, d.top + 30), kWhite);
}

TEST_F(ShapePaint, RectanglesAreOutlinedInsideTheirArea)
{
    // No strokepen: a 1-pixel opaque black outline on the client edge,
    // the fill inside it.
    const Cy_Rect r = RectOf("rect");
    for (const auto& [x, y] : {std::pair{r.left + 30, r.top}, std::pair{r.left, r.top + 20},
                               std::pair{r.right - 1, r.top + 20}, std::pair{r.left + 30, r.bottom - 1}})
        EXPECT_EQ(At(x, y), kBlack) << x << "," << y;
    // The bevel join leaves the corner pixels nearly, not wholly, covered.
    for (const auto& [x, y] : {std::pair{r.left, r.top}, std::pair{r.right - 1, r.bottom - 1}})
        EXPECT_LT(At(x, y) & 0xFFFFFF, 0x404040u) << x << "," << y;
    EXPECT_EQ(At(r.left + 1, r.top + 1), kGreen);
    EXPECT_EQ(At(r.right - 2, r.bottom - 2), kGreen);
    // A 3-pixel pen: three blue rows inside the edge, then the fill.
    const Cy_Rect t = RectOf("rect3");
    for (int dy = 0; dy < 3; ++dy)
        EXPECT_EQ(At(t.left + 30, t.top + dy), kBlue) << dy;
    EXPECT_EQ(At(t.left + 30, t.top + 3), kGreen);
    EXPECT_EQ(At(t.right - 1, t.top + 20), kBlue);
    EXPECT_EQ(At(t.right - 4, t.top + 20), kGreen);
    // Rounded: the corner pixel stays background, the middle is filled.
    const Cy_Rect o = RectOf("round");
    EXPECT_EQ(At(o.left, o.top), kWhite);
    EXPECT_EQ(At(o.left + 30, o.top), kBlue);
    EXPECT_EQ(At(o.left + 30, o.top + 20), kGreen);
}

TEST_F(ShapePaint, EllipsesTrianglesAndPies)
{
    const Cy_Rect e = RectOf("ellipse");
    EXPECT_EQ(At(e.left, e.top), kWhite);
    EXPECT_EQ(At(e.left + 30, e.top + 20), kGreen);
    EXPECT_EQ(At(e.left + 30, e.top + 1), kBlue);
    // Top triangle: the apex in the middle of the top, the base below.
    const Cy_Rect t = RectOf("triangle");
    EXPECT_EQ(At(t.left + 30, t.top + 30), kGreen);
    EXPECT_EQ(At(t.left + 2, t.top + 2), kWhite);
    EXPECT_EQ(At(t.left + 30, t.bottom - 1), kBlue);
    // Left triangle with a hatch: both colours of the pattern inside.
    const Cy_Rect l = RectOf("left");
    int blue = 0, white = 0;
    for (int x = l.left + 30; x < l.left + 50; ++x) {
        blue += At(x, l.top + 20) == kBlue;
        white += At(x, l.top + 20) == kWhite;
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(white, 0);
    // 0 to 0 draws nothing, 0 to 360 the whole disc, 300 to 60 a third.
    const Cy_Rect p0 = RectOf("pie00");
    for (int x = p0.left; x < p0.right; ++x)
        ASSERT_EQ(At(x, p0.top + 20), kWhite) << x;
    const Cy_Rect p1 = RectOf("pie360");
    EXPECT_EQ(At(p1.left + 20, p1.top + 20), kRed);
    EXPECT_EQ(At(p1.left + 5, p1.top + 20), kRed);
    EXPECT_EQ(At(p1.left + 20, p1.top + 35), kRed);
    const Cy_Rect p3 = RectOf("pie300");
    // Angles run clockwise from the top: 300 to 60 is the wedge above the
    // centre, with neither side nor the bottom.
    EXPECT_EQ(At(p3.left + 20, p3.top + 3), kRed);
    EXPECT_EQ(At(p3.left + 20, p3.top + 15), kRed);
    EXPECT_EQ(At(p3.left + 35, p3.top + 20), kWhite);
    EXPECT_EQ(At(p3.left + 5, p3.top + 20), kWhite);
    EXPECT_EQ(At(p3.left + 20, p3.top + 35), kWhite);
    // Just either side of the edge at 300 degrees (315 in, 290 out).
    EXPECT_EQ(At(p3.left + 8, p3.top + 8), kRed);
    EXPECT_EQ(At(p3.left + 3, p3.top + 14), kWhite);
}

TEST_F(ShapePaint, TheBoundDecidesTheClipAndTheScene)
{
    // "clip": the square fill is cut to the rounded client area; "noclip"
    // sets no region, so the fill reaches the client area's corner.
    const Cy_Rect c = RectOf("clip"), n = RectOf("noclip");
    EXPECT_NE(At(c.left + 1, c.top + 1), kRed);
    EXPECT_EQ(At(n.left + 1, n.top + 1), kRed);
    EXPECT_EQ(At(c.left + 30, c.top + 20), kRed);
    // The caption is drawn over the figure.
    const Cy_Rect t = RectOf("caption");
    int dark = 0;
    for (int x = t.left + 40; x < t.right - 40; ++x)
        dark += (At(x, t.top + 20) & 0xFF) < 0x80;
    EXPECT_GT(dark, 0);
    EXPECT_EQ(At(t.left, t.top), kWhite);
    (void)kForm;

    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Display/scenes/shapes.png";
    if (const char* save = std::getenv("LUM_SHAPE_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("shapes-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in shapes-actual.png";
    }
}

}  // namespace
