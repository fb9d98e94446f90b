// The script class Painter: its class object and constants, the argument
// rules and result codes of its methods, and what the methods draw. Scripts
// draw into a painter with a small back buffer; each drawing is compared
// pixel for pixel with the native member the method is meant to call.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "../GraphicValue/GraphicScriptHost.h"
#include "../Raster/Cy_FontTestFixture.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_BrushObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_FontObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_PenObject.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The buffer is stored row by row, so the pixel at column x, row y has index y * W + x in what
// Pixels returns.
constexpr int W = 64, H = 40;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int32_t kWrongClass = 0x05000001;

// Helpers every script of these tests may use, and the objects they draw
// with: a black pen of width 1, a solid blue brush, a red font, a 4 x 2
// image whose left half is red and right half green, and graphic path
// data closed, open (the same figure left open) and empty.
constexpr const char* kPrelude =
    "function R(l, t, r, b) { var o = new Rect(); o.left = l; o.top = t; o.right = r; o.bottom = b; return o; }"
    "function P(x, y) { var o = new Point(); o.x = x; o.y = y; return o; }"
    "var pen = new Pen(); var brush = new Brush(); brush.setColor(0, 0, 255);"
    "var red = new Color(); red.setColor(255, 0, 0);"
    "var font = new Font(); font.setFont('DejaVu Sans', -16, red);"
    "var plain = new Font(); plain.setFont('DejaVu Sans', -16);";

// Script and Native draw with one painter into one back buffer. Both clear it first and return a
// copy of the pixels, so a script call and the native member can be compared whole with Same. The
// host holds the script variables, and Font, Pen and Brush hand the same objects to the native
// side.
class PainterScriptTest : public Cy_FontTest {
protected:
    void SetUp() override
    {
        // The buffer has to exist before Clear can fill it. Init answers 1 for success here, while
        // CopyBufferToImage in Clear answers 0.
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(W, H), 1);
        Clear();
        Cy_Variant value;
        value.SetObject(painter.Get(), 0);
        host.AddVariable(Cy_XString("painter"), value);

        // Two rows of four pixels, alpha in the top byte, then red, green and blue: 0xFFFF0000 is
        // opaque red.
        const uint32_t pixels[8] = {0xFFFF0000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF00FF00u,
                                    0xFFFF0000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF00FF00u};
        auto* item = new Cy_ImageResourceItem;
        item->SetImage(Cy_ImageLoader::LoadRawBitmapData(reinterpret_cast<const unsigned char*>(pixels), 4, 2, 1));
        item->SetStatus(1);
        image = new Cy_ImageObject;
        image->SetImageItem(item);
        value.SetObject(image.Get(), 0);
        host.AddVariable(Cy_XString("img"), value);

        // The texts for closed and open differ by the final Z alone, so a difference between their
        // drawings comes from closing the figure.
        for (const auto& [name, text] : {std::pair<const char*, const char*>{"closed", "M 5 5 L 40 5 L 40 30 Z"},
                                         {"open", "M 5 5 L 40 5 L 40 30"},
                                         {"empty", ""}}) {
            Cy_GraphicPathDataPtr data(new Cy_GraphicPathData);
            data->SetValue(Cy_XString(text));
            value.SetObject(data.Get(), 0);
            host.AddVariable(Cy_XString(name), value);
        }

