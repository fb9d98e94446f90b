// The text component context without painting: its identity, measuring
// through a painter and the font measurer, the owner's font and colour and
// the decoration resolved on top, following the owner's decoration switch
// and size, the scroll states, hit testing and the mouse handlers, and the
// clipboard. Positions are checked on the fixed-width context: 10 pixels a
// one-byte character, lines 16 high (ascent 12, descent 4).
#include "lumwidgets/TextEdit/Cy_TextCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditContext.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "tests/doubles/Cy_TestTextCompCtx.h"
#include "tests/doubles/Cy_TestTextOwner.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "tests/PlatformLib/Window/Cy_ClipboardHolder.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Clipboard.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Cy_ObjectPtrT<Cy_Font> MakeFont(const char* text)
{
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font);
    font->Init(Cy_XString(text));
    return font;
}

Cy_ObjectPtrT<Cy_Color> MakeColor(const Cy_Colorref& colour)
{
    Cy_ObjectPtrT<Cy_Color> color(new Cy_Color);
    color->Init(colour);
    return color;
}

// A label that notes the repaints it is asked for.
class RepaintedOwner : public Cy_TestTextOwner {
public:
    void Redraw(int kind) override { redraws.push_back(kind); }
    std::vector<int> redraws;
};

class TextCompCtxTest : public ::testing::Test {
protected:
    void SetUp() override { plat::headless::Reset(); }
    void TearDown() override { plat::headless::Reset(); }

    // Explicit values as the grid gives them.
    void Load(Cy_TextCompCtx& target, const std::string& text, uint32_t wrap, int width, int height = 200,
              int decorate = 0, const Cy_Font* font = nullptr, const Cy_Color* color = nullptr)
    {
        (void)target.SetCompProp(Cy_Rect(0, 0, width, height), 0, font, color, wrap, 1);
        target.SetString(Cy_XString(text.c_str(), static_cast<int>(text.size())), decorate);
    }

    std::pair<int, int> Selection() const
    {
        int start = 0, end = 0;
        fixed->GetSelect(start, end);
        return {start, end};
    }

    Cy_ObjectPtrT<Cy_FixedTextCompCtx> fixed{new Cy_FixedTextCompCtx};
};

TEST_F(TextCompCtxTest, AnswersAsAComponentContextOfTheEditContexts)
{
    EXPECT_STREQ(fixed->GetTypeName(), "EditCompCtx");
    for (const char* name : {"EditCompCtx", "EditContext", "DecoratedString"})
        EXPECT_TRUE(fixed->IsInstanceOf(name)) << name;
    EXPECT_FALSE(fixed->IsInstanceOf("Component"));
    EXPECT_TRUE(fixed->IsInstanceOf(Cy_TextCompCtx::_TypeCode()));
    EXPECT_TRUE(fixed->IsInstanceOf(Cy_EditContext::_TypeCode()));
    EXPECT_TRUE(fixed->IsInstanceOf(Cy_DecoratedXString::_TypeCode()));
    EXPECT_EQ(fixed->IsSelecting(), 0);
    EXPECT_EQ(fixed->GetCurrentColor(), Cy_Colorref(0, 0, 0, 255));

    // A copy takes the text and positions of another component context;
    // a plain text context (another type name) gives nothing.
    Load(*fixed, "ab\r\ncd", CY_WORDWRAP_NONE, 200);
    fixed->SetSelect(1, 4);
    Cy_ObjectPtrT<Cy_FixedTextCompCtx> copy(new Cy_FixedTextCompCtx);
    copy->FromObject(fixed.Get());
    EXPECT_STREQ(copy->GetString(0).GetString(), "ab\r\ncd");
    EXPECT_EQ(copy->GetSelectSize(0), 3);
    Cy_ObjectPtrT<Cy_FixedWidthTextContext> plain(new Cy_FixedWidthTextContext);
    plain->SetString(Cy_XString("xyz"), 0);
    Cy_ObjectPtrT<Cy_FixedTextCompCtx> untouched(new Cy_FixedTextCompCtx);
    untouched->FromObject(plain.Get());
    EXPECT_TRUE(untouched->GetString(0).IsEmpty());
}

