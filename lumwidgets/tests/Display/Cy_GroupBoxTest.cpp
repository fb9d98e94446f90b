// The group box: its rows and keyword tables, the title values, where the
// frame and the title stand for each side and place, the title's size
// with text, image and paddings, the hover look and the hot key, and the
// frames as painted on the headless window layer, read back pixel by
// pixel and compared as a whole with scenes/groupboxes.png.
#include "lumwidgets/Display/Cy_GroupBox.h"

#include "tests/Display/DisplayScene.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

std::string Text(Cy_Component* box, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(box->GetProperty(Cy_XString(name), value), 0) << name;
    return value.Deref().ToString().GetString();
}

TEST(GroupBoxRows, RowsStandInTheirOrderWithTheirLooks)
{
    Cy_ObjectPtr made(Cy_GroupBox::GetClassObject()->CreateInstanceObject());
    auto* box = dynamic_cast<Cy_GroupBox*>(made.Get());
    ASSERT_NE(box, nullptr);
    // The table's second titlepadding row is the first one again.
    const std::vector<std::string> properties = {
        "dropformat",      "showeffect",        "hideeffect",      "text",           "titlealign",
        "titleimage",      "titleimagealign",   "titleimagepadding", "titlebackground", "titlegradation",
        "titleimgoutsize", "titlepadding",      "titleview",       "focusborder",    "align",
        "padding",         "bindgestureset",    "taborder",        "ondrag",         "ondragenter",
        "ondragmove",      "ondragleave",       "ondrop"};
    const std::vector<int> support = {0, 0, 0, 1, 1, 1, 1, 0, 2, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = box->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
        EXPECT_EQ(row->info.designFlag, support[i]) << properties[i];
    }
    EXPECT_STREQ(box->FindObjPropInfo("titleimgoutsize")->info.helpText, "Title Imageout Limit Property");
    EXPECT_STREQ(box->FindObjPropInfo("titleimgoutsize")->info.defaultText, "1");
    EXPECT_EQ(box->FindObjPropInfo("titleimgoutsize")->info.flags, 0xa0u);
    EXPECT_STREQ(box->FindObjPropInfo("ondrop")->info.helpText, "ondrop( obj:Object, e:lumetra.DragEventInfo )");
    EXPECT_STREQ(box->FindObjPropInfo("showeffect")->info.typeName, "EffectTrigger");
    EXPECT_EQ(box->FindObjPropInfo("titlealign")->info.valueTable, &g_Enum_TitleAlign.style);
    EXPECT_EQ(box->FindObjPropInfo("titleview")->info.valueTable, &g_Enum_TitleView.style);
    EXPECT_EQ(box->FindObjPropInfo("dropformat")->info.valueTable, &g_Enum_DropFormatType);
    EXPECT_EQ(box->GetObjStatusMapCount(), 3);
    ASSERT_NE(box->FindObjStatusInfo("mouseover"), nullptr);
    EXPECT_EQ(box->FindObjStatusInfo("mouseover")->statusGroup, 0x157c7);
    EXPECT_EQ(box->GetObjPseudoMapCount(), 3);
    EXPECT_EQ(box->GetAccessibleRole(0), 20);
    int l = 9, t = 9, r = 9, b = 9;
    EXPECT_EQ(box->GetNCSize(l, t, r, b), 1);
    EXPECT_EQ(l + t + r + b, 0);

    struct Keyword {
        const char* name;
        int value;
    };
    const Keyword aligns[] = {{"topleft", 0x00},     {"topcenter", 0x10},    {"topright", 0x20},
                              {"bottomleft", 0x01},  {"bottomcenter", 0x11}, {"bottomright", 0x21},
                              {"lefttop", 0x02},     {"leftcenter", 0x12},   {"leftbottom", 0x22},
                              {"righttop", 0x04},    {"rightcenter", 0x14},  {"rightbottom", 0x24}};
    ASSERT_EQ(g_Enum_TitleAlign.GetCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_STREQ(g_Enum_TitleAlign.GetItems()->GetAt(i).name.GetString(), aligns[i].name);
        EXPECT_EQ(g_Enum_TitleAlign.GetItems()->GetAt(i).value, aligns[i].value) << aligns[i].name;
    }
    ASSERT_EQ(g_Enum_TitleView.GetCount(), 3);
    EXPECT_EQ(g_Enum_TitleView.ConvToValue("line", -1), 2);
}

