// The "Edit" window class: single-line and multi-line text entry with
// selection, one step of undo, the clipboard, limits and the input
// filters of its styles.
//
// What changes the text, and what the parent hears (EN_UPDATE, then
// EN_CHANGE, by WM_COMMAND):
// 1. typing (WM_CHAR, WM_IME_CHAR), deleting, cutting, pasting, clearing
//    and undoing: refused while ES_READONLY; typing keeps the limit
//    (EN_MAXTEXT when it would pass it) and ES_NUMBER refuses non-digits;
// 2. EM_REPLACESEL: also while read-only, keeping the limit;
// 3. WM_SETTEXT: ignores the limit, clears the modified flag and the undo
//    step, puts the caret at the start; a single-line read-only edit
//    changes silently.
// User changes set the modified flag (EM_GETMODIFY).
#include "controlwindows/EditControl_p.h"

#include "controlwindows/ControlText_p.h"
#include "platform/window/Caret.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/WinMenu.h"

#include <algorithm>
#include <cstring>

namespace lummfc::controls {

namespace {

// The limit until EM_LIMITTEXT sets another; the two maxima below are what EM_LIMITTEXT with 0
// selects.
constexpr uint32_t kEditDefaultLimit = 30000;
constexpr uint32_t kEditSingleLineMax = 0x7FFFFFFE;
constexpr uint32_t kEditMultiLineMax = 0xFFFFFFFF;

// Only blanks and line breaks part words, so punctuation belongs to them: a double click on
// "foo,bar" selects all seven units.
bool IsEditWordChar(char16_t c) { return c != u' ' && c != u'\t' && c != u'\r' && c != u'\n'; }

// Reads the key state as of the message being handled, not of this moment, so a quick release of
// Shift or Ctrl does not change what a queued key means.
bool EditKeyHeld(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The rows of the edit's context menu; the ids are the messages each item
// sends the edit.
constexpr int kEditMenuId = 1;
// The first row is only a holder: ContextMenu shows its submenu. EM_SETSEL is the one item that
// needs parameters, so ContextMenu sends it apart from the others.
const MENUTABLEROW kEditMenuRows[] = {
    {MF_POPUP, 0, u"Edit"},
    {MF_STRING, WM_UNDO, u"&Undo"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, WM_CUT, u"Cu&t"},
    {MF_STRING, WM_COPY, u"&Copy"},
    {MF_STRING, WM_PASTE, u"&Paste"},
    {MF_STRING, WM_CLEAR, u"&Delete"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, EM_SETSEL, u"Select &All"},
};

// The menu table needs a module handle to be registered under, and the address of a static
// variable serves as one that nothing else can share. The table is registered on the first call,
// before the handle is given out.
HINSTANCE EditMenuModule()
{
    static char tag;
    static bool registered = [] {
        plat::RegisterMenuTable(reinterpret_cast<HINSTANCE>(&tag), kEditMenuId, kEditMenuRows,
                                static_cast<int>(std::size(kEditMenuRows)));
        return true;
    }();
    (void)registered;
    return reinterpret_cast<HINSTANCE>(&tag);
}

// Answers true also for an empty text; on false *text is left as it was. The text is copied out
// while the block is locked, as the pointer may not be used after that.
bool EditClipboardText(std::u16string* text)
{
    if (!OpenClipboard(nullptr))
        return false;
    bool found = false;
    if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
        SIZE_T bytes = GlobalSize(static_cast<HGLOBAL>(block));
        if (auto* units = static_cast<const char16_t*>(GlobalLock(static_cast<HGLOBAL>(block)))) {
            size_t count = bytes / sizeof(char16_t);
            size_t n = 0;
            // The block may be larger than its text and need not end with a zero, so both its size
            // and the first zero stop the scan.
            while (n < count && units[n] != 0)
                ++n;
            text->assign(units, n);
            GlobalUnlock(static_cast<HGLOBAL>(block));
            found = true;
        }
    }
    CloseClipboard();
    return found;
}

}  // namespace

// Runs inside WM_NCCREATE, when the window's style can already be read. ES_PASSWORD gets a mark
// only on a single-line edit.
EditControl::EditControl(HWND hwnd) : ControlBase(hwnd)
{
    DWORD style = Style();
    m_limit = kEditDefaultLimit;
    if ((style & ES_PASSWORD) && !(style & ES_MULTILINE))
        m_passwordChar = u'*';
}

// ---- Layout ----------------------------------------------------------------

int EditControl::Border() const { return FrameWidth(m_hwnd); }

// The width left for text: a client of 100 with a border of 2, margins of 1 and no scroll bar
// gives 94. At least 1, so that wrapping and scrolling have a positive width to work with in a
// tiny window.
int EditControl::AvailableWidth()
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    return std::max(1, static_cast<int>(client.right - client.left) - 2 * Border() - ChildScrollBarWidth(m_hwnd) -
                           m_leftMargin - m_rightMargin);
}

// Counts whole lines only: a height of 50 with a border of 2 and lines of 13 gives 46 / 13 = 3.
// TextHeight's result is above zero, so the division holds.
int EditControl::VisibleLines()
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    return std::max(1, (static_cast<int>(client.bottom - client.top) - 2 * Border()) / TextHeight(m_font));
}

// What the user sees of a line. A password yields one mark per unit, so positions in the shown
// text and in m_text match one to one. Code that measures or hit-tests must use this and not
// m_text, or the caret would stand at the widths of the hidden letters.
std::u16string EditControl::Shown(const Line& line) const
{
    if (Password())
        return std::u16string(static_cast<size_t>(line.length), m_passwordChar);
    return m_text.substr(static_cast<size_t>(line.start), static_cast<size_t>(line.length));
}

