// The document: text, styles, lines and their values, undo (Document.h).
#include "lumcodeedit/buffer/Document.h"

#include "lumcodeedit/buffer/Utf8Text.h"

#include <algorithm>

namespace codeedit {

// Keeps five things in step through each edit: the text, one style byte per text byte, the line
// starts, and a marker mask and a lexer state per line. InsertText and DeleteRange move their
// positions to character starts, change the arrays through ApplyInsert or ApplyDelete, record the
// edit in undo_ and then tell the watchers. Undo and Redo run the recorded edits through the same
// two Apply methods, without recording them again. Those methods also update extent_, which says
// how far the styles reach and which range the edits since have made stale.
std::string Document::Range(int32_t start, int32_t end) const
{
    start = std::clamp(start, 0, Length());
    end = std::clamp(end, 0, Length());
    std::string out;
    if (end > start) {
        out.resize(end - start);
        text_.Copy(start, end - start, out.data());
    }
    return out;
}

// Returns the number of bytes written after clamping, so out needs room for at most end - start
// bytes and stays untouched when the range is empty.
int32_t Document::CopyRange(int32_t start, int32_t end, char* out) const
{
    start = std::clamp(start, 0, Length());
    end = std::clamp(end, 0, Length());
    if (end <= start)
        return 0;
    text_.Copy(start, end - start, out);
    return end - start;
}

// The count is cut to what lies after start, and the cut is not reported: a caller that may ask
// past the end has to work out the shorter length itself.
const char* Document::Contiguous(int32_t start, int32_t count)
{
    start = std::clamp(start, 0, Length());
    count = std::clamp(count, 0, Length() - start);
    return text_.Contiguous(start, count);
}

int Document::CharLength(int32_t position) const
{
    if (position < 0 || position >= Length())
        return 0;
    uint8_t next[3];
    // Near the end fewer than three following bytes exist: at position 8 of a 10-byte text only
    // one is passed on.
    const int available = std::min(3, Length() - position - 1);
    for (int i = 0; i < available; ++i)
        next[i] = static_cast<uint8_t>(text_.At(position + 1 + i));
    return Utf8SequenceLength(static_cast<uint8_t>(text_.At(position)), next, available);
}

// Moves a position inside a character back to its lead byte. With a three-byte character at 4 to
// 6, position 6 skips the continuation byte at 5, finds the lead at 4 and returns 4, as 3 > 2.
// Position 7 finds the same lead three back, but 3 > 3 fails, so 7 stays. Three steps are enough
// because a UTF-8 sequence has at most four bytes.
int32_t Document::CharStart(int32_t position) const
{
    position = std::clamp(position, 0, Length());
    // A lead byte never sits inside another well-formed sequence, so the
    // first non-continuation byte behind decides.
    for (int32_t back = 1; back <= 3 && position - back >= 0; ++back) {
        const auto byte = static_cast<uint8_t>(text_.At(position - back));
        if ((byte & 0xC0) == 0x80)
            continue;
        if (CharLength(position - back) > back)
            return position - back;
        break;
    }
    return position;
}

int32_t Document::NextCharPosition(int32_t position) const
{
    position = CharStart(position);
    return position >= Length() ? Length() : position + CharLength(position);
}

int32_t Document::PrevCharPosition(int32_t position) const
{
    position = std::clamp(position, 0, Length());
    // The byte before a character start belongs to the previous character, possibly as its last
    // continuation byte, so CharStart finishes the step back.
    return position == 0 ? 0 : CharStart(position - 1);
}

int32_t Document::LineStart(int32_t line) const
{
    if (line <= 0)
        return 0;
    if (line >= LineCount())
        return Length();
    return lines_.Start(line);
}

int32_t Document::LineEnd(int32_t line) const
{
    if (line >= LineCount() - 1)
        return Length();
    int32_t end = LineStart(line + 1) - 1;
    if (end > LineStart(line) && text_.At(end - 1) == '\r')
        --end;
    return end;
}

int32_t Document::LineFromPosition(int32_t position) const
{
    return lines_.LineOf(std::clamp(position, 0, Length()));
}

bool Document::InsertText(int32_t position, std::string_view text, bool mayMerge)
{
    if (position < 0 || position > Length())
        return false;
    position = CharStart(position);
    // Taken before undo_ records the edit, since recording can change the answer and NotifyChange
    // compares the two.
    const bool wasModified = IsModified();
    if (!ApplyInsert(position, text, false))
        return false;
    // Recorded only once the text is in, so a refused insert leaves no step that undo would try to
    // take out.
    undo_.Record(UndoAction::Kind::Insert, position, text, mayMerge);
    DocumentChange change;
    change.kind = DocumentChange::Kind::Insert;
    change.position = position;
    change.length = static_cast<int32_t>(text.size());
    change.line = LineFromPosition(position);
    change.linesAdded = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
    NotifyChange(change, wasModified);
    return true;
}

bool Document::DeleteRange(int32_t position, int32_t length, bool mayMerge)
{
    // Written as a subtraction because position + length could overflow.
    if (position < 0 || length < 0 || position > Length() - length)
        return false;
    const int32_t start = CharStart(position);
    // Both ends move back to character starts. With a three-byte character at 4 to 6, deleting one
    // byte at 4 gives 4 to 4 and removes nothing, yet succeeds; deleting two bytes at 5 gives 4 to
    // 7 and removes the whole character.
    const int32_t end = CharStart(position + length);
    if (end <= start)
        return true;
    const bool wasModified = IsModified();
    // Copied before the erase, because both the undo record and the count of lost line ends need
    // the bytes.
    const std::string removed = Range(start, end);
    DocumentChange change;
    change.kind = DocumentChange::Kind::Delete;
    change.position = start;
    change.length = end - start;
    change.line = LineFromPosition(start);
    change.linesAdded = -static_cast<int32_t>(std::count(removed.begin(), removed.end(), '\n'));
    ApplyDelete(start, end - start, false);
    undo_.Record(UndoAction::Kind::Delete, start, removed, mayMerge);
    NotifyChange(change, wasModified);
    return true;
}

bool Document::SetText(std::string_view text)
{
    // Checked before the old text is deleted, so a text that is too long leaves the document as it
    // was.
    if (text.size() > static_cast<size_t>(kMaxLength))
        return false;
    undo_.Seal();
    BeginUndoGroup();
    DeleteRange(0, Length());
    const bool inserted = InsertText(0, text);
    EndUndoGroup();
    // The new text counts as unmodified, although the two edits before it may already have told
    // the watchers otherwise.
    SetSavePoint();
    return inserted;
}

bool Document::ApplyInsert(int32_t position, std::string_view text, bool byUndo)
{
    (void)byUndo;
    // Tested before anything is touched, so a refusal changes none of the arrays.
    if (text.size() > static_cast<size_t>(kMaxLength - Length()))
        return false;
    if (text.empty())
        return true;
    const auto length = static_cast<int32_t>(text.size());
    const int32_t line = lines_.LineOf(position);
    const bool atLineStart = position == LineStart(line);
    text_.Insert(position, text.data(), length);
    styles_.Insert(position, nullptr, length, 0);
    lines_.Shift(line, length);
    std::vector<int32_t> starts;
    for (int32_t i = 0; i < length; ++i)
        if (text[i] == '\n')
            starts.push_back(position + i + 1);
    if (!starts.empty()) {
        const auto count = static_cast<int32_t>(starts.size());
        lines_.InsertAfter(line, starts.data(), count);
        // Text put at a line's start pushes the line, with its markers,
        // down; the line-end states follow the line ends they belong to.
        markers_.insert(markers_.begin() + line + (atLineStart ? 0 : 1), count, 0u);
        // The old state ends up at line + count, where the old line end now is; the new lines
        // before it begin with a copy of it.
        const int32_t state = lineStates_[line];
        lineStates_.insert(lineStates_.begin() + line, count, state);
    }
    ExtentAfterInsert(position, length, !starts.empty());
    return true;
}

bool Document::ApplyDelete(int32_t position, int32_t length, bool byUndo)
{
    (void)byUndo;
    // Both line numbers must be read while lines_ still holds the starts from before the delete.
    const int32_t first = lines_.LineOf(position);
    const int32_t last = lines_.LineOf(position + length);
    const bool atLineStart = position == LineStart(first);
    text_.Erase(position, length);
    styles_.Erase(position, length);
    if (last > first) {
        lines_.Remove(first + 1, last - first);
        // The line that survives is the one whose text is left: the last
        // when the delete began at a line's start, else the first.
        const int32_t dropFrom = atLineStart ? first : first + 1;
        for (int32_t line = dropFrom; line < dropFrom + last - first; ++line)
            if (markers_[line] != 0)
                for (DocumentWatcher* watcher : std::vector<DocumentWatcher*>(watchers_))
                    watcher->MarkersDropped(line, markers_[line]);
        markers_.erase(markers_.begin() + dropFrom, markers_.begin() + dropFrom + (last - first));
        // Unlike the markers, the states dropped are those of first to last - 1, whose line ends
        // were deleted; the joined line keeps the end, and so the state, of last.
        lineStates_.erase(lineStates_.begin() + first, lineStates_.begin() + last);
    }
    lines_.Shift(first, -length);
    ExtentAfterDelete(position, length, last > first);
    return true;
}

// Whether an edit at position can change styles already given: one before
// the styled end, or right at it when that lies inside a line (a lexer
// looks ahead within its line, "var" becoming "varx").
bool Document::TouchesStyled(int32_t position) const
{
    const int32_t end = extent_.styledEnd;
    return position < end || (position == end && end > 0 && text_.At(end - 1) != '\n');
}

void Document::ExtentAfterInsert(int32_t position, int32_t length, bool lineEnds)
{
    StyleExtent& e = extent_;
    if (!TouchesStyled(position))
        return;
    // The inserted bytes count as styled although their style is still 0; the dirty range is what
    // marks them for lexing.
    e.styledEnd += length;
    if (!e.dirty) {
        e.dirty = true;
        e.dirtyFrom = position;
        e.dirtyTo = position + length;
        e.dirtyGrowth = length;
        e.dirtyLines = lineEnds;
        return;
    }
    e.dirtyGrowth += length;
    e.dirtyLines = e.dirtyLines || lineEnds;
    // With 10 to 12 dirty, inserting 3 bytes at 5 moves dirtyTo to 15 and lowers dirtyFrom to 5.
    // dirtyFrom needs no shift of its own, since one behind the insert is replaced by position
    // anyway.
    if (e.dirtyTo > position)
        e.dirtyTo += length;
    e.dirtyFrom = std::min(e.dirtyFrom, position);
    e.dirtyTo = std::max(e.dirtyTo, position + length);
}

void Document::ExtentAfterDelete(int32_t position, int32_t length, bool lineEnds)
{
    StyleExtent& e = extent_;
    if (!TouchesStyled(position))
        return;
    // Maps a place from before the delete to after it; places inside the deleted bytes fall
    // together at position. With 10 to 20 dirty, deleting 8 to 12 leaves 8 to 16.
    const auto shift = [&](int32_t at) {
        return at <= position ? at : at >= position + length ? at - length : position;
    };
    e.styledEnd = shift(e.styledEnd);
    if (!e.dirty) {
        e.dirty = true;
        // The range is empty but dirty is set, because the text joined here may lex differently.
        e.dirtyFrom = e.dirtyTo = position;
        e.dirtyGrowth = -length;
        e.dirtyLines = lineEnds;
        return;
    }
    e.dirtyGrowth -= length;
    e.dirtyLines = e.dirtyLines || lineEnds;
    e.dirtyFrom = std::min(shift(e.dirtyFrom), position);
    e.dirtyTo = std::max(shift(e.dirtyTo), position);
}

// Returns the caret place after the last edit: behind text put in, or where text was taken out; -1
// if the step holds no edits.
int32_t Document::ApplyStep(const std::vector<const UndoAction*>& step, bool undoing)
{
    int32_t caret = -1;
    for (const UndoAction* action : step) {
        // Undoing turns each action round: a recorded insert is deleted and a recorded delete is
        // inserted.
        const bool insert = (action->kind == UndoAction::Kind::Insert) != undoing;
        const auto size = static_cast<int32_t>(action->bytes.size());
        const bool wasModified = IsModified();
        DocumentChange change;
        change.position = action->position;
        change.length = size;
        change.line = LineFromPosition(action->position);
        change.byUndo = true;
        const auto lines = static_cast<int32_t>(std::count(action->bytes.begin(), action->bytes.end(), '\n'));
        if (insert) {
            change.kind = DocumentChange::Kind::Insert;
            change.linesAdded = lines;
            // Recorded positions already lie on character starts, so they are used as they are.
            ApplyInsert(action->position, action->bytes, true);
            caret = action->position + size;
        } else {
            change.kind = DocumentChange::Kind::Delete;
            change.linesAdded = -lines;
            ApplyDelete(action->position, size, true);
            caret = action->position;
        }
        NotifyChange(change, wasModified);
    }
    return caret;
}

int32_t Document::Undo()
{
    return RunStep(true);
}

int32_t Document::Redo()
{
    return RunStep(false);
}

// The modified flag moves with the undo point before the step's edits run,
// so it is reported once here rather than per edit.
int32_t Document::RunStep(bool undoing)
{
    const bool wasModified = IsModified();
    // Taking the step moves the undo point first, so a watcher that asks IsModified during the
    // step's edits gets the answer for the whole step.
    const int32_t caret = ApplyStep(undoing ? undo_.TakeUndoStep() : undo_.TakeRedoStep(), undoing);
    if (IsModified() != wasModified)
        for (DocumentWatcher* watcher : std::vector<DocumentWatcher*>(watchers_))
            watcher->ModifiedChanged(IsModified());
    return caret;
}

void Document::ClearUndo()
{
    undo_.Clear();
}

void Document::SetSavePoint()
{
    const bool wasModified = IsModified();
    undo_.SetSavePoint();
    if (wasModified)
        for (DocumentWatcher* watcher : std::vector<DocumentWatcher*>(watchers_))
            watcher->ModifiedChanged(false);
}

void Document::NotifyChange(const DocumentChange& change, bool wasModified)
{
    // A watcher may remove itself while it hears of the change.
    const std::vector<DocumentWatcher*> watchers(watchers_);
    // Both loops use the same copy: a watcher that removes itself here can still get
    // ModifiedChanged below, so it must stay alive until this method returns.
    for (DocumentWatcher* watcher : watchers)
        watcher->DocumentChanged(change);
    if (!change.byUndo && IsModified() != wasModified)
        for (DocumentWatcher* watcher : watchers)
            watcher->ModifiedChanged(IsModified());
}

void Document::CopyStyles(int32_t start, int32_t end, uint8_t* out) const
{
    start = std::clamp(start, 0, Length());
    end = std::clamp(end, 0, Length());
    if (end > start)
        styles_.Copy(start, end - start, out);
}

// Writes styles only: extent_ is left alone, so a caller that lexes has to update it as well. A
// count past the end is cut.
void Document::SetStyles(int32_t start, int32_t count, const uint8_t* styles)
{
    if (start < 0 || count <= 0 || start >= Length())
        return;
    styles_.Write(start, std::min(count, Length() - start), styles);
}

void Document::SetStyleRange(int32_t start, int32_t end, uint8_t style)
{
    start = std::clamp(start, 0, Length());
    end = std::clamp(end, 0, Length());
    for (int32_t i = start; i < end; ++i)
        styles_.Set(i, style);
}

int32_t Document::LineState(int32_t line) const
{
    return line >= 0 && line < LineCount() ? lineStates_[line] : 0;
}

void Document::SetLineState(int32_t line, int32_t state)
{
    if (line >= 0 && line < LineCount())
        lineStates_[line] = state;
}

uint32_t Document::MarkerMask(int32_t line) const
{
    return line >= 0 && line < LineCount() ? markers_[line] : 0;
}

bool Document::AddMarker(int32_t line, int32_t marker)
{
    // A marker is one bit of the line's 32-bit mask, marker 3 being the value 8; a shift by 32 or
    // more would be undefined.
    if (line < 0 || line >= LineCount() || marker < 0 || marker >= 32)
        return false;
    markers_[line] |= 1u << marker;
    return true;
}

bool Document::DeleteMarker(int32_t line, int32_t marker)
{
    if (line < 0 || line >= LineCount() || marker < 0 || marker >= 32)
        return false;
    markers_[line] &= ~(1u << marker);
    return true;
}

void Document::DeleteMarkerEverywhere(int32_t marker)
{
    if (marker < 0 || marker >= 32)
        return;
    for (uint32_t& mask : markers_)
        mask &= ~(1u << marker);
}

// The search includes start itself and stops at the first line that has any of the mask's bits, so
// a mask of 0 finds nothing and gives -1.
int32_t Document::FindMarker(int32_t start, uint32_t mask, bool backwards) const
{
    if (backwards) {
        for (int32_t line = std::min(start, LineCount() - 1); line >= 0; --line)
            if (markers_[line] & mask)
                return line;
    } else {
        for (int32_t line = std::max(start, 0); line < LineCount(); ++line)
            if (markers_[line] & mask)
                return line;
    }
    return -1;
}

void Document::AddWatcher(DocumentWatcher* watcher)
{
    // Null is ignored, and a watcher added twice is kept once, so it hears each change once.
    if (watcher && std::find(watchers_.begin(), watchers_.end(), watcher) == watchers_.end())
        watchers_.push_back(watcher);
}

void Document::RemoveWatcher(DocumentWatcher* watcher)
{
    std::erase(watchers_, watcher);
}

} // namespace codeedit
