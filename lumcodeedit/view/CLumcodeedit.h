// CLumcodeedit: the IDE's code editor, a child window on the framework's
// CWnd. It shows UTF-8 text with a style number on every byte (a lexer or
// the owner sets them), a margin of line numbers and one of markers, a
// caret and a selection, and takes keys, the mouse, the input method and
// the clipboard.
//
// Two interfaces reach the same state: the raw messages (SendMessage with
// the numbers of CodeEditMessages.h) and the named members below, most of
// which send one of those messages. Positions are byte offsets into the
// UTF-8 text; a position inside a character is moved to the character's
// start. Lines are 0-based, except GetCurrentLineNumber (1-based).
//
// Notifications go to the parent as WM_NOTIFY with a CodeEditNotify
// record; an owner offers each to NotifyProc, which answers nonzero for the
// control's own codes. Code 20008 is the control's follow-up (the brace
// highlight): it is done when the owner hands it back through
// OnEditorNotify, so an owner that ignores it loses only that highlight.
//
// Edits:
// 1. User edits (keys, input method, cut, paste, undo, redo) are refused
//    while read-only; the owner's calls (SetText, AppendText, InsertText,
//    ReplaceSel) are not.
// 2. Consecutive typed characters form one undo step; any caret move,
//    deletion or other edit starts a new one.
// 3. The modified flag is "changed since the last whole-text write or
//    save point"; undoing back to that point clears it.
#pragma once

#include "lumcodeedit/view/CodeEditRecords.h"
#include "lumstrings/strings/CString.h"
#include "lummfc/window/CWnd.h"

#include <memory>
#include <string>
#include <string_view>

namespace codeedit {
class EditorCore;
}

class CLumcodeedit : public CWnd {
    LUM_DECLARE_DYNCREATE(CLumcodeedit)
public:
    CLumcodeedit();
    ~CLumcodeedit() override;

    // A visible child that takes the keyboard; the accelerator table (may be
    // null) turns keys into commands before the control sees them.
    using CWnd::Create;
    virtual BOOL Create(LPCWSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        HACCEL hAccel = nullptr);

    // ---- modes ----
    // 65001, or a page whose text is converted at the text boundary only.
    void SetCodePage(UINT codePage);
    UINT GetCodePage() const;
    void SetReadOnly(BOOL readOnly);
    BOOL GetReadOnly() const;
    void SetAutoIndent(BOOL on);
    BOOL GetAutoIndent() const;
    // A message window (the output pane): appended text keeps the last line
    // in view while the caret is at the end.
    void SetMsgWndFlag(BOOL on);
    BOOL GetMsgWndFlag() const;
    void SetOverwrite(BOOL on);
    BOOL GetOverwrite() const;
    // Margin widths in pixels (0 line numbers, 1 markers, 2 folding) and
    // the widest line number the line-number margin is sized for (1000:
    // four digits).
    void SetMarginWidth(int margin, int pixels);
    void SetLineNumberDigits(int sample);

    // ---- text ----
    void SetText(LPCWSTR text);
    void SetTextUtf8(std::string_view text);
    CString GetText() const;
    std::string GetTextUtf8() const;
    // length < 0: up to the terminating zero.
    void AppendText(LPCWSTR text, int length = -1);
    void AppendTextUtf8(const char* text, int length);
    int GetLength() const;
    int GetLineCount() const;
    // The line's text without its end of line.
    CString GetLine(int line) const;
    CString GetRange(int start, int end) const;
    void InsertText(int position, LPCWSTR text);
    void ReplaceSel(LPCWSTR text);
    void SetSel(int anchor, int caret);
    int GetSelStart() const;
    int GetSelEnd() const;
    BOOL HasSelection() const;
    void SelectAll();

    // ---- caret and scrolling ----
    int GetCurrentPos() const;
    void SetCurrentPos(int position);
    int GetCaretLine() const;
    // Characters from the line's start (a tab counts as one).
    int GetCaretColumn() const;
    // The caret's line counted from 1.
    int GetCurrentLineNumber() const;
    // The caret's top-left pixel in client coordinates.
    CPoint GetCaretPoint() const;
    void GotoLine(int line);
    void EnsureCaretVisible();
    int GetTop() const;
    int LinesOnScreen() const;
    void ScrollToLine(int line);
    int GetPositionFromLine(int line) const;
    int GetLineFromPosition(int position) const;
    void RefreshHScrollInfo();

