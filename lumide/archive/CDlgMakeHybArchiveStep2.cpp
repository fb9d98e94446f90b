// The project archive wizard's update information page
// (CDlgMakeHybArchiveStep2.h).
#include "lumide/archive/CDlgMakeHybArchiveStep2.h"

#include "lumide/archive/model/ArchiveXml.h"
#include "lumide/archive/model/UpdateInfo.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <algorithm>

namespace lumide::archive {
namespace {

// Edits the update information as four nested lists, system types over operating systems over
// devices over resources, working directly on a private XML copy held in m_work. m_current keeps
// the current row of the first three lists, and each list shows the children of the element
// current in the list above it. Changes therefore end in Select or ShowLevel, which refill the
// changed list and those below it from the XML. The choice lists have to be loaded before the
// update information, because loading it already fills the grids. The edits reach the project
// document only when the wizard copies Update() back on Finish.
struct ColumnText {
    const char16_t* caption;
    int kind;
    int width;
};

// The level runs from 0 to 3. A column's position is also the index into Attributes(level), so
// adding or moving a column here needs the same change in the attribute list.
const std::vector<ColumnText>& Columns(int level)
{
    static const std::array<std::vector<ColumnText>, 4> columns{{
        {{u"SystemType", TIG_CELL_COMBOLIST, 120},
         {u"UpdateUrl", TIG_CELL_TEXT, 150},
         {u"EngineUrl", TIG_CELL_TEXT, 150},
         {u"EngineSetupKey", TIG_CELL_TEXT, 100},
         {u"EngineVersion", TIG_CELL_TEXT, 100},
         {u"TimeOut", TIG_CELL_TEXT, 100},
         {u"Retry", TIG_CELL_TEXT, 100},
         {u"AutoUpdate", TIG_CELL_COMBOLIST, 100}},
        {{u"OS", TIG_CELL_COMBO, 120},
         {u"UpdateUrl", TIG_CELL_TEXT, 150},
         {u"EngineUrl", TIG_CELL_TEXT, 150},
         {u"EngineSetupKey", TIG_CELL_TEXT, 100},
         {u"EngineVersion", TIG_CELL_TEXT, 100}},
        {{u"Device", TIG_CELL_COMBO, 120},
         {u"UpdateUrl", TIG_CELL_TEXT, 150},
         {u"EngineUrl", TIG_CELL_TEXT, 150},
         {u"EngineSetupKey", TIG_CELL_TEXT, 100},
         {u"EngineVersion", TIG_CELL_TEXT, 100},
         {u"Description", TIG_CELL_TEXT, 200}},
        {{u"Type", TIG_CELL_COMBOLIST, 120},
         {u"File", TIG_CELL_COMBOLIST, 100},
         {u"TargetPath", TIG_CELL_TEXT, 150},
         {u"Version", TIG_CELL_TEXT, 100},
         {u"FailPass", TIG_CELL_COMBOLIST, 80},
         {u"Description", TIG_CELL_TEXT, 200}},
    }};
    return columns[size_t(level)];
}

const std::vector<const char*>& Attributes(int level)
{
    static const std::array<const std::vector<const char*>*, 4> attributes{
        &kItemAttributes, &kOsAttributes, &kDeviceAttributes, &kResourceAttributes};
    return *attributes[size_t(level)];
}

constexpr std::array<const char*, 4> kElementNames{"Item", "Os", "Device", "Resource"};
constexpr std::array<const char*, 4> kKeySubjects{"System Type", "OS Type", "Device Type", "Resource Type"};

// The lists lie in bands 80 units apart, starting at 4. Band 3 has its top at 4 + 240 = 244 and
// its buttons at 304, ending at 318 within the page's 325. The buttons start disabled, and
// UpdateButtons turns them on.
DialogTemplate UpdatePageTable()
{
    DialogTemplate t;
    t.style = DWORD(WS_CHILD) | DWORD(DS_CONTROL) | DWORD(DS_SETFONT);
    t.cx = 408;
    t.cy = 325;
    for (size_t band = 0; band < kUpdateLists.size(); ++band) {
        const short top = short(4 + 80 * band);
        t.items.push_back({u"Static", kUpdateLists[band].place, u"", 7, top, 394, 57, 0});
        t.items.push_back({u"Button", kUpdateLists[band].add, u"Add", 297, short(top + 60), 50, 14,
                           WS_VISIBLE | WS_TABSTOP | WS_DISABLED});
        t.items.push_back({u"Button", kUpdateLists[band].remove, u"Delete", 351, short(top + 60), 50, 14,
                           WS_VISIBLE | WS_TABSTOP | WS_DISABLED});
    }
    return t;
}

// An element whose name does not fit the level, compared without regard to case, gives "" in every
// column. Its row stays in the list as a blank one, so row numbers go on matching the indexes of
// Rows.
std::string CellText(xmlNode* element, int level, int column)
{
    const char* own = kElementNames[size_t(level)];
    if (element == nullptr || xmlStrcasecmp(element->name, xml::X(own)) != 0)
        return "";
    return xml::Attribute(element, Attributes(level)[size_t(column)]);
}

}  // namespace
}  // namespace lumide::archive