// The layout other methods build on, kept until m_linesValid is cleared or the available width
// changes, so a scroll bar that appears causes a new wrap by itself. Each entry holds the start,
// the length without the break, and where the text goes on: "ab\r\ncd" gives {0, 2, 4} and {4, 2,
// 6}. There is at least one line, even for empty text. References into the result last only until
// the next rebuild.
const std::vector<EditControl::Line>& EditControl::Lines()
{
    int width = AvailableWidth();
    if (m_linesValid && width == m_layoutWidth)
        return m_lines;
    m_lines.clear();
    m_layoutWidth = width;
    m_linesValid = true;
    if (!Multiline()) {
        m_lines.push_back({0, Length(), Length()});
        return m_lines;
    }
    // With horizontal scrolling a line may run past the edge, so only explicit breaks end it.
    bool wrap = !(Style() & (ES_AUTOHSCROLL | WS_HSCROLL));
    int start = 0;
    for (;;) {
        int end = start;
        while (end < Length() && m_text[end] != u'\r' && m_text[end] != u'\n')
            ++end;
        // CR LF is one break of two units; a lone CR or LF is a break of one.
        int brk = end;
        if (brk < Length())
            brk += (m_text[brk] == u'\r' && brk + 1 < Length() && m_text[brk + 1] == u'\n') ? 2 : 1;
        // Wrap a long line at the last space that fits, else at the last
        // unit that fits.
        int lineStart = start;
        // Each round takes at least one unit, since fit starts one past lineStart, so the loop
        // ends even when the width is less than a single letter.
        while (wrap && lineStart < end &&
               TextWidth(m_font, std::u16string_view(m_text).substr(lineStart, end - lineStart)) > width) {
            int fit = lineStart + 1;
            while (fit < end && TextWidth(m_font, std::u16string_view(m_text).substr(lineStart, fit + 1 - lineStart)) <= width)
                ++fit;
            int cut = fit;
            // The space stays at the end of the upper line. For "aaa bbb" with room for five equal
            // units, fit is 5 and the space at 3 makes cut 4: the lines are "aaa " and "bbb".
            for (int i = fit; i > lineStart; --i)
                if (m_text[i - 1] == u' ') {
                    cut = i;
                    break;
                }
            m_lines.push_back({lineStart, cut - lineStart, cut});
            lineStart = cut;
        }
        m_lines.push_back({lineStart, end - lineStart, brk});
        if (brk >= Length() && brk == end)
            break;
        start = brk;
        // A text that ends with a break gets an empty last line, so that the caret can stand below
        // the break: "ab\r\n" gives {0, 2, 4} and {4, 0, 4}.
        if (start >= Length()) {
            m_lines.push_back({start, 0, start});
            break;
        }
    }
    return m_lines;
}

// The line before the first one that starts past the index. An index inside a line break belongs
// to the line it ends, and one at a wrap point to the lower line. Indexes past the text give the
// last line.
int EditControl::LineOf(int index)
{
    const auto& lines = Lines();
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (index < lines[i + 1].start)
            return static_cast<int>(i);
    return static_cast<int>(lines.size()) - 1;
}

int EditControl::TextLeft() { return Border() + m_leftMargin; }

// The client x where the line's text begins, scrolling included. A line wider than the room starts
// at the left whatever its alignment, as the max keeps the offset from going negative. Centring 40
// pixels in 94 adds 27.
int EditControl::LineX(const Line& line)
{
    int width = TextWidth(m_font, Shown(line));
    int available = AvailableWidth();
    DWORD align = Style() & (ES_CENTER | ES_RIGHT);
    int x = TextLeft();
    if (align == ES_RIGHT)
        x += std::max(0, available - width);
    else if (align == ES_CENTER)
        x += std::max(0, (available - width) / 2);
    return x - m_scrollX;
}

// An index inside a line break gives the end of the line's text. The result may lie outside the
// client area when the place is scrolled away. The text before the index is measured as a shorter
// line through Shown, so that passwords measure their marks.
POINT EditControl::PosFromChar(int index)
{
    index = std::clamp(index, 0, Length());
    int lineIndex = LineOf(index);
    const Line& line = Lines()[static_cast<size_t>(lineIndex)];
    Line head{line.start, std::min(index, line.start + line.length) - line.start, 0};
    return POINT{LineX(line) + TextWidth(m_font, Shown(head)), Border() + (lineIndex - m_firstLine) * TextHeight(m_font)};
}

int EditControl::CharFromPos(int x, int y)
{
    const auto& lines = Lines();
    y -= Border();
    // A point above the text means the line before the first visible one. It needs its own case
    // because division rounds towards zero: -5 / 13 is 0 and would stay on the first visible line.
    // Points below run on to later lines, so a drag past either edge scrolls.
    int lineIndex = std::clamp(m_firstLine + (y < 0 ? -1 : y / TextHeight(m_font)), 0,
                               static_cast<int>(lines.size()) - 1);
    const Line& line = lines[static_cast<size_t>(lineIndex)];
    int left = LineX(line);
    std::u16string shown = Shown(line);
    // The nearest boundary between units.
    int best = 0;
    for (int i = 1; i <= line.length; ++i) {
        int here = left + TextWidth(m_font, std::u16string_view(shown).substr(0, static_cast<size_t>(i)));
        int before = left + TextWidth(m_font, std::u16string_view(shown).substr(0, static_cast<size_t>(i - 1)));
        // The middle of a unit decides: for one from 10 to 18, x = 14 already picks the boundary
        // after it. The result stays within the line's text and so never lands inside its break.
        if (x >= (before + here) / 2)
            best = i;
    }
    return line.start + best;
}

// Moves the view just far enough to show the caret's line, then places the system caret. Call it
// after a change of text, selection or layout; it does not repaint by itself.
void EditControl::ScrollCaret()
{
    if (Multiline()) {
        int line = LineOf(m_caret), visible = VisibleLines();
        if (line < m_firstLine)
            m_firstLine = line;
        else if (line >= m_firstLine + visible)
            m_firstLine = line - visible + 1;
    }
    if (Multiline() && !(Style() & (ES_AUTOHSCROLL | WS_HSCROLL))) {
        m_scrollX = 0;
    } else {
        const Line& line = Lines()[static_cast<size_t>(LineOf(m_caret))];
        Line head{line.start, m_caret - line.start, 0};
        int x = TextWidth(m_font, Shown(head));
        int available = AvailableWidth();
        // Jumps a third of the width beyond the caret, so that the view does not shift at each
        // typed unit. With 90 available, no scroll and the caret at 95, m_scrollX becomes 95 - 90
        // + 1 + 30 = 36.
        if (x < m_scrollX)
            m_scrollX = std::max(0, x - available / 3);
        else if (x > m_scrollX + available - 1)
            m_scrollX = x - available + 1 + available / 3;
        int whole = TextWidth(m_font, Shown(line));
        // Takes back scrolling that would leave empty room after the text. In the example above,
        // if the text is also 95 wide, only 59 pixels would be filled, so m_scrollX falls from 36
        // to 6; the one spare pixel holds the caret.
        if (m_scrollX > 0 && whole - m_scrollX < available)
            m_scrollX = std::max(0, whole - available + 1);
    }
    PlaceCaret();
}

