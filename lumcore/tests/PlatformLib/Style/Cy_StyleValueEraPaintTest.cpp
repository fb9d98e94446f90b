// The era of the values' contents for the values every paint reads:
// colours, backgrounds and their positions, lines, borders, border corners,
// booleans and texts. Each member that changes a value moves the era; the
// reads a paint makes, the decoded image among them, leave it standing.
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceItem.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

Cy_XString X(const char* text)
{
    return Cy_XString(text);
}

Cy_Variant Text(const char* text)
{
    return Cy_Variant(X(text));
}

// An image of opaque red pixels, already decoded.
Cy_ImagePtr RedImage()
{
    std::vector<unsigned char> pixels(2 * 2 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 2] = 255;
        pixels[i + 3] = 255;
    }
    Cy_ImagePtr image(new Cy_Image);
    image->SetImageIdx(Cy_ImageLoader::LoadRawBitmapData(pixels.data(), 2, 2, 1));
    image->GetImageItem()->SetStatus(1);
    return image;
}

// One of each value, set as a form sets them, made before a row reads the
// era.
struct Values {
    Values()
    {
        (void)color->Load(X("red"));
        (void)boolean->Load(X("true"));
        (void)text->Load(X("Arial"));
        (void)position->Load(X("center middle"));
        (void)background->Load(X("red URL('a.png') no-repeat center middle"));
        background->GetImage()->SetImage(RedImage());
        (void)unloaded->Load(X("URL('nowhere/none.png') stretch"));
        (void)line->Load(X("2px dotted #00ff00"));
        (void)border->Load(X("1px solid red,2px dashed blue"));
        (void)corners->Load(X("round 4 4 lefttop"));
        EXPECT_EQ(painter->GetWindowImageBitmap().Init(24, 24), 1);
    }
    // What a component's paint does with the values: fills, images,
    // borders and clips, square and round.
    void Paint()
    {
        const Cy_Rect r(1, 1, 23, 23);
        Cy_Painter* p = painter.Get();
        (void)DrawBackGround(nullptr, p, r, background, nullptr);
        (void)DrawBackGroundForClient(nullptr, p, r, background, nullptr, border, corners);
        (void)DrawBackGroundForNC(nullptr, p, r, background, nullptr, border, corners, 3, 3);
        EXPECT_EQ(DrawBackGroundImage(nullptr, p, r, background, 0), 0);
        // An image that could not be read draws nothing.
        EXPECT_EQ(DrawBackGroundImage(nullptr, p, r, unloaded, 0), -1);
        (void)DrawBackGroundImageForNC(nullptr, p, r, background, border, corners, 0, 0, 0);
        EXPECT_EQ(DrawBorder(nullptr, p, r, border, nullptr), 0);
        EXPECT_EQ(DrawBorder(nullptr, p, r, border, corners), 0);
        (void)MakeNCRegion(nullptr, p, r, border, corners);
        (void)MakeClientRegion(nullptr, p, r, border, corners, 1, 1);
    }

    Cy_ObjectPtrT<Cy_Color> color{new Cy_Color};
    Cy_ObjectPtrT<Cy_Boolean> boolean{new Cy_Boolean};
    Cy_ObjectPtrT<Cy_Text> text{new Cy_Text};
    Cy_ObjectPtrT<Cy_BkPosition> position{new Cy_BkPosition};
    Cy_ObjectPtrT<Cy_BackGround> background{new Cy_BackGround};
    Cy_ObjectPtrT<Cy_BackGround> unloaded{new Cy_BackGround};
    Cy_ObjectPtrT<Cy_LineType> line{new Cy_LineType};
    Cy_ObjectPtrT<Cy_Border> border{new Cy_Border};
    Cy_ObjectPtrT<Cy_BorderType> corners{new Cy_BorderType};
    Cy_ObjectPtrT<Cy_Painter> painter{new Cy_Painter};
};

// Everything a caller learns from a value without changing it.
void ReadAll(const Cy_PropertyValue_Interface& value)
{
    Cy_XString out;
    Cy_Variant variant;
    (void)value.Save(out, X(" "));
    (void)value.Save(out);
    (void)value.ChkDefault();
    (void)value.GetValueStr();
    (void)value.ConvToString(out);
    (void)value.ConvToValue(variant);
    (void)value.GetPropertyParent();
    (void)CyStyleValueState(&value);
}

