// The text context's positions on wrapped multi-line text: completing a
// position, caret and selection, words, the sub-line of a position, the
// alignment of a sub-line and of the text block, x to position and back,
// and scrolling to the caret. The context measures with fixed widths: 10
// pixels a one-byte character, 20 any other, lines 16 high (ascent 12,
// descent 4).
#include "lumwidgets/TextEdit/Cy_TextContext.h"
#include "lumwidgets/TextEdit/Cy_EditContext.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "tests/doubles/Cy_TestTextOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class TextPositionsTest : public ::testing::Test {
protected:
    void Load(const std::string& text, uint32_t wrap = CY_WORDWRAP_NONE, int width = 200, int height = 200,
              uint32_t align = 0, int decorate = 0)
    {
        (void)context->SetCompProp(Cy_Rect(0, 0, width, height), align, nullptr, nullptr, wrap, 1);
        context->SetString(Cy_XString(text.c_str(), static_cast<int>(text.size())), decorate);
    }

    Cy_ObjectPtrT<Cy_FixedWidthTextContext> context{new Cy_FixedWidthTextContext};
};

TEST_F(TextPositionsTest, FitIndexCompletesAPositionInsideTheText)
{
    Load("ab\r\ncd\r\n");
    struct Row {
        _CY_TEXT_INDEX in;
        _CY_TEXT_INDEX out;
    };
    const Row rows[] = {
        {{-1, -1, -1}, {-1, -1, -1}},  // nothing to complete from
        {{3, -1, -1}, {3, 0, 3}},
        {{4, -1, -1}, {4, 1, 0}},   // a line's end belongs to the next line
        {{8, -1, -1}, {8, 2, 0}},   // the text's end to the last line
        {{99, -1, -1}, {8, 2, 0}},  // past the text: its end
        {{-7, -1, -1}, {0, 0, 0}},
        {{-1, 1, 1}, {5, 1, 1}},  // from line and a column of characters
        {{-1, 0, 3}, {3, 0, 3}},
        {{-1, 1, 9}, {8, 2, 0}},  // a column past the text: its end
        {{-1, 7, 0}, {8, 2, 0}},  // a line past the last: the last line
        {{2, 5, 7}, {2, 5, 7}},   // complete already
    };
    for (const Row& row : rows) {
        _CY_TEXT_INDEX pos = row.in;
        context->FitIndex(pos);
        EXPECT_EQ(pos, row.out) << row.in.index << " " << row.in.line << " " << row.in.col;
    }
    EXPECT_EQ(context->GetTextIndex(5), (_CY_TEXT_INDEX{5, 1, 1}));

    // A column counts characters, not bytes.
    Load("a\xEA\xB0\x80" "b");
    _CY_TEXT_INDEX pos{-1, 0, 2};
    context->FitIndex(pos);
    EXPECT_EQ(pos, (_CY_TEXT_INDEX{4, 0, 4}));
}

TEST_F(TextPositionsTest, CaretAndSelection)
{
    Load("ab<b v='true'>cd</b>\r\nef", CY_WORDWRAP_NONE, 200, 200, 0, 1);
    ASSERT_STREQ(context->GetString(0).GetString(), "abcd\r\nef");

    context->SetCaretPos(-1);
    EXPECT_EQ(context->GetCaretPos(), (_CY_TEXT_INDEX{8, 1, 2}));
    context->SetCaretPos(_CY_TEXT_INDEX{-1, 1, 0});
    int three[3] = {};
    context->GetSelect(three);
    EXPECT_EQ(std::vector<int>(three, three + 3), (std::vector<int>{6, 6, 6}));

    context->SetSelect(5, 1);
    int start = 0, end = 0;
    context->GetSelect(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 5));
    _CY_TEXT_INDEX first, second;
    context->GetSelect(first, second);
    EXPECT_EQ(first, (_CY_TEXT_INDEX{1, 0, 1}));
    EXPECT_EQ(second, (_CY_TEXT_INDEX{5, 0, 5}));
    context->GetSelect(three);
    EXPECT_EQ(std::vector<int>(three, three + 3), (std::vector<int>{5, 1, 1}));
    EXPECT_EQ(context->GetSelectSize(0), 4);

    // The selected bytes keep their decoration.
    Cy_DecoratedXString selected;
    EXPECT_EQ(context->GetSelected(selected), 4);
    EXPECT_STREQ(selected.GetText().GetString(), "bcd\r");
    context->SetSelect(4, 1);
    EXPECT_EQ(context->GetSelected(selected), 3);
    EXPECT_STREQ(selected.ToString(1).GetString(), "b<b v='true'>cd</b>");

    // -1 is the text's end for a selection too.
    context->SetSelect(2, -1);
    context->GetSelect(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(2, 8));

    // Positions given whole are kept as they are.
    context->SetSelect(_CY_TEXT_INDEX{2, 0, 2}, _CY_TEXT_INDEX{2, 0, 2});
    EXPECT_EQ(context->GetSelected(selected), 0);
    EXPECT_TRUE(selected.GetText().IsEmpty());
    EXPECT_EQ(context->GetCaretPos(), (_CY_TEXT_INDEX{2, 0, 2}));
}

