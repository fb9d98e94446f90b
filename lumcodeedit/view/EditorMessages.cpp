// The control's messages: the window messages every window gets (paint,
// focus, keys, mouse, scroll bars, input method, text and clipboard), and
// the editor's raw messages, one row a number in a sorted table. A raw
// message the table lacks is left to the window's default procedure.
#include "view/EditorCore_p.h"

#include "lumcodeedit/buffer/Utf8Text.h"
#include "lumcodeedit/search/TextSearch.h"
#include "platform/window/Caret.h"
#include "platform/window/Imm.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace codeedit {

namespace {

using RawHandler = LRESULT (*)(EditorCore& core, WPARAM wParam, LPARAM lParam);

int32_t Position(WPARAM value)
{
    // Going through intptr_t keeps the sign, so a caller's -1 arrives here as -1.
    return static_cast<int32_t>(static_cast<intptr_t>(value));
}

COLORREF Colour(WPARAM value)
{
    // Only the three colour bytes are kept: 0xFF0000FF becomes 0x000000FF, plain red.
    return static_cast<COLORREF>(value) & 0x00FFFFFF;
}

LRESULT GetLength(EditorCore& core, WPARAM, LPARAM)
{
    return core.Doc().Length();
}

LRESULT GetCharAt(EditorCore& core, WPARAM wParam, LPARAM)
{
    // The byte is returned signed, so one from 0x80 up comes back negative: 0xE9 gives -23.
    return static_cast<signed char>(core.Doc().CharAt(Position(wParam)));
}

LRESULT GetStyleAt(EditorCore& core, WPARAM wParam, LPARAM)
{
    const int32_t at = Position(wParam);
    if (at < 0 || at >= core.Doc().Length())
        return 0;
    // Styles are worked out on demand, so the text has to be styled up to and including this byte
    // before its style can be read. Positions outside the document were answered with 0 above.
    core.Lexing().EnsureStyled(core.Doc(), at + 1);
    return core.Doc().StyleAt(at);
}

LRESULT MarkerGet(EditorCore& core, WPARAM wParam, LPARAM)
{
    return static_cast<LRESULT>(core.Doc().MarkerMask(Position(wParam)));
}

LRESULT StyleResetDefault(EditorCore& core, WPARAM, LPARAM)
{
    core.Styles().ResetDefault();
    core.Restyle();
    return 0;
}

LRESULT SetSelectionFore(EditorCore& core, WPARAM wParam, LPARAM)
{
    // Until this flag is set, selected text keeps the fore colour of its own style; PaintLine
    // looks at the flag and not at the colour's value.
    core.selectionForeSet = true;
    core.selectionFore = Colour(wParam);
    core.Invalidate();
    return 0;
}

LRESULT SetCaretFore(EditorCore& core, WPARAM wParam, LPARAM)
{
    core.caretFore = Colour(wParam);
    core.Invalidate();
    return 0;
}

LRESULT AutoCompleteIgnoreCase(EditorCore& core, WPARAM wParam, LPARAM)
{
    core.autoCompleteIgnoreCase = wParam != 0;
    return 0;
}

LRESULT SetIndentationGuides(EditorCore& core, WPARAM wParam, LPARAM)
{
    core.indentationGuides = wParam != 0;
    core.Invalidate();
    return 0;
}

LRESULT FindInRangeMessage(EditorCore& core, WPARAM wParam, LPARAM lParam)
{
    auto* find = reinterpret_cast<CodeEditFindText*>(lParam);
    if (find == nullptr || find->text == nullptr)
        return -1;
    // The caller's structure carries both the range to search and the answer. The found range is
    // written back whatever the search returns, while a null structure or text is answered with -1
    // and nothing is written.
    const TextRange found = FindInRange(core.Doc(), find->text, static_cast<uint32_t>(wParam), find->min, find->max);
    find->foundStart = found.start;
    find->foundEnd = found.end;
    return found.start;
}

LRESULT LineFromPosition(EditorCore& core, WPARAM wParam, LPARAM)
{
    return core.Doc().LineFromPosition(Position(wParam));
}

LRESULT SetCaretWidth(EditorCore& core, WPARAM wParam, LPARAM)
{
    // A width of 0 is accepted here, but PaintLine and the system caret both use at least one
    // pixel.
    core.caretWidth = std::clamp(Position(wParam), 0, 20);
    core.Invalidate();
    return 0;
}

LRESULT BraceMatch(EditorCore& core, WPARAM wParam, LPARAM)
{
    // MatchingBrace gets the document alone and cannot ask for styling itself, so everything is
    // styled first, since the other brace may be anywhere.
    core.Lexing().EnsureStyled(core.Doc(), core.Doc().Length());
    return MatchingBrace(core.Doc(), Position(wParam));
}

LRESULT SetSelectionMode(EditorCore& core, WPARAM wParam, LPARAM)
{
    core.SetSelectionMode(Position(wParam));
    return 0;
}

LRESULT GetLexer(EditorCore& core, WPARAM, LPARAM)
{
    return core.Lexing().LexerNumber();
}

LRESULT SetKeywords(EditorCore& core, WPARAM wParam, LPARAM lParam)
{
    const char* words = reinterpret_cast<const char*>(lParam);
    // A string_view must not be built from a null pointer, so null stands for an empty word list.
    core.SetKeywords(Position(wParam), words != nullptr ? std::string_view(words) : std::string_view());
    return 0;
}

LRESULT SetAutoIndentFlag(EditorCore& core, WPARAM wParam, LPARAM)
{
    core.autoIndent = wParam != 0;
    return 0;
}

LRESULT StylesApplied(EditorCore& core, WPARAM, LPARAM)
{
    core.Restyle();
    return 0;
}

LRESULT AvailabilityOptions(EditorCore& core, WPARAM wParam, LPARAM)
{
    core.SetAvailabilityOptions(static_cast<uint32_t>(wParam));
    return 0;
}

struct RawRow {
    uint32_t message;
    RawHandler handler;
};

// Sorted by number.
constexpr RawRow kRawRows[] = {
    {kMsgGetLength, GetLength},
    {kMsgGetCharAt, GetCharAt},
    {kMsgGetStyleAt, GetStyleAt},
    {kMsgMarkerGet, MarkerGet},
    {kMsgStyleResetDefault, StyleResetDefault},
    {kMsgSetSelectionFore, SetSelectionFore},
    {kMsgSetCaretFore, SetCaretFore},
    {kMsgAutoCompleteIgnoreCase, AutoCompleteIgnoreCase},
    {kMsgSetIndentationGuides, SetIndentationGuides},
    {kMsgFindInRange, FindInRangeMessage},
    {kMsgLineFromPosition, LineFromPosition},
    {kMsgSetCaretWidth, SetCaretWidth},
    {kMsgBraceMatch, BraceMatch},
    {kMsgSetSelectionMode, SetSelectionMode},
    {kMsgGetLexer, GetLexer},
    {kMsgSetKeywords, SetKeywords},
    {kMsgSetAutoIndentFlag, SetAutoIndentFlag},
    {kMsgStylesApplied, StylesApplied},
    {kMsgAvailabilityOptions, AvailabilityOptions},
};

// FindRaw searches by halves and would miss rows that are out of order, so a row added in the
// wrong place stops the build. Equal numbers pass this check, but only the first of them would be
// found.
static_assert(std::is_sorted(std::begin(kRawRows), std::end(kRawRows),
                             [](const RawRow& a, const RawRow& b) { return a.message < b.message; }));

RawHandler FindRaw(UINT message)
{
    auto row = std::lower_bound(std::begin(kRawRows), std::end(kRawRows), message,
                                [](const RawRow& r, UINT m) { return r.message < m; });
    // lower_bound gives the first row that is not smaller, which for an unknown number is the next
    // higher one or the end, hence both tests.
    return row != std::end(kRawRows) && row->message == message ? row->handler : nullptr;
}

// A null handler marks a free slot. The table is shared by all editors in the process, not kept
// for each control.
struct AddedRow {
    UINT message = 0;
    RawHandler handler = nullptr;
};
std::array<AddedRow, 8> g_added;

RawHandler FindAdded(UINT message)
{
    for (const AddedRow& row : g_added)
        if (row.handler != nullptr && row.message == message)
            return row.handler;
    return nullptr;
}

}  // namespace