TEST_F(TextCompCtxTest, MeasuresInTheCurrentFont)
{
    Cy_ObjectPtrT<Cy_TextCompCtx> context(new Cy_TextCompCtx);
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter);
    context->ApplyDefaultToCanvas(painter.Get());
    // No font of the owner's: painting falls back to arial 9 in black.
    EXPECT_STREQ(context->GetCurrentFont().faceName.GetString(), "arial");
    EXPECT_EQ(context->GetCurrentFont().size, 9);
    EXPECT_EQ(context->GetCurrentFont().style, 0u);
    EXPECT_EQ(context->GetCurrentColor(), Cy_Colorref(0, 0, 0, 255));

    Cy_RectF out(1, 2, 3, 4);
    EXPECT_EQ(context->GetCharSize(painter.Get(), Cy_XString(""), out), 0);
    EXPECT_EQ(out, Cy_RectF(1, 2, 3, 4));
    EXPECT_EQ(context->GetCharSize(painter.Get(), static_cast<const char*>(nullptr), -1, out), 0);
    EXPECT_EQ(context->GetCharSize(painter.Get(), Cy_XString("W"), out), 1);
    const double one = context->GetCharSize(painter.Get(), Cy_XString("W"));
    EXPECT_GT(one, 0);
    EXPECT_EQ(one, out.right - out.left);
    // A negative length reads to the zero byte; a length cuts the text.
    EXPECT_EQ(context->GetCharSize(painter.Get(), "WW", -1), context->GetCharSize(painter.Get(), Cy_XString("WW")));
    EXPECT_EQ(context->GetCharSize(painter.Get(), "WWW", 1), one);
    EXPECT_EQ(context->GetCharSize(painter.Get(), Cy_XString("")), 0.0);
    double height = 0, ascent = 0, descent = 0;
    EXPECT_EQ(context->GetTextLineHeight(painter.Get(), &height, &ascent, &descent), 1);
    EXPECT_GT(height, 0);
    EXPECT_GT(ascent, descent);

    // The measurer lays out in the same font painting falls back to, so
    // the two measure alike.
    Cy_StaticFontRender measurer;
    context->ApplyDefaultToCanvas(&measurer);
    EXPECT_EQ(context->GetCharSize(&measurer, Cy_XString("W")), one);
    double mh = 0, ma = 0, md = 0;
    EXPECT_EQ(context->GetTextLineHeight(&measurer, &mh, &ma, &md), 1);
    EXPECT_EQ(mh, height);

    // The owner's font and colour once it has them; null targets are left.
    const Cy_ObjectPtrT<Cy_Font> font = MakeFont("bold 14 DejaVu Sans");
    const Cy_ObjectPtrT<Cy_Color> colour = MakeColor(Cy_Colorref(10, 20, 30, 40));
    Load(*context, "", CY_WORDWRAP_NONE, 100, 100, 0, font.Get(), colour.Get());
    context->ApplyDefaultToCanvas(static_cast<Cy_Painter*>(nullptr));
    EXPECT_STREQ(context->GetCurrentFont().faceName.GetString(), "arial");
    context->ApplyDefaultToCanvas(painter.Get());
    EXPECT_STREQ(context->GetCurrentFont().faceName.GetString(), font->GetFontInfo().faceName.GetString());
    EXPECT_EQ(context->GetCurrentFont().size, font->GetFontInfo().size);
    EXPECT_EQ(context->GetCurrentFont().style, font->GetFontInfo().style);
    EXPECT_EQ(context->GetCurrentColor(), Cy_Colorref(10, 20, 30, 40));
    context->ApplyDefaultToCanvas(&measurer);
    EXPECT_GT(context->GetCharSize(&measurer, Cy_XString("W")), one);
}

