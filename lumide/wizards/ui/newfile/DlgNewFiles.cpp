// The new file dialog (DlgNewFiles.h).
#include "lumide/wizards/ui/newfile/DlgNewFiles.h"

#include "lumide/resources/FormWizardResources.h"
#include "lumide/resources/IdeResources.h"

#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <string>

using lumide::wizards::NewFileKind;

namespace {

// The dialog gathers a name, a location and, for a style sheet, a place to register it, and hands
// them to the model, whose Ok() decides whether the dialog may close. OnInitDialog shapes the
// window by kind: a style sheet gets filled lists, the other kinds a shorter dialog without them.
// TieChecks keeps the two registration boxes exclusive, and OnOK turns the chosen list texts back
// into the paths given by the caller. SetApplications and SetForms must run before the window is
// created, because the lists are filled once.
const char16_t* CaptionOf(NewFileKind kind)
{
    switch (kind) {
    case NewFileKind::StyleSheet: return u"Create a new Cascading Style Sheet (.css)";
    case NewFileKind::Xml: return u"Create a new XML file (.xml)";
    case NewFileKind::Script: return u"Create a new Java script file (.jjs)";
    case NewFileKind::Theme: return u"Create a new JTheme file (.jtheme)";
    }
    return u"Create new file";
}

// Gives a control's rectangle in the dialog's client coordinates, converting its two corners one
// after the other. An id without a control gives an empty rectangle at 0, 0.
CRect RectOf(HWND dialog, int id)
{
    CRect rect(0, 0, 0, 0);
    if (HWND child = ::GetDlgItem(dialog, id)) {
        ::GetWindowRect(child, &rect);
        ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&rect.left));
        ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&rect.right));
    }
    return rect;
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgNewFiles, CDialog)
    LUM_ON_BN_CLICKED(lumide::kIdNewFileBrowse, OnBrowse)
    LUM_ON_BN_CLICKED(lumide::kIdNewFileInsertToAdl, OnInsertToAdl)
    LUM_ON_BN_CLICKED(lumide::kIdNewFileInsertToForm, OnInsertToForm)
LUM_END_MESSAGE_MAP()

CDlgNewFiles::CDlgNewFiles(lumide::wizards::NewFileHost& host, lumide::wizards::WizardMessages& messages,
                           NewFileKind kind, CWnd* pParent)
    : CDialog(lumide::kIdNewFilesDialog, pParent), m_model(host, messages, kind)
{
    lumide::RegisterFormWizardResources();
}

void CDlgNewFiles::SetApplications(std::vector<std::pair<Cy_XString, Cy_XString>> applications)
{
    m_applications = std::move(applications);
}

void CDlgNewFiles::SetForms(std::vector<lumide::wizards::FormChoice> forms) { m_forms = std::move(forms); }

BOOL CDlgNewFiles::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, TRUE);
    SetWindowText(CaptionOf(m_model.kind));
    lumide::InstallAppSmallIcon(m_hWnd);
    m_name.SubclassDlgItem(lumide::kIdNewFileName, this);
    m_location.SubclassDlgItem(lumide::kIdNewFileLocation, this);
    m_btnBrowse.SubclassDlgItem(lumide::kIdNewFileBrowse, this);
    for (const CString& location : m_model.Locations())
        m_location.AddString(location);
    // The first location is preselected. With no locations the call selects nothing and the box
    // stays empty.
    m_location.SetCurSel(0);

    const bool styleSheet = m_model.kind == NewFileKind::StyleSheet;
    // These wrappers only borrow the two list windows for this method, so both are detached again
    // further down.
    CComboBox applications, forms;
    applications.Attach(::GetDlgItem(m_hWnd, lumide::kIdNewFileApplications));
    forms.Attach(::GetDlgItem(m_hWnd, lumide::kIdNewFileForms));
    for (int id : {lumide::kIdNewFileInsertToAdl, lumide::kIdNewFileInsertToForm})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), styleSheet);
    // Both lists start disabled, and ticking a check box enables the list that belongs to it
    // through TieChecks.
    applications.EnableWindow(FALSE);
    forms.EnableWindow(FALSE);
    if (styleSheet) {
        for (size_t i = 0; i < m_applications.size(); ++i)
            applications.SetItemData(applications.AddString(CString(m_applications[i].first.GetString())), i);
        for (const Cy_XString& entry : lumide::wizards::OfferedForms(m_forms))
            forms.AddString(CString(entry.GetString()));
        // Preselecting the first row gives a ticked box an entry at once. An empty list stays at
        // -1, which OnOK counts as nothing chosen.
        applications.SetCurSel(0);
        forms.SetCurSel(0);
    } else {
        // Nothing to register: the buttons move up to the lists' top and
        // the dialog loses the difference.
        for (int id : {lumide::kIdNewFileInsertToAdl, lumide::kIdNewFileInsertToForm, lumide::kIdNewFileApplications,
                       lumide::kIdNewFileForms})
            ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
        // The shift is the distance from the top of the applications list down to the OK button.
        // With OK at 200 and the list at 120 it is 80: the buttons move up to 120 and the window
        // becomes 80 shorter.
        const int shift = RectOf(m_hWnd, IDOK).top - RectOf(m_hWnd, lumide::kIdNewFileApplications).top;
        for (int id : {int(IDOK), int(IDCANCEL)}) {
            const CRect place = RectOf(m_hWnd, id);
            ::SetWindowPos(::GetDlgItem(m_hWnd, id), nullptr, place.left, place.top - shift, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // SetWindowPos takes the outer size, so the height is taken from the window rectangle and
        // not from the client area.
        CRect window;
        GetWindowRect(&window);
        SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - shift, SWP_NOMOVE | SWP_NOZORDER);
    }
    // Without detaching, the destructors of the local wrappers would destroy the dialog's own list
    // windows at the end of this method.
    applications.Detach();
    forms.Detach();
    m_btnBrowse.SetTheme(new CTiPathButtonTheme);
    AlignExpandButton(m_hWnd, m_location.GetSafeHwnd(), m_btnBrowse.GetSafeHwnd());
    return TRUE;
}

