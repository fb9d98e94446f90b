// The document's text, positions, lines, undo steps and save point, and its
// markers through edits.
#include "lumcodeedit/buffer/Document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DocumentTest {

using codeedit::Document;

// Records what the watchers hear.
struct Recorder : codeedit::DocumentWatcher {
    std::vector<std::pair<int32_t, uint32_t>> dropped;
    std::vector<bool> modified;
    int changes = 0;
    void DocumentChanged(const codeedit::DocumentChange&) override { ++changes; }
    void MarkersDropped(int32_t line, uint32_t mask) override { dropped.emplace_back(line, mask); }
    void ModifiedChanged(bool now) override { modified.push_back(now); }
};

void Type(Document& document, int32_t at, const std::string& text)
{
    for (char c : text)
        document.InsertText(at++, std::string(1, c), true);
}

TEST(CodeEditDocument, TextAndPositions)
{
    Document document;
    ASSERT_TRUE(document.SetText("\xEA\xB0\x80" "a"));  // "가a"
    EXPECT_EQ(document.Length(), 4);
    EXPECT_EQ(document.CharAt(3), 'a');
    EXPECT_EQ(document.LineFromPosition(3), 0);
    EXPECT_EQ(document.Range(0, 3), "\xEA\xB0\x80");
    ASSERT_TRUE(document.InsertText(3, "b"));
    EXPECT_EQ(document.Text(), "\xEA\xB0\x80" "ba");
    // A position inside a character moves to its start, for every road.
    for (int32_t inside : {1, 2}) {
        EXPECT_EQ(document.CharStart(inside), 0);
        EXPECT_EQ(document.NextCharPosition(inside), 3);
    }
    EXPECT_EQ(document.PrevCharPosition(3), 0);
    ASSERT_TRUE(document.InsertText(2, "x"));
    EXPECT_EQ(document.Text(), "x\xEA\xB0\x80" "ba");
    ASSERT_TRUE(document.DeleteRange(1, 2));  // ends inside: deletes nothing of the character
    EXPECT_EQ(document.Text(), "x\xEA\xB0\x80" "ba");
    EXPECT_FALSE(document.InsertText(99, "y"));
    EXPECT_FALSE(document.DeleteRange(3, 99));

    document.SetText("x\ny");
    EXPECT_EQ(document.LineCount(), 2);
    EXPECT_EQ(document.LineText(1), "y");
    EXPECT_EQ(document.LineStart(1), 2);
    EXPECT_EQ(document.LineEnd(0), 1);
}

TEST(CodeEditDocument, IllFormedBytesAreCharactersOfTheirOwn)
{
    // (text, position, start of its character, length of the character there)
    struct Row { std::string text; int32_t position, start, length; };
    const std::vector<Row> rows = {
        {"\xEA\xB0", 1, 1, 1},               // a cut sequence: two lone bytes
        {"\x80\x80", 1, 1, 1},               // lone continuation bytes
        {"\xC0\xAF", 1, 1, 1},               // overlong
        {"\xED\xA0\x80", 1, 1, 1},           // a surrogate
        {"\xF4\x90\x80\x80", 2, 2, 1},       // past U+10FFFF
        {"\xF0\x9F\x98\x80", 3, 0, 4},       // one 4-byte character
        {"\xE0\xA0\x80\x80", 3, 3, 1},       // a character, then a lone byte
    };
    for (const Row& row : rows) {
        Document document;
        document.SetText(row.text);
        EXPECT_EQ(document.CharStart(row.position), row.start) << row.position;
        EXPECT_EQ(document.CharLength(row.start), row.length) << row.position;
        EXPECT_EQ(document.Text(), row.text);  // kept as they are
    }
}

TEST(CodeEditDocument, UndoStepsAndSavePoint)
{
    Document document;
    Recorder recorder;
    document.AddWatcher(&recorder);
    Type(document, 0, "abc");
    EXPECT_TRUE(document.IsModified());
    document.SetSavePoint();
    EXPECT_FALSE(document.IsModified());
    Type(document, 3, "d");
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.Undo(), 3);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.Text(), "abc");
    // "abc" typed is one step.
    EXPECT_EQ(document.Undo(), 0);
    EXPECT_EQ(document.Text(), "");
    EXPECT_FALSE(document.CanUndo());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.Redo(), 3);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(recorder.modified, (std::vector<bool>{true, false, true, false, true, false}));

    document.ClearUndo();
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.CanRedo());
    EXPECT_FALSE(document.IsModified());

    // A new edit after undoing past the save point leaves it unreachable.
    Type(document, 3, "e");
    document.SetSavePoint();
    document.Undo();
    document.InsertText(0, "z");
    document.Undo();
    EXPECT_EQ(document.Text(), "abc");
    EXPECT_TRUE(document.IsModified());

    // A whole-text write leaves the document unmodified.
    document.SetText("new");
    EXPECT_FALSE(document.IsModified());
    document.RemoveWatcher(&recorder);
}

