// The edit context's line table by wrap kind, the line queries, hit testing
// and alignment, completing positions, and keeping the caret in view. The
// context measures with fixed widths: 10 pixels a one-byte character, 20
// any other, lines 16 high.
#include "lumwidgets/TextEdit/Cy_EditContext.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "tests/doubles/Cy_TestEditOwner.h"

#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kNarrow = Cy_FixedWidthEditContext::kNarrow;

class EditLayoutTest : public ::testing::Test {
protected:
    // Binds a context of kind to a component width pixels wide showing text.
    void Bind(uint32_t kind, const std::string& text, int width = 200, uint32_t wrap = 0, int height = 40)
    {
        owner->SetClientRect(Cy_Rect(0, 0, width, height));
        owner->Set(Cy_EditProp::Value, Cy_Variant(Cy_XString(text.c_str())));
        if (wrap)
            owner->Set(Cy_EditProp::WordWrap, Cy_Variant(static_cast<int32_t>(wrap)));
        (void)context->SetCompProp(owner.Get(), kind, 0);
    }

    Cy_ObjectPtrT<Cy_TestEditOwner> owner{new Cy_TestEditOwner};
    Cy_ObjectPtrT<Cy_FixedWidthEditContext> context{new Cy_FixedWidthEditContext};
};

TEST_F(EditLayoutTest, AnEmptyTextHasNoLines)
{
    Bind(CY_EDITKIND_TEXTAREA, "", 200, CY_WORDWRAP_NONE);
    EXPECT_EQ(context->GetLineCount(), 0);
    EXPECT_EQ(context->GetLineStarts(), std::vector<int32_t>{0});
    EXPECT_TRUE(context->GetLineString(0).IsEmpty());
    EXPECT_EQ(context->HitTest(Cy_Point(50, 30), 1), (_CY_TEXT_INDEX{0, 0, 0}));
}

TEST_F(EditLayoutTest, LinesBreakByWrapKind)
{
    struct Row {
        const char* what;
        uint32_t kind;
        uint32_t wrap;
        int width;
        std::string text;
        std::vector<int32_t> starts;
        std::vector<int32_t> hard;
    };
    const Row rows[] = {
        {"none, CR LF", CY_EDITKIND_TEXTAREA, CY_WORDWRAP_NONE, 200, "ab\r\ncd", {0, 4, 6}, {0, 1}},
        {"char, three fit", CY_EDITKIND_TEXTAREA, CY_WORDWRAP_CHAR, 3 * kNarrow, "abcdef", {0, 3, 6}, {0}},
        {"english at the word", CY_EDITKIND_TEXTAREA, CY_WORDWRAP_ENGLISH, 8 * kNarrow, "hello world",
         {0, 6, 11}, {0}},
        {"english, a long word", CY_EDITKIND_TEXTAREA, CY_WORDWRAP_ENGLISH, 5 * kNarrow, "abcdefghij",
         {0, 5, 10}, {0}},
        {"english, wide characters", CY_EDITKIND_TEXTAREA, CY_WORDWRAP_ENGLISH, 5 * kNarrow,
         "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC", {0, 6, 12}, {0}},
        {"word keeps trailing blanks", CY_EDITKIND_TEXTAREA, CY_WORDWRAP_WORD, 4 * kNarrow, "abc   def",
         {0, 6, 9}, {0}},
        {"char breaks at blanks too", CY_EDITKIND_TEXTAREA, CY_WORDWRAP_CHAR, 4 * kNarrow, "abc   def",
         {0, 4, 8, 9}, {0}},
        {"both at the word", CY_EDITKIND_TEXTAREA, CY_WORDWRAP_BOTH, 8 * kNarrow, "hello world", {0, 6, 11}, {0}},
        {"an Edit has one line", CY_EDITKIND_EDIT, 0, 2 * kNarrow, "ab\r\ncd", {0, 6}, {0}},
        {"a lone CR keeps the next character", CY_EDITKIND_TEXTAREA, CY_WORDWRAP_WORD, 200, "a\rb\nc", {0, 2, 5},
         {0, 1}},
    };
    for (const Row& row : rows) {
        Bind(row.kind, row.text, row.width, row.wrap);
        EXPECT_EQ(context->GetLineStarts(), row.starts) << row.what;
        EXPECT_EQ(context->GetHardLines(), row.hard) << row.what;
        EXPECT_EQ(context->GetLineCount(), static_cast<int>(row.starts.size()) - 1) << row.what;
    }
}

