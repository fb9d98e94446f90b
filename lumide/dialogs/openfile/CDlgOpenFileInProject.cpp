// Open File in Project's window (CDlgOpenFileInProject.h).
#include "lumide/dialogs/openfile/CDlgOpenFileInProject.h"

#include "lumide/resources/IdeDialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using lumide::dialogs::OpenFileList;
using lumide::dialogs::ProjectFileRow;

// Lists the project's files from the OpenFileList model and hands the chosen row's tree item to
// m_open. The control sorts its own rows, so list rows and model rows can differ in order and are
// matched by the item pointer kept as item data. OnInitDialog fills the list from the kept search;
// each later edit goes through OnSearchChanged, which either refills the list or deletes rows from
// it. OK and a double click both end in OnOK.
LUM_BEGIN_MESSAGE_MAP(CDlgOpenFileInProject, CQDResizeDialog)
    LUM_ON_CONTROL(EN_CHANGE, lumide::kIdOpenFileSearch, OnSearchChanged)
    LUM_ON_NOTIFY(NM_DBLCLK, lumide::kIdOpenFileList, OnDoubleClick)
LUM_END_MESSAGE_MAP()

CDlgOpenFileInProject::CDlgOpenFileInProject(std::vector<ProjectFileRow> files, Opener open, CWnd* pParent)
    : CQDResizeDialog(lumide::kIdOpenFileDialog, pParent, 0), m_model(std::move(files)), m_open(std::move(open))
{
    lumide::RegisterIdeDialogsResources();
}

std::string& CDlgOpenFileInProject::KeptSearch()
{
    // The function static is shared by every instance of the dialog, and the returned reference
    // lets OnSearchChanged write to it.
    static std::string search;
    return search;
}

BOOL CDlgOpenFileInProject::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    SetResize(lumide::kIdOpenFileList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(lumide::kIdOpenFileLabel, CXTPResizePoint(0, 1), CXTPResizePoint(0, 1));
    SetResize(lumide::kIdOpenFileSearch, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    for (UINT button : {UINT(IDOK), UINT(IDCANCEL)})
        SetResize(button, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    m_list.SubclassDlgItem(lumide::kIdOpenFileList, this);
    m_list.InitControl();
    m_list.InsertColumn(0, u"File", LVCFMT_LEFT, 150);
    m_list.InsertColumn(1, u"Path", LVCFMT_LEFT, 360);
    m_list.InsertColumn(2, u"Service", LVCFMT_LEFT, 100);
    m_list.InsertColumn(3, u"Modified", LVCFMT_LEFT, 130);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    if (m_images != nullptr)
        m_list.SetImageList(m_images, LVSIL_SMALL);
    // Setting the text can raise EN_CHANGE, which OnSearchChanged ignores while m_ready is false;
    // the rows are loaded once, by the two fills below.
    SetDlgItemText(lumide::kIdOpenFileSearch, CString::FromUtf8(KeptSearch().c_str()));
    m_model.Fill(KeptSearch());
    Fill();
    m_ready = true;
    HWND edit = ::GetDlgItem(m_hWnd, lumide::kIdOpenFileSearch);
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    // FALSE tells the dialog manager that the focus was set here; TRUE would move it to the first
    // control.
    return FALSE;
}

void CDlgOpenFileInProject::Fill()
{
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    const std::vector<ProjectFileRow>& rows = m_model.Rows();
    for (size_t k = 0; k < rows.size(); ++k) {
        const ProjectFileRow& row = rows[k];
        // The item pointer goes in as item data and is the key by which RowOfItem and RowAt find a
        // row again after sorting.
        const int at = m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, int(k),
                                         CString::FromUtf8(row.Shown().c_str()).GetString(), 0, 0, row.itemType,
                                         LPARAM(row.item));
        m_list.SetItemText(at, 1, CString::FromUtf8(row.path.c_str()).GetString());
        m_list.SetItemText(at, 2, CString::FromUtf8(row.service.c_str()).GetString());
        m_list.SetItemText(at, 3, CString::FromUtf8(row.modified.c_str()).GetString());
    }
    // An index in the model's order, good only before the sort moves the list rows, so the
    // selection goes by item pointer. With model rows b, a and index 0, b is still selected if
    // sorting puts it at list row 1.
    const int preferred = m_model.Preferred();
    m_list.SortColumn(0);
    if (preferred >= 0)
        Select(RowOfItem(rows[size_t(preferred)].item));
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
}

int CDlgOpenFileInProject::RowOfItem(void* item) const
{
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (reinterpret_cast<void*>(m_list.GetItemData(row)) == item)
            return row;
    return -1;
}

// Finds the model row behind a list row. Null means a negative row or an item the model has
// dropped, and OnSearchChanged relies on the latter to tell which rows to delete. The pointer
// leads into the model's rows and holds only until the next Fill or Change.
const ProjectFileRow* CDlgOpenFileInProject::RowAt(int row) const
{
    if (row < 0)
        return nullptr;
    void* item = reinterpret_cast<void*>(m_list.GetItemData(row));
    for (const ProjectFileRow& file : m_model.Rows())
        if (file.item == item)
            return &file;
    return nullptr;
}

void CDlgOpenFileInProject::Select(int row)
{
    if (row < 0)
        return;
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
}

void CDlgOpenFileInProject::OnSearchChanged()
{
    if (!m_ready)
        return;
    CString text;
    GetDlgItemText(lumide::kIdOpenFileSearch, text);
    const std::string previous = m_model.Search();
    const std::string search = OpenFileList::Lower(text.ToUtf8());
    KeptSearch() = search;
    // Uses the same test as OpenFileList::Change, so the list is rebuilt exactly when the model
    // would refill and is only thinned out when the model narrows.
    if (search.find(previous) == std::string::npos) {
        m_model.Fill(search);
        Fill();
        return;
    }
    // Only characters added: the rows left go, last to first, and the
    // topmost form left is the selection.
    m_model.Change(search);
    int form = -1;
    // Going upward, a deletion leaves the numbers of the rows still to visit unchanged, and a form
    // found later overwrites a lower one.
    for (int row = m_list.GetItemCount() - 1; row >= 0; --row) {
        const ProjectFileRow* file = RowAt(row);
        if (file == nullptr) {
            m_list.DeleteItem(row);
            // The form was found below this row, so it moves up by one: found at 5, it is at 4
            // once row 3 is deleted.
            if (form > row)
                --form;
            continue;
        }
        if (file->itemType == OpenFileList::kFormItem)
            form = row;
    }
    // With no form left this passes -1, and Select leaves the list's selection as it is.
    Select(form);
}

void CDlgOpenFileInProject::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
    if (pResult != nullptr)
        *pResult = 0;
    // The notification's own row is not used; OnOK takes the list's selection.
    OnOK();
}

void CDlgOpenFileInProject::OnOK()
{
    // Without a selection the row is -1, RowAt gives null and the opener is not called, yet the
    // dialog still closes with IDOK.
    POSITION position = m_list.GetFirstSelectedItemPosition();
    const int row = position != nullptr ? m_list.GetNextSelectedItem(position) : -1;
    const ProjectFileRow* file = RowAt(row);
    if (file != nullptr && m_open)
        m_open(file->item);
    EndDialog(IDOK);
}