        // The added 1 gives the script a value to answer. An error in the prelude would answer
        // something else and stop the test here, before missing variables cause confusing failures
        // later.
        ASSERT_EQ(host.Eval(std::string(kPrelude) + "1"), "1");
    }

    void Clear()
    {
        const Cy_Rect all(0, 0, W, H);
        EXPECT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0), 0);
    }
    std::vector<uint32_t> Pixels() const
    {
        // A copy, because the next Clear overwrites the buffer behind GetPixels.
        const uint32_t* p = painter->GetWindowImageBitmap().GetPixels();
        return std::vector<uint32_t>(p, p + W * H);
    }
    // What script draws on a cleared buffer; the script's own answer goes
    // to answer.
    std::vector<uint32_t> Script(const std::string& script, std::string* answer = nullptr)
    {
        Clear();
        const std::string result = host.Eval(script);
        if (answer)
            *answer = result;
        return Pixels();
    }
    // What native drawing draws on a cleared buffer.
    std::vector<uint32_t> Native(const std::function<void(Cy_Painter&)>& draw)
    {
        Clear();
        draw(*painter);
        return Pixels();
    }
    static ::testing::AssertionResult Same(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
    {
        // Stops at the shorter length, so both arguments should be full W * H copies. The index is
        // turned back into a position for the message: 1178 is column 1178 % 64 = 26 of row 1178 /
        // 64 = 18.
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i])
                return ::testing::AssertionFailure() << "first difference at (" << i % W << ", " << i / W << "): "
                                                     << std::hex << a[i] << " against " << b[i];
        return ::testing::AssertionSuccess();
    }
    static bool Blank(const std::vector<uint32_t>& pixels)
    {
        for (uint32_t p : pixels)
            if (p != kWhite)
                return false;
        return true;
    }
    // Fetches a script variable as its native object. The class code is checked before the cast,
    // so a missing variable, no object or an object of another class gives nullptr.
    template <class Class>
    Class* Variable(const char* name)
    {
        Cy_Variant value;
        if (host.GetVariable(Cy_XString(name), value, 0) != 0)
            return nullptr;
        Cy_Object* object = value.ToObject();
        return object && object->IsInstanceOf(Class::_TypeCode()) ? static_cast<Class*>(object) : nullptr;
    }
    // Font, Pen and Brush dereference the result without a check, so the variable must exist with
    // that class. They return references into the script's own objects, which gives native calls
    // the same settings the script used.
    const Cy_VGFontInfo& Font(const char* name = "font") { return Variable<Cy_FontObject>(name)->font; }
    const Cy_Pen& Pen() { return Variable<Cy_PenObject>("pen")->pen; }
    const Cy_Brush& Brush() { return Variable<Cy_BrushObject>("brush")->brush; }
    // The painter paths of a path data variable.
    void EachPath(const char* name, const std::function<void(const Cy_PainterPath&)>& use)
    {
        // One path data value can yield several painter paths, and the callback gets them in
        // order. A null array gives no calls.
        const Cy_ObjectArray paths = GetPainterPath(Variable<Cy_GraphicPathData>(name));
        for (int i = 0; paths.Get() && i < paths.GetCount(); ++i)
            use(*static_cast<const Cy_PainterPath*>(paths.GetAt(i)));
    }

    Cy_ObjectPtrT<Cy_Painter> painter{new Cy_Painter};
    Cy_ImageObjectPtr image;
    // Declared last and so destroyed first, while painter and image still hold the objects the
    // script variables refer to.
    GraphicScriptHost host;
};

}  // namespace

TEST_F(PainterScriptTest, ClassObjectConstantsAndConstructor)
{
    Cy_ClassObjectBase* classObject = host.ClassObject("Painter");
    ASSERT_EQ(classObject, Cy_Painter::GetClassObject());
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_PainterClassObject");
    EXPECT_STREQ(painter->GetTypeName(), "Painter");

    const std::pair<const char*, const char*> constants[] = {
        {"Painter.WR_NONE", "0"},     {"Painter.WR_LINE", "16"}, {"Painter.WR_WORD", "32"},
        {"Painter.WR_ENGLISH", "64"}, {"Painter.WR_BOTH", "128"},
    };
    for (const auto& [expression, value] : constants)
        EXPECT_EQ(host.Eval(expression), value) << expression;
    EXPECT_EQ(host.Eval("Painter.WR_LINE = 1"), "<code 0x85000114>");

    // The class object makes painters without a back buffer; scripts
    // cannot, as the constructor method always fails.
    Cy_ObjectPtr made(classObject->CreateInstanceObject());
    ASSERT_NE(made.Get(), nullptr);
    EXPECT_EQ(made->GetClassObjectBase(), classObject);
    // GetPixels is null until Init has given the painter a buffer, which is why SetUp calls Init.
    EXPECT_EQ(static_cast<Cy_Painter*>(made.Get())->GetWindowImageBitmap().GetPixels(), nullptr);
    EXPECT_EQ(host.Eval("painter.constructor()"), "<code 0x8500010e>");
    EXPECT_EQ(host.Eval("new Painter()"), "<code 0x8500010e>");
}

