// The import and connection dialog (CDlgImport.h).
#include "dialogs/connection/CDlgImport.h"

#include "core/CCvsProc.h"
#include "resources/CvsResources.h"
#include "runner/CvsCommands.h"
#include "runner/CvsRunner.h"

#include "vcs/common/text/CTokenizer.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"

namespace lumcvs {

namespace {

// EnableFields walks this array and kFieldBits in step, so entry i of one must belong to entry i
// of the other. A field added here needs its bit at the same place there.
constexpr int kFieldIds[] = {IDC_CVS_PARAMETERS, IDC_CVS_USER, IDC_CVS_SERVER, IDC_CVS_PORT, IDC_CVS_REPOSITORY};
constexpr unsigned kFieldBits[] = {kFieldParameters, kFieldUser, kFieldServer, kFieldPort, kFieldFolder};
constexpr unsigned kAllFields = kFieldParameters | kFieldUser | kFieldServer | kFieldPort | kFieldFolder;
constexpr UINT kWarningBox = 0x30;

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgImport, CXTPResizeDialog)
    LUM_ON_CONTROL(CBN_SELCHANGE, IDC_CVS_PROTOCOL, OnProtocolChanged)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, IDC_CVS_ROOTS, OnRootRowChanged)
    LUM_ON_BN_CLICKED(IDC_CVS_FETCH, OnFetchList)
    LUM_ON_COMMAND(ID_CVS_REMOVE_ROOT, OnRemove)
    LUM_ON_WM_CONTEXTMENU()
LUM_END_MESSAGE_MAP()

CDlgImport::CDlgImport(CWnd* parent) : CXTPResizeDialog(IDD_CVS_IMPORT, parent) {}

void CDlgImport::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CVS_ROOTS, m_listRoots);
    DDX_Control(pDX, IDC_CVS_PROTOCOL, m_comboProtocol);
    DDX_Control(pDX, IDC_CVS_MODULES, m_comboModules);
}

BOOL CDlgImport::OnInitDialog()
{
    // The base class call comes first: as in MFC, it leads to DoDataExchange, which attaches the
    // list and the combos used below.
    CXTPResizeDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), ::GetDlgItem(GetSafeHwnd(), IDOK)}, 1);
    // Inserted at position i, an item has the index of its kProtocols entry. OnProtocolChanged
    // reads the table by the combo's index and ParseCvsRoot selects by the table's, so the two
    // orders must stay the same.
    for (int i = 0; i < kProtocolCount; ++i)
        m_comboProtocol.InsertString(i, kProtocols[i].text);
    m_comboProtocol.SetCurSel(0);
    m_listRoots.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_listRoots.InsertColumn(0, u"Previous CVSROOTs", LVCFMT_LEFT, 250);
    // Loading selects the first row, and that notification reaches OnRootRowChanged, which fills
    // the fields. The protocol combo must be filled by then, or ParseCvsRoot would have no item to
    // select.
    LoadCvsRoots();
    if (m_bImportMode) {
        SetDlgItemText(IDC_CVS_MODULE, m_strModule);
    } else {
        SetWindowText(u"CVS");
        if (CWnd* module = GetDlgItem(IDC_CVS_MODULE))
            module->EnableWindow(FALSE);
    }
    return TRUE;
}

void CDlgImport::LoadCvsRoots()
{
    RecentCvsRoots::Load(m_arrCvsRoots);
    m_listRoots.DeleteAllItems();
    for (int i = 0; i < m_arrCvsRoots.GetSize(); ++i)
        m_listRoots.InsertItem(i, m_arrCvsRoots[i].GetString());
    m_listRoots.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    if (m_listRoots.GetItemCount() > 0)
        m_listRoots.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

CString CDlgImport::Field(int id) const
{
    CString text;
    if (CWnd* edit = GetDlgItem(id))
        edit->GetWindowText(text);
    return text;
}

void CDlgImport::EnableFields(unsigned fields)
{
    for (size_t i = 0; i < std::size(kFieldIds); ++i)
        if (CWnd* edit = GetDlgItem(kFieldIds[i]))
            edit->EnableWindow((fields & kFieldBits[i]) ? TRUE : FALSE);
}

void CDlgImport::OnProtocolChanged()
{
    const int index = m_comboProtocol.GetCurSel();
    // GetCurSel gives -1 when nothing is selected; the range test then keeps the table from being
    // read and enables the five fields.
    EnableFields(index >= 0 && index < kProtocolCount ? kProtocols[index].fields : kAllFields);
}

CString CDlgImport::ComposeCvsRoot()
{
    CvsRootFields fields;
    const int index = m_comboProtocol.GetCurSel();
    // With nothing selected the keyword stays empty, which the composer reports as a missing
    // protocol. The keyword is cut from the item's text, so the combo has to show texts that end
    // in "(keyword)".
    if (index >= 0)
        fields.keyword = ProtocolKeyword(m_comboProtocol.GetLBText(index));
    fields.parameters = Field(IDC_CVS_PARAMETERS);
    fields.user = Field(IDC_CVS_USER);
    fields.server = Field(IDC_CVS_SERVER);
    fields.port = Field(IDC_CVS_PORT);
    fields.folder = Field(IDC_CVS_REPOSITORY);
    CvsRootMissing missing = CvsRootMissing::None;
    // The qualified name reaches the free function; inside this class the bare name would find
    // this member instead.
    CString root = lumcvs::ComposeCvsRoot(fields, missing);
    const int focus = missing == CvsRootMissing::Protocol ? IDC_CVS_PROTOCOL
                      : missing == CvsRootMissing::Server ? IDC_CVS_SERVER
                      : missing == CvsRootMissing::Folder ? IDC_CVS_REPOSITORY
                                                          : 0;
    if (focus)
        if (CWnd* field = GetDlgItem(focus))
            field->SetFocus();
    return root;
}

void CDlgImport::ParseCvsRoot(const CString& cvsRoot)
{
    const CvsRootFields fields = lumcvs::ParseCvsRoot(cvsRoot);
    const int index = ProtocolIndex(fields.keyword);
    // SetCurSel sends no CBN_SELCHANGE, so the fields are enabled by a direct call. An unknown
    // keyword leaves the selection and the enabled fields as they were, while the texts below are
    // still replaced.
    if (index >= 0) {
        m_comboProtocol.SetCurSel(index);
        OnProtocolChanged();
    }
    SetDlgItemText(IDC_CVS_PARAMETERS, fields.parameters);
    SetDlgItemText(IDC_CVS_USER, fields.user);
    SetDlgItemText(IDC_CVS_SERVER, fields.server);
    SetDlgItemText(IDC_CVS_PORT, fields.port);
    SetDlgItemText(IDC_CVS_REPOSITORY, fields.folder);
}

void CDlgImport::OnRootRowChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    // A list view also sends this notice for the row that loses the selection and for changes of
    // focus. Taking just the step from unselected to selected parses the CVSROOT once and does not
    // overwrite typed fields while the row stays selected.
    if (change->iItem < 0 || !(change->uNewState & LVIS_SELECTED) || (change->uOldState & LVIS_SELECTED))
        return;
    ParseCvsRoot(m_listRoots.GetItemText(change->iItem, 0));
}

