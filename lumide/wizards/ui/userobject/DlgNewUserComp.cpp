// The new user object page (DlgNewUserComp.h).
#include "lumide/wizards/ui/userobject/DlgNewUserComp.h"

#include "lumide/resources/FormWizardResources.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <string>
#include <strings.h>

using lumide::wizards::UserObjectFocus;

// The class name's change notification is not in this map; WindowProc catches it after the base
// class has handled the message.
LUM_BEGIN_MESSAGE_MAP(CDlgNewUserComp, CPropertyPage)
    LUM_ON_WM_SHOWWINDOW()
    LUM_ON_WM_CTLCOLOR()
    LUM_ON_BN_CLICKED(lumide::kIdUserObjectBrowse, OnBrowseLocation)
    LUM_ON_BN_CLICKED(lumide::kIdUserObjectInsertToTypedef, OnInsertToTypeDefinition)
LUM_END_MESSAGE_MAP()

CDlgNewUserComp::CDlgNewUserComp(lumide::wizards::NewUserObject& model, lumide::wizards::UserObjectHost& host)
    : CPropertyPage(lumide::kIdNewUserCompPage), m_model(model), m_host(host)
{
    lumide::RegisterFormWizardResources();
}

BOOL CDlgNewUserComp::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The members have no window until these calls, which is why CanCreate and FocusClassName test
    // the handle first.
    m_baseClass.SubclassDlgItem(lumide::kIdUserObjectBaseClass, this);
    m_className.SubclassDlgItem(lumide::kIdUserObjectClassName, this);
    m_location.SubclassDlgItem(lumide::kIdUserObjectLocation, this);
    m_btnBrowse.SubclassDlgItem(lumide::kIdUserObjectBrowse, this);
    m_typedefId.SubclassDlgItem(lumide::kIdUserObjectTypedefId, this);
    // The list is read only here, so SetBaseClasses must be called before the page is created.
    for (const Cy_XString& name : m_baseClasses)
        m_baseClass.AddString(CString(name.GetString()));
    m_baseClass.SetCurSel(0);
    if (_xmlNode* typedefinition = m_host.TypeDefinition())
        for (_xmlNode* part = Cy_XmlNode(typedefinition).GetFirstChild(); part; part = Cy_XmlNode(part).GetNext()) {
            if (strcasecmp(Cy_XmlNode(part).GetName(), "Services") != 0)
                continue;
            for (_xmlNode* service = Cy_XmlNode(part).GetFirstChild(); service;
                 service = Cy_XmlNode(service).GetNext()) {
                const char* type = Cy_XmlNode(service).GetAttrStr("type");
                const char* prefix = Cy_XmlNode(service).GetAttrStr("prefixid");
                // Only services of these three types can be picked, in any letter case: type
                // "Form" with prefixid "Base" lists "Base", while type "css" is passed over.
                if (type && (!strcasecmp(type, "form") || !strcasecmp(type, "js") || !strcasecmp(type, "file")))
                    m_location.AddString(CString(prefix ? prefix : ""));
            }
        }
    m_location.SetCurSel(0);
    ::SendMessageW(::GetDlgItem(m_hWnd, lumide::kIdUserObjectInsertToTypedef), BM_SETCHECK, BST_CHECKED, 0);
    // BM_SETCHECK raises no click notification, so ticking the box above does not run
    // OnInsertToTypeDefinition, and the model learns the state later from the other handlers.
    m_btnBrowse.SetTheme(new CTiPathButtonTheme);
    if (CFont* font = GetFont()) {
        LOGFONTW face{};
        font->GetLogFont(&face);
        face.lfWeight = FW_BOLD;
        // A control does not copy the font it is given, so the bold one is kept in a member for as
        // long as the group box uses it.
        m_boldFont.CreateFontIndirect(&face);
        if (CWnd* group = GetDlgItem(lumide::kIdUserObjectGroup))
            group->SetFont(&m_boldFont);
    }
    AlignExpandButton(m_hWnd, m_location.GetSafeHwnd(), m_btnBrowse.GetSafeHwnd());
    return TRUE;
}

// Tests only that the name is not empty, so a single space is enough to enable OK. The remaining
// checks wait for Create. Before the page has a window the answer is 0.
int CDlgNewUserComp::CanCreate() const
{
    CString name;
    if (m_className.GetSafeHwnd())
        m_className.GetWindowText(name);
    return name.IsEmpty() ? 0 : 1;
}

void CDlgNewUserComp::FocusClassName()
{
    if (m_className.GetSafeHwnd())
        m_className.SetFocus();
}