TEST_F(EditLayoutTest, LineQueriesLeaveOutTheTextAreasLineBreak)
{
    Bind(CY_EDITKIND_TEXTAREA, "ab\r\ncd", 200, CY_WORDWRAP_NONE);
    EXPECT_EQ(context->GetLineByteLength(0), 2);
    EXPECT_EQ(context->GetLineByteLength(1), 2);
    EXPECT_EQ(context->GetLineByteLength(2), 0);
    EXPECT_STREQ(context->GetLineString(0).GetString(), "ab");
    EXPECT_STREQ(context->GetLineString(1).GetString(), "cd");
    EXPECT_EQ(context->LineOfOffset(3), 0);
    EXPECT_EQ(context->LineOfOffset(4), 1);
    EXPECT_EQ(context->LineOfOffset(99), 1);
    EXPECT_EQ(context->GetTextHeight(), 2 * Cy_FixedWidthEditContext::kLineHeight);
}

TEST_F(EditLayoutTest, EnglishLineWidthLeavesOutTheWordThatMoved)
{
    Bind(CY_EDITKIND_TEXTAREA, "hello world", 8 * kNarrow, CY_WORDWRAP_ENGLISH);
    EXPECT_EQ(context->GetLineWidth(0), 6 * kNarrow);
    EXPECT_EQ(context->GetLineWidth(1), 5 * kNarrow);
}

TEST_F(EditLayoutTest, AlignmentPlacesTheLineStart)
{
    struct Row {
        const char* align;
        int x;
    };
    const int width = 200, line = 3 * kNarrow;
    const Row rows[] = {
        {"right", width - line - 2},
        {"center", (width - line + 1) / 2},
        {"left", 0},
    };
    for (const Row& row : rows) {
        (void)owner->set_align(Cy_Variant(Cy_XString(row.align)));
        Bind(CY_EDITKIND_EDIT, "abc", width);
        EXPECT_EQ(context->GetXOfOffset(0, 0), row.x) << row.align;
        EXPECT_EQ(context->GetXOfOffset(2, 0), row.x + 2 * kNarrow) << row.align;
    }
    // A text wider than the rectangle is shown from its start.
    (void)owner->set_align(Cy_Variant(Cy_XString("right")));
    Bind(CY_EDITKIND_EDIT, std::string(30, 'x'), width);
    EXPECT_EQ(context->GetXOfOffset(0, 0), 0);
}

TEST_F(EditLayoutTest, AClickPlacesTheCaretByTheHalfOfTheCharacter)
{
    (void)owner->set_align(Cy_Variant(Cy_XString("left top")));
    Bind(CY_EDITKIND_EDIT, "abc");
    struct Row {
        int x;
        int position;
        int caretX;
        int inside;
    };
    const Row rows[] = {
        {14, 1, 10, 1},  // left half of b: before it
        {16, 2, 20, 1},  // right half of b: after it
        {4, 0, 0, 1},
        {250, 3, 30, 0},  // past the text
    };
    for (const Row& row : rows) {
        const _CY_TEXT_INDEX hit = context->HitTest(Cy_Point(row.x, 5), 1);
        EXPECT_EQ(hit, (_CY_TEXT_INDEX{row.position, 0, row.position})) << row.x;
        EXPECT_EQ(context->GetCaretX(), row.caretX) << row.x;
        EXPECT_EQ(context->GetCaretRect(), Cy_Rect(row.caretX, 0, row.caretX, 16)) << row.x;
        EXPECT_EQ(context->IsPointInside(), row.inside) << row.x;
    }
    // A drag starts on the selection only from a point on the text.
    context->SetSelect(1, 3);
    (void)context->HitTest(Cy_Point(250, 5), 0);
    EXPECT_EQ(context->IsInSelection(3), 0);
    (void)context->HitTest(Cy_Point(25, 5), 0);
    EXPECT_EQ(context->IsInSelection(3), 1);
    EXPECT_EQ(context->IsInSelection(0), 0);
}

