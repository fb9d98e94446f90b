// The new project wizard's first page (DlgNewProjectStep1.h).
#include "lumide/wizards/ui/project/DlgNewProjectStep1.h"

#include "lumide/images/CQDImageListArray.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/resources/ProjectWizardResources.h"
#include "lumide/wizards/ui/project/DlgNewWizardTempL2.h"

#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using lumide::wizards::FrameTemplateTable;
using lumide::wizards::kModeAddToProject;
using lumide::wizards::kModeCreateProject;

namespace {

// The page lets the user choose a frame or project template, a mode, a name and a location, and
// keeps the wizard model in step with these controls. A change of tab, row or mode updates the
// model first, then the model's location, caption and banner are copied back to the screen. The
// project tab forces the create mode, and the frame tab gets its remembered mode back. m_filling
// is raised around changes made by code so that their notifications are not taken for user input.
// The surrounding wizard is reached as the parent window, and its buttons follow the chosen tab.
constexpr int kFrameTab = 0;
// These are final tab positions. OnInitDialog inserts the project list at 0 and then the frame
// list at 0, which pushes the project list to 1.
constexpr int kProjectTab = 1;
constexpr int kProjectTemplateImage = 5;
constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;

// Does nothing while the image lists are missing or the button has no window yet, and an image
// that is not found leaves that icon unset.
void SetButtonIcon(CTiButtonControl& button, int image, int disabled)
{
    CQDImageListArray* lists = GetImageListArray();
    if (!lists || !button.GetSafeHwnd())
        return;
    if (HICON normal = lists->GetImageIndex(6, image))
        button.SetIcon(normal, CSize(16, 16));
    if (HICON grey = lists->GetImageIndex(17, disabled))
        button.SetDisableIcon(grey);
}

// Gives -1 when no row is selected. The lists are single selection, so the first selected row is
// the only one.
int SelectedItem(const CListCtrl& list) { return list.GetNextItem(-1, LVNI_SELECTED); }

}  // namespace

// The template lists are children of the tab control, so their notifications arrive here first.
// Passing them to the parent lets the page's WindowProc see a changed row, and the base class
// handles them only when there is no parent.
BOOL CNewProjectTemplateTabs::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (const HWND parent = ::GetParent(GetSafeHwnd())) {
        ::SendMessageW(parent, WM_NOTIFY, wParam, lParam);
        return TRUE;
    }
    return CXTPTabCtrl::OnNotify(wParam, lParam, pResult);
}

LUM_BEGIN_MESSAGE_MAP(CDlgNewProjectStep1, CPropertyPage)
    LUM_ON_WM_SHOWWINDOW()
    LUM_ON_WM_PAINT()
    LUM_ON_WM_CTLCOLOR()
    LUM_ON_BN_CLICKED(lumide::kIdShowSmallIcon, OnSmallIcons)
    LUM_ON_BN_CLICKED(lumide::kIdShowBigIcon, OnBigIcons)
    LUM_ON_BN_CLICKED(lumide::kIdProjectLocationBrowse, OnBrowse)
    LUM_ON_CONTROL(CBN_SELCHANGE, lumide::kIdProjectMode, OnModeChange)
LUM_END_MESSAGE_MAP()

CDlgNewProjectStep1::CDlgNewProjectStep1(lumide::wizards::NewProjectWizard& model)
    : CPropertyPage(lumide::kIdNewProjectStep1Page), m_model(model), m_brDescription(kDescriptionBack)
{
    lumide::RegisterProjectWizardResources();
}

// Gives null when the parent is missing or of another class, so callers test the result before
// using it.
CDlgNewWizardTempL2* CDlgNewProjectStep1::Wizard() const { return dynamic_cast<CDlgNewWizardTempL2*>(GetParent()); }

