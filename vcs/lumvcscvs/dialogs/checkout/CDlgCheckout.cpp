// The checkout dialog (CDlgCheckout.h).
#include "dialogs/checkout/CDlgCheckout.h"

#include "core/CCvsProc.h"
#include "dialogs/connection/CDlgImport.h"
#include "dialogs/connection/CvsRoot.h"
#include "paths/CvsPaths.h"
#include "resources/CvsResources.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/controls/CButton.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <cstdlib>

namespace lumcvs {

namespace {

constexpr UINT kListingRefusedBox = 0x10;
constexpr const char16_t* kCheckoutPlacement = u"CVS\\InformationViewer6";

// Where the listings run: the user's home folder, no working folder.
CString ListingFolder()
{
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? CString::FromUtf8(home) : CString(u"/");
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgCheckout, CXTPResizeDialog)
    LUM_ON_CONTROL(CBN_SELCHANGE, IDC_CVS_CO_ROOT, OnRootChanged)
    LUM_ON_NOTIFY(TVN_SELCHANGED, IDC_CVS_CO_TREE, OnFolderChanged)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, IDC_CVS_CO_FILES, OnFileChanged)
    LUM_ON_BN_CLICKED(IDC_CVS_CO_CONNECT, OnConnect)
    LUM_ON_BN_CLICKED(IDC_CVS_CO_BROWSE, OnBrowse)
    LUM_ON_BN_CLICKED(IDC_CVS_CO_OK, OnOK)
LUM_END_MESSAGE_MAP()

CDlgCheckout::CDlgCheckout(CWnd* parent) : CXTPResizeDialog(IDD_CVS_CHECKOUT, parent) {}

void CDlgCheckout::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CVS_CO_ROOT, m_comboRoots);
    DDX_Control(pDX, IDC_CVS_CO_TREE, m_treeFolders);
    DDX_Control(pDX, IDC_CVS_CO_FILES, m_listFiles);
}