TEST_F(PainterScriptTest, TooFewArgumentsAndWrongKinds)
{
    const char* tooFew[] = {
        "painter.drawText(font, R(0, 0, 10, 10))", "painter.drawStretchImage(img)", "painter.drawTiledImage(img)",
        "painter.drawImage()",                     "painter.getTextSize('a')",
    };
    for (const char* call : tooFew)
        EXPECT_EQ(host.Eval(call), "<code 0x8500012b>") << call;

    // A wrong kind is a warning: the script goes on and nothing is drawn.
    const char* wrong[] = {
        "painter.drawText(pen, R(0, 0, 60, 30), 'x')",   "painter.drawText(font, 5, 'x')",
        "painter.drawImage(R(0, 0, 4, 4), R(0, 0, 4, 4))", "painter.drawImage(img, 'r')",
        "painter.drawTiledImage(brush, R(0, 0, 4, 4))",  "painter.getTextSize('a', red)",
    };
    for (const char* call : wrong) {
        // Emptied per call, so that the comparison below with a one-element list means exactly one
        // warning from this call.
        host.reports.clear();
        std::string answer;
        // The 7 after the call is the script's answer if the call did not stop it, so the check on
        // answer shows that the script went on.
        EXPECT_TRUE(Blank(Script(std::string(call) + "; 7", &answer))) << call;
        EXPECT_EQ(answer, "7") << call;
        EXPECT_EQ(host.reports, std::vector<int32_t>{kWrongClass}) << call;
    }
}

