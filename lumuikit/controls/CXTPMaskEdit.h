// CXTPMaskEditT: a masked edit over any edit class. With a mask set, the
// text always shows the literal template; typed characters fill the
// editable places of the mask from the caret on, each checked against its
// mask character, and Backspace or Delete put the literal's prompt back:
//
//   mask char | accepts
//   ----------+----------------------------------
//   0         | a digit
//   9         | a digit or a blank
//   #         | a digit, '+', '-' or a blank
//   L         | a letter
//   A         | a letter or a digit
//   C         | any printable character
//   other     | a fixed character, never typed over
//
// A refused character beeps and changes nothing. Without a mask the edit
// behaves as its base. Typed characters reach the mask through the edit's
// default handling, so a derived class that takes WM_CHAR itself calls
// OnChar to pass a character on.
#pragma once

#include "lummfc/controls/CEdit.h"
#include "lumstrings/strings/CString.h"

namespace lumuikit::mask_edit {

// Whether ch may stand at a place of mask character m.
bool Accepts(WCHAR m, WCHAR ch);
bool IsMaskChar(WCHAR m);
// The state of a masked edit, apart from its window.
struct MaskState {
    CString mask;
    CString literal;  // the template shown; prompts where the mask edits
    bool active() const { return !mask.IsEmpty(); }
    // The text with the typed character put at the first editable place at
    // or after pos; the caret after it. False when no place takes ch.
    bool Type(CString& text, int& pos, WCHAR ch) const;
    // The text with the editable place before (back) or at pos cleared.
    bool Erase(CString& text, int& pos, bool back) const;
    // The text without literals and prompts.
    CString Data(const CString& text) const;
};

}  // namespace lumuikit::mask_edit

template <class TBase = CEdit>
class CXTPMaskEditT : public TBase {
public:
    CXTPMaskEditT() = default;

    // Sets the mask and the literal template (same length; else FALSE and
    // nothing changes). lpszDefault, when given, is the first text shown
    // (else the literal). A null or empty mask turns masking off.
    BOOL SetEditMask(LPCWSTR lpszMask, LPCWSTR lpszLiteral, LPCWSTR lpszDefault = nullptr)
    {
        const CString mask = lpszMask != nullptr ? CString(lpszMask) : CString();
        const CString literal = lpszLiteral != nullptr ? CString(lpszLiteral) : CString();
        if (!mask.IsEmpty() && mask.GetLength() != literal.GetLength())
            return FALSE;
        m_mask.mask = mask;
        m_mask.literal = literal;
        if (TBase::m_hWnd != nullptr && m_mask.active())
            TBase::SetWindowText(lpszDefault != nullptr ? lpszDefault : literal.GetString());
        return TRUE;
    }
    CString GetMask() const { return m_mask.mask; }
    CString GetLiteral() const { return m_mask.literal; }
    // The typed characters only (literals and prompts left out).
    CString GetMaskedText() const
    {
        CString text;
        TBase::GetWindowText(text);
        return m_mask.active() ? m_mask.Data(text) : text;
    }

    // The character handling a derived WM_CHAR handler passes a character on to.
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { TBase::OnChar(nChar, nRepCnt, nFlags); }

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (m_mask.active()) {
            if (message == WM_CHAR && MaskChar(static_cast<WCHAR>(wParam)))
                return 0;
            if (message == WM_KEYDOWN && wParam == VK_DELETE && MaskErase(false))
                return 0;
        }
        return TBase::DefWindowProc(message, wParam, lParam);
    }

private:
    // True when the mask took the character (typed or refused).
    bool MaskChar(WCHAR ch)
    {
        if (ch == VK_BACK)
            return MaskErase(true);
        if (ch < 0x20)
            return false;  // the clipboard shortcuts and the other controls
        CString text;
        TBase::GetWindowText(text);
        int start = 0, end = 0;
        TBase::GetSel(start, end);
        int pos = start;
        if (!m_mask.Type(text, pos, ch)) {
            MessageBeep(0xFFFFFFFF);
            return true;
        }
        Show(text, pos);
        return true;
    }
    bool MaskErase(bool back)
    {
        CString text;
        TBase::GetWindowText(text);
        int start = 0, end = 0;
        TBase::GetSel(start, end);
        int pos = start;
        if (m_mask.Erase(text, pos, back))
            Show(text, pos);
        return true;
    }
    void Show(const CString& text, int caret)
    {
        TBase::SetWindowText(text.GetString());
        TBase::SetSel(caret, caret);
    }

    lumuikit::mask_edit::MaskState m_mask;
};
