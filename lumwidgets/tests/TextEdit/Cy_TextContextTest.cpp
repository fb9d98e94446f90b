// The multi-line text context: its defaults and identity, binding to a
// label or to explicit values, the line table, the sub-lines of the five
// word-wrap kinds and the height and width queries. The context measures
// with fixed widths: 10 pixels a one-byte character, 20 any other, lines 16
// high (ascent 12, descent 4).
#include "lumwidgets/TextEdit/Cy_TextContext.h"
#include "lumwidgets/TextEdit/Cy_EditContext.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "tests/doubles/Cy_TestTextOwner.h"

#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kNarrow = Cy_FixedWidthTextContext::kNarrow;

// The sub-line lengths of every line, line after line.
std::vector<std::vector<int>> SubLines(const Cy_TextContext& context)
{
    std::vector<std::vector<int>> lines;
    for (int line = 0; line < context.GetLineCount(); ++line) {
        std::vector<int> subs;
        for (int sub = 0; sub < context.GetSubLineCount(line); ++sub)
            subs.push_back(context.GetSubLineLength(line, sub));
        lines.push_back(subs);
    }
    return lines;
}

class TextContextTest : public ::testing::Test {
protected:
    // Explicit values as the grid gives them: a rectangle width pixels wide
    // and height high, wrapping by wrap.
    void Load(const std::string& text, uint32_t wrap, int width, int height = 200, int decorate = 0)
    {
        (void)context->SetCompProp(Cy_Rect(0, 0, width, height), 0, nullptr, nullptr, wrap, 1);
        context->SetString(Cy_XString(text.c_str(), static_cast<int>(text.size())), decorate);
    }

    Cy_ObjectPtrT<Cy_FixedWidthTextContext> context{new Cy_FixedWidthTextContext};
};

TEST_F(TextContextTest, StartsUnboundWithTheDefaultSettings)
{
    // Before any binding: no owner, tabs of four blanks, no wrapping, left
    // and top, no line space, an empty text of one line not yet laid out.
    EXPECT_EQ(context->GetTabSize(), 4);
    EXPECT_EQ(context->GetOwnerKind(), 0u);
    EXPECT_EQ(context->GetOwnerComponent(), nullptr);
    EXPECT_EQ(context->GetPropWordWrap(), static_cast<uint32_t>(CY_WORDWRAP_NONE));
    EXPECT_EQ(context->GetPropHAlign(), 0u);
    EXPECT_EQ(context->GetPropVAlign(), 0u);
    EXPECT_EQ(context->GetLineSpace(), 0);
    EXPECT_EQ(context->GetProplineSpace(), 0);
    EXPECT_EQ(context->IsBound(), 0);
    EXPECT_EQ(context->IsSelecting(), 0);
    EXPECT_EQ(context->GetLineLengths(), std::vector<int32_t>{0});
    ASSERT_EQ(context->GetLineIndexCount(), 1);
    EXPECT_EQ(context->GetLineIndexInfo(0)->built, 0);
    EXPECT_EQ(context->GetSubLineHeight(0), Cy_TextContext::kUnbuiltLineHeight);
    ASSERT_NE(context->GetHScrollState(), nullptr);
    ASSERT_NE(context->GetVScrollState(), nullptr);
    EXPECT_EQ(context->GetScrollPoint(), Cy_PointF(0, 0));
}

