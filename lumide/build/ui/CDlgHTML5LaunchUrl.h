// The HTML5 launch address dialog (4062): the address under which the
// generated output is served, asked before Launch Project (mode 0, page
// "index.html") or QuickView (mode 1, page "QuickView.html") opens the
// start page in a browser. The stored address is the project option
// "ajaxlaunchurl"; OK stores the edit's text (without a trailing
// "/" + page) when it changed.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/gdi/GdiTypes.h"

#include <string>

namespace lumide::build {

class BuildHost;

inline constexpr UINT kLaunchUrlDialog = 4062;
inline constexpr int kLaunchUrlLabel = 1453;
inline constexpr int kLaunchUrlEdit = 2157;
inline constexpr COLORREF kLaunchUrlLabelColour = RGB(252, 176, 64);

// The dialog's table under the application's module, once.
void RegisterLaunchUrlDialog();

}  // namespace lumide::build

class CDlgHTML5LaunchUrl : public CQDResizeDialog {
public:
    CDlgHTML5LaunchUrl(lumide::build::BuildHost& host, int mode, CWnd* pParent = nullptr);

    // The address to launch: the stored one with its page appended.
    std::string GetUrl() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnEditChange();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::build::BuildHost& m_host;
    int m_mode;
};
