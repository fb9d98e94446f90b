// CLumcodeedit's named members: each takes the road its raw message takes
// (EditorMessages.cpp) or the core's member of the same meaning, and wide
// texts are converted at this boundary.
#include "lumcodeedit/view/CLumcodeedit.h"

#include "lumcodeedit/buffer/Utf8Text.h"
#include "lumcodeedit/search/TextSearch.h"
#include "view/EditorCore_p.h"
#include "lummfc/window/WndMsgMap.h"

#include <algorithm>
#include <string>

using namespace codeedit;

// Puts a window and a set of named calls in front of one EditorCore, which holds the document,
// styles, markers and modes. Messages go to the core first and reach the framework only when the
// core declines them; named calls go to the core directly, with wide text turned into UTF-8 on the
// way in and back on the way out. The completion assistant is made only once Create has a window,
// so calls that need it do nothing before that. Commands the control does not take travel on to
// the parent, and the brace highlight waits until the owner hands its notification back.
LUM_IMPLEMENT_DYNCREATE(CLumcodeedit, CWnd)

namespace {

// length is a cap in UTF-16 units and never extends the text: for "abcdef", 3 gives "abc" and 10
// gives all six. The text must end in a zero even when a length is given, because the view is
// measured first. Null gives an empty string.
std::string Utf8(LPCWSTR text, int length = -1)
{
    if (text == nullptr)
        return {};
    std::u16string_view units(text);
    if (length >= 0)
        units = units.substr(0, std::min<size_t>(units.size(), static_cast<size_t>(length)));
    return Utf16ToUtf8(units);
}

CString Wide(std::string_view bytes)
{
    const std::u16string units = Utf8ToUtf16(bytes);
    return CString(units.c_str(), static_cast<int>(units.size()));
}

}  // namespace

// The core exists from construction on, before there is a window, so the other members use m_core
// without a null check.
CLumcodeedit::CLumcodeedit() : m_core(std::make_unique<EditorCore>(*this)) {}

