// The About box (dialog 6063) and the agreement box it opens (6060): the
// banner (bitmap 392) across the About box's top, the product's name and the version the IDE's own program file states (its
// "lumetra-file-version:" note), and the end-user agreement text (resource
// RT_HTML 387, UTF-8). A value the program file does not state leaves its
// static empty; a missing agreement leaves the edit empty.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"

#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CGdiObject.h"

#include <string>

namespace lumide::about {

inline constexpr UINT kAboutDialog = 6063;
inline constexpr UINT kEulaDialog = 6060;
inline constexpr UINT kAgreementText = 387;
inline constexpr UINT kBannerBitmap = 392;
inline constexpr int kBanner = 1000;
inline constexpr int kProductName = 2332;
inline constexpr int kProductVersion = 1898;
inline constexpr int kFileVersion = 1897;
inline constexpr int kLegalNotice = 1026;
inline constexpr int kEulaButton = 1831;
inline constexpr int kAgreementEdit = 1886;
inline constexpr COLORREF kProductNameColour = RGB(252, 176, 64);
inline constexpr COLORREF kAgreementGround = RGB(206, 206, 206);

// The two dialogs' tables and the agreement text under the application's
// module, once for the process (the dialogs' constructors call it).
void RegisterAboutResources();

// The running program's file, whose note the boxes show.
std::string ProgramFile();

// Fills the three version statics of a dialog from the program file.
void FillVersionStatics(CDialog& dialog, const std::string& programFile);

}  // namespace lumide::about

class CAboutEula : public CDialog {
public:
    explicit CAboutEula(CWnd* pParent = nullptr, std::string programFile = lumide::about::ProgramFile());

protected:
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::string m_programFile;
    CBrush m_ground;
};

class CAboutDlg : public CQDResizeDialog {
public:
    explicit CAboutDlg(CWnd* pParent = nullptr, std::string programFile = lumide::about::ProgramFile());

    // The agreement box, modal; its answer.
    INT_PTR ShowEula();

protected:
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnEula();
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::string m_programFile;
    CBitmap m_banner;  // shown by static kBanner, kept while the box lives
};
