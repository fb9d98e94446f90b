// The editors and annotations dialog (CDlgEditors.h).
#include "dialogs/editors/CDlgEditors.h"

#include "core/CCvsProc.h"
#include "dialogs/editors/CvsListings.h"
#include "resources/CvsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

namespace lumcvs {

namespace {

constexpr const char16_t* kEditorsPlacement = u"CVS\\InformationViewer2";

struct Column {
    const char16_t* name;
    int width;
};
// Both column tables need exactly five entries: OnInitDialog reads them through a plain pointer,
// which does not carry their size, and counts to 5 itself.
constexpr Column kEditorsColumns[] = {
    {u"File name", 110}, {u"Editors", 60}, {u"Date", 150}, {u"Host", 80}, {u"Local path", 200}};
constexpr Column kAnnotateColumns[] = {
    {u"Line", 50}, {u"Revision", 60}, {u"Author", 60}, {u"Date", 80}, {u"Text", 310}};

}  // namespace

CDlgEditors::CDlgEditors(CWnd* parent) : CXTPResizeDialog(IDD_CVS_EDITORS, parent) {}

void CDlgEditors::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CVS_EDITORS_LIST, m_listResult);
    DDX_Control(pDX, IDC_CVS_EDITORS_TITLE, m_staticTitle);
    DDX_Control(pDX, IDOK, m_btnClose);
}

BOOL CDlgEditors::OnInitDialog()
{
    // The base class call attaches the controls through DoDataExchange, as in MFC, so it precedes
    // their first use.
    CXTPResizeDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), m_btnClose.GetSafeHwnd()}, 1);
    m_listResult.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_listResult.DeleteAllItems();
    // Without g_pCvsProc the revision is empty and the title still names the file.
    const CString revision = g_pCvsProc ? g_pCvsProc->GetRevision(m_strFile, TRUE) : CString();
    CString title;
    title.Format(u"[%s] - [Working revision %s]", m_strFile, revision);
    m_staticTitle.SetWindowText(title);
    // A kind other than the two below leaves this null, and the list then gets neither columns nor
    // rows.
    const Column* columns = nullptr;
    std::vector<ListingRow> rows;
    if (m_nKind == kEditorsKind) {
        SetWindowText(u"CVS - Editors");
        columns = kEditorsColumns;
        rows = ReadEditors(m_strOutput);
    } else if (m_nKind == kAnnotateKind) {
        SetWindowText(u"CVS - Annotate");
        columns = kAnnotateColumns;
        rows = ReadAnnotations(m_strOutput);
    }
    if (columns) {
        for (int c = 0; c < 5; ++c)
            m_listResult.InsertColumn(c, columns[c].name, LVCFMT_LEFT, columns[c].width);
        for (const ListingRow& row : rows) {
            // Inserting at the current count appends, so the rows keep the order of the listing.
            // This call sets the text of column 0, and the loop adds the other four at the index
            // it returned.
            const int at = m_listResult.InsertItem(m_listResult.GetItemCount(), row[0].GetString());
            for (int c = 1; c < 5; ++c)
                m_listResult.SetItemText(at, c, row[size_t(c)].GetString());
        }
    }
    // The points are fractions of the dialog's growth: the title widens, the list grows both ways,
    // and the button keeps its size, centred at the bottom.
    SetResize(IDC_CVS_EDITORS_TITLE, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(IDC_CVS_EDITORS_LIST, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDOK, CXTPResizePoint(0.5f, 1), CXTPResizePoint(0.5f, 1));
    // The placement is restored after the resize rules are set, so that a stored size is applied
    // to the controls by those rules.
    AutoLoadPlacement(kEditorsPlacement);
    return TRUE;
}

}  // namespace lumcvs