TEST_F(TextPositionsTest, WordBoundaries)
{
    // o0 n1 e2 _3 t4 w5 o6 _7 _8 t9 h10 r11 e12 e13 CR14 LF15 f16 o17 u18 r19
    Load("one two  three\r\nfour");
    struct Row {
        int pos;
        int prev;
        int prevCrossed;
        int next;
        int nextCrossed;
    };
    const Row rows[] = {
        {0, 0, 0, 4, 0},      // at the start; the next word after the blank
        {4, 0, 0, 9, 0},      // two blanks: the word after both
        {5, 4, 0, 9, 0},
        {9, 4, 0, 14, 0},     // back over the blanks to the word before
        {10, 9, 0, 14, 0},    // forward up to the CR
        {14, 9, 0, 16, 1},    // a LF after: the next line's start
        {15, 13, 1, 20, 0},   // a CR before
        {16, 15, 0, 20, 0},   // a LF before; forward to the text's end
        {17, 16, 0, 20, 0},
        {20, 16, 0, 20, 0},
        {99, 16, 0, 20, 0},   // kept inside the text
        {-3, 0, 0, 4, 0},
    };
    for (const Row& row : rows) {
        int crossed = 0;
        EXPECT_EQ(context->GetPrevWordIndex(row.pos, crossed), row.prev) << row.pos;
        EXPECT_EQ(crossed, row.prevCrossed) << row.pos;
        crossed = 0;
        EXPECT_EQ(context->GetNextWordIndex(row.pos, crossed), row.next) << row.pos;
        EXPECT_EQ(crossed, row.nextCrossed) << row.pos;
    }

    // The middle word with the blank after it; from the start, from 0.
    Load("a bb c");
    int start = -1, end = -1;
    context->GetWordIndex(3, start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(2, 5));
    context->GetWordIndex(0, start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 2));

    const char separators[] = {'\0', '\t', '\n', '\r', ' '};
    for (const char& c : separators)
        EXPECT_EQ(Cy_TextContext::IsCharSpaceAndDelemeter(c), 1) << int(c);
    const char a = 'a';
    EXPECT_EQ(Cy_TextContext::IsCharSpaceAndDelemeter(a), 0);
}

TEST_F(TextPositionsTest, APositionAtAWrapBelongsToTheNextSubLine)
{
    Load("hello world\r\nab", CY_WORDWRAP_ENGLISH, 70);
    ASSERT_EQ(context->GetSubLineCount(0), 2);
    const int rows[][2] = {{0, 0}, {5, 0}, {6, 1}, {11, 1}, {13, 1}};
    for (const auto& [index, sub] : rows) {
        int found = -1;
        context->GetSubLineFromIndex(index, 0, found);
        EXPECT_EQ(found, sub) << index;
    }
    int found = -1;
    context->GetSubLineFromIndex(14, 1, found);
    EXPECT_EQ(found, 0);
}

TEST_F(TextPositionsTest, HorizontalAlignmentOfASubLine)
{
    struct Row {
        const char* what;
        uint32_t align;
        const char* text;
        double width;
        double x;
        double extra;
    };
    const Row rows[] = {
        {"left", 0, "abcd", 40, 5, 0},
        {"center", 4, "abcd", 40, 35, 0},
        {"right", 8, "abcd", 40, 65, 0},
        {"center, wider than the rectangle", 4, "abcd", 140, -15, 0},
        {"justify spreads two blanks", CY_TEXT_HALIGN_JUSTIFY, "ab cd e", 70, 5, 15},
        {"justify without blanks stays left", CY_TEXT_HALIGN_JUSTIFY, "abcd", 40, 5, 0},
        {"justify counts characters, not bytes", CY_TEXT_HALIGN_JUSTIFY, "\xEA\xB0\x80 \xEA\xB0\x80", 50, 5, 50},
    };
    for (const Row& row : rows) {
        Load(row.text, CY_WORDWRAP_NONE, 100, 40, row.align);
        Cy_DecoratedXString line;
        ASSERT_EQ(context->GetLine(0, line), 1);
        Cy_PointF origin(5, 0);
        double extra = 0;
        context->LineHAlign(row.width, origin, line, line.GetText().GetLength(), 0, extra);
        EXPECT_EQ(origin.x, row.x) << row.what;
        EXPECT_EQ(extra, row.extra) << row.what;
    }
}

