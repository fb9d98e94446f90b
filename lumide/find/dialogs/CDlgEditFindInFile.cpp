// The Find in Files dialog (CDlgEditFindInFile.h).
#include "lumide/find/dialogs/CDlgEditFindInFile.h"

#include "lumide/resources/FindResources.h"

#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using namespace lumide;

// Carries one search request from the caller into the controls and back. The constructor keeps a
// reference to the request, so the caller's object must outlive the dialog, and clears its flags
// at once, which holds even if the dialog is cancelled. OnInitDialog binds the members to the
// template's controls before it fills them; OnFindAll reads the controls back, and CheckFindAll
// decides whether the dialog may close.
LUM_BEGIN_MESSAGE_MAP(CDlgEditFindInFile, CDialog)
    LUM_ON_COMMAND(kIdFindAll, OnFindAll)
    LUM_ON_COMMAND(kIdFindBrowse, OnBrowse)
LUM_END_MESSAGE_MAP()

CDlgEditFindInFile::CDlgEditFindInFile(FindInFilesRequest& request, CWnd* parent)
    : CDialog(UINT(kIdFindInFilesDialog), parent), m_request(request), m_presetFolder(request.folder)
{
    RegisterFindResources();
    // The flags start cleared; the dialog checks "Include su&b-folders".
    m_request.subFolders = m_request.secondPane = m_request.matchCase = m_request.wholeWord = false;
}

CDlgEditFindInFile::~CDlgEditFindInFile() = default;

void CDlgEditFindInFile::Fill(CComboBox& box, const std::vector<CString>& items)
{
    box.ResetContent();
    for (const CString& item : items)
        box.AddString(item);
    // The first item becomes the box's text; an empty list has no index 0 to select.
    if (!items.empty())
        box.SetCurSel(0);
}

std::vector<CString> CDlgEditFindInFile::Items(const CComboBox& box) const
{
    std::vector<CString> items;
    const int count = box.GetCount();
    for (int i = 0; i < count; ++i)
        items.push_back(box.GetLBText(i));
    return items;
}

CString CDlgEditFindInFile::Text(int id) const
{
    // A missing control reads as an empty string, the same as an empty box.
    CString text;
    if (CWnd* box = GetDlgItem(id))
        box->GetWindowText(text);
    return text;
}

BOOL CDlgEditFindInFile::OnInitDialog()
{
    CDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, kIdFindAll)}, 1);
    CheckDlgButton(kIdFindSubFolders, BST_CHECKED);
    (void)m_text.SubclassDlgItem(kIdFindText, this);
    (void)m_types.SubclassDlgItem(kIdFindFileTypes, this);
    (void)m_folder.SubclassDlgItem(kIdFindFolder, this);
    // Runs after the boxes are subclassed, because Fill works through the members' windows.
    const find::FindDialogBoxes boxes = find::FillFindBoxes(m_request.text, m_presetFolder);
    Fill(m_folder, boxes.folders);
    Fill(m_types, boxes.types);
    Fill(m_text, boxes.texts);
    (void)m_browse.SubclassDlgItem(kIdFindBrowse, this);
    m_browse.SetTheme(new CTiPathButtonTheme);
    // Needs both windows attached: GetSafeHwnd gives null for the button before its
    // SubclassDlgItem.
    AlignExpandButton(m_hWnd, m_folder.GetSafeHwnd(), m_browse.GetSafeHwnd());
    if (m_options.SubclassDlgItem(kIdFindOptionsGroup, this))
        (void)m_options.SetCaptionFontWeight(700);
    m_text.SetFocus();
    // 0 to -1 selects the whole text, so typing replaces the preset.
    m_text.SetEditSel(0, -1);
    // FALSE keeps the focus set above; TRUE would let the dialog manager move it to the first tab
    // stop.
    return FALSE;
}

void CDlgEditFindInFile::OnBrowse()
{
    CString start = Text(kIdFindFolder);
    if (start.IsEmpty())
        start = m_presetFolder;
    Cy_XString folder(start.ToUtf8().c_str());
    // Only a result of 1 changes the box; on any other the typed folder stays.
    if (CTiFile::GetFolder(m_hWnd, Cy_XString("Choose a Search Folder"), folder) == 1)
        m_folder.SetWindowText(CString::FromUtf8(folder.GetString()));
}

void CDlgEditFindInFile::OnFindAll()
{
    m_request.matchCase = IsDlgButtonChecked(kIdFindMatchCase) == BST_CHECKED;
    m_request.wholeWord = IsDlgButtonChecked(kIdFindMatchWholeWord) == BST_CHECKED;
    m_request.subFolders = IsDlgButtonChecked(kIdFindSubFolders) == BST_CHECKED;
    m_request.secondPane = IsDlgButtonChecked(kIdFindSecondPane) == BST_CHECKED;
    m_request.text = Text(kIdFindText);
    m_request.pattern = Text(kIdFindFileTypes);
    m_request.folder = Text(kIdFindFolder);
    // The lists hold the boxes' stored entries, while what was typed travels in m_request, so
    // CheckFindAll needs both.
    find::FindDialogBoxes boxes{Items(m_text), Items(m_types), Items(m_folder)};
    // Zero means the dialog may close; any other value is the id of the control that takes the
    // focus, and the dialog stays open.
    if (const int empty = find::CheckFindAll(boxes, m_request)) {
        GotoDlgCtrl(GetDlgItem(empty));
        return;
    }
    // Ends the dialog directly, since the overridden OnOK would lead back into this method.
    EndDialog(IDOK);
}
