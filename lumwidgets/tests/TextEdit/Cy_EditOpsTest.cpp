// The edit operations: insertion over a selection made either way, the
// deletions of one character (CR LF as one, characters of three bytes, a
// password Edit's hidden characters), the text-change events with the
// texts their infos publish, the length limit, cuts that never split a
// character, and the word a double click selects.
#include "tests/TextEdit/Cy_EditOpsFixture.h"

#include <string>

namespace {

#define GA "\xEA\xB0\x80"  // U+AC00, three bytes

using EditOpsTest = EditOpsFixture;

TEST_F(EditOpsTest, InsertTextReplacesTheSelectionEitherWay)
{
    const struct {
        int anchor, end;
    } rows[] = {{1, 3}, {3, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.anchor) + "-" + std::to_string(row.end));
        Bind(CY_EDITKIND_EDIT, "abcd");
        context->SetSelect(row.anchor, row.end);
        EXPECT_EQ(context->InsertText(Cy_XString("xy")), 0);
        EXPECT_EQ(Display(), "axyd");
        EXPECT_EQ(Value(), "axyd");
        EXPECT_EQ(Caret(), 3);
        int three[3] = {};
        context->GetSelect(three);
        EXPECT_EQ(three[0], 3);
        EXPECT_EQ(three[1], 3);
        ASSERT_EQ(UndoCount(), 1);
        const auto* record = context->GetUndoList()->GetNewest();
        EXPECT_EQ(Text(record->inserted), "xy");
        EXPECT_EQ(Text(record->removed), "bc");
        EXPECT_EQ(record->start, 1);
        EXPECT_EQ(record->end, 3);
    }
    // Nothing to insert: no change, no record.
    Bind(CY_EDITKIND_EDIT, "ab");
    EXPECT_EQ(context->InsertText(Cy_XString()), 0);
    EXPECT_EQ(Display(), "ab");
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(EditOpsTest, DeleteCharRemovesOneCharacter)
{
    const struct {
        uint32_t kind;
        int password;
        const char* value;
        int caret, backspace;
        const char* value2;
        const char* display2;
        int caret2, removed;
    } rows[] = {
        {CY_EDITKIND_TEXTAREA, 0, "ab\r\ncd", 4, 1, "abcd", "abcd", 2, 2},     // CR LF as one
        {CY_EDITKIND_TEXTAREA, 0, "ab\r\ncd", 2, 0, "abcd", "abcd", 2, 2},
        {CY_EDITKIND_EDIT, 0, "a" GA "b", 1, 0, "ab", "ab", 1, 3},             // delete before three bytes
        {CY_EDITKIND_EDIT, 0, "a" GA "b", 4, 1, "ab", "ab", 1, 3},
        {CY_EDITKIND_EDIT, 0, "abc", 0, 1, "abc", "abc", 0, 0},                 // nothing before
        {CY_EDITKIND_EDIT, 0, "abc", 3, 0, "abc", "abc", 3, 0},                 // nothing after
        {CY_EDITKIND_EDIT, 0, "a\rb\nc", 4, 1, "a\rbc", "a\rbc", 3, 1},        // a lone LF is its own character
        // The display of "*"s cannot tell characters apart: the value does.
        {CY_EDITKIND_EDIT, 1, "a" GA, 4, 1, "a", "*", 1, 3},
        {CY_EDITKIND_EDIT, 1, GA "b", 0, 0, "b", "*", 0, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.value) + " at " + std::to_string(row.caret));
        context = new Cy_RecordingEditContext;
        Set(Cy_EditProp::Password, row.password);
        Bind(row.kind, row.value);
        context->SetCaretPos(row.caret);
        EXPECT_EQ(context->DeleteChar(row.backspace), row.removed);
        EXPECT_EQ(Value(), row.value2);
        EXPECT_EQ(Display(), row.display2);
        EXPECT_EQ(Caret(), row.caret2);
        EXPECT_EQ(UndoCount(), row.removed ? 1 : 0);
        EXPECT_EQ(context->IsChanged(), row.removed ? 1 : 0);
        EXPECT_EQ(context->GetRemovedText().GetLength(), row.removed);
    }
}