TEST_F(TextCompCtxTest, DecorationSelectsFontAndColourOverTheOwners)
{
    const Cy_ObjectPtrT<Cy_Font> font = MakeFont("bold 12 DejaVu Sans");
    const Cy_ObjectPtrT<Cy_Color> colour = MakeColor(Cy_Colorref(1, 2, 3, 255));
    const Cy_VGFontInfo base = font->GetFontInfo();
    ASSERT_EQ(base.style & Cy_VGFontInfo::kBold, uint32_t(Cy_VGFontInfo::kBold));
    Load(*fixed,
         "a<fs v='20'>b</fs><fc v='#ff000080'>c</fc><ff v='DejaVu Serif'>d</ff><b v='false'>e</b>"
         "<i v='true'>f</i><u v='true'>g</u><s v='true'>h</s>",
         CY_WORDWRAP_NONE, 200, 100, 1, font.Get(), colour.Get());
    ASSERT_STREQ(fixed->GetString(0).GetString(), "abcdefgh");
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter);
    struct Row {
        int character;
        int32_t size;
        const char* face;
        uint32_t style;
        Cy_Colorref colour;
    };
    const uint32_t b = base.style;
    const Row rows[] = {
        {0, base.size, base.faceName.GetString(), b, Cy_Colorref(1, 2, 3, 255)},
        {1, 20, base.faceName.GetString(), b, Cy_Colorref(1, 2, 3, 255)},
        {2, base.size, base.faceName.GetString(), b, Cy_Colorref(255, 0, 0, 0x80)},
        {3, base.size, "DejaVu Serif", b, Cy_Colorref(1, 2, 3, 255)},
        {4, base.size, base.faceName.GetString(), b & ~uint32_t(Cy_VGFontInfo::kBold), Cy_Colorref(1, 2, 3, 255)},
        {5, base.size, base.faceName.GetString(), b | Cy_VGFontInfo::kItalic, Cy_Colorref(1, 2, 3, 255)},
        {6, base.size, base.faceName.GetString(), b | Cy_VGFontInfo::kUnderline, Cy_Colorref(1, 2, 3, 255)},
        {7, base.size, base.faceName.GetString(), b | Cy_VGFontInfo::kStrikeout, Cy_Colorref(1, 2, 3, 255)},
    };
    for (const Row& row : rows) {
        Cy_VariantArray runs;
        // The values at a position are those of the character before it.
        fixed->ApplyDecorateToCanvas(painter.Get(), runs, row.character + 1, 1);
        EXPECT_EQ(runs.GetCount(), 10) << row.character;
        EXPECT_EQ(fixed->GetCurrentFont().size, row.size) << row.character;
        EXPECT_STREQ(fixed->GetCurrentFont().faceName.GetString(), row.face) << row.character;
        EXPECT_EQ(fixed->GetCurrentFont().style, row.style) << row.character;
        EXPECT_EQ(fixed->GetCurrentColor(), row.colour) << row.character;
    }
    // The measurer takes the decorated font too.
    Cy_StaticFontRender measurer;
    Cy_ObjectPtrT<Cy_TextCompCtx> real(new Cy_TextCompCtx);
    Load(*real, "a<fs v='30'>b</fs>", CY_WORDWRAP_NONE, 200, 100, 1, font.Get(), colour.Get());
    Cy_VariantArray runs;
    real->ApplyDefaultToCanvas(&measurer);
    const double small = real->GetCharSize(&measurer, Cy_XString("W"));
    real->ApplyDecorateToCanvas(&measurer, runs, 2, 1);
    EXPECT_GT(real->GetCharSize(&measurer, Cy_XString("W")), small);

    // Without the owner's font, or for plain text, nothing is selected.
    Load(*fixed, "<fs v='20'>b</fs>", CY_WORDWRAP_NONE, 200, 100, 1, nullptr, colour.Get());
    fixed->ApplyDefaultToCanvas(painter.Get());
    Cy_VariantArray none;
    fixed->ApplyDecorateToCanvas(painter.Get(), none, 1, 1);
    EXPECT_EQ(fixed->GetCurrentFont().size, 9);
    Load(*fixed, "<fs v='20'>b</fs>", CY_WORDWRAP_NONE, 200, 100, 0, font.Get(), colour.Get());
    Cy_VariantArray plain;
    fixed->ApplyDecorateToCanvas(painter.Get(), plain, 1, 1);
    EXPECT_EQ(plain.GetCount(), 0);
}