// Must follow a change to m_text or to what Shown gives; otherwise Lines() keeps answering with
// positions of the old text, which may lie past the end of the new one.
void EditControl::Changed()
{
    m_linesValid = false;
    Redraw();
}

// ---- Editing ---------------------------------------------------------------

bool EditControl::Fits(std::u16string text)
{
    // Without automatic scrolling the text must fit what is shown.
    std::swap(m_text, text);
    // Lines() and Shown() read m_text, so the candidate stands in for it during the test, and the
    // lines kept from the real text must go first.
    m_linesValid = false;
    bool fits = true;
    if (Multiline()) {
        // A multi-line edit that can scroll vertically takes any number of lines; a single-line
        // one with ES_AUTOHSCROLL takes any width.
        if (!(Style() & (ES_AUTOVSCROLL | WS_VSCROLL)))
            fits = static_cast<int>(Lines().size()) <= VisibleLines();
    } else if (!(Style() & ES_AUTOHSCROLL)) {
        fits = TextWidth(m_font, Shown(Lines()[0])) <= AvailableWidth();
    }
    // The real text returns and the trial's lines are dropped; kept, they would describe a text
    // that may be refused.
    std::swap(m_text, text);
    m_linesValid = false;
    return fits;
}

// The path that typing, deleting, cutting, pasting and EM_REPLACESEL share: it puts text in place
// of the selection. False means that nothing changed or that the control went away during
// EN_MAXTEXT. After true the control may be gone as well, since the parent runs code in EN_UPDATE
// and EN_CHANGE; a caller that goes on must test Alive() first.
bool EditControl::Replace(std::u16string_view text, bool honourLimit, Op op, bool notify)
{
    std::u16string insert(text);
    // A single-line edit takes only what precedes the first break: "one\r\ntwo" inserts "one".
    if (!Multiline()) {
        size_t cut = insert.find_first_of(u"\r\n");
        if (cut != std::u16string::npos)
            insert.resize(cut);
    }
    DWORD style = Style();
    for (char16_t& c : insert) {
        // Only the ASCII letters change case; other letters go in as they are.
        if ((style & ES_UPPERCASE) && c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - 0x20);
        else if ((style & ES_LOWERCASE) && c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c + 0x20);
    }
    int start = SelStart(), end = SelEnd();
    bool refusedSome = false;
    if (honourLimit) {
        // The selection is about to go, so it does not count. With a limit of 10, 8 units of text
        // and 2 selected, kept is 6 and an insertion of 7 is cut to 4. WM_SETTEXT may have put in
        // more than the limit, hence the test of kept >= m_limit: the unsigned difference would
        // wrap round.
        uint64_t kept = static_cast<uint64_t>(Length() - (end - start));
        if (kept + insert.size() > m_limit) {
            insert.resize(kept >= m_limit ? 0 : static_cast<size_t>(m_limit - kept));
            refusedSome = true;
        }
    }
    std::u16string next = m_text;
    next.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), insert);
    // Text that does not fit the window is dropped whole, not cut. What can remain is the removal
    // of the selection, if the rest then fits; else the text stays as it was.
    if (honourLimit && !Fits(next)) {
        refusedSome = true;
        insert.clear();
        next = m_text;
        next.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
        if (end == start || !Fits(next))
            next = m_text;
    }
    // The parent hears of the refusal before the text changes, and the members may be used
    // afterwards only if the control still lives.
    if (refusedSome && !Notify(EN_MAXTEXT))
        return false;
    // A replacement by the same text leaves selection, undo step and modified flag alone and sends
    // no EN_UPDATE or EN_CHANGE.
    if (next == m_text)
        return false;
    // A run of the same operation shares one undo step: after typing "abc" in a row, one undo
    // takes back all three letters. Cuts, pastes and the like (Op::kOther) each start a step of
    // their own.
    if (op == Op::kNone || op != m_lastOp || op == Op::kOther) {
        m_undoText = m_text;
        m_undoAnchor = m_anchor;
        m_undoCaret = m_caret;
        m_canUndo = true;
    }
    m_lastOp = op;
    m_text = std::move(next);
    m_anchor = m_caret = start + static_cast<int>(insert.size());
    m_modified = true;
    Changed();
    ScrollCaret();
    // The state is complete before the parent is told, as its handler may read or change the text.
    // EN_CHANGE follows only if the control survived EN_UPDATE.
    if (notify && Notify(EN_UPDATE))
        Notify(EN_CHANGE);
    return true;
}

// An anchor of -1 drops the selection and leaves the caret where it is. Any other value outside
// the text means its end, so (0, -1) selects everything, and (2, 99) in a text of 5 selects from 2
// to 5. The two ends are not sorted: the caret may stand before the anchor, which extending a
// selection backwards relies on.
void EditControl::SetSel(int anchor, int caret)
{
    if (anchor == -1) {
        anchor = caret = m_caret;
    } else {
        int length = Length();
        anchor = anchor < 0 || anchor > length ? length : anchor;
        caret = caret < 0 || caret > length ? length : caret;
    }
    if (anchor == m_anchor && caret == m_caret)
        return;
    m_anchor = anchor;
    m_caret = caret;
    // Moving the caret ends a run of typing or deleting, so the next edit saves its own undo step.
    m_lastOp = Op::kNone;
    Redraw();
}

// The digit filter sits here, so it applies to typed characters only; pasted text goes straight to
// Replace.
void EditControl::TypeChar(char16_t c)
{
    if (ReadOnly()) {
        RefuseBeep();
        return;
    }
    if ((Style() & ES_NUMBER) && !(c >= u'0' && c <= u'9')) {
        RefuseBeep();
        return;
    }
    char16_t units[1] = {c};
    Replace(std::u16string_view(units, 1), true, Op::kTyping);
}

// With no selection, the anchor is first moved over the neighbouring unit, so that Replace has
// something to remove. CR LF goes as a pair, or half a break would stay behind. The limit is not
// applied, so a text longer than allowed can still be shortened.
void EditControl::Delete(bool forward)
{
    if (ReadOnly())
        return;
    if (m_anchor == m_caret) {
        if (forward) {
            if (m_caret >= Length())
                return;
            int step = (m_text[m_caret] == u'\r' && m_caret + 1 < Length() && m_text[m_caret + 1] == u'\n') ? 2 : 1;
            m_anchor = m_caret + step;
        } else {
            if (m_caret == 0)
                return;
            int step = (m_caret >= 2 && m_text[m_caret - 1] == u'\n' && m_text[m_caret - 2] == u'\r') ? 2 : 1;
            m_anchor = m_caret - step;
        }
    }
    Replace(u"", false, Op::kDeleting);
}

