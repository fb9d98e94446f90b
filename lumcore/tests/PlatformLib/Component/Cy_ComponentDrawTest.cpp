// The shared drawing functions of components, drawn into a painter's back
// buffer and read back pixel by pixel. Square borders are held against
// Pillow's ImageDraw rectangles exactly, rounded ones against Cairo's
// anti-aliased strokes and fills within the rasteriser's oracle tolerance;
// the rest against plain painter drawing of the shape each function should
// reduce to.
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceItem.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"

#include "lumbase/value/Cy_Variant.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#if defined(LUM_HAVE_CAIRO)
#include <cairo.h>
#endif

namespace {

// The back buffer is read as 0xAARRGGBB words and compared whole, alpha included. A half-covered
// edge pixel therefore equals none of these four, which is how the pictures and spans below tell
// exact drawing from anti-aliased drawing.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The answer of Load is dropped on purpose. The tests pass "" to get a value with nothing set, so
// a mistyped text is not reported here and shows up only as a wrong picture later.
template <class T>
Cy_ObjectPtrT<T> Value(const char* text)
{
    Cy_ObjectPtrT<T> value(new T(nullptr));
    (void)value->Load(Cy_XString(text));
    return value;
}

// A painter over its own back buffer, cleared to opaque black.
class Canvas {
public:
    // Init answers 1 on success while the drawing calls answer 0, so the two checks in this class
    // expect different numbers. EXPECT is used because ASSERT returns from the function, which a
    // constructor does not allow.
    Canvas(int width, int height) : m_width(width), m_height(height), m_painter(new Cy_Painter)
    {
        EXPECT_EQ(m_painter->GetWindowImageBitmap().Init(width, height), 1);
        Clear();
    }
    void Clear()
    {
        // Alpha 255 matters: the cleared pixels must equal kBlack exactly, since Drawn and
        // DrawnBox count every pixel that differs from it. Tests that reuse a canvas for a second
        // drawing would have to call this first.
        const Cy_Rect all(0, 0, m_width, m_height);
        EXPECT_EQ(m_painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    }
    Cy_Painter* painter() const { return m_painter.Get(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The buffer is indexed with the width as row length and without a range check. On a 6 wide
    // canvas At(6, 0) would read the first pixel of row 1, so callers keep x and y below the sizes
    // given to the constructor.
    uint32_t At(int x, int y) const { return m_painter->GetWindowImageBitmap().GetPixels()[y * m_width + x]; }
    std::vector<uint32_t> Pixels() const
    {
        // The pixels are copied, so the result stays as it is when the painter draws again.
        const uint32_t* p = m_painter->GetWindowImageBitmap().GetPixels();
        return std::vector<uint32_t>(p, p + m_width * m_height);
    }
    // 'R' red, 'B' blue, 'W' white, '.' black, '+' anything else; rows
    // joined by '/'.
    std::string Picture() const
    {
        // A canvas of w x h gives h * w + h - 1 characters: 6 x 6 makes 36 cells and 5 slashes, 41
        // in all, the length SharedDrawingTable cuts off to compare the square picture alone. A
        // '+' in the result means an unexpected or blended colour.
        std::string out;
        for (int y = 0; y < m_height; ++y) {
            if (y > 0)
                out += '/';
            for (int x = 0; x < m_width; ++x) {
                const uint32_t c = At(x, y);
                out += c == kRed ? 'R' : c == kBlue ? 'B' : c == kWhite ? 'W' : c == kBlack ? '.' : '+';
            }
        }
        return out;
    }
    int Drawn() const
    {
        // Drawing in opaque black is invisible to this count, so the tests that rely on it draw in
        // other colours. A pixel whose alpha alone changed does count.
        int n = 0;
        for (uint32_t c : Pixels())
            n += c != kBlack;
        return n;
    }

private:
    int m_width, m_height;
    Cy_ObjectPtrT<Cy_Painter> m_painter;
};

// The first radius 0..20 whose reference drawing gives the same pixels as
// what draw left, or -1.
int MatchingRadius(int side, const std::function<void(Cy_Painter*)>& draw,
                   const std::function<void(Cy_Painter*, int)>& reference)
{
    // The drawing under test runs once, and each candidate radius gets a fresh canvas so that no
    // earlier reference shines through. Radius 0 stands for a plain rectangle. Should two radii
    // give the same pixels, the smaller one is returned.
    Canvas ours(side, side);
    draw(ours.painter());
    for (int r = 0; r <= 20; ++r) {
        Canvas theirs(side, side);
        reference(theirs.painter(), r);
        if (theirs.Pixels() == ours.Pixels())
            return r;
    }
    return -1;
}

// A clip leaves no pixels of its own. Filling the whole rectangle in white while the clip is open
// turns its shape into pixels that can be compared; with no clip set, the full rectangle becomes
// white.
void FillClipped(Cy_Painter* painter, const Cy_Rect& rect)
{
    painter->FillRectangle(Cy_Brush(Cy_Colorref(255, 255, 255)), rect);
}

// The cast is unchecked, so the array must hold painter paths and nothing else. With %g whole
// coordinates print without decimals: a closed path over 0,0 and 10,0 reads "closed (0,0) (10,0)",
// and paths are parted by " | ".
std::string PathText(const Cy_ObjectArray& paths)
{
    std::string out;
    for (int i = 0; i < paths.GetCount(); ++i) {
        const auto* path = static_cast<const Cy_PainterPath*>(paths.GetAt(i));
        out += i ? " | " : "";
        out += path->GetKind() == Cy_PainterPath::kClosed ? "closed" : "open";
        for (int p = 0; p < path->GetCount(); ++p) {
            char point[48];
            std::snprintf(point, sizeof point, " (%g,%g)", path->GetPoint(p).x, path->GetPoint(p).y);
            out += point;
        }
    }
    return out;
}

// The columns of the first row that hold colour, as "first-end".
std::string RedSpan(const Canvas& canvas)
{
    // Only row 0 is looked at, and the end column is exclusive: red in columns 25 to 74 gives
    // "25-75". A gap inside the span is not noticed, and blended pixels at either end are left out
    // because they are not exactly kRed.
    int first = -1, end = -1;
    for (int x = 0; x < canvas.width(); ++x)
        if (canvas.At(x, 0) == kRed) {
            if (first < 0)
                first = x;
            end = x + 1;
        }
    return first < 0 ? "empty" : std::to_string(first) + "-" + std::to_string(end);
}

// A 1-pixel border of the style in red and blue on a 6 x 6 box, square
// and round.
std::string BorderPictures(const char* style)
{
    // The result is the square picture, a space and the round picture. Both canvases get the same
    // border, so a style that takes a different path for rounded corners shows up in the second
    // half.
    Canvas square(6, 6), round(6, 6);
    auto border = Value<Cy_Border>((std::string("1px ") + style + " red blue").c_str());
    EXPECT_EQ(DrawBorder(nullptr, square.painter(), Cy_Rect(0, 0, 6, 6), border, nullptr), 0);
    EXPECT_EQ(DrawBorder(nullptr, round.painter(), Cy_Rect(0, 0, 6, 6), border, Value<Cy_BorderType>("round 2 2")), 0);
    return square.Picture() + " " + round.Picture();
}

}  // namespace

// The cases every component library leans on, one row each: what the
// function left behind, written out.
TEST(Cy_ComponentDrawTest, SharedDrawingTable)
{
    // The run functions are called in the loop after the table is built, but the expected texts
    // are made while it is being built. The 3-D row uses this: its expected text comes from a
    // lambda called on the spot, whose own check also runs then.
    struct Row {
        const char* name;
        std::function<std::string()> run;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"double border width 2: a red then a blue pixel",
         [] {
             Canvas c(6, 6);
             auto border = Value<Cy_Border>("2px double red blue");
             EXPECT_EQ(DrawBorder(nullptr, c.painter(), Cy_Rect(0, 0, 6, 6), border, nullptr), 0);
             return c.Picture();
         },
         "RRRRRR/RBBBBR/RB..BR/RB..BR/RBBBBR/RRRRRR"},
        {"double border width 3: two red, one blue",
         [] {
             // An odd width gives its extra pixel to the outer line: (3 + 1) / 2 = 2 red, and 3 -
             // 2 = 1 blue remains. On 8 x 8 that leaves 8 - 2 * 3 = 2 untouched pixels each way,
             // the dots in the middle.
             Canvas c(8, 8);
             auto border = Value<Cy_Border>("3px double red blue");
             EXPECT_EQ(DrawBorder(nullptr, c.painter(), Cy_Rect(0, 0, 8, 8), border, nullptr), 0);
             return c.Picture();
         },
         "RRRRRRRR/RRRRRRRR/RRBBBBRR/RRB..BRR/RRB..BRR/RRBBBBRR/RRRRRRRR/RRRRRRRR"},
        {"3-D styles draw the solid line of their first colour, square and round",
         [] {
             // Blue is the second colour of each border here, so a style that used it for its
             // shaded sides would put a 'B' into the picture and break the match with the solid
             // line.
             std::string pictures;
             for (const char* style : {"inset", "outset", "groove", "ridge", "window-inset"})
                 pictures += BorderPictures(style) + "|";
             return pictures;
         },
         [] {
             // The solid picture is itself held against a written-out text first. Without this the
             // row would only prove that all the styles agree with each other, not that a frame
             // was drawn at all.
             EXPECT_EQ(BorderPictures("solid").substr(0, 41), "RRRRRR/R....R/R....R/R....R/R....R/RRRRRR");
             std::string five;
             for (int i = 0; i < 5; ++i)
                 five += BorderPictures("solid") + "|";
             return five;
         }()},
        {"top side alone set: sides full height, top between them",
         [] {
             // Loading a line into the top side overrides that side alone. The blue is 3 rows high
             // but only covers columns 1 to 6, because the red left and right sides run the full
             // height and own the corners.
             Canvas c(8, 6);
             auto border = Value<Cy_Border>("1px solid red");
             (void)border->GetTop()->Load(Cy_XString("3px solid blue"));
             EXPECT_EQ(DrawBorder(nullptr, c.painter(), Cy_Rect(0, 0, 8, 6), border, nullptr), 0);
             return c.Picture();
         },
         "RBBBBBBR/RBBBBBBR/RBBBBBBR/R......R/R......R/RRRRRRRR"},
        {"round 10, border 4: background and client clip with radius 6",
         [] {
             auto background = Value<Cy_BackGround>("white");
             auto border = Value<Cy_Border>("4px solid red");
             auto type = Value<Cy_BorderType>("round 10 10");
             const Cy_Rect r(0, 0, 30, 30);
             // The border takes 4 of the radius 10, so the inside is round with 10 - 4 = 6. The
             // answer of DrawBackGround is not checked here; if it drew nothing, the black canvas
             // would match no white reference and the row would read "fill -1".
             const int fill = MatchingRadius(
                 30, [&](Cy_Painter* p) { DrawBackGround(nullptr, p, r, background, nullptr, border, type); },
                 [&](Cy_Painter* p, int radius) {
                     p->FillRoundRect(Cy_Brush(Cy_Colorref(255, 255, 255)), r, radius, radius, 15);
                 });
             const int clip = MatchingRadius(
                 30,
                 [&](Cy_Painter* p) {
                     // The region only narrows a clipping scope that is already open, so the calls
                     // go in this order: begin, set the region, fill, end. The reference drawing
                     // below keeps the same order.
                     p->BeginClipping();
                     MakeClientRegion(nullptr, p, r, border, type, 0, 0);
                     FillClipped(p, r);
                     p->EndClipping();
                 },
                 [&](Cy_Painter* p, int radius) {
                     p->BeginClipping();
                     p->SetClippingRoundRect(r, radius, radius, 15);
                     FillClipped(p, r);
                     p->EndClipping();
                 });
             return "fill " + std::to_string(fill) + ", clip " + std::to_string(clip);
         },
         "fill 6, clip 6"},
        {"round 3, border 4: both become a plain rectangle",
         [] {
             // 3 - 4 leaves no radius, so the corners fall back to square and all 12 * 12 = 144
             // pixels are covered. The count also shows that this background fill reaches under
             // the border, not just up to its inner edge.
             Canvas fill(12, 12), clip(12, 12);
             auto background = Value<Cy_BackGround>("white");
             auto border = Value<Cy_Border>("4px solid red");
             auto type = Value<Cy_BorderType>("round 3 3");
             const Cy_Rect r(0, 0, 12, 12);
             EXPECT_EQ(DrawBackGround(nullptr, fill.painter(), r, background, nullptr, border, type), 0);
             clip.painter()->BeginClipping();
             EXPECT_EQ(MakeClientRegion(nullptr, clip.painter(), r, border, type, 0, 0), 0);
             FillClipped(clip.painter(), r);
             clip.painter()->EndClipping();
             return std::to_string(fill.Drawn()) + " and " + std::to_string(clip.Drawn()) + " of 144";
         },
         "144 and 144 of 144"},
        {"DrawBar 50 %, centred, inner 0-100",
         [] {
             // Half of the 100 columns is 50, and centring leaves (100 - 50) / 2 = 25 on each
             // side. Border, border type and text are left out so that nothing covers the bar in
             // row 0.
             Canvas c(100, 2);
             auto bar = Value<Cy_BackGround>("red");
             EXPECT_EQ(DrawBar(nullptr, c.painter(), Cy_Rect(0, 0, 100, 2), nullptr, nullptr, nullptr, nullptr, bar,
                               nullptr, Cy_VGFontInfo(), Cy_Colorref(), Cy_XString(), 2, 0, 50),
                       0);
             return RedSpan(c);
         },
         "25-75"},
        {"M(0,0) L(10,0) Z L(0,10): a closed and an open path",
         [] {
             // The line after the close starts a new open path at 10,0, the last point before the
             // close, and not at 0,0 where the closed path began. Code that feeds paths in must
             // expect this starting point.
             Cy_GraphicPathDataPtr data(new Cy_GraphicPathData);
             data->MoveTo(0, 0, 1);
             data->LineTo(10, 0, 1);
             data->ClosePath();
             data->LineTo(0, 10, 1);
             return PathText(GetPainterPath(data));
         },
         "closed (0,0) (10,0) | open (10,0) (0,10)"},
        {"\"@gradation\" with a gradation of style 0 fills transparent",
         [] {
             // The background text only points at the gradation passed beside it. When that
             // gradation has no style, nothing is painted, and no fallback colour takes its place.
             Canvas c(4, 4);
             auto background = Value<Cy_BackGround>("@gradation");
             auto gradation = Value<Cy_Gradations>("none");
             EXPECT_EQ(DrawBackGround(nullptr, c.painter(), Cy_Rect(0, 0, 4, 4), background, gradation), 0);
             return std::to_string(c.Drawn()) + " drawn";
         },
         "0 drawn"},
        {"\"@gradation\" with a linear gradation fills with it",
         [] {
             Canvas c(4, 4);
             auto background = Value<Cy_BackGround>("@gradation");
             auto gradation = Value<Cy_Gradations>("linear 0,0 red 100,0 blue");
             EXPECT_EQ(DrawBackGround(nullptr, c.painter(), Cy_Rect(0, 0, 4, 4), background, gradation), 0);
             // The shift binds tighter than the mask, so each term is one channel from 0 to 255.
             // Only the direction is tested, red falling and blue rising from column 0 to column
             // 3, since exact steps depend on how the gradation is sampled.
             const bool redToBlue = (c.At(0, 0) >> 16 & 255) > (c.At(3, 0) >> 16 & 255) &&
                                    (c.At(0, 0) & 255) < (c.At(3, 0) & 255);
             return std::to_string(c.Drawn()) + " drawn" + (redToBlue ? ", red to blue" : "");
         },
         "16 drawn, red to blue"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.run(), row.expected) << row.name;
}

namespace {

// Six digits and the closing zero need 7 of the 8 bytes. Alpha is left out, as it is in RgbHex, so
// both sides of the Pillow comparison speak in plain RGB.
std::string Hex6(const Cy_Colorref& c)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// This writes one side in the form the Pillow tool reads, width:style:colour:colour2, for example
// 3:double:ff0000:00ff00. Any style other than number 10 is sent as solid, so a dotted or dashed
// row in the table would be compared with an unbroken line.
std::string SideText(const Cy_LineType* line)
{
    const int style = line->GetStyle()->GetCurValue();
    return std::to_string(CyStyleNumberInt(line->GetWidth()->GetValue())) + ":" +
           (style == 10 ? "double" : "solid") + ":" + Hex6(line->GetColor()->GetColorref()) + ":" +
           Hex6(line->GetColor2()->GetColorref());
}

// The images the Pillow tool draws for the case lines, one RGB hex line
// each; empty when no Python with Pillow is at hand.
std::vector<std::string> PillowBorders(const std::vector<std::string>& cases)
{
    // The cases travel through a file and the images come back through a pipe, one line each way
    // per case. An empty result means that no interpreter gave a usable answer, and the caller
    // turns it into a skipped test.
    const std::string input = ::testing::TempDir() + "border_oracle_cases.txt";
    {
        // The inner block ends the stream's life, which flushes and closes the file before the
        // command below opens it for reading.
        std::ofstream out(input);
        for (const std::string& line : cases)
            out << line << '\n';
    }
    // The system interpreter is tried first and then the one on the path. A start that fails, a
    // non-zero exit or a wrong number of lines moves on to the next; error output is dropped, so a
    // broken tool looks the same as a missing Pillow.
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string command = std::string(python) + " " + LUM_TEST_TOOLS_DIR + "/border_oracle.py < " + input +
                                    " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            continue;
        std::string text;
        char chunk[4096];
        // The pieces are appended as they come, so the buffer size does not limit a line. One 24 x
        // 24 image takes 24 * 24 * 6 = 3456 digits, and larger ones would simply arrive in several
        // reads.
        while (fgets(chunk, sizeof chunk, pipe))
            text += chunk;
        if (pclose(pipe) != 0)
            continue;
        std::vector<std::string> lines;
        std::istringstream split(text);
        for (std::string line; std::getline(split, line);)
            lines.push_back(line);
        // The caller pairs answers with its rows by index, so a short or long reply must not be
        // used: one lost line would compare every later row with the wrong image.
        if (lines.size() == cases.size())
            return lines;
    }
    return {};
}

// Shifting by 16, 8 and 0 gives red, green and blue in that order, so kRed becomes ff0000. Pixels
// follow row by row with no separator, which has to stay in step with the tool's output lines.
std::string RgbHex(const Canvas& canvas)
{
    std::string out;
    char byte[3];
    for (uint32_t c : canvas.Pixels())
        for (int shift : {16, 8, 0}) {
            std::snprintf(byte, sizeof byte, "%02x", unsigned(c >> shift & 255));
            out += byte;
        }
    return out;
}

}  // namespace

// Square borders have no anti-aliasing, so every pixel must be the one
// Pillow's rectangles give: uniform frames, double lines, sides of their
// own, a side of width 0, widths that meet in the middle.
TEST(Cy_ComponentDrawTest, SquareBordersEqualPillowRectangles)
{
    // The top line is loaded after the whole border, so it replaces what the border text gave that
    // side. The rectangle is smaller than the canvas in most rows, which makes drawing outside it
    // visible.
    struct Row {
        const char* border;
        const char* top;  // the top side's own line, or null
        Cy_Rect rect;
    };
    // The last two rows hold widths that meet: 6 + 6 exceeds the 10 pixels from 4 to 14, and 3 + 3
    // exceeds the 4 pixels from 5 to 9. There the order in which the sides are drawn decides the
    // colours.
    const Row rows[] = {
        {"1px solid #ff0000", nullptr, Cy_Rect(2, 3, 20, 21)},
        {"3px solid #10e020", nullptr, Cy_Rect(1, 1, 23, 17)},
        {"2px double #ff0000 #0000ff", nullptr, Cy_Rect(2, 2, 22, 22)},
        {"5px double #ff0000 #0000ff", nullptr, Cy_Rect(0, 0, 24, 24)},
        {"1px double #ff0000 #0000ff", nullptr, Cy_Rect(4, 4, 12, 12)},
        {"1px solid #ff0000,2px solid #00ff00,3px solid #0000ff,4px solid #ffff00", nullptr, Cy_Rect(1, 2, 23, 22)},
        {"3px double #ff0000 #00ff00,1px solid #0000ff", nullptr, Cy_Rect(3, 3, 21, 21)},
        {"0px solid #ff0000,2px solid #00ff00", nullptr, Cy_Rect(2, 2, 22, 22)},
        {"4px double #ff8000 #0080ff,2px solid #ffffff,5px double #ff0000 #00ff00,1px solid #808080", nullptr,
         Cy_Rect(0, 1, 24, 23)},
        {"1px solid #ff0000", "3px solid #0000ff", Cy_Rect(2, 2, 18, 14)},
        {"2px solid #ff0000", "4px double #00ff00 #0000ff", Cy_Rect(0, 0, 24, 24)},
        {"6px solid #ff0000", nullptr, Cy_Rect(4, 4, 14, 14)},
        {"3px solid #ff0000,3px solid #00ff00", nullptr, Cy_Rect(5, 5, 9, 9)},
    };
    // No rectangle in the table reaches past 24, so nothing is cut off by the canvas. The size is
    // also sent to the tool with each case, so changing it here is enough.
    constexpr int kSide = 24;
    std::vector<std::string> cases, ours;
    for (const Row& row : rows) {
        auto border = Value<Cy_Border>(row.border);
        if (row.top) {
            ASSERT_EQ(border->GetTop()->Load(Cy_XString(row.top)), 0);
        }
        Canvas c(kSide, kSide);
        ASSERT_EQ(DrawBorder(nullptr, c.painter(), row.rect, border, nullptr), 0) << row.border;
        ours.push_back(RgbHex(c));
        char head[64];
        // A case line is canvas width and height, then the rectangle as left, top, right, bottom,
        // then the four sides in that same order. The first row starts "24 24 2 3 20 21". The tool
        // reads by position, so both must change together.
        std::snprintf(head, sizeof head, "%d %d %d %d %d %d", kSide, kSide, row.rect.left, row.rect.top,
                      row.rect.right, row.rect.bottom);
        cases.push_back(std::string(head) + " " + SideText(border->GetLeftDrawValue()) + " " +
                        SideText(border->GetTopDrawValue()) + " " + SideText(border->GetRightDrawValue()) + " " +
                        SideText(border->GetBottomDrawValue()));
    }
    // All cases go to one run of the tool. The borders are drawn before this point, so even
    // without Pillow the test has already checked that every DrawBorder call answered 0.
    const std::vector<std::string> expected = PillowBorders(cases);
    if (expected.empty())
        GTEST_SKIP() << "no Python with Pillow";
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(ours[i], expected[i]) << rows[i].border << (rows[i].top ? " top " : "")
                                        << (rows[i].top ? rows[i].top : "");
}

#if defined(LUM_HAVE_CAIRO)
namespace {

// The rectangles compared below stay at least one pixel away from every edge of this canvas, so a
// stroke that spills outward lands on visible black instead of being cut off.
constexpr int kOracleSide = 64;
// Cairo samples each pixel in 15 rows, so an edge may be off by one sample
// row (255 / 15) plus rounding, yet by less than half a level on average.
// The rasteriser flattens arcs into chords that stay within an eighth of a
// pixel of the circle (255 / 8 more at most) where Cairo's stay closer.
constexpr int kCairoRowStep = 18;
// 255 / 8 is 31.9, rounded up. Together with the row step, a single channel value may differ by 18
// + 32 = 50 levels, which only an edge pixel should ever need.
constexpr int kArcFlattening = 32;

// A rectangle with corners of radius r where mask has their bit (0 or 15
// all four), square elsewhere.
void RoundedPath(cairo_t* cr, double l, double t, double r, double b, double radius, int mask)
{
    // The bits are 1 left-top, 2 right-top, 4 left-bottom and 8 right-bottom. A mask of 0 means
    // all corners here, so a rectangle with no round corner has to be asked for with radius 0.
    const bool all = mask == 0 || mask == 15;
    auto rad = [&](int bit) { return all || (mask & bit) ? radius : 0.0; };
    const double lt = rad(1), rt = rad(2), lb = rad(4), rb = rad(8);
    // The new sub-path keeps Cairo from drawing a line from an earlier point to the first arc.
    // After that the straight edges need no calls of their own, because each arc is joined to the
    // end of the one before; the arcs therefore must run clockwise in this order.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r - rt, t + rt, rt, -M_PI / 2, 0);
    cairo_arc(cr, r - rb, b - rb, rb, 0, M_PI / 2);
    cairo_arc(cr, l + lb, b - lb, lb, M_PI / 2, M_PI);
    cairo_arc(cr, l + lt, t + lt, lt, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// An inset stroke of width w: the pen's centre line runs w / 2 inside the
// rectangle, round where the rectangle's outer corner has radius radius.
void InsetStroke(cairo_t* cr, const Cy_Rect& rc, double radius, double w, int mask, double grey)
{
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_set_line_width(cr, w);
    // Square corners occur too, as in the row that rounds only two of them. A miter join keeps
    // those sharp, where a round or bevelled one would cut them and spoil the comparison.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // For the rectangle 4,4,60,50 with width 4 and radius 10, the centre line runs from 6,6 to
    // 58,48 with radius 8. Half the pen on either side then gives an outer radius of 10 and an
    // inner one of 6.
    RoundedPath(cr, rc.left + w / 2, rc.top + w / 2, rc.right - w / 2, rc.bottom - w / 2, radius - w / 2, mask);
    cairo_stroke(cr);
}

// Two limits are kept at once: the worst channel difference catches a misplaced edge, and the
// average catches a small error spread over the whole picture.
void CompareWithCairo(const Canvas& ours, const std::function<void(cairo_t*)>& draw, const std::string& name)
{
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kOracleSide, kOracleSide);
    // The surface starts transparent, so it is painted opaque black to match Canvas::Clear. With
    // every pixel opaque, Cairo's premultiplied colours are the plain colours and can be compared
    // directly.
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    draw(cr);
    // Cairo may hold back drawing, so its surface has to be flushed before the memory is read. The
    // data pointer belongs to the surface, which is why both objects are destroyed only after the
    // loop.
    cairo_surface_flush(target);
    const uint8_t* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    int worst = 0;
    double sum = 0;
    for (int y = 0; y < kOracleSide; ++y) {
        // Rows are found by the stride in bytes, which Cairo may make larger than width times
        // four. Within a row each pixel is a native 32-bit word with alpha on top, the same layout
        // that At returns.
        const uint32_t* theirs = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < kOracleSide; ++x)
            for (int shift : {0, 8, 16}) {
                const int d = std::abs(int(ours.At(x, y) >> shift & 255) - int(theirs[x] >> shift & 255));
                worst = std::max(worst, d);
                sum += d;
            }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    EXPECT_LE(worst, kCairoRowStep + kArcFlattening) << name;
    // 64 * 64 * 3 is 12288 channel values, so the sum of all differences must stay below 6144. The
    // untouched black area counts in the average as well.
    EXPECT_LT(sum / (kOracleSide * kOracleSide * 3), 0.5) << name;
}

}  // namespace
#endif

// Rounded borders and the backgrounds inside them are anti-aliased: they
// must agree with Cairo's strokes and fills of the same rounded rectangles
// within the tolerance the rasteriser keeps against Cairo.
TEST(Cy_ComponentDrawTest, RoundBordersAgreeWithCairo)
{
#if !defined(LUM_HAVE_CAIRO)
    GTEST_SKIP() << "Cairo was not found when the tests were configured";
#else
    // The radius column is the outer radius the drawing should have, not always the one in the
    // type text. "round 1 1" with a 2 pixel line is listed as 2, because a border is never less
    // round than it is wide.
    struct Row {
        const char* border;
        const char* type;
        Cy_Rect rect;
        int radius, width, mask;
        bool isDouble;
    };
    const Row rows[] = {
        {"4px solid #ffffff", "round 10 10", Cy_Rect(4, 4, 60, 50), 10, 4, 15, false},
        // Rings of width 1 up to radius 8 come from the rasteriser's tuned
        // corner tables, which are its own business; a larger one is drawn
        // as a path.
        {"1px solid #ffffff", "round 12 12", Cy_Rect(3, 5, 61, 59), 12, 1, 15, false},
        {"3px solid #ffffff", "round 12 12 lefttop rightbottom", Cy_Rect(2, 2, 62, 62), 12, 3, 1 | 8, false},
        {"2px solid #ffffff", "round 1 1", Cy_Rect(8, 8, 40, 40), 2, 2, 15, false},
        {"6px double #ffffff #808080", "round 16 16", Cy_Rect(1, 1, 63, 63), 16, 6, 15, true},
    };
    for (const Row& row : rows) {
        auto border = Value<Cy_Border>(row.border);
        auto type = Value<Cy_BorderType>(row.type);
        Canvas ours(kOracleSide, kOracleSide);
        ASSERT_EQ(DrawBorder(nullptr, ours.painter(), row.rect, border, type), 0) << row.border;
        CompareWithCairo(
            ours,
            [&](cairo_t* cr) {
                if (!row.isDouble) {
                    InsetStroke(cr, row.rect, row.radius, row.width, row.mask, 1.0);
                    return;
                }
                // Width 6 gives (6 + 1) / 2 = 3 for the outer line and 3 for the inner. The inner
                // one is drawn on a rectangle moved in by 3 with radius 16 - 3 = 13, in the grey
                // 0x80 of the row's second colour.
                const int half = (row.width + 1) / 2;
                InsetStroke(cr, row.rect, row.radius, half, row.mask, 1.0);
                const Cy_Rect inner(row.rect.left + half, row.rect.top + half, row.rect.right - half,
                                    row.rect.bottom - half);
                InsetStroke(cr, inner, row.radius - half, row.width - half, row.mask, 128 / 255.0);
            },
            std::string(row.border) + " " + row.type);

        // The background inside: the outer radius less the border width.
        auto background = Value<Cy_BackGround>("white");
        Canvas fill(kOracleSide, kOracleSide);
        ASSERT_EQ(DrawBackGround(nullptr, fill.painter(), row.rect, background, nullptr, border, type), 0);
        // A border of width 1 leaves the radius untouched, so 12 stays 12. From width 2 on the
        // width is taken off: 10 - 4 = 6, 16 - 6 = 10, and 2 - 2 = 0, where the plain rectangle
        // below takes over.
        const double inside = row.width < 2 ? row.radius : row.radius - row.width;
        CompareWithCairo(
            fill,
            [&](cairo_t* cr) {
                cairo_set_source_rgb(cr, 1, 1, 1);
                if (inside > 0)
                    RoundedPath(cr, row.rect.left, row.rect.top, row.rect.right, row.rect.bottom, inside, row.mask);
                else
                    cairo_rectangle(cr, row.rect.left, row.rect.top, row.rect.right - row.rect.left,
                                    row.rect.bottom - row.rect.top);
                cairo_fill(cr);
            },
            std::string("background in ") + row.border + " " + row.type);
    }
#endif
}

namespace {

// Which corners of a 30 x 30 white fill the clip cut off, left-top,
// right-top, left-bottom, right-bottom: '1' rounded, '0' square.
std::string RoundedCorners(const std::function<void(Cy_Painter*, const Cy_Rect&)>& clip)
{
    // Only the four outermost pixels are sampled. Any blend at a corner counts as rounded, so the
    // answer says whether a corner is round but not by how much; MatchingRadius is used where the
    // radius matters.
    Canvas c(30, 30);
    const Cy_Rect r(0, 0, 30, 30);
    c.painter()->BeginClipping();
    clip(c.painter(), r);
    FillClipped(c.painter(), r);
    c.painter()->EndClipping();
    std::string out;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{29, 0}, std::pair{0, 29}, std::pair{29, 29}})
        out += c.At(x, y) == kWhite ? '0' : '1';
    return out;
}

// Corners that are not listed keep the state the text gave them. Switching on just one makes the
// rest square ("0100" for corner 1), while a type whose corners were never touched rounds all
// four. The indexes 0 to 3 follow the order of RoundedCorners.
Cy_ObjectPtrT<Cy_BorderType> TypeWithCorners(const char* text, std::initializer_list<std::pair<int, bool>> corners)
{
    auto type = Value<Cy_BorderType>(text);
    for (const auto& [corner, on] : corners)
        type->GetCorner(corner)->Init(on ? 1 : 0);
    return type;
}

}  // namespace

// The client clip follows the border's inner corners, keeps corners next to
// shown scroll bars square, and reads the rounding width from the top side
// when the border has no width of its own; the outline clip is never less
// round than the border is wide.
TEST(Cy_ComponentDrawTest, ClipRegions)
{
    auto border4 = Value<Cy_Border>("4px solid red");
    // The empty text gives a border without a width of its own, and only its top side then gets 6
    // pixels. This is the case where the rounding has to fall back to the top side.
    auto topOnly = Value<Cy_Border>("");
    ASSERT_EQ(topOnly->GetTop()->Load(Cy_XString("6px solid red")), 0);
    // The border is a bare pointer and relies on border4 outliving the table. The type is built
    // inside the row, so the row itself has to hold the reference.
    struct Row {
        const char* name;
        Cy_Border* border;
        Cy_ObjectPtrT<Cy_BorderType> type;
        int hScroll, vScroll;
        bool outline;
        std::string corners;
    };
    // A vertical bar squares both right corners and a horizontal one both bottom corners, so with
    // both only left-top stays: "1000". With radius 3 and border 4 the client clip has nothing
    // left to round and gives "0000", while the outline raises the radius to 4 and gives "1111".
    const Row rows[] = {
        {"round, no scroll bars", border4, Value<Cy_BorderType>("round 10 10"), 0, 0, false, "1111"},
        {"vertical bar", border4, Value<Cy_BorderType>("round 10 10"), 0, 1, false, "1010"},
        {"horizontal bar", border4, Value<Cy_BorderType>("round 10 10"), 1, 0, false, "1100"},
        {"both bars", border4, Value<Cy_BorderType>("round 10 10"), 1, 1, false, "1000"},
        {"only righttop, vertical bar", border4, TypeWithCorners("round 10 10", {{1, true}}), 0, 1, false, "0000"},
        {"only righttop", border4, TypeWithCorners("round 10 10", {{1, true}}), 0, 0, false, "0100"},
        {"every corner switched off", border4,
         TypeWithCorners("round 10 10", {{0, false}, {1, false}, {2, false}, {3, false}}), 0, 0, false, "0000"},
        {"radius within the border", border4, Value<Cy_BorderType>("round 3 3"), 0, 0, false, "0000"},
        {"normal", border4, Value<Cy_BorderType>("normal 10 10"), 0, 0, false, "0000"},
        {"no bordertype", border4, nullptr, 0, 0, false, "0000"},
        {"outline of a radius within the border", border4, Value<Cy_BorderType>("round 3 3"), 0, 0, true, "1111"},
        {"outline of one corner", border4, TypeWithCorners("round 10 10", {{2, true}}), 0, 0, true, "0010"},
        {"outline without bordertype", border4, nullptr, 0, 0, true, "0000"},
    };
    for (const Row& row : rows) {
        const std::string corners = RoundedCorners([&](Cy_Painter* p, const Cy_Rect& r) {
            if (row.outline)
                EXPECT_EQ(MakeNCRegion(nullptr, p, r, row.border, row.type), 0);
            else
                EXPECT_EQ(MakeClientRegion(nullptr, p, r, row.border, row.type, row.hScroll, row.vScroll), 0);
        });
        EXPECT_EQ(corners, row.corners) << row.name;
    }

    // The top side's 6 px leave 10 - 6 = 4 of the radius inside.
    auto type = Value<Cy_BorderType>("round 10 10");
    const Cy_Rect r(0, 0, 30, 30);
    EXPECT_EQ(MatchingRadius(
                  30,
                  [&](Cy_Painter* p) {
                      p->BeginClipping();
                      MakeClientRegion(nullptr, p, r, topOnly, type, 0, 0);
                      FillClipped(p, r);
                      p->EndClipping();
                  },
                  [&](Cy_Painter* p, int radius) {
                      p->BeginClipping();
                      p->SetClippingRoundRect(r, radius, radius, 15);
                      FillClipped(p, r);
                      p->EndClipping();
                  }),
              4);
}

// A border's sides are the border itself unless set of their own: every
// side is deflated by its own line's width, whichever sides share a line.
TEST(Cy_ComponentDrawTest, BorderSidesDeflateByTheirOwnLines)
{
    // The last four numbers are how far each edge moves inward, in the order left, top, right,
    // bottom.
    struct Row {
        const char* border;
        const char* top;   // the side's own line, or null
        const char* left;
        int l, t, r, b;
    };
    // Four lines in one text are read as top, right, bottom, left. Widths 2, 3, 4, 1 therefore
    // move the left edge by 1, the top by 2, the right by 3 and the bottom by 4.
    const Row rows[] = {
        {"1px solid red", nullptr, nullptr, 1, 1, 1, 1},
        {"1px solid red", "3px solid blue", nullptr, 1, 3, 1, 1},
        {"1px solid red", nullptr, "4px solid blue", 4, 1, 1, 1},
        {"2px solid red", "5px solid blue", "3px solid blue", 3, 5, 2, 2},
        {"2px solid red,3px solid red,4px solid red,1px solid red", nullptr, nullptr, 1, 2, 3, 4},
        {"0px solid red", "2px solid red", nullptr, 0, 2, 0, 0},
    };
    for (const Row& row : rows) {
        auto border = Value<Cy_Border>(row.border);
        if (row.top) {
            ASSERT_EQ(border->GetTop()->Load(Cy_XString(row.top)), 0);
        }
        if (row.left) {
            ASSERT_EQ(border->GetLeft()->Load(Cy_XString(row.left)), 0);
        }
        // The rectangle starts away from zero so that a mix-up of edges and sizes cannot cancel
        // out. The third argument 0 below asks for the result only and leaves this variable as it
        // is.
        Cy_Rect rect(10, 20, 50, 60);
        EXPECT_EQ(GetRectDeflateBorder(rect, border, 0), Cy_Rect(10 + row.l, 20 + row.t, 50 - row.r, 60 - row.b))
            << row.border << " / " << (row.top ? row.top : "-") << " / " << (row.left ? row.left : "-");
    }
}

// The client-area fill: inside the border sides, a client-only background
// without the scroll-bar strips and with square corners beside them.
TEST(Cy_ComponentDrawTest, BackgroundInsideTheBorder)
{
    auto border = Value<Cy_Border>("2px solid red,3px solid red,4px solid red,1px solid red");
    struct Row {
        const char* background;
        const char* type;
        int hScroll, vScroll;
        Cy_Rect drawn;
    };
    // The border leaves 1,2 to 27,26 of the 30 x 30 box. Only a client-only background gives up
    // the bars as well: 27 - 7 = 20 for the vertical one and 26 - 5 = 21 for the horizontal one.
    const Row rows[] = {
        {"white", "normal", 5, 7, Cy_Rect(1, 2, 27, 26)},
        {"white clientonly", "normal", 5, 7, Cy_Rect(1, 2, 20, 21)},
        {"white clientonly", "normal", 0, 0, Cy_Rect(1, 2, 27, 26)},
    };
    for (const Row& row : rows) {
        Canvas c(30, 30);
        auto background = Value<Cy_BackGround>(row.background);
        auto type = Value<Cy_BorderType>(row.type);
        EXPECT_EQ(DrawBackGroundForNC(nullptr, c.painter(), Cy_Rect(0, 0, 30, 30), background, nullptr, border, type,
                                      row.hScroll, row.vScroll),
                  0);
        // The box starts inside out, so the first coloured pixel sets all four edges. If nothing
        // is drawn it stays that way and cannot equal an expected rectangle.
        Cy_Rect box(30, 30, 0, 0);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (c.At(x, y) != kBlack)
                    box = Cy_Rect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                  std::max(box.bottom, y + 1));
        EXPECT_EQ(box, row.drawn) << row.background << " " << row.hScroll << "," << row.vScroll;
        // The bounding box alone would accept a fill with holes or cut corners. Comparing the
        // number of coloured pixels with the area rules both out.
        EXPECT_EQ(c.Drawn(), int(row.drawn.Width() * row.drawn.Height())) << row.background;
    }