TEST_F(TextContextTest, AnswersAsAnEditContextAndADecoratedString)
{
    EXPECT_STREQ(context->GetTypeName(), "EditContext");
    EXPECT_TRUE(context->IsInstanceOf("EditContext"));
    EXPECT_TRUE(context->IsInstanceOf(Cy_EditContext::_TypeCode()));
    EXPECT_TRUE(context->IsInstanceOf(Cy_DecoratedXString::_TypeCode()));
    EXPECT_TRUE(context->IsInstanceOf(Cy_DecoratedXString::_TypeName()));
    EXPECT_FALSE(context->IsInstanceOf("Component"));

    // Copying takes the text, the line table and the positions; an edit
    // context (same type name, another class) gives nothing.
    Load("ab\r\ncd", CY_WORDWRAP_NONE, 200);
    context->SetSelect(1, 4);
    Cy_ObjectPtrT<Cy_FixedWidthTextContext> copy(new Cy_FixedWidthTextContext);
    copy->FromObject(context.Get());
    EXPECT_STREQ(copy->GetString(0).GetString(), "ab\r\ncd");
    EXPECT_EQ(copy->GetLineLengths(), (std::vector<int32_t>{4, 2}));
    int start = 0, end = 0;
    copy->GetSelect(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(copy->Compare(context.Get()), 0);

    Cy_ObjectPtrT<Cy_EditContext> edit(new Cy_EditContext);
    Cy_ObjectPtrT<Cy_FixedWidthTextContext> untouched(new Cy_FixedWidthTextContext);
    untouched->FromObject(edit.Get());
    EXPECT_TRUE(untouched->GetString(0).IsEmpty());
}

TEST_F(TextContextTest, AnEmptyTextIsOneLineOfTheFontsHeight)
{
    Load("", CY_WORDWRAP_ENGLISH, 100);
    EXPECT_EQ(context->GetLineLengths(), std::vector<int32_t>{0});
    EXPECT_EQ(SubLines(*context), (std::vector<std::vector<int>>{{0}}));
    EXPECT_EQ(context->GetSubLineHeight(0, 0), 16.0);
    EXPECT_EQ(context->GetSubLineHeightAsc(0, 0), 12.0);
    EXPECT_EQ(context->GetSubLineHeightDes(0, 0), 4.0);
    EXPECT_EQ(context->GetSubLineWidth(0, 0), 0.0);
    EXPECT_EQ(context->CheckMultiLine(), 0);
    EXPECT_EQ(context->GetPrevLineHeightFromPos(0), 16.0);
}

TEST_F(TextContextTest, LineBreaksAreStoredAsPairsAndCounted)
{
    struct Row {
        const char* text;
        const char* stored;
        std::vector<int32_t> lengths;
        int pairs;
    };
    const Row rows[] = {
        {"a\r\n", "a\r\n", {3, 0}, 1},
        {"a\nb", "a\r\nb", {3, 1}, 1},
        {"a\rb", "a\r\nb", {3, 1}, 1},
        {"\n\n", "\r\n\r\n", {2, 2, 0}, 2},
        {"ab\n\rc", "ab\r\n\r\nc", {4, 2, 1}, 2},
        {"abc", "abc", {3}, 0},
    };
    for (const Row& row : rows) {
        Load(row.text, CY_WORDWRAP_NONE, 200);
        EXPECT_STREQ(context->GetString(0).GetString(), row.stored) << row.text;
        EXPECT_EQ(context->GetLineLengths(), row.lengths) << row.text;
        EXPECT_EQ(Cy_TextContext::CountReturnChar(context->GetString(0)), row.pairs) << row.text;
        EXPECT_EQ(context->GetLineIndexCount(), static_cast<int>(row.lengths.size())) << row.text;
        EXPECT_EQ(context->CheckMultiLine(), row.lengths.size() > 1 ? 1 : 0) << row.text;
    }
    // A lone CR or LF is no pair.
    EXPECT_EQ(Cy_TextContext::CountReturnChar(Cy_XString("a\rb\nc\r\n")), 1);
}

TEST_F(TextContextTest, LineStartsTotalsAndLines)
{
    Load("ab\r\ncde\r\n", CY_WORDWRAP_NONE, 200);
    ASSERT_EQ(context->GetLineLengths(), (std::vector<int32_t>{4, 5, 0}));
    const int starts[][2] = {{-5, 0}, {0, 0}, {1, 4}, {2, 9}, {-1, 9}, {7, 9}};
    for (const auto& [line, start] : starts)
        EXPECT_EQ(context->GetStartLineLength(line), start) << line;
    const int totals[][2] = {{-2, 0}, {0, 4}, {1, 9}, {-1, 9}};
    for (const auto& [line, total] : totals)
        EXPECT_EQ(context->GetTotalLineLength(line), total) << line;

    Cy_DecoratedXString line;
    EXPECT_EQ(context->GetLine(1, line), 1);
    EXPECT_STREQ(line.GetText().GetString(), "cde\r\n");
    EXPECT_EQ(context->GetLine(2, line), 1);
    EXPECT_TRUE(line.GetText().IsEmpty());
    EXPECT_EQ(context->GetLine(3, line), 0);
    EXPECT_EQ(context->GetLine(-1, line), 0);
}

TEST_F(TextContextTest, SubLinesByWrapKind)
{
    // Widths are the rectangle's; the limit is one pixel less. ga, na, da
    // and ra are three-byte characters 20 pixels wide.
    const std::string ga = "\xEA\xB0\x80", na = "\xEB\x82\x98", da = "\xEB\x8B\xA4", ra = "\xEB\x9D\xBC";
    struct Row {
        const char* what;
        std::string text;
        int width;
        uint32_t kind;
        std::vector<std::vector<int>> subLines;
    };
    const Row rows[] = {
        {"none never wraps", "hello world", 30, CY_WORDWRAP_NONE, {{11}}},
        {"none keeps a tab", "a\tb", 30, CY_WORDWRAP_NONE, {{3}}},
        {"word breaks inside a word", "ab cdef", 50, CY_WORDWRAP_WORD, {{4, 3}}},
        {"char breaks inside a word", "ab cdef", 50, CY_WORDWRAP_CHAR, {{4, 3}}},
        {"english breaks after the blank", "ab cdef", 50, CY_WORDWRAP_ENGLISH, {{3, 4}}},
        {"both breaks after the blank", "ab cdef", 50, CY_WORDWRAP_BOTH, {{3, 4}}},
        {"english: the blank ends the first sub-line", "hello world", 70, CY_WORDWRAP_ENGLISH, {{6, 5}}},
        {"english cuts a word wider than the rectangle", "abcdefghij", 50, CY_WORDWRAP_ENGLISH, {{4, 4, 2}}},
        {"the first character is always placed", "abc", 5, CY_WORDWRAP_ENGLISH, {{1, 1, 1}}},
        {"char places the first character too", "abc", 5, CY_WORDWRAP_CHAR, {{1, 1, 1}}},
        {"english breaks before a wide character", ga + na + da + ra, 50, CY_WORDWRAP_ENGLISH, {{6, 6}}},
        {"english breaks inside a wide run", "ab" + ga + na + da, 70, CY_WORDWRAP_ENGLISH, {{8, 3}}},
        {"both keeps a wide run together", "ab" + ga + na + da, 70, CY_WORDWRAP_BOTH, {{2, 9}}},
        {"both breaks before a narrow after a wide", ga + na + "abcd", 70, CY_WORDWRAP_BOTH, {{6, 4}}},
        {"the break pair stays on its sub-line", "ab\r\ncd", 200, CY_WORDWRAP_ENGLISH, {{4}, {2}}},
        {"a final empty line", "ab\r\n", 15, CY_WORDWRAP_CHAR, {{1, 3}, {0}}},
    };
    for (const Row& row : rows) {
        Load(row.text, row.kind, row.width);
        EXPECT_EQ(SubLines(*context), row.subLines) << row.what;
    }
}

TEST_F(TextContextTest, SubLineWidthsAndHeights)
{
    // The blank that ends a sub-line counts in its width; a tab is four
    // blanks' worth of its own width.
    Load("hello world", CY_WORDWRAP_ENGLISH, 70);
    EXPECT_EQ(context->GetSubLineWidth(0, 0), 6.0 * kNarrow);
    EXPECT_EQ(context->GetSubLineWidth(0, 1), 5.0 * kNarrow);
    EXPECT_EQ(context->GetSubLineMaxWidth(), 60.0);
    EXPECT_EQ(context->CheckMultiLine(), 1);
    Load("a\tb", CY_WORDWRAP_NONE, 30);
    EXPECT_EQ(context->GetSubLineWidth(0, 0), 60.0);
    // A tab size below 0 counts as 0: no character narrows a sub-line.
    context->SetTabSize(-1);
    EXPECT_EQ(context->GetTabSize(), 0);
    context->RebuildLineIndexAll(1);
    EXPECT_EQ(context->GetSubLineWidth(0, 0), 20.0);
    context->SetTabSize(4);

    // Every character examined counts for the height: the large one that
    // does not fit makes the first sub-line as tall as its own.
    Load("ab<fs v='32'>c</fs>", CY_WORDWRAP_CHAR, 25, 200, 1);
    ASSERT_STREQ(context->GetString(0).GetString(), "abc");
    ASSERT_EQ(SubLines(*context), (std::vector<std::vector<int>>{{2, 1}}));
    EXPECT_EQ(context->GetSubLineHeight(0, 0), 32.0);
    EXPECT_EQ(context->GetSubLineHeightAsc(0, 0), 24.0);
    EXPECT_EQ(context->GetSubLineHeightDes(0, 1), 8.0);
    EXPECT_EQ(context->GetSubLineHeight(0), 64.0);
    EXPECT_EQ(context->GetPropUseDecorate(), 1);
    EXPECT_STREQ(context->GetString(1).GetString(), "ab<fs v='32'>c</fs>");
}

TEST_F(TextContextTest, HeightsAcrossLines)
{
    // Three lines: one sub-line, two sub-lines (wrapped), one sub-line.
    Load("ab\r\nabcdef\r\nx", CY_WORDWRAP_CHAR, 55);
    ASSERT_EQ(SubLines(*context), (std::vector<std::vector<int>>{{4}, {5, 3}, {1}}));
    context->SetLineSpace(3);
    EXPECT_EQ(context->GetSubLineHeightSum(0, -1), 3 * 3 + 4 * 16.0);
    EXPECT_EQ(context->GetSubLineHeightSum(1, 2), 3 + 2 * 16.0);
    EXPECT_EQ(context->GetSubLineHeightSum2(1, 1), 3 * 16.0);
    EXPECT_EQ(context->GetSubLineHeightSum2(0, 0), 16.0);

    struct Row {
        double y;
        int line;
        int sub;
    };
    const Row rows[] = {{0, 0, 0}, {15.9, 0, 0}, {16, 1, 0}, {40, 1, 1}, {48, 2, 0}, {500, 2, 0}};
    for (const Row& row : rows) {
        int line = -1, sub = -1;
        context->GetSubLineFromHeight(line, sub, row.y);
        EXPECT_EQ(line, row.line) << row.y;
        EXPECT_EQ(sub, row.sub) << row.y;
    }
    EXPECT_EQ(context->GetSubBeforeLineHeightDes(1, 0), 4.0);
    EXPECT_EQ(context->GetSubBeforeLineHeightDes(0, 0), 4.0);
    EXPECT_EQ(context->GetNextLineHeightFromPos(20), 16.0);
    EXPECT_EQ(context->GetPrevLineHeightFromPos(20), 16.0);
    EXPECT_EQ(context->GetPrevLineHeightFromPos(0), 16.0);
}

TEST_F(TextContextTest, LaysOutOnlyWhatReachesTheRectangle)
{
    // Ten lines of 16 in a rectangle 40 high: lines 0-2 reach into it, one
    // more is laid out, the rest wait; the last line is always laid out.
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += i == 6 ? std::string(28, 'w') + "\r\n" : "abcdef\r\n";
    text += "xy";
    Load(text, CY_WORDWRAP_NONE, 200, 40);
    ASSERT_EQ(context->GetLineIndexCount(), 11);
    std::vector<int> built;
    for (int line = 0; line < 11; ++line)
        built.push_back(context->GetLineIndexInfo(line)->built);
    EXPECT_EQ(built, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1}));
    // Waiting lines count 24 high and 4 pixels a byte: the 30 bytes of
    // line 6 are wider than any laid-out line.
    EXPECT_EQ(context->GetSubLineHeight(5), 24.0);
    EXPECT_EQ(context->GetSubLineMaxWidth(), 120.0);
    context->RebuildLineIndexAll(1);
    for (int line = 0; line < 11; ++line)
        EXPECT_EQ(context->GetLineIndexInfo(line)->built, 1) << line;
}

