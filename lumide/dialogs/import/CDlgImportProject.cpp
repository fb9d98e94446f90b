// The Import window (CDlgImportProject.h).
#include "lumide/dialogs/import/CDlgImportProject.h"

#include "lumide/resources/IdeDialogsResources.h"

#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <strings.h>

using lumide::dialogs::ImportAnswer;
using lumide::dialogs::ImportProject;

namespace {

CString Wide(const std::string& text)
{
    return CString::FromUtf8(text.c_str());
}

// An index of -1, which CB_GETCURSEL returns without a selection, gives "". The length leaves out
// the terminator that CB_GETLBTEXT writes: "jfdl File" has 9 characters and needs a buffer of 10,
// cut back to 9 afterwards.
std::string ComboText(HWND combo, LRESULT at)
{
    const LRESULT length = ::SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(at), 0);
    if (at < 0 || length < 0)
        return std::string();
    std::u16string text(size_t(length) + 1, u'\0');
    ::SendMessageW(combo, CB_GETLBTEXT, WPARAM(at), LPARAM(text.data()));
    text.resize(size_t(length));
    return CString(text.c_str()).ToUtf8();
}

// GetWindowRect answers in screen coordinates. The rectangle is mapped as two points, its corners,
// into the dialog's client area, which is what MoveWindow expects for a child.
CRect ClientRectOf(HWND dialog, int id)
{
    CRect place;
    HWND item = ::GetDlgItem(dialog, id);
    ::GetWindowRect(item, &place);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgImportProject, CDialog)
    LUM_ON_CONTROL(CBN_SELCHANGE, lumide::kIdImportType, OnImportTypeChanged)
    LUM_ON_BN_CLICKED(lumide::kIdImportBrowse, OnBrowseSource)
    LUM_ON_BN_CLICKED(lumide::kIdImportFolder, OnBrowseTargetPath)
LUM_END_MESSAGE_MAP()

CDlgImportProject::CDlgImportProject(lumide::dialogs::ImportPlaces places, std::vector<std::string> formServices,
                                     CWnd* pParent)
    : CDialog(lumide::kIdImportDialog, pParent), m_model(places), m_places(std::move(places)),
      m_formServices(std::move(formServices))
{
    // Of the members set above, m_model takes the places before m_places moves them away, as
    // members initialise in declaration order. Declaring m_places first would hand m_model a
    // moved-from value.
    lumide::RegisterIdeDialogsResources();
}

BOOL CDlgImportProject::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    // Shows what the caller preset before DoModal; OnOK reads the same three controls back.
    SetDlgItemText(lumide::kIdImportSource, Wide(m_strSourcePath));
    SetDlgItemText(lumide::kIdImportTargetName, Wide(m_strTargetName));
    SetDlgItemText(lumide::kIdImportPath, Wide(m_strTargetPath));
    m_browse.SubclassDlgItem(lumide::kIdImportBrowse, this);
    m_browse.SetTheme(new CTiPathButtonTheme);
    AlignExpandButton(m_hWnd, ::GetDlgItem(m_hWnd, lumide::kIdImportSource), m_browse.GetSafeHwnd());

    HWND groups = ::GetDlgItem(m_hWnd, lumide::kIdImportGroup);
    // With no services the list stays empty and nothing gets selected, so OnOK reads the group as
    // "".
    for (const std::string& service : m_formServices) {
        const CString text = Wide(service);
        ::SendMessageW(groups, CB_ADDSTRING, 0, LPARAM(text.GetString()));
    }
    ::SendMessageW(groups, CB_SETCURSEL, 0, 0);

    HWND types = ::GetDlgItem(m_hWnd, lumide::kIdImportType);
    // Added in type order, because the unrestricted case below selects the entry by using the type
    // as its index.
    for (int type : {0, 1}) {
        const CString text = Wide(ImportProject::TypeText(type));
        ::SendMessageW(types, CB_ADDSTRING, 0, LPARAM(text.GetString()));
    }
    // The target path takes the target group's place; only one pair shows.
    for (auto [from, to] : {std::pair{lumide::kIdImportGroupLabel, lumide::kIdImportPathLabel},
                            std::pair{lumide::kIdImportGroup, lumide::kIdImportPath}}) {
        CRect place = ClientRectOf(m_hWnd, from);
        // A combo box and an edit can differ in height, so the edit takes the combo's left, top
        // and width but keeps its own height: top 80 and an edit 14 high give bottom 94.
        if (from == lumide::kIdImportGroup)
            place.bottom = place.top + ClientRectOf(m_hWnd, to).Height();
        ::MoveWindow(::GetDlgItem(m_hWnd, to), place.left, place.top, place.Width(), place.Height(), FALSE);
    }
    m_folder.SubclassDlgItem(lumide::kIdImportFolder, this);
    m_folder.SetTheme(new CTiPathButtonTheme);
    // Aligned after the move above, since the button follows the path edit's position.
    AlignExpandButton(m_hWnd, ::GetDlgItem(m_hWnd, lumide::kIdImportPath), m_folder.GetSafeHwnd());
    if (m_nTypeRestriction == 0 || m_nTypeRestriction == 1) {
        m_nImportType = m_nTypeRestriction;
        const std::string allowed = ImportProject::TypeText(m_nTypeRestriction);
        // Runs from the end so that a deletion does not shift entries still to be visited. With
        // restriction 1, entry 1 is kept and entry 0 deleted; the one left is then at index 0,
        // which is selected.
        for (LRESULT at = ::SendMessageW(types, CB_GETCOUNT, 0, 0) - 1; at >= 0; --at) {
            const std::string text = ComboText(types, at);
            if (text.empty())
                break;
            if (::strcasecmp(text.c_str(), allowed.c_str()) != 0)
                ::SendMessageW(types, CB_DELETESTRING, WPARAM(at), 0);
        }
        ::SendMessageW(types, CB_SETCURSEL, 0, 0);
    } else {
        ::SendMessageW(types, CB_SETCURSEL, WPARAM(m_nImportType == 1 ? 1 : 0), 0);
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the handler is called directly to show the controls
    // of the initial type.
    OnImportTypeChanged();
    return TRUE;
}

