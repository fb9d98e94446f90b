// The document of one editor control: its UTF-8 bytes in a gap buffer, a
// style byte for each of them, the line starts, a marker mask and a lexer
// state for each line, and the undo history with the save point.
//
// Positions are byte offsets, 0..Length(). Every edit enters through
// InsertText or DeleteRange, which first move its ends out of any
// character (Utf8Text.h), so no position ever falls inside one. After each
// edit the watchers hear of it (the view repaints, scrolls and notifies its
// owner).
//
// Lines and their per-line values:
//   1. A line ends after "\n" or at the end of the text; a "\r" before
//      the "\n" belongs to the line end.
//   2. A marker belongs to the text of its line. Text inserted at the very
//      start of a line pushes the line's markers down with it; elsewhere the
//      new lines come after and carry none. A delete that removes whole
//      lines drops their markers and reports each dropped mask.
//   3. A lexer state is the state at the end of its line, so it follows the
//      line's end through edits: what the lexer needs to restart there.
//
// Styling extent, kept through edits for the incremental lexer
// (lexers/Styler.h): lines before the one holding dirtyFrom are styled; [dirtyFrom,
// dirtyTo) must be lexed again; [dirtyTo, styledEnd) still hold the styles
// they had, valid again once a re-lexed line ends in the state it ended in
// before; styledEnd and beyond are unstyled.
#pragma once

#include "lumcodeedit/buffer/GapBuffer.h"
#include "lumcodeedit/buffer/LineStarts.h"
#include "lumcodeedit/buffer/UndoHistory.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace codeedit {

// One edit as the watchers see it.
struct DocumentChange {
    enum class Kind : uint8_t { Insert, Delete };
    Kind kind = Kind::Insert;
    int32_t position = 0;
    int32_t length = 0;
    int32_t line = 0;          // the line of position
    int32_t linesAdded = 0;    // negative for lines removed
    bool byUndo = false;       // made by Undo or Redo
};

class DocumentWatcher {
public:
    virtual ~DocumentWatcher() = default;
    virtual void DocumentChanged(const DocumentChange& change) = 0;
    // A delete removed a line holding markers; line is its number before
    // the delete.
    virtual void MarkersDropped(int32_t line, uint32_t mask) { (void)line, (void)mask; }
    // The modified flag changed.
    virtual void ModifiedChanged(bool modified) { (void)modified; }
};

struct StyleExtent {
    int32_t dirtyFrom = 0;
    int32_t dirtyTo = 0;
    int32_t styledEnd = 0;
    bool dirty = false;
    // Since the extent became dirty: the bytes the edits added (less those
    // they removed), and whether any of them added or removed a line end.
    int32_t dirtyGrowth = 0;
    bool dirtyLines = false;
};

class Document {
public:
    // The longest text a document holds; longer edits are refused.
    static constexpr int32_t kMaxLength = 1 << 30;

    Document() = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Text.
    int32_t Length() const { return text_.Size(); }
    // The byte at position, 0 outside the text.
    char CharAt(int32_t position) const
    {
        return position >= 0 && position < Length() ? text_.At(position) : '\0';
    }
    // [start, end) clamped to the text; empty when end <= start.
    std::string Range(int32_t start, int32_t end) const;
    std::string Text() const { return Range(0, Length()); }
    // Copies [start, end) (clamped) into out, answering the bytes copied.
    int32_t CopyRange(int32_t start, int32_t end, char* out) const;
    // [start, start + count) as one run of bytes (moves the gap if needed);
    // valid until the next edit.
    const char* Contiguous(int32_t start, int32_t count);

    // Characters.
    // The start of the character holding position (position itself when it
    // starts one); clamped to the text.
    int32_t CharStart(int32_t position) const;
    // The position after the character starting at position (Length() at
    // the end); position before the character ending at position.
    int32_t NextCharPosition(int32_t position) const;
    int32_t PrevCharPosition(int32_t position) const;
    // The length of the character starting at position.
    int CharLength(int32_t position) const;