BOOL CDlgCheckout::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    m_listFiles.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_listFiles.InsertColumn(0, u"File", LVCFMT_LEFT, 200);
    m_listFiles.InsertColumn(1, u"Revision", LVCFMT_LEFT, 70);
    m_listFiles.InsertColumn(2, u"Date", LVCFMT_LEFT, 200);
    LoadCvsRoots();
    CString path;
    bool useFullPath = true;
    CheckoutModel::LoadSettings(path, useFullPath);
    if (!path.IsEmpty())
        SetDlgItemText(IDC_CVS_CO_FOLDER, path);
    CheckDlgButton(IDC_CVS_CO_FULL_PATH, useFullPath ? BST_CHECKED : BST_UNCHECKED);
    SetResize(IDC_CVS_CO_ROOTS_GROUP, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDC_CVS_CO_ROOT, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(IDC_CVS_CO_CONNECT, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    SetResize(IDC_CVS_CO_TREE, CXTPResizePoint(0, 0), CXTPResizePoint(0.5f, 1));
    SetResize(IDC_CVS_CO_FILES, CXTPResizePoint(0.5f, 0), CXTPResizePoint(1, 1));
    SetResize(IDC_CVS_CO_TARGET_GROUP, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    SetResize(IDC_CVS_CO_MODULE_LABEL, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    SetResize(IDC_CVS_CO_FOLDER_LABEL, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    SetResize(IDC_CVS_CO_MODULE, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    SetResize(IDC_CVS_CO_FOLDER, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    SetResize(IDC_CVS_CO_FULL_PATH, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDC_CVS_CO_BROWSE, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDC_CVS_CO_OK, CXTPResizePoint(0.5f, 1), CXTPResizePoint(0.5f, 1));
    SetResize(IDCANCEL, CXTPResizePoint(0.5f, 1), CXTPResizePoint(0.5f, 1));
    AutoLoadPlacement(kCheckoutPlacement);
    return TRUE;
}

void CDlgCheckout::LoadCvsRoots()
{
    CStringArray roots;
    RecentCvsRoots::Load(roots);
    m_comboRoots.ResetContent();
    for (int i = 0; i < roots.GetSize(); ++i)
        m_comboRoots.InsertString(i, roots[i].GetString());
    if (m_strCvsRoot.IsEmpty())
        return;
    const int found = m_comboRoots.FindStringExact(-1, m_strCvsRoot.GetString());
    if (found >= 0) {
        m_comboRoots.SetCurSel(found);
        OnRootChanged();
    }
}

bool CDlgCheckout::ListModule(const CString& module, CStringArray& entries)
{
    CString refused;
    if (CheckoutModel::ListModule(m_strCvsPath, m_strCvsRoot, module, ListingFolder(), entries, refused))
        return entries.GetSize() > 0;
    if (!refused.IsEmpty())
        MsgBox(GetSafeHwnd(), refused, kCaption, kListingRefusedBox);
    return false;
}

void CDlgCheckout::AddFolders(const CStringArray& entries, HTREEITEM parent)
{
    const CStringArray names = CheckoutModel::FolderNames(entries);
    const int image = parent == TVI_ROOT ? 1 : 0;
    for (int i = 0; i < names.GetSize(); ++i)
        m_treeFolders.InsertItem(names[i].GetString(), image, image, parent, TVI_LAST);
}

void CDlgCheckout::ShowFiles(const CStringArray& entries)
{
    m_listFiles.DeleteAllItems();
    const std::vector<CheckoutFileRow> rows = CheckoutModel::FileRows(entries);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = m_listFiles.InsertItem(int(i), rows[i].name.GetString());
        m_listFiles.SetItemText(row, 1, rows[i].revision.GetString());
        m_listFiles.SetItemText(row, 2, rows[i].date.GetString());
    }
    m_listFiles.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
}

CString CDlgCheckout::GetItemPath(HTREEITEM item) const
{
    if (!item)
        return CString();
    CString path = m_treeFolders.GetItemText(item);
    for (HTREEITEM parent = m_treeFolders.GetParentItem(item); parent; parent = m_treeFolders.GetParentItem(parent)) {
        CString joined;
        joined.Format(u"%s/%s", m_treeFolders.GetItemText(parent).GetString(), path.GetString());
        path = joined;
    }
    return path;
}

void CDlgCheckout::ShowRoot()
{
    BeginWaitCursor();
    m_hSelectedItem = nullptr;
    m_treeFolders.DeleteAllItems();
    m_listFiles.DeleteAllItems();
    CStringArray entries;
    if (ListModule(CString(), entries))
        AddFolders(entries, TVI_ROOT);
    EndWaitCursor();
}

void CDlgCheckout::OnRootChanged()
{
    const int index = m_comboRoots.GetCurSel();
    if (index < 0)
        return;
    m_strCvsRoot = m_comboRoots.GetLBText(index);
    ShowRoot();
}

void CDlgCheckout::OnFolderChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
    if (!item)
        return;
    m_hSelectedItem = item;
    const CString module = GetItemPath(item);
    BeginWaitCursor();
    CStringArray entries;
    if (ListModule(module, entries)) {
        if (!m_treeFolders.GetChildItem(item)) {
            AddFolders(entries, item);
            m_treeFolders.Expand(item, TVE_EXPAND);
        }
        ShowFiles(entries);
    }
    EndWaitCursor();
    SetDlgItemText(IDC_CVS_CO_MODULE, module);
}

void CDlgCheckout::OnFileChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    if (change->iItem < 0 || !(change->uNewState & LVIS_SELECTED) || (change->uOldState & LVIS_SELECTED))
        return;
    SetDlgItemText(IDC_CVS_CO_MODULE, GetItemPath(m_hSelectedItem) + u"/" + m_listFiles.GetItemText(change->iItem, 0));
}

void CDlgCheckout::OnConnect()
{
    CDlgImport connection(this);
    connection.m_bImportMode = FALSE;
    connection.m_strCvsPath = m_strCvsPath;
    connection.m_strWorkFolder = m_strWorkFolder;
    if (connection.DoModal() != IDOK || connection.m_strCvsRoot.IsEmpty())
        return;
    m_strCvsRoot.Empty();
    LoadCvsRoots();
    const int found = m_comboRoots.FindStringExact(-1, connection.m_strCvsRoot.GetString());
    if (found >= 0) {
        m_comboRoots.SetCurSel(found);
        OnRootChanged();
    }
}

void CDlgCheckout::OnBrowse()
{
    m_strWorkFolder = SelectFolder();
    if (!m_strWorkFolder.IsEmpty())
        SetDlgItemText(IDC_CVS_CO_FOLDER, m_strWorkFolder);
}

void CDlgCheckout::OnOK()
{
    if (m_comboRoots.GetCurSel() < 0 || m_strCvsRoot.IsEmpty())
        return;
    GetDlgItemText(IDC_CVS_CO_MODULE, m_strModule);
    GetDlgItemText(IDC_CVS_CO_FOLDER, m_strWorkFolder);
    if (m_strWorkFolder.IsEmpty() || m_strModule.IsEmpty()) {
        if (CWnd* field = GetDlgItem(m_strWorkFolder.IsEmpty() ? IDC_CVS_CO_FOLDER : IDC_CVS_CO_MODULE))
            field->SetFocus();
        return;
    }
    const bool useFullPath = IsDlgButtonChecked(IDC_CVS_CO_FULL_PATH) == BST_CHECKED;
    m_strTargetFolder = useFullPath ? CString() : m_strWorkFolder;
    CheckoutModel::SaveSettings(m_strWorkFolder, useFullPath);
    EndDialog(IDOK);
}

}  // namespace lumcvs
