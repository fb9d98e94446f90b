// What the text component context paints, read back from a window: the
// runs it draws (one per visible sub-line of plain text; tabs, spread
// blanks and changes of decoration split them), the selection highlight in
// black at alpha 136 over the sub-line's full height, the line space that
// painting adds and measuring does not, lines laid out when painting
// reaches them; and a scene of a decorated label (sizes, colours, bold)
// beside a wrapped plain text with a selection, compared with the
// reference image beside this file (scenes/textcomp.png) on the headless
// back end and, with LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/textcomp-gtk.png is such a screenshot, taken under Xvfb and saved
// through LUM_TEXTCOMP_SCENE_SAVE). A window that differs is written to
// textcomp-actual.png in the working folder.
//
// Positions are those of the fixed-width context (10 pixels a one-byte
// character, lines 16 high with descent 4); its glyphs are drawn in the
// fallback font, so pixels are checked over blanks only.
#include "lumwidgets/TextEdit/Cy_TextCompCtx.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "tests/doubles/Cy_TestTextCompCtx.h"
#include "tests/doubles/Cy_TestTextOwner.h"

#include "platform/image/PngWrite.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
// Black at alpha 136 over white: 255 x (255 - 136) / 255.
constexpr uint32_t kHighlightOnWhite = 0xFF777777;

class TextCompCtxDraw : public cy_paint_test::PaintScene {
protected:
    // A white window 200 x 120 whose root paints the context into rect.
    void Show(Cy_TextCompCtx* context, const Cy_Rect& rect)
    {
        Cy_ContainerCanvas* root = MakeWindow(200, 120, kWhite);
        Of(root)->draw = [context, rect](Cy_Painter& painter, const Cy_Size&) { context->PaintText(&painter, rect); };
        PaintAll();
    }

    void Load(const std::string& text, uint32_t wrap, const Cy_Rect& rect, uint32_t align = 0, int decorate = 0)
    {
        (void)context->SetCompProp(rect, align, nullptr, nullptr, wrap, 1);
        context->SetString(Cy_XString(text.c_str(), static_cast<int>(text.size())), decorate);
    }

    Cy_ObjectPtrT<Cy_FixedTextCompCtx> context{new Cy_FixedTextCompCtx};
};

TEST_F(TextCompCtxDraw, PlainTextPaintsOneRunPerSubLine)
{
    const struct {
        const char* what;
        const char* text;
        uint32_t wrap;
        uint32_t align;
        int decorate;
        int runs;
    } rows[] = {
        {"one line", "abc def", CY_WORDWRAP_NONE, 0, 0, 1},
        {"clipped at the right", "abcdefghijklmnopqrstuvwxyz", CY_WORDWRAP_NONE, 0, 0, 1},
        {"a tab ends the run", "ab\tcd", CY_WORDWRAP_NONE, 0, 0, 2},
        {"wrapped, three sub-lines", "hello world\r\nab", CY_WORDWRAP_ENGLISH, 0, 0, 3},
        {"justified blanks are not drawn", "a b c", CY_WORDWRAP_ENGLISH, CY_TEXT_HALIGN_JUSTIFY, 0, 3},
        {"justify without blanks", "abc", CY_WORDWRAP_ENGLISH, CY_TEXT_HALIGN_JUSTIFY, 0, 1},
        {"a change of decoration", "<b v='true'>ab</b>cd", CY_WORDWRAP_NONE, 0, 1, 2},
        {"two values change at once", "<b v='true'><i v='true'>a</i>b</b>c", CY_WORDWRAP_NONE, 0, 1, 3},
        {"equal decoration", "<b v='true'>ab</b><b v='true'>cd</b>", CY_WORDWRAP_NONE, 0, 1, 1},
    };
    Show(context.Get(), Cy_Rect(10, 10, 110, 110));
    for (const auto& row : rows) {
        Load(row.text, row.wrap, Cy_Rect(10, 10, 110, 110), row.align, row.decorate);
        context->runsDrawn = 0;
        PaintAll();
        EXPECT_EQ(context->runsDrawn, row.runs) << row.what;
    }
}