// True only when the text has reached the clipboard; OnCut deletes the selection on the strength
// of that. A password is never copied.
bool EditControl::Copy()
{
    if (m_anchor == m_caret || Password())
        return false;
    std::u16string text = m_text.substr(static_cast<size_t>(SelStart()), static_cast<size_t>(SelEnd() - SelStart()));
    if (!OpenClipboard(m_hwnd))
        return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    bool done = false;
    if (block != nullptr) {
        if (void* units = GlobalLock(block)) {
            std::memcpy(units, text.c_str(), (text.size() + 1) * sizeof(char16_t));
            GlobalUnlock(block);
            // Once SetClipboardData succeeds the block belongs to the system and must not be freed
            // here; after a failure it is still ours.
            done = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        }
        if (!done)
            GlobalFree(block);
    }
    CloseClipboard();
    return done;
}

// The limit applies, so a paste that is too long goes in cut, after EN_MAXTEXT. An empty clipboard
// text still removes the selection.
void EditControl::Paste()
{
    if (ReadOnly())
        return;
    std::u16string text;
    if (EditClipboardText(&text))
        Replace(text, true, Op::kOther);
}

bool EditControl::Undo()
{
    if (ReadOnly() || !m_canUndo)
        return false;
    // The current state is exchanged with the saved one and m_canUndo stays set, so a second undo
    // brings the change back.
    std::swap(m_text, m_undoText);
    std::swap(m_anchor, m_undoAnchor);
    std::swap(m_caret, m_undoCaret);
    m_anchor = std::min(m_anchor, Length());
    m_caret = std::min(m_caret, Length());
    m_lastOp = Op::kNone;
    m_modified = true;
    Changed();
    ScrollCaret();
    if (Notify(EN_UPDATE))
        Notify(EN_CHANGE);
    return true;
}

// Starts afresh with a copy of the text (null means empty), ignoring the limit and ES_NUMBER. It
// tells the parent nothing: OnSetText does that, while OnNcCreate uses this for the initial text
// without any notification. The positions are reset before ScrollCaret, which reads them against
// the new text.
void EditControl::SetText(LPCWSTR text)
{
    m_text = text != nullptr ? std::u16string(text) : std::u16string();
    if (!Multiline()) {
        size_t cut = m_text.find_first_of(u"\r\n");
        if (cut != std::u16string::npos)
            m_text.resize(cut);
    }
    m_anchor = m_caret = 0;
    m_scrollX = 0;
    m_firstLine = 0;
    m_modified = false;
    m_canUndo = false;
    m_undoText.clear();
    m_lastOp = Op::kNone;
    Changed();
    ScrollCaret();
}

// ---- Input -----------------------------------------------------------------

int EditControl::WordStart(int index) const
{
    // Blanks to the left are skipped first, then the word: in "one two", 7 leads to 4, and 4 leads
    // to 0.
    while (index > 0 && !IsEditWordChar(m_text[index - 1]))
        --index;
    while (index > 0 && IsEditWordChar(m_text[index - 1]))
        --index;
    return index;
}

int EditControl::WordEnd(int index) const
{
    // The word goes first and the blanks after it, so the result is the start of the next word: in
    // "one two", 0 leads to 4.
    while (index < Length() && IsEditWordChar(m_text[index]))
        ++index;
    while (index < Length() && !IsEditWordChar(m_text[index]))
        ++index;
    return index;
}

// The clamp must come before SetSel, which reads numbers outside the text in its own way:
// Shift+Left at the start gives -1, and SetSel would take that as the end of the text.
void EditControl::Move(int caret, bool extend)
{
    caret = std::clamp(caret, 0, Length());
    SetSel(extend ? m_anchor : caret, caret);
    ScrollCaret();
}

void EditControl::KeyDown(WPARAM key)
{
    bool shift = EditKeyHeld(VK_SHIFT), ctrl = EditKeyHeld(VK_CONTROL);
    // Moves by lines and keeps the caret's x in pixels, not its count of units. The x is taken
    // anew on each move, so passing through a short line loses the former column.
    auto vertical = [&](int lines) {
        int line = LineOf(m_caret);
        int target = std::clamp(line + lines, 0, static_cast<int>(Lines().size()) - 1);
        // With no line to go to, a multi-line edit moves to the start or end of the text; in a
        // single-line edit, up and down act like left and right.
        if (!Multiline() || target == line) {
            Move(lines < 0 ? (Multiline() ? 0 : m_caret - 1) : (Multiline() ? Length() : m_caret + 1), shift);
            return;
        }
        POINT at = PosFromChar(m_caret);
        Move(CharFromPos(at.x, Border() + (target - m_firstLine) * TextHeight(m_font)), shift);
    };
    switch (key) {
    case VK_LEFT: {
        // CR LF is stepped over as one, here and for the right key, so that the arrows do not
        // leave the caret between its halves.
        int step = (m_caret >= 2 && m_text[m_caret - 1] == u'\n' && m_text[m_caret - 2] == u'\r') ? 2 : 1;
        Move(ctrl ? WordStart(m_caret) : m_caret - step, shift);
        break;
    }
    case VK_RIGHT: {
        int step = (m_caret + 1 < Length() && m_text[m_caret] == u'\r' && m_text[m_caret + 1] == u'\n') ? 2 : 1;
        Move(ctrl ? WordEnd(m_caret) : m_caret + step, shift);
        break;
    }
    case VK_UP:
        vertical(-1);
        break;
    case VK_DOWN:
        vertical(1);
        break;
    case VK_PRIOR:
        vertical(-VisibleLines());
        break;
    case VK_NEXT:
        vertical(VisibleLines());
        break;
    case VK_HOME:
        Move(ctrl ? 0 : Lines()[static_cast<size_t>(LineOf(m_caret))].start, shift);
        break;
    case VK_END: {
        const Line& line = Lines()[static_cast<size_t>(LineOf(m_caret))];
        Move(ctrl ? Length() : line.start + line.length, shift);
        break;
    }
    case VK_DELETE:
        // The clipboard keys go out as messages, not direct calls, so that a procedure laid over
        // the edit sees them just as it sees those of the context menu.
        if (shift) {
            SendMessageW(m_hwnd, WM_CUT, 0, 0);
        } else {
            Delete(true);
        }
        break;
    case VK_INSERT:
        if (ctrl)
            SendMessageW(m_hwnd, WM_COPY, 0, 0);
        else if (shift)
            SendMessageW(m_hwnd, WM_PASTE, 0, 0);
        break;
    default:
        break;
    }
}