TEST_F(TextCompCtxTest, EqualDecorationListsKeepARunTogether)
{
    Load(*fixed, "<b v='true'>ab</b>c", CY_WORDWRAP_NONE, 200, 100, 1);
    Cy_VariantArray a, b, c, empty;
    fixed->DecorateGetValue(1, a);
    fixed->DecorateGetValue(2, b);
    fixed->DecorateGetValue(3, c);
    EXPECT_EQ(fixed->EqualVarientList(&a, &b), 1);
    EXPECT_EQ(fixed->EqualVarientList(&a, &c), 0);
    EXPECT_EQ(fixed->EqualVarientList(&empty, &a), 0);
    // A shorter b counts its missing values as null.
    EXPECT_EQ(fixed->EqualVarientList(&c, &empty), 1);
    Load(*fixed, "abc", CY_WORDWRAP_NONE, 200);
    EXPECT_EQ(fixed->EqualVarientList(&a, &c), 1);
}

TEST_F(TextCompCtxTest, FollowsTheOwnersDecorationSwitchAndSize)
{
    EXPECT_EQ(fixed->ChangeUseDecorate(), 0);
    fixed->OnReDraw();
    Cy_ObjectPtrT<RepaintedOwner> owner(new RepaintedOwner);
    owner->SetClientRect(Cy_Rect(0, 0, 100, 50));
    owner->text = "<b v='true'>hello</b> world";
    owner->wordWrap = CY_WORDWRAP_ENGLISH;
    ASSERT_EQ(fixed->SetCompProp(owner.Get(), 1), 0);
    EXPECT_EQ(fixed->IsDecorated(), 0);
    EXPECT_EQ(fixed->GetString(0).GetLength(), 27);
    EXPECT_EQ(fixed->ChangeUseDecorate(), 1);
    EXPECT_EQ(fixed->GetString(0).GetLength(), 27);
    owner->useDecorate = 1;
    EXPECT_EQ(fixed->ChangeUseDecorate(), 1);
    EXPECT_EQ(fixed->IsDecorated(), 1);
    EXPECT_STREQ(fixed->GetString(0).GetString(), "hello world");
    fixed->OnReDraw();
    EXPECT_EQ(owner->redraws, std::vector<int>{4});

    // A new size and a new wrap kind come in with the next rebuild, the
    // padding taken off.
    owner->SetClientRect(Cy_Rect(0, 0, 65, 50));
    (void)owner->set_padding(Cy_Variant(Cy_XString("0 0 0 5")));
    owner->wordWrap = CY_WORDWRAP_CHAR;
    fixed->RebuildLineInfo();
    EXPECT_EQ(fixed->GetPropRect(), Cy_RectF(5, 0, 65, 50));
    ASSERT_EQ(fixed->GetSubLineCount(0), 3);
    EXPECT_EQ(fixed->GetSubLineLength(0, 0), 5);
    // Without an owner only the layout runs again.
    Load(*fixed, "abcdefgh", CY_WORDWRAP_CHAR, 200);
    fixed->SetPropRect(Cy_Rect(0, 0, 45, 20));
    fixed->RebuildLineInfo();
    EXPECT_EQ(fixed->GetSubLineCount(0), 2);
}

TEST_F(TextCompCtxTest, VerticalScrollStateFromTheLineHeights)
{
    // Four lines of 16 in a rectangle 40 high.
    Load(*fixed, "a\nb\nc\nd", CY_WORDWRAP_NONE, 100, 40);
    Cy_Rect none;
    Cy_ScrollEventInfo* state = fixed->GetVScrollState();
    Cy_ObjectPtrT<Cy_ScrollEventInfo> info(new Cy_ScrollEventInfo);
    info->pos = 20;
    EXPECT_EQ(fixed->CheckVScroll(none, info.Get(), 0), 1);
    for (const Cy_ScrollEventInfo* seen : {state, info.Get()}) {
        EXPECT_EQ(seen->enabled, 1);
        EXPECT_EQ(seen->min, 0);
        EXPECT_EQ(seen->max, 64);
        EXPECT_EQ(seen->line, -1);
        EXPECT_EQ(seen->lineDown, 16);
        EXPECT_EQ(seen->lineUp, 16);
        EXPECT_EQ(seen->page, -1);
        EXPECT_EQ(seen->pageUp, 24);
        EXPECT_EQ(seen->pageDown, 24);
        EXPECT_EQ(seen->view, 40);
    }
    // keep 0: the state takes the info's position; keep 1 the other way.
    EXPECT_EQ(state->pos, 20);
    state->pos = 8;
    EXPECT_EQ(fixed->CheckVScroll(none, info.Get(), 1), 1);
    EXPECT_EQ(info->pos, 8);
    EXPECT_EQ(fixed->UpdateScroll(3), 1);

    // A text shorter than the rectangle: disabled, both positions 0.
    Load(*fixed, "a", CY_WORDWRAP_NONE, 100, 40);
    state->pos = 7;
    info->pos = 9;
    EXPECT_EQ(fixed->CheckVScroll(none, info.Get(), 1), 0);
    EXPECT_EQ(state->enabled, 0);
    EXPECT_EQ(state->pos, 0);
    EXPECT_EQ(info->pos, 0);
}

