// CDlgEnterID: the rename prompt (dialog 4119 "Enter New ID") that the
// screen template picker opens for a template whose name is empty or
// taken. Its caption is "Enter new <word>", its text "'<name>' is already
// exist."; OK refuses an empty entry and one that is no identifier, then
// asks the owner (message 4024, wParam the entry as a const CString*)
// whether the name is taken: a taken name stays in the text and the prompt
// stays open, a free one is kept (GetEntry) and closes the prompt.
#pragma once

#include "lummfc/dialog/CDialog.h"
#include "lumstrings/strings/CString.h"

class CDlgEnterID : public CDialog {
public:
    static constexpr UINT kMsgIsNameTaken = 4024;

    CDlgEnterID(CWnd* pOwner, const CString& name, const CString& word);

    const CString& GetEntry() const { return m_entry; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    void ShowTakenName(const CString& name);

    CWnd* m_pOwner;
    CString m_name;
    CString m_word;
    CString m_entry;
};