    // Round and client-only beside a vertical bar: the right-top corner
    // goes square, the others stay round.
    auto even = Value<Cy_Border>("1px solid red");
    auto background = Value<Cy_BackGround>("white clientonly");
    auto type = Value<Cy_BorderType>("round 10 10");
    Canvas c(30, 30);
    EXPECT_EQ(DrawBackGroundForNC(nullptr, c.painter(), Cy_Rect(0, 0, 30, 30), background, nullptr, even, type, 0, 4),
              0);
    // The border leaves 1 to 29 each way, and the bar takes 4 more on the right, so the fill ends
    // at column 24. The point 24,1 is its right-top corner and must be fully white; 25,1 already
    // lies in the bar's strip.
    EXPECT_NE(c.At(1, 1), kWhite);
    EXPECT_EQ(c.At(24, 1), kWhite);
    EXPECT_NE(c.At(1, 28), kWhite);
    EXPECT_NE(c.At(24, 28), kWhite);
    EXPECT_EQ(c.At(25, 1), kBlack);
}

TEST(Cy_ComponentDrawTest, ProgressBarSpans)
{
    // Direction 0 grows from the left, 1 from the right and 2 from the middle.
    struct Row {
        int percent, direction;
        const char* border;
        std::string span;
    };
    // Percentages outside 0 to 100 count as the nearer end. 33 % centred would run from 33.5 to
    // 66.5 and is expected to cover the whole columns 33 to 66. With a 10 pixel border the inner
    // width is 80, so 50 % is 40 columns: 10-50, 50-90 or 30-70.
    const Row rows[] = {
        {-5, 0, nullptr, "empty"},   {0, 2, nullptr, "empty"},     {30, 0, nullptr, "0-30"},
        {30, 1, nullptr, "70-100"},  {50, 2, nullptr, "25-75"},    {33, 2, nullptr, "33-67"},
        {99, 0, nullptr, "0-99"},    {100, 1, nullptr, "0-100"},   {250, 2, nullptr, "0-100"},
        // The border is drawn inside the inner rectangle, over the bar; a
        // border of style none leaves the bar to be seen.
        {50, 0, "10px none #000000", "10-50"},  {50, 1, "10px none #000000", "50-90"},
        {50, 2, "10px none #000000", "30-70"},
    };
    for (const Row& row : rows) {
        Canvas c(100, 30);
        auto bar = Value<Cy_BackGround>("red");
        Cy_ObjectPtrT<Cy_Border> border;
        if (row.border)
            border = Value<Cy_Border>(row.border);
        // The rectangle begins at -10 because RedSpan reads only row 0. A border 10 pixels wide
        // then ends exactly above that row, so the first row of the bar inside it is the one that
        // is read.
        EXPECT_EQ(DrawBar(nullptr, c.painter(), Cy_Rect(0, -10, 100, 30), nullptr, nullptr, border, nullptr, bar,
                          nullptr, Cy_VGFontInfo(), Cy_Colorref(), Cy_XString(), row.direction, 0, row.percent),
                  0);
        EXPECT_EQ(RedSpan(c), row.span) << row.percent << "% direction " << row.direction;
    }
}