// A single-line edit does not ask for all keys, which leaves Tab, Enter and Escape to the dialog.
// A multi-line one does, and so receives Tab itself. msg is null when the dialog asks in general
// and not about one key.
LRESULT EditControl::DialogCode(const MSG* msg) const
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!(Style() & ES_MULTILINE))
        return code;
    code |= DLGC_WANTALLKEYS;
    // Enter belongs to the dialog's default button unless the edit wants
    // it; Escape always belongs to the dialog.
    if (msg != nullptr && msg->message == WM_KEYDOWN &&
        ((msg->wParam == VK_RETURN && !(Style() & ES_WANTRETURN)) || msg->wParam == VK_ESCAPE))
        code &= ~DLGC_WANTALLKEYS;
    return code;
}

// The system caret is shared by the windows of a thread, so without the focus a move here would
// shift another window's caret.
void EditControl::PlaceCaret()
{
    if (!m_focused)
        return;
    POINT at = PosFromChar(m_caret);
    SetCaretPos(at.x, at.y);
}

// m_focused must be set before PlaceCaret, which does nothing without it, and the caret must exist
// before it is placed. The parent is told last, since its handler may destroy the control.
void EditControl::FocusChanged(bool focused)
{
    m_focused = focused;
    if (focused) {
        CreateCaret(m_hwnd, nullptr, 1, TextHeight(m_font));
        PlaceCaret();
    } else {
        DestroyCaret();
        m_selecting = false;
    }
    Redraw();
    Notify(focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

// Shows the menu, waits for the choice and carries it out by sending the edit the message whose
// number is the item's id.
void EditControl::ContextMenu(LPARAM lParam)
{
    HMENU bar = LoadMenuW(EditMenuModule(), MAKEINTRESOURCEW(kEditMenuId));
    HMENU menu = GetSubMenu(bar, 0);
    if (menu == nullptr) {
        DestroyMenu(bar);
        return;
    }
    // Done before the items are enabled, and so that the caret and selection the menu acts on are
    // in the focused window.
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    bool selection = m_anchor != m_caret, editable = !ReadOnly();
    auto enable = [menu](UINT id, bool on) { EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
    enable(WM_UNDO, editable && m_canUndo);
    enable(WM_CUT, editable && selection && !Password());
    enable(WM_COPY, selection && !Password());
    enable(WM_PASTE, editable && IsClipboardFormatAvailable(CF_UNICODETEXT));
    enable(WM_CLEAR, editable && selection);
    // Greyed for an empty text and when everything is selected already.
    enable(EM_SETSEL, Length() > 0 && !(SelStart() == 0 && SelEnd() == Length()));
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // An lParam of -1 means the menu was asked for from the keyboard, so it opens at the caret,
    // turned into screen coordinates as TrackPopupMenu expects.
    if (lParam == -1) {
        at = PosFromChar(m_caret);
        ClientToScreen(m_hwnd, &at);
    }
    // TPM_RETURNCMD makes the call answer with the chosen id, 0 for none, and not send WM_COMMAND,
    // which could not tell these ids from a parent's own.
    UINT picked = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, m_hwnd, nullptr));
    // Destroying the bar destroys its submenu too, so menu must not be used or destroyed after
    // this.
    DestroyMenu(bar);
    if (picked == EM_SETSEL)
        SendMessageW(m_hwnd, EM_SETSEL, 0, -1);
    else if (picked != 0 && IsWindow(m_hwnd))
        SendMessageW(m_hwnd, picked, 0, 0);
}

LRESULT EditControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleFont(message, wParam, lParam, &result)) {
        // A new font changes where lines wrap and how tall the caret is. Lines() checks only the
        // width, so its result must be dropped by hand, and the system caret is made anew at the
        // new height.
        if (message == WM_SETFONT) {
            m_linesValid = false;
            if (m_focused)
                CreateCaret(m_hwnd, nullptr, 1, TextHeight(m_font));
            ScrollCaret();
        }
        return result;
    }
    // Built once and shared by all edits. Messages that mean the same to the edit share a handler,
    // such as WM_UNDO and EM_UNDO.
    static const MessageRow<EditControl> kRows[] = {
        {WM_NCCREATE, &EditControl::OnNcCreate},
        {WM_GETDLGCODE, &EditControl::OnGetDlgCode},
        {WM_SETTEXT, &EditControl::OnSetText},
        {WM_GETTEXT, &EditControl::OnGetText},
        {WM_GETTEXTLENGTH, &EditControl::OnGetTextLength},
        {WM_PAINT, &EditControl::OnPaint},
        {WM_ERASEBKGND, &EditControl::OnEraseBackground},
        {WM_SIZE, &EditControl::OnSize},
        {WM_ENABLE, &EditControl::OnEnable},
        {WM_STYLECHANGED, &EditControl::OnEnable},
        {WM_SETFOCUS, &EditControl::OnSetFocus},
        {WM_KILLFOCUS, &EditControl::OnKillFocus},
        {WM_CHAR, &EditControl::OnChar},
        {WM_IME_CHAR, &EditControl::OnChar},
        {WM_KEYDOWN, &EditControl::OnKeyDown},
        {WM_LBUTTONDOWN, &EditControl::OnLButtonDown},
        {WM_LBUTTONDBLCLK, &EditControl::OnLButtonDown},
        {WM_MOUSEMOVE, &EditControl::OnMouseMove},
        {WM_LBUTTONUP, &EditControl::OnLButtonUp},
        {WM_CAPTURECHANGED, &EditControl::OnCaptureChanged},
        {WM_SETCURSOR, &EditControl::OnSetCursor},
        {WM_CONTEXTMENU, &EditControl::OnContextMenu},
        {WM_MOUSEWHEEL, &EditControl::OnMouseWheel},
        {WM_VSCROLL, &EditControl::OnVScroll},
        {WM_CUT, &EditControl::OnCut},
        {WM_COPY, &EditControl::OnCopy},
        {WM_PASTE, &EditControl::OnPaste},
        {WM_CLEAR, &EditControl::OnClear},
        {WM_UNDO, &EditControl::OnUndo},
        {EM_UNDO, &EditControl::OnUndo},
        {EM_CANUNDO, &EditControl::OnCanundo},
        {EM_EMPTYUNDOBUFFER, &EditControl::OnEmptyUndoBuffer},
        {EM_GETSEL, &EditControl::OnGetSel},
        {EM_SETSEL, &EditControl::OnSetSel},
        {EM_REPLACESEL, &EditControl::OnReplaceSel},
        {EM_LIMITTEXT, &EditControl::OnLimitText},
        {EM_GETLIMITTEXT, &EditControl::OnGetLimitText},
        {EM_GETLINECOUNT, &EditControl::OnGetLineCount},
        {EM_LINEINDEX, &EditControl::OnLineIndex},
        {EM_LINELENGTH, &EditControl::OnLineLength},
        {EM_LINEFROMCHAR, &EditControl::OnLineFromChar},
        {EM_GETLINE, &EditControl::OnGetLine},
        {EM_GETFIRSTVISIBLELINE, &EditControl::OnGetFirstVisibleLine},
        {EM_LINESCROLL, &EditControl::OnLinesCroll},
        {EM_SCROLLCARET, &EditControl::OnScrollCaret},
        {EM_SETREADONLY, &EditControl::OnSetReadOnly},
        {EM_GETMODIFY, &EditControl::OnGetModify},
        {EM_SETMODIFY, &EditControl::OnSetModify},
        {EM_SETPASSWORDCHAR, &EditControl::OnSetPasswordChar},
        {EM_GETPASSWORDCHAR, &EditControl::OnGetPasswordChar},
        {EM_SETMARGINS, &EditControl::OnSetMargins},
        {EM_GETMARGINS, &EditControl::OnGetMargins},
        {EM_POSFROMCHAR, &EditControl::OnPosFromChar},
        {EM_CHARFROMPOS, &EditControl::OnCharFromPos},
    };
    static const MessageTable kMessages(kRows);
    return kMessages.Dispatch(*this, message, wParam, lParam,
                              [&] { return DefWindowProcW(m_hwnd, message, wParam, lParam); });
}