    // Lines (0-based).
    int32_t LineCount() const { return lines_.Count(); }
    // LineStart(LineCount()) is Length().
    int32_t LineStart(int32_t line) const;
    // The position of the line's end, before its line-end bytes.
    int32_t LineEnd(int32_t line) const;
    // The line holding position, clamped to the text.
    int32_t LineFromPosition(int32_t position) const;
    // The line's bytes with its line end.
    std::string LineText(int32_t line) const { return Range(LineStart(line), LineStart(line + 1)); }

    // Edits. Both snap their ends to characters, answer false (changing
    // nothing) for a range outside the text or a text past kMaxLength, and
    // record undo unless collection is off. mayMerge joins typing and
    // keyboard deletes into the step before (UndoHistory.h).
    bool InsertText(int32_t position, std::string_view text, bool mayMerge = false);
    bool DeleteRange(int32_t position, int32_t length, bool mayMerge = false);
    // The owner's whole-text write: one undoable step, then a save point.
    bool SetText(std::string_view text);

    // Undo. Undo and Redo answer where the caret goes (after text put back,
    // or where text was taken away), -1 when there was nothing.
    bool CanUndo() const { return undo_.CanUndo(); }
    bool CanRedo() const { return undo_.CanRedo(); }
    int32_t Undo();
    int32_t Redo();
    void BeginUndoGroup() { undo_.BeginGroup(); }
    void EndUndoGroup() { undo_.EndGroup(); }
    void SealUndoStep() { undo_.Seal(); }
    // Nothing undoes afterwards; a modified document stays modified.
    void ClearUndo();
    void SetUndoCollection(bool on) { undo_.SetCollecting(on); }
    void SetSavePoint();
    bool IsModified() const { return undo_.Modified(); }

    // Styles.
    uint8_t StyleAt(int32_t position) const
    {
        return position >= 0 && position < Length() ? styles_.At(position) : 0;
    }
    void CopyStyles(int32_t start, int32_t end, uint8_t* out) const;
    // Writes styles for [start, start + count), clipped to the text.
    void SetStyles(int32_t start, int32_t count, const uint8_t* styles);
    void SetStyleRange(int32_t start, int32_t end, uint8_t style);
    StyleExtent& Extent() { return extent_; }
    const StyleExtent& Extent() const { return extent_; }
    // Everything must be lexed again (a new lexer or keyword list).
    void InvalidateStyles() { extent_ = StyleExtent{}; }

    // Lexer state at the end of a line (0 for a line out of range).
    int32_t LineState(int32_t line) const;
    void SetLineState(int32_t line, int32_t state);

    // Markers.
    uint32_t MarkerMask(int32_t line) const;
    // Adds or removes marker number (0..31) on a line; false for a line or
    // number out of range.
    bool AddMarker(int32_t line, int32_t marker);
    bool DeleteMarker(int32_t line, int32_t marker);
    void DeleteMarkerEverywhere(int32_t marker);
    // The first line from start (going down, or up when backwards) whose
    // mask shares a bit with mask; -1 when none.
    int32_t FindMarker(int32_t start, uint32_t mask, bool backwards) const;

    void AddWatcher(DocumentWatcher* watcher);
    void RemoveWatcher(DocumentWatcher* watcher);

private:
    bool ApplyInsert(int32_t position, std::string_view text, bool byUndo);
    bool ApplyDelete(int32_t position, int32_t length, bool byUndo);
    int32_t ApplyStep(const std::vector<const UndoAction*>& step, bool undoing);
    int32_t RunStep(bool undoing);
    void InsertLines(int32_t position, std::string_view text, int32_t line);
    void RemoveLines(int32_t position, int32_t length, int32_t line);
    bool TouchesStyled(int32_t position) const;
    void ExtentAfterInsert(int32_t position, int32_t length, bool lineEnds);
    void ExtentAfterDelete(int32_t position, int32_t length, bool lineEnds);
    void NotifyChange(const DocumentChange& change, bool wasModified);

    GapBuffer<char> text_;
    GapBuffer<uint8_t> styles_;
    LineStarts lines_;
    std::vector<uint32_t> markers_ = std::vector<uint32_t>(1);
    std::vector<int32_t> lineStates_ = std::vector<int32_t>(1);
    UndoHistory undo_;
    StyleExtent extent_;
    std::vector<DocumentWatcher*> watchers_;
};

} // namespace codeedit