// An edit made while collection is off would leave every recorded
// position wrong; it drops the history rather than let undo corrupt text.
TEST(CodeEditDocument, AnUncollectedEditDropsTheHistory)
{
    Document document;
    document.SetText("abc");
    document.InsertText(3, "d");
    document.SetUndoCollection(false);
    document.InsertText(0, "xyz");
    document.SetUndoCollection(true);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(document.Undo(), -1);
    EXPECT_EQ(document.Text(), "xyzabcd");
    EXPECT_TRUE(document.IsModified());
    document.SetSavePoint();
    EXPECT_FALSE(document.IsModified());
}

TEST(CodeEditDocument, UndoMergesOnlyTyping)
{
    Document document;
    document.SetText("0123456789");
    // Backspaces and Deletes each merge; a jump, a plain edit or a group
    // starts another step.
    document.DeleteRange(5, 1, true);
    document.DeleteRange(4, 1, true);
    document.DeleteRange(4, 1, true);
    EXPECT_EQ(document.Text(), "0123789");
    document.InsertText(0, "x", true);   // elsewhere: a new step
    document.InsertText(1, "y");          // not typing: a new step
    document.BeginUndoGroup();
    document.InsertText(0, "(");
    document.InsertText(document.Length(), ")");
    document.EndUndoGroup();
    EXPECT_EQ(document.Text(), "(xy0123789)");
    const std::vector<std::string> after = {"xy0123789", "x0123789", "0123789", "0123456789"};
    for (const std::string& text : after) {
        document.Undo();
        EXPECT_EQ(document.Text(), text);
    }
    EXPECT_FALSE(document.IsModified());
}

// What the view hears of each edit: kind, position, length, line and the
// lines added or removed, for edits and for undo.
TEST(CodeEditDocument, ChangesAsTheWatchersHearThem)
{
    struct Log : codeedit::DocumentWatcher {
        std::vector<codeedit::DocumentChange> changes;
        void DocumentChanged(const codeedit::DocumentChange& change) override { changes.push_back(change); }
    } log;
    Document document;
    document.SetText("ab\ncd\n");
    document.AddWatcher(&log);
    document.InsertText(4, "x\ny\n");
    document.DeleteRange(1, 3);
    document.Undo();
    using Kind = codeedit::DocumentChange::Kind;
    struct Row { Kind kind; int32_t position, length, line, linesAdded; bool byUndo; };
    const std::vector<Row> rows = {
        {Kind::Insert, 4, 4, 1, 2, false},
        {Kind::Delete, 1, 3, 0, -1, false},
        {Kind::Insert, 1, 3, 0, 1, true},
    };
    ASSERT_EQ(log.changes.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const codeedit::DocumentChange& change = log.changes[i];
        EXPECT_EQ(change.kind, rows[i].kind) << i;
        EXPECT_EQ(change.position, rows[i].position) << i;
        EXPECT_EQ(change.length, rows[i].length) << i;
        EXPECT_EQ(change.line, rows[i].line) << i;
        EXPECT_EQ(change.linesAdded, rows[i].linesAdded) << i;
        EXPECT_EQ(change.byUndo, rows[i].byUndo) << i;
    }
    document.RemoveWatcher(&log);
}

TEST(CodeEditDocument, MarkersFollowTheirLines)
{
    Document document;
    Recorder recorder;
    document.AddWatcher(&recorder);
    document.SetText("0\n1\n2\n3\n4\n5\n6\n7\n");
    ASSERT_TRUE(document.AddMarker(4, 0));
    EXPECT_EQ(document.FindMarker(0, 1u, false), 4);
    EXPECT_EQ(document.FindMarker(7, 1u, true), 4);
    EXPECT_EQ(document.FindMarker(5, 1u, false), -1);
    // A line typed at the start of line 4 pushes the marker down; inside a
    // line it stays.
    document.InsertText(document.LineStart(4), "new\n");
    EXPECT_EQ(document.FindMarker(0, 1u, false), 5);
    document.InsertText(document.LineStart(5) + 1, "\n");
    EXPECT_EQ(document.FindMarker(0, 1u, false), 5);
    document.DeleteRange(document.LineStart(5) + 1, 1);
    EXPECT_EQ(document.FindMarker(0, 1u, false), 5);
    // Deleting the whole line drops its marker and says so.
    document.DeleteRange(document.LineStart(5), document.LineStart(6) - document.LineStart(5));
    EXPECT_EQ(document.FindMarker(0, ~0u, false), -1);
    EXPECT_EQ(recorder.dropped, (std::vector<std::pair<int32_t, uint32_t>>{{5, 1u}}));
    EXPECT_FALSE(document.AddMarker(99, 0));
    EXPECT_FALSE(document.AddMarker(0, 32));
    document.RemoveWatcher(&recorder);
}

} // namespace DocumentTest