using namespace lumide::archive;

CDlgMakeHybArchiveStep2::CDlgMakeHybArchiveStep2(ArchiveDialogHost& host)
    : CDlgTDPage(kArchiveUpdatePage, nullptr), m_host(host)
{
    // Registered once, at the first page constructed, and so before any window is created from the
    // template.
    static const bool registered = [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kArchiveUpdatePage, UpdatePageTable());
        return true;
    }();
    (void)registered;
}

CDlgMakeHybArchiveStep2::~CDlgMakeHybArchiveStep2()
{
    // The page owns both documents. xmlFreeDoc accepts null, so a page whose window was never
    // created needs no special case.
    xmlFreeDoc(m_work);
    xmlFreeDoc(m_definition);
}

std::vector<CTiReportControl*> CDlgMakeHybArchiveStep2::Grids()
{
    return {&m_lists[0], &m_lists[1], &m_lists[2], &m_lists[3]};
}

// Finds the level by the grid's address. A grid that is not one of the four gives -1, which the
// callers test before indexing.
int CDlgMakeHybArchiveStep2::LevelOf(const CTiReportControl& grid) const
{
    for (size_t level = 0; level < m_lists.size(); ++level)
        if (&m_lists[level] == &grid)
            return int(level);
    return -1;
}

BOOL CDlgMakeHybArchiveStep2::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    for (size_t level = 0; level < m_lists.size(); ++level) {
        CTiReportControl& list = m_lists[level];
        // A list whose grid could not be created stays without a window; ShowLevel and
        // FollowCurrentRows test for that and pass over it.
        if (!CreateGrid(list, kUpdateLists[level].place, kUpdateLists[level].list, TIR_CONTROL_GRID))
            continue;
        RemoveResize(kUpdateLists[level].list);
        for (const ColumnText& column : Columns(int(level)))
            (void)list.AddColumn(column.caption, column.width, column.kind, 0);
    }
    // The order matters: LoadUpdateInfo ends in ShowLevel, which puts these choices into the combo
    // columns.
    LoadChoiceLists();
    LoadUpdateInfo();
    return TRUE;
}

// Everything is cleared before the read, so a definition file that cannot be read leaves empty
// choices and not those of an earlier load. The document is kept open afterwards, since
// RefreshOsChoices looks up operating systems in it.
void CDlgMakeHybArchiveStep2::LoadChoiceLists()
{
    xmlFreeDoc(m_definition);
    m_definition = nullptr;
    m_systemTypes.clear();
    m_devices.clear();
    m_resourceTypes.clear();
    m_definition = ReadDefinitionFile(m_host.OsDeviceFile());
    if (m_definition != nullptr) {
        const UpdateChoices choices = ReadChoices(xmlDocGetRootElement(m_definition));
        m_systemTypes = choices.systemTypes;
        m_devices = choices.devices;
        m_resourceTypes = choices.resourceTypes;
    }
    m_osChoices = "all,default,";
}

_xmlNode* CDlgMakeHybArchiveStep2::Update() const
{
    return m_work != nullptr ? xmlDocGetRootElement(m_work) : nullptr;
}