LRESULT EditControl::OnNcCreate(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    // The name may be a resource number in place of a pointer, and reading that as text would
    // fault.
    if (create != nullptr && create->lpszName != nullptr && !IS_INTRESOURCE(create->lpszName))
        SetText(create->lpszName);
    // Window creation goes on only if this answers TRUE, so the message must still reach
    // DefWindowProcW.
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT EditControl::OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DialogCode(reinterpret_cast<const MSG*>(lParam));
}

LRESULT EditControl::OnSetText(UINT message, WPARAM wParam, LPARAM lParam)
{
    SetText(reinterpret_cast<LPCWSTR>(lParam));
    // DefWindowProcW keeps a window text of its own and gets the new one here; WM_GETTEXT is
    // answered from m_text, which also follows the user's edits.
    DefWindowProcW(m_hwnd, message, wParam, lParam);
    // The masked style equals ES_READONLY only for a read-only single-line edit; with ES_MULTILINE
    // set as well it differs, and the parent is told.
    if ((Style() & (ES_MULTILINE | ES_READONLY)) != ES_READONLY && Notify(EN_UPDATE))
        Notify(EN_CHANGE);
    return TRUE;
}

LRESULT EditControl::OnGetText(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0 || lParam == 0)
        return 0;
    // wParam counts the buffer with its end mark: for "abcdef" and 5, four units and a zero are
    // written and the answer is 4. A wParam of 0 was turned away above, as the subtraction would
    // wrap to a huge count.
    size_t n = std::min(m_text.size(), static_cast<size_t>(wParam) - 1);
    auto* out = reinterpret_cast<char16_t*>(lParam);
    std::copy_n(m_text.data(), n, out);
    out[n] = 0;
    return static_cast<LRESULT>(n);
}

LRESULT EditControl::OnGetTextLength(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Length();
}

LRESULT EditControl::OnPaint(UINT message, WPARAM wParam, LPARAM lParam)
{
    Paint();
    return 0;
}

LRESULT EditControl::OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Non-zero says the background is dealt with, so there is no separate erase before painting
    // and less flicker.
    return 1;
}

LRESULT EditControl::OnSize(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_linesValid = false;
    ScrollCaret();
    Redraw();
    return 0;
}

LRESULT EditControl::OnEnable(UINT message, WPARAM wParam, LPARAM lParam)
{
    // This also serves WM_STYLECHANGED: a change of ES_AUTOHSCROLL switches wrapping on or off
    // while the width stays the same, which Lines() would not notice.
    m_linesValid = false;
    Redraw();
    return 0;
}

LRESULT EditControl::OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam)
{
    FocusChanged(true);
    return 0;
}

LRESULT EditControl::OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam)
{
    FocusChanged(false);
    return 0;
}

LRESULT EditControl::OnChar(UINT message, WPARAM wParam, LPARAM lParam)
{
    char16_t c = static_cast<char16_t>(wParam);
    bool ctrl = EditKeyHeld(VK_CONTROL);
    // With Ctrl held, letters arrive as control codes: 1, 3, 22, 24 and 26 are Ctrl+A, C, V, X and
    // Z.
    switch (c) {
    case 1:  // Ctrl+A
        SetSel(0, Length());
        return 0;
    case 3:
        Copy();
        return 0;
    case 22:
        SendMessageW(m_hwnd, WM_PASTE, 0, 0);
        return 0;
    case 24:
        SendMessageW(m_hwnd, WM_CUT, 0, 0);
        return 0;
    case 26:
        Undo();
        return 0;
    case u'\b':
        if (ReadOnly())
            RefuseBeep();
        else
            Delete(false);
        return 0;
    case u'\r':
    case u'\n':
        // Enter is stored as CR LF, the pair that Delete and the arrow keys treat as one.
        // Elsewhere the key is swallowed without a beep.
        if (Multiline() && !ReadOnly())
            Replace(u"\r\n", true, Op::kTyping);
        return 0;
    case u'\t':
        if (Multiline() && !ReadOnly() && !ctrl)
            Replace(u"\t", true, Op::kTyping);
        return 0;
    default:
        // Drops the remaining control codes, among them 0x7F, which Ctrl+Backspace produces.
        if (c >= 0x20 && c != 0x7F)
            TypeChar(c);
        return 0;
    }
}