void CDlgImport::OnFetchList()
{
    const CString root = ComposeCvsRoot();
    // ComposeCvsRoot has already moved the focus to the field to fill, so no message is shown.
    if (root.IsEmpty())
        return;
    BeginWaitCursor();
    // The old names go before the run, so the modules of another CVSROOT do not stay in the combo
    // when this run fails.
    m_comboModules.ResetContent();
    CString output;
    const int ran = RunCvsCommand(m_strCvsPath, root, m_strWorkFolder, ListModulesLine(m_strCvsPath, root), output,
                                  nullptr, CString());
    if (ran && !HasCvsError(output)) {
        CTokenizer lines(output, u"\n");
        while (lines.HasMoreTokens()) {
            CString line = lines.NextToken();
            line.Trim();
            // The heading and the failure lines arrive in the same output as the module names and
            // are filtered out here.
            if (!line.IsEmpty() && line.Find(u"Listing modules") < 0 && line.Find(u"failed:") < 0)
                m_comboModules.AddString(line);
        }
    } else if (HasCvsError(output)) {
        MsgBox(GetSafeHwnd(), output, kCaption, kWarningBox);
        // After an error the module name the dialog already holds becomes the one choice in the
        // combo.
        m_comboModules.AddString(m_strModule);
    }
    if (m_comboModules.GetCount() > 0)
        m_comboModules.SetCurSel(0);
    EndWaitCursor();
}

void CDlgImport::OnRemove()
{
    POSITION position = m_listRoots.GetFirstSelectedItemPosition();
    const int row = m_listRoots.GetNextSelectedItem(position);
    if (row < 0)
        return;
    // The text is read before the row is deleted, because RecentCvsRoots::Remove finds its entry
    // by that text.
    const CString root = m_listRoots.GetItemText(row, 0);
    m_listRoots.DeleteItem(row);
    RecentCvsRoots::Remove(m_arrCvsRoots, root);
}

void CDlgImport::OnContextMenu(CWnd* window, CPoint point)
{
    if (!window || window->GetSafeHwnd() != m_listRoots.GetSafeHwnd())
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_CVS_ROOTS_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const bool selected = m_listRoots.GetFirstSelectedItemPosition() != nullptr;
    popup->EnableMenuItem(ID_CVS_REMOVE_ROOT, MF_BYCOMMAND | (selected ? MF_ENABLED : MF_GRAYED));
    // The chosen command is sent to this dialog, where the message map hands it to OnRemove. The
    // popup belongs to menu, which has to live until this call returns.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CDlgImport::OnOK()
{
    const CString root = ComposeCvsRoot();
    if (root.IsEmpty())
        return;
    m_strCvsRoot = root;
    // A missing module name returns with the dialog still open and the recent list untouched, as
    // Add runs after both checks. Add takes the number of the new value from the size of
    // m_arrCvsRoots, so that array must hold the list as it was loaded, less the removed entries.
    if (m_bImportMode) {
        m_strModule = Field(IDC_CVS_MODULE);
        if (m_strModule.IsEmpty()) {
            if (CWnd* module = GetDlgItem(IDC_CVS_MODULE))
                module->SetFocus();
            return;
        }
    }
    RecentCvsRoots::Add(m_arrCvsRoots, m_strCvsRoot);
    EndDialog(IDOK);
}

}  // namespace lumcvs