// The first slot that is free or already holds this number is taken, so adding a number again
// replaces its handler. With all eight slots held by other numbers the call changes nothing.
void AddEditorMessage(UINT message, EditorMessageHandler handler)
{
    for (AddedRow& row : g_added) {
        if (row.handler == nullptr || row.message == message) {
            row = AddedRow{message, handler};
            return;
        }
    }
}

// The assistant sees a message first and may use it up, in which case neither Handle nor After
// runs. After is called only for messages the editor handled. The result is 0 unless someone on
// the way sets it.
bool EditorCore::Message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    if (assistant && assistant->Before(message, wParam, lParam, result))
        return true;
    const bool handled = Handle(message, wParam, lParam, result);
    if (handled && assistant)
        assistant->After(message, wParam, lParam);
    return handled;
}

bool EditorCore::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message >= WM_USER) {
        if (RawHandler handler = FindRaw(message)) {
            *result = handler(*this, wParam, lParam);
            return true;
        }
        // The built-in rows are asked first, so an added handler cannot take over one of their
        // numbers.
        if (RawHandler handler = FindAdded(message)) {
            *result = handler(*this, wParam, lParam);
            return true;
        }
        return false;
    }
    // The coordinates are signed, which matters during a captured drag, when they can be negative.
    // For messages other than the mouse buttons and moves the point means nothing and is not used.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_PAINT:
        Paint();
        return true;
    // Claiming the background as erased keeps Windows from filling it before each paint, which
    // would flicker; Paint fills every row it draws.
    case WM_ERASEBKGND:
        *result = 1;
        return true;
    case WM_TIMER:
        if (wParam != kAvailabilityTimer)
            return false;
        QueryAvailability();
        return true;
    case WM_SIZE:
        UpdateScrollBars();
        Invalidate();
        return true;
    case WM_SETFOCUS:
        // The flag is set before the line is invalidated, because PaintLine draws the caret bar
        // only while it is set. The system caret is shared by the windows of a thread, so it is
        // created on gaining the focus and destroyed on losing it.
        focused = true;
        CreateCaret(window_.m_hWnd, nullptr, std::max(1, caretWidth), LineHeight());
        UpdateUi();
        InvalidateLine(doc_.LineFromPosition(caret_));
        return true;
    case WM_KILLFOCUS:
        focused = false;
        MouseUp();
        DestroyCaret();
        InvalidateLine(doc_.LineFromPosition(caret_));
        return true;
    // In a dialog the arrows, Tab and Enter would otherwise go to the dialog's own navigation.
    case WM_GETDLGCODE:
        *result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
        return true;
    case WM_KEYDOWN:
        return KeyDown(static_cast<UINT>(wParam));
    case WM_CHAR:
    case WM_IME_CHAR:
        return Char(static_cast<UINT>(wParam));
    // Passing this on would open the system's own composition window; PaintLine shows the
    // composition at the caret instead.
    case WM_IME_STARTCOMPOSITION:
        return true;
    // The default procedure would turn the result string into WM_IME_CHAR messages, and the text
    // would be typed a second time.
    case WM_IME_COMPOSITION:
        ImeComposition(lParam);
        return true;
    case WM_IME_ENDCOMPOSITION:
        composition.clear();
        InvalidateLine(doc_.LineFromPosition(caret_));
        return true;
    case WM_LBUTTONDOWN:
        MouseDown(point, false);
        return true;
    case WM_LBUTTONDBLCLK:
        MouseDown(point, true);
        return true;
    case WM_MOUSEMOVE:
        MouseMove(point);
        return true;
    case WM_LBUTTONUP:
        MouseUp();
        return true;
    // The capture has already gone to another window, so only the flag is cleared; calling MouseUp
    // could release what that window has just taken.
    case WM_CAPTURECHANGED:
        dragging_ = false;
        return true;
    case WM_MOUSEWHEEL:
        Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return true;
    case WM_VSCROLL:
        Scroll(SB_VERT, LOWORD(wParam));
        return true;
    case WM_HSCROLL:
        Scroll(SB_HORZ, LOWORD(wParam));
        return true;
    case WM_SETTEXT: {
        const auto* text = reinterpret_cast<const char16_t*>(lParam);
        SetText(text != nullptr ? Utf16ToUtf8(text) : std::string());
        *result = TRUE;
        return true;
    }
    // The length is in UTF-16 units without the closing zero, and the whole text is converted to
    // count them.
    case WM_GETTEXTLENGTH:
        *result = static_cast<LRESULT>(Utf8ToUtf16(doc_.Text()).size());
        return true;
    case WM_GETTEXT: {
        auto* out = reinterpret_cast<char16_t*>(lParam);
        const size_t room = static_cast<size_t>(wParam);
        if (out == nullptr || room == 0)
            return true;
        const std::u16string text = Utf8ToUtf16(doc_.Text());
        // The room includes the closing zero: with room for 4 and a text of 10 units, 3 are copied
        // and 3 is returned.
        const size_t n = std::min(text.size(), room - 1);
        std::copy_n(text.data(), n, out);
        out[n] = 0;
        *result = static_cast<LRESULT>(n);
        return true;
    }
    case WM_COPY:
        Copy();
        return true;
    case WM_CUT:
        Cut();
        return true;
    case WM_PASTE:
        Paste();
        return true;
    case WM_CLEAR:
        Clear();
        return true;
    case WM_UNDO:
        Undo();
        *result = TRUE;
        return true;
    default:
        return false;
    }
}

namespace {

// One factory serves the whole process; it is null until set, and a later call replaces the
// earlier one.
EditorAssistantFactory g_assistantFactory = nullptr;

}  // namespace

void SetEditorAssistantFactory(EditorAssistantFactory factory)
{
    g_assistantFactory = factory;
}

EditorAssistantFactory GetEditorAssistantFactory()
{
    return g_assistantFactory;
}

}  // namespace codeedit