LRESULT EditControl::OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    KeyDown(wParam);
    return 0;
}

LRESULT EditControl::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (GetFocus() != m_hwnd)
        SetFocus(m_hwnd);
    // SetFocus has sent EN_SETFOCUS to the parent, which may have destroyed the control.
    if (!Alive())
        return 0;
    int at = CharFromPos(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // A double click selects the word around the point without the blanks beside it: in "one two",
    // position 5 gives 4 to 7. It starts no drag.
    if (message == WM_LBUTTONDBLCLK) {
        int start = at;
        while (start > 0 && IsEditWordChar(m_text[start - 1]))
            --start;
        int end = at;
        while (end < Length() && IsEditWordChar(m_text[end]))
            ++end;
        SetSel(start, end);
    } else {
        // Shift keeps the old anchor and so extends the selection to the point. The capture keeps
        // mouse moves coming when the drag leaves the window.
        SetSel((wParam & MK_SHIFT) ? m_anchor : at, at);
        m_selecting = true;
        SetCapture(m_hwnd);
    }
    ScrollCaret();
    return 0;
}

LRESULT EditControl::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_selecting) {
        // The anchor stays and only the caret follows the mouse. Beyond the top or bottom edge
        // CharFromPos answers with a hidden line, and ScrollCaret brings it into view.
        SetSel(m_anchor, CharFromPos(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        ScrollCaret();
    }
    return 0;
}

LRESULT EditControl::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Releases the capture only if a drag took it; the button also comes up after a double click,
    // which takes none. The flag is cleared first because ReleaseCapture sends WM_CAPTURECHANGED
    // back here before it returns.
    if (m_selecting) {
        m_selecting = false;
        ReleaseCapture();
    }
    return 0;
}

LRESULT EditControl::OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Another window may take the capture in mid-drag. Without this, later moves would go on
    // changing the selection with no button held.
    m_selecting = false;
    return 0;
}

LRESULT EditControl::OnSetCursor(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(static_cast<uintptr_t>(lParam)) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
        return TRUE;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT EditControl::OnContextMenu(UINT message, WPARAM wParam, LPARAM lParam)
{
    ContextMenu(lParam);
    return 0;
}

LRESULT EditControl::OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Multiline()) {
        // One notch towards the user is -120 and gives 3 lines down. Only the view moves; the
        // caret keeps its place in the text and may go out of sight.
        int lines = -GET_WHEEL_DELTA_WPARAM(wParam) * 3 / WHEEL_DELTA;
        m_firstLine = std::clamp(m_firstLine + lines, 0, std::max(0, static_cast<int>(Lines().size()) - 1));
        PlaceCaret();
        Redraw();
    }
    return 0;
}

LRESULT EditControl::OnVScroll(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Multiline()) {
        int page = VisibleLines(), count = static_cast<int>(Lines().size());
        int line = m_firstLine;
        switch (LOWORD(wParam)) {
        case SB_LINEUP: --line; break;
        case SB_LINEDOWN: ++line; break;
        case SB_PAGEUP: line -= page; break;
        case SB_PAGEDOWN: line += page; break;
        case SB_TOP: line = 0; break;
        case SB_BOTTOM: line = count; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: line = static_cast<SHORT>(HIWORD(wParam)); break;
        default: break;
        }
        // Brings every case into range, such as SB_BOTTOM's count, which is one past the last
        // line. The last line may end up at the top of the window.
        m_firstLine = std::clamp(line, 0, std::max(0, count - 1));
        PlaceCaret();
        Redraw();
    }
    return 0;
}

LRESULT EditControl::OnCut(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The text is deleted only once it is on the clipboard, so a clipboard that cannot be opened
    // loses nothing. With no selection, or in a password edit, Copy answers false and nothing
    // happens.
    if (!ReadOnly() && Copy())
        Replace(u"", false, Op::kOther);
    return 0;
}

LRESULT EditControl::OnCopy(UINT message, WPARAM wParam, LPARAM lParam)
{
    Copy();
    return 0;
}

LRESULT EditControl::OnPaste(UINT message, WPARAM wParam, LPARAM lParam)
{
    Paste();
    return 0;
}

LRESULT EditControl::OnClear(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!ReadOnly() && m_anchor != m_caret)
        Replace(u"", false, Op::kOther);
    return 0;
}

LRESULT EditControl::OnUndo(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An editable single-line edit answers TRUE even with nothing to undo; otherwise the answer
    // says whether an undo took place.
    return Undo() || (!Multiline() && !ReadOnly()) ? TRUE : FALSE;
}

LRESULT EditControl::OnCanundo(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_canUndo;
}

LRESULT EditControl::OnEmptyUndoBuffer(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_canUndo = false;
    m_undoText.clear();
    // Without this, typing that goes on would count as the same run and save no new step, leaving
    // undo unavailable.
    m_lastOp = Op::kNone;
    return 0;
}

LRESULT EditControl::OnGetSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam != 0)
        *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(SelStart());
    if (lParam != 0)
        *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(SelEnd());
    // The packed answer has 16 bits for each end, so past 65535 it is -1; the two pointers, when
    // given, receive the full values.
    if (SelEnd() > 0xFFFF)
        return -1;
    return MAKELRESULT(static_cast<uint32_t>(SelStart()), static_cast<uint32_t>(SelEnd()));
}

LRESULT EditControl::OnSetSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    SetSel(static_cast<int>(wParam), static_cast<int>(lParam));
    ScrollCaret();
    return 0;
}

LRESULT EditControl::OnReplaceSel(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* text = reinterpret_cast<LPCWSTR>(lParam);
    Replace(text != nullptr ? std::u16string_view(text) : std::u16string_view(), true, Op::kOther);
    // wParam says whether the change may be undone. Alive() comes first because Replace notified
    // the parent, which may have destroyed the control.
    if (!wParam && Alive()) {
        m_canUndo = false;
        m_undoText.clear();
    }
    return 0;
}

LRESULT EditControl::OnLimitText(UINT message, WPARAM wParam, LPARAM lParam)
{
    uint32_t limit = static_cast<uint32_t>(wParam);
    // A limit of 0 asks for the largest one. Text already longer than the new limit is kept; only
    // later insertions are held to it.
    m_limit = limit != 0 ? limit : (Multiline() ? kEditMultiLineMax : kEditSingleLineMax);
    return 0;
}

LRESULT EditControl::OnGetLimitText(UINT message, WPARAM wParam, LPARAM lParam)
{
    return static_cast<LRESULT>(m_limit);
}