BOOL CDlgNewProjectStep1::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_tabs.SubclassDlgItem(lumide::kIdProjectTemplateTabs, this);
    m_tabs.SetTheme(14);
    const DWORD listStyle = DWORD(WS_CHILD) | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE | WS_TABSTOP;
    const CRect none(0, 0, 10, 10);
    m_frameList.Create(listStyle, none, &m_tabs, lumide::kIdFrameTemplateList);
    m_projectList.Create(listStyle, none, &m_tabs, lumide::kIdProjectTemplateList);
    if (CQDImageListArray* lists = GetImageListArray())
        for (CListCtrl* list : {&m_frameList, &m_projectList}) {
            list->SetImageList(lists->GetImageList(7), LVSIL_NORMAL);
            list->SetImageList(lists->GetImageList(6), LVSIL_SMALL);
        }

    m_btnBig.SubclassDlgItem(lumide::kIdShowBigIcon, this);
    m_btnSmall.SubclassDlgItem(lumide::kIdShowSmallIcon, this);
    SetButtonIcon(m_btnBig, 10, 50);
    SetButtonIcon(m_btnSmall, 11, 51);
    m_btnBig.SetTooltipText(u"Show Big Icon");
    m_btnSmall.SetTooltipText(u"Show Small Icon");
    m_btnBrowse.SubclassDlgItem(lumide::kIdProjectLocationBrowse, this);
    m_btnBrowse.SetTheme(new CTiPathButtonTheme);
    m_description.SubclassDlgItem(lumide::kIdTemplateDescription, this);
    m_name.SubclassDlgItem(lumide::kIdProjectName, this);
    m_location.SubclassDlgItem(lumide::kIdProjectLocation, this);
    m_mode.SubclassDlgItem(lumide::kIdProjectMode, this);
    // The row number is used directly as the mode, both in SetCurSel and in GetCurSel, so the
    // order of these two rows has to match kModeAddToProject and kModeCreateProject.
    m_mode.AddString(u"Add to Current Project");
    m_mode.AddString(u"Create a new Project");
    // Starts in the big icon view. It has to come after the lists and both buttons exist, since it
    // changes all of them.
    OnBigIcons();

    // Rows and mode are filled in with the flag raised, so item notifications do not reach the
    // choice handlers before the page is ready.
    m_filling = true;
    const auto& rows = FrameTemplateTable();
    // The row number is also the index into FrameTemplateTable, which FrameTemplateChosen relies
    // on, so the rows have to stay in table order.
    for (size_t i = 0; i < rows.size(); ++i)
        m_frameList.InsertItem(int(i), rows[i].text, rows[i].image);
    for (size_t i = 0; i < m_model.projectTemplates.size(); ++i)
        m_projectList.InsertItem(int(i), m_model.projectTemplates[i].GetString(), kProjectTemplateImage);
    m_mode.SetCurSel(m_model.mode);
    m_mode.EnableWindow(m_model.modeListEnabled);
    m_rememberedMode = m_model.mode;
    // Lowered before ShowLocation, which raises the flag and lowers it again on its own.
    m_filling = false;
    ShowLocation();
    m_frameList.SetItemState(0, kChosen, kChosen);
    // Called directly so that the model's template id and the description match the first row
    // without depending on a notification. Running it twice gives the same result.
    FrameTemplateChosen();

    // Each goes in at the front: the frame templates end up first.
    m_tabs.AddControl(u"Project Template", &m_projectList, 0);
    m_tabs.AddControl(u"Frame Template", &m_frameList, 0);
    m_tabs.SetCurSel(kFrameTab);
    // Setting the current tab by code sends no TCN_SELCHANGE, so the switch to the frame list is
    // asked for explicitly.
    m_tabs.OnSelChange();
    for (CListCtrl* list : {&m_frameList, &m_projectList}) {
        list->ModifyStyle(WS_BORDER, 0);
        list->ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
        list->SetBkColor(kListBackground);
        list->SetTextBkColor(kListBackground);
    }
    FocusName();
    // FALSE keeps the focus that FocusName has just set on the name field.
    return FALSE;
}

CString CDlgNewProjectStep1::NameText() const
{
    CString text;
    if (m_name.GetSafeHwnd())
        m_name.GetWindowText(text);
    return text;
}