TEST_F(EditOpsTest, EditsNeverSplitACharacter)
{
    // Selection ends inside the three-byte character round up to its end.
    Bind(CY_EDITKIND_EDIT, GA "b");
    context->SetSelect(0, 1);
    EXPECT_EQ(context->DeleteSelectedText(), 3);
    EXPECT_EQ(Display(), "b");

    Bind(CY_EDITKIND_EDIT, "a" GA "b");
    context->SetSelect(2, 4);  // from inside the character to its end: empty
    EXPECT_EQ(context->InsertText(Cy_XString("x")), 0);
    EXPECT_EQ(Display(), "a" GA "xb");
    EXPECT_EQ(Caret(), 5);

    Bind(CY_EDITKIND_EDIT, "a" GA "b");
    EXPECT_EQ(context->ReplaceRange(Cy_XString(), 1, 2, 2), 1);  // from its end: the b
    EXPECT_EQ(Display(), "a" GA);
    EXPECT_EQ(context->ReplaceRange(Cy_XString(), 1, 1, 1), 1);  // one byte of it: all of it
    EXPECT_EQ(Display(), "a");
    EXPECT_EQ(context->ReplaceRange(Cy_XString(), 9, 1, 1), 0);  // nothing at the end
    context->SetCaretPos(1);
    EXPECT_EQ(context->ReplaceRange(Cy_XString(), 9, -4, 0), 1);  // a huge count stops at the end
    EXPECT_EQ(Display(), "");
    EXPECT_EQ(Caret(), 0);  // the caret the text no longer reaches is cut back
}

TEST_F(EditOpsTest, ReplaceRangeFiresTheTextChangeEvents)
{
    // A password Edit: ontextchange carries the value, ontextchanged the
    // display.
    Set(Cy_EditProp::Password, 1);
    Bind(CY_EDITKIND_EDIT, "ab");
    context->handled = {99044, 99047};
    EXPECT_EQ(context->ReplaceRange(Cy_XString("x"), 1, 2, 1), 1);
    EXPECT_EQ(Value(), "ax");
    EXPECT_EQ(Display(), "**");
    ASSERT_EQ(context->fired.size(), 2u);
    EXPECT_EQ(context->fired[0].id, 99044);
    EXPECT_EQ(context->fired[0].pretext, "ab");
    EXPECT_EQ(context->fired[0].posttext, "ax");
    EXPECT_EQ(context->fired[1].id, 99047);
    EXPECT_EQ(context->fired[1].pretext, "ab");
    EXPECT_EQ(context->fired[1].posttext, "**");

    // A handler that answers false keeps the change and stops ontextchanged.
    context->fired.clear();
    context->textChangeAnswer = 0;
    EXPECT_EQ(context->ReplaceRange(Cy_XString("y"), 0, 0, 0), 1);
    EXPECT_EQ(Value(), "yax");
    ASSERT_EQ(context->fired.size(), 1u);
    EXPECT_EQ(context->fired[0].id, 99044);

    // Only an event with a handler fires.
    context->fired.clear();
    context->handled = {99047};
    EXPECT_EQ(context->ReplaceRange(Cy_XString(), 1, 0, 0), 1);
    ASSERT_EQ(context->fired.size(), 1u);
    EXPECT_EQ(context->fired[0].id, 99047);
    EXPECT_EQ(context->fired[0].posttext, "**");
}

