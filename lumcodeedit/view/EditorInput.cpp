// What the user gives the control: keys and characters, the mouse in the
// text and in the margins, the wheel and the scroll bars, the input
// method's composition and result, and the clipboard.
//
// The input method's composition is shown at the caret and is not part of
// the text; only its result enters the document, as typed characters (one
// undo step, a 2001 for each character).
#include "view/EditorCore_p.h"

#include "lumcodeedit/buffer/Utf8Text.h"
#include "lumcodeedit/search/TextSearch.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/Imm.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace codeedit {

namespace {

bool Held(int key)
{
    // GetKeyState returns a negative value while the key is down. It gives the state as of the
    // message being handled, so a Shift released since then still counts for this key press.
    return GetKeyState(key) < 0;
}

bool IsWordByte(char c)
{
    // The cast comes first because std::isalnum is undefined for negative values. Every byte of a
    // multi-byte UTF-8 character is 0x80 or more, so such a character belongs to a word as a
    // whole.
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalnum(u) != 0 || c == '_' || c == '$';
}

std::u16string ImeString(HWND hwnd, DWORD which)
{
    std::u16string text;
    HIMC context = ImmGetContext(hwnd);
    if (context == nullptr)
        return text;
    // The first call asks for the size, which comes in bytes: 6 bytes make 3 units. Zero or a
    // negative error code leaves the text empty, and the context is released either way.
    const LONG bytes = ImmGetCompositionStringW(context, which, nullptr, 0);
    if (bytes > 0) {
        text.resize(static_cast<size_t>(bytes) / sizeof(char16_t));
        ImmGetCompositionStringW(context, which, text.data(), static_cast<DWORD>(text.size() * sizeof(char16_t)));
    }
    ImmReleaseContext(hwnd, context);
    return text;
}

bool ClipboardText(HWND hwnd, std::u16string* text)
{
    if (!OpenClipboard(hwnd))
        return false;
    bool found = false;
    if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
        const SIZE_T bytes = GlobalSize(static_cast<HGLOBAL>(block));
        if (auto* units = static_cast<const char16_t*>(GlobalLock(static_cast<HGLOBAL>(block)))) {
            const size_t count = bytes / sizeof(char16_t);
            size_t n = 0;
            // The block may be larger than its text, so the scan stops at the first zero unit or
            // at the block's end. The handle stays the clipboard's own, so it is unlocked but not
            // freed.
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

// ---- the clipboard ----

bool EditorCore::Copy()
{
    if (SelEnd() <= SelStart())
        return false;
    const std::u16string text = Utf8ToUtf16(doc_.Range(SelStart(), SelEnd()));
    if (!OpenClipboard(window_.m_hWnd))
        return false;
    // Emptying makes this window the clipboard's owner, so it has to come before SetClipboardData.
    EmptyClipboard();
    bool done = false;
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t))) {
        if (void* units = GlobalLock(block)) {
            std::memcpy(units, text.c_str(), (text.size() + 1) * sizeof(char16_t));
            GlobalUnlock(block);
            done = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        }
        // Once SetClipboardData succeeds the block belongs to the system and must not be freed;
        // after a failure it is still ours.
        if (!done)
            GlobalFree(block);
    }
    CloseClipboard();
    return done;
}

void EditorCore::Paste()
{
    if (!Editable())
        return;
    std::u16string text;
    if (ClipboardText(window_.m_hWnd, &text)) {
        // Sealing on both sides keeps the pasted text apart from typing before and after it, so
        // that it is undone by itself.
        doc_.SealUndoStep();
        ReplaceSelection(Utf16ToUtf8(text));
        doc_.SealUndoStep();
    }
}

// ---- keys ----

namespace {

// The position on line nearest to x (text coordinates).
int32_t PositionAtX(EditorCore& core, CDC& dc, int32_t line, int x)
{
    std::vector<LinePiece> pieces;
    // Laying out as far as x is enough: the last piece then reaches past x unless the line ends
    // first, and in that case the line's end is the answer.
    core.LayOut(dc, line, std::max(0, x), &pieces);
    for (const LinePiece& piece : pieces) {
        if (x >= piece.x + piece.width)
            continue;
        // The nearer edge of a character wins. With charX 0, 8, 16 in a piece at 0, x = 3 lies
        // before the middle 4 and gives the first character, x = 5 gives the second, and x = 13 is
        // past the last middle and gives the piece's end.
        for (int c = 0; c < piece.Chars(); ++c)
            if (x < piece.x + (piece.charX[c] + piece.charX[c + 1]) / 2)
                return piece.start + piece.charByte[c];
        return piece.end;
    }
    return core.Doc().LineEnd(line);
}

}  // namespace