// This and the two focus methods below do nothing until their control has a window, so they may be
// called before the page is created.
void CDlgNewProjectStep1::FocusName()
{
    if (m_name.GetSafeHwnd())
        m_name.SetFocus();
}

void CDlgNewProjectStep1::FocusLocation()
{
    if (m_location.GetSafeHwnd())
        m_location.SetFocus();
}

void CDlgNewProjectStep1::FocusTemplateList()
{
    if (m_projectList.GetSafeHwnd())
        m_projectList.SetFocus();
}

void CDlgNewProjectStep1::Collect()
{
    // A page that was never created has no entries to read, and the model keeps its values.
    if (!m_hWnd)
        return;
    m_name.GetWindowText(m_model.name);
    m_location.GetWindowText(m_model.location);
    m_model.mode = m_mode.GetCurSel();
    // This is -1 when no project template row is selected.
    m_model.projectTemplate = SelectedItem(m_projectList);
}

void CDlgNewProjectStep1::ShowLocation()
{
    CString shown;
    m_location.GetWindowText(shown);
    // Equal text is not set again, which leaves the caret alone while the user types. Different
    // text is set with the flag raised, because the edit's change notification would otherwise run
    // OnLocationChange.
    if (shown == m_model.location)
        return;
    m_filling = true;
    m_location.SetWindowText(m_model.location);
    m_filling = false;
}

void CDlgNewProjectStep1::EnableWizardButton(int id, bool enable)
{
    if (CDlgNewWizardTempL2* wizard = Wizard())
        if (CWnd* button = wizard->GetDlgItem(id))
            button->EnableWindow(enable);
}

void CDlgNewProjectStep1::ShowModeInWizard()
{
    if (CDlgNewWizardTempL2* wizard = Wizard()) {
        wizard->SetWindowText(m_model.caption);
        wizard->SetBanner(m_model.banner);
    }
}

void CDlgNewProjectStep1::ApplyMode(int mode)
{
    // The name on screen goes into the model before ChangeMode, so the model works with the
    // current text. Caption, banner and location are shown afterwards, since the mode change may
    // alter them.
    m_name.GetWindowText(m_model.name);
    m_model.ChangeMode(mode);
    ShowModeInWizard();
    ShowLocation();
}

void CDlgNewProjectStep1::OnModeChange()
{
    if (!m_filling)
        ApplyMode(m_mode.GetCurSel());
}

void CDlgNewProjectStep1::OnNameChange()
{
    if (m_filling)
        return;
    // The location is read first so that ChangeName starts from what the field shows, and
    // ShowLocation then displays whatever the model made of it.
    m_location.GetWindowText(m_model.location);
    m_model.ChangeName(NameText());
    ShowLocation();
}

void CDlgNewProjectStep1::OnLocationChange()
{
    if (!m_filling)
        m_location.GetWindowText(m_model.location);
}

void CDlgNewProjectStep1::OnBrowse()
{
    CString text;
    m_location.GetWindowText(text);
    Cy_XString folder(text.ToUtf8().c_str());
    if (!CTiFile::GetFolder(m_hWnd, Cy_XString(""), folder))
        return;
    std::string chosen = folder.GetString();
    if (chosen.empty() || chosen.back() != '/')
        chosen += '/';
    const CString name = NameText();
    // In create mode the project name is added to the chosen folder: "/work" with the name "Shop"
    // gives "/work/Shop". In the other mode, or with an empty name, it gives "/work/".
    if (m_mode.GetCurSel() == kModeCreateProject && !name.IsEmpty())
        chosen += name.ToUtf8();
    m_model.location = CString(chosen.c_str());
    ShowLocation();
}

// Only the view bits of the list style are replaced; selection and arrange styles stay. A list
// without a window is skipped.
void CDlgNewProjectStep1::SetView(DWORD view)
{
    for (CListCtrl* list : {&m_frameList, &m_projectList})
        if (list->GetSafeHwnd())
            list->ModifyStyle(LVS_TYPEMASK, view);
}