TEST_F(TextCompCtxTest, HorizontalScrollOnlyWithoutAWrapKind)
{
    // Laid out 120 wide, then shown in 100.
    Load(*fixed, "abcdefghijkl", 0, 200, 40);
    fixed->SetPropRect(Cy_Rect(0, 0, 100, 40));
    Cy_Rect none;
    Cy_ScrollEventInfo* state = fixed->GetHScrollState();
    EXPECT_EQ(fixed->CheckHScroll(none, state, 0), 1);
    EXPECT_EQ(state->max, 120);
    EXPECT_EQ(state->view, 100);
    EXPECT_EQ(state->lineDown, 36);
    EXPECT_EQ(state->lineUp, 36);
    EXPECT_EQ(state->pageUp, 64);
    EXPECT_EQ(state->pageDown, 64);
    Load(*fixed, "abcdefghijkl", CY_WORDWRAP_NONE, 100, 40);
    state->pos = 5;
    EXPECT_EQ(fixed->CheckHScroll(none, state, 0), 0);
    EXPECT_EQ(state->pos, 0);
}

// "hello world\r\nab" in 100 pixels, english wrap: "hello " and
// "world\r\n", then "ab". Top aligned, the sub-lines' boxes are 0-16,
// 16-32 and 32-48.
TEST_F(TextCompCtxTest, APointHitsThePositionUnderIt)
{
    Load(*fixed, "hello world\r\nab", CY_WORDWRAP_ENGLISH, 100);
    const struct {
        Cy_Point pt;
        int index;
    } rows[] = {
        {{14, 0}, 1},   {{15, 5}, 1},    {{16, 15}, 2},   {{0, 16}, 6},    {{200, 20}, 11},
        {{5, 40}, 13},  {{6, 47}, 14},   {{200, 100}, 15}, {{-30, 5}, 0}, {{0, 33}, 13},
    };
    for (const auto& row : rows)
        EXPECT_EQ(fixed->GetIndexFromPoint(row.pt), row.index) << row.pt.x << "," << row.pt.y;

    // A line space lies above every sub-line, as painting puts it.
    fixed->SetLineSpace(4);
    EXPECT_EQ(fixed->GetIndexFromPoint(Cy_Point(0, 15)), 0);
    EXPECT_EQ(fixed->GetIndexFromPoint(Cy_Point(0, 33)), 6);

    fixed->GetVScrollState()->pos = 16;
    fixed->GetHScrollState()->pos = 3;
    EXPECT_EQ(fixed->GetPointApplyScroll(Cy_Point(2, 4)), Cy_Point(5, 20));
    double x = 0;
    int sub = 1;
    fixed->GetSubLineAndWidthFromIndex(fixed->GetTextIndex(8), sub, x);
    EXPECT_EQ(x, 20.0);
}