TEST(Cy_ComponentDrawTest, RectanglesAndComparisons)
{
    // Four numbers are read as top, right, bottom, left: from 10,10,50,40 the edges become 10 + 4,
    // 10 + 1, 50 - 2 and 40 - 3.
    auto margin = Value<Cy_Margin>("1 2 3 4");
    auto none = Value<Cy_Margin>("");
    Cy_Rect r(10, 10, 50, 40);
    EXPECT_EQ(GetRectDeflateMargin(r, margin, 0), Cy_Rect(14, 11, 48, 37));
    EXPECT_EQ(r, Cy_Rect(10, 10, 50, 40));
    EXPECT_EQ(GetRectDeflateMargin(r, none, 1), Cy_Rect(10, 10, 50, 40));
    EXPECT_EQ(GetRectDeflateMargin(r, nullptr, 1), Cy_Rect(10, 10, 50, 40));
    // A last argument of 1 also writes the result back into the rectangle, so the lines after this
    // one start from 15,15,45,35. The order of these checks therefore matters.
    EXPECT_EQ(GetRectDeflatePadding(r, Value<Cy_Padding>("5"), 1), Cy_Rect(15, 15, 45, 35));
    EXPECT_EQ(r, Cy_Rect(15, 15, 45, 35));
    // Edges stop at the integer range instead of wrapping.
    Cy_Rect wide(INT32_MIN + 1, 0, INT32_MAX - 1, 10);
    // Negative padding moves the edges outward. INT32_MIN + 1 less 5 would wrap round to a large
    // positive number, so it is held at INT32_MIN, and the right edge is held at INT32_MAX in the
    // same way.
    EXPECT_EQ(GetRectDeflatePadding(wide, Value<Cy_Padding>("0 -5 0 -5"), 0), Cy_Rect(INT32_MIN, 0, INT32_MAX, 10));

    Cy_Rect b(0, 0, 20, 20);
    auto sides = Value<Cy_Border>("1px solid red,2px solid red,3px solid red,4px solid red");
    EXPECT_EQ(GetRectDeflateBorder(b, sides, 1), Cy_Rect(4, 1, 18, 17));
    EXPECT_EQ(b, Cy_Rect(4, 1, 18, 17));
    EXPECT_EQ(GetRectDeflateBorder(b, Value<Cy_Border>(""), 1), Cy_Rect(4, 1, 18, 17));

    Cy_Rect c(0, 0, 10, 10);
    EXPECT_EQ(GetRectClipRect(c, Cy_Rect(5, -5, 20, 8), 0), Cy_Rect(5, 0, 10, 8));
    EXPECT_EQ(c, Cy_Rect(0, 0, 10, 10));
    // Rectangles that do not meet give an inside-out result, larger left than right, and not an
    // empty one at zero. Callers have to compare the edges before they use the size.
    EXPECT_EQ(GetRectClipRect(c, Cy_Rect(20, 20, 30, 30), 1), Cy_Rect(20, 20, 10, 10));
    EXPECT_EQ(c, Cy_Rect(20, 20, 10, 10));

    // A zero on either side matches anything; only two non-zero numbers
    // that differ count.
    auto p0050 = Value<Cy_Padding>("0 5 0 0");
    // Only the right side has two non-zero numbers here, 5 against 7. Since zero matches
    // everything, two paddings can both match a third and still differ from each other, so the
    // answer must not be used as an equality for grouping.
    EXPECT_EQ(IsSamePadding(p0050, Value<Cy_Padding>("3 7 3 3")), 0);
    EXPECT_EQ(IsSamePadding(p0050, Value<Cy_Padding>("3 5 3 3")), 1);
    EXPECT_EQ(IsSamePadding(p0050, nullptr), 1);
    EXPECT_EQ(IsSameMargin(Value<Cy_Margin>("1 2 3 4"), Value<Cy_Margin>("1 2 3 5")), 0);
    EXPECT_EQ(IsSameMargin(nullptr, nullptr), 1);

    // Borders compare their effective side widths only.
    EXPECT_EQ(IsSameBorder(Value<Cy_Border>("2px solid red"), Value<Cy_Border>("2px dotted blue")), 1);
    EXPECT_EQ(IsSameBorder(Value<Cy_Border>("2px solid red"), Value<Cy_Border>("2px solid red,3px solid red")), 0);
    // A missing border matches any other, as a missing padding does above.
    EXPECT_EQ(IsSameBorder(Value<Cy_Border>("1px solid red"), nullptr), 1);

    EXPECT_EQ(LineStyle2PenStyle(1), CY_PS_SOLID);
    EXPECT_EQ(LineStyle2PenStyle(5), CY_PS_DOT);
    EXPECT_EQ(LineStyle2PenStyle(6), CY_PS_NULL);
    // Number 10 is the one SideText reports as double. These styles have no ready pen, whereas the
    // brush mapping below treats them like a solid line.
    for (int style : {10, 11, 12, 13, 14, 15})
        EXPECT_EQ(LineStyle2PenStyle(style), CY_PS_CUSTOM) << style;
    EXPECT_EQ(LineStyle2BrushStyle(6), CY_BS_NULL);
    for (int style : {1, 2, 5, 10, 13})
        EXPECT_EQ(LineStyle2BrushStyle(style), CY_BS_SOLID) << style;
}