void CDlgMakeHybArchiveStep2::LoadUpdateInfo()
{
    xmlFreeDoc(m_work);
    m_work = xmlNewDoc(xml::X("1.0"));
    // The empty Update root gives the page something to work on even when no project document is
    // loaded.
    xmlDocSetRootElement(m_work, xmlNewDocNode(m_work, nullptr, xml::X("Update"), nullptr));
    xmlDoc* project = m_host.TemplateProject().projectDoc;
    // CopyUpdateTo takes the destination first: here the project's element is copied into the
    // working one, and the wizard's save goes the other way.
    if (xmlNode* update = EnsureUpdateElement(project != nullptr ? xmlDocGetRootElement(project) : nullptr))
        (void)CopyUpdateTo(Update(), update);
    m_current = {-1, -1, -1};
    Select(0, ElementChildren(Update()).empty() ? -1 : 0);
}

// Parent, Rows and CurrentElement call each other up the levels. Rows(2) asks for
// CurrentElement(1), which picks row m_current[1] of Rows(1), whose parent is CurrentElement(0), a
// child of Update(). A missing element on the way makes every list below it empty.
_xmlNode* CDlgMakeHybArchiveStep2::Parent(int level) const
{
    return level == 0 ? Update() : CurrentElement(level - 1);
}

std::vector<_xmlNode*> CDlgMakeHybArchiveStep2::Rows(int level) const
{
    _xmlNode* parent = Parent(level);
    return parent != nullptr ? ElementChildren(parent) : std::vector<_xmlNode*>{};
}

// A current row of -1, or one past the end, gives null. The level must be 0 to 2, because
// resources have no entry in m_current.
_xmlNode* CDlgMakeHybArchiveStep2::CurrentElement(int level) const
{
    const std::vector<_xmlNode*> rows = Rows(level);
    const int current = m_current[size_t(level)];
    return current >= 0 && current < int(rows.size()) ? rows[size_t(current)] : nullptr;
}

// A new current row makes the first row of every list below current.
void CDlgMakeHybArchiveStep2::Select(int level, int row)
{
    m_current[size_t(level)] = row;
    // This has to go from top to bottom, because Rows(below) depends on the row just set above it.
    // Select(0, 2) sets system type 2, then its first operating system, then that one's first
    // device, with -1 wherever a list is empty.
    for (int below = level + 1; below < int(m_current.size()); ++below)
        m_current[size_t(below)] = Rows(below).empty() ? -1 : 0;
    ShowLevel(level);
}

// The operating systems offered depend on the current system type. Without one, or when the
// definition has none for it, the choices are empty.
void CDlgMakeHybArchiveStep2::RefreshOsChoices()
{
    m_osChoices.clear();
    const std::string systemType = CellText(CurrentElement(0), 0, 0);
    if (!systemType.empty() && m_definition != nullptr) {
        const std::string found = lumide::archive::OsChoices(xmlDocGetRootElement(m_definition), systemType);
        if (!found.empty())
            m_osChoices = found;
    }
}

// Asked only for columns that are not plain text. On level 0 these are SystemType and AutoUpdate,
// on level 3 Type, File and FailPass, so the last case of each needs no test of its own. The
// result is a reference, which is why the fixed lists are static.
const std::string& CDlgMakeHybArchiveStep2::ColumnChoices(int level, int column) const
{
    static const std::string autoUpdate = "auto,manual";
    static const std::string failPass = "true,false";
    switch (level) {
    case 0:
        return column == 0 ? m_systemTypes : autoUpdate;
    case 1:
        return m_osChoices;
    case 2:
        return m_devices;
    default:
        return column == 0 ? m_resourceTypes : column == 1 ? m_fileChoices : failPass;
    }
}

