// The state behind an "Edit" window (see EditControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"
#include "controlwindows/MessageTable_p.h"

#include <string>
#include <vector>

namespace lummfc::controls {

// Keeps the text, selection, layout and undo state of one edit window and answers its messages.
// The message members share one signature so that they fit a single table, and Handle takes the
// same three arguments. Positions are int indexes into m_text, and a Line holds such indexes
// rather than a copy of its characters, so both have meaning only for the text they were taken
// from. The selection is the pair m_anchor and m_caret in either order, with SelStart and SelEnd
// putting them in order.
class EditControl : public ControlBase {
public:
    explicit EditControl(HWND hwnd);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // One shown line: text[start, start + length), the next line starting
    // at next (after its line break, or where a long line wrapped).
    struct Line {
        int start;
        // Leaves out the line break, which is why next is kept as well: in "ab\r\ncd" the first
        // line has start 0, length 2 and next 4.
        int length;
        int next;
    };

private:
    // The members of the message table (EditControl.cpp).
    LRESULT OnNcCreate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEnable(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnChar(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCursor(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnContextMenu(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnVScroll(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCut(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCopy(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaste(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnClear(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnUndo(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCanundo(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEmptyUndoBuffer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetSel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnReplaceSel(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLimitText(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLimitText(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLineCount(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLineIndex(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLineLength(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLineFromChar(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLine(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFirstVisibleLine(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLinesCroll(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnScrollCaret(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetReadOnly(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModify(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModify(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPasswordChar(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPasswordChar(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMargins(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMargins(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPosFromChar(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCharFromPos(UINT message, WPARAM wParam, LPARAM lParam);

    // Asks Style() at each call, so no member here has to be kept in step with the style bits.
    bool Multiline() const { return (Style() & ES_MULTILINE) != 0; }
    bool ReadOnly() const { return (Style() & ES_READONLY) != 0; }
    // A multiline edit answers false even while m_passwordChar is set; a character of 0 means no
    // masking.
    bool Password() const { return !Multiline() && m_passwordChar != 0; }
    // Counts UTF-16 units, so a character outside the basic plane counts as two.
    int Length() const { return static_cast<int>(m_text.size()); }
    // With the anchor at 7 and the caret at 3, this gives 3 and SelEnd gives 7. When the two are
    // equal both return that position, which is an empty selection.
    int SelStart() const { return m_anchor < m_caret ? m_anchor : m_caret; }
    int SelEnd() const { return m_anchor < m_caret ? m_caret : m_anchor; }

    // Layout. Windows here have no frame: the edit draws its border
    // (WS_EX_CLIENTEDGE two pixels, WS_BORDER one) inside its client area,
    // and the text goes inside that.
    int Border() const;
    const std::vector<Line>& Lines();
    int LineOf(int index);
    std::u16string Shown(const Line& line) const;
    int TextLeft();
    int LineX(const Line& line);
    POINT PosFromChar(int index);
    int CharFromPos(int x, int y);
    int VisibleLines();
    int AvailableWidth();
    void ScrollCaret();
    void Changed();

    // Editing. Replace answers false when nothing could be changed; it
    // keeps the limit (EN_MAXTEXT) unless told not to.
    enum class Op { kNone, kTyping, kDeleting, kOther };
    // The view does not own its characters: they must stay alive and unchanged during the call, so
    // a view into m_text itself is not a suitable argument.
    bool Replace(std::u16string_view text, bool honourLimit, Op op, bool notify = true);
    // The order of the arguments carries the direction: 7, 3 and 3, 7 cover the same range but put
    // the caret at opposite ends.
    void SetSel(int anchor, int caret);
    void TypeChar(char16_t c);
    void Delete(bool forward);
    bool Copy();
    void Paste();
    bool Undo();
    void SetText(LPCWSTR text);
    // Takes its own copy of the text, so a trial string can be tested without touching m_text.
    bool Fits(std::u16string text);

    // Input.
    void KeyDown(WPARAM key);
    void Move(int caret, bool extend);
    int WordStart(int index) const;
    int WordEnd(int index) const;
    void ContextMenu(LPARAM lParam);
    LRESULT DialogCode(const MSG* msg) const;
    void FocusChanged(bool focused);
    void PlaceCaret();
    void Paint();

    // char16_t and wchar_t are distinct types, so an LPCWSTR does not convert to this string by
    // itself.
    std::u16string m_text;
    // Both ends must stay within 0 and Length(), where Length() is the place after the last
    // character. Whatever shortens m_text has to bring them back into range.
    int m_anchor = 0;
    int m_caret = 0;
    // Has no starting value here, so the constructor must set it before anything reads it.
    uint32_t m_limit;
    bool m_modified = false;
    char16_t m_passwordChar = 0;
    int m_leftMargin = 1;
    int m_rightMargin = 1;
    int m_firstLine = 0;
    int m_scrollX = 0;
    bool m_focused = false;
    bool m_selecting = false;
    // One step of undo, as Win32 keeps it: undoing swaps the text with the
    // one kept, so a second undo redoes.
    std::u16string m_undoText;
    // Kept together with m_undoText, since these positions fit that text and not the current one.
    int m_undoAnchor = 0;
    int m_undoCaret = 0;
    // A separate flag, because an empty m_undoText is a valid state to go back to, as after the
    // first typing into an empty edit.
    bool m_canUndo = false;
    Op m_lastOp = Op::kNone;
    std::vector<Line> m_lines;
    // Starts false because no lines have been laid out; an empty m_lines alone would not tell
    // that.
    bool m_linesValid = false;
    // Wrapping depends on the width as well as the text. No real width is negative, so -1 cannot
    // match one before the first layout.
    int m_layoutWidth = -1;
};

}  // namespace lummfc::controls