TEST_F(TextPositionsTest, ATextAreaWithAVisibleBarIsNotAligned)
{
    Cy_ObjectPtrT<Cy_TestTextOwner> owner(new Cy_TestTextOwner);
    owner->SetClientRect(Cy_Rect(0, 0, 100, 40));
    owner->text = "ab";
    (void)owner->set_align(Cy_Variant(Cy_XString("right middle")));
    (void)context->SetCompProp(owner.Get(), CY_EDITKIND_TEXTAREA);
    context->GetHScrollState()->enabled = 1;
    context->GetVScrollState()->enabled = 1;
    Cy_DecoratedXString line;
    (void)context->GetLine(0, line);
    Cy_PointF origin(0, 0);
    double extra = 0;
    context->LineHAlign(20, origin, line, 2, 0, extra);
    EXPECT_EQ(origin.x, 0.0);
    double y = 10;
    context->LineVAlign(y);
    EXPECT_EQ(y, 10.0 + 12 - 16);  // the top step only

    // The same owner as a label aligns.
    (void)context->SetCompProp(owner.Get(), 1);
    context->GetVScrollState()->enabled = 1;
    origin = Cy_PointF(0, 0);
    context->LineHAlign(20, origin, line, 2, 0, extra);
    EXPECT_EQ(origin.x, 80.0);
    y = 10;
    context->LineVAlign(y);
    EXPECT_EQ(y, 10.0 + (40 - 16) * 0.5 - 4);
}

TEST_F(TextPositionsTest, VerticalAlignmentOfTheTextBlock)
{
    // y is where painting steps down from to the first baseline (the first
    // sub-line's height less its descent, plus the line space, below it).
    struct Row {
        const char* what;
        const char* text;
        uint32_t align;
        int lineSpace;
        int decorate;
        double y;
    };
    const Row rows[] = {
        {"top", "ab", 0, 0, 0, 10 - 4},
        {"middle", "ab", 1, 0, 0, 10 + 8},
        {"bottom", "ab", 2, 0, 0, 10 + 20},
        {"top, two lines and line space", "ab\r\ncd", 0, 2, 0, 10 - 6},
        {"middle, two lines and line space", "ab\r\ncd", 1, 2, 0, 10 - 3},
        {"bottom, two lines and line space", "ab\r\ncd", 2, 2, 0, 10 + 2},
        {"bottom, decorated: every sub-line's space", "ab\r\ncd", 2, 2, 1, 10 + 0},
        {"middle, decorated", "ab\r\ncd", 1, 2, 1, 10 - 3},
    };
    for (const Row& row : rows) {
        Load(row.text, CY_WORDWRAP_NONE, 100, 40, row.align, row.decorate);
        context->SetLineSpace(row.lineSpace);
        double y = 10;
        context->LineVAlign(y);
        EXPECT_EQ(y, row.y) << row.what;
    }
}