TEST_F(TextContextTest, BindingToALabel)
{
    Cy_ObjectPtrT<Cy_TestTextOwner> owner(new Cy_TestTextOwner);
    owner->SetClientRect(Cy_Rect(0, 0, 100, 50));
    (void)owner->set_padding(Cy_Variant(Cy_XString("1 2 3 4")));
    owner->text = "hello world";
    owner->wordWrap = CY_WORDWRAP_ENGLISH;
    EXPECT_EQ(context->SetCompProp(owner.Get(), 1), 0);
    EXPECT_EQ(context->IsBound(), 1);
    EXPECT_EQ(context->GetOwnerKind(), 1u);
    // Padding top right bottom left.
    EXPECT_EQ(context->GetPropRect(), Cy_RectF(4, 1, 98, 47));
    EXPECT_EQ(context->GetCanvasWidth(), 94.0);
    EXPECT_EQ(context->GetCanvasStartPos(), Cy_PointF(4, 1));
    EXPECT_EQ(SubLines(*context), (std::vector<std::vector<int>>{{6, 5}}));

    // Each getter reads the owner now.
    EXPECT_EQ(context->GetPropHAlign(), 4u);
    EXPECT_EQ(context->GetPropVAlign(), 1u);
    (void)owner->set_align(Cy_Variant(Cy_XString("right bottom")));
    EXPECT_EQ(context->GetPropHAlign(), 8u);
    EXPECT_EQ(context->GetPropVAlign(), 2u);
    (void)owner->set_align(Cy_Variant(Cy_XString("left")));
    EXPECT_EQ(context->GetPropHAlign(), 0u);
    EXPECT_EQ(context->GetPropVAlign(), 1u);
    EXPECT_EQ(context->GetProplineSpace(), 0);
    owner->SetLineSpaceStyle("5");
    EXPECT_EQ(context->GetProplineSpace(), 5);
    owner->SetLineSpaceStyle("-2");
    EXPECT_EQ(context->GetProplineSpace(), 0);
    EXPECT_EQ(context->GetPropFont(), nullptr);
    (void)owner->set_color(Cy_Variant(Cy_XString("#ff0000")));
    ASSERT_NE(context->GetPropColor(), nullptr);
    EXPECT_EQ(context->GetPropColor()->GetColorref(), Cy_Colorref(255, 0, 0, 255));
    EXPECT_EQ(context->GetPropUseDecorate(), 0);
    owner->useDecorate = 1;
    EXPECT_EQ(context->GetPropUseDecorate(), 1);

    // The same size moved is no resize; another size takes the padding off.
    EXPECT_EQ(context->OnResizeRect(Cy_Rect(10, 10, 110, 60), 0), 0);
    EXPECT_EQ(context->GetPropRect(), Cy_RectF(4, 1, 98, 47));
    EXPECT_EQ(context->OnResizeRect(Cy_Rect(0, 0, 60, 30), 0), 1);
    EXPECT_EQ(context->GetPropRect(), Cy_RectF(4, 1, 58, 27));

    // A component that is no label does not wrap.
    Cy_ObjectPtrT<Cy_Component> plain(new Cy_Component);
    (void)context->SetCompProp(plain.Get(), 1);
    EXPECT_EQ(context->GetPropWordWrap(), static_cast<uint32_t>(CY_WORDWRAP_NONE));
    // A null owner only clears it.
    EXPECT_EQ(context->SetCompProp(nullptr, 0), 0);
    EXPECT_EQ(context->GetOwnerComponent(), nullptr);
    EXPECT_EQ(context->OnResizeRect(Cy_Rect(0, 0, 10, 10), 0), 1);
}