// True means the key is used up; false leaves it to the window's default procedure. Movement keys
// pass shift on to MoveCaret, which then extends the selection instead of dropping it.
bool EditorCore::KeyDown(UINT key)
{
    const bool shift = Held(VK_SHIFT);
    const bool ctrl = Held(VK_CONTROL);
    const int32_t line = doc_.LineFromPosition(caret_);
    auto vertical = [&](int32_t toLine) {
        CClientDC dc(&window_);
        const int x = XOfPosition(dc, caret_);
        toLine = std::clamp(toLine, 0, doc_.LineCount() - 1);
        MoveCaret(PositionAtX(*this, dc, toLine, x), shift);
    };
    // Forward skips the rest of the word and then what separates it from the next; backward does
    // the same in reverse. In "foo  bar" the caret goes from 0 to 5, and back from 8 to 5 and then
    // to 0.
    auto wordEdge = [&](bool forward) {
        int32_t at = caret_;
        if (forward) {
            while (at < doc_.Length() && IsWordByte(doc_.CharAt(at)))
                ++at;
            while (at < doc_.Length() && !IsWordByte(doc_.CharAt(at)))
                ++at;
        } else {
            while (at > 0 && !IsWordByte(doc_.CharAt(at - 1)))
                --at;
            while (at > 0 && IsWordByte(doc_.CharAt(at - 1)))
                --at;
        }
        return doc_.CharStart(at);
    };
    switch (key) {
    case VK_LEFT:
        // A plain arrow key with a selection goes to that side of the selection and does not step
        // a character further.
        if (!shift && !ctrl && SelEnd() > SelStart())
            MoveCaret(SelStart(), false);
        else
            MoveCaret(ctrl ? wordEdge(false) : doc_.PrevCharPosition(caret_), shift);
        return true;
    case VK_RIGHT:
        if (!shift && !ctrl && SelEnd() > SelStart())
            MoveCaret(SelEnd(), false);
        else
            MoveCaret(ctrl ? wordEdge(true) : doc_.NextCharPosition(caret_), shift);
        return true;
    case VK_UP:
        vertical(line - 1);
        return true;
    case VK_DOWN:
        vertical(line + 1);
        return true;
    case VK_PRIOR:
        // The line was read from the caret before scrolling, so the view and the caret are both
        // asked to move by one screen from where they stood.
        ScrollToLine(topLine_ - LinesOnScreen());
        vertical(line - LinesOnScreen());
        return true;
    case VK_NEXT:
        ScrollToLine(topLine_ + LinesOnScreen());
        vertical(line + LinesOnScreen());
        return true;
    case VK_HOME:
        MoveCaret(ctrl ? 0 : doc_.LineStart(line), shift);
        return true;
    case VK_END:
        MoveCaret(ctrl ? doc_.Length() : doc_.LineEnd(line), shift);
        return true;
    case VK_DELETE:
        if (shift)
            Cut();
        else
            UserDelete(true);
        return true;
    case VK_INSERT:
        if (ctrl)
            Copy();
        else if (shift)
            Paste();
        else {
            overwrite = !overwrite;
            UpdateUi();
        }
        return true;
    default:
        break;
    }
    // AltGr is reported as Ctrl and Alt together. Leaving that combination alone lets the
    // characters typed with it arrive through Char instead of running a command.
    if (!ctrl || Held(VK_MENU))
        return false;
    switch (key) {
    case 'A':
        SetSelection(0, doc_.Length());
        return true;
    case 'C':
        Copy();
        return true;
    case 'X':
        Cut();
        return true;
    case 'V':
        Paste();
        return true;
    case 'Z':
        Undo();
        return true;
    case 'Y':
        Redo();
        return true;
    default:
        return false;
    }
}

bool EditorCore::Char(UINT unit)
{
    switch (unit) {
    case '\b':
        UserDelete(false);
        return true;
    case '\r':
    case '\n':
        UserNewLine();
        return true;
    case '\t':
        UserTab();
        return true;
    default:
        break;
    }
    // Control characters come with the Ctrl keys handled in KeyDown.
    if (unit < 0x20 || unit == 0x7F || unit > 0xFFFF)
        return true;
    // The view points at this local variable and is good only for the length of the call.
    const char16_t one = static_cast<char16_t>(unit);
    UserTyped(std::u16string_view(&one, 1));
    return true;
}

