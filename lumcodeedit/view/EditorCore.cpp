// The core's text, selection, undo, marker and notification roads (see
// EditorCore_p.h); drawing is EditorPaint.cpp, input EditorInput.cpp, the
// raw messages EditorMessages.cpp.
#include "view/EditorCore_p.h"

#include "lumcodeedit/buffer/Utf8Text.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcodeedit/search/TextSearch.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Caret.h"

#include <algorithm>

namespace codeedit {

// Registers the core as the document's watcher, so text changes come back through DocumentChanged
// whichever method made them. The window is held by reference and must outlive the core.
EditorCore::EditorCore(CWnd& window) : window_(window)
{
    doc_.AddWatcher(this);
    styler_.SetLexer(doc_, kLexerNone);
}

EditorCore::~EditorCore()
{
    // Done in the body because doc_ is a member and is destroyed only after the body has run.
    doc_.RemoveWatcher(this);
}

// The gate for user edits: it beeps when it refuses, so callers test for an empty selection first
// where there would be nothing to do.
bool EditorCore::Editable()
{
    if (!readOnly)
        return true;
    MessageBeep(MB_OK);
    return false;
}

// Scopes nest. UserNewLine opens one and ReplaceSelection a second, so the depth goes 1, 2, 1, 0
// and one 2007 goes out at 0. The flag is cleared before UpdateUi so that a change the parent
// makes while being notified can set it again.
void EditorCore::EndChange()
{
    if (--changeDepth_ == 0 && uiPending_) {
        uiPending_ = false;
        UpdateUi();
    }
}

std::string EditorCore::EndOfLine() const
{
    // The document's own line ends: those of its first line.
    if (doc_.LineCount() > 1 && doc_.LineStart(1) - doc_.LineEnd(0) == 2)
        return "\r\n";
    if (doc_.LineCount() > 1 && doc_.CharAt(doc_.LineEnd(0)) == '\r')
        return "\r";
    return "\n";
}

// A character outside the basic plane can arrive as two messages. For D83D then DE00 the first
// call stores D83D and returns an empty string; the second joins both and returns four bytes.
std::string EditorCore::Utf8FromUnits(std::u16string_view units)
{
    std::u16string whole;
    if (pendingHigh_ != 0) {
        whole.push_back(pendingHigh_);
        pendingHigh_ = 0;
    }
    whole.append(units);
    // A high surrogate at the end waits for the low one of the next message.
    if (!whole.empty() && whole.back() >= 0xD800 && whole.back() <= 0xDBFF) {
        pendingHigh_ = whole.back();
        whole.pop_back();
    }
    return Utf16ToUtf8(whole);
}

// ---- the owner's edits ----

void EditorCore::SetText(std::string_view text)
{
    ChangeScope scope(*this);
    doc_.SetText(text);
    // The old offsets mean nothing in the new text, so caret, scrolling, measured width and braces
    // all start again before the scroll bars are updated from them.
    caret_ = anchor_ = 0;
    topLine_ = 0;
    xOffset_ = 0;
    widestLine_ = 0;
    braceA_ = braceB_ = -1;
    UpdateScrollBars();
    Invalidate();
    uiPending_ = true;
}

void EditorCore::AppendText(std::string_view text)
{
    ChangeScope scope(*this);
    // Read before the insert, because DocumentChanged leaves a caret standing exactly at the
    // insertion point in front of the new text. A message window follows its end only if the caret
    // was there already.
    const bool caretAtEnd = caret_ == doc_.Length() && anchor_ == caret_;
    doc_.InsertText(doc_.Length(), text);
    if (messageWindow && caretAtEnd) {
        caret_ = anchor_ = doc_.Length();
        EnsureCaretVisible();
    }
}

void EditorCore::InsertAt(int32_t position, std::string_view text)
{
    ChangeScope scope(*this);
    // CharStart moves an offset inside a multi-byte character back to its first byte, so the
    // insert cannot split it.
    doc_.InsertText(doc_.CharStart(std::clamp(position, 0, doc_.Length())), text);
}

void EditorCore::ReplaceSelection(std::string_view text)
{
    ChangeScope scope(*this);
    const int32_t start = SelStart();
    // The group makes the delete and the insert one undo step.
    doc_.BeginUndoGroup();
    if (SelEnd() > start)
        doc_.DeleteRange(start, SelEnd() - start);
    const int32_t before = doc_.Length();
    doc_.InsertText(start, text);
    doc_.EndUndoGroup();
    // The caret moves by what the document really grew, not by the size of the argument. Replacing
    // 5 to 8 with two bytes puts it at 7; an insert that adds nothing leaves it at 5.
    caret_ = anchor_ = start + (doc_.Length() - before);
    EnsureCaretVisible();
    uiPending_ = true;
}

// ---- user edits ----

bool EditorCore::UserTyped(std::u16string_view units)
{
    if (!Editable())
        return false;
    const std::string bytes = Utf8FromUnits(units);
    // Half a surrogate pair is being held back. The input still counts as taken.
    if (bytes.empty())
        return true;
    ChangeScope scope(*this);
    // A UTF-8 character has at most four bytes, so more than that is several characters. A
    // selection or overwrite mode pairs a delete with the insert, and these must be undone
    // together.
    const bool several = bytes.size() > 4 || SelEnd() > SelStart() || overwrite;
    if (several)
        doc_.BeginUndoGroup();
    // Goes character by character because the owner gets one 2001 for each, with the caret already
    // behind it. Only the first can find a selection to replace, unless the owner makes a new one
    // while being notified.
    for (size_t at = 0; at < bytes.size();) {
        int length = 0;
        const char32_t code = Utf8Decode(std::string_view(bytes).substr(at), &length);
        const std::string_view one(bytes.data() + at, static_cast<size_t>(length));
        at += static_cast<size_t>(length);
        if (SelEnd() > SelStart()) {
            doc_.DeleteRange(SelStart(), SelEnd() - SelStart());
        } else if (overwrite) {
            // Overwriting stops at the line's end, so typing there adds to the line and keeps its
            // break.
            const int32_t lineEnd = doc_.LineEnd(doc_.LineFromPosition(caret_));
            if (caret_ < lineEnd)
                doc_.DeleteRange(caret_, doc_.NextCharPosition(caret_) - caret_, true);
        }
        // Read after the deletes above, since DocumentChanged has moved the caret to the start of
        // what was removed.
        const int32_t position = caret_;
        // Leaves the loop rather than the function, so that the undo group is still closed below.
        if (!doc_.InsertText(position, one, true))
            break;
        caret_ = anchor_ = position + length;
        CodeEditNotify record;
        record.position = caret_;
        record.ch = static_cast<int32_t>(code);
        Notify(kNotifyCharAdded, record);
    }
    if (several)
        doc_.EndUndoGroup();
    EnsureCaretVisible();
    uiPending_ = true;
    return true;
}

// Answers false only for read-only. At either end of the text nothing is removed, but the key
// counts as handled. A CR LF pair goes as one unit in both directions.
bool EditorCore::UserDelete(bool forward)
{
    if (!Editable())
        return false;
    ChangeScope scope(*this);
    if (SelEnd() > SelStart()) {
        const int32_t start = SelStart();
        doc_.DeleteRange(start, SelEnd() - start);
        caret_ = anchor_ = start;
    } else if (forward) {
        if (caret_ >= doc_.Length())
            return true;
        int32_t end = doc_.NextCharPosition(caret_);
        if (doc_.CharAt(caret_) == '\r' && doc_.CharAt(caret_ + 1) == '\n')
            end = caret_ + 2;
        doc_.DeleteRange(caret_, end - caret_, true);
    } else {
        if (caret_ <= 0)
            return true;
        int32_t start = doc_.PrevCharPosition(caret_);
        // With "a\r\n" and the caret at 3, start becomes 1 rather than 2, so no lone CR stays
        // behind.
        if (caret_ >= 2 && doc_.CharAt(caret_ - 2) == '\r' && doc_.CharAt(caret_ - 1) == '\n')
            start = caret_ - 2;
        doc_.DeleteRange(start, caret_ - start, true);
        caret_ = anchor_ = start;
    }
    EnsureCaretVisible();
    uiPending_ = true;
    return true;
}

bool EditorCore::UserNewLine()
{
    if (!Editable())
        return false;
    ChangeScope scope(*this);
    std::string text = EndOfLine();
    if (autoIndent) {
        // Copies the blanks of the line where the selection starts, but none past the selection
        // start: with four leading spaces and the caret after the second, two are copied. This
        // must come before ReplaceSelection changes the text.
        const int32_t lineStart = doc_.LineStart(doc_.LineFromPosition(SelStart()));
        int32_t end = lineStart;
        while (end < SelStart() && (doc_.CharAt(end) == ' ' || doc_.CharAt(end) == '\t'))
            ++end;
        text += doc_.Range(lineStart, end);
    }
    // Sealing before and after keeps the line break out of the undo steps of the typing around it.
    doc_.SealUndoStep();
    ReplaceSelection(text);
    doc_.SealUndoStep();
    CodeEditNotify record;
    record.position = caret_;
    // The owner hears '\n' once, whichever line end was inserted.
    record.ch = '\n';
    Notify(kNotifyCharAdded, record);
    return true;
}

bool EditorCore::UserTab()
{
    if (!Editable())
        return false;
    if (useTabs) {
        ReplaceSelection("\t");
        return true;
    }
    // At least 1, because the width is a divisor in the next line.
    const int indent = indentWidth > 0 ? indentWidth : std::max(1, tabWidth);
    // Fills up to the next indent stop: at column 6 with a width of 4 it inserts 4 - 2 = 2 spaces,
    // at column 8 a full 4.
    ReplaceSelection(std::string(static_cast<size_t>(indent - CaretColumn() % indent), ' '));
    return true;
}

void EditorCore::Undo()
{
    if (!Editable())
        return;
    ChangeScope scope(*this);
    const int32_t at = doc_.Undo();
    // A negative answer gives no position to go to, so the caret stays where it is.
    if (at >= 0) {
        caret_ = anchor_ = std::clamp(at, 0, doc_.Length());
        EnsureCaretVisible();
    }
}

void EditorCore::Redo()
{
    if (!Editable())
        return;
    ChangeScope scope(*this);
    const int32_t at = doc_.Redo();
    if (at >= 0) {
        caret_ = anchor_ = std::clamp(at, 0, doc_.Length());
        EnsureCaretVisible();
    }
}

void EditorCore::Clear()
{
    if (SelEnd() > SelStart() && Editable())
        ReplaceSelection({});
}

void EditorCore::Cut()
{
    // Copy comes last and its result decides: a failed copy removes nothing, and a read-only
    // control does not reach the copy at all.
    if (SelEnd() > SelStart() && Editable() && Copy())
        ReplaceSelection({});
}

// ---- caret and selection ----

void EditorCore::KeepCaretInText()
{
    caret_ = doc_.CharStart(std::clamp(caret_, 0, doc_.Length()));
    anchor_ = doc_.CharStart(std::clamp(anchor_, 0, doc_.Length()));
}

void EditorCore::SetSelection(int32_t anchor, int32_t caret, bool scroll)
{
    ChangeScope scope(*this);
    // A negative position stands for the end of the text, so anchor 0 with caret -1 selects
    // everything.
    anchor_ = anchor < 0 ? doc_.Length() : anchor;
    caret_ = caret < 0 ? doc_.Length() : caret;
    KeepCaretInText();
    // Typing after the caret was placed starts an undo step of its own.
    doc_.SealUndoStep();
    braceA_ = braceB_ = -1;
    if (scroll)
        EnsureCaretVisible();
    Invalidate();
    uiPending_ = true;
}

void EditorCore::MoveCaret(int32_t position, bool extend)
{
    position = doc_.CharStart(std::clamp(position, 0, doc_.Length()));
    if (selectionMode_ == kSelectLines && extend) {
        // Whole lines from the anchor's line to the caret's.
        const int32_t anchorLine = doc_.LineFromPosition(anchor_);
        const int32_t caretLine = doc_.LineFromPosition(position);
        if (caretLine >= anchorLine) {
            SetSelection(doc_.LineStart(anchorLine), doc_.LineStart(caretLine + 1));
        } else {
            SetSelection(doc_.LineStart(anchorLine + 1), doc_.LineStart(caretLine));
        }
        return;
    }
    SetSelection(extend ? anchor_ : position, position);
}

void EditorCore::SetSelectionMode(int mode)
{
    selectionMode_ = mode == kSelectLines ? kSelectLines : kSelectStream;
    if (selectionMode_ == kSelectLines) {
        const int32_t first = doc_.LineFromPosition(SelStart());
        int32_t last = doc_.LineFromPosition(SelEnd());
        // A selection that ends at the very start of a line does not take that line in. The last >
        // first test keeps an empty selection at a line start on its own line.
        if (last > first && SelEnd() == doc_.LineStart(last))
            --last;
        SetSelection(doc_.LineStart(first), doc_.LineStart(last + 1));
    }
}

// Counts characters, not bytes or screen columns: a tab counts as one, and so does a two-byte
// letter.
int EditorCore::CaretColumn() const
{
    int column = 0;
    for (int32_t at = doc_.LineStart(doc_.LineFromPosition(caret_)); at < caret_; at = doc_.NextCharPosition(at))
        ++column;
    return column;
}

// ---- scrolling ----

int EditorCore::LinesOnScreen()
{
    CRect client;
    window_.GetClientRect(&client);
    // Counts whole rows only: 100 pixels at a line height of 16 give 6. Callers that need the
    // partly visible row as well add one. The minimum of 1 keeps pages and scroll limits usable in
    // a tiny window.
    return std::max(1, client.Height() / LineHeight());
}

void EditorCore::ScrollTo(int32_t line, int x)
{
    // The last page stays full: 100 lines with 30 on screen allow a top line of at most 70.
    const int32_t lastTop = std::max(0, doc_.LineCount() - LinesOnScreen());
    line = std::clamp(line, 0, lastTop);
    x = std::clamp(x, 0, kMaxLineWidth);
    // Without a real move there is no repaint and no 2007.
    if (line == topLine_ && x == xOffset_)
        return;
    topLine_ = line;
    xOffset_ = x;
    UpdateScrollBars();
    Invalidate();
    UpdateUi();
}

void EditorCore::EnsureCaretVisible()
{
    if (window_.m_hWnd == nullptr)
        return;
    const int32_t line = doc_.LineFromPosition(caret_);
    const int rows = LinesOnScreen();
    int32_t top = topLine_;
    if (line < top)
        top = line;
    else if (line >= top + rows)
        top = line - rows + 1;
    CRect client;
    window_.GetClientRect(&client);
    const int width = std::max(1, client.Width() - TextLeft());
    CClientDC dc(&window_);
    const int x = XOfPosition(dc, caret_);
    int left = xOffset_;
    // Sideways it goes a quarter of the width further, so that typing at the edge does not scroll
    // at every character. With width 400, x 500 and caret width 1, left goes from 0 to 201.
    if (x < left)
        left = std::max(0, x - width / 4);
    else if (x + caretWidth > left + width)
        left = x + caretWidth - width + width / 4;
    // Raised before ScrollTo, whose scroll bar update reads it.
    widestLine_ = std::max(widestLine_, x + caretWidth);
    ScrollTo(top, left);
}

void EditorCore::UpdateScrollBars()
{
    if (window_.m_hWnd == nullptr)
        return;
    SCROLLINFO vertical{};
    vertical.cbSize = sizeof(vertical);
    vertical.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    vertical.nMin = 0;
    // The range is inclusive, hence the -1. Windows lets the thumb reach nMax - nPage + 1, here 99
    // - 30 + 1 = 70 for 100 lines, which agrees with ScrollTo's limit.
    vertical.nMax = std::max(0, doc_.LineCount() - 1);
    vertical.nPage = static_cast<UINT>(LinesOnScreen());
    vertical.nPos = topLine_;
    window_.SetScrollInfo(SB_VERT, &vertical, TRUE);
    CRect client;
    window_.GetClientRect(&client);
    SCROLLINFO horizontal = vertical;
    horizontal.nMax = std::max(widestLine_, 1);
    horizontal.nPage = static_cast<UINT>(std::max(1, client.Width() - TextLeft()));
    horizontal.nPos = xOffset_;
    window_.SetScrollInfo(SB_HORZ, &horizontal, TRUE);
}

void EditorCore::RefreshHorizontalRange()
{
    // The widest of the lines on screen, measured to the bounded width.
    CClientDC dc(&window_);
    std::vector<LinePiece> pieces;
    const int32_t last = std::min(doc_.LineCount(), topLine_ + LinesOnScreen() + 1);
    int widest = 0;
    for (int32_t line = topLine_; line < last; ++line) {
        LayOut(dc, line, kMaxLineWidth, &pieces);
        if (!pieces.empty())
            widest = std::max(widest, pieces.back().x + pieces.back().width);
    }
    // Assigned, not raised, so the range can shrink again after a long line has gone or scrolled
    // away.
    widestLine_ = widest;
    UpdateScrollBars();
}

// ---- look ----

void EditorCore::SetDrawing(bool draw)
{
    drawing_ = draw;
    if (draw) {
        widestLine_ = 0;
        UpdateScrollBars();
        // Invalidate and InvalidateLine do nothing while drawing is off, so everything missed
        // meanwhile is repainted here.
        Invalidate();
    }
}

void EditorCore::Restyle()
{
    doc_.InvalidateStyles();
    // The new look may change text widths, so the measured width no longer holds.
    widestLine_ = 0;
    UpdateScrollBars();
    Invalidate();
}

void EditorCore::SetLexer(int32_t lexer)
{
    styler_.SetLexer(doc_, lexer);
    // The stored lists are handed over again because the owner sends them once and may change the
    // lexer afterwards.
    for (int list = 0; list < Lexer::kKeywordLists; ++list)
        if (!keywords_[static_cast<size_t>(list)].empty())
            styler_.SetKeywords(doc_, list, keywords_[static_cast<size_t>(list)]);
    Invalidate();
}

void EditorCore::SetKeywords(int list, std::string_view words)
{
    if (list < 0 || list >= Lexer::kKeywordLists)
        return;
    // Keeps its own copy, at most 1048576 bytes, for SetLexer to hand on later.
    keywords_[static_cast<size_t>(list)].assign(words.substr(0, std::min<size_t>(words.size(), 1 << 20)));
    styler_.SetKeywords(doc_, list, keywords_[static_cast<size_t>(list)]);
    Invalidate();
}

// ---- markers ----

void EditorCore::AddMarker(int32_t line, int32_t marker)
{
    if (doc_.AddMarker(line, marker))
        InvalidateLine(line);
}

void EditorCore::DeleteMarker(int32_t line, int32_t marker)
{
    if (doc_.DeleteMarker(line, marker))
        InvalidateLine(line);
}

void EditorCore::InvalidateLine(int32_t line)
{
    if (window_.m_hWnd == nullptr || !drawing_)
        return;
    CRect client;
    window_.GetClientRect(&client);
    const int height = LineHeight();
    CRect row(0, (line - topLine_) * height, client.right, (line - topLine_ + 1) * height);
    if (row.bottom > 0 && row.top < client.bottom)
        window_.InvalidateRect(&row, FALSE);
}

void EditorCore::Invalidate()
{
    if (window_.m_hWnd != nullptr && drawing_)
        window_.Invalidate(FALSE);
}

// ---- notifications ----

LRESULT EditorCore::Notify(UINT code, CodeEditNotify& record)
{
    HWND parent = window_.m_hWnd != nullptr ? ::GetParent(window_.m_hWnd) : nullptr;
    // Without a parent the record keeps the caller's defaults, so a query's preset answer stands.
    if (parent == nullptr)
        return 0;
    record.hdr.hwndFrom = window_.m_hWnd;
    record.hdr.idFrom = static_cast<UINT_PTR>(window_.GetDlgCtrlID());
    record.hdr.code = code;
    // SendMessage returns only after the parent has handled the record, so it can live on the
    // caller's stack and carry answers back.
    return ::SendMessageW(parent, WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

LRESULT EditorCore::Notify(UINT code)
{
    CodeEditNotify record;
    record.position = caret_;
    return Notify(code, record);
}

void EditorCore::SendOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND owner = window_.m_hWnd != nullptr ? ::GetParent(window_.m_hWnd) : nullptr;
    // A hosted control's direct parent is only a host, so the message goes one window further up
    // if there is one. The cast is unchecked: window_ must be a CLumcodeedit.
    if (owner != nullptr && static_cast<CLumcodeedit&>(window_).m_bHosted && ::GetParent(owner) != nullptr)
        owner = ::GetParent(owner);
    if (owner != nullptr)
        ::SendMessageW(owner, message, wParam, lParam);
}

void EditorCore::UpdateUi()
{
    if (changeDepth_ > 0) {
        uiPending_ = true;
        return;
    }
    if (window_.m_hWnd == nullptr)
        return;
    if (focused) {
        // The input method's window follows the caret.
        const CPoint at = CaretPoint();
        SetCaretPos(at.x, at.y);
    }
    Notify(kNotifyUpdateUi);
    Notify(kNotifyBraceFollowUp);
}

void EditorCore::HighlightBraces()
{
    int32_t a = -1;
    int32_t b = -1;
    // The brace before the caret, else the one after it.
    for (int32_t at : {caret_ - 1, caret_}) {
        if (at < 0 || at >= doc_.Length())
            continue;
        const char c = doc_.CharAt(at);
        if (std::string_view("()[]{}").find(c) == std::string_view::npos)
            continue;
        // Styling the whole text is left until a brace has been found, so other caret moves do not
        // pay for it.
        styler_.EnsureStyled(doc_, doc_.Length());
        a = at;
        // For "f(x)" with the caret at 2, a is 1 and b is 3.
        b = MatchingBrace(doc_, at);
        break;
    }
    if (a != braceA_ || b != braceB_) {
        braceA_ = a;
        braceB_ = b;
        Invalidate();
    }
}

void EditorCore::DocumentChanged(const DocumentChange& change)
{
    // Keeps a position on the same text. An insert exactly at the position does not move it, so
    // inserting methods place the caret themselves. Deleting 10 to 15 turns 20 into 15 and 12 into
    // 10, and leaves 5 alone.
    auto shift = [&](int32_t& position) {
        if (change.kind == DocumentChange::Kind::Insert) {
            if (position > change.position)
                position += change.length;
        } else if (position >= change.position + change.length) {
            position -= change.length;
        } else if (position > change.position) {
            position = change.position;
        }
    };
    shift(caret_);
    shift(anchor_);
    braceA_ = braceB_ = -1;
    if (change.linesAdded != 0) {
        topLine_ = std::clamp(topLine_, 0, std::max(0, doc_.LineCount() - 1));
        UpdateScrollBars();
        if (window_.m_hWnd != nullptr && drawing_) {
            CRect client;
            window_.GetClientRect(&client);
            // When the line count changes, everything from the changed line down shifts, so the
            // repaint reaches the window's bottom. A change above the top line starts at 0.
            client.top = std::max(0, (change.line - topLine_) * LineHeight());
            window_.InvalidateRect(&client, FALSE);
        }
    } else {
        InvalidateLine(change.line);
    }
    CodeEditNotify record;
    record.position = change.position;
    record.length = change.length;
    record.linesAdded = change.linesAdded;
    record.line = change.line;
    record.modificationType = change.kind == DocumentChange::Kind::Insert ? kModInsertText : kModDeleteText;
    if (change.byUndo)
        record.modificationType |= kModUndo;
    // Sent after caret and top line are adjusted, so an owner that asks for them during this call
    // gets current values.
    Notify(kNotifyModified, record);
    // The marks are byte ranges of the text before the change and would now cover other
    // characters.
    if (!unavailable.empty()) {
        unavailable.clear();
        Invalidate();
    }
    // Setting the same timer again restarts it, so the 500 ms count from the last edit.
    AvailabilityDue();
    uiPending_ = true;
    // A change made directly on the document, outside any scope, has no EndChange to report it.
    if (changeDepth_ == 0) {
        uiPending_ = false;
        UpdateUi();
    }
}

void EditorCore::MarkersDropped(int32_t line, uint32_t mask)
{
    // The breakpoint message carries the line in lParam; the bookmark message only says that
    // something changed.
    if ((mask & kBreakpointMask) != 0)
        SendOwner(kOwnerBreakpointLine, 0, line);
    if ((mask & codeedit::MarkerMask(kMarkerBookmark)) != 0)
        SendOwner(kOwnerBookmarksChanged, 0, 0);
}

}  // namespace codeedit