// Left to the base destructor, this would come too late: m_core would be gone and WindowProc would
// no longer resolve to this class.
CLumcodeedit::~CLumcodeedit()
{
    // The window goes first: its last messages still reach the core.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CLumcodeedit::Create(LPCWSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, HACCEL hAccel)
{
    m_hAccel = hAccel;
    // These bits are added whatever the caller passes, so dwStyle only needs extras such as
    // WS_VISIBLE.
    const DWORD style = dwStyle | WS_CHILD | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
    if (!CWnd::CreateEx(0, nullptr, lpszText, style, rect, pParentWnd, nID))
        return FALSE;
    // Runs after the window exists because the factory is given the finished control. With no
    // factory set the assistant stays null, which is why its users test it.
    if (EditorAssistantFactory make = GetEditorAssistantFactory())
        m_core->assistant = make(*m_core, *this);
    m_core->UpdateScrollBars();
    return TRUE;
}

// A true answer from the core ends the message with the core's result; the base class sees only
// the rest.
LRESULT CLumcodeedit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (m_core->Message(message, wParam, lParam, &result))
        return result;
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CLumcodeedit::PreTranslateMessage(MSG* pMsg)
{
    // Only messages aimed at this very window are translated, so keys going to another window keep
    // their plain meaning.
    if (m_hAccel != nullptr && pMsg->hwnd == m_hWnd && TranslateAcceleratorW(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

// Offers a command to the assistant, then to the framework's handlers, and last to the parent. The
// first taker ends the search.
BOOL CLumcodeedit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_core->assistant && m_core->assistant->Command(wParam, lParam))
        return TRUE;
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // Commands the control does not take route through its parent, as the
    // owner's own (its accelerators and menus name the owner's commands).
    // An owner that hands unknown commands back to the control does not
    // get them again.
    CWnd* parent = GetParent();
    if (parent == nullptr || m_forwardingCommand)
        return FALSE;
    // SendMessage returns only after the parent is done, so the flag covers exactly the nested
    // calls. If the parent sends the command back, the inner call answers FALSE and the outer one
    // still answers TRUE; the parent's own result is not looked at.
    m_forwardingCommand = true;
    parent->SendMessage(WM_COMMAND, wParam, lParam);
    m_forwardingCommand = false;
    return TRUE;
}

// ---- modes ----

void CLumcodeedit::SetCodePage(UINT codePage) { m_core->codePage = codePage; }
UINT CLumcodeedit::GetCodePage() const { return m_core->codePage; }
void CLumcodeedit::SetReadOnly(BOOL readOnly) { m_core->readOnly = readOnly != FALSE; }
BOOL CLumcodeedit::GetReadOnly() const { return m_core->readOnly; }
void CLumcodeedit::SetAutoIndent(BOOL on) { m_core->autoIndent = on != FALSE; }
BOOL CLumcodeedit::GetAutoIndent() const { return m_core->autoIndent; }
void CLumcodeedit::SetMsgWndFlag(BOOL on) { m_core->messageWindow = on != FALSE; }
BOOL CLumcodeedit::GetMsgWndFlag() const { return m_core->messageWindow; }

// Unlike the plain mode switches above, this one also has the core update its UI state.
void CLumcodeedit::SetOverwrite(BOOL on)
{
    m_core->overwrite = on != FALSE;
    m_core->UpdateUi();
}

BOOL CLumcodeedit::GetOverwrite() const { return m_core->overwrite; }

// An unknown margin number is ignored, while a width is forced into 0 to 1000, so -5 hides the
// margin. The scroll bars are recomputed because the margins take their width from the text area.
void CLumcodeedit::SetMarginWidth(int margin, int pixels)
{
    if (margin < 0 || margin >= static_cast<int>(m_core->marginWidth.size()))
        return;
    m_core->marginWidth[static_cast<size_t>(margin)] = std::clamp(pixels, 0, 1000);
    m_core->UpdateScrollBars();
    m_core->Invalidate();
}

void CLumcodeedit::SetLineNumberDigits(int sample)
{
    int digits = 1;
    // Each division by ten adds a digit: 1000, 100 and 10 pass the test, so 1 grows to 4. Zero and
    // negative samples count as one digit.
    for (int value = std::max(0, sample); value >= 10; value /= 10)
        ++digits;
    m_core->lineNumberDigits = digits;
    m_core->Invalidate();
}

// ---- text ----

void CLumcodeedit::SetText(LPCWSTR text) { m_core->SetText(Utf8(text)); }
void CLumcodeedit::SetTextUtf8(std::string_view text) { m_core->SetText(text); }
CString CLumcodeedit::GetText() const { return Wide(m_core->Doc().Text()); }
std::string CLumcodeedit::GetTextUtf8() const { return m_core->Doc().Text(); }
void CLumcodeedit::AppendText(LPCWSTR text, int length) { m_core->AppendText(Utf8(text, length)); }

// Differs from the wide form: a negative length appends nothing instead of reading up to a zero,
// and the bytes need no terminator.
void CLumcodeedit::AppendTextUtf8(const char* text, int length)
{
    if (text != nullptr && length > 0)
        m_core->AppendText(std::string_view(text, static_cast<size_t>(length)));
}

int CLumcodeedit::GetLength() const { return m_core->Doc().Length(); }
int CLumcodeedit::GetLineCount() const { return m_core->Doc().LineCount(); }

// A line out of range gives the same empty string as a blank line; compare with GetLineCount to
// tell them apart.
CString CLumcodeedit::GetLine(int line) const
{
    const Document& doc = m_core->Doc();
    if (line < 0 || line >= doc.LineCount())
        return CString();
    return Wide(doc.Range(doc.LineStart(line), doc.LineEnd(line)));
}

CString CLumcodeedit::GetRange(int start, int end) const
{
    const Document& doc = m_core->Doc();
    // Both ends move back to a character start, so the conversion never meets half a character.
    // With a two-byte character at 0, the range 0 to 1 becomes 0 to 0 and is empty.
    return Wide(doc.Range(doc.CharStart(start), doc.CharStart(end)));
}

void CLumcodeedit::InsertText(int position, LPCWSTR text) { m_core->InsertAt(position, Utf8(text)); }
void CLumcodeedit::ReplaceSel(LPCWSTR text) { m_core->ReplaceSelection(Utf8(text)); }
void CLumcodeedit::SetSel(int anchor, int caret) { m_core->SetSelection(anchor, caret); }
int CLumcodeedit::GetSelStart() const { return m_core->SelStart(); }
int CLumcodeedit::GetSelEnd() const { return m_core->SelEnd(); }
BOOL CLumcodeedit::HasSelection() const { return m_core->SelEnd() > m_core->SelStart(); }
void CLumcodeedit::SelectAll() { m_core->SetSelection(0, m_core->Doc().Length()); }

// ---- caret and scrolling ----

int CLumcodeedit::GetCurrentPos() const { return m_core->Caret(); }
// Anchor and caret get the same position, so any selection is dropped.
void CLumcodeedit::SetCurrentPos(int position) { m_core->SetSelection(position, position); }
int CLumcodeedit::GetCaretLine() const { return m_core->Doc().LineFromPosition(m_core->Caret()); }
int CLumcodeedit::GetCaretColumn() const { return m_core->CaretColumn(); }
int CLumcodeedit::GetCurrentLineNumber() const { return GetCaretLine() + 1; }
CPoint CLumcodeedit::GetCaretPoint() const { return m_core->CaretPoint(); }

void CLumcodeedit::GotoLine(int line)
{
    const Document& doc = m_core->Doc();
    const int32_t start = doc.LineStart(std::clamp(line, 0, doc.LineCount() - 1));
    m_core->SetSelection(start, start);
}

void CLumcodeedit::EnsureCaretVisible() { m_core->EnsureCaretVisible(); }
int CLumcodeedit::GetTop() const { return m_core->TopLine(); }
int CLumcodeedit::LinesOnScreen() const { return m_core->LinesOnScreen(); }
void CLumcodeedit::ScrollToLine(int line) { m_core->ScrollToLine(line); }

int CLumcodeedit::GetPositionFromLine(int line) const
{
    const Document& doc = m_core->Doc();
    // The line just past the last is still passed on to LineStart: with ten lines, 10 is accepted
    // and 11 answers -1.
    return line < 0 || line > doc.LineCount() ? -1 : doc.LineStart(line);
}

int CLumcodeedit::GetLineFromPosition(int position) const { return m_core->Doc().LineFromPosition(position); }
void CLumcodeedit::RefreshHScrollInfo() { m_core->RefreshHorizontalRange(); }

// ---- undo and the clipboard ----

void CLumcodeedit::Undo() { m_core->Undo(); }
void CLumcodeedit::Redo() { m_core->Redo(); }
// Read-only hides the history without discarding it, so undo is offered again once the mode is
// switched off.
BOOL CLumcodeedit::CanUndo() const { return m_core->Doc().CanUndo() && !m_core->readOnly; }
BOOL CLumcodeedit::CanRedo() const { return m_core->Doc().CanRedo() && !m_core->readOnly; }
void CLumcodeedit::Cut() { m_core->Cut(); }
void CLumcodeedit::Copy() { m_core->Copy(); }
void CLumcodeedit::Paste() { m_core->Paste(); }
void CLumcodeedit::Clear() { m_core->Clear(); }
void CLumcodeedit::ClearUndoBuffer() { m_core->Doc().ClearUndo(); }
void CLumcodeedit::SetSavePoint() { m_core->Doc().SetSavePoint(); }
BOOL CLumcodeedit::GetModify() const { return m_core->Doc().IsModified(); }

// ---- styling ----

void CLumcodeedit::SetForceUndraw(BOOL draw) { m_core->SetDrawing(draw != FALSE); }

// The reset replaces the whole style table, so the text is styled again rather than just
// repainted.
void CLumcodeedit::StyleClearAll()
{
    m_core->Styles().ClearAll();
    m_core->Restyle();
}

namespace {

// Repaints only when Change answers true. The setters passed in capture their arguments by
// reference, so they must run before this returns.
template <class Setter>
void ChangeStyle(EditorCore& core, int style, Setter&& set)
{
    if (core.Styles().Change(style, set))
        core.Invalidate();
}

}  // namespace

void CLumcodeedit::StyleSetFont(int style, LPCWSTR face)
{
    // A missing or empty face leaves the current font alone. Longer names are cut to 31 units
    // below.
    if (face == nullptr || *face == 0)
        return;
    std::u16string name(face);
    name.resize(std::min<size_t>(name.size(), 31));
    ChangeStyle(*m_core, style, [&](CodeStyle& s) { s.face = name; });
}

void CLumcodeedit::StyleSetSize(int style, int points)
{
    ChangeStyle(*m_core, style, [&](CodeStyle& s) { s.points = std::clamp(points, 1, 200); });
}

void CLumcodeedit::StyleSetBold(int style, BOOL on) { ChangeStyle(*m_core, style, [&](CodeStyle& s) { s.bold = on; }); }
void CLumcodeedit::StyleSetItalic(int style, BOOL on)
{
    ChangeStyle(*m_core, style, [&](CodeStyle& s) { s.italic = on; });
}
void CLumcodeedit::StyleSetUnderline(int style, BOOL on)
{
    ChangeStyle(*m_core, style, [&](CodeStyle& s) { s.underline = on; });
}
void CLumcodeedit::StyleSetStrikeOut(int style, BOOL on)
{
    ChangeStyle(*m_core, style, [&](CodeStyle& s) { s.strikeOut = on; });
}
void CLumcodeedit::StyleSetFore(int style, COLORREF colour)
{
    // Keeps the low 24 bits, so 0xFF123456 is stored as 0x123456 and the top byte cannot make two
    // equal colours differ.
    ChangeStyle(*m_core, style, [&](CodeStyle& s) { s.fore = colour & 0x00FFFFFF; });
}
void CLumcodeedit::StyleSetBack(int style, COLORREF colour)
{
    ChangeStyle(*m_core, style, [&](CodeStyle& s) { s.back = colour & 0x00FFFFFF; });
}

void CLumcodeedit::SetTabWidth(int width)
{
    // A tab is at least one column wide, whereas SetIndent also accepts 0.
    m_core->tabWidth = std::clamp(width, 1, 64);
    m_core->Invalidate();
}

void CLumcodeedit::SetIndent(int width) { m_core->indentWidth = std::clamp(width, 0, 64); }
void CLumcodeedit::SetUseTabs(BOOL on) { m_core->useTabs = on != FALSE; }
void CLumcodeedit::SetLexer(int lexer) { m_core->SetLexer(lexer); }
int CLumcodeedit::GetLexer() const { return m_core->Lexing().LexerNumber(); }

void CLumcodeedit::SetKeyWords(int set, const char* words)
{
    m_core->SetKeywords(set, words != nullptr ? std::string_view(words) : std::string_view());
}

// Asks through the raw message, so it depends on the window where the neighbouring getters read
// the core directly. The cast is there because SendMessage is not const.
int CLumcodeedit::GetStyleAt(int position) const
{
    return static_cast<int>(const_cast<CLumcodeedit*>(this)->SendMessage(kMsgGetStyleAt, static_cast<WPARAM>(position)));
}

// ---- search ----

void CLumcodeedit::SetSearchFlags(int flags) { m_core->searchFlags = static_cast<uint32_t>(flags); }
int CLumcodeedit::GetSearchFlags() const { return static_cast<int>(m_core->searchFlags); }

// Searches from position 0 each time, wherever the caret is. A failed search leaves the selection
// as it was.
int CLumcodeedit::FindText(LPCWSTR text, int flags)
{
    const TextRange found = FindInRange(m_core->Doc(), Utf8(text), static_cast<uint32_t>(flags), 0, m_core->Doc().Length());
    if (found.Found())
        m_core->SetSelection(found.start, found.end);
    return found.start;
}

int CLumcodeedit::FindNext(LPCWSTR text, int start, int flags)
{
    const Document& doc = m_core->Doc();
    const TextRange found =
        FindInRange(doc, Utf8(text), static_cast<uint32_t>(flags), std::clamp(start, 0, doc.Length()), doc.Length());
    return found.start;
}

int CLumcodeedit::FindNext(LPCWSTR text, int flags)
{
    const Document& doc = m_core->Doc();
    // With a selection the search starts one character after its start, so overlapping matches are
    // found: in "aaa" with "aa" selected at 0 to 2, the next match is 1 to 3. Without one, a match
    // starting right at the caret counts.
    const int32_t from = m_core->SelEnd() > m_core->SelStart() ? m_core->SelStart() + 1 : m_core->Caret();
    // from may fall inside a character. Stepping on from the byte before it lands on a boundary:
    // after a two-byte character matched at 0, from is 1 and the search starts at 2.
    const TextRange found =
        FindInRange(doc, Utf8(text), static_cast<uint32_t>(flags), std::min(doc.NextCharPosition(from - 1), doc.Length()),
                    doc.Length());
    if (found.Found())
        m_core->SetSelection(found.start, found.end);
    return found.start;
}

int CLumcodeedit::GetWord(CString& word, int position)
{
    const TextRange found = WordAt(m_core->Doc(), position);
    // word is overwritten even on failure, so no text from an earlier call is left in it.
    word = found.Found() ? Wide(m_core->Doc().Range(found.start, found.end)) : CString();
    return found.start;
}

BOOL CLumcodeedit::IsCommentArea(int position, LPCWSTR text, int lexer)
{
    // In this case the lexer argument is not used; the control's own lexing decides.
    if (text == nullptr || *text == 0)
        return IsCommentAt(m_core->Lexing(), m_core->Doc(), position);
    return IsCommentInText(Utf8(text), position, lexer);
}

// ---- completion ----

void CLumcodeedit::ClearListImage()
{
    if (m_core->assistant)
        m_core->assistant->ClearListImage();
}

void CLumcodeedit::RegisterListImage(int type, const void* png, size_t bytes)
{
    // Without an assistant the image is dropped, not kept for later, so images have to be
    // registered after Create. The member list calls behave the same way.
    if (m_core->assistant)
        m_core->assistant->RegisterListImage(type, png, bytes);
}

void CLumcodeedit::ClearMemberString()
{
    if (m_core->assistant)
        m_core->assistant->ClearMemberString();
}

void CLumcodeedit::AddMemberString(LPCWSTR entries, LPCWSTR tips, int shown)
{
    // Null becomes an empty view here because building a view from a null pointer is undefined.
    if (m_core->assistant)
        m_core->assistant->AddMemberString(entries != nullptr ? std::u16string_view(entries) : std::u16string_view(),
                                           tips != nullptr ? std::u16string_view(tips) : std::u16string_view(), shown);
}

BOOL CLumcodeedit::GetAutoCompleteWord(int position, CString& word, CString& expression)
{
    // "set" and "this.ds1" of "this.ds1.set"; the chain may hold bracketed
    // groups ("a[i].f(x).set").
    const CompletionWord found = CompletionWordAt(m_core->Doc(), position);
    word = Wide(found.word);
    expression = Wide(found.expression);
    return found.found;
}

// ---- markers ----

void CLumcodeedit::AddBreakpoint(int line, BOOL enabled)
{
    // The opposite form is removed first, so a line set through this call does not carry both the
    // enabled and the disabled marker.
    m_core->DeleteMarker(line, enabled ? kMarkerBreakpointDisabled : kMarkerBreakpoint);
    m_core->AddMarker(line, enabled ? kMarkerBreakpoint : kMarkerBreakpointDisabled);
}

void CLumcodeedit::RemoveBreakpoint(int line)
{
    m_core->DeleteMarker(line, kMarkerBreakpoint);
    m_core->DeleteMarker(line, kMarkerBreakpointDisabled);
}

// A disabled breakpoint counts as present, so toggling removes it rather than enabling it.
void CLumcodeedit::ToggleBreakpoint(int line)
{
    if (HasBreakpoint(line))
        RemoveBreakpoint(line);
    else
        AddBreakpoint(line, TRUE);
}

void CLumcodeedit::EnableBreakpoint(int line, BOOL enabled)
{
    // A line without a breakpoint is left alone; this call never creates one.
    if (HasBreakpoint(line))
        AddBreakpoint(line, enabled);
}

BOOL CLumcodeedit::HasBreakpoint(int line) const { return (m_core->Doc().MarkerMask(line) & kBreakpointMask) != 0; }

BOOL CLumcodeedit::HasMarker(int line, int kind) const
{
    // The range test comes first so that MarkerMask is evaluated only for a valid kind.
    return kind >= 0 && kind < kMarkerCount && (m_core->Doc().MarkerMask(line) & MarkerMask(kind)) != 0;
}

BOOL CLumcodeedit::HasAnyBreakpoint() const { return m_core->Doc().FindMarker(0, kBreakpointMask, false) >= 0; }

namespace {

void DeleteEveryMarker(EditorCore& core, int32_t marker)
{
    // Each search resumes below the line just handled: with markers on 3 and 7 it looks from 0, 4
    // and 8, then gets a negative answer and stops.
    for (int32_t at = core.Doc().FindMarker(0, MarkerMask(marker), false); at >= 0;
         at = core.Doc().FindMarker(at + 1, MarkerMask(marker), false))
        core.DeleteMarker(at, marker);
}

// A marker only one line carries at a time.
void MoveSingleMarker(EditorCore& core, int32_t marker, int line)
{
    // Clearing comes before the line test, so a negative line simply removes the marker.
    DeleteEveryMarker(core, marker);
    if (line >= 0)
        core.AddMarker(line, marker);
}

}  // namespace

void CLumcodeedit::SetCurrentLineMarker(int line) { MoveSingleMarker(*m_core, kMarkerCurrentLine, line); }
void CLumcodeedit::SetFrameMarker(int line) { MoveSingleMarker(*m_core, kMarkerFrame, line); }

int CLumcodeedit::FindMarker(int start, int mask, int direction) const
{
    // A direction of 0 counts as downwards; only negative values search up.
    return m_core->Doc().FindMarker(start, static_cast<uint32_t>(mask), direction < 0);
}

// Clears the marker from every line, since AddErrorLine may have set it on several.
void CLumcodeedit::ClearErrorLine() { DeleteEveryMarker(*m_core, kMarkerErrorLine); }

void CLumcodeedit::AddBookmark(int line)
{
    // Skips the core call when the bookmark is already there, so adding twice has no further
    // effect.
    if (!HasBookmark(line))
        m_core->AddMarker(line, kMarkerBookmark);
}

void CLumcodeedit::RemoveBookmark(int line) { m_core->DeleteMarker(line, kMarkerBookmark); }

void CLumcodeedit::ToggleBookmark(int line)
{
    if (HasBookmark(line))
        RemoveBookmark(line);
    else
        AddBookmark(line);
}

BOOL CLumcodeedit::HasBookmark(int line) const { return HasMarker(line, kMarkerBookmark); }

void CLumcodeedit::RemoveAllBookmarks() { DeleteEveryMarker(*m_core, kMarkerBookmark); }

void CLumcodeedit::AddErrorLine(int line) { m_core->AddMarker(line, kMarkerErrorLine); }

// ---- notifications ----

BOOL CLumcodeedit::NotifyProc(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The sender is compared as well as the code, so the same number from another control is
    // refused. Testing m_hWnd first keeps a record with a null sender from matching a control that
    // has no window.
    if (header == nullptr || m_hWnd == nullptr || header->hwndFrom != m_hWnd || !IsOwnNotification(header->code))
        return FALSE;
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

LRESULT CLumcodeedit::OnEditorNotify(WPARAM, LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Checks the sender again because an owner may call this without NotifyProc. Other codes from
    // this control change nothing but still answer 1.
    if (header == nullptr || header->hwndFrom != m_hWnd)
        return 0;
    if (header->code == kNotifyBraceFollowUp)
        m_core->HighlightBraces();
    return 1;
}