TEST_F(TextCompCtxDraw, TheSelectionIsHighlightedOverTheSubLinesHeight)
{
    // Top aligned from 10: the baseline at 10 - 4 + 4 + 12 = 22, the box
    // from 22 + 4 - 16 = 10 to 26; the blanks from x 20 to 60.
    Load("a    b", CY_WORDWRAP_NONE, Cy_Rect(10, 10, 190, 110));
    context->SetSelect(1, 5);
    Show(context.Get(), Cy_Rect(10, 10, 190, 110));
    const struct {
        int x, y;
        uint32_t colour;
    } pixels[] = {
        {20, 10, kHighlightOnWhite}, {59, 25, kHighlightOnWhite}, {40, 18, kHighlightOnWhite},
        {40, 9, kWhite},             {40, 26, kWhite},            {60, 18, kWhite},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(PixelAt(p.x, p.y), p.colour) << p.x << "," << p.y;

    // An empty selection paints none.
    context->SetCaretPos(3);
    PaintAll();
    EXPECT_EQ(PixelAt(40, 18), kWhite);

    // Covering the ends of wrapped sub-lines ("a  ", "b  ", "c" in 40): up
    // to the x after the last drawn character, each sub-line its own box.
    Load("a  b  c", CY_WORDWRAP_ENGLISH, Cy_Rect(10, 10, 50, 110));
    ASSERT_EQ(context->GetSubLineCount(0), 3);
    context->SetSelect(1, -1);
    PaintAll();
    EXPECT_EQ(PixelAt(35, 18), kHighlightOnWhite);
    EXPECT_EQ(PixelAt(45, 18), kWhite);
    EXPECT_EQ(PixelAt(35, 34), kHighlightOnWhite);
    EXPECT_EQ(PixelAt(35, 26), kHighlightOnWhite);
    EXPECT_EQ(PixelAt(35, 42), kWhite);
}

TEST_F(TextCompCtxDraw, PaintingAddsTheLineSpaceMeasuringDoesNot)
{
    Load(" \n ", CY_WORDWRAP_NONE, Cy_Rect(10, 10, 190, 110));
    context->SetLineSpace(4);
    context->SetSelect(0, -1);
    Show(context.Get(), Cy_Rect(10, 10, 190, 110));
    // Each baseline a line space lower: the boxes 10-26 and 30-46.
    EXPECT_EQ(PixelAt(15, 10), kHighlightOnWhite);
    EXPECT_EQ(PixelAt(15, 25), kHighlightOnWhite);
    EXPECT_EQ(PixelAt(15, 28), kWhite);
    EXPECT_EQ(PixelAt(15, 30), kHighlightOnWhite);
    EXPECT_EQ(PixelAt(15, 45), kHighlightOnWhite);
    EXPECT_EQ(PixelAt(15, 46), kWhite);

    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter);
    Cy_Rect extent(1, 2, 3, 4);
    context->GetTextExtent(painter.Get(), &extent, 0);
    EXPECT_EQ(extent, Cy_Rect(1, 2, 10, 36));
    // Before binding nothing is measured.
    Cy_ObjectPtrT<Cy_FixedTextCompCtx> unbound(new Cy_FixedTextCompCtx);
    Cy_Rect left(0, 0, 0, 0);
    unbound->GetTextExtent(painter.Get(), &left, 0);
    EXPECT_EQ(left, Cy_Rect(0, 0, 0, 0));
}

TEST_F(TextCompCtxDraw, TheVerticalPositionSkipsTheLinesAboveIt)
{
    // Three blank lines in 32 pixels, the middle one selected: unscrolled
    // its box is 26-42.
    Load(" \n \n ", CY_WORDWRAP_NONE, Cy_Rect(10, 10, 190, 42));
    context->SetSelect(3, 4);
    const struct {
        int position;
        int top;  // of the middle line's box
    } rows[] = {
        {0, 26},
        // A line whose bottom reaches the position exactly is still painted.
        {16, 10},
        // Past it, painting starts at the next line, placed the same way.
        {20, 6},
    };
    Show(context.Get(), Cy_Rect(10, 10, 190, 42));
    for (const auto& row : rows) {
        context->GetVScrollState()->pos = row.position;
        PaintAll();
        EXPECT_EQ(PixelAt(15, row.top - 1), kWhite) << row.position;
        EXPECT_EQ(PixelAt(15, row.top), kHighlightOnWhite) << row.position;
        EXPECT_EQ(PixelAt(15, row.top + 15), kHighlightOnWhite) << row.position;
        EXPECT_EQ(PixelAt(15, row.top + 16), kWhite) << row.position;
    }
}

TEST_F(TextCompCtxDraw, AZoneWithoutFillIsALineAlongItsBottom)
{
    Cy_ContainerCanvas* root = MakeWindow(100, 40, kWhite);
    _CY_EDIT_ZONE seen;
    Of(root)->draw = [&seen](Cy_Painter& painter, const Cy_Size&) {
        _CY_EDIT_ZONE zone{1, 10, 30};
        Cy_TextCompCtx::PaintPaintZone(&painter, Cy_Colorref(255, 0, 0, 255), zone, 20, 16, 0);
        seen = zone;
        // A zone that ends where it starts paints nothing.
        _CY_EDIT_ZONE empty{1, 50, 50};
        Cy_TextCompCtx::PaintPaintZone(&painter, Cy_Colorref(255, 0, 0, 255), empty, 20, 16, 1);
    };
    PaintAll();
    EXPECT_EQ(PixelAt(20, 20), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(20, 12), kWhite);
    EXPECT_EQ(PixelAt(50, 10), kWhite);
    EXPECT_EQ(seen.startX, -1.0);
    EXPECT_EQ(seen.endX, -1.0);
}

