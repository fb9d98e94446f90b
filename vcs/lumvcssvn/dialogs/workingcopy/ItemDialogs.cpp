// The delete and rename dialogs (ItemDialogs.h).
#include "dialogs/workingcopy/ItemDialogs.h"

#include "commands/Command.h"
#include "core/SvnDialogs.h"
#include "dialogs/repository/DialogCommon.h"
#include "dialogs/repository/RepositoryRules.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <sys/stat.h>

namespace lumvcssvn {

namespace {


bool ExistsLocally(const CString& path)
{
    struct stat info {};
    return ::lstat(path.ToUtf8().c_str(), &info) == 0;
}

void SelectAllText(CWnd& dialog, int id)
{
    const HWND edit = dialog.GetDlgItem(id)->GetSafeHwnd();
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    ::SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

}  // namespace

void RegisterItemDialogs(HINSTANCE module)
{
    DialogTemplate remove;
    remove.caption = u"Delete";
    remove.style = kDialogStyle;
    remove.cx = 280;
    remove.cy = 64;
    remove.items = {
        {WC_STATICW, -1, u"Item:", 7, 9, 30, 9, WS_VISIBLE},
        {WC_EDITW, kDeleteItemId, u"", 40, 7, 233, 13, kDialogEdit},
        {WC_BUTTONW, kKeepLocalId, u"Keep local item from working copy", 40, 24, 200, 10,
         WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {WC_BUTTONW, IDOK, u"OK", 156, 43, 55, 14, kDialogPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 218, 43, 55, 14, kDialogPush},
    };
    lummfc::RegisterDialogTemplate(module, kDeleteDialogId, remove);

    DialogTemplate rename;
    rename.caption = u"Rename";
    rename.style = kDialogStyle;
    rename.cx = 240;
    rename.cy = 50;
    rename.items = {
        {WC_STATICW, -1, u"New name:", 7, 9, 44, 9, WS_VISIBLE},
        {WC_EDITW, kRenameNameId, u"", 54, 7, 179, 13, kDialogEdit},
        {WC_BUTTONW, IDOK, u"OK", 116, 29, 55, 14, kDialogPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 178, 29, 55, 14, kDialogPush},
    };
    lummfc::RegisterDialogTemplate(module, kRenameDialogId, rename);
}

bool IsDeletableItem(const CString& projectFolder, const CString& item)
{
    return !item.IsEmpty() && IsInsideOrSame(projectFolder, item);
}

void SplitOldPath(const CString& oldPath, char16_t separator, CString& parent, CString& name)
{
    const int at = oldPath.ReverseFind(separator);
    parent = at < 0 ? CString() : oldPath.Left(at);
    name = oldPath.Mid(at + 1);
}

bool RenameEnabled(const CString& newPath, const CString& oldPath)
{
    return newPath.CompareNoCase(oldPath) != 0;
}

// --- delete -----------------------------------------------------------------

CDlgDelete::CDlgDelete(const CString& projectFolder, CWnd* parent)
    : CDialog(kDeleteDialogId, parent), m_projectFolder(projectFolder)
{
}

BOOL CDlgDelete::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceOkLeftOfCancel(*this);
    SetDlgItemText(kDeleteItemId, m_item);
    SelectAllText(*this, kDeleteItemId);
    CheckDlgButton(kKeepLocalId, m_keepLocal ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

// What is deleted is the edited text, so it must still name something of
// the project: anything else sends the focus back like an empty item.
void CDlgDelete::OnOK()
{
    CString item;
    GetDlgItemText(kDeleteItemId, item);
    if (!IsDeletableItem(m_projectFolder, item)) {
        GotoDlgCtrl(GetDlgItem(kDeleteItemId));
        return;
    }
    m_item = item;
    m_keepLocal = IsDlgButtonChecked(kKeepLocalId) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}

// --- rename -----------------------------------------------------------------

LUM_BEGIN_MESSAGE_MAP(CDlgRename, CDialog)
    LUM_ON_CONTROL(EN_CHANGE, kRenameNameId, OnNameChange)
LUM_END_MESSAGE_MAP()

CDlgRename::CDlgRename(CWnd* parent) : CDialog(kRenameDialogId, parent) {}

CString CDlgRename::NewPath() const
{
    CString name;
    GetDlgItemText(kRenameNameId, name);
    return m_parent + u"/" + name;
}

BOOL CDlgRename::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlaceOkLeftOfCancel(*this);
    CString name;
    SplitOldPath(m_oldPath, u'/', m_parent, name);
    SetDlgItemText(kRenameNameId, name);
    OnNameChange();
    GotoDlgCtrl(GetDlgItem(kRenameNameId));
    SelectAllText(*this, kRenameNameId);
    return FALSE;
}

void CDlgRename::OnNameChange()
{
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(RenameEnabled(NewPath(), m_oldPath));
}

// The name becomes one component beside the old one: a "/", "." or ".."
// would move the item elsewhere, so the focus goes back to the edit.
void CDlgRename::OnOK()
{
    CString name;
    GetDlgItemText(kRenameNameId, name);
    if (!IsUrlComponentName(name)) {
        GotoDlgCtrl(GetDlgItem(kRenameNameId));
        return;
    }
    const CString newPath = NewPath();
    if (ExistsLocally(newPath)) {
        MsgBox(GetSafeHwnd(), AlreadyExistsMessage(newPath), kSvnCaption, MB_OK | MB_ICONSTOP);
        return;
    }
    m_newPath = newPath;
    EndDialog(IDOK);
}

}  // namespace lumvcssvn