// The two icon buttons behave like a radio pair: each handler checks its own button, clears the
// other and switches both lists.
void CDlgNewProjectStep1::OnSmallIcons()
{
    m_btnSmall.SetCheck(BST_CHECKED);
    m_btnBig.SetCheck(BST_UNCHECKED);
    SetView(LVS_SMALLICON);
}

void CDlgNewProjectStep1::OnBigIcons()
{
    m_btnBig.SetCheck(BST_CHECKED);
    m_btnSmall.SetCheck(BST_UNCHECKED);
    SetView(LVS_ICON);
}

void CDlgNewProjectStep1::FrameTemplateChosen()
{
    const int chosen = SelectedItem(m_frameList);
    const auto& rows = FrameTemplateTable();
    // No selected row gives -1, and then the model and the description keep the previous template.
    if (chosen < 0 || size_t(chosen) >= rows.size())
        return;
    m_model.frameTemplateId = rows[size_t(chosen)].id;
    m_description.SetWindowText(rows[size_t(chosen)].description);
    // Choosing a project template disables the mode list, so a frame template enables it again,
    // but only if the model allows a choice of mode.
    m_mode.EnableWindow(!m_model.modeListEnabled ? FALSE : TRUE);
    // The kind is 0 for a frame template and 1 for a project template, so the model knows which of
    // its two template values counts.
    m_model.templateKind = 0;
}

void CDlgNewProjectStep1::ProjectTemplateChosen()
{
    const int chosen = SelectedItem(m_projectList);
    if (chosen < 0)
        return;
    m_model.projectTemplate = chosen;
    m_description.SetWindowText(u"Project Template : " + m_projectList.GetItemText(chosen, 0));
    // The mode is read before it is forced to create, so that the test below can tell whether it
    // really changed.
    const int before = m_mode.GetCurSel();
    m_filling = true;
    m_mode.SetCurSel(kModeCreateProject);
    m_filling = false;
    m_mode.EnableWindow(FALSE);
    // Selecting a combo row by code sends no CBN_SELCHANGE, so the model has to be told here. It
    // is skipped when create was already shown.
    if (before != kModeCreateProject)
        ApplyMode(kModeCreateProject);
    m_model.templateKind = 1;
}

void CDlgNewProjectStep1::TabChanged()
{
    // With the add mode on the frame tab, going to the project tab remembers add, then shows and
    // applies create. Going back selects add again and applies it, because it differs from the
    // create mode shown until then.
    const int shownMode = m_mode.GetCurSel();
    if (m_tabs.GetCurSel() == kFrameTab) {
        m_filling = true;
        m_mode.SetCurSel(m_rememberedMode);
        m_filling = false;
        if (m_rememberedMode != shownMode)
            ApplyMode(m_rememberedMode);
        FrameTemplateChosen();
        EnableWizardButton(lumide::kIdWizardNext, true);
        EnableWizardButton(IDOK, true);
        return;
    }
    // Stored before the mode is forced to create, otherwise the frame tab's mode would be lost.
    m_rememberedMode = shownMode;
    m_filling = true;
    m_mode.SetCurSel(kModeCreateProject);
    m_filling = false;
    m_mode.EnableWindow(FALSE);
    if (m_rememberedMode != kModeCreateProject)
        ApplyMode(kModeCreateProject);
    // The first row is selected only if none is, so an earlier choice survives switching tabs.
    if (SelectedItem(m_projectList) < 0 && m_projectList.GetItemCount() > 0) {
        m_filling = true;  // chosen below, once
        m_projectList.SetItemState(0, kChosen, kChosen);
        m_filling = false;
    }
    // The mode list already shows create at this point, so this call does not apply the mode a
    // second time.
    ProjectTemplateChosen();
    // Next is off for a project template, and the wizard is finished from this page.
    EnableWizardButton(lumide::kIdWizardNext, false);
    EnableWizardButton(IDOK, true);
}