// Copies every control into the model, then lets the model do the work. A combo box with no
// selection returns -1, which becomes an empty string here instead of an invalid index for
// GetLBText.
int CDlgNewUserComp::Create()
{
    const int base = m_baseClass.GetCurSel();
    m_model.baseClass = base >= 0 ? m_baseClass.GetLBText(base) : CString();
    m_className.GetWindowText(m_model.className);
    const int location = m_location.GetCurSel();
    m_model.location = location >= 0 ? m_location.GetLBText(location) : CString();
    m_model.insertToTypedef =
        ::SendMessageW(::GetDlgItem(m_hWnd, lumide::kIdUserObjectInsertToTypedef), BM_GETCHECK, 0, 0) == BST_CHECKED;
    m_typedefId.GetWindowText(m_model.typedefId);
    // Cleared before each attempt, so a field named by an earlier failure cannot be taken for this
    // one's.
    m_model.focus = UserObjectFocus::None;
    const int created = m_model.Create();
    if (!created) {
        if (m_model.focus == UserObjectFocus::Location)
            m_location.SetFocus();
        else if (m_model.focus == UserObjectFocus::TypedefId)
            m_typedefId.SetFocus();
        else if (m_model.focus == UserObjectFocus::ClassName)
            m_className.SetFocus();
    }
    return created;
}

void CDlgNewUserComp::OnClassNameChange()
{
    CString text;
    m_className.GetWindowText(text);
    // Read from the control because the model may not have the box's initial tick yet.
    m_model.insertToTypedef =
        ::SendMessageW(::GetDlgItem(m_hWnd, lumide::kIdUserObjectInsertToTypedef), BM_GETCHECK, 0, 0) == BST_CHECKED;
    m_model.ChangeClassName(text);
    // The id box is written only while the box is ticked, which keeps typed text when it is
    // cleared.
    if (m_model.insertToTypedef)
        m_typedefId.SetWindowText(m_model.typedefId);
}

void CDlgNewUserComp::OnInsertToTypeDefinition()
{
    const bool on =
        ::SendMessageW(::GetDlgItem(m_hWnd, lumide::kIdUserObjectInsertToTypedef), BM_GETCHECK, 0, 0) == BST_CHECKED;
    m_model.insertToTypedef = on;
    // Only the enabled state changes here. After ticking the box again, the id keeps its old text
    // until the class name next changes.
    m_typedefId.EnableWindow(on);
}

void CDlgNewUserComp::OnBrowseLocation()
{
    std::string start = m_host.ProjectFolder().GetString();
    if (!start.empty() && start.back() == '/')
        start.pop_back();
    // The same string carries the starting folder in and the chosen one out.
    Cy_XString folder(start.c_str());
    if (!CTiFile::GetFolder(m_hWnd, "New UserObject", folder))
        return;
    std::string chosen = folder.GetString();
    // Folders are compared with a closing slash, so "/proj/Base" becomes "/proj/Base/" before the
    // loop.
    if (chosen.empty() || chosen.back() != '/')
        chosen += '/';
    // A folder of a service picks that service; any other goes in as it
    // reads from the type definition's folder.
    for (int i = 0; i < m_location.GetCount(); ++i) {
        std::string resolved;
        bool outside = false;
        // The match ignores letter case and the first entry wins. Folders added by earlier
        // browsing are in the list too, so they are tried along with the services.
        if (lumide::wizards::ResolveLocationFolder(m_host.TypeDefinition(), m_host.TypeDefinitionPath(),
                                                   m_host.ProjectFolder(), m_location.GetLBText(i), &resolved,
                                                   &outside) &&
            strcasecmp(resolved.c_str(), chosen.c_str()) == 0) {
            m_location.SetCurSel(i);
            return;
        }
    }
    const std::string typedefPath = m_host.TypeDefinitionPath().GetString();
    Cy_XString relative;
    Cy_XString target(chosen.c_str());
    // The base folder is the type definition's path up to its last slash: "/proj/types.xml" has it
    // at 5, so six characters, "/proj/", are kept. With no slash, npos + 1 wraps to 0 and the base
    // is empty. When the call fails or gives an empty result, the full chosen path is shown.
    const CString shown =
        CTiFile::GetRelativePath(Cy_XString(typedefPath.substr(0, typedefPath.find_last_of('/') + 1).c_str()),
                                 target, relative, 0) >= 0 && !relative.IsEmpty()
            ? CString(relative.GetString())
            : CString(chosen.c_str());
    // AddString returns the new entry's index, so the right one is selected wherever the list put
    // it.
    m_location.SetCurSel(m_location.AddString(shown));
}

LRESULT CDlgNewUserComp::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The kit's edit hears its own change first; the page listens here.
    const LRESULT result = CPropertyPage::WindowProc(message, wParam, lParam);
    // WM_COMMAND carries the control's id in the low word and the notification in the high word.
    // Testing the id also stops a loop: OnClassNameChange writes the id box, whose own change
    // arrives under another id and is ignored.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == lumide::kIdUserObjectClassName)
        OnClassNameChange();
    return result;
}

void CDlgNewUserComp::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPropertyPage::OnShowWindow(bShow, nStatus);
    // Focus moves only on showing; hiding the page leaves it alone.
    if (bShow)
        FocusClassName();
}

HBRUSH CDlgNewUserComp::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base class goes first because it may set colours on the same device context; the title's
    // text colour must come after to last. Its brush is returned unchanged, so the background
    // stays the default.
    const HBRUSH brush = CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd && pWnd->GetDlgCtrlID() == lumide::kIdUserObjectTitle)
        pDC->SetTextColor(kTitleColour);
    return brush;
}
