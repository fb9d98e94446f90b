// CQDValidEdit: the themed edit of the IDE's naming dialogs. Characters
// that may not stand in a file or object name are dropped as they are
// typed (no beep, no notification); pasted text and SetWindowText are not
// filtered, and control characters outside the set (backspace, the
// clipboard shortcuts) pass. CQDValidLabelEdit is the same edit as the
// in-place label editor of the project tree: attached to each edit window
// the tree creates, it ends the edit itself on Enter (keeping the typed
// text) and on Escape (putting the text shown at the start back first).
#pragma once

#include "lumdesignkit/controls/caption/CLumcodeeditControl.h"
#include "lumstrings/strings/CString.h"

class CQDValidEdit : public CLumcodeeditControl {
    LUM_DECLARE_DYNAMIC(CQDValidEdit)
public:
    CQDValidEdit();

    // Reuses this object for another window: detaches from the window it
    // holds, if any, then subclasses hWnd; the result of SubclassWindow.
    virtual BOOL AttachEdit(HWND hWnd);

    // The characters typing never inserts.
    const CString& GetRejectedCharacters() const { return m_strRejected; }

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    LUM_DECLARE_MESSAGE_MAP()

private:
    CString m_strRejected;
};

class CQDValidLabelEdit : public CQDValidEdit {
    LUM_DECLARE_DYNAMIC(CQDValidLabelEdit)
public:
    CQDValidLabelEdit() = default;

    // A window that is shown already when it is attached (the framework's
    // tree shows its edit before handing it out) gives its text now.
    BOOL AttachEdit(HWND hWnd) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The text the window showed when it became visible.
    const CString& GetInitialText() const { return m_strInitialText; }

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus);
    LUM_DECLARE_MESSAGE_MAP()

private:
    CString m_strInitialText;
};