void ReadColor(const Cy_Color& color)
{
    Cy_XString out;
    ReadAll(color);
    (void)color.GetRGBAColor(out);
    (void)color.GetNamedColor(out);
    (void)color.GetSystemColor(out);
    (void)color.GetGradationColor(out);
    (void)color.GetColorref();
    (void)color.GetKind();
}

void ReadLine(const Cy_LineType& line)
{
    ReadAll(line);
    ReadColor(*line.GetColor());
    ReadColor(*line.GetColor2());
    ReadAll(*line.GetWidth());
    ReadAll(*line.GetStyle());
    (void)line.GetRedrawKind();
    (void)line.GetOwner();
}

struct Row {
    const char* name;
    bool moves;
    std::function<void(Values&)> act;
};

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        // Colour: every write comes through one place.
        {"Color SetDefault", true, [](Values& v) { v.color->SetDefault(); }},
        {"Color Init", true, [](Values& v) { v.color->Init(); }},
        {"Color Load", true, [](Values& v) { (void)v.color->Load(X("#112233")); }},
        {"Color Load of no colour", true, [](Values& v) { (void)v.color->Load(X("nocolour")); }},
        {"Color Init text", true, [](Values& v) { v.color->Init(X("blue")); }},
        {"Color Init colorref", true, [](Values& v) { v.color->Init(Cy_Colorref(1, 2, 3)); }},
        {"Color Init value", true, [](Values& v) { v.color->Init(0x80112233u); }},
        {"Color SetDefaultColor", true, [](Values& v) { (void)v.color->SetDefaultColor(0xFF0000FFu); }},
        {"Color SetRGBAColor value", true, [](Values& v) { (void)v.color->SetRGBAColor(0xFF00FF00u); }},
        {"Color SetRGBAColor text", true, [](Values& v) { (void)v.color->SetRGBAColor(X("#01020304")); }},
        {"Color SetNamedColor", true, [](Values& v) { (void)v.color->SetNamedColor(X("navy")); }},
        {"Color SetSystemColor", true, [](Values& v) { (void)v.color->SetSystemColor(X("BTNFACE")); }},
        {"Color SetGradationColor", true, [](Values& v) { (void)v.color->SetGradationColor(X("@gradation")); }},
        {"Color reads and rejected texts", false,
         [](Values& v) {
             ReadColor(*v.color);
             EXPECT_EQ(v.color->SetNamedColor(X("nocolour")), 0);
             EXPECT_EQ(v.color->SetSystemColor(X("NOSUCH")), 0);
             EXPECT_EQ(v.color->SetRGBAColor(X("#12")), 0);
             EXPECT_EQ(v.color->SetGradationColor(X("@other")), 0);
         }},

        // Boolean and text.
        {"Boolean SetDefault", true, [](Values& v) { v.boolean->SetDefault(); }},
        {"Boolean Load", true, [](Values& v) { (void)v.boolean->Load(X("false")); }},
        {"Boolean Load empty", true, [](Values& v) { (void)v.boolean->Load(X("")); }},
        {"Boolean Init variant", true, [](Values& v) { v.boolean->Init(Cy_Variant(int32_t(0))); }},
        {"Boolean Init int", true, [](Values& v) { v.boolean->Init(0); }},
        {"Boolean reads", false,
         [](Values& v) {
             ReadAll(*v.boolean);
             (void)v.boolean->GetValue().ToBoolean();
         }},
        {"Text SetDefault", true, [](Values& v) { v.text->SetDefault(); }},
        {"Text Load", true, [](Values& v) { (void)v.text->Load(X("Tahoma")); }},
        {"Text Init", true, [](Values& v) { v.text->Init(X("Tahoma")); }},
        {"Text reads", false,
         [](Values& v) {
             ReadAll(*v.text);
             (void)v.text->GetText();
         }},

        // Background position: every axis write comes through one place.
        {"BkPosition SetDefault", true, [](Values& v) { v.position->SetDefault(); }},
        {"BkPosition SetDefaultPosition2", true, [](Values& v) { (void)v.position->SetDefaultPosition2(); }},
        {"BkPosition SetNamedPosition", true, [](Values& v) { (void)v.position->SetNamedPosition(X("right"), 0); }},
        {"BkPosition SetValuePosition", true, [](Values& v) { (void)v.position->SetValuePosition(X("3px 4px"), 0); }},
        {"BkPosition Load", true, [](Values& v) { (void)v.position->Load(X("left")); }},
        {"BkPosition Load2", true, [](Values& v) { (void)v.position->Load2(X("bottom"), X(" ")); }},
        {"BkPosition reads and an empty text", false,
         [](Values& v) {
             Cy_XString out;
             ReadAll(*v.position);
             (void)v.position->GetNamedPosition(out, 1);
             (void)v.position->GetValuePosition(out, 0);
             (void)v.position->GetValueAlign();
             (void)v.position->GetHValue(0);
             (void)v.position->GetVUnit();
             EXPECT_EQ(v.position->SetValuePosition(X(""), 0), 0);
         }},

        // Background: its own members, the script's part setters (also
        // for texts a part rejects) and the teardown.
        {"BackGround SetDefault", true, [](Values& v) { v.background->SetDefault(); }},
        {"BackGround Load", true, [](Values& v) { (void)v.background->Load(X("blue repeat")); }},
        {"BackGround Load of blanks", true, [](Values& v) { (void)v.background->Load(X("   ")); }},
        {"BackGround Init with a target", true, [](Values& v) { v.background->Init(X("green"), nullptr); }},
        {"BackGround SetRunBaseObject", true, [](Values& v) { v.background->SetRunBaseObject(v.line); }},
        {"BackGround Destroy", true, [](Values& v) { v.background->Destroy(); }},
        {"BackGround color", true, [](Values& v) { (void)v.background->SetProperty(X("color"), Text("blue")); }},
        {"BackGround image object", true,
         [](Values& v) {
             Cy_Variant image;
             image.SetObject(RedImage().Get(), 0);
             (void)v.background->SetProperty(X("image"), image);
         }},
        {"BackGround image text", true,
         [](Values& v) { (void)v.background->SetProperty(X("image"), Text("URL('b.png')")); }},
        {"BackGround repeat", true, [](Values& v) { (void)v.background->SetProperty(X("repeat"), Text("repeat-x")); }},
        {"BackGround repeat rejected", true,
         [](Values& v) { EXPECT_NE(v.background->SetProperty(X("repeat"), Text("sideways")), 0); }},
        {"BackGround imageedge", true, [](Values& v) { (void)v.background->SetProperty(X("imageedge"), Text("2,3")); }},
        {"BackGround position", true, [](Values& v) { (void)v.background->SetProperty(X("position"), Text("right")); }},
        {"BackGround clientonly", true,
         [](Values& v) { (void)v.background->SetProperty(X("clientonly"), Text("true")); }},
        {"BackGround attachment", true,
         [](Values& v) { (void)v.background->SetProperty(X("attachment"), Text("scroll")); }},
        {"BackGround reads", false,
         [](Values& v) {
             Cy_XString out;
             Cy_Variant part;
             ReadAll(*v.background);
             ReadColor(*v.background->GetColor());
             ReadAll(*v.background->GetImage());
             ReadAll(*v.background->GetPosition());
             (void)v.background->IsClientOnly();
             v.background->GetDilimiterStr(X("imageedge"), out);
             (void)v.background->GetProperty(X("image"), part);
             (void)v.background->GetImage()->GetImageObject()->GetValue();
         }},

        // Line: its own members, its parts' script rows and the teardown.
        {"LineType SetDefault", true, [](Values& v) { v.line->SetDefault(); }},
        {"LineType Load", true, [](Values& v) { (void)v.line->Load(X("3px dashed blue")); }},
        {"LineType Init line", true, [](Values& v) { v.line->Init(*v.border->GetTop()); }},
        {"LineType ClearObject", true, [](Values& v) { v.line->ClearObject(); }},
        {"LineType Destroy", true, [](Values& v) { v.line->Destroy(); }},
        {"LineType SetRedrawFlag of a new kind", true, [](Values& v) { v.line->SetRedrawFlag(16); }},
        {"LineType width", true, [](Values& v) { (void)v.line->SetProperty(X("width"), Text("5px")); }},
        {"LineType style rejected", true,
         [](Values& v) { EXPECT_NE(v.line->SetProperty(X("style"), Text("wavy")), 0); }},
        {"LineType reads", false,
         [](Values& v) {
             Cy_Variant part;
             ReadLine(*v.line);
             v.line->SetRedrawFlag(v.line->GetRedrawKind());
             (void)v.line->GetProperty(X("color"), part);
         }},

        // Border: the sides and the parts of all sides.
        {"Border SetDefault", true, [](Values& v) { v.border->SetDefault(); }},
        {"Border Load", true, [](Values& v) { (void)v.border->Load(X("1px solid red,2px solid blue,3px solid")); }},
        {"Border Init", true, [](Values& v) { v.border->Init(X("4px solid red")); }},
        {"Border Destroy", true, [](Values& v) { v.border->Destroy(); }},
        {"Border SetWidth", true, [](Values& v) { (void)v.border->SetWidth(X("3px")); }},
        {"Border LoadColor of one to four", true, [](Values& v) { (void)v.border->LoadColor(X("red blue green")); }},
        {"Border LoadStyle of too many", true, [](Values& v) { (void)v.border->LoadStyle(X("a b c d e")); }},
        {"Border side", true, [](Values& v) { (void)v.border->SetProperty(X("left"), Text("3px solid red")); }},
        {"Border side emptied", true, [](Values& v) { (void)v.border->SetProperty(X("top"), Text("")); }},
        {"Border reads", false,
         [](Values& v) {
             Cy_XString out;
             ReadLine(*v.border);
             for (const Cy_LineType* side :
                  {v.border->GetLeftDrawValue(), v.border->GetTopDrawValue(), v.border->GetRightDrawValue(),
                   v.border->GetBottomDrawValue()})
                 ReadLine(*side);
             (void)(v.border->ChkWidthDefault() + v.border->ChkStyleDefault() + v.border->ChkColorDefault() +
                    v.border->ChkColor2Default());
             (void)(v.border->GetWidthLeft() + v.border->GetWidthTop() + v.border->GetWidthRight() +
                    v.border->GetWidthBottom());
             (void)v.border->SaveWidth(out);
             ReadAll(*v.border->GetCollapse());
         }},

        // Border corners.
        {"BorderType SetDefault", true, [](Values& v) { v.corners->SetDefault(); }},
        {"BorderType Load", true, [](Values& v) { (void)v.corners->Load(X("round 2 2 rightbottom")); }},
        {"BorderType Init with a table", true,
         [](Values& v) { v.corners->Init(v.corners->GetType()->GetTable(), X("normal")); }},
        {"BorderType ClearObject", true, [](Values& v) { v.corners->ClearObject(); }},
        {"BorderType Destroy", true, [](Values& v) { v.corners->Destroy(); }},
        {"BorderType radiusx", true, [](Values& v) { (void)v.corners->SetProperty(X("radiusx"), Text("7")); }},
        {"BorderType type rejected", true,
         [](Values& v) { EXPECT_NE(v.corners->SetProperty(X("type"), Text("oval")), 0); }},
        {"BorderType reads", false,
         [](Values& v) {
             Cy_Variant part;
             ReadAll(*v.corners);
             for (int corner = 0; corner < 4; ++corner)
                 ReadAll(*v.corners->GetCorner(corner));
             (void)v.corners->CheckPropEnable(X("radiusx"));
             (void)v.corners->GetProperty(X("lefttop"), part);
         }},

        // What every paint does: the decoded image and the drawing reads.
        {"paint", false, [](Values& v) { v.Paint(); }},
    };
    return rows;
}

}  // namespace

TEST(StyleValueEraPaintTest, ChangesMoveTheEraAndReadsLeaveIt)
{
    for (const Row& row : Rows()) {
        Values values;
        const uint64_t before = CyStyleValueEra();
        row.act(values);
        if (row.moves)
            EXPECT_GT(CyStyleValueEra(), before) << row.name;
        else
            EXPECT_EQ(CyStyleValueEra(), before) << row.name;
    }
}
