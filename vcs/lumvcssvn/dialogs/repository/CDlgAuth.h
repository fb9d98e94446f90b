// CDlgAuth: the user name and password for a repository URL. The rules
// are RepositoryRules' (OpenAuth, ChooseAuthEntry, CheckAuth); this binds
// them to the controls. The password shows only in its masked edit.
#pragma once

#include "dialogs/repository/RepositoryRules.h"

#include "vcs/common/ui/CRepositoryCombo.h"

#include "lummfc/dialog/CDialog.h"

class CRepositoryAuthList;

namespace lumvcssvn {

inline constexpr UINT kAuthDialogId = 21007;
inline constexpr int kAuthUserId = 21038;
inline constexpr int kAuthPasswordId = 21039;
inline constexpr int kAuthUrlId = 21040;
inline constexpr int kAuthSaveId = 21041;

// Registered with the other repository dialogs (RegisterRepositoryDialogs).
void RegisterAuthDialog(HINSTANCE module);

class CDlgAuth : public CDialog {
public:
    CDlgAuth(const CRepositoryAuthList& logins, const CString& lastRepository, CWnd* parent = nullptr);
    ~CDlgAuth() override;

    // Inputs and, after IDOK, the results.
    AuthFields m_fields;
    int m_save = 1;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectEntry();
    void ShowCredentials();

    LUM_DECLARE_MESSAGE_MAP()

private:
    const CRepositoryAuthList& m_logins;
    CString m_lastRepository;
    AuthFields m_opened;
    CRepositoryCombo m_combo;
};

}  // namespace lumvcssvn