TEST(GroupBoxValues, TitleValuesKeepWhatTheyAccept)
{
    Cy_ObjectPtrT<Cy_GroupBox> box(new Cy_GroupBox);
    EXPECT_EQ(Text(box.Get(), "titlealign"), "topleft");
    EXPECT_EQ(box->SetProperty(Cy_XString("titlealign"), Cy_Variant(Cy_XString("rightcenter"))), 0);
    EXPECT_EQ(box->GetTitleAlign(), 0x14);
    // A refused keyword, or none, leaves the alignment in force.
    for (const char* refused : {"bogus", "", "TopLeft"}) {
        EXPECT_EQ(box->set_titlealign(Cy_Variant(Cy_XString(refused))), Cy_GroupBox::kBadTitleAlign) << refused;
        EXPECT_EQ(Text(box.Get(), "titlealign"), "rightcenter") << refused;
    }

    // The size limit is the value object itself, -1 at first; any text goes.
    Cy_Variant limit;
    ASSERT_EQ(box->GetProperty(Cy_XString("titleimgoutsize"), limit), 0);
    auto* scalar = dynamic_cast<Cy_Scalar*>(limit.Deref().ToObject());
    ASSERT_NE(scalar, nullptr);
    EXPECT_EQ(scalar->GetValue().ToInt32(), -1);
    EXPECT_EQ(box->SetProperty(Cy_XString("titleimgoutsize"), Cy_Variant(Cy_XString("abc"))), 0);
    EXPECT_EQ(box->SetProperty(Cy_XString("titleimgoutsize"), Cy_Variant(12)), 0);
    EXPECT_EQ(scalar->GetValue().ToInt32(), 12);

    // A title view read before it is written still understands keywords.
    Cy_Variant view;
    ASSERT_EQ(box->GetProperty(Cy_XString("titleview"), view), 0);
    ASSERT_NE(dynamic_cast<Cy_Enum*>(view.Deref().ToObject()), nullptr);
    EXPECT_EQ(box->SetProperty(Cy_XString("titleview"), Cy_Variant(Cy_XString("line"))), 0);
    EXPECT_EQ(static_cast<Cy_Enum*>(view.Deref().ToObject())->GetCurValue(), 2);
    Cy_Variant none;
    none.SetNULL();
    EXPECT_EQ(box->SetProperty(Cy_XString("titleview"), none), 0);
    EXPECT_TRUE(box->titleview.IsNull());
    EXPECT_EQ(box->SetProperty(Cy_XString("titlepadding"), Cy_Variant(Cy_XString("1 2 3 4"))), 0);
    auto* padding = dynamic_cast<Cy_Padding*>(box->titlepadding.GetObject());
    ASSERT_NE(padding, nullptr);
    EXPECT_EQ(padding->GetLeft()->GetValue().ToInt32(), 4);
}

