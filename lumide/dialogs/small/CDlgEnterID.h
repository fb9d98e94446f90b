// CDlgEnterID: "Enter new <kind>", a new identifier for one that collides
// (checks in model/EnterID.h). The owner, when there is one, is asked
// whether an entry is taken with message 4024 (wParam the entry as a
// const CString*, lParam 0; non-zero: taken). After IDOK GetID returns
// the accepted identifier.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumstrings/strings/CString.h"

class CDlgEnterID : public CQDResizeDialog {
public:
    static constexpr UINT kMsgIsNameTaken = 4024;

    CDlgEnterID(CWnd* pOwner, const CString& id, const CString& word);

    const CString& GetID() const { return m_accepted; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    void ShowTaken();
    void FocusEntry();

    CWnd* m_pOwner;
    CString m_id;
    CString m_word;
    CString m_accepted;
};
