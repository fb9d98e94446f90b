// The new project wizard's second page (DlgNewProjectStep2.h).
#include "lumide/wizards/ui/project/DlgNewProjectStep2.h"

#include "lumide/resources/IdeResources.h"
#include "lumide/resources/ProjectWizardResources.h"
#include "lumide/wizards/ui/project/DlgNewWizardTempL2.h"

#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumdesignkit/util/TiNameCombos.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <string>

namespace {

constexpr const char kDefaultTypedefName[] = "default_typedef.xml";

constexpr const char kFileTypes[] =
    "All Available XML Files (*.xml)|*.xml|Form Definition Files (*.jfdl)|*.jfdl|DataSet Files (*.jds)|*.jds|"
    "Script Files (*.jjs)|*.jjs|Style Sheet Files (*.css)|*.css|"
    "lumetra platform Files (*.jfdl;*.jjs;*.css;*.jds)|*.jfdl;*.jjs;*.css;*.jds|Project Files (*.jprj)|*.jprj|"
    "ADL Files (*.jadl)|*.jadl|All Files (*.*)|*.*|";

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgNewProjectStep2, CPropertyPage)
    LUM_ON_WM_SHOWWINDOW()
    LUM_ON_BN_CLICKED(lumide::kIdTypeDefinitionBrowse, OnBrowse)
    LUM_ON_CONTROL(CBN_SELCHANGE, lumide::kIdTypeDefinitionChoice, OnChoiceChange)
LUM_END_MESSAGE_MAP()

CDlgNewProjectStep2::CDlgNewProjectStep2(lumide::wizards::NewProjectWizard& model)
    : CPropertyPage(lumide::kIdNewProjectStep2Page), m_model(model)
{
    lumide::RegisterProjectWizardResources();
}

CDlgNewWizardTempL2* CDlgNewProjectStep2::Wizard() const { return dynamic_cast<CDlgNewWizardTempL2*>(GetParent()); }

BOOL CDlgNewProjectStep2::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_charset.SubclassDlgItem(lumide::kIdCharacterSet, this);
    m_language.SubclassDlgItem(lumide::kIdLanguage, this);
    m_choice.SubclassDlgItem(lumide::kIdTypeDefinitionChoice, this);
    m_path.SubclassDlgItem(lumide::kIdTypeDefinitionPath, this);
    m_btnBrowse.SubclassDlgItem(lumide::kIdTypeDefinitionBrowse, this);
    InitCharsetCombo(m_charset);
    InitLanguageCombo(m_language);
    // The list knows only exact locales and else falls to its first
    // (sorted) entry; the values' language is the nearest to the user's.
    const int nearest = m_language.FindStringExact(-1, m_model.language.GetString());
    if (nearest >= 0)
        m_language.SetCurSel(nearest);
    m_choice.AddString(u"Create new TypeDefinition from default");
    m_choice.AddString(u"Existing TypeDefinition");
    m_choice.SetCurSel(0);
    m_btnBrowse.SetTheme(new CTiPathButtonTheme);
    if (CFont* font = GetFont()) {
        LOGFONTW face{};
        font->GetLogFont(&face);
        face.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&face);
        for (int group : {lumide::kIdTypeDefinitionGroup, lumide::kIdLanguageGroup})
            if (CWnd* box = GetDlgItem(group))
                box->SetFont(&m_boldFont);
    }
    AlignExpandButton(m_hWnd, m_path.GetSafeHwnd(), m_btnBrowse.GetSafeHwnd());
    return TRUE;
}

void CDlgNewProjectStep2::FocusPath()
{
    if (m_path.GetSafeHwnd())
        m_path.SetFocus();
}

void CDlgNewProjectStep2::Collect()
{
    if (!m_hWnd)
        return;
    m_model.typeDefinitionChoice = m_choice.GetCurSel() < 0 ? 0 : m_choice.GetCurSel();
    m_path.GetWindowText(m_model.typeDefinitionPath);
    if (m_charset.GetCurSel() >= 0)
        m_charset.GetLBText(m_charset.GetCurSel(), m_model.codePage);
    if (m_language.GetCurSel() >= 0)
        m_language.GetLBText(m_language.GetCurSel(), m_model.language);
}