// A title 42 wide and 17 high (S = {-1, 0, 41, 17}) in a client area of
// 200 × 100 with a border of 2 on every side: the frame F and the title T
// for each place.
TEST(GroupBoxPlacement, TheLineRunsThroughTheTitlesMiddle)
{
    Cy_ObjectPtrT<Cy_Border> two(new Cy_Border(nullptr));
    ASSERT_EQ(two->Load(Cy_XString("2px solid #000000")), 0);
    ASSERT_EQ(two->GetWidthTop(), 2);
    struct Case {
        const char* align;
        bool border;
        Cy_Rect frame, title;
    };
    const Case cases[] = {
        // top: F.top += 8 − 1, T.top = 7 + 1 − 8; 10 px in from the left.
        {"topleft", true, {0, 7, 200, 100}, {10, 0, 52, 17}},
        {"topcenter", true, {0, 7, 200, 100}, {79, 0, 121, 17}},
        // ends 10 px before the right edge.
        {"topright", true, {0, 7, 200, 100}, {148, 0, 190, 17}},
        // bottom: F.bottom −= 8 + 1, T.top = 91 − 8 − 1.
        {"bottomleft", true, {0, 0, 200, 91}, {10, 82, 52, 99}},
        {"bottomright", true, {0, 0, 200, 91}, {148, 82, 190, 99}},
        // left: F.left += 21 − 1, T.left = 20 + 1 − 21; centred on 100.
        {"leftcenter", true, {20, 0, 200, 100}, {0, 42, 42, 59}},
        {"lefttop", true, {20, 0, 200, 100}, {0, 10, 42, 27}},
        {"leftbottom", true, {20, 0, 200, 100}, {0, 73, 42, 90}},
        // right: F.right −= 21 + 1, T.left = 178 − 21 − 1.
        {"rightcenter", true, {0, 0, 178, 100}, {156, 42, 198, 59}},
        // Without a border the frame is the client area and the cross
        // coordinate stays 0.
        {"topleft", false, {0, 0, 200, 100}, {10, 0, 52, 17}},
        {"rightcenter", false, {0, 0, 200, 100}, {0, 42, 42, 59}},
    };
    const Cy_Rect size(-1, 0, 41, 17);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.align) + (c.border ? " border" : " none"));
        Cy_Rect frame(0, 0, 200, 100), title(0, 0, 0, 0);
        EXPECT_EQ(Cy_GroupBox::GetClientTitleRect(size, frame, title, g_Enum_TitleAlign.ConvToValue(c.align, -1),
                                                  c.border ? two.Get() : nullptr),
                  0);
        EXPECT_EQ(frame, c.frame);
        EXPECT_EQ(title, c.title);
    }
}

// Measured with the test fonts (DejaVu Sans 9) by a painter of its own.
class GroupBoxSize : public ::testing::Test {
protected:
    void SetUp() override
    {
        box = new Cy_GroupBox;
        font = new Cy_Font(box.Get());
        ASSERT_EQ(font->Load(Cy_XString("antialias 9 DejaVu Sans"), Cy_XString()), 0);
        ASSERT_EQ(painter.GetTextLineHeight(font->GetFontInfo(), &line, &ascent, &descent), 1);
    }

    Cy_Rect Measure(const char* title, const char* align, int view)
    {
        box->text = Cy_XString(title);
        return box->GetTitleRect(painter, Cy_Rect(0, 0, 300, 200), nullptr, nullptr,
                                 g_Enum_TitleAlign.ConvToValue(align, -1), view, nullptr, font.Get());
    }

    int Width(const char* text)
    {
        Cy_Rect out(0, 0, 0, 0);
        (void)painter.GetTextExtent(font->GetFontInfo(), &out, Cy_XString(text));
        return int(out.Width());
    }

    Cy_ObjectPtrT<Cy_GroupBox> box;
    Cy_ObjectPtrT<Cy_Font> font;
    Cy_Painter painter;
    int line = 0, ascent = 0, descent = 0;
};

