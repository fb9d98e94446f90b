// CDlgLogin (template 7102, "New Connection to CA SCM"): broker, user
// name and password, tested with the broker before they are kept.
#pragma once
#include "lummfc/dialog/CDialog.h"

namespace lumvcsharvest {

class CHarvestProc;

inline constexpr UINT kLoginDialogId = 7102;
inline constexpr int kLoginBrokerId = 7007;
inline constexpr int kLoginUserId = 7005;
inline constexpr int kLoginPasswordId = 7006;
inline constexpr int kLoginSaveId = 7004;
inline constexpr int kLoginOkId = 7002;

void RegisterLoginDialog(HINSTANCE module);

class CDlgLogin : public CDialog {
public:
    explicit CDlgLogin(CHarvestProc& proc);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void TestConnection();

    CHarvestProc& m_proc;
};

}  // namespace lumvcsharvest