TEST_F(TextCompCtxTest, TheMouseSelectsAsItMoves)
{
    Load(*fixed, "hello world\r\nab", CY_WORDWRAP_ENGLISH, 100);
    EXPECT_EQ(fixed->OnLButtonDown(0, Cy_Point(16, 5)), 1);
    EXPECT_EQ(fixed->IsSelecting(), 1);
    EXPECT_EQ(Selection(), std::make_pair(2, 2));
    EXPECT_EQ(fixed->OnMouseMove(0, Cy_Point(0, 20)), 1);
    EXPECT_EQ(Selection(), std::make_pair(2, 6));
    EXPECT_EQ(fixed->GetCaretPos().index, 6);
    EXPECT_EQ(fixed->OnLButtonUp(0, Cy_Point(0, 20)), 1);
    EXPECT_EQ(fixed->IsSelecting(), 0);
    (void)fixed->OnMouseMove(0, Cy_Point(200, 100));
    (void)fixed->OnMouseLeave(0, Cy_Point(200, 100));
    EXPECT_EQ(Selection(), std::make_pair(2, 6));

    // Shift held: the press extends from the anchor; without it the caret
    // moves and the selection collapses.
    plat::headless::KeyDown(VK_SHIFT);
    (void)fixed->OnLButtonDown(0, Cy_Point(200, 100));
    plat::headless::KeyUp(VK_SHIFT);
    EXPECT_EQ(Selection(), std::make_pair(2, 15));
    (void)fixed->OnLButtonDown(0, Cy_Point(200, 20));
    EXPECT_EQ(Selection(), std::make_pair(11, 11));
    // Leaving while selecting runs the selection from its smaller end.
    (void)fixed->OnMouseMove(0, Cy_Point(16, 5));
    (void)fixed->OnMouseLeave(0, Cy_Point(200, 100));
    int three[3] = {};
    fixed->GetSelect(three);
    EXPECT_EQ(three[0], 2);
    EXPECT_EQ(three[1], 15);
    (void)fixed->OnLButtonUp(0, Cy_Point());

    // A double click takes the word with the blank after it.
    Load(*fixed, "one two three", CY_WORDWRAP_NONE, 200);
    EXPECT_EQ(fixed->OnLButtonDblClk(0, Cy_Point(55, 5)), 1);
    EXPECT_EQ(Selection(), std::make_pair(4, 8));
    (void)fixed->OnLButtonDblClk(0, Cy_Point(0, 5));
    EXPECT_EQ(Selection(), std::make_pair(0, 4));
    for (auto handler : {&Cy_TextCompCtx::OnLButtonClick, &Cy_TextCompCtx::OnRButtonDown,
                         &Cy_TextCompCtx::OnRButtonUp, &Cy_TextCompCtx::OnKeyDown})
        EXPECT_EQ((fixed.Get()->*handler)(0, Cy_Point()), 1);
    EXPECT_EQ(Selection(), std::make_pair(0, 4));
}

TEST_F(TextCompCtxTest, CopyPutsThePlainSelectionOnTheClipboard)
{
    Cy_XString before("untouched");
    ASSERT_EQ(Cy_Window::CySetClipBoardData(CF_TEXT, &before), 1);
    Load(*fixed, "<b v='true'>\xED\x95\x9C\xEA\xB8\x80</b> text", CY_WORDWRAP_NONE, 200, 100, 1);
    EXPECT_EQ(fixed->OnCopy(), 0);
    Cy_XString read;
    ASSERT_EQ(Cy_Window::CyGetClipBoardData(CF_TEXT, &read), 1);
    EXPECT_STREQ(read.GetString(), "untouched");

    fixed->SetSelect(3, 8);
    // A clipboard someone else holds takes nothing, and the copy says so.
    {
        cy_window_test::ClipboardHolder holder;
        ASSERT_TRUE(holder.Holding());
        EXPECT_EQ(fixed->OnCopy(), 0);
        EXPECT_EQ(fixed->OnCut(), 0);
    }
    ASSERT_EQ(Cy_Window::CyGetClipBoardData(CF_TEXT, &read), 1);
    EXPECT_STREQ(read.GetString(), "untouched");
    EXPECT_EQ(fixed->OnCopy(), 1);
    ASSERT_EQ(Cy_Window::CyGetClipBoardData(CF_TEXT, &read), 1);
    EXPECT_STREQ(read.GetString(), "\xEA\xB8\x80 t");
    fixed->SetSelect(0, -1);
    EXPECT_EQ(fixed->OnCut(), 1);
    ASSERT_EQ(Cy_Window::CyGetClipBoardData(CF_UNICODETEXT, &read), 1);
    EXPECT_STREQ(read.GetString(), "\xED\x95\x9C\xEA\xB8\x80 text");
    // A display text is never cut.
    EXPECT_STREQ(fixed->GetString(0).GetString(), "\xED\x95\x9C\xEA\xB8\x80 text");
}

}  // namespace
