// The compressed-scripts folder dialog (CDlgCompressJsPath.h).
#include "lumide/build/ui/CDlgCompressJsPath.h"

#include "lumide/build/core/BuildHost.h"
#include "lumide/build/core/BuildFiles.h"
#include "lumide/build/ui/DialogParts.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <filesystem>
#include <system_error>

namespace lumide::build {
namespace {

DialogTemplate CompressPathTable()
{
    constexpr DWORD kOn = WS_VISIBLE;
    DialogTemplate t;
    t.caption = u"Compress the generated JS files";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = 300;
    t.cy = 100;
    t.items = {
        {u"Static", kCompressPathLabel, u"Enter the output path of the compressed script files.", 7, 8, 286, 10, kOn},
        {u"Edit", kCompressPathEdit, u"", 7, 22, 262, 14, kOn | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {u"Button", kCompressPathButton, u"...", 272, 22, 21, 14, kOn | WS_TABSTOP},
        {u"Button", kCompressShrink, u"Shrink JS file", 7, 44, 250, 10, kOn | WS_TABSTOP | BS_AUTOCHECKBOX},
        {u"Button", kCompressIgnoreEval, u"Ignore eval function of JS file (Not recommend)", 7, 58, 250, 10,
         kOn | WS_TABSTOP | BS_AUTOCHECKBOX},
        {u"Button", IDOK, u"OK", 186, 79, 50, 14, kOn | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {u"Button", IDCANCEL, u"Cancel", 243, 79, 50, 14, kOn | WS_TABSTOP},
    };
    return t;
}

}  // namespace

void RegisterCompressPathDialog()
{
    static const bool registered = [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kCompressPathDialog, CompressPathTable());
        return true;
    }();
    (void)registered;
}

}  // namespace lumide::build

using namespace lumide::build;

LUM_BEGIN_MESSAGE_MAP(CDlgCompressJsPath, CQDResizeDialog)
    LUM_ON_CONTROL(EN_CHANGE, kCompressPathEdit, OnEditChange)
    LUM_ON_BN_CLICKED(kCompressShrink, OnShrinkClicked)
    LUM_ON_BN_CLICKED(kCompressPathButton, OnChooseFolder)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgCompressJsPath::CDlgCompressJsPath(BuildHost& host, CWnd* pParent)
    : CQDResizeDialog(kCompressPathDialog, pParent, 0), m_host(host)
{
    RegisterCompressPathDialog();
}

BOOL CDlgCompressJsPath::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    SetDlgItemText(kCompressPathEdit, CString::FromUtf8(m_host.ProjectOption("compresspath")));
    CheckDlgButton(kCompressShrink, OptionIsTrue(m_host.ProjectOption("compressshrink"), true) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kCompressIgnoreEval,
                   OptionIsTrue(m_host.ProjectOption("compressevalignore"), false) ? BST_CHECKED : BST_UNCHECKED);
    HWND edit = ::GetDlgItem(m_hWnd, kCompressPathEdit);
    HWND button = ::GetDlgItem(m_hWnd, kCompressPathButton);
    if (edit != nullptr && button != nullptr)
        AlignExpandButton(m_hWnd, edit, button);
    ApplyStates();
    return TRUE;
}

void CDlgCompressJsPath::ApplyStates()
{
    CString text;
    GetDlgItemText(kCompressPathEdit, text);
    std::error_code error;
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(!text.IsEmpty() && std::filesystem::is_directory(text.ToUtf8(), error));
    if (CWnd* ignore = GetDlgItem(kCompressIgnoreEval))
        ignore->EnableWindow(IsDlgButtonChecked(kCompressShrink) == BST_CHECKED);
}

void CDlgCompressJsPath::OnEditChange()
{
    ApplyStates();
}

void CDlgCompressJsPath::OnShrinkClicked()
{
    ApplyStates();
}

void CDlgCompressJsPath::OnChooseFolder()
{
    ChooseFolderInto(*this, kCompressPathEdit, "Choose a Folder");
}

void CDlgCompressJsPath::OnOK()
{
    CString text;
    GetDlgItemText(kCompressPathEdit, text);
    std::string folder = text.ToUtf8();
    if (folder.empty())
        return;
    if (folder.back() != '/')
        folder += '/';
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error) &&
        (!std::filesystem::create_directories(folder, error) || error)) {
        m_host.MessageBox(BoxKind::Error, "Error", "Fail to create directory.\n\"" + folder + "\"");
        SelectAllIn(*this, kCompressPathEdit);
        return;
    }
    // The generator writes <output>/<project>/; compressing into it changes
    // what the next generation compares against.
    std::string output = m_host.Setting("outputpath");
    while (!output.empty() && output.back() == '/')
        output.pop_back();
    const std::string generated = output + "/" + std::filesystem::path(m_host.ProjectFilePath()).stem().string() + "/";
    if (!output.empty() && EqualsNoCase(folder, generated) &&
        m_host.MessageBox(BoxKind::YesNoWarning, "Warning", kCompressSameAsGenerateText) != kBoxYes) {
        SelectAllIn(*this, kCompressPathEdit);
        return;
    }
    m_folder = folder;
    m_shrink = IsDlgButtonChecked(kCompressShrink) == BST_CHECKED;
    m_ignoreEval = IsDlgButtonChecked(kCompressIgnoreEval) == BST_CHECKED;
    m_host.SetProjectOption("compresspath", folder);
    m_host.SetProjectOption("compressshrink", m_shrink ? "true" : "false");
    m_host.SetProjectOption("compressevalignore", m_ignoreEval ? "true" : "false");
    CQDResizeDialog::OnOK();
}

HBRUSH CDlgCompressJsPath::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CQDResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == kCompressPathLabel)
        pDC->SetTextColor(kCompressLabelColour);
    return brush;
}
