// The edit model: display text and the mapping of its positions to the
// value's, insertion and deletion (after carriage-return line-feed pairs
// too), max length, overwrite, selection, the clipboard, and the draw info
// a node receives.
#include "tests/text/InputContextFixture.h"

#include "lumengine/platform/Cy_SystemUtil.h"
#include "platform/sync/Event.h"


namespace lumrt {
namespace {

using testedit::EditBench;
using testedit::FixedModel;
using testedit::Starts;
using testedit::Text;

class Cy_InputContextModel : public EditBench {};

TEST_F(Cy_InputContextModel, DisplayTextAndLines)
{
    struct Row {
        const char16_t* value;
        int multiline;
        int password;
        int unmasked;
        const char16_t* display;
        int32_t lines;
    } rows[] = {
        {u"a\r\nb", 1, 0, 0, u"a\nb", 2},
        {u"a\r\nb", 0, 0, 0, u"a\nb", 1},
        {u"ab\r\nc", 1, 1, 0, u"*****", 1},
        {u"ab", 0, 1, 1, u"ab", 1},
        {u"a\rb\nc", 1, 0, 0, u"a\rb\nc", 3},
        {u"a\r\r\nb", 1, 0, 0, u"a\r\nb", 2},
        {u"x\r\n", 1, 0, 0, u"x\n", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Cy_XString(row.value).ToUtf8String());
        FixedModel m;
        Prepare(m, 200, 100, row.multiline);
        m.SetPassword(row.password);
        m.SetValue(Cy_XString(row.value), row.unmasked);
        EXPECT_EQ(Text(m.GetDisplayText()), row.display);
        EXPECT_EQ(m.GetLineCount(), row.lines);
    }
}

TEST_F(Cy_InputContextModel, PositionsMapAcrossPairs)
{
    FixedModel m;
    Prepare(m, 200, 100, 1);
    m.SetValue(Cy_XString(u"a\r\nb\r\ncd"), 0);  // display a\nb\ncd
    struct Row { int32_t display, value; } rows[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 6}, {5, 7}, {6, 8}, {9, 8}};
    for (const Row& row : rows)
        EXPECT_EQ(m.ValuePos(row.display), row.value) << row.display;
    // A value position between the two units of a pair is the pair's line
    // feed on the display.
    struct Back { int32_t value, display; } back[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 3}, {6, 4}, {8, 6}};
    for (const Back& b : back)
        EXPECT_EQ(m.DisplayPos(b.value), b.display) << b.value;
}

TEST_F(Cy_InputContextModel, EditsAfterTwoPairsChangeTheUnitsMeant)
{
    enum Op { Insert, Backspace, Delete, SelectCopy };
    struct Row {
        Op op;
        int32_t caret;
        int32_t selEnd;  // with SelectCopy: the selection [caret, selEnd)
        const char16_t* value;
        int32_t caretAfter;
    } rows[] = {
        // a \n b \n c d: display positions 0..6.
        {Insert, 5, 0, u"a\r\nb\r\ncXd", 6},
        {Insert, 4, 0, u"a\r\nb\r\nXcd", 5},
        {Insert, 3, 0, u"a\r\nbX\r\ncd", 4},
        {Backspace, 6, 0, u"a\r\nb\r\nc", 5},
        {Backspace, 4, 0, u"a\r\nbcd", 3},  // the pair goes whole
        {Delete, 3, 0, u"a\r\nbcd", 3},
        {Delete, 4, 0, u"a\r\nb\r\nd", 4},
        {SelectCopy, 2, 5, u"b\r\nc", 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.op << " at " << row.caret);
        FixedModel m;
        Prepare(m, 200, 100, 1);
        m.SetValue(Cy_XString(u"a\r\nb\r\ncd"), 0);
        m.SetSelect(row.caret, row.op == SelectCopy ? row.selEnd : row.caret);
        if (row.op == Insert)
            m.InsertText(u"X", 1);
        else if (row.op == Backspace)
            EXPECT_EQ(m.DeleteBackward(), 1);
        else if (row.op == Delete)
            EXPECT_EQ(m.DeleteForward(), 1);
        if (row.op == SelectCopy) {
            EXPECT_EQ(Text(m.GetSelectedString()), row.value);
            ASSERT_EQ(m.OnCopy(), 1);
            Cy_XString pasted;
            ASSERT_EQ(Cy_SystemUtil::GetClipboard(1, pasted), 0);
            EXPECT_EQ(Text(pasted), row.value);
        } else {
            EXPECT_EQ(Text(m.GetValue()), row.value);
        }
        EXPECT_EQ(m.GetCaretPos(), row.caretAfter);
    }
}

