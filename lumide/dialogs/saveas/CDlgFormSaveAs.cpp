// Save As and Resize windows (CDlgFormSaveAs.h).
#include "lumide/dialogs/saveas/CDlgFormSaveAs.h"

#include "lumide/formdesigner/view/CDlgGetResizeScale.h"
#include "lumide/resources/IdeDialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <strings.h>

using lumide::dialogs::FormSaveAs;
using lumide::dialogs::ResizeScale;

namespace {

CString Wide(const std::string& text)
{
    return CString::FromUtf8(text.c_str());
}

void ShowError(HWND owner, const std::string& text)
{
    ::MessageBoxW(owner, Wide(text), u"Error", MB_OK | MB_ICONSTOP);
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgFormSaveAs, CQDResizeDialog)
    LUM_ON_CONTROL(LBN_SELCHANGE, lumide::kIdFormSaveAsServices, OnServiceChanged)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, lumide::kIdFormSaveAsFiles, OnFileChanged)
LUM_END_MESSAGE_MAP()

CDlgFormSaveAs::CDlgFormSaveAs(lumide::dialogs::SaveAsPlaces places, std::vector<std::string> services,
                               CWnd* pParent)
    : CQDResizeDialog(lumide::kIdFormSaveAsDialog, pParent, 0), m_model(std::move(places)),
      m_services(std::move(services))
{
    lumide::RegisterIdeDialogsResources();
}

BOOL CDlgFormSaveAs::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    m_files.SubclassDlgItem(lumide::kIdFormSaveAsFiles, this);
    if (m_formIcon != nullptr && m_images.Create(16, 16, ILC_COLOR32, 1, 1)) {
        m_images.Add(m_formIcon);
        m_files.SetImageList(&m_images, LVSIL_NORMAL);
        m_files.SetImageList(&m_images, LVSIL_SMALL);
    }
    SetResize(lumide::kIdFormSaveAsServices, CXTPResizePoint(0, 0), CXTPResizePoint(0, 1));
    SetResize(lumide::kIdFormSaveAsFiles, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(lumide::kIdFormSaveAsNameLabel, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    SetResize(lumide::kIdFormSaveAsName, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    for (UINT button : {UINT(IDOK), UINT(IDCANCEL)})
        SetResize(button, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    HWND list = ::GetDlgItem(m_hWnd, lumide::kIdFormSaveAsServices);
    for (const std::string& service : m_services) {
        const CString text = Wide(service);
        const LRESULT at = ::SendMessageW(list, LB_ADDSTRING, 0, LPARAM(text.GetString()));
        if (::strcasecmp(service.c_str(), m_strCurService.c_str()) == 0) {
            ::SendMessageW(list, LB_SETCURSEL, WPARAM(at), 0);
            m_chosenService = service;
        }
    }
    FillFiles();
    SetDlgItemText(lumide::kIdFormSaveAsName, Wide(FormSaveAs::StartName(m_strCurPath)));
    FocusName();
    return FALSE;
}

void CDlgFormSaveAs::FocusName()
{
    HWND edit = ::GetDlgItem(m_hWnd, lumide::kIdFormSaveAsName);
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
}

void CDlgFormSaveAs::FillFiles()
{
    m_files.DeleteAllItems();
    HWND list = ::GetDlgItem(m_hWnd, lumide::kIdFormSaveAsServices);
    if (::SendMessageW(list, LB_GETCURSEL, 0, 0) < 0)
        return;
    int row = 0;
    for (const std::string& file : m_model.FilesOf(m_chosenService))
        m_files.InsertItem(row++, Wide(file).GetString(), 0);
}

void CDlgFormSaveAs::OnServiceChanged()
{
    HWND list = ::GetDlgItem(m_hWnd, lumide::kIdFormSaveAsServices);
    const LRESULT at = ::SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (at >= 0) {
        const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, WPARAM(at), 0);
        std::u16string text(size_t(length > 0 ? length : 0) + 1, u'\0');
        ::SendMessageW(list, LB_GETTEXT, WPARAM(at), LPARAM(text.data()));
        text.resize(size_t(length > 0 ? length : 0));
        m_chosenService = CString(text.c_str()).ToUtf8();
    }
    FillFiles();
}

void CDlgFormSaveAs::OnFileChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    const bool selected = change != nullptr && change->iItem >= 0 && (change->uNewState & LVIS_SELECTED) != 0;
    if (change == nullptr || change->iItem < 0 || selected)
        SetDlgItemText(lumide::kIdFormSaveAsName,
                       selected ? m_files.GetItemText(change->iItem, 0) : CString());
    if (pResult != nullptr)
        *pResult = 0;
}

void CDlgFormSaveAs::OnOK()
{
    CString typed;
    GetDlgItemText(lumide::kIdFormSaveAsName, typed);
    const lumide::dialogs::SaveAsAnswer answer =
        m_model.Check(typed.ToUtf8(), m_chosenService, m_strCurPath, [this](const std::string& question) {
            return ::MessageBoxW(m_hWnd, Wide(question), u"Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES;
        });
    if (!answer.name.empty() && answer.error.empty())
        SetDlgItemText(lumide::kIdFormSaveAsName, Wide(answer.name));
    if (!answer.error.empty())
        ShowError(m_hWnd, answer.error);
    if (!answer.accepted) {
        FocusName();
        return;
    }
    m_targetPath = answer.target;
    EndDialog(IDOK);
}

CResizeScaleWindow::CResizeScaleWindow(CDlgGetResizeScale& scale, CWnd* pParent)
    : CDialog(lumide::kIdResizeScaleDialog, pParent), m_scale(scale)
{
    lumide::RegisterIdeDialogsResources();
}

BOOL CResizeScaleWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    SetDlgItemText(lumide::kIdResizeScaleX, u"100");
    SetDlgItemText(lumide::kIdResizeScaleY, u"100");
    return TRUE;
}

void CResizeScaleWindow::OnOK()
{
    CString x, y;
    GetDlgItemText(lumide::kIdResizeScaleX, x);
    GetDlgItemText(lumide::kIdResizeScaleY, y);
    if (!ResizeScale::Read(x.ToUtf8(), y.ToUtf8(), nullptr, nullptr)) {
        ShowError(m_hWnd, ResizeScale::kTooSmall);
        return;
    }
    m_scale.m_nScaleX = ResizeScale::ReadPercent(x.ToUtf8());
    m_scale.m_nScaleY = ResizeScale::ReadPercent(y.ToUtf8());
    EndDialog(IDOK);
}