TEST_F(PainterScriptTest, DrawTextAlignmentWordsIgnoreCase)
{
    const Cy_Colorref ink(255, 0, 0);
    const Cy_Rect rect(2, 2, 62, 38);
    struct Case {
        const char* words;
        unsigned align;
    };
    // The words add up to one number: center is 4, right 8, middle 1 and bottom 2, while left and
    // top add nothing. So 'Right', 'BOTTOM' gives 8 + 2 = 10. A word that is not known, such as
    // 'centre', counts as 0 and the text stays at the left.
    const Case cases[] = {
        {"", 0},
        {", 'CENTER'", 4},
        {", 'centre'", 0},
        {", 'Right', 'BOTTOM'", 10},
        {", 'left', 'Middle'", 1},
        {", 'center', 'top'", 4},
    };
    for (const Case& c : cases) {
        const auto drawn = Script(std::string("painter.drawText(font, R(2, 2, 62, 38), 'Ab'") + c.words + ")");
        // Two blank buffers would compare equal, so the drawing must first be shown to exist.
        EXPECT_FALSE(Blank(drawn)) << c.words;
        const auto native =
            Native([&](Cy_Painter& p) { p.CyDrawText(Font(), ink, rect, Cy_XString("Ab"), c.align, 1, 0); });
        EXPECT_TRUE(Same(drawn, native)) << c.words;
    }
    // Makes sure the rows above can tell alignments apart: if 4 and 0 drew the same pixels, the
    // check on 'centre' would prove nothing.
    EXPECT_FALSE(Same(Script("painter.drawText(font, R(2, 2, 62, 38), 'Ab', 'CENTER')"),
                      Script("painter.drawText(font, R(2, 2, 62, 38), 'Ab', 'centre')")));
    // The text is any value as text; a font without a colour, or a null
    // font or Rect, draws nothing and succeeds.
    EXPECT_TRUE(Same(Script("painter.drawText(font, R(2, 2, 62, 38), 42)"),
                     Native([&](Cy_Painter& p) { p.CyDrawText(Font(), ink, rect, Cy_XString("42"), 0, 1, 0); })));
    for (const char* call : {"painter.drawText(plain, R(2, 2, 62, 38), 'Ab')", "painter.drawText(font, null, 'Ab')",
                             "painter.drawText(null, R(2, 2, 62, 38), 'Ab')"}) {
        std::string answer;
        EXPECT_TRUE(Blank(Script(std::string(call) + "; 7", &answer))) << call;
        EXPECT_EQ(answer, "7") << call;
    }
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(PainterScriptTest, ImagesNeedTheirObjectsAsTheMethodSays)
{
    void* list = image->GetValue();
    const Cy_Rect rect(10, 10, 30, 20);
    // Right and bottom: the 4 x 2 frame sits in the corner at (26, 18).
    const auto corner = Script("painter.drawImage(img, R(10, 10, 30, 20), 'right', 'bottom')");
    // The alignment 10 is right (8) plus bottom (2).
    EXPECT_TRUE(Same(corner, Native([&](Cy_Painter& p) { p.DrawImage(rect, list, 0, 10, 0); })));
    // The frame's first pixel is red at (26, 18) and its last is green at (29, 19), as 30 - 4 = 26
    // and 20 - 2 = 18; column 25 just before it stays white.
    EXPECT_EQ(corner[18 * W + 26], 0xFFFF0000u);
    EXPECT_EQ(corner[19 * W + 29], 0xFF00FF00u);
    EXPECT_EQ(corner[18 * W + 25], kWhite);
    // drawImage reads the vertical word from the fourth argument on.
    EXPECT_TRUE(Same(Script("painter.drawImage(img, R(10, 10, 30, 20), 'center')"),
                     Native([&](Cy_Painter& p) { p.DrawImage(rect, list, 0, 4, 0); })));
    EXPECT_TRUE(Same(Script("painter.drawTiledImage(img, R(10, 10, 30, 20), 'center', 'middle')"),
                     Native([&](Cy_Painter& p) { p.DrawTiledImage(rect, list, 5, 0); })));
    EXPECT_TRUE(Same(Script("painter.drawTiledImage(img, R(10, 10, 30, 20), 'right')"),
                     Native([&](Cy_Painter& p) { p.DrawTiledImage(rect, list, 8, 0); })));
    const auto stretched = Script("painter.drawStretchImage(img, R(10, 10, 30, 20))");
    EXPECT_TRUE(Same(stretched, Native([&](Cy_Painter& p) { p.DrawOffsetImage(rect, list, 1, 0, 0, 0, 0); })));
    EXPECT_EQ(stretched[10 * W + 10], 0xFFFF0000u);
    EXPECT_EQ(stretched[19 * W + 29], 0xFF00FF00u);

    // A null image or Rect: drawImage succeeds drawing nothing, the tiled
    // and stretched forms fail.
    std::string answer;
    EXPECT_TRUE(Blank(Script("painter.drawImage(null, R(10, 10, 30, 20)); painter.drawImage(img, null); 7", &answer)));
    EXPECT_EQ(answer, "7");
    EXPECT_EQ(host.Eval("painter.drawTiledImage(null, R(10, 10, 30, 20))"), "<code 0x8fffffff>");
    EXPECT_EQ(host.Eval("painter.drawTiledImage(img, null)"), "<code 0x8fffffff>");
    EXPECT_EQ(host.Eval("painter.drawStretchImage(null, R(10, 10, 30, 20))"), "<code 0x8fffffff>");
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(PainterScriptTest, GetTextSizeOneLineAndWrapped)
{
    Cy_Rect line;
    painter->GetTextExtent(Font(), &line, Cy_XString("ab cdef"));
    // A zero extent would let the comparison below pass on a text that was never measured.
    ASSERT_GT(line.right, 0);
    EXPECT_EQ(host.Eval("var s = painter.getTextSize('ab cdef', font); s.cx + ',' + s.cy"),
              std::to_string(line.right) + "," + std::to_string(line.bottom));

    // Line-wrapped: the widest paragraph and one line height per paragraph,
    // whatever the width.
    Cy_Rect widest, height;
    painter->GetTextExtent(Font(), &widest, Cy_XString("ab cdef"));
    painter->GetTextExtent(Font(), &height, Cy_XString("x"));
    // The text has three paragraphs, so the height is 3 lines even though the width of 5 is
    // narrower than the text: this mode breaks at line ends and not at the width. The doubled
    // backslash lets the script, not C++, read the line break. The variable s was declared by the
    // earlier Eval, so variables last from one Eval to the next.
    EXPECT_EQ(host.Eval("s = painter.getTextSize('ab\\nab cdef\\nx', font, 5, Painter.WR_LINE); s.cx + ',' + s.cy"),
              std::to_string(widest.right) + "," + std::to_string(3 * height.bottom));
    // A null font is an error here, while drawText accepts one and draws nothing.
    EXPECT_EQ(host.Eval("painter.getTextSize('a', null)"), "<code 0x8fffffff>");
    // The === compares identity: two calls answer two separate objects, even for equal sizes, so a
    // script may change one without touching the other.
    EXPECT_EQ(host.Eval("painter.getTextSize('a', font) === painter.getTextSize('a', font)"), "false");
}

TEST_F(PainterScriptTest, ShapesWithObjectsOrNumbersDrawLikeTheNativeMembers)
{
    // Each row: the object form, the number form (empty when there is
    // none) and the native call both must match.
    struct Case {
        const char* objects;
        const char* numbers;
        std::function<void(Cy_Painter&, const Cy_Pen&, const Cy_Brush&)> native;
        // Set for rows that are meant to leave the buffer blank; elsewhere a blank result is a
        // failure, as two empty drawings would match each other.
        bool drawsNothing = false;
    };
    // The object and number forms describe one shape in different terms. Rectangles become
    // position and size: R(10, 10, 30, 20) is 10, 10, 20, 10. Arcs become centre and radii in
    // whole numbers: R(10, 5, 41, 35) is 31 wide, so its centre is 10 + 15 = 25 and its radius 15.
    // Ellipses become centre and full size: R(10, 5, 41, 34) is 25, 19, 31, 29, with 5 + 14 = 19.
    // The circle's last number is a full width too, so it matches an ellipse of 20 by 20.
    const Case cases[] = {
        {"drawPoint(pen, P(5, 6))", "drawPoint(pen, 5, 6)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawPoint(pen, 5, 6); }},
        {"drawLine(pen, P(2, 3), P(40, 20))", "drawLine(pen, 2, 3, 40, 20)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawLine(pen, 2, 3, 40, 20); }},
        {"drawArc(pen, R(10, 5, 41, 35), 0, 180)", "drawArc(pen, 25, 20, 15, 15, 0, 180)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawArc(pen, 25, 20, 15, 15, 0, 180); }},
        {"fillArc(brush, R(10, 5, 40, 35), 90, 270)", "fillArc(brush, 25, 20, 15, 15, 90, 270)",
         [](Cy_Painter& p, const Cy_Pen&, const Cy_Brush& brush) { p.FillArc(brush, 25, 20, 15, 15, 90, 270); }},
        {"drawBezier(pen, P(2, 30), P(20, 0), P(50, 30))", "drawBezier(pen, 2, 30, 20, 0, 50, 30)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawBezier(pen, 2, 30, 20, 0, 50, 30); }},
        {"drawBezier(pen, P(2, 30), P(20, 0), P(40, 39), P(60, 2))", "drawBezier(pen, 2, 30, 20, 0, 40, 39, 60, 2)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawBezier(pen, 2, 30, 20, 0, 40, 39, 60, 2); }},
        {"drawTriangle(pen, P(5, 5), P(50, 10), P(20, 35))", "drawTriangle(pen, 5, 5, 50, 10, 20, 35)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawTriangle(pen, 5, 5, 50, 10, 20, 35); }},
        {"fillTriangle(brush, P(5, 5), P(50, 10), P(20, 35))", "fillTriangle(brush, 5, 5, 50, 10, 20, 35)",
         [](Cy_Painter& p, const Cy_Pen&, const Cy_Brush& brush) { p.FillTriangle(brush, 5, 5, 50, 10, 20, 35); }},
        {"drawRect(pen, R(10, 10, 30, 20))", "drawRect(pen, 10, 10, 20, 10)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawRectangle(pen, 10, 10, 20, 10); }},
        {"fillRect(brush, R(10, 10, 30, 20))", "fillRect(brush, 10, 10, 20, 10)",
         [](Cy_Painter& p, const Cy_Pen&, const Cy_Brush& brush) { p.FillRectangle(brush, 10, 10, 20, 10); }},
        {"drawRoundRect(pen, R(5, 5, 45, 30), 6, 8)", "drawRoundRect(pen, 5, 5, 40, 25, 6, 8)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawRoundRect(pen, 5, 5, 40, 25, 6, 8, 15); }},
        {"fillRoundRect(brush, R(5, 5, 45, 30), 6, 8)", "fillRoundRect(brush, 5, 5, 40, 25, 6, 8)",
         [](Cy_Painter& p, const Cy_Pen&, const Cy_Brush& brush) { p.FillRoundRect(brush, 5, 5, 40, 25, 6, 8, 15); }},
        // The Rect form centres the ellipse; numbers give the centre.
        {"drawEllipse(pen, R(10, 5, 41, 34))", "drawEllipse(pen, 25, 19, 31, 29)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawEllipse(pen, 25, 19, 31, 29); }},
        {"fillEllipse(brush, R(0, 0, 20, 10))", "fillEllipse(brush, 10, 5, 20, 10)",
         [](Cy_Painter& p, const Cy_Pen&, const Cy_Brush& brush) { p.FillEllipse(brush, 10, 5, 20, 10); }},
        {"drawCircle(pen, 30, 20, 20)", "",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawEllipse(pen, 30, 20, 20, 20); }},
        {"fillCircle(brush, 30, 20, 20)", "",
         [](Cy_Painter& p, const Cy_Pen&, const Cy_Brush& brush) { p.FillEllipse(brush, 30, 20, 20, 20); }},
        // Missing numbers read as 0, a null Point or Rect as zeros.
        {"drawLine(pen, null, P(30, 20))", "drawLine(pen, 0, 0, 30, 20)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawLine(pen, 0, 0, 30, 20); }},
        {"fillRoundRect(brush, null, 4, 4)", "fillRoundRect(brush, 0, 0, 0, 0, 4)",
         [](Cy_Painter&, const Cy_Pen&, const Cy_Brush&) {}, true},
        {"drawLine(pen, 5, 5, 20)", "drawLine(pen, 5, 5, 20, 0)",
         [](Cy_Painter& p, const Cy_Pen& pen, const Cy_Brush&) { p.DrawLine(pen, 5, 5, 20, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        std::string answer;
        const auto drawn = Script(std::string("painter.") + c.objects + "; 7", &answer);
        EXPECT_EQ(answer, "7");
        EXPECT_EQ(Blank(drawn), c.drawsNothing);
        EXPECT_TRUE(Same(drawn, Native([&](Cy_Painter& p) { c.native(p, Pen(), Brush()); })));
        // The circles have no second form, and their numbers entry is empty.
        if (*c.numbers) {
            EXPECT_TRUE(Same(drawn, Script(std::string("painter.") + c.numbers)));
        }
    }
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(PainterScriptTest, ShapeArgumentRules)
{
    // How many arguments are needed depends on the form: a Point stands for two numbers and a Rect
    // for four, so drawLine(pen, P(1, 1)) lacks its second point and drawArc with a Rect and one
    // angle lacks the other.
    const char* tooFew[] = {
        "drawPoint(pen)",
        "drawLine(pen, P(1, 1))",
        "drawArc(pen, R(0, 0, 9, 9), 0)",
        "fillArc(brush, 1, 2)",
        "drawBezier(pen, P(0, 0), P(1, 1))",
        "drawTriangle(pen, 1, 2)",
        "fillTriangle(brush)",
        "drawRect(pen)",
        "fillRect()",
        "drawRoundRect(pen, R(0, 0, 9, 9), 2)",
        "fillRoundRect(brush, 1, 2)",
        "drawEllipse(pen)",
        "fillEllipse(brush)",
        "drawCircle(pen, 1, 2)",
        "fillCircle(brush, 1, 2)",
        "drawGraphicPath(pen)",
        "fillGraphicPath(brush)",
    };
    for (const char* call : tooFew)
        EXPECT_EQ(host.Eval(std::string("painter.") + call), "<code 0x8500012b>") << call;

    // A Brush where a Pen belongs and the like are warnings; a null Pen or
    // Brush draws nothing. Neither stops the script.
    const char* wrong[] = {
        "drawRect(brush, R(10, 10, 30, 20))",
        "fillRect(pen, 10, 10, 20, 10)",
        "drawLine(pen, P(1, 1), R(0, 0, 5, 5))",
        "drawEllipse(pen, P(1, 1))",
        "drawGraphicPath(pen, R(0, 0, 5, 5))",
        "fillGraphicPath(pen, closed)",
        "drawTriangle(pen, P(1, 1), 4, P(5, 5))",
    };
    // Once a Point opens the list, the rest must be Points as well: the 4 in drawTriangle(pen,
    // P(1, 1), 4, P(5, 5)) is a wrong kind, although plain numbers are fine throughout.
    for (const char* call : wrong) {
        host.reports.clear();
        std::string answer;
        EXPECT_TRUE(Blank(Script(std::string("painter.") + call + "; 7", &answer))) << call;
        EXPECT_EQ(answer, "7") << call;
        EXPECT_EQ(host.reports, std::vector<int32_t>{kWrongClass}) << call;
    }
    // Drops the warning of the last wrong call, which would fail the empty check at the end.
    host.reports.clear();
    std::string answer;
    EXPECT_TRUE(Blank(Script("painter.drawRect(null, R(10, 10, 30, 20)); painter.fillCircle(null, 9, 9, 9);"
                             "painter.drawGraphicPath(null, closed); 7",
                             &answer)));
    EXPECT_EQ(answer, "7");
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(PainterScriptTest, GraphicPathsStrokeOpenAndClosedFigures)
{
    const auto closed = Script("painter.drawGraphicPath(pen, closed)");
    // The last argument of DrawPath says whether the figure is closed: 1 here, 0 for the open one
    // below. The script method has no such argument, so it must take this from the path data.
    EXPECT_TRUE(Same(closed, Native([&](Cy_Painter& p) {
        EachPath("closed", [&](const Cy_PainterPath& path) { p.DrawPath(Pen(), path, 1); });
    })));
    const auto open = Script("painter.drawGraphicPath(pen, open)");
    EXPECT_TRUE(Same(open, Native([&](Cy_Painter& p) {
        EachPath("open", [&](const Cy_PainterPath& path) { p.DrawPath(Pen(), path, 0); });
    })));
    // Only the closed figure has the side back from (40, 30) to (5, 5),
    // which crosses row 15 near column 19.
    const auto inked = [](const std::vector<uint32_t>& pixels) {
        // From (5, 5) to (40, 30) the side covers 25 rows over 35 columns, so at row 15 it is at 5
        // + 35 * 10 / 25 = 19. Columns 15 to 24 leave room for the pen's width and stay clear of
        // the side at column 40.
        for (int x = 15; x < 25; ++x)
            if (pixels[15 * W + x] != kWhite)
                return true;
        return false;
    };
    EXPECT_TRUE(inked(closed));
    EXPECT_FALSE(inked(open));
    // Rules out that the open figure passed the check above by drawing nothing at all.
    EXPECT_FALSE(Blank(open));

    EXPECT_TRUE(Same(Script("painter.fillGraphicPath(brush, open)"), Native([&](Cy_Painter& p) {
        EachPath("open", [&](const Cy_PainterPath& path) { p.FillPath(Brush(), path); });
    })));
    // Reads the buffer as the last drawing left it. The order in which the two arguments above ran
    // is not fixed by C++, but they have just been compared as equal, so either will do.
    EXPECT_FALSE(Blank(Pixels()));

    // Without a figure to draw the method fails with an error code, in contrast to a null pen,
    // which is accepted and draws nothing.
    for (const char* call : {"painter.drawGraphicPath(pen, empty)", "painter.fillGraphicPath(brush, empty)",
                             "painter.drawGraphicPath(pen, null)"})
        EXPECT_EQ(host.Eval(call), "<code 0x87000009>") << call;
}