LRESULT EditControl::OnGetLineCount(UINT message, WPARAM wParam, LPARAM lParam)
{
    return static_cast<LRESULT>(Lines().size());
}

// Answers the index of a line's first unit; -1 asks for the caret's line, and a line that does not
// exist gives -1.
LRESULT EditControl::OnLineIndex(UINT message, WPARAM wParam, LPARAM lParam)
{
    int line = static_cast<int>(wParam);
    if (line == -1)
        line = LineOf(m_caret);
    const auto& lines = Lines();
    return line >= 0 && line < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(line)].start : -1;
}

LRESULT EditControl::OnLineLength(UINT message, WPARAM wParam, LPARAM lParam)
{
    // wParam is the index of a unit in the line, not a line number.
    int index = static_cast<int>(wParam);
    if (!Multiline())
        return Length();
    if (index == -1) {
        if (m_anchor == m_caret)
            return 0;
        const Line& first = Lines()[static_cast<size_t>(LineOf(SelStart()))];
        const Line& last = Lines()[static_cast<size_t>(LineOf(SelEnd()))];
        // For -1, the units of the selection's lines that are not selected: in "hello world" with
        // 2 to 5 selected, 2 before and 11 - 5 = 6 after make 8.
        return (SelStart() - first.start) + (last.start + last.length - SelEnd());
    }
    if (index < 0 || index > Length())
        return 0;
    return Lines()[static_cast<size_t>(LineOf(index))].length;
}

LRESULT EditControl::OnLineFromChar(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(wParam);
    return LineOf(index == -1 ? SelStart() : std::clamp(index, 0, Length()));
}

LRESULT EditControl::OnGetLine(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* buffer = reinterpret_cast<char16_t*>(lParam);
    int line = Multiline() ? static_cast<int>(wParam) : 0;
    const auto& lines = Lines();
    if (buffer == nullptr || line < 0 || line >= static_cast<int>(lines.size()))
        return 0;
    // The caller puts the buffer's size in its first unit, so it must be read before the copy
    // overwrites it. No end mark is written; the caller goes by the answered count.
    size_t room = static_cast<WORD>(buffer[0]);
    size_t n = std::min(room, static_cast<size_t>(lines[static_cast<size_t>(line)].length));
    std::copy_n(m_text.data() + lines[static_cast<size_t>(line)].start, n, buffer);
    return static_cast<LRESULT>(n);
}

LRESULT EditControl::OnGetFirstVisibleLine(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Multiline() ? m_firstLine : 0;
}

LRESULT EditControl::OnLinesCroll(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Multiline())
        return FALSE;
    // lParam counts lines, positive towards the end of the text. The caret's place in the text
    // does not change.
    m_firstLine = std::clamp(m_firstLine + static_cast<int>(lParam), 0,
                             std::max(0, static_cast<int>(Lines().size()) - 1));
    PlaceCaret();
    Redraw();
    return TRUE;
}

LRESULT EditControl::OnScrollCaret(UINT message, WPARAM wParam, LPARAM lParam)
{
    ScrollCaret();
    Redraw();
    return TRUE;
}

LRESULT EditControl::OnSetReadOnly(UINT message, WPARAM wParam, LPARAM lParam)
{
    LONG style = GetWindowLongW(m_hwnd, GWL_STYLE);
    SetWindowLongW(m_hwnd, GWL_STYLE, wParam ? (style | static_cast<LONG>(ES_READONLY))
                                             : (style & ~static_cast<LONG>(ES_READONLY)));
    Redraw();
    return TRUE;
}

LRESULT EditControl::OnGetModify(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_modified;
}

LRESULT EditControl::OnSetModify(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_modified = wParam != 0;
    return 0;
}

LRESULT EditControl::OnSetPasswordChar(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Multiline())
        return 0;
    // A mark of 0 shows the text plainly and clears ES_PASSWORD, so style and mark agree. The
    // shown widths change with the mark, hence Changed().
    m_passwordChar = static_cast<char16_t>(wParam);
    LONG style = GetWindowLongW(m_hwnd, GWL_STYLE);
    SetWindowLongW(m_hwnd, GWL_STYLE, m_passwordChar ? (style | static_cast<LONG>(ES_PASSWORD))
                                                     : (style & ~static_cast<LONG>(ES_PASSWORD)));
    Changed();
    return 0;
}

LRESULT EditControl::OnGetPasswordChar(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_passwordChar;
}

LRESULT EditControl::OnSetMargins(UINT message, WPARAM wParam, LPARAM lParam)
{
    int left = LOWORD(static_cast<uintptr_t>(lParam)), right = HIWORD(static_cast<uintptr_t>(lParam));
    // Each side changes only if its flag is given. EC_USEFONTINFO stands for a margin of 1 pixel
    // here, whatever the font.
    if (wParam & EC_LEFTMARGIN)
        m_leftMargin = left == EC_USEFONTINFO ? 1 : left;
    if (wParam & EC_RIGHTMARGIN)
        m_rightMargin = right == EC_USEFONTINFO ? 1 : right;
    Changed();
    ScrollCaret();
    return 0;
}

LRESULT EditControl::OnGetMargins(UINT message, WPARAM wParam, LPARAM lParam)
{
    return MAKELRESULT(static_cast<uint32_t>(m_leftMargin), static_cast<uint32_t>(m_rightMargin));
}

LRESULT EditControl::OnPosFromChar(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An index equal to the length is valid and gives the place after the last unit.
    if (static_cast<int>(wParam) < 0 || static_cast<int>(wParam) > Length())
        return -1;
    POINT at = PosFromChar(static_cast<int>(wParam));
    // Each coordinate is cut to 16 bits; callers must read the halves as signed, since places
    // scrolled out of view can be negative.
    return MAKELRESULT(static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y));
}

LRESULT EditControl::OnCharFromPos(UINT message, WPARAM wParam, LPARAM lParam)
{
    int index = CharFromPos(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // The index is in the low word and its line in the high word, so either is cut to 16 bits in a
    // long text.
    return MAKELRESULT(static_cast<uint32_t>(index), static_cast<uint32_t>(LineOf(index)));
}

void RegisterEditClass()
{
    // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK, and selecting a word by double
    // click would not work.
    RegisterControlClass(WC_EDITW, ControlProc<EditControl>, CS_DBLCLKS | CS_PARENTDC);
}

}  // namespace lummfc::controls
