// CDlgLogin (1015, "Change to SourceSafe Database"): the user name, the
// password and the database (a srcsafe.ini, typed, browsed for or chosen
// among the remembered logins), and the project's SourceSafe path. OK
// logs in: the dialog closes only once the database is open with what was
// entered, which then is the adaptor's login. A remembered password is
// never shown; choosing a remembered database fills in its user.
#pragma once

#include "lummfc/controls/CComboBox.h"
#include "lummfc/dialog/CDialog.h"

namespace lumvss {

class CLumvcsProc;

inline constexpr UINT kLoginDialogId = 1015;
inline constexpr int kLoginUserId = 1000;
inline constexpr int kLoginPasswordId = 1004;
inline constexpr int kLoginDatabaseId = 1002;
inline constexpr int kLoginBrowseId = 1003;
inline constexpr int kLoginProjectId = 1006;

void RegisterLoginDialog(HINSTANCE module);

class CDlgLogin : public CDialog {
public:
    explicit CDlgLogin(CLumvcsProc& adaptor);
    // The remembered login offered first; -1 (or any index outside the
    // list) offers none.
    int m_preselection = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnDatabaseChosen();
    void OnBrowse();

    CLumvcsProc& m_adaptor;
    CComboBox m_databases;
    LUM_DECLARE_MESSAGE_MAP()
};

// Runs the login dialog with the preselection; IDOK once logged in.
int RunLoginDialog(CLumvcsProc& adaptor, int preselection);

}  // namespace lumvss