// A handler may keep an info: it goes on reading the texts of its own
// firing, though the next one fills the record again.
TEST_F(EditOpsTest, KeptTextChangeInfosReadTheirOwnFiring)
{
    Bind(CY_EDITKIND_EDIT, "ab");
    context->handled = {99044, 99047};
    (void)context->ReplaceRange(Cy_XString("x"), 0, 1, 1);
    (void)context->ReplaceRange(Cy_XString("y"), 0, 0, 0);
    ASSERT_EQ(context->kept.size(), 4u);
    const std::pair<int, const char*> rows[] = {
        {99044, "ab>axb"}, {99047, "ab>axb"}, {99044, "axb>yaxb"}, {99047, "axb>yaxb"}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto texts = Cy_RecordingEditContext::TextsOf(rows[i].first, context->kept[i].Get());
        EXPECT_EQ(texts.pretext + ">" + texts.posttext, rows[i].second);
    }
}

TEST_F(EditOpsTest, APasteDuringACompositionGoesByThePasteMode)
{
    const struct {
        int mode;
        const char* display;
        const char* value;
        int caret, active, records;
    } rows[] = {
        {2, "ax" GA "b", "axb", 5, 1, 1},          // before, kept: the caret stays after it
        {3, "a" GA "xb", "axb", 4, 1, 1},          // after, kept
        {4, "ax" GA "b", "ax" GA "b", 2, 0, 2},    // before, committed first
        {5, "a" GA "xb", "a" GA "xb", 5, 0, 2},    // after, committed first
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        Bind(CY_EDITKIND_EDIT, "ab");
        context->SetCaretPos(1);
        (void)context->InputText(Cy_XString(GA), 0);  // shown, not committed
        auto& composite = context->GetCompositeContext();
        composite.active = 1;
        composite.length = composite.plainLength = 3;
        composite.pasteMode = row.mode;
        EXPECT_EQ(context->DeleteCharChecked(1), 0);  // the keyboard's deletions wait
        EXPECT_EQ(context->InsertText(Cy_XString("x")), 0);
        EXPECT_EQ(Display(), row.display);
        EXPECT_EQ(Value(), row.value);
        EXPECT_EQ(Caret(), row.caret);
        EXPECT_EQ(composite.active, row.active);
        EXPECT_EQ(UndoCount(), row.records);
    }
}

TEST_F(EditOpsTest, InsertTextLimitedKeepsTheMaximum)
{
    Set(Cy_EditProp::MaxLength, 3);
    Bind(CY_EDITKIND_EDIT, "abc");
    context->SetCaretPos(3);
    EXPECT_EQ(context->InsertTextLimited(Cy_XString("d")), 1);
    EXPECT_EQ(Display(), "abc");
    EXPECT_EQ(UndoCount(), 0);

    Bind(CY_EDITKIND_EDIT, "a");
    context->SetCaretPos(1);
    EXPECT_EQ(context->InsertTextLimited(Cy_XString("xyz")), 1);
    EXPECT_EQ(Display(), "axy");
    EXPECT_EQ(Caret(), 3);
    Bind(CY_EDITKIND_EDIT, "");
    EXPECT_EQ(context->InsertTextLimited(Cy_XString("x")), 0);
    EXPECT_EQ(Display(), "x");
}

TEST_F(EditOpsTest, WordBoundsTakeTheBlanksAfterTheWordButTheLast)
{
    const struct {
        const char* text;
        int pos, start, end;
    } rows[] = {
        {"abc  def", 1, 0, 4},
        {"abc  def", 5, 5, 8},   // just after a blank
        {"abc  def", 3, 0, 3},   // on a blank
        {"abc def", 0, 0, 3},    // a single blank is not taken
        {"ab\r\ncd", 5, 4, 6},   // the line start bounds it
        {"ab\r\ncd", 1, 0, 2},   // the CR ends it
        {"a\tb", 0, 0, 1},
        {"abc", 9, 0, 3},        // past the text
        {"", 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " at " + std::to_string(row.pos));
        Bind(CY_EDITKIND_TEXTAREA, row.text);
        int start = -1, end = -1;
        context->GetWordBounds(row.pos, start, end);
        EXPECT_EQ(start, row.start);
        EXPECT_EQ(end, row.end);
    }
}

}  // namespace