TEST_F(TextContextTest, ExplicitValuesAndTheSelectionColour)
{
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font);
    Cy_ObjectPtrT<Cy_Color> color(new Cy_Color);
    (void)context->SetCompProp(Cy_Rect(0, 0, 80, 20), 4 | 2, font.Get(), color.Get(), CY_WORDWRAP_CHAR, 1);
    EXPECT_EQ(context->GetPropHAlign(), 4u);
    EXPECT_EQ(context->GetPropVAlign(), 2u);
    EXPECT_EQ(context->GetPropFont().Get(), font.Get());
    EXPECT_EQ(context->GetPropColor().Get(), color.Get());
    EXPECT_EQ(context->GetPropWordWrap(), static_cast<uint32_t>(CY_WORDWRAP_CHAR));
    context->SetLineSpace(7);
    EXPECT_EQ(context->GetProplineSpace(), 7);

    const Cy_ObjectPtrT<Cy_Color> select = context->GetPropSelectColor();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetColorref(), Cy_Colorref(0, 0, 0, 136));
    EXPECT_NE(context->GetPropSelectColor().Get(), select.Get());
}

TEST_F(TextContextTest, KeepsTheTablesInStepWithAnInsertion)
{
    Load("ab\r\ncd", CY_WORDWRAP_NONE, 200);
    // The owner puts "X\r\nY" into the text at 5 (inside "cd") and asks the
    // tables to follow.
    Cy_ObjectPtrT<Cy_FixedWidthTextContext> edited(new Cy_FixedWidthTextContext);
    (void)edited->SetCompProp(Cy_Rect(0, 0, 200, 200), 0, nullptr, nullptr, CY_WORDWRAP_NONE, 1);
    edited->SetString(Cy_XString("ab\r\ncd"), 0);
    (void)edited->Insert(5, "X\r\nY", 4, 0);
    ASSERT_STREQ(edited->GetString(0).GetString(), "ab\r\ncX\r\nYd");
    edited->UpdateLineLengthAndIndex(1, 5, Cy_XString("X\r\nY"));
    EXPECT_EQ(edited->GetLineLengths(), (std::vector<int32_t>{4, 4, 2}));
    EXPECT_EQ(SubLines(*edited), (std::vector<std::vector<int>>{{4}, {4}, {2}}));
    EXPECT_EQ(edited->GetCaretPos(), (_CY_TEXT_INDEX{9, 2, 1}));

    // Removing a record and laying out a count of lines.
    edited->DeleteLineIndex(1);
    EXPECT_EQ(edited->GetLineIndexCount(), 2);
    edited->RebuildLineIndexAfter(1, 1, 2);
    EXPECT_EQ(SubLines(*edited), (std::vector<std::vector<int>>{{4}, {4}, {2}}));
    // A record removed while the line stays: the index still has one
    // record a line, the missing one without layout.
    edited->RebuildLineIndexAfter(0, -1, 0);
    EXPECT_EQ(edited->GetLineIndexCount(), 3);
    EXPECT_EQ(edited->GetLineIndexInfo(2)->built, 0);
}

}  // namespace