// Refills the given list and all below it from the XML without moving m_current; Select is the way
// to change the current row.
void CDlgMakeHybArchiveStep2::ShowLevel(int level)
{
    // Only a change at level 0 or 1 can need other operating system choices, so showing the lower
    // lists skips the lookup.
    if (level <= 1)
        RefreshOsChoices();
    for (int l = level; l < int(m_lists.size()); ++l) {
        CTiReportControl& list = m_lists[size_t(l)];
        if (list.GetSafeHwnd() == nullptr)
            continue;
        const std::vector<ColumnText>& columns = Columns(l);
        for (size_t c = 0; c < columns.size(); ++c) {
            // The choices are replaced at every refill because they change with the system type
            // and with the archive names.
            if (columns[c].kind == TIG_CELL_TEXT)
                continue;
            (void)list.ClearCellList(int(c));
            (void)list.SetCellList(0, int(c), CString::FromUtf8(ColumnChoices(l, int(c))).GetString());
        }
        std::vector<std::vector<std::string>> rows;
        for (_xmlNode* element : Rows(l)) {
            std::vector<std::string> cells;
            for (size_t c = 0; c < columns.size(); ++c)
                cells.push_back(CellText(element, l, int(c)));
            rows.push_back(std::move(cells));
        }
        ShowRows(list, rows);
        // The resource list has no entry in m_current, so its first row is made current whenever
        // it has rows.
        const int current = l < int(m_current.size()) ? m_current[size_t(l)] : (rows.empty() ? -1 : 0);
        if (current >= 0 && current < list.GetRowCount())
            list.SetCurCell(current, 0);
        list.SetReadOnly(m_readOnly ? TRUE : FALSE);
    }
    UpdateButtons();
}

// Compares each grid's focused row with m_current and follows the topmost difference. It stops
// there because Select has just refilled the lists below and chosen their rows anew. Resources are
// not followed, as no list hangs below them.
void CDlgMakeHybArchiveStep2::FollowCurrentRows()
{
    for (int level = 0; level < int(m_current.size()); ++level) {
        CTiReportControl& list = m_lists[size_t(level)];
        if (list.GetSafeHwnd() == nullptr)
            continue;
        const int focus = list.GetFocusRow();
        if (focus >= 0 && focus < list.GetRowCount() && focus != m_current[size_t(level)]) {
            Select(level, focus);
            return;
        }
    }
}

BOOL CDlgMakeHybArchiveStep2::PreTranslateMessage(MSG* pMsg)
{
    // Polling before each message means a row change is noticed by the next message at the latest,
    // before that message acts on the lists.
    FollowCurrentRows();
    // Arrow keys are offered to the wizard first; when it consumes one, the page does not see it
    // again.
    if (m_wizard != nullptr && pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_LEFT || pMsg->wParam == VK_UP || pMsg->wParam == VK_RIGHT || pMsg->wParam == VK_DOWN) &&
        m_wizard->PreTranslateMessage(pMsg))
        return TRUE;
    return CDlgTDPage::PreTranslateMessage(pMsg);
}

void CDlgMakeHybArchiveStep2::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // Refilling from the top hands the flag to every grid and sets the buttons too.
    ShowLevel(0);
}

void CDlgMakeHybArchiveStep2::UpdateButtons()
{
    // The lower lists' buttons need a system type to hang their rows on.
    const bool lower = !m_readOnly && !ElementChildren(Update()).empty();
    for (size_t level = 0; level < kUpdateLists.size(); ++level) {
        // The top list's buttons do not depend on existing rows; otherwise the first system type
        // could not be added.
        const bool on = level == 0 ? !m_readOnly : lower;
        EnableButton(kUpdateLists[level].add, on);
        EnableButton(kUpdateLists[level].remove, on);
    }
}

void CDlgMakeHybArchiveStep2::SetFileChoices(const std::vector<std::string>& names, const std::string& outputFolder)
{
    m_fileChoices.clear();
    // Joined with commas and no trailing one: "a" and "b" give "a,b". Only the resource list
    // offers these names, so refilling level 3 is enough.
    for (const std::string& name : names)
        m_fileChoices += (m_fileChoices.empty() ? "" : ",") + name;
    m_outputFolder = outputFolder;
    ShowLevel(3);
}

// The buttons are found by the ids in kUpdateLists, where the position is the level, so no handler
// per button is needed. Anything else goes to the base class.
BOOL CDlgMakeHybArchiveStep2::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        for (size_t level = 0; level < kUpdateLists.size(); ++level) {
            if (kUpdateLists[level].add == id) {
                Add(int(level));
                return TRUE;
            }
            if (kUpdateLists[level].remove == id) {
                OnDeleteRows(m_lists[level]);
                return TRUE;
            }
        }
    }
    return CDlgTDPage::OnCommand(wParam, lParam);
}