TEST_F(GroupBoxSize, TheTitleIsItsTextPlusOneEachWay)
{
    // One character: its width + 2 and the line height + 1 (left at -1,
    // top raised to 0).
    EXPECT_EQ(Measure("W", "topleft", Cy_GroupBox::kViewHorizontal), Cy_Rect(-1, 0, Width("W") + 1, line + 1));
    // Empty: nothing wide, nothing high.
    EXPECT_EQ(Measure("", "topleft", Cy_GroupBox::kViewHorizontal), Cy_Rect(0, 0, 0, 0));
    // "line": the widest character, a line each.
    EXPECT_EQ(Measure("iWi", "leftcenter", Cy_GroupBox::kViewLine), Cy_Rect(-1, 0, Width("W") + 1, 3 * line + 1));
    // "vertical" turns the extent on the left and right sides only.
    EXPECT_EQ(Measure("Title", "rightcenter", Cy_GroupBox::kViewVertical),
              Cy_Rect(-1, 0, line + 1, Width("Title") + 1));
    EXPECT_EQ(Measure("Title", "topleft", Cy_GroupBox::kViewVertical), Cy_Rect(-1, 0, Width("Title") + 1, line + 1));
    // A title longer than the client area stops 20 short of its width.
    const std::string longer(80, 'W');
    EXPECT_EQ(Measure(longer.c_str(), "topleft", 0).right, 280);
    // The paddings widen it: title padding 1 2 3 4.
    ASSERT_EQ(box->SetProperty(Cy_XString("titlepadding"), Cy_Variant(Cy_XString("1 2 3 4"))), 0);
    EXPECT_EQ(Measure("W", "topleft", 0), Cy_Rect(-5, -1, Width("W") + 3, line + 4));
}

TEST_F(GroupBoxSize, ATitleImageBesideTheTextWidensTheTitle)
{
    box->text = Cy_XString("W");
    Cy_ObjectPtrT<Cy_Picture> picture(new Cy_Picture(box.Get()));
    picture->SetImage(MakeImage(12, 30, [](int, int) { return 0xFF0000FFu; }));
    const int align = 0;
    // "lefttext" (the default): wider by the image, at least its height.
    Cy_Rect size = box->GetTitleRect(painter, Cy_Rect(0, 0, 300, 200), nullptr, nullptr, align, 0, picture.Get(),
                                     font.Get());
    EXPECT_EQ(size, Cy_Rect(-1, 0, Width("W") + 1 + 12, 30));
    // "toptext": lower by the image, at least its width.
    Cy_ObjectPtrT<Cy_ImageTextAlign> above(new Cy_ImageTextAlign(box.Get()));
    ASSERT_EQ(above->Load(Cy_XString("center toptext"), Cy_XString()), 0);
    size = box->GetTitleRect(painter, Cy_Rect(0, 0, 300, 200), above.Get(), nullptr, align, 0, picture.Get(),
                             font.Get());
    EXPECT_EQ(size, Cy_Rect(-1, 0, std::max(Width("W") + 1, 12), line + 1 + 30));
}

