// The file and folder rows: their buttons open the open-file dialog or the
// folder browser, and the chosen path is stored the way the project names
// files (a service prefix, or relative to the project's base folder).
//
// The folder browser is handed its start folder through its callback; the
// process's working folder is shared by every thread and stays untouched.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumdesignkit/project/CTiFile.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignkit/propgrid/CyEditType.h"
#include "lumdesignkit/util/TiNames.h"

#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lummfc/app/CWinThread.h"
#include "lummfc/dialog/CFileDialog.h"
#include "platform/dialog/FileDialog.h"
#include "platform/window/MessageBox.h"

#include <unistd.h>

#include <climits>
#include <string>

LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemFolder, CTiPropGridItemDialog)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemFileBox, CTiPropGridItemFolder)

namespace {

const char16_t kDatabaseExt[] = u"db";
const char16_t kDatabaseFilter[] =
    u"Data Files (*.db, *.db3, *.sdb, *.s3db, *.sqlite)|*.db;*.db3;*.sdb;*.s3db;*.sqlite|All Files (*.*)|*.*||";
constexpr int kDisplayNameUnits = 260;
constexpr int kPathUnits = 4096;
constexpr UINT kFolderBrowseFlags = 65;  // file-system folders only, new dialog style

Cy_XString ToX(const CString& text) { return Cy_XString(text.ToUtf8().c_str()); }

// The browser's callback: selects the start folder (lParam of the record)
// when it opens.
int FolderBrowseCallback(HWND hwnd, UINT message, LPARAM /*lParam*/, LPARAM data)
{
    if (message == BFFM_INITIALIZED && data)
        SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

CString WorkingFolder()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? CString::FromUtf8(buffer) : CString();
}

} // namespace

CString CTiPropGridItemFolder::ConvertChosenPath(const CString& strPath) const
{
    CTiPropGrid* grid = GetPropGrid();
    if (!grid)
        return strPath;
    Cy_XString path = ToX(strPath);
    Cy_XString url;
    if (grid->GetPrefixdUrl(path.GetString(), url))
        return XSTR_TO_CSTR(url.GetString());
    const Cy_XString base =
        GetEditType() == CY_VTSFILENAME ? Cy_SystemUtil::GetMyDocumentPath() : ToX(grid->m_strBaseFolder);
    Cy_XString relative;
    if (!base.IsEmpty() && CTiFile::GetRelativePath(base, path, relative, 0) == 0)
        return XSTR_TO_CSTR(relative.GetString());
    return strPath;
}

void CTiPropGridItemFolder::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* /*pButton*/)
{
    // The browser starts at the value, or where the process works now.
    const CString start = GetValue().IsEmpty() ? WorkingFolder() : GetValue();
    WCHAR display[kDisplayNameUnits] = {};
    CWnd* owner = AfxGetMainWnd();
    BROWSEINFOW info{};
    info.hwndOwner = owner ? owner->GetSafeHwnd() : nullptr;
    info.pszDisplayName = display;
    info.lpszTitle = u"Choose Folder";
    info.ulFlags = kFolderBrowseFlags;
    info.lpfn = FolderBrowseCallback;
    info.lParam = reinterpret_cast<LPARAM>(start.GetString());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (!chosen)
        return;
    WCHAR path[kPathUnits] = {};
    const BOOL got = SHGetPathFromIDListEx(chosen, path, kPathUnits, 0);
    ILFree(chosen);
    if (!got)
        return;
    OnValueChanged(ConvertChosenPath(CString(path)));
    RepaintView();
}

void CTiPropGridItemFileBox::SetFilter(LPCWSTR lpszDefExt, LPCWSTR lpszFilter)
{
    m_strDefExt = lpszDefExt ? CString(lpszDefExt) : CString();
    m_strFilter = lpszFilter ? CString(lpszFilter) : CString();
}

void CTiPropGridItemFileBox::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* /*pButton*/)
{
    const bool database = GetEditType() == CY_VTSFILENAME;
    const CString defExt = database ? CString(kDatabaseExt) : m_strDefExt;
    const CString filter = database ? CString(kDatabaseFilter) : m_strFilter;
    CFileDialog dialog(TRUE, defExt.IsEmpty() ? nullptr : defExt.GetString(), nullptr, OFN_HIDEREADONLY,
                       filter.IsEmpty() ? nullptr : filter.GetString(), CXTPPropertyGridItem::GetGrid());
    if (dialog.DoModal() != IDOK)
        return;
    OnValueChanged(ConvertChosenPath(dialog.GetPathName()));
}