TEST_F(Cy_InputContextModel, InsertionLimitsAndModes)
{
    struct Row {
        const char16_t* value;
        int32_t maxLength;
        int32_t caret;
        int overwrite;
        const char16_t* insert;
        const char16_t* result;
        int32_t caretAfter;
    } rows[] = {
        {u"ab", 3, 2, 0, u"xyz", u"abx", 3},
        {u"abc", 3, 3, 0, u"x", u"abc", 3},
        {u"abcd", 3, 4, 0, u"x", u"abcd", 4},  // already longer: nothing
        {u"abc", 0, 0, 1, u"x", u"xbc", 0},    // the key handling moves on by one
        {u"ab", 3, 2, 0, u"\U0001F600", u"ab", 2},  // never half a pair
        {u"ab", 4, 2, 0, u"\U0001F600", u"ab\U0001F600", 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Cy_XString(row.result).ToUtf8String());
        FixedModel m;
        Prepare(m);
        m.SetValue(Cy_XString(row.value), 0);
        m.SetMaxLength(row.maxLength);
        m.SetInsertMode(!row.overwrite);
        m.SetSelect(row.caret, row.caret);
        m.InsertText(Cy_XString(row.insert));
        EXPECT_EQ(Text(m.GetValue()), row.result);
        EXPECT_EQ(m.GetCaretPos(), row.caretAfter);
    }
}

TEST_F(Cy_InputContextModel, DeletionAtTheEndsAndSelections)
{
    FixedModel m;
    Prepare(m);
    m.SetValue(Cy_XString(u"abc"), 0);
    m.SetSelect(0, 0);
    EXPECT_EQ(m.DeleteBackward(), 0);
    EXPECT_EQ(Text(m.GetValue()), u"abc");
    m.SetSelect(3, 3);
    EXPECT_EQ(m.DeleteForward(), 0);
    m.SetSelect(0, -1);
    int32_t s = -1, e = -1;
    m.GetSelect(s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 3);
    EXPECT_EQ(m.GetSelectSize(), 3);
    m.SetSelect(-4, 99);
    m.GetSelect(s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 3);
    m.SetReadOnly(1);
    EXPECT_EQ(m.DeleteForward(), 0);
    EXPECT_EQ(m.OnDelete(), 0);
    EXPECT_EQ(m.OnCut(), 1);  // copies only
    EXPECT_EQ(Text(m.GetValue()), u"abc");
    m.SetReadOnly(0);
    EXPECT_EQ(m.OnDelete(), 1);
    EXPECT_EQ(Text(m.GetValue()), u"");
    // A surrogate pair goes whole either way.
    m.SetValue(Cy_XString(u"a\U0001F600b"), 0);
    m.SetSelect(3, 3);
    EXPECT_EQ(m.DeleteBackward(), 1);
    EXPECT_EQ(Text(m.GetValue()), u"ab");
    // A password shows each unit of the pair as a star; the pair still goes
    // whole, and a caret left inside it by a new value moves out.
    m.SetPassword(1);
    m.SetValue(Cy_XString(u"a\U0001F600b"), 0);
    EXPECT_EQ(Text(m.GetDisplayText()), u"****");
    m.SetSelect(2, 2);
    EXPECT_EQ(m.GetCaretPos(), 3);
    EXPECT_EQ(m.DeleteBackward(), 1);
    EXPECT_EQ(Text(m.GetValue()), u"ab");
}

TEST_F(Cy_InputContextModel, PasteInOneLineJoinsLines)
{
    struct Row { int multiline; const char16_t* clip; const char16_t* value; } rows[] = {
        {0, u"x\r\ny\rz\nw \t\r\n", u"x y z w"},
        {1, u"x\r\ny", u"x\r\ny"},
    };
    for (const Row& row : rows) {
        FixedModel m;
        Prepare(m, 200, 100, row.multiline);
        ASSERT_EQ(Cy_SystemUtil::SetClipboard(1, Cy_XString(row.clip)), 0);
        EXPECT_EQ(m.OnPaste(), 1);
        EXPECT_EQ(Text(m.GetValue()), row.value);
    }
}

TEST_F(Cy_InputContextModel, TheNodeReceivesTheRecordMovedByTheScroll)
{
    Cy_PreRenderManager::GetManager()->Init();
    ASSERT_EQ(Cy_PreRenderManager::GetManager()->Start(), 0);
    FixedModel m;
    Prepare(m, 40, 100);
    m.SetValue(Cy_XString(u"abcdefgh"), 0);  // 80 px in 40: the caret at the end scrolls 40
    m.SetSelect(8, 8);
    m.Relayout(0);  // as the key handling does after moving the caret
    m.SetTextColor(Cy_Colorref::FromPixel(0xFF112233u));
    ASSERT_TRUE(node.WaitUntil(
        [](const Cy_InputDrawInfo& record, int) { return record.textColour.Pixel() == 0xFF112233u; }));
    const Cy_InputDrawInfo got = node.Received();
    EXPECT_EQ(Text(got.text), u"abcdefgh");
    EXPECT_EQ(got.textColour.Pixel(), 0xFF112233u);
    EXPECT_EQ(m.GetHScrollPos(), 40);
    ASSERT_EQ(got.lineRects.GetSize(), 1);
    EXPECT_EQ(got.lineRects[0].left, -40);
    EXPECT_EQ(got.lineRects[0].right, 40);
    ASSERT_EQ(got.lineStarts.GetSize(), 2);
    EXPECT_EQ(got.lineStarts[1], 8);
    EXPECT_EQ(got.textExtent, (Cy_Rect{-40, 0, 40, m.GetLineHeight()}));
    EXPECT_EQ(got.caretRect.left, 40);
}

}  // namespace
}  // namespace lumrt