// Frames in a window: the default title, one on the right of the top, one
// on the bottom, rotated and stacked ones on the sides, one with a title
// image and one without border.
class GroupBoxPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        auto box = [](const char* id, int left, int top, const std::string& rest) {
            return std::string("<GroupBox id=\"") + id + "\" left=\"" + std::to_string(left) + "\" top=\"" +
                   std::to_string(top) +
                   "\" width=\"140\" height=\"80\" background=\"#ffffff\" border=\"1px solid #000000\""
                   " color=\"#000000\" font=\"antialias 9 DejaVu Sans\" titlebackground=\"#ffee88\" " +
                   rest + "/>";
        };
        const std::string layout =
            box("topleft", 10, 10, R"(text="Title")") + box("topright", 160, 10, R"(text="Right" titlealign="topright")") +
            box("bottom", 310, 10, R"(text="Bottom" titlealign="bottomcenter")") +
            box("vertical", 10, 100, R"(text="Left" titlealign="leftcenter" titleview="vertical")") +
            box("turned", 160, 100, R"(text="Right" titlealign="rightcenter" titleview="vertical")") +
            box("stacked", 310, 100, R"(text="Abc" titlealign="leftcenter" titleview="line")") +
            box("image", 10, 190, R"(text="Image" titleimagepadding="0 2 0 0")") +
            R"(<GroupBox id="plain" left="160" top="190" width="140" height="80" background="#ffffff")"
            R"( color="#000000" font="antialias 9 DejaVu Sans" text="No border"/>)"
            R"(<GroupBox id="round" left="310" top="190" width="140" height="80" background="#ddeeff")"
            R"( border="2px solid #3355aa" bordertype="round 10 10" color="#3355aa" font="antialias 9 DejaVu Sans")"
            R"( text="Round" titlealign="topcenter"/>)";
        Build(460, 280, layout);
        GiveImage(Get<Cy_GroupBox>("image"), MakeImage(10, 10, [](int, int) { return 0xFF2266CCu; }));
        PaintAll();
    }

    static void GiveImage(Cy_GroupBox* box, const Cy_ImagePtr& image)
    {
        Cy_Variant value;
        ASSERT_EQ(box->get_titleimage(value), 0);
        auto* picture = dynamic_cast<Cy_Picture*>(value.ToObject());
        ASSERT_NE(picture, nullptr);
        picture->SetImage(image);
    }

    // The title rectangle of a box in window coordinates, as the box
    // places it.
    Cy_Rect TitleOf(const char* id)
    {
        Cy_GroupBox* box = Get<Cy_GroupBox>(id);
        Cy_Painter measure;
        Cy_Font* font = CyStyleValueOf<Cy_Font>(*box, box->font, "font");
        Cy_Picture* image = CyStyleValueOf<Cy_Picture>(*box, box->titleimage, "titleimage");
        Cy_Enum* view = CyStyleValueOf<Cy_Enum>(*box, box->titleview, "titleview");
        Cy_Border* line = CyStyleValueOf<Cy_Border>(*box, box->border, "border");
        const Cy_Rect rect = box->GetRect();
        const Cy_Rect client(0, 0, rect.Width(), rect.Height());
        const int align = box->GetTitleAlign();
        const Cy_Rect size = box->GetTitleRect(measure, client, nullptr, nullptr, align,
                                               view ? view->GetCurValue() : 0, image, font);
        Cy_Rect frame = client, title;
        (void)Cy_GroupBox::GetClientTitleRect(size, frame, title, align, line);
        return Cy_Rect(rect.left + title.left, rect.top + title.top, rect.left + title.right, rect.top + title.bottom);
    }

    static constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kTitle = 0xFFFFEE88,
                              kForm = 0xFFF4F1EA;
};

TEST_F(GroupBoxPaint, TheTopLineIsLoweredAndInterruptedByTheTitle)
{
    const Cy_Rect box = Get<Cy_GroupBox>("topleft")->GetRect();
    const Cy_Rect title = TitleOf("topleft");
    EXPECT_EQ(title.left, box.left + 10);
    const int lineY = box.top + int(title.Height()) / 2;
    // The line through the title's middle, gone where the title stands.
    EXPECT_EQ(PixelAt(box.left + 5, lineY), kBlack);
    EXPECT_EQ(PixelAt(title.right + 3, lineY), kBlack);
    EXPECT_EQ(PixelAt(title.left, lineY), kTitle);
    // Above the lowered line nothing of the box is painted; inside, its
    // background.
    EXPECT_EQ(PixelAt(box.left + 3, box.top + 2), kForm);
    EXPECT_EQ(PixelAt(box.left + 3, lineY + 3), kWhite);
    EXPECT_EQ(PixelAt(box.left, lineY + 10), kBlack);
}