TEST_F(EditLayoutTest, AClickInATextAreaFindsItsLine)
{
    Bind(CY_EDITKIND_TEXTAREA, "ab\r\ncd\r\nef", 200, CY_WORDWRAP_NONE, 100);
    EXPECT_EQ(context->HitTest(Cy_Point(16, 20), 0), (_CY_TEXT_INDEX{6, 1, 2}));
    EXPECT_EQ(context->HitTest(Cy_Point(0, 40), 0), (_CY_TEXT_INDEX{8, 2, 0}));
    EXPECT_EQ(context->HitTest(Cy_Point(4, 400), 0), (_CY_TEXT_INDEX{8, 2, 0}));
}

TEST_F(EditLayoutTest, FitIndexCompletesAPositionInsideTheText)
{
    Bind(CY_EDITKIND_TEXTAREA, "ab\r\ncd", 200, CY_WORDWRAP_NONE);
    struct Row {
        _CY_TEXT_INDEX in;
        _CY_TEXT_INDEX out;
    };
    const Row rows[] = {
        {{-1, 1, 1}, {5, 1, 1}},
        {{-1, 1, 2}, {6, 1, 2}},  // the end of the text
        {{-1, 1, 5}, {6, 1, 2}},  // a column past the text
        {{-1, 0, 0}, {0, 0, 0}},
        {{4, -1, -1}, {4, 1, 0}},
        {{-1, -1, 3}, {-1, -1, 3}},
    };
    for (const Row& row : rows) {
        _CY_TEXT_INDEX pos = row.in;
        context->FitIndex(pos);
        EXPECT_EQ(pos, row.out) << row.in.index << "," << row.in.line << "," << row.in.col;
    }
}

TEST_F(EditLayoutTest, ResizingLaysOutOnlyForANewSize)
{
    Bind(CY_EDITKIND_TEXTAREA, "abcdef", 3 * kNarrow, CY_WORDWRAP_CHAR);
    EXPECT_EQ(context->ResizeTextRect(5, 5, 5 + 3 * kNarrow, 45, 1), 0);
    EXPECT_EQ(context->ResizeTextRect(0, 0, 6 * kNarrow, 40, 1), 1);
    EXPECT_EQ(context->GetLineStarts(), (std::vector<int32_t>{0, 6}));
    // A reversed rectangle is put in order.
    context->Layout(1, 60, 40, 0, 0);
    EXPECT_EQ(context->GetTextRect(), Cy_Rect(0, 0, 60, 40));
}

TEST_F(EditLayoutTest, TheCaretScrollsIntoViewOfATextArea)
{
    owner->Set(Cy_EditProp::ScrollBars, Cy_Variant(0x5));
    Bind(CY_EDITKIND_TEXTAREA, "a\r\nb\r\nc\r\nd\r\ne", 200, CY_WORDWRAP_NONE, 32);
    Cy_ScrollEventInfo* v = context->GetVScrollState();
    ASSERT_NE(v, nullptr);
    v->enabled = 1;
    v->min = 0;
    context->SetCaretPos(-1);
    context->ScrollCaretIntoView();
    EXPECT_EQ(v->pos, 4 * 16 + 16 - 32);
    EXPECT_EQ(owner->shownVPos, v->pos);
    context->SetCaretPos(0);
    context->ScrollCaretIntoView();
    EXPECT_EQ(v->pos, 0);
}

// Without a component context of its own the model measures with the font
// measurer, in the component's font (the program pins fontconfig to the
// bundled DejaVu faces).
TEST(EditContextMeasureTest, TheModelMeasuresInTheComponentsFont)
{
    Cy_ObjectPtrT<Cy_TestEditOwner> owner(new Cy_TestEditOwner);
    owner->SetClientRect(Cy_Rect(0, 0, 300, 40));
    (void)owner->set_font(Cy_Variant(Cy_XString("antialias 10 DejaVu Sans Mono")));
    owner->Set(Cy_EditProp::Value, Cy_Variant(Cy_XString("ab\tcd")));
    Cy_ObjectPtrT<Cy_EditContext> context(new Cy_EditContext);
    (void)context->SetCompProp(owner.Get(), CY_EDITKIND_TEXTAREA, 0);

    Cy_Variant font;
    ASSERT_EQ(owner->get_font(font), 0);
    auto* value = static_cast<Cy_Font*>(font.ToObject());
    ASSERT_NE(value, nullptr);
    Cy_StaticFontRender render;
    ASSERT_EQ(render.SetFontInfo(&value->GetFontInfo()), 1);
    int height = 0, ascent = 0, descent = 0;
    ASSERT_EQ(render.GetTextLineHeight(&height, &ascent, &descent), 1);
    Cy_Rect one;
    (void)render.GetTextExtent(&one, Cy_XString("a"));
    const int advance = one.right - one.left;
    ASSERT_GT(advance, 0);

    EXPECT_EQ(context->GetLinePitch(), height);
    EXPECT_EQ(context->GetCaretHeight(), ascent + descent);
    EXPECT_EQ(context->GetTabWidth(), 4 * advance);  // four blanks of a fixed-pitch face
    EXPECT_EQ(context->GetXOfOffset(2, 0), 2 * advance);
    EXPECT_EQ(context->GetXOfOffset(3, 0), 2 * advance + context->GetTabWidth());
    EXPECT_EQ(context->HitTest(Cy_Point(advance + advance / 2 + 1, 5), 1).index, 2);
}


