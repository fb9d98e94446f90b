// The editor searches over CLumcodeedit's find members; positions are the
// editor's byte offsets.
#include "lumide/rename/model/RenameEditorSearch.h"

#include "lumide/rename/model/RenamePatterns.h"
#include "lumcodeedit/view/CLumcodeedit.h"

#include <algorithm>

namespace lumide::rename {

namespace {

Cy_XString LineText(CLumcodeedit& editor, int line)
{
    // Line numbers here count from 1, while GetLine counts from 0.
    const std::string text = editor.GetLine(line - 1).ToUtf8();
    return Cy_XString(text.c_str(), int(text.size()));
}

// Whether the occurrence at pos counts for its kind.
bool Counts(CLumcodeedit& editor, int pos, int kind)
{
    // A prefix hit must not be the tail of a longer prefix: "svc::" inside "mysvc::" is dropped
    // when "y" is a prefix byte. Tag patterns, and a hit at the very start of the text, need no
    // such test.
    if (kind != kPrefixRename || pos <= 0)
        return true;
    const std::u16string before = editor.GetRange(pos - 1, pos).str();
    // A character outside ASCII counts as a boundary; testing that first keeps the cast to char
    // from cutting a wider value down to some other byte.
    return before.size() != 1 || before[0] >= 0x80 || !IsPrefixByte(char(before[0]));
}

// The first counting occurrence at or after start, or -1.
int NextOccurrence(CLumcodeedit& editor, const CString& pattern, int start, int kind)
{
    // A rejected hit is passed by one byte only, so an occurrence that starts inside it is still
    // found.
    int pos = editor.FindNext(pattern, start, kRenameFindFlags);
    while (pos >= 0 && !Counts(editor, pos, kind))
        pos = editor.FindNext(pattern, pos + 1, kRenameFindFlags);
    return pos;
}

} // namespace

void SearchEditorPrefix(CLumcodeedit& editor, const Cy_XString& oldId, const EditorHitSink& sink)
{
    const CString pattern = CString::FromUtf8(RenamePatternOf(kPrefixRename, kOpeningTag, oldId).GetString());
    int pos = editor.FindTextW(pattern, kRenameFindFlags);
    if (pos >= 0 && !Counts(editor, pos, kPrefixRename))
        pos = NextOccurrence(editor, pattern, pos + 1, kPrefixRename);
    while (pos >= 0) {
        // The line number is read from the current position, so the caret has to move first. The
        // search therefore leaves the caret at the last hit.
        editor.SetCurrentPos(pos);
        const int line = editor.GetCurrentLineNumber();
        sink(line, -1, LineText(editor, line));
        pos = NextOccurrence(editor, pattern, pos + 1, kPrefixRename);
    }
}

void SearchEditorTags(CLumcodeedit& editor, const Cy_XString& oldId, const EditorHitSink& sink)
{
    const RenamePatterns patterns = MakeRenamePatterns(oldId);
    const CString opening = CString::FromUtf8(patterns.opening.GetString());
    const CString closing = CString::FromUtf8(patterns.closing.GetString());
    int tagForm = kOpeningTag;
    int pos = editor.FindTextW(opening, kRenameFindFlags);
    if (pos < 0) {
        tagForm = kClosingTag;
        pos = editor.FindTextW(closing, kRenameFindFlags);
    }
    while (pos >= 0) {
        editor.SetCurrentPos(pos);
        const int line = editor.GetCurrentLineNumber();
        sink(line, tagForm, LineText(editor, line));
        // Both forms are searched again from each hit and the nearer one is taken, which merges
        // them in text order: openings at 10 and 50 and a closing at 30 are reported as 10, 30,
        // 50. When neither is left, pos becomes -1 and the loop ends.
        const int nextOpening = editor.FindNext(opening, pos + 1, kRenameFindFlags);
        const int nextClosing = editor.FindNext(closing, pos + 1, kRenameFindFlags);
        if (nextOpening >= 0 && (nextClosing < 0 || nextOpening <= nextClosing)) {
            pos = nextOpening;
            tagForm = kOpeningTag;
        } else {
            pos = nextClosing;
            tagForm = kClosingTag;
        }
    }
}

int SelectOccurrenceOnLine(CLumcodeedit& editor, int line, const Cy_XString& pattern, int kind)
{
    // A recorded line can lie beyond the end of a text that has since become shorter.
    if (line < 1 || line > editor.GetLineCount())
        return -1;
    editor.GotoLine(line - 1);
    editor.EnsureCaretVisible();
    const int start = editor.GetPositionFromLine(line - 1);
    // The search does not stop at the line's end, so a hit on a later line is turned down by the
    // test below. The caret has moved to the line even then.
    const int pos = NextOccurrence(editor, CString::FromUtf8(pattern.GetString()), start, kind);
    if (pos < 0 || editor.GetLineFromPosition(pos) != line - 1)
        return -1;
    editor.SetSel(pos, pos + pattern.GetLength());
    return pos;
}

int ReplaceOccurrencesOnLine(CLumcodeedit& editor, const Cy_XString& pattern, const Cy_XString& replacement,
                             int kind)
{
    const CString wanted = CString::FromUtf8(pattern.GetString());
    const CString written = CString::FromUtf8(replacement.GetString());
    const int length = replacement.GetLength();
    // The caller must have selected an occurrence: its start is taken as the first hit without
    // another search, and its line bounds the loop.
    int start = editor.GetSelStart();
    const int line = editor.GetLineFromPosition(start);
    int replaced = 0;
    while (start >= 0) {
        editor.SetSel(start, start + pattern.GetLength());
        editor.ReplaceSel(written);
        ++replaced;
        // The new id is left selected without its "::", so "svc::" at 0 selects 0 to 3. For a tag
        // the first and last bytes are left out: "<btn " selects "btn", "</btn>" selects "/btn".
        if (kind == kPrefixRename)
            editor.SetSel(start, start + length - 2);
        else
            editor.SetSel(start + 1, start + length - 1);
        // Searching goes on behind the written text, so a new id that contains the old one is not
        // replaced again within this call.
        const int next = NextOccurrence(editor, wanted, start + length, kind);
        start = next >= 0 && editor.GetLineFromPosition(next) == line ? next : -1;
    }
    return replaced;
}

} // namespace lumide::rename
