// The project dialog (CDlgProjectInfo.h).
#include "dialogs/CDlgProjectInfo.h"

#include "clients/HarvestQueries.h"
#include "core/CHarvestProc.h"

#include "lummfc/resource/DialogTemplate.h"
#include "platform/dialog/FileDialog.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <strings.h>

namespace lumvcsharvest {

namespace {

// Fills a chain of drop-down lists from the broker's database and, on OK, writes the choices into
// the settings held by CHarvestProc. A project choice loads its states, and a state choice loads
// its packages, its view and its check-in and check-out processes, so each list depends on the one
// before it. Projects and their states are kept in m_projects, and list entries carry slot numbers
// as item data that lead back to them. The template must be registered before a dialog is
// constructed and shown.
constexpr DWORD kProjectPush = WS_TABSTOP | BS_PUSHBUTTON | WS_VISIBLE;
// CBS_SORT puts entries in text order, so an entry's position says nothing about the record it
// came from; the loaders attach item data for that reason.
constexpr DWORD kList = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;

// With no selection GetCurSel gives -1 and the result is empty, which is how OnOk notices that a
// required choice is missing.
std::string ListText(const CComboBox& list)
{
    const int at = list.GetCurSel();
    return at < 0 ? std::string() : list.GetLBText(at).ToUtf8();
}

int BrowseStart(HWND window, UINT message, LPARAM, LPARAM data)
{
    // TRUE tells the browser that data is a path string, not an item id list. The selection can
    // only be set once the browser window exists, hence the wait for BFFM_INITIALIZED.
    if (message == BFFM_INITIALIZED && data)
        ::SendMessageW(window, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

}  // namespace

void SelectByPrefix(CComboBox& list, const std::string& text)
{
    if (text.empty()) {
        list.SetCurSel(-1);
        return;
    }
    // FindString begins after entry 0 and wraps round to it last: with Dev at 0 and Development at
    // 1, the text Dev selects entry 1. When nothing matches it returns -1, which clears the
    // selection. SetCurSel sends no notification, so callers must refresh the dependent lists
    // themselves.
    list.SetCurSel(list.FindString(0, CString::FromUtf8(text).GetString()));
}

void RegisterProjectDialog(HINSTANCE module)
{
    DialogTemplate t;
    t.caption = u"Harvest Workbench Log In";
    t.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 239;
    t.cy = 161;
    struct Row {
        const char16_t* label;
        int id;
        short y;
    } rows[] = {{u"Project: ", kProjectListId, 7},   {u"State: ", kStateListId, 26},
                {u"Package: ", kPackageListId, 45},  {u"Check Out: ", kCheckOutListId, 64},
                {u"Check In: ", kCheckInListId, 83}, {u"View: ", kViewListId, 102}};
    // Each row gives a label and its list, with the label 2 units lower to line up with the list's
    // text: the Project row has y 7, so its label sits at 9. The height of 81 includes the dropped
    // part of the list.
    for (const Row& row : rows) {
        t.items.push_back({WC_STATICW, -1, row.label, 10, short(row.y + 2), 44, 10, WS_VISIBLE});
        t.items.push_back({WC_COMBOBOXW, row.id, u"", 55, row.y, 177, 81, kList});
    }
    t.items.push_back({WC_STATICW, -1, u"Client Foler:", 10, 123, 44, 10, WS_VISIBLE | SS_LEFTNOWORDWRAP});
    t.items.push_back({WC_EDITW, kClientFolderId, u"", 55, 121, 158, 14,
                       WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL});
    t.items.push_back({WC_BUTTONW, kBrowseId, u"...", 215, 121, 17, 14, kProjectPush});
    t.items.push_back({WC_BUTTONW, kProjectOkId, u"OK", 129, 140, 50, 14, kProjectPush | BS_DEFPUSHBUTTON});
    t.items.push_back({WC_BUTTONW, IDCANCEL, u"Cancel", 182, 140, 50, 14, kProjectPush});
    // The constructor passes the same id to CDialog, so this registration has to come first.
    lummfc::RegisterDialogTemplate(module, kProjectDialogId, t);
}

CDlgProjectInfo::CDlgProjectInfo(CHarvestProc& proc) : CDialog(kProjectDialogId, nullptr), m_proc(proc) {}

// Restores the stored choices from the top of the chain down. The controls must be attached before
// anything is loaded, because the loaders write straight into them.
BOOL CDlgProjectInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_project.SubclassDlgItem(kProjectListId, this);
    m_state.SubclassDlgItem(kStateListId, this);
    m_package.SubclassDlgItem(kPackageListId, this);
    m_checkOut.SubclassDlgItem(kCheckOutListId, this);
    m_checkIn.SubclassDlgItem(kCheckInListId, this);
    m_view.SubclassDlgItem(kViewListId, this);
    const HarvestSettings& s = m_proc.Settings();
    BeginWaitCursor();
    // When the project query fails there is nothing to choose from, so the dialog ends as
    // cancelled. The wait cursor is ended on this path as well, to keep the Begin and End calls
    // paired.
    if (!LoadProjects()) {
        EndWaitCursor();
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // LoadProjects has already filled the states of the stored project. OnStateChange must follow
    // this selection and precede the package and process selections, since it fills those lists.
    SelectByPrefix(m_state, s.state);
    OnStateChange();
    SelectByPrefix(m_package, s.package);
    SetDlgItemText(kClientFolderId, CString::FromUtf8(s.workingDir));
    EndWaitCursor();
    if (!s.checkoutProc.empty())
        SelectByPrefix(m_checkOut, s.checkoutProc);
    if (!s.checkinProc.empty())
        SelectByPrefix(m_checkIn, s.checkinProc);
    return TRUE;
}

BOOL CDlgProjectInfo::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // CBN_SELENDOK arrives when the user settles on an entry, so moving through the open list runs
    // no queries.
    if (id == kProjectListId && code == CBN_SELENDOK) {
        OnProjectChange();
        return TRUE;
    }
    if (id == kStateListId && code == CBN_SELENDOK) {
        OnStateChange();
        return TRUE;
    }
    if (id == kBrowseId) {
        Browse();
        return TRUE;
    }
    // Both ids lead to OnOk, so a plain IDOK cannot reach the base class and close the dialog
    // without the required-field check.
    if (id == kProjectOkId || id == IDOK) {
        OnOk();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Returns false only when the query fails; an answer without records still counts as success and
// leaves the list empty.
bool CDlgProjectInfo::LoadProjects()
{
    const std::string sql = "SELECT \tENVOBJID \r\n "
                            ", ENVIRONMENTNAME \r\n "
                            ", BASELINEVIEWID \r\n "
                            "FROM HARENVIRONMENT \r\n "
                            "WHERE ENVISACTIVE = 'Y' \r\n "
                            "AND BASELINEVIEWID > 0  \r\n "
                            "ORDER BY ENVIRONMENTNAME;  \r\n ";
    std::vector<std::string> records;
    if (!m_proc.RunQuery(sql, records))
        return false;
    for (const std::string& record : records) {
        HarvestProject project;
        project.envObjId = GetRecordValue(record, "ENVOBJID");
        project.name = GetRecordValue(record, "ENVIRONMENTNAME");
        project.baselineViewId = GetRecordValue(record, "BASELINEVIEWID");
        const int at = m_project.AddString(CString::FromUtf8(project.name));
        // The size is read before the push_back below, so it is the slot this project is about to
        // take: 0 for the first record, 1 for the second.
        m_project.SetItemData(at, DWORD_PTR(m_projects.size()));
        m_projects.push_back(std::move(project));
    }
    SelectByPrefix(m_project, m_proc.Settings().project);
    // Called directly because the selection above sends no notification. If no project matched, it
    // returns without loading states.
    OnProjectChange();
    return true;
}

void CDlgProjectInfo::LoadStates(HarvestProject& project)
{
    // An id that is not a number asks nothing.
    if (!IsDecimalId(project.envObjId))
        return;
    const std::string sql = "SELECT HARSTATE.STATEOBJID AS STATEOBJID \r\n "
                            ", HARSTATE.STATENAME AS STATENAME \r\n "
                            ", HARVIEW.VIEWOBJID AS VIEWOBJID \r\n "
                            ", HARVIEW.VIEWNAME AS VIEWNAME \r\n "
                            ", HARVIEW.BASELINEVIEWID AS BASELINEVIEWID \r\n "
                            ", HARVIEW.VIEWTYPE AS VIEWTYPE \r\n "
                            "FROM HARVIEW, HARSTATE ,HARENVIRONMENT \r\n "
                            "WHERE HARVIEW.VIEWOBJID=HARSTATE.VIEWOBJID \r\n "
                            "AND HARVIEW.ENVOBJID = HARENVIRONMENT.ENVOBJID \r\n "
                            "AND HARVIEW.VIEWTYPE IN ('Working', 'Baseline') \r\n "
                            "AND HARENVIRONMENT.ENVISACTIVE = 'Y' \r\n "
                            "AND HARENVIRONMENT.ENVOBJID = " +
                            SqlLiteral(project.envObjId) + "; \r\n ";
    std::vector<std::string> records;
    if (!m_proc.RunQuery(sql, records))
        return;
    // Clearing waits until the query has succeeded, so a failed one leaves the lists and the
    // stored states as they were.
    m_state.ResetContent();
    m_view.ResetContent();
    project.states.clear();
    for (const std::string& record : records) {
        HarvestState state;
        // Only the view type Baseline, in any letter case, gives 0; OnProjectChange leaves such
        // states out of the list.
        state.isWorkingView = ::strcasecmp(GetRecordValue(record, "VIEWTYPE").c_str(), "Baseline") == 0 ? 0 : 1;
        state.stateObjId = GetRecordValue(record, "STATEOBJID");
        state.stateName = GetRecordValue(record, "STATENAME");
        state.viewObjId = GetRecordValue(record, "VIEWOBJID");
        state.viewName = GetRecordValue(record, "VIEWNAME");
        // A record without a state id ends the reading, and the records after it are not looked
        // at.
        if (state.stateObjId.empty())
            break;
        project.states.push_back(std::move(state));
    }
    // A project that yielded no states stays unmarked, so choosing it again repeats the query.
    project.statesLoaded = !project.states.empty();
}

void CDlgProjectInfo::LoadPackages(const HarvestProject& project, const HarvestState& state)
{
    m_package.ResetContent();
    // The ids go into the SQL text as they are, without SqlLiteral, so all three have to pass the
    // number check first. The list is already cleared, and a refused id leaves it empty.
    if (!IsDecimalId(project.envObjId) || !IsDecimalId(state.stateObjId) || !IsDecimalId(state.viewObjId))
        return;
    const std::string sql = "SELECT PACKAGEOBJID \r\n "
                            ", PACKAGENAME \r\n "
                            ",\tVIEWOBJID \r\n "
                            "FROM HARPACKAGE \r\n "
                            "WHERE ENVOBJID = " + project.envObjId + " \r\n "
                            "AND STATEOBJID = " + state.stateObjId + " \r\n "
                            "AND VIEWOBJID = " + state.viewObjId + "; \r\n ";
    std::vector<std::string> records;
    if (!m_proc.RunQuery(sql, records))
        return;
    for (const std::string& record : records) {
        const int at = m_package.AddString(CString::FromUtf8(GetRecordValue(record, "PACKAGENAME")));
        m_package.SetItemData(at, DWORD_PTR(std::strtol(GetRecordValue(record, "PACKAGEOBJID").c_str(), nullptr, 10)));
    }
}

// Lists the processes of one type in one state that are linked to the settings' user through that
// user's groups. A user in two linked groups would produce two joined rows per process; GROUP BY
// with MAX folds them into one entry.
void CDlgProjectInfo::LoadProcesses(CComboBox& list, const char* type, const HarvestState& state)
{
    if (!IsDecimalId(state.stateObjId))
        return;
    const std::string sql =
        "SELECT   harstateprocess.processobjid, processname, processtype, processorder, \r\n "
        "         MAX (harstateprocessaccess.executeaccess) executeaccess, \r\n "
        "         harstateprocess.postcount, harstateprocess.precount \r\n "
        "    FROM harstateprocess, \r\n "
        "         harstateprocessaccess, \r\n "
        "         haruser husr, \r\n "
        "         harusersingroup uig1 \r\n "
        "   WHERE harstateprocess.processtype = " + SqlLiteral(type) + " \r\n "
        "     AND harstateprocess.stateobjid = " + state.stateObjId + " \r\n "
        "     AND harstateprocess.processobjid = harstateprocessaccess.processobjid \r\n "
        "     AND harstateprocess.stateobjid = harstateprocessaccess.stateobjid \r\n "
        "     AND uig1.usrgrpobjid = harstateprocessaccess.usrgrpobjid \r\n "
        "     AND uig1.usrobjid = husr.usrobjid \r\n "
        "     AND husr.username = " + SqlLiteral(m_proc.Settings().user) + " \r\n "
        "GROUP BY harstateprocess.processobjid, \r\n "
        "         processname, \r\n "
        "         processtype, \r\n "
        "         processorder, \r\n "
        "         harstateprocess.postcount, \r\n "
        "         harstateprocess.precount \r\n "
        "ORDER BY processname \r\n ";
    std::vector<std::string> records;
    if (!m_proc.RunQuery(sql, records))
        return;
    // Reached only after a successful query; otherwise the list keeps its entries.
    list.ResetContent();
    for (const std::string& record : records) {
        const int at = list.AddString(CString::FromUtf8(GetRecordValue(record, "processname")));
        // The item data here is the process order, not a slot number, and OnOk searches by it.
        list.SetItemData(at, DWORD_PTR(std::strtol(GetRecordValue(record, "processorder").c_str(), nullptr, 10)));
    }
}

// The pointer leads into m_projects and holds only while that vector is not changed; LoadProjects
// is what fills it.
HarvestProject* CDlgProjectInfo::SelectedProject()
{
    const int at = m_project.GetCurSel();
    if (at < 0)
        return nullptr;
    const size_t slot = size_t(m_project.GetItemData(at));
    // The range check also covers an item data error, since -1 turns into a huge slot number.
    return slot < m_projects.size() ? &m_projects[slot] : nullptr;
}

// The slot counts all of the project's states, including those not listed. If states[0] is a
// baseline state and states[1] a working one, the list's first entry carries 1.
HarvestState* CDlgProjectInfo::SelectedState(HarvestProject& project)
{
    const int at = m_state.GetCurSel();
    if (at < 0)
        return nullptr;
    const size_t slot = size_t(m_state.GetItemData(at));
    return slot < project.states.size() ? &project.states[slot] : nullptr;
}

void CDlgProjectInfo::OnProjectChange()
{
    HarvestProject* project = SelectedProject();
    if (!project)
        return;
    // States are queried once per project and then reused from m_projects, so returning to a
    // project costs no further query.
    if (!project->statesLoaded)
        LoadStates(*project);
    // LoadStates clears the lists only when it runs a query that succeeds; with states already
    // loaded, or after a failure, the previous project's entries have to go here.
    m_state.ResetContent();
    m_package.ResetContent();
    m_view.ResetContent();
    for (size_t i = 0; i < project->states.size(); ++i) {
        if (!project->states[i].isWorkingView)
            continue;
        const int at = m_state.AddString(CString::FromUtf8(project->states[i].stateName));
        // The index into states is stored, not the list position, because skipped states and
        // sorting make the two differ.
        m_state.SetItemData(at, DWORD_PTR(i));
    }
}

void CDlgProjectInfo::OnStateChange()
{
    HarvestProject* project = SelectedProject();
    HarvestState* state = project ? SelectedState(*project) : nullptr;
    // Without a state, or with one that has no view id, the dependent lists are left alone.
    if (!state || state->viewObjId.empty())
        return;
    LoadPackages(*project, *state);
    m_view.ResetContent();
    const int at = m_view.AddString(CString::FromUtf8(state->viewName));
    // Subtracting the start of the vector from the pointer gives the state's slot, the same number
    // its entry in the state list carries.
    m_view.SetItemData(at, DWORD_PTR(state - project->states.data()));
    // A state has exactly one view, so it is selected at once and OnOk finds its name.
    m_view.SetCurSel(at);
    LoadProcesses(m_checkIn, "CheckInProcess", *state);
    LoadProcesses(m_checkOut, "CheckOutProcess", *state);
}

// The browser starts at the edit's folder; the process's current folder,
// shared by every thread, is left alone.
void BrowseForFolder(CWnd& dialog, int editId)
{
    CString start;
    if (CWnd* edit = dialog.GetDlgItem(editId))
        edit->GetWindowText(start);
    BROWSEINFOW info {};
    info.hwndOwner = dialog.GetSafeHwnd();
    info.lpszTitle = u"Set Working Directory";
    // Restricts the choice to file system folders, as other shell items have no path to put in the
    // edit.
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    if (!start.IsEmpty()) {
        info.lpfn = &BrowseStart;
        // The browser callback receives this pointer, so start is declared outside the block and
        // lives until the browser returns.
        info.lParam = LPARAM(start.GetString());
    }
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    // Null means the user cancelled; the edit keeps its text.
    if (!chosen)
        return;
    // The Ex call takes the buffer's length, so paths beyond MAX_PATH fit.
    char16_t path[4096] = {};
    if (SHGetPathFromIDListEx(chosen, path, DWORD(std::size(path)), 0))
        dialog.SetDlgItemText(editId, path);
    // The returned item id list belongs to the caller and is freed whether or not it gave a path.
    ILFree(chosen);
}

void CDlgProjectInfo::Browse()
{
    BrowseForFolder(*this, kClientFolderId);
}

// Checks everything before it writes anything, so a refused OK leaves the settings unchanged and
// the dialog open.
void CDlgProjectInfo::OnOk()
{
    const std::string project = ListText(m_project);
    const std::string state = ListText(m_state);
    const std::string package = ListText(m_package);
    const std::string view = ListText(m_view);
    CString folderText;
    if (CWnd* edit = GetDlgItem(kClientFolderId))
        edit->GetWindowText(folderText);
    const std::string folder = folderText.ToUtf8();
    const std::string checkIn = ListText(m_checkIn);
    const std::string checkOut = ListText(m_checkOut);
    const struct {
        const std::string& text;
        int id;
    } required[] = {{project, kProjectListId}, {state, kStateListId}, {package, kPackageListId},
                    {folder, kClientFolderId}};
    for (const auto& one : required) {
        if (one.text.empty()) {
            if (CWnd* control = GetDlgItem(one.id))
                control->SetFocus();
            return;
        }
    }
    HarvestProject* selected = SelectedProject();
    HarvestState* selectedState = selected ? SelectedState(*selected) : nullptr;
    const std::string baseline = selected ? selected->baselineViewId : std::string();
    // With baseline view 12 and state view 34 the text is " 12 , 34 ", a list ready for a query;
    // without a state it is the baseline id alone.
    m_strViewIds = selectedState ? " " + baseline + " , " + selectedState->viewObjId + " " : baseline;
    HarvestSettings& s = m_proc.Settings();
    s.project = project;
    s.state = state;
    s.package = package;
    s.view = view;
    s.workingDir = folder;
    s.checkinProc = checkIn;
    s.checkoutProc = checkOut;
    s.checkoutProc4Browse.clear();
    // Looks among several check-out processes for the first whose stored process order is 6. With
    // a single process, or without a match, the browse name stays empty.
    if (m_checkOut.GetCount() > 1) {
        for (int i = 0; i < m_checkOut.GetCount(); ++i) {
            if (m_checkOut.GetItemData(i) == 6) {
                s.checkoutProc4Browse = m_checkOut.GetLBText(i).ToUtf8();
                break;
            }
        }
    }
    EndDialog(IDOK);
}

}  // namespace lumvcsharvest