// Laying a text out measures each distinct character once, however often
// it stands in the text and however often the text is laid out again.
class CountingEditContext : public Cy_FixedWidthEditContext {
public:
    int GetCharRunWidth(Cy_StaticFontRender* render, const char* chars, int bytes) override
    {
        ++measured;
        return Cy_FixedWidthEditContext::GetCharRunWidth(render, chars, bytes);
    }
    int measured = 0;
};

TEST(EditContextMeasureTest, EachDistinctCharacterIsMeasuredOncePerLayout)
{
    Cy_ObjectPtrT<Cy_TestEditOwner> owner(new Cy_TestEditOwner);
    owner->SetClientRect(Cy_Rect(0, 0, 200, 40));
    std::string text;
    for (int i = 0; i < 50; ++i)
        text += "ab\xEA\xB0\x80 ";
    owner->Set(Cy_EditProp::Value, Cy_Variant(Cy_XString(text.c_str())));
    owner->Set(Cy_EditProp::WordWrap, Cy_Variant(static_cast<int32_t>(CY_WORDWRAP_ENGLISH)));
    Cy_ObjectPtrT<CountingEditContext> context(new CountingEditContext);
    (void)context->SetCompProp(owner.Get(), CY_EDITKIND_TEXTAREA, 0);
    context->measured = 0;
    context->RebuildLineInfo();
    EXPECT_EQ(context->measured, 4);
    // Four groups of 50 pixels fill the 200.
    EXPECT_EQ(context->GetLineStart(1), 4 * 6);
    EXPECT_EQ(context->GetLineWidth(0), 200);
    // Positions along the line take the widths kept.
    EXPECT_EQ(context->GetXOfOffset(6, 0), 3 * kNarrow + Cy_FixedWidthEditContext::kWide);
    EXPECT_EQ(context->measured, 4);
}

// A new font is measured afresh.
TEST(EditContextMeasureTest, ANewFontForgetsTheWidthsKept)
{
    Cy_ObjectPtrT<Cy_TestEditOwner> owner(new Cy_TestEditOwner);
    owner->SetClientRect(Cy_Rect(0, 0, 600, 40));
    (void)owner->set_font(Cy_Variant(Cy_XString("10 DejaVu Sans")));
    owner->Set(Cy_EditProp::Value, Cy_Variant(Cy_XString("wwww")));
    Cy_ObjectPtrT<Cy_EditContext> context(new Cy_EditContext);
    (void)context->SetCompProp(owner.Get(), CY_EDITKIND_TEXTAREA, 0);
    // The advance of "w" in the owner's font, measured apart.
    const auto advance = [&] {
        Cy_Variant font;
        EXPECT_EQ(owner->get_font(font), 0);
        const Cy_VGFontInfo info = static_cast<Cy_Font*>(font.ToObject())->GetFontInfo();
        Cy_StaticFontRender render;
        EXPECT_EQ(render.SetFontInfo(&info), 1);
        Cy_Rect one;
        (void)render.GetTextExtent(&one, Cy_XString("w"));
        return one.right - one.left;
    };
    const int small = advance();
    EXPECT_EQ(context->GetLineWidth(0), 4 * small);
    (void)owner->set_font(Cy_Variant(Cy_XString("24 DejaVu Sans")));
    context->RebuildLineInfo();
    const int large = advance();
    ASSERT_GT(large, small);
    EXPECT_EQ(context->GetLineWidth(0), 4 * large);
    EXPECT_EQ(context->GetXOfOffset(1, 0), large);
}

}  // namespace
