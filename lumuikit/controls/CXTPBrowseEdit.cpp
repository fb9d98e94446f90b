// The kit's edit fields: CXTPEdit and the browse edit with its "..."
// button and its two choosers; the kit's folder browser.
#include "lumuikit/controls/CXTPBrowseEdit.h"

#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/dialog/FileDialog.h"
#include "platform/window/MessageBox.h"

#include <filesystem>
#include <string>
#include <vector>

LUM_IMPLEMENT_DYNAMIC(CXTPEdit, CEdit)
LUM_IMPLEMENT_DYNAMIC(CXTPBrowseEdit, CXTPEdit)

LUM_BEGIN_MESSAGE_MAP(CXTPBrowseEdit, CXTPEdit)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_ENABLE()
LUM_END_MESSAGE_MAP()

namespace {

// Room for a path the folder browser answers.
constexpr DWORD kPathCapacity = 4096;

// The width of the "..." button.
constexpr int kBrowseButtonWidth = 20;

bool IsFolder(const CString& path)
{
    if (path.IsEmpty())
        return false;
    std::u16string text(path.GetString(), static_cast<size_t>(path.GetLength()));
    for (char16_t& ch : text)
        if (ch == u'\\')
            ch = u'/';
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(text), error);
}

// Selects the start folder once the browser is up.
int StartAt(HWND hwnd, UINT message, LPARAM, LPARAM data)
{
    if (message == BFFM_INITIALIZED && data != 0)
        SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

// Sets a flag for the life of the object.
class BrowsingScope {
public:
    explicit BrowsingScope(BOOL& flag) : m_flag(flag) { m_flag = TRUE; }
    ~BrowsingScope() { m_flag = FALSE; }
    BrowsingScope(const BrowsingScope&) = delete;
    BrowsingScope& operator=(const BrowsingScope&) = delete;

private:
    BOOL& m_flag;
};

}  // namespace

CXTPBrowseEdit::CXTPBrowseEdit() = default;

CXTPBrowseEdit::~CXTPBrowseEdit() = default;

void CXTPBrowseEdit::SetDlgStyle(DWORD dwDlgStyle)
{
    m_dwDlgStyle = dwDlgStyle;
}

int CXTPBrowseEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CXTPEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    MakeButton();
    return 0;
}

void CXTPBrowseEdit::PreSubclassWindow()
{
    CXTPEdit::PreSubclassWindow();
    MakeButton();
}

void CXTPBrowseEdit::MakeButton()
{
    if (m_btnBrowse.m_hWnd != nullptr || !HasBrowseButton())
        return;
    const DWORD disabled = IsWindowEnabled() ? DWORD{0} : DWORD{WS_DISABLED};
    m_btnBrowse.Create(u"...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | disabled, CRect(0, 0, 0, 0), this,
                       kBrowseButtonId);
    PlaceButton();
}

void CXTPBrowseEdit::PlaceButton()
{
    if (m_btnBrowse.m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int width = std::min<int>(kBrowseButtonWidth, client.Width());
    m_btnBrowse.MoveWindow(client.right - width, client.top, width, client.Height());
    SetMargins(LOWORD(GetMargins()), static_cast<UINT>(width + 2));
}

void CXTPBrowseEdit::OnSize(UINT nType, int cx, int cy)
{
    CXTPEdit::OnSize(nType, cx, cy);
    PlaceButton();
}

void CXTPBrowseEdit::OnEnable(BOOL bEnable)
{
    CXTPEdit::OnEnable(bEnable);
    if (m_btnBrowse.m_hWnd != nullptr)
        m_btnBrowse.EnableWindow(bEnable);
}

void CXTPBrowseEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // F4, as a combo box drops down, opens the chooser.
    if (nChar == VK_F4) {
        Browse();
        return;
    }
    CXTPEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CXTPBrowseEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kBrowseButtonId && HIWORD(wParam) == BN_CLICKED &&
        reinterpret_cast<HWND>(lParam) == m_btnBrowse.m_hWnd) {
        Browse();
        return TRUE;
    }
    return CXTPEdit::OnCommand(wParam, lParam);
}

void CXTPBrowseEdit::Browse()
{
    if (m_bBrowsing || !IsWindowEnabled() || (GetStyle() & ES_READONLY) != 0)
        return;
    if (m_dwDlgStyle & BES_XTP_CHOOSEFILE)
        ChooseFile();
    else
        ChooseDirectory();
}

void CXTPBrowseEdit::OnPathChosen(const CString& strPath)
{
    SetWindowText(strPath.GetString());
    SetSel(0, -1);
}

INT_PTR CXTPBrowseDialog::DoModal()
{
    std::vector<WCHAR> name(kPathCapacity, 0);
    BROWSEINFOW info{};
    info.hwndOwner = m_pParent != nullptr ? m_pParent->m_hWnd : nullptr;
    info.pszDisplayName = name.data();
    info.lpszTitle = m_strTitle.GetString();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &StartAt;
    info.lParam = m_strSelPath.IsEmpty() ? 0 : reinterpret_cast<LPARAM>(m_strSelPath.GetString());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    if (chosen == nullptr)
        return IDCANCEL;
    std::vector<WCHAR> path(kPathCapacity, 0);
    const BOOL got = SHGetPathFromIDListEx(chosen, path.data(), kPathCapacity, 0);
    ILFree(chosen);
    if (!got)
        return IDCANCEL;
    m_strSelPath = CString(path.data());
    return IDOK;
}

void CXTPBrowseEdit::ChooseDirectory()
{
    BrowsingScope browsing(m_bBrowsing);
    HWND self = m_hWnd;
    CString start;
    GetWindowText(start);
    if (!IsFolder(start) && !m_strInitialDir.IsEmpty())
        start = m_strInitialDir;
    CWnd* parent = GetParent();
    CXTPBrowseDialog dialog(parent != nullptr ? parent : this);
    dialog.SetTitle(m_strTitle.GetString());
    dialog.SetSelPath(start.GetString());
    // The field may have gone while the dialog was up.
    if (dialog.DoModal() == IDOK && ::IsWindow(self))
        OnPathChosen(dialog.GetSelPath());
}

void CXTPBrowseEdit::ChooseFile()
{
    BrowsingScope browsing(m_bBrowsing);
    HWND self = m_hWnd;
    CString path;
    if (m_pFileDialog != nullptr) {
        if (m_pFileDialog->DoModal() != IDOK)
            return;
        path = m_pFileDialog->GetPathName();
    } else {
        CFileDialog dialog(m_bOpenFileDialog, m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString(),
                           m_strFileName.IsEmpty() ? nullptr : m_strFileName.GetString(),
                           m_dwFlags != 0 ? m_dwFlags : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           m_strFilter.IsEmpty() ? nullptr : m_strFilter.GetString(), GetParent());
        if (!m_strInitialDir.IsEmpty())
            dialog.m_ofn.lpstrInitialDir = m_strInitialDir.GetString();
        if (!m_strTitle.IsEmpty())
            dialog.m_ofn.lpstrTitle = m_strTitle.GetString();
        if (dialog.DoModal() != IDOK)
            return;
        path = dialog.GetPathName();
    }
    if (::IsWindow(self))
        OnPathChosen(path);
}