LRESULT CDlgNewProjectStep1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The kit's edits take their own change notification (to drop control
    // characters) before a message map could hear it: the page listens
    // here, after the edit has cleaned its text.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
        const LRESULT result = CPropertyPage::WindowProc(message, wParam, lParam);
        if (LOWORD(wParam) == lumide::kIdProjectName)
            OnNameChange();
        else if (LOWORD(wParam) == lumide::kIdProjectLocation)
            OnLocationChange();
        return result;
    }
    if (message == WM_NOTIFY && lParam) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        const int id = int(header->idFrom);
        // The tab control keeps its own page switch, and the page only follows with mode, template
        // and buttons.
        if (id == lumide::kIdProjectTemplateTabs && header->code == TCN_SELCHANGE) {
            TabChanged();
            return 0;
        }
        if (header->code == LVN_ITEMCHANGED && !m_filling &&
            (id == lumide::kIdFrameTemplateList || id == lumide::kIdProjectTemplateList)) {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            // Only a row that gets both selection and focus counts as chosen. The row losing its
            // selection reports a new state without these bits and is ignored, so one click runs
            // the handler once.
            if (change->uNewState == kChosen) {
                if (id == lumide::kIdFrameTemplateList)
                    FrameTemplateChosen();
                else
                    ProjectTemplateChosen();
            }
            return 0;
        }
    }
    return CPropertyPage::WindowProc(message, wParam, lParam);
}

void CDlgNewProjectStep1::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPropertyPage::OnShowWindow(bShow, nStatus);
    CDlgNewWizardTempL2* wizard = Wizard();
    // Nothing is done when the page is being hidden or has no wizard around it.
    if (!bShow || !wizard)
        return;
    EnableWizardButton(lumide::kIdWizardPrevious, false);
    EnableWizardButton(IDOK, true);
    // Next follows the tab again when the user returns to this page. Before the tab control
    // exists, the page counts as showing the frame templates.
    EnableWizardButton(lumide::kIdWizardNext, m_tabs.GetSafeHwnd() == nullptr || m_tabs.GetCurSel() != kProjectTab);
    FocusName();
    ShowModeInWizard();
}

void CDlgNewProjectStep1::OnPaint()
{
    CPropertyPage::OnPaint();
    CListCtrl& shown = m_tabs.GetCurSel() == kFrameTab ? m_frameList : m_projectList;
    // The visible list is redrawn at once after the page has painted, so that it ends up on top of
    // the page's background.
    if (shown.GetSafeHwnd())
        shown.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

HBRUSH CDlgNewProjectStep1::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd && pWnd->GetDlgCtrlID() == lumide::kIdTemplateDescription) {
        pDC->SetTextColor(kDescriptionText);
        pDC->SetBkColor(kDescriptionBack);
        // The system uses the brush after this method returns, so it is a member that lives as
        // long as the page. The text background has the same colour, which avoids patches behind
        // the letters.
        return m_brDescription;
    }
    return CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CDlgNewProjectStep1::PreTranslateMessage(MSG* pMsg)
{
    CDlgNewWizardTempL2* wizard = Wizard();
    HWND focus = ::GetFocus();
    // On the project tab Return finishes the wizard whichever control has the focus. On the frame
    // tab it does so only from the name or location field, and elsewhere the key goes on to the
    // tab control and the base class.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && wizard && focus) {
        if (m_tabs.GetCurSel() == kProjectTab) {
            wizard->RunFinish();
            return TRUE;
        }
        if (focus == m_name.GetSafeHwnd() || focus == m_location.GetSafeHwnd()) {
            // An empty name leaves Finish off: Return then does nothing.
            if (::IsWindowEnabled(::GetDlgItem(wizard->GetSafeHwnd(), IDOK)))
                wizard->RunFinish();
            return TRUE;
        }
    }
    if (m_tabs.GetSafeHwnd() && m_tabs.PreTranslateMessage(pMsg))
        return TRUE;
    return CPropertyPage::PreTranslateMessage(pMsg);
}