// ---- the mouse ----

void EditorCore::MouseDown(CPoint point, bool doubleClick)
{
    if (::GetFocus() != window_.m_hWnd)
        window_.SetFocus();
    const int32_t line = std::clamp(topLine_ + point.y / LineHeight(), 0, doc_.LineCount() - 1);
    // A negative width means automatic: 4 digits at 8 pixels a space make 40. MarginTotal and
    // PaintMargins use the same formula, and the three must agree or clicks would land in the
    // wrong margin.
    const int numberWidth =
        marginWidth[0] < 0 ? std::max(1, lineNumberDigits) * styles_.SpaceWidth() + 8 : marginWidth[0];
    if (point.x < TextLeft()) {
        selectionMode_ = kSelectStream;
        if (point.x < numberWidth) {
            SetSelection(doc_.LineStart(line), doc_.LineStart(line + 1));
        } else {
            // The marker margin: the owner toggles the breakpoint at the caret.
            SetSelection(doc_.LineStart(line), doc_.LineStart(line));
            SendOwner(kOwnerToggleBreakpoint, 0, 0);
        }
        return;
    }
    CClientDC dc(&window_);
    const int32_t position = PositionFromPoint(dc, point);
    if (doubleClick) {
        if (selectionMode_ == kSelectLines) {
            SetSelection(doc_.LineStart(line), doc_.LineStart(line + 1));
        } else {
            const TextRange word = WordAt(doc_, position);
            if (word.Found())
                SetSelection(word.start, word.end);
        }
        return;
    }
    selectionMode_ = kSelectStream;
    MoveCaret(position, Held(VK_SHIFT));
    // The capture keeps mouse moves coming when the pointer leaves the window, so a drag can go on
    // beyond its edges. MouseUp gives it back.
    dragging_ = true;
    window_.SetCapture();
}

void EditorCore::MouseMove(CPoint point)
{
    if (!dragging_)
        return;
    CClientDC dc(&window_);
    MoveCaret(PositionFromPoint(dc, point), true);
}

void EditorCore::MouseUp()
{
    if (!dragging_)
        return;
    // The flag is cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once. The test
    // above keeps us from releasing a capture that this drag did not take.
    dragging_ = false;
    ReleaseCapture();
}

void EditorCore::Wheel(int delta)
{
    ScrollToLine(topLine_ - delta * 3 / WHEEL_DELTA);
}

void EditorCore::Scroll(int bar, UINT code)
{
    // The thumb's position is read from the scroll bar because the message itself carries only 16
    // bits of it. Vertical values are lines and horizontal ones pixels; the horizontal codes have
    // the same numbers as the vertical ones, so one switch serves both bars.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    window_.GetScrollInfo(bar, &info);
    const int page = bar == SB_VERT ? LinesOnScreen() : std::max(1, static_cast<int>(info.nPage));
    const int step = bar == SB_VERT ? 1 : styles_.SpaceWidth() * 4;
    const int now = bar == SB_VERT ? topLine_ : xOffset_;
    int to = now;
    switch (code) {
    case SB_LINEUP: to = now - step; break;
    case SB_LINEDOWN: to = now + step; break;
    case SB_PAGEUP: to = now - page; break;
    case SB_PAGEDOWN: to = now + page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: to = info.nTrackPos; break;
    case SB_TOP: to = 0; break;
    case SB_BOTTOM: to = info.nMax; break;
    default: return;
    }
    if (bar == SB_VERT)
        ScrollTo(to, xOffset_);
    else
        ScrollTo(topLine_, to);
}

// ---- the input method ----

void EditorCore::ImeComposition(LPARAM what)
{
    if ((what & GCS_RESULTSTR) != 0) {
        const std::u16string result = ImeString(window_.m_hWnd, GCS_RESULTSTR);
        // The composition is dropped and its line marked for repainting before the result is
        // typed, since typing moves the caret. The result goes first because one message can carry
        // both a finished text and the start of the next composition.
        composition.clear();
        InvalidateLine(doc_.LineFromPosition(caret_));
        if (!result.empty())
            UserTyped(result);
    }
    if ((what & GCS_COMPSTR) != 0) {
        composition = readOnly ? std::u16string() : ImeString(window_.m_hWnd, GCS_COMPSTR);
        InvalidateLine(doc_.LineFromPosition(caret_));
    }
}

}  // namespace codeedit