// What each function answers without the value it cannot do without; the
// function draws nothing then.
TEST(Cy_ComponentDrawTest, MissingInputs)
{
    auto background = Value<Cy_BackGround>("red");
    auto border = Value<Cy_Border>("1px solid red");
    auto type = Value<Cy_BorderType>("round 4 4");
    const Cy_Rect r(0, 0, 10, 10);
    const Cy_VGFontInfo font;
    Canvas c(10, 10);
    // All later calls share this one canvas, so the two Drawn checks further down cover every call
    // made before them, not only the last.
    Cy_Painter* p = c.painter();
    // Each call takes the painter as its argument and is run without one, while everything else it
    // gets is valid. A row that fails thus points at the painter check and not at another missing
    // value.
    struct Row {
        const char* name;
        std::function<int32_t(Cy_Painter*)> call;
        int32_t withoutPainter;
    };
    const Row rows[] = {
        {"DrawBackGround 5", [&](Cy_Painter* q) { return DrawBackGround(nullptr, q, r, background, nullptr); }, -1},
        {"DrawBackGround 7",
         [&](Cy_Painter* q) { return DrawBackGround(nullptr, q, r, background, nullptr, border, type); }, -1},
        {"DrawBackGroundForClient",
         [&](Cy_Painter* q) { return DrawBackGroundForClient(nullptr, q, r, background, nullptr, border, type); }, -1},
        {"DrawBackGroundForNC",
         [&](Cy_Painter* q) { return DrawBackGroundForNC(nullptr, q, r, background, nullptr, border, type, 0, 0); },
         -1},
        {"DrawBackGroundImage", [&](Cy_Painter* q) { return DrawBackGroundImage(nullptr, q, r, background, 0); }, -1},
        {"DrawBorder", [&](Cy_Painter* q) { return DrawBorder(nullptr, q, r, border, type); }, -1},
        {"MakeClientRegion", [&](Cy_Painter* q) { return MakeClientRegion(nullptr, q, r, border, type, 0, 0); }, -1},
        {"MakeNCRegion", [&](Cy_Painter* q) { return MakeNCRegion(nullptr, q, r, border, type); }, -1},
        {"DrawCheck image", [&](Cy_Painter* q) { return DrawCheck(q, r, nullptr); }, -1},
        {"DrawCheck mark", [&](Cy_Painter* q) { return DrawCheck(q, r, Cy_Colorref(), 1, Cy_Colorref(), 1); }, -1},
        {"DrawCheckBox",
         [&](Cy_Painter* q) {
             return DrawCheckBox(nullptr, q, r, background, nullptr, nullptr, border, type, 1, nullptr, Cy_Colorref(),
                                 1, 0);
         },
         -1},
        {"DrawButton",
         [&](Cy_Painter* q) {
             return DrawButton(nullptr, q, r, background, nullptr, nullptr, border, type, font, Cy_Colorref(),
                               Cy_XString("x"), nullptr, 0, 0, 0);
         },
         -1},
        {"DrawBar",
         [&](Cy_Painter* q) {
             return DrawBar(nullptr, q, r, background, nullptr, border, type, background, nullptr, font, Cy_Colorref(),
                            Cy_XString("x"), 0, 0, 50);
         },
         -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.call(nullptr), row.withoutPainter) << row.name;

    // Without background: -1 in the background functions, 0 for the client
    // area fill; without border only DrawBorder fails.
    EXPECT_EQ(DrawBackGround(nullptr, p, r, nullptr, nullptr), -1);
    EXPECT_EQ(DrawBackGround(nullptr, p, r, nullptr, nullptr, border, type), -1);
    EXPECT_EQ(DrawBackGroundForClient(nullptr, p, r, nullptr, nullptr, border, type), -1);
    EXPECT_EQ(DrawBackGroundForNC(nullptr, p, r, nullptr, nullptr, border, type, 0, 0), 0);
    EXPECT_EQ(DrawBackGroundImage(nullptr, p, r, nullptr, 0), -1);
    EXPECT_EQ(DrawBackGroundImageForNC(nullptr, p, r, nullptr, border, type, 0, 0, 0), -1);
    // A background without an image: the image functions fail, except on
    // an empty rectangle, which has nothing to draw.
    EXPECT_EQ(DrawBackGroundImage(nullptr, p, r, background, 0), -1);
    // The empty rectangle is noticed before the missing image, so the answer is 0 although the
    // background is the same one that fails on the line before.
    EXPECT_EQ(DrawBackGroundImage(nullptr, p, Cy_Rect(5, 5, 5, 9), background, 0), 0);
    EXPECT_EQ(DrawBackGroundImageForNC(nullptr, p, r, background, border, type, 0, 0, 0), -1);
    EXPECT_TRUE(c.Drawn() == 0);

    EXPECT_EQ(DrawBorder(nullptr, p, r, nullptr, type), -1);
    // A rectangle turned inside out, right 4 before left 5, is an error. One that is merely empty,
    // like the height of 0 tested further down, answers 0 and draws nothing.
    EXPECT_EQ(DrawBorder(nullptr, p, Cy_Rect(5, 5, 4, 9), border, nullptr), -1);
    // Without border or type there is nothing to round, which counts as success. No clipping scope
    // is open here either, so the two region functions do not depend on one to answer.
    EXPECT_EQ(MakeClientRegion(nullptr, p, r, nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(MakeNCRegion(nullptr, p, r, nullptr, type), 0);
    // An empty box has no inside for the border: nothing spills out of it.
    EXPECT_EQ(DrawBorder(nullptr, p, Cy_Rect(2, 5, 8, 5), Value<Cy_Border>("1px solid red,2px solid blue"), nullptr),
              0);
    EXPECT_EQ(c.Drawn(), 0);
}

namespace {

// A background whose image is a solid red square of side pixels.
Cy_ObjectPtrT<Cy_BackGround> ImageBackground(const char* text, int side)
{
    // One factor is widened before the multiplication so that the byte count is reckoned in size_t
    // and not in int.
    auto background = Value<Cy_BackGround>(text);
    std::vector<unsigned char> pixels(size_t(side) * side * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // The bytes of a pixel run blue, green, red, alpha. Setting the third and fourth gives
        // opaque red, which the canvas reads back as kRed.
        pixels[i + 2] = 255;
        pixels[i + 3] = 255;
    }
    Cy_ImagePtr image(new Cy_Image);
    image->SetImageIdx(Cy_ImageLoader::LoadRawBitmapData(pixels.data(), side, side, 1));
    image->GetImageItem()->SetStatus(1);
    // The text is loaded first because it creates the image part with its repeat and alignment
    // words. Only the picture inside that part is replaced here, so those words stay in force.
    background->GetImage()->SetImage(image);
    return background;
}

// The right and bottom edges are exclusive, one past the last coloured pixel. A blank canvas gives
// a default rectangle instead of the inside-out starting box.
Cy_Rect DrawnBox(const Canvas& c)
{
    Cy_Rect box(c.width(), c.height(), 0, 0);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.At(x, y) != kBlack)
                box = Cy_Rect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                              std::max(box.bottom, y + 1));
    return box.left < box.right ? box : Cy_Rect();
}

}  // namespace

// The repeat value picks how the image covers the rectangle; the client
// form clips it inside the border.
TEST(Cy_ComponentDrawTest, BackgroundImageByRepeat)
{
    struct Row {
        const char* background;
        Cy_Rect drawn;
    };
    // A 2 x 2 picture goes into the rectangle from 2 to 12. Right or bottom alignment puts it at
    // 12 - 2 = 10, and centring at 2 + (10 - 2) / 2 = 6. The repeating rows must fill their strip
    // without gaps, which the pixel count below checks.
    const Row rows[] = {
        {"stretch", Cy_Rect(2, 2, 12, 12)},
        {"no-repeat", Cy_Rect(2, 2, 4, 4)},
        {"no-repeat right bottom", Cy_Rect(10, 10, 12, 12)},
        {"no-repeat center middle", Cy_Rect(6, 6, 8, 8)},
        {"repeat-x left bottom", Cy_Rect(2, 10, 12, 12)},
        {"repeat-y right top", Cy_Rect(10, 2, 12, 12)},
        {"repeat", Cy_Rect(2, 2, 12, 12)},
    };
    for (const Row& row : rows) {
        Canvas c(16, 16);
        auto background = ImageBackground(row.background, 2);
        EXPECT_EQ(DrawBackGroundImage(nullptr, c.painter(), Cy_Rect(2, 2, 12, 12), background, 0), 0)
            << row.background;
        EXPECT_EQ(DrawnBox(c), row.drawn) << row.background;
        EXPECT_EQ(c.Drawn(), int(row.drawn.Width() * row.drawn.Height())) << row.background;
    }

    Canvas c(16, 16);
    auto background = ImageBackground("stretch", 2);
    auto border = Value<Cy_Border>("3px solid red");
    EXPECT_EQ(DrawBackGroundImageForNC(nullptr, c.painter(), Cy_Rect(2, 2, 12, 12), background, border, nullptr, 0, 0,
                                       7),
              0);
    // 2 + 3 = 5 and 12 - 3 = 9. The border is red like the picture, so this box also shows that
    // the function leaves drawing the border to others.
    EXPECT_EQ(DrawnBox(c), Cy_Rect(5, 5, 9, 9));
    // The clipping scope is closed again.
    c.painter()->FillRectangle(Cy_Brush(Cy_Colorref(255, 255, 255)), Cy_Rect(0, 0, 1, 1));
    // The point 0,0 lies outside the clip from 5 to 9, so it can only turn white if the function
    // ended its own clipping before it returned.
    EXPECT_EQ(c.At(0, 0), kWhite);
}

namespace {

// A component whose style lookups answer the values it was given.
class StyledComponent : public Cy_Component {
public:
    using Cy_Component::GetStyleValue;
    // The property and the fetcher are ignored and only the name decides. An unknown name still
    // answers 0 but hands out a null object, which is how a row without a border or type is
    // played. The using line above keeps the base class's other overloads visible.
    int32_t GetStyleValue(Cy_StyleProperty&, const Cy_XString& name, Cy_Variant& out, Cy_StyleFetcher) override
    {
        auto it = values.find(name.GetString());
        out.SetObject(it == values.end() ? nullptr : it->second.Get(), 0);
        return 0;
    }
    std::map<std::string, Cy_ObjectPtr> values;
};

}  // namespace

TEST(Cy_ComponentDrawTest, MaxRoundBorderRadius)
{
    struct Row {
        const char* type;
        const char* border;
        const char* top;
        int radius;
    };
    // The answer is the largest of the two radii and the border width, and 0 unless the type is
    // round: 3, 5 and 8 give 8, and 12, 4 and a top side of 6 give 12. A border with no width of
    // its own is measured by its top side.
    const Row rows[] = {
        {nullptr, "4px solid red", nullptr, 0},
        {"normal 10 10", "4px solid red", nullptr, 0},
        {"round 10 6", nullptr, nullptr, 10},
        {"round 3 5", "8px solid red", nullptr, 8},
        {"round 12 4", "", "6px solid red", 12},
        {"round 2 3", "", "6px solid red", 6},
        {"round 10 10", "", nullptr, 10},
    };
    for (const Row& row : rows) {
        // Each row gets a new component, so no value is left over from the row before. A null text
        // leaves the name out of the map, which is a different case from an empty border.
        Cy_ObjectPtrT<StyledComponent> component(new StyledComponent);
        if (row.type)
            component->values["bordertype"] = Value<Cy_BorderType>(row.type);
        if (row.border) {
            auto border = Value<Cy_Border>(row.border);
            if (row.top)
                (void)border->GetTop()->Load(Cy_XString(row.top));
            component->values["border"] = border;
        }
        EXPECT_EQ(component->GetMaxRoundBorderRadius(), row.radius) << (row.type ? row.type : "no bordertype");
    }
}

// The small controls: the check mark inside the border only when checked,
// the button's border drawn last over its background.
TEST(Cy_ComponentDrawTest, CheckBoxAndButton)
{
    auto background = Value<Cy_BackGround>("#0000ff");
    auto border = Value<Cy_Border>("2px solid red");
    const Cy_Rect r(0, 0, 16, 16);
    for (int checked : {0, 1}) {
        Canvas c(16, 16);
        EXPECT_EQ(DrawCheckBox(nullptr, c.painter(), r, background, nullptr, nullptr, border, nullptr, checked,
                               nullptr, Cy_Colorref(255, 255, 255), 2, 0),
                  0);
        // Everything that is neither pure blue nor pure red counts towards the mark, its blended
        // edges included. The second count takes red pixels in the 2 pixel frame only.
        int white = 0, frame = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool onBorder = x < 2 || y < 2 || x >= 14 || y >= 14;
                white += c.At(x, y) != kBlue && c.At(x, y) != kRed;
                frame += onBorder && c.At(x, y) == kRed;
            }
        // The full frame is 256 - 144 = 112 pixels. Getting all of them in both states shows that
        // the mark never covers the border.
        EXPECT_EQ(frame, 16 * 16 - 12 * 12) << checked;
        if (checked)
            EXPECT_GT(white, 10);
        else
            EXPECT_EQ(white, 0);
    }

    Canvas c(16, 16);
    EXPECT_EQ(DrawButton(nullptr, c.painter(), r, background, nullptr, nullptr, border, nullptr, Cy_VGFontInfo(),
                         Cy_Colorref(), Cy_XString("OK"), nullptr, 5, 0, 0),
              0);
    // With a 2 pixel border the frame ends at 1 and the inside runs from 2 to 13. The four points
    // sit on either side of that edge, so a background drawn over the border or a border one pixel
    // too wide would fail.
    EXPECT_EQ(c.At(0, 0), kRed);
    EXPECT_EQ(c.At(1, 8), kRed);
    EXPECT_EQ(c.At(2, 2), kBlue);
    EXPECT_EQ(c.At(13, 13), kBlue);

    // The drawn mark alone, and a frame without a mark.
    Canvas mark(16, 16), frame(16, 16);
    // The flag after each colour switches its part on: first the mark, then the frame. Here the
    // frame is off, so the corner pixel must stay black.
    EXPECT_EQ(DrawCheck(mark.painter(), r, Cy_Colorref(255, 255, 255), 1, Cy_Colorref(255, 0, 0), 0), 0);
    EXPECT_GT(mark.Drawn(), 0);
    EXPECT_EQ(mark.At(0, 0), kBlack);
    EXPECT_EQ(DrawCheck(frame.painter(), r, Cy_Colorref(255, 255, 255), 0, Cy_Colorref(255, 0, 0), 1), 0);
    EXPECT_EQ(frame.At(8, 0), kRed);
    EXPECT_EQ(frame.At(0, 8), kRed);
    // The middle stays untouched, so the frame is an outline and brings no fill of its own.
    EXPECT_EQ(frame.At(8, 8), kBlack);
}

// A negative width is no line: it neither draws nor grows the client area
// past the component.
TEST(Cy_ComponentDrawTest, NegativeWidthsCountAsNone)
{
    auto border = Value<Cy_Border>("-3px solid red");
    Cy_Rect r(0, 0, 10, 10);
    // Taken as written, a width of -3 would push the edges out to -3 and 13. It has to count as 0,
    // so the rectangle comes back unchanged.
    EXPECT_EQ(GetRectDeflateBorder(r, border, 0), Cy_Rect(0, 0, 10, 10));
    Canvas c(10, 10);
    // The square and the rounded drawing are both tried on one canvas, and the single count after
    // them covers both.
    EXPECT_EQ(DrawBorder(nullptr, c.painter(), r, border, nullptr), 0);
    EXPECT_EQ(DrawBorder(nullptr, c.painter(), r, border, Value<Cy_BorderType>("round 4 4")), 0);
    EXPECT_EQ(c.Drawn(), 0);
    EXPECT_EQ(IsSameBorder(border, Value<Cy_Border>("0px solid red")), 1);
}