// Ticking the application box enables the application list, clears the form box and disables the
// form list, and the form box does the same the other way round. Clearing a box only disables its
// own list.
void CDlgNewFiles::TieChecks(int ticked, int other)
{
    const int list = ticked == lumide::kIdNewFileInsertToAdl ? lumide::kIdNewFileApplications : lumide::kIdNewFileForms;
    const int otherList = list == lumide::kIdNewFileApplications ? lumide::kIdNewFileForms : lumide::kIdNewFileApplications;
    const bool on = ::SendMessageW(::GetDlgItem(m_hWnd, ticked), BM_GETCHECK, 0, 0) == BST_CHECKED;
    ::EnableWindow(::GetDlgItem(m_hWnd, list), on);
    // BM_SETCHECK sends no click notification, so clearing the other box does not call its handler
    // and the two cannot trigger each other.
    if (on) {
        ::SendMessageW(::GetDlgItem(m_hWnd, other), BM_SETCHECK, BST_UNCHECKED, 0);
        ::EnableWindow(::GetDlgItem(m_hWnd, otherList), FALSE);
    }
}

void CDlgNewFiles::OnInsertToAdl() { TieChecks(lumide::kIdNewFileInsertToAdl, lumide::kIdNewFileInsertToForm); }

void CDlgNewFiles::OnInsertToForm() { TieChecks(lumide::kIdNewFileInsertToForm, lumide::kIdNewFileInsertToAdl); }

void CDlgNewFiles::OnBrowse()
{
    CString text;
    m_location.GetWindowText(text);
    Cy_XString folder(text.ToUtf8().c_str());
    // The chooser is titled after the box it fills.
    if (!CTiFile::GetFolder(m_hWnd, "Location", folder))
        return;
    // The location always ends in a slash after browsing: "/work/css" becomes "/work/css/", and an
    // empty result becomes "/".
    std::string chosen = folder.GetString();
    if (chosen.empty() || chosen.back() != '/')
        chosen += '/';
    m_location.SetWindowText(CString(chosen.c_str()));
}

void CDlgNewFiles::OnOK()
{
    m_name.GetWindowText(m_model.name);
    m_location.GetWindowText(m_model.location);
    // Copies the selected row's text whether or not the box is ticked, but returns true only for a
    // ticked box with a selected row. With no selection the text stays empty.
    auto chosen = [&](int check, int list, CString* text) {
        const HWND box = ::GetDlgItem(m_hWnd, list);
        const int at = int(::SendMessageW(box, CB_GETCURSEL, 0, 0));
        if (at >= 0) {
            char16_t entry[512] = {};
            ::SendMessageW(box, CB_GETLBTEXT, WPARAM(at), LPARAM(entry));
            *text = entry;
        }
        return ::SendMessageW(::GetDlgItem(m_hWnd, check), BM_GETCHECK, 0, 0) == BST_CHECKED && at >= 0;
    };
    CString application, form;
    m_model.insertToAdl = chosen(lumide::kIdNewFileInsertToAdl, lumide::kIdNewFileApplications, &application);
    m_model.insertToForm = chosen(lumide::kIdNewFileInsertToForm, lumide::kIdNewFileForms, &form);
    for (const auto& [name, path] : m_applications)
        if (CString(name.GetString()) == application) {
            m_model.application = name;
            m_model.applicationPath = path;
        }
    // The lists hold texts, so the form is found again by building its "service::form" text.
    // Service "Base" with form "Main" has to equal the row "Base::Main", so this format must match
    // what OfferedForms returns.
    for (const auto& choice : m_forms)
        if (CString((std::string(choice.service.GetString()) + "::" + choice.form.GetString()).c_str()) == form)
            m_model.formPath = choice.path;
    // When Ok() refuses, the dialog stays open with its entries and the focus moves to a field to
    // mend.
    if (m_model.Ok()) {
        EndDialog(IDOK);
        return;
    }
    // An empty location is mended there; every other refusal (an empty or
    // refused name, a file of the name) in the name.
    if (!m_model.name.IsEmpty() && m_model.location.IsEmpty())
        m_location.SetFocus();
    else
        m_name.SetFocus();
}
