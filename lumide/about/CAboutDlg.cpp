// The About and agreement boxes: the About box's banner, version statics
// from the program file's note, the EULA button one pixel left of OK, the product name in orange
// and the agreement black on grey.
#include "lumide/about/CAboutDlg.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <filesystem>
#include <system_error>

namespace lumide::about {

// Finds the running program's path through the /proc link and shows the version values that file
// states in two dialogs. Each constructor takes the path, by default from ProgramFile, and
// registers its resources before a window exists. OnInitDialog then hands the path to
// FillVersionStatics. The About box passes its own path on to the agreement box, so both describe
// the same file. If the link can't be read the path is empty, and the version statics are blanked.
std::string ProgramFile()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

void FillVersionStatics(CDialog& dialog, const std::string& programFile)
{
    const struct {
        int id;
        const char* name;
    } rows[] = {{kFileVersion, "FileVersion"}, {kProductVersion, "ProductVersion"}, {kLegalNotice, "LegalCopyright"}};
    for (const auto& row : rows) {
        const Cy_XString value = programFile.empty() ? Cy_XString() : GetWinFileInfo(programFile.c_str(), row.name);
        // The text is set even when empty, so nothing from the dialog's template stays in the
        // static.
        dialog.SetDlgItemText(row.id, CString(value.GetString()));
    }
}

}  // namespace lumide::about

using namespace lumide::about;

LUM_BEGIN_MESSAGE_MAP(CAboutEula, CDialog)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CAboutEula::CAboutEula(CWnd* pParent, std::string programFile)
    : CDialog(kEulaDialog, pParent), m_programFile(std::move(programFile))
{
    RegisterAboutResources();
    // Made once here and kept as a member, because OnCtlColor hands out its handle whenever the
    // edit is painted.
    m_ground.CreateSolidBrush(kAgreementGround);
}

BOOL CAboutEula::OnInitDialog()
{
    CDialog::OnInitDialog();
    const lummfc::ResourceBlock* text = lummfc::FindResourceBlockInModules(RT_HTML, MAKEINTRESOURCEW(kAgreementText));
    // The block is counted by its size, so it is copied by length; the string then supplies the
    // end mark that CString needs.
    const std::string utf8 = text && text->data ? std::string(static_cast<const char*>(text->data), text->size)
                                                : std::string();
    SetDlgItemText(kAgreementEdit, CString(utf8.c_str()));
    FillVersionStatics(*this, m_programFile);
    return TRUE;
}

// The text background and the returned brush use the same grey: the first fills behind the
// letters, the second the rest of the edit. The brush still belongs to m_ground.
HBRUSH CAboutEula::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd && pWnd->GetDlgCtrlID() == kAgreementEdit) {
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->SetBkColor(kAgreementGround);
        return m_ground;
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

LUM_BEGIN_MESSAGE_MAP(CAboutDlg, CQDResizeDialog)
    LUM_ON_BN_CLICKED(kEulaButton, OnEula)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* pParent, std::string programFile)
    : CQDResizeDialog(kAboutDialog, pParent, 0), m_programFile(std::move(programFile))
{
    RegisterAboutResources();
    lumide::RegisterIdeResources();
}

BOOL CAboutDlg::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    HWND ok = ::GetDlgItem(m_hWnd, IDOK);
    HWND eula = ::GetDlgItem(m_hWnd, kEulaButton);
    if (ok && eula)
        AlignButton(m_hWnd, {ok, eula}, 1);
    // Without its picture the banner's place stays the face's colour.
    const lummfc::ResourceBlock* banner = lummfc::FindResourceBlockInModules(RT_BITMAP, MAKEINTRESOURCEW(kBannerBitmap));
    // The static only borrows the bitmap's handle, which is why the bitmap is loaded into a member
    // and not a local.
    if (banner && m_banner.LoadFromMemory(banner->data, banner->size))
        SendDlgItemMessage(kBanner, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_banner)));
    FillVersionStatics(*this, m_programFile);
    return TRUE;
}

HBRUSH CAboutDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base class goes first, so that a text colour it sets can't replace the orange.
    HBRUSH brush = CQDResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd && pWnd->GetDlgCtrlID() == kProductName)
        pDC->SetTextColor(kProductNameColour);
    return brush;
}

INT_PTR CAboutDlg::ShowEula()
{
    CAboutEula eula(this, m_programFile);
    return eula.DoModal();
}

void CAboutDlg::OnEula()
{
    (void)ShowEula();
}