void CDlgMakeHybArchiveStep2::Add(int level)
{
    if (m_readOnly || (level > 0 && CurrentElement(0) == nullptr))
        return;
    // The choices have to be current before their address is handed to the dialog below.
    if (level == 1)
        RefreshOsChoices();
    const std::string* choices[] = {&m_systemTypes, &m_osChoices, &m_devices, &m_resourceTypes};
    std::vector<std::string> listed;
    for (_xmlNode* element : Rows(level))
        listed.push_back(CellText(element, level, 0));
    std::vector<std::string> values;
    // On cancel nothing has been changed yet, so there is nothing to undo or redraw.
    if (!m_host.AddUpdateEntry(this, level, *choices[level], listed, m_fileChoices, m_outputFolder, values))
        return;
    _xmlNode* added = nullptr;
    switch (level) {
    case 0:
        added = AddSystemType(Update(), values);
        break;
    case 1:
        added = AddOs(CurrentElement(0), values);
        break;
    case 2:
        added = AddDevice(CurrentElement(0), CurrentElement(1), values);
        break;
    default:
        added = AddResource(CurrentElement(0), CurrentElement(1), CurrentElement(2), values);
        break;
    }
    if (added == nullptr)
        return;
    // The new element is current, and so is each default parent made for it.
    for (int l = 0; l < std::min(level + 1, int(m_current.size())); ++l) {
        // Climbs from the new element to its ancestor among this level's rows and makes that row
        // current. It has to start at level 0, because Parent(l) depends on the row set in the
        // turn before. For a new resource the loop covers levels 0 to 2 and so selects the device,
        // operating system and system type it landed under.
        const std::vector<_xmlNode*> rows = Rows(l);
        _xmlNode* onPath = added;
        while (onPath != nullptr && onPath->parent != Parent(l))
            onPath = onPath->parent;
        const auto found = std::find(rows.begin(), rows.end(), onPath);
        if (found != rows.end())
            m_current[size_t(l)] = int(found - rows.begin());
    }
    // ShowLevel and not Select: Select would put the lists below back to their first rows and lose
    // the path just set.
    ShowLevel(0);
}

void CDlgMakeHybArchiveStep2::Delete(int level, std::vector<int> rows)
{
    _xmlNode* parent = Parent(level);
    if (m_readOnly || parent == nullptr || rows.empty())
        return;
    // The upper lists delete their first chosen row, resources every one.
    std::sort(rows.begin(), rows.end());
    if (level < 3)
        rows.resize(1);
    RemoveChildren(parent, rows);
    if (level < int(m_current.size())) {
        // The current row is kept where possible. With three rows and row 2 current, deleting row
        // 2 leaves two, and min(2, 1) selects row 1; deleting the only row gives min(0, -1) = -1,
        // no current row.
        const int left = int(ElementChildren(parent).size());
        Select(level, std::min(m_current[size_t(level)], left - 1));
        return;
    }
    ShowLevel(level);
}

void CDlgMakeHybArchiveStep2::OnDeleteRows(CTiReportControl& grid)
{
    const int level = LevelOf(grid);
    if (level >= 0)
        Delete(level, SelectedRows(grid));
}

// Writes an edited cell to the element behind its row and refills the list from the XML in every
// case, so the grid shows the stored value even after a refusal. The current rows stay as they
// are.
void CDlgMakeHybArchiveStep2::EditCell(int level, int row, int column, const std::string& text)
{
    const std::vector<_xmlNode*> rows = Rows(level);
    // A read-only page shows the stored value again.
    if (m_readOnly || row < 0 || row >= int(rows.size()) || column < 0 || column >= int(Attributes(level).size())) {
        ShowLevel(level);
        return;
    }
    // Filled in by the free function of the same name, which has to be called qualified because
    // this method hides it.
    bool refused = false;
    (void)lumide::archive::EditCell(rows[size_t(row)], Attributes(level), column, text, &refused);
    if (refused) {
        (void)m_host.Build().MessageBox(lumide::build::BoxKind::Warning, "Warning",
                                        EmptyKeyMessage(kKeySubjects[size_t(level)]));
        // A press in the list that ended the edit stops here: it would
        // otherwise move the current row away from the refused cell.
        m_lists[size_t(level)].ResetClick();
    }
    ShowLevel(level);
}

void CDlgMakeHybArchiveStep2::OnCellEdited(CTiReportControl& grid, int row, int column, const std::string& text)
{
    const int level = LevelOf(grid);
    if (level >= 0)
        EditCell(level, row, column, text);
}