// Goes by the selected text and not its index, because a restricted list has its one entry at
// index 0 for either type.
void CDlgImportProject::OnImportTypeChanged()
{
    HWND types = ::GetDlgItem(m_hWnd, lumide::kIdImportType);
    const int type = ImportProject::TypeOf(ComboText(types, ::SendMessageW(types, CB_GETCURSEL, 0, 0)));
    // An unknown or missing text gives -1 and keeps the previous type.
    if (type >= 0)
        m_nImportType = type;
    const bool form = m_nImportType == 0;
    for (int id : {lumide::kIdImportGroupLabel, lumide::kIdImportGroup})
        ::ShowWindow(::GetDlgItem(m_hWnd, id), form ? SW_SHOW : SW_HIDE);
    for (int id : {lumide::kIdImportPathLabel, lumide::kIdImportPath, lumide::kIdImportFolder})
        ::ShowWindow(::GetDlgItem(m_hWnd, id), form ? SW_HIDE : SW_SHOW);
    ::EnableWindow(::GetDlgItem(m_hWnd, lumide::kIdImportFolder), !form);
}

// Cancelling changes nothing. A chosen file also replaces the target name, even one typed by hand:
// "/work/order.jfdl" gives "order".
void CDlgImportProject::OnBrowseSource()
{
    const std::string start =
        m_nImportType == 1 && !m_strExportFolder.empty() ? m_strExportFolder : m_places.projectFolder;
    Cy_XString path;
    if (!CTiFile::GetFilePath("Import", ImportProject::FilterOf(m_nImportType).c_str(), start.c_str(), path, 1, 0))
        return;
    SetDlgItemText(lumide::kIdImportSource, Wide(path.GetString()));
    SetDlgItemText(lumide::kIdImportTargetName, Wide(ImportProject::NameOf(path.GetString())));
}

void CDlgImportProject::OnBrowseTargetPath()
{
    // The current text goes in as the folder to start from and comes back replaced when one is
    // chosen.
    Cy_XString folder(TextOf(lumide::kIdImportPath).c_str());
    if (CTiFile::GetFolder(m_hWnd, "Selected folder for import project", folder))
        SetDlgItemText(lumide::kIdImportPath, Wide(folder.GetString()));
}

std::string CDlgImportProject::TextOf(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text.ToUtf8();
}

void CDlgImportProject::Focus(int id)
{
    ::SetFocus(::GetDlgItem(m_hWnd, id));
}

// The members are filled before the check, so they hold the user's input even after a refusal. The
// type is not read here; OnImportTypeChanged keeps it current.
void CDlgImportProject::OnOK()
{
    m_strSourcePath = TextOf(lumide::kIdImportSource);
    m_strTargetName = TextOf(lumide::kIdImportTargetName);
    m_strTargetPath = TextOf(lumide::kIdImportPath);
    HWND groups = ::GetDlgItem(m_hWnd, lumide::kIdImportGroup);
    // Read for both types, though the group is hidden for a project; Check looks at it for a form
    // only.
    m_strTargetGroup = ComboText(groups, ::SendMessageW(groups, CB_GETCURSEL, 0, 0));
    lumide::dialogs::ImportInput input;
    input.type = m_nImportType;
    input.source = m_strSourcePath;
    input.targetName = m_strTargetName;
    input.targetGroup = m_strTargetGroup;
    input.targetPath = m_strTargetPath;
    const ImportAnswer answer = m_model.Check(input);
    // A refusal may come without a message, as for an empty field; then just the focus moves.
    if (!answer.error.empty())
        ::MessageBoxW(m_hWnd, Wide(answer.error), u"Error", MB_OK | MB_ICONSTOP);
    // Returning without EndDialog keeps the window open for another try.
    if (!answer.accepted) {
        switch (answer.focus) {
        case ImportAnswer::Field::kSource: Focus(lumide::kIdImportSource); break;
        case ImportAnswer::Field::kTargetName: Focus(lumide::kIdImportTargetName); break;
        case ImportAnswer::Field::kTargetPath: Focus(lumide::kIdImportPath); break;
        case ImportAnswer::Field::kNone: break;
        }
        return;
    }
    // Set on acceptance only: the new form's path for type 0, the target folder for type 1.
    m_destination = answer.destination;
    EndDialog(IDOK);
}