    // ---- undo and the clipboard ----
    void Undo();
    void Redo();
    BOOL CanUndo() const;
    BOOL CanRedo() const;
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    void ClearUndoBuffer();
    void SetSavePoint();
    BOOL GetModify() const;

    // ---- styling ----
    // FALSE holds repainting during a styling pass; TRUE repaints once.
    void SetForceUndraw(BOOL draw);
    void StyleClearAll();
    void StyleSetFont(int style, LPCWSTR face);
    void StyleSetSize(int style, int points);
    void StyleSetBold(int style, BOOL on);
    void StyleSetItalic(int style, BOOL on);
    void StyleSetUnderline(int style, BOOL on);
    void StyleSetStrikeOut(int style, BOOL on);
    void StyleSetFore(int style, COLORREF colour);
    void StyleSetBack(int style, COLORREF colour);
    void SetTabWidth(int width);
    void SetIndent(int width);
    void SetUseTabs(BOOL on);
    void SetLexer(int lexer);
    int GetLexer() const;
    void SetKeyWords(int set, const char* words);
    int GetStyleAt(int position) const;

    // ---- search ----
    // Flags of the Find members when none are given (kFindMatchCase...).
    void SetSearchFlags(int flags);
    int GetSearchFlags() const;
    // The first match from the start of the text: selects it and answers
    // its position, or -1.
    int FindText(LPCWSTR text, int flags);
    int FindTextW(LPCWSTR text, int flags) { return FindText(text, flags); }
    // The next match at or after start (nothing selected), or -1.
    int FindNext(LPCWSTR text, int start, int flags);
    // The next match after the caret, selected; -1 when none.
    int FindNext(LPCWSTR text, int flags);
    // The start of the word or blank run at or after position (its text in
    // word), -1 when there is none.
    int GetWord(CString& word, int position);
    // Whether position lies in a comment of text under that lexer; an empty
    // text means the control's own under its lexer.
    BOOL IsCommentArea(int position, LPCWSTR text, int lexer);

    // ---- completion (the member list) ----
    void ClearListImage();
    // The icon (PNG bytes) drawn before entries of the type; a type without
    // one draws none.
    void RegisterListImage(int type, const void* png, size_t bytes);
    void ClearMemberString();
    // entries: "name?type" joined by blanks (an entry without "?" has no
    // icon); tips joined by ";", one an entry; shown: the rows visible.
    void AddMemberString(LPCWSTR entries, LPCWSTR tips, int shown);
    // The word ending at position and the dotted expression before it
    // ("set" and "this.ds1" of "this.ds1.set"); TRUE when either is there.
    BOOL GetAutoCompleteWord(int position, CString& word, CString& expression);

    // ---- markers ----
    void AddBreakpoint(int line, BOOL enabled = TRUE);
    void RemoveBreakpoint(int line);
    void ToggleBreakpoint(int line);
    // Switches an existing breakpoint between its enabled and disabled form.
    void EnableBreakpoint(int line, BOOL enabled);
    BOOL HasBreakpoint(int line) const;
    // kind: a marker number of CodeEditMessages.h.
    BOOL HasMarker(int line, int kind) const;
    BOOL HasAnyBreakpoint() const;
    // Bookmark markers (kMarkerBookmark), 0-based lines.
    void AddBookmark(int line);
    void RemoveBookmark(int line);
    void ToggleBookmark(int line);
    BOOL HasBookmark(int line) const;
    void RemoveAllBookmarks();
    // -1 clears the marker.
    void SetCurrentLineMarker(int line);
    void SetFrameMarker(int line);
    // The first line from start with a marker of the mask, going down
    // (direction >= 0) or up; -1 when none.
    int FindMarker(int start, int mask, int direction) const;
    void ClearErrorLine();
    void AddErrorLine(int line);

    // ---- notifications ----
    // Nonzero when the WM_NOTIFY is one of the control's codes (2001-2008,
    // 20008-20011) from this control: the owner examines it then.
    BOOL NotifyProc(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The follow-up 20008 handed back by the owner.
    LRESULT OnEditorNotify(WPARAM wParam, LPARAM lParam);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    codeedit::EditorCore& Core() const { return *m_core; }

    // Set by a panel that holds the control for its view (the script
    // editor panel): the owner messages (4026-4028) then go to the panel's
    // parent, the view, rather than to the panel.
    BOOL m_bHosted = FALSE;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<codeedit::EditorCore> m_core;
    HACCEL m_hAccel = nullptr;
    bool m_forwardingCommand = false;
};
