// The edit model's geometry with characters of fixed widths: lines by wrap
// mode, alignment, the caret rectangle, visible lines, scrolling and its
// event, hit tests, and a layout after one edit that measures only the
// edited paragraph and ends as a whole layout would.
#include "tests/text/InputContextFixture.h"

namespace lumrt {
namespace {

using testedit::EditBench;
using testedit::FixedModel;
using testedit::Starts;
using testedit::Text;

class Cy_InputContextLayout : public EditBench {};

TEST_F(Cy_InputContextLayout, LinesByWrapMode)
{
    struct Row {
        uint32_t wrap;
        int multiline;
        const char16_t* value;
        std::vector<int32_t> starts;
        std::vector<int32_t> widths;
    } rows[] = {
        {0x10, 1, u"", {0}, {0}},
        {0, 0, u"a\nb", {0, 3}, {30}},  // one line: the break is a character
        {0x10, 1, u"ab\r\ncd", {0, 3, 5}, {20, 20}},
        {0x10, 1, u"ab\rcd\n", {0, 3, 6, 6}, {20, 20, 0}},
        {0x10, 1, u"abcdefgh", {0, 8}, {80}},
        {0x30, 1, u"abcde", {0, 4, 5}, {40, 10}},
        {0x30, 1, u"W", {0, 0, 1}, {0, 50}},        // an empty line first
        {0x30, 1, u"abW", {0, 2, 3}, {20, 50}},     // mid-line: no empty line
        {0x30, 1, u"a\tb", {0, 2, 3}, {40, 10}},    // a tab never breaks
        {0x50, 1, u"ab cd", {0, 3, 5}, {30, 20}},    // the word moves whole
        {0x50, 1, u"abcdef", {0, 4, 6}, {40, 20}},   // a line-filling word breaks
        {0x50, 1, u"ab      cd", {0, 8, 10}, {80, 20}},  // spaces never break
        {0x50, 1, u"ab \uAC00\uB098", {0, 4, 5}, {40, 10}},  // non-ASCII breaks at itself
        {0x90, 1, u"ab \uAC00\uB098", {0, 3, 5}, {30, 20}},  // 0x90: as a word
        {0x70, 1, u"abc", {}, {}},                    // unknown flags: no lines
        {0x20, 0, u"abc", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.wrap << " " << Cy_XString(row.value).ToUtf8String());
        FixedModel m;
        Prepare(m, 40, 200, row.multiline);
        m.SetWordWrap(row.wrap);
        m.SetTextAlign(0);
        m.SetValue(Cy_XString(row.value), 0);
        EXPECT_EQ(Starts(m), row.starts);
        std::vector<int32_t> widths;
        for (int32_t i = 0; i < m.GetLineRects().GetSize(); ++i) {
            widths.push_back(m.GetLineRects()[i].right - m.GetLineRects()[i].left);
            EXPECT_EQ(m.GetLineRects()[i].top, i * m.GetLineHeight());
        }
        EXPECT_EQ(widths, row.widths);
    }
}

TEST_F(Cy_InputContextLayout, EmptyValueCaretAndLineMetrics)
{
    FixedModel m;
    Prepare(m, 200, 100, 1);
    EXPECT_EQ(m.GetLineHeight(), FontHeight());
    ASSERT_EQ(m.GetLineRects().GetSize(), 1);
    EXPECT_EQ(m.GetLineRects()[0], (Cy_Rect{0, 0, 0, FontHeight()}));
    EXPECT_EQ(m.GetCaretRect(), (Cy_Rect{0, 0, 1, Ascent() + Descent()}));
    m.SetLineSpace(3);
    EXPECT_EQ(m.GetLineHeight(), FontHeight() + 3);
    // Overwrite: the caret covers the character under it.
    m.SetValue(Cy_XString(u"aWb"), 0);
    m.SetInsertMode(0);
    m.SetCaretPos(1);
    EXPECT_EQ(m.GetCaretRect(), (Cy_Rect{10, 0, 60, Ascent() + Descent()}));
    int32_t x = -1, y = -1;
    EXPECT_EQ(m.GetCaretPos(x, y), 0);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(m.GetCaretLine(), 1);
}

TEST_F(Cy_InputContextLayout, Alignment)
{
    const int32_t H = 100;
    struct Row {
        int multiline;
        int32_t align;
        const char16_t* value;
        Cy_Rect first;  // with lh = the line height: top given as a function below
        int topKind;    // 0 top, 1 middle of one line, 2 bottom of one line, 3 middle of two
    } rows[] = {
        {0, -1, u"ab", {0, 0, 20, 0}, 1},
        {1, -1, u"ab", {0, 0, 20, 0}, 0},
        {0, 4, u"ab", {90, 0, 180, 0}, 0},
        {0, 8, u"ab", {180, 0, 200, 0}, 0},
        {0, 2, u"ab", {0, 0, 20, 0}, 2},
        {1, 1, u"ab\ncd", {0, 0, 20, 0}, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.multiline << " " << row.align);
        FixedModel m;
        Prepare(m, 200, H, row.multiline);
        m.SetTextAlign(static_cast<uint32_t>(row.align));
        m.SetValue(Cy_XString(row.value), 0);
        const int32_t lh = m.GetLineHeight();
        const int32_t tops[] = {0, H / 2 - lh / 2, H - lh, H / 2 - lh};
        Cy_Rect want = row.first;
        want.top = tops[row.topKind];
        want.bottom = want.top + lh;
        EXPECT_EQ(m.GetLineRects()[0], want);
    }
    // Text taller than the client is not moved.
    FixedModel tall;
    Prepare(tall, 200, 20, 1);
    tall.SetTextAlign(2);
    tall.SetValue(Cy_XString(u"a\nb\nc"), 0);
    EXPECT_EQ(tall.GetLineRects()[0].top, 0);
}

TEST_F(Cy_InputContextLayout, VisibleLinesAndScrolling)
{
    FixedModel m;
    Prepare(m, 40, 100, 1);
    m.SetValue(Cy_XString(u"a\nb\nc"), 0);
    EXPECT_EQ(m.GetFirstVisibleLine(), 0);
    EXPECT_EQ(m.GetLastVisibleLine(), 2);
    const int32_t lh = m.GetLineHeight();

    // Twenty lines in a client of five: the caret on the last line scrolls.
    FixedModel s;
    Prepare(s, 40, 5 * lh, 1);
    Cy_XString value;
    for (int i = 0; i < 20; ++i)
        value.ConcatInPlace(i ? u"\nabcdef" : u"abcdef");
    s.SetValue(value, 0);
    s.events.clear();
    s.SetHScrollPos(7);
    s.SetVScrollPos(lh * 3);
    EXPECT_TRUE(s.events.empty());  // script setters fire nothing
    EXPECT_EQ(s.GetFirstVisibleLine(), 3);
    EXPECT_EQ(s.GetLastVisibleLine(), 7);
    EXPECT_EQ(s.GetTextExtentRect(), (Cy_Rect{-7, -lh * 3, 60 - 7, 20 * lh - lh * 3}));
    s.SetCaretPos(s.GetDisplayText().GetLength());
    s.Relayout(0);
    ASSERT_EQ(s.Names(), std::vector<std::u16string>{u"onscroll"});
    EXPECT_EQ(s.events[0].args, (std::vector<intptr_t>{15 * lh, 20}));
    EXPECT_EQ(s.GetVScrollPos(), 15 * lh);
    EXPECT_EQ(s.GetFirstVisibleLine(), 15);
    EXPECT_EQ(s.GetLastVisibleLine(), 19);
    EXPECT_EQ(s.GetCaretRect().left, 40);
    EXPECT_EQ(s.GetCaretRect().top, 4 * lh);
}

TEST_F(Cy_InputContextLayout, HitTests)
{
    FixedModel m;
    Prepare(m, 200, 100, 1);
    m.SetValue(Cy_XString(u"abc\r\ndef\r\n\tx"), 0);  // display abc\ndef\n\tx
    const int32_t lh = m.GetLineHeight();
    struct Row { int32_t x, y, pos; } rows[] = {
        {0, 1, 0},  {9, 1, 0},     {10, 1, 1},     {25, lh + 1, 6}, {500, lh + 1, 7},
        {5, -50, 0}, {5, 900, 8}, {39, 2 * lh + 2, 8}, {41, 2 * lh + 2, 9}, {60, 2 * lh + 2, 10},
    };
    for (const Row& row : rows)
        EXPECT_EQ(m.HitTest(Cy_Point{row.x, row.y}), row.pos) << row.x << "," << row.y;
    EXPECT_EQ(m.GetLineByteLength(0), 3);
    EXPECT_EQ(m.GetLineByteLength(2), 2);
    EXPECT_EQ(m.GetLineByteLength(3), 0);
    // A single line centred in its client: the point is taken back by the
    // same offset the line was drawn at.
    FixedModel one;
    Prepare(one, 200, 100);
    one.SetValue(Cy_XString(u"abc"), 0);
    const int32_t top = one.GetLineRects()[0].top;
    EXPECT_GT(top, 0);
    EXPECT_EQ(one.HitTest(Cy_Point{15, top + 2}), 1);
}

TEST_F(Cy_InputContextLayout, OneEditMeasuresItsParagraphAndMatchesAWholeLayout)
{
    Cy_XString value;
    for (int i = 0; i < 1000; ++i)
        value.ConcatInPlace(u"some words to wrap here\r\n");
    FixedModel m;
    Prepare(m, 100, 200, 1, 0x50);
    m.SetValue(value, 0);
    const int32_t at = 500 * 24 + 5;  // inside paragraph 500 of the display
    m.SetSelect(at, at);
    const int64_t before = m.GetMeasuredCount();
    m.InsertText(u"XX", 2);
    m.Relayout(0);
    // The edited paragraph is measured again (with the caret's line); the
    // 12 000 units before it and the 12 000 after it are not.
    const int64_t measured = m.GetMeasuredCount() - before;
    EXPECT_GT(measured, 24);
    EXPECT_LT(measured, 1000);

    FixedModel whole;
    Prepare(whole, 100, 200, 1, 0x50);
    whole.SetValue(m.GetValue(), 0);
    EXPECT_EQ(Starts(m), Starts(whole));
    ASSERT_EQ(m.GetLineRects().GetSize(), whole.GetLineRects().GetSize());
    for (int32_t i = 0; i < m.GetLineRects().GetSize(); ++i)
        ASSERT_EQ(m.GetLineRects()[i], whole.GetLineRects()[i]) << i;
    // Joining two paragraphs, splitting one, two edits before one layout,
    // and an edit in the last paragraph all end as a whole layout does.
    auto same = [&] {
        m.Relayout(0);
        whole.SetValue(m.GetValue(), 0);
        EXPECT_EQ(Starts(m), Starts(whole));
        std::vector<int32_t> a, b;
        for (int32_t i = 0; i < m.GetLineRects().GetSize(); ++i) {
            a.push_back(m.GetLineRects()[i].right);
            b.push_back(whole.GetLineRects()[i].right);
        }
        EXPECT_EQ(a, b);
    };
    m.SetSelect(500 * 24, 500 * 24);
    EXPECT_EQ(m.DeleteBackward(), 1);
    same();
    m.SetSelect(300 * 24 + 3, 300 * 24 + 3);
    m.InsertText(u"\r\nnew words here", 16);
    same();
    m.SetSelect(10, 10);
    m.InsertText(u"A long run of words", 19);
    m.SetSelect(900 * 24, 900 * 24 + 30);
    EXPECT_EQ(m.DeleteForward(), 1);
    same();
    m.SetSelect(-1, -1);
    m.SetSelect(m.GetDisplayText().GetLength() - 3, m.GetDisplayText().GetLength() - 3);
    m.InsertText(u"tail words", 10);
    same();
}

}  // namespace
}  // namespace lumrt