TEST_F(TextCompCtxDraw, LinesWithoutLayoutAreLaidOutWhenPainted)
{
    std::string text;
    for (int i = 0; i < 50; ++i)
        text += "x\n";
    Load(text, CY_WORDWRAP_NONE, Cy_Rect(0, 0, 100, 40));
    ASSERT_EQ(context->GetLineIndexInfo(30)->built, 0);
    ASSERT_EQ(context->GetLineIndexInfo(50)->built, 1);
    // Scrolled to the lines without layout: the first painted one and every
    // later one get their layout.
    context->GetVScrollState()->pos = 600;
    Show(context.Get(), Cy_Rect(0, 0, 100, 40));
    // Lines 0 to 3 are laid out (64 high), 4 to 25 count 24 each without
    // layout: line 26 is the first whose bottom reaches 600.
    EXPECT_EQ(context->GetLineIndexInfo(25)->built, 0);
    for (int line : {26, 30, 49})
        EXPECT_EQ(context->GetLineIndexInfo(line)->built, 1) << line;
    EXPECT_EQ(context->GetVScrollState()->enabled, 1);
    EXPECT_EQ(context->GetVScrollState()->pos, 600);
}

// A decorated label and a wrapped plain text as forms show them.
class TextCompCtxPaint : public cy_paint_test::PaintScene {};

TEST_F(TextCompCtxPaint, SceneOfADecoratedLabelAndAWrappedText)
{
    Cy_ObjectPtrT<Cy_TestTextOwner> label(new Cy_TestTextOwner);
    label->SetClientRect(Cy_Rect(0, 0, 300, 60));
    (void)label->set_padding(Cy_Variant(Cy_XString("4 6 4 6")));
    (void)label->set_font(Cy_Variant(Cy_XString("antialias 11 DejaVu Sans")));
    (void)label->set_color(Cy_Variant(Cy_XString("#1a202c")));
    (void)label->set_align(Cy_Variant(Cy_XString("left top")));
    label->useDecorate = 1;
    label->wordWrap = CY_WORDWRAP_ENGLISH;
    label->text = "Plain <b v='true'>bold</b> <fs v='16'>large</fs> <fc v='#c53030'>red</fc> "
                  "<fs v='8'>small</fs> <i v='true'>italic</i> <u v='true'>under</u> "
                  "<fc v='#2b6cb0'><b v='true'><fs v='14'>blue bold</fs></b></fc>";
    Cy_ObjectPtrT<Cy_TextCompCtx> decorated(new Cy_TextCompCtx);
    (void)decorated->SetCompProp(label.Get(), 1);

    Cy_ObjectPtrT<Cy_TestTextOwner> area(new Cy_TestTextOwner);
    area->SetClientRect(Cy_Rect(0, 0, 140, 76));
    (void)area->set_font(Cy_Variant(Cy_XString("antialias 10 DejaVu Sans")));
    (void)area->set_color(Cy_Variant(Cy_XString("#2d3748")));
    (void)area->set_align(Cy_Variant(Cy_XString("left top")));
    area->wordWrap = CY_WORDWRAP_ENGLISH;
    area->text = "A plain text wraps at its blanks inside the rectangle.\nA second line.";
    Cy_ObjectPtrT<Cy_TextCompCtx> wrapped(new Cy_TextCompCtx);
    (void)wrapped->SetCompProp(area.Get(), 1);
    wrapped->SetSelect(8, 30);

    Cy_ContainerCanvas* root = MakeWindow(320, 160, 0xFFF4F1EA);
    Of(root)->draw = [&](Cy_Painter& painter, const Cy_Size&) {
        cy_paint_test::PaintComponent::Fill(painter, Cy_Rect(10, 8, 310, 68), kWhite);
        decorated->PaintText(&painter, Cy_Rect(16, 12, 304, 64));
        cy_paint_test::PaintComponent::Fill(painter, Cy_Rect(10, 76, 150, 152), kWhite);
        wrapped->PaintText(&painter, Cy_Rect(10, 76, 150, 152));
    };
    PaintAll();

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference =
        std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/TextEdit/scenes/textcomp.png";
    if (const char* save = std::getenv("LUM_TEXTCOMP_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("textcomp-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in textcomp-actual.png";
    }
}

}  // namespace