TEST_F(GroupBoxPaint, TitlesStandByTheirSidesAndPlaces)
{
    const Cy_Rect right = Get<Cy_GroupBox>("topright")->GetRect();
    const Cy_Rect rightTitle = TitleOf("topright");
    EXPECT_EQ(rightTitle.right, right.right - 10);
    EXPECT_EQ(PixelAt(int(rightTitle.right) - 1, right.top + int(rightTitle.Height()) / 2), kTitle);
    EXPECT_EQ(PixelAt(int(right.right) - 5, right.top + int(rightTitle.Height()) / 2), kBlack);

    // The bottom line is raised by half the title's height.
    const Cy_Rect bottom = Get<Cy_GroupBox>("bottom")->GetRect();
    const Cy_Rect bottomTitle = TitleOf("bottom");
    EXPECT_EQ(PixelAt(bottom.left + 3, int(bottom.bottom) - 2), kForm);
    EXPECT_EQ(PixelAt(int(bottomTitle.left) + 1, int(bottomTitle.bottom) - 1), kTitle);

    // Vertical titles on the left and right: narrow and tall, centred.
    for (const char* id : {"vertical", "turned", "stacked"}) {
        SCOPED_TRACE(id);
        const Cy_Rect rect = Get<Cy_GroupBox>(id)->GetRect();
        const Cy_Rect title = TitleOf(id);
        EXPECT_GT(title.Height(), title.Width());
        EXPECT_NEAR(double(title.top + title.bottom) / 2, double(rect.top + rect.bottom) / 2, 1.0);
        EXPECT_EQ(PixelAt(int(title.left), int(title.top) + 1), kTitle);
    }
    // Without a border the title's top edge is at the box's top.
    EXPECT_EQ(TitleOf("plain").top, Get<Cy_GroupBox>("plain")->GetRect().top);

    // The image stands before the text.
    const Cy_Rect image = TitleOf("image");
    bool blue = false;
    for (int x = int(image.left); x < int(image.left) + 12; ++x)
        blue = blue || PixelAt(x, int(image.top + image.bottom) / 2) == 0xFF2266CCu;
    EXPECT_TRUE(blue);

    lum_display_test::ExpectScene(Presented(), "groupboxes");
}

TEST_F(GroupBoxPaint, HoverLooksAndTheHotKeyClick)
{
    Cy_GroupBox* box = Get<Cy_GroupBox>("topleft");
    // No onclick row of its own: a listener on the component's event.
    EXPECT_EQ(box->FindObjPropInfo("onclick"), nullptr);
    Cy_EventObject* click = box->RequestEventObject(&Cy_Component::onclick, "onclick");
    ASSERT_NE(click, nullptr);
    listeners.emplace_back(new Listener("onclick", &log));
    click->AddHandler(listeners.back().Get(), CyEventHandler(&Listener::Handle));
    const Cy_Point at = Centre(box);
    plat::headless::MouseMove(at.x, at.y);
    Pump();
    EXPECT_EQ(box->hoverStatus, Cy_GroupBox::kHoverInside);
    EXPECT_EQ(box->GetCurPseudo(), 17);
    plat::headless::MouseMove(455, 275);
    Pump();
    EXPECT_EQ(box->hoverStatus, Cy_GroupBox::kHoverOutside);
    EXPECT_EQ(box->GetCurPseudo(), 1);
    // The left button leaves the push state alone.
    plat::headless::MouseDown(at.x, at.y);
    plat::headless::MouseUp(at.x, at.y);
    Pump();
    EXPECT_EQ(box->pushStatus, Cy_GroupBox::kReleased);
    EXPECT_TRUE(log.empty());

    CY_WINMSG_MOUSE_ARG record;
    Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(&record));
    EXPECT_EQ(box->OnHotKeyDown(nullptr, nullptr), 0);
    EXPECT_EQ(box->OnHotKeyDown(nullptr, info.Get()), 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].event, "onclick");
    EXPECT_EQ(log[0].code, 80u);
    EXPECT_EQ(log[0].x, -1);
    EXPECT_EQ(log[0].y, -1);
    EXPECT_EQ(log[0].canvas, box->canvas.Get());
    ASSERT_EQ(box->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    EXPECT_EQ(box->OnHotKeyDown(nullptr, info.Get()), 1);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
