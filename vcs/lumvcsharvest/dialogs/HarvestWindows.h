// The adaptor's two small windows: the modeless progress notice
// (template 7110) that names the Harvest process being waited for, and
// the four-answer question (template 7008) asked once per file, whose
// "All" answers stand for the rest.
#pragma once
#include "lummfc/dialog/CDialog.h"

#include <atomic>

namespace lumvcsharvest {

inline constexpr UINT kProgressDialogId = 7110;
inline constexpr int kProgressTextId = 7007;
inline constexpr UINT kQuestionDialogId = 7008;
inline constexpr int kYesAllId = 7000;
inline constexpr int kQuestionTextId = 7001;
inline constexpr int kNoAllId = 6;

// The templates, registered with the library's resources.
void RegisterHarvestWindows(HINSTANCE module);

class CDlgMessage : public CDialog {
public:
    // stop: the adaptor's stop-requested flag, set by Stop.
    explicit CDlgMessage(std::atomic<bool>* stop);
    CString m_strProcess;
    // Sets the title and the notice from m_strProcess.
    void RefreshText();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    std::atomic<bool>* m_stop;
};

class CDlgMessageBox : public CDialog {
public:
    CDlgMessageBox();
    int m_nAnswer = 2;  // 0 Yes, 1 Yes All, 2 No, 3 No All
    CString m_strCaption;
    CString m_strMessage;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

}  // namespace lumvcsharvest