void CDlgNewProjectStep2::ShowValues()
{
    if (!m_hWnd)
        return;
    CString shown;
    m_path.GetWindowText(shown);
    if (shown == m_model.typeDefinitionPath)
        return;
    m_filling = true;
    m_path.SetWindowText(m_model.typeDefinitionPath);
    m_filling = false;
}

void CDlgNewProjectStep2::OnChoiceChange()
{
    m_model.typeDefinitionChoice = m_choice.GetCurSel();
    m_model.FillDefaultTypeDefinitionPath();
    ShowValues();
}

void CDlgNewProjectStep2::OnPathChange()
{
    if (!m_filling)
        m_path.GetWindowText(m_model.typeDefinitionPath);
}

void CDlgNewProjectStep2::OnBrowse()
{
    CString text;
    m_path.GetWindowText(text);
    Cy_XString path(text.ToUtf8().c_str());
    if (m_choice.GetCurSel() == 1) {
        if (!CTiFile::GetFilePath("Open TypeDefinition File", kFileTypes, "", path, 1, 0))
            return;
        m_model.typeDefinitionPath = CString(path.GetString());
    } else {
        if (!CTiFile::GetFolder(m_hWnd, "New TypeDefinition Path", path))
            return;
        std::string folder = path.GetString();
        if (folder.empty() || folder.back() != '/')
            folder += '/';
        m_model.typeDefinitionPath = CString((folder + kDefaultTypedefName).c_str());
    }
    ShowValues();
}

void CDlgNewProjectStep2::EnableWizardButton(int id, bool enable)
{
    if (CDlgNewWizardTempL2* wizard = Wizard())
        if (CWnd* button = wizard->GetDlgItem(id))
            button->EnableWindow(enable);
}

void CDlgNewProjectStep2::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPropertyPage::OnShowWindow(bShow, nStatus);
    CDlgNewWizardTempL2* wizard = Wizard();
    if (!wizard)
        return;
    if (!bShow) {
        EnableWizardButton(lumide::kIdWizardPrevious, false);
        EnableWizardButton(lumide::kIdWizardNext, true);
        return;
    }
    const int creating = m_model.mode == lumide::wizards::kModeCreateProject ? SW_SHOW : SW_HIDE;
    for (int id : {lumide::kIdTypeDefinitionGroup, lumide::kIdTypeDefinitionBrowse, lumide::kIdTypeDefinitionChoice,
                   lumide::kIdTypeDefinitionPath})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(creating);
    m_path.GetWindowText(m_model.typeDefinitionPath);
    if (m_model.typeDefinitionPath.IsEmpty()) {
        m_model.typeDefinitionChoice = m_choice.GetCurSel();
        m_model.FillDefaultTypeDefinitionPath();
        ShowValues();
    }
    for (int id : {lumide::kIdWizardPrevious, lumide::kIdWizardNext, int(IDOK)})
        EnableWizardButton(id, true);
    wizard->SetWindowText(u"New Project Wizard - Step2");
    if (CWnd* finish = wizard->GetDlgItem(IDOK))
        finish->SetFocus();
    wizard->SetBanner(lumide::kIdNewProjectStep2Banner);
}

LRESULT CDlgNewProjectStep2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The path edit takes its own change notification first (see the
    // first page): the page listens here.
    const LRESULT result = CPropertyPage::WindowProc(message, wParam, lParam);
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == lumide::kIdTypeDefinitionPath)
        OnPathChange();
    return result;
}

BOOL CDlgNewProjectStep2::PreTranslateMessage(MSG* pMsg)
{
    CDlgNewWizardTempL2* wizard = Wizard();
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && wizard) {
        const HWND focus = ::GetFocus();
        const int id = focus && ::GetParent(focus) == m_hWnd ? int(::GetWindowLongW(focus, GWL_ID)) : 0;
        const bool field = id == lumide::kIdCharacterSet || id == lumide::kIdLanguage ||
                           id == lumide::kIdTypeDefinitionChoice || id == lumide::kIdTypeDefinitionPath;
        if (field && ::IsWindowEnabled(::GetDlgItem(wizard->GetSafeHwnd(), IDOK))) {
            wizard->RunFinish();
            return TRUE;
        }
    }
    return CPropertyPage::PreTranslateMessage(pMsg);
}