TEST_F(TextPositionsTest, XAndPositionsWithinASubLine)
{
    struct ToIndex {
        const char* text;
        uint32_t align;
        int line;
        int sub;
        double x;
        int index;
    };
    const ToIndex toIndex[] = {
        {"abc", 0, 0, 0, -5, 0},     // left of the sub-line: its start
        {"abc", 0, 0, 0, 4, 0},
        {"abc", 0, 0, 0, 5, 0},      // half way: the position before
        {"abc", 0, 0, 0, 6, 1},
        {"abc", 0, 0, 0, 25, 2},
        {"abc", 0, 0, 0, 26, 3},
        {"abc", 0, 0, 0, 500, 3},    // right of it: its end
        {"ab\r\ncd", 0, 0, 0, 500, 2},  // ... or its CR
        {"ab\r\ncd", 0, 1, 0, 12, 5},
        {"abc", 4, 0, 0, 25, 0},     // centred in 70: the text starts at 20
        {"abc", 4, 0, 0, 26, 1},
        {"a\tb", 0, 0, 0, 29, 1},    // a tab is 40 wide
        {"a\tb", 0, 0, 0, 31, 2},
        {"hello world", 0, 0, 1, 0, 6},   // the second sub-line starts at 6
        {"hello world", 0, 0, 1, 26, 9},
    };
    for (const ToIndex& row : toIndex) {
        Load(row.text, CY_WORDWRAP_ENGLISH, 70, 200, row.align);
        int index = -1;
        context->GetLineIndexFromWidth(row.x, row.line, row.sub, index);
        EXPECT_EQ(index, row.index) << row.text << " x " << row.x;
    }

    struct ToX {
        const char* text;
        uint32_t align;
        int line;
        int sub;
        int index;
        double x;
    };
    const ToX toX[] = {
        {"abc", 0, 0, 0, 0, 0},
        {"abc", 0, 0, 0, 1, 10},
        {"abc", 0, 0, 0, 3, 30},   // the end of the sub-line
        {"ab\r\ncd", 0, 0, 0, 2, 20},
        {"ab\r\ncd", 0, 1, 0, 5, 10},
        {"abc", 4, 0, 0, 0, 20},   // centred in 70: (70 - 30) / 2
        {"a\tb", 0, 0, 0, 1, 10},  // before the tab
        {"a\tb", 0, 0, 0, 2, 50},  // after it
        {"a b", CY_TEXT_HALIGN_JUSTIFY, 0, 0, 2, 60},  // the blank grows by 40
        {"hello world", 0, 0, 1, 8, 20},
    };
    for (const ToX& row : toX) {
        Load(row.text, CY_WORDWRAP_ENGLISH, 70, 200, row.align);
        double x = -1;
        context->GetWidthFromLineIndex(x, row.line, row.sub, row.index);
        EXPECT_EQ(x, row.x) << row.text << " index " << row.index;
    }
}

TEST_F(TextPositionsTest, ScrollingKeepsTheCaretInView)
{
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "abcdefghijklmnopqrstuvwxyz\r\n";
    Cy_ObjectPtrT<Cy_TestTextOwner> owner(new Cy_TestTextOwner);
    owner->SetClientRect(Cy_Rect(0, 0, 100, 40));
    owner->text = text.c_str();
    (void)owner->set_align(Cy_Variant(Cy_XString("left top")));
    (void)context->SetCompProp(owner.Get(), 1);
    context->RebuildLineIndexAll(1);
    context->SetScrollBarMode(0xF);
    Cy_ScrollEventInfo& h = *context->GetHScrollState();
    Cy_ScrollEventInfo& v = *context->GetVScrollState();
    EXPECT_EQ(context->GetScrollPoint(), Cy_PointF(0, 0));

    // Line 8 lies below: its bottom (144) comes to the rectangle's bottom.
    const int updates = context->scrollUpdates;
    context->SetCaretPos(8 * 28);
    context->FitScrollPos();
    EXPECT_EQ(context->scrollUpdates, updates + 1);
    EXPECT_EQ(v.pos, 144 - 40 + 16 - 4);
    // Back to line 0: its top comes to the top.
    context->SetCaretPos(0);
    context->FitScrollPos();
    EXPECT_EQ(v.pos, 0);

    // Sideways only while the horizontal state is enabled, with a margin.
    context->SetCaretPos(20);
    context->FitScrollPos();
    EXPECT_EQ(h.pos, 0);
    h.enabled = 1;
    context->FitScrollPos();
    EXPECT_EQ(h.pos, 200 - 100 + 12);
    EXPECT_EQ(context->GetScrollRect(), Cy_RectF(112, 0, 212, 40));
    context->SetCaretPos(2);
    context->FitScrollPos();
    EXPECT_EQ(h.pos, 20 - 12);
    context->SetCaretPos(10);
    context->FitScrollPos();  // 100 lies in view: nothing moves
    EXPECT_EQ(h.pos, 8);

    // The owner's bars were shown each move while enabled; the vertical
    // state never was.
    EXPECT_EQ(owner->shownScroll, (std::vector<std::pair<int, int>>{{0, 112}, {0, 8}}));
    EXPECT_EQ(context->IsHScroll(), 1);
    EXPECT_EQ(context->IsVScroll(), 0);
    v.enabled = 1;
    EXPECT_EQ(context->IsVScroll(), 1);
    context->SetScrollBarMode(0xA);
    EXPECT_EQ(context->IsVScroll(), 0);
}

}  // namespace
