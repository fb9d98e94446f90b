// The project archive wizard and its file page (CDlgMakeHybArchiveStep1.h).
#include "lumide/archive/CDlgMakeHybArchiveStep1.h"

#include "lumide/archive/CDlgMakeHybThemeArchive.h"
#include "lumide/archive/model/ArchivePaths.h"
#include "lumide/archive/model/UpdateInfo.h"
#include "lumide/build/ui/DialogParts.h"
#include "lumide/controls/util/ArchiveHistory.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <filesystem>

namespace lumide::archive {
namespace {

// Runs the project archive wizard: a file page where archives are named and project files are
// ticked into them, and a frame that swaps that page with the update information page and does the
// final work. On the file page the model holds the truth; the tree and the list are repainted from
// it after each change, and m_treeItems runs parallel to the model's items. Next makes a
// check-only pass over the archives before it turns the page. Finish first writes the update
// information into the project file and then builds the archives from the file page's data.
constexpr UINT kArchiveWizardDialog = 4059;
constexpr int kWizardPagePlace = 1312;
constexpr int kWizardPrevious = 1231;
constexpr int kWizardNext = 1232;
constexpr int kWizardFinish = 1233;
constexpr int kApplicationKind = 21;
constexpr int kStyleGroupKind = 33;
constexpr int kNameColumnWidth = 170;

// The wizard's constructor registers this template under kArchiveFilePage, so a wizard has to be
// constructed before the page's window is created. The style leaves out WS_VISIBLE: the page stays
// hidden until ShowPage shows it. DS_CONTROL lets Tab travel through the page's controls as if
// they were the wizard's own. The size, 408 by 325, equals that of the placeholder in WizardTable.
DialogTemplate FilePageTable()
{
    DialogTemplate t;
    t.style = DWORD(WS_CHILD) | DWORD(DS_CONTROL) | DWORD(DS_SETFONT);
    t.cx = 408;
    t.cy = 325;
    t.items = {
        {u"Static", 2139, u"Target Path :", 7, 7, 100, 9, WS_VISIBLE},
        {u"ComboBox", kArchiveTargetCombo, u"", 7, 18, 375, 120, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL},
        {u"Button", kArchiveTargetBrowse, u"...", 385, 18, 17, 13, WS_VISIBLE | WS_TABSTOP},
        {u"Static", 2123, u"Output Path :", 7, 36, 100, 9, WS_VISIBLE},
        {u"ComboBox", kArchiveOutputCombo, u"", 7, 47, 375, 120, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL},
        {u"Button", kArchiveOutputBrowse, u"...", 385, 47, 17, 13, WS_VISIBLE | WS_TABSTOP},
        {u"Static", 2140, u"Archive :", 7, 66, 100, 9, WS_VISIBLE},
        {WC_LISTVIEWW, kArchiveList, u"", 7, 77, 193, 222,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS},
        {WC_TREEVIEWW, kArchiveFileTree, u"", 209, 77, 193, 222,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
             TVS_CHECKBOXES},
        {u"Button", kArchiveAdd, u"Add", 7, 304, 50, 14, WS_VISIBLE | WS_TABSTOP},
        {u"Button", kArchiveDelete, u"Delete", 60, 304, 50, 14, WS_VISIBLE | WS_TABSTOP},
        {u"Button", kArchiveDeselectAll, u"Deselect All", 297, 304, 50, 14, WS_VISIBLE | WS_TABSTOP},
        {u"Button", kArchiveSelectAll, u"Select All", 352, 304, 50, 14, WS_VISIBLE | WS_TABSTOP},
    };
    return t;
}

DialogTemplate WizardTable()
{
    DialogTemplate t;
    t.caption = u"Make Project Archive";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_SETFONT;
    t.cx = 420;
    t.cy = 360;
    // The placeholder is never visible; it is there for its rectangle, which OnInitDialog reads to
    // position both pages. Previous and Next start disabled until ShowPage sets them for the first
    // time.
    t.items = {
        {u"Static", kWizardPagePlace, u"", 6, 6, 408, 325, 0},
        {u"Static", kArchiveSeparator, u"", 0, 335, 420, 1, WS_VISIBLE},
        {u"Button", kWizardPrevious, u"< Previous", 188, 341, 54, 14, WS_VISIBLE | WS_TABSTOP | WS_DISABLED},
        {u"Button", kWizardNext, u"Next >", 245, 341, 54, 14, WS_VISIBLE | WS_TABSTOP | WS_DISABLED},
        {u"Button", kWizardFinish, u"Finish", 302, 341, 54, 14, WS_VISIBLE | WS_TABSTOP},
        {u"Button", IDCANCEL, u"Cancel", 359, 341, 54, 14, WS_VISIBLE | WS_TABSTOP},
    };
    return t;
}

}  // namespace
}  // namespace lumide::archive

using namespace lumide::archive;
using lumide::build::ProjectTreeNode;

LUM_BEGIN_MESSAGE_MAP(CDlgMakeHybArchiveStep1, CDlgWizardPage)
    LUM_ON_BN_CLICKED(kArchiveAdd, OnAdd)
    LUM_ON_BN_CLICKED(kArchiveDelete, OnDelete)
    LUM_ON_BN_CLICKED(kArchiveSelectAll, OnSelectAll)
    LUM_ON_BN_CLICKED(kArchiveDeselectAll, OnDeselectAll)
    LUM_ON_BN_CLICKED(kArchiveTargetBrowse, OnChooseTarget)
    LUM_ON_BN_CLICKED(kArchiveOutputBrowse, OnChooseOutput)
    LUM_ON_CONTROL(CBN_EDITCHANGE, kArchiveTargetCombo, OnFolderEdited)
    LUM_ON_CONTROL(CBN_EDITCHANGE, kArchiveOutputCombo, OnFolderEdited)
    LUM_ON_NOTIFY(NM_CLICK, kArchiveFileTree, OnTreeClick)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, kArchiveList, OnArchiveChanged)
    LUM_ON_NOTIFY(LVN_ENDLABELEDIT, kArchiveList, OnArchiveRenamed)
LUM_END_MESSAGE_MAP()

CDlgMakeHybArchiveStep1::CDlgMakeHybArchiveStep1(ArchiveDialogHost& host)
    : CDlgWizardPage(kArchiveFilePage), m_host(host)
{
}

// The controls are subclassed first because every later step works through the members. The tree
// is filled before the first archive is added, and FillArchives then draws the list row, its
// selection and the ticks together.
BOOL CDlgMakeHybArchiveStep1::OnInitDialog()
{
    CDlgWizardPage::OnInitDialog();
    m_tree.SubclassDlgItem(kArchiveFileTree, this);
    m_list.SubclassDlgItem(kArchiveList, this);
    m_target.SubclassDlgItem(kArchiveTargetCombo, this);
    m_output.SubclassDlgItem(kArchiveOutputCombo, this);
    m_list.InsertColumn(0, u" Archive", LVCFMT_LEFT, kNameColumnWidth);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    FillTree();
    m_model.AddArchive();
    FillArchives();
    FillOutputCombo(m_output, m_host);
    const std::string target = DefaultTargetPath(m_host.Build());
    lumide::controls::FillArchiveTargetPathCombo(&m_target, CString::FromUtf8(target), CString(),
                                                 m_host.History(false, false));
    // The text is set after the history has filled the list, so the field opens with the default
    // path whatever the history holds. Without a generate path the default is "", the field opens
    // blank and CheckReady answers 1.
    m_target.SetWindowText(CString::FromUtf8(target));
    UpdateButtons();
    return TRUE;
}

// Adds one item to the model and to the tree and returns the model index, which callers pass as
// parent for the children; -1 makes a root item. Each call pushes exactly one handle, so
// m_treeItems[i] belongs to model item i. An item added to only one side would shift every later
// index.
int CDlgMakeHybArchiveStep1::AddItem(int parent, int kind, const std::string& label, const std::string& path)
{
    const int index = m_model.AddItem(parent, kind, label, path);
    HTREEITEM treeParent = parent >= 0 ? m_treeItems[size_t(parent)] : TVI_ROOT;
    HTREEITEM item = m_tree.InsertItem(CString::FromUtf8(label).GetString(), treeParent);
    m_treeItems.push_back(item);
    // The expansion waits until the child is in, since a tree item without children does not
    // expand.
    if (parent >= 0)
        m_tree.Expand(treeParent, TVE_EXPAND);
    if (m_model.Item(index).cut)
        m_tree.SetItemState(item, TVIS_CUT, TVIS_CUT);
    return index;
}

// Adds the styles of the first style group among the node's children. The "Styles" folder is made
// only when the first usable style turns up, so a group whose styles all lack a path leaves no
// empty folder behind.
void CDlgMakeHybArchiveStep1::AddStyles(int parent, const ProjectTreeNode& node)
{
    for (const ProjectTreeNode& group : node.children) {
        if (group.type != kStyleGroupKind)
            continue;
        int styles = -1;
        for (const ProjectTreeNode& style : group.children) {
            if (style.type != kKindStyle || style.path.empty())
                continue;
            if (styles < 0)
                styles = AddItem(parent, kKindStyles, "Styles", "");
            AddItem(styles, kKindStyle, style.text, style.path);
        }
        // Further style groups of the same node are not read.
        break;
    }
}

// Walks a service's nodes depth first. A node with a path becomes a file, and its children are
// searched for styles only; a node without a path but with children becomes a folder; a node with
// neither is dropped.
void CDlgMakeHybArchiveStep1::AddNodes(int parent, const std::vector<ProjectTreeNode>& nodes, const std::string& prefix)
{
    for (const ProjectTreeNode& node : nodes) {
        if (node.type == kStyleGroupKind)
            continue;
        if (!node.path.empty()) {
            // The prefix goes down the recursion unchanged, so folders on the way do not show in
            // the URL: a file two folders deep in service "Base" still gets "Base::" and its file
            // name. A path met twice keeps the later entry.
            m_serviceUrls[node.path] = prefix + "::" + FileNameOf(node.path);
            const int file = AddItem(parent, kKindFile, node.text, node.path);
            AddStyles(file, node);
        } else if (!node.children.empty()) {
            AddNodes(AddItem(parent, kKindFolder, node.text, ""), node.children, prefix);
        }
    }
}

// Takes the first active application that has a path, then every service that has children. The
// order matters: the application must be item 0, because the bold state goes to
// m_treeItems.front().
void CDlgMakeHybArchiveStep1::FillTree()
{
    const std::vector<ProjectTreeNode> project = m_host.Build().ProjectTree();
    for (const ProjectTreeNode& node : project) {
        if (node.type != kApplicationKind || !node.active || node.path.empty())
            continue;
        m_model.SetApplicationFolder(FolderOf(node.path));
        AddStyles(AddItem(-1, node.type, node.text, node.path), node);
        m_tree.SetItemState(m_treeItems.front(), TVIS_BOLD, TVIS_BOLD);
        break;
    }
    // Without an active application the tree stays empty; the services are not listed on their
    // own.
    if (m_model.ItemCount() == 0)
        return;
    for (const ProjectTreeNode& node : project)
        if (node.type == kKindService && !node.children.empty())
            AddNodes(AddItem(-1, kKindService, node.text, ""), node.children, node.text);
    ShowTicks();
}

// Repaints every tick from the model, so it has to follow any change of the model's checks. The
// check value is used directly as the state image index, which the macro shifts by 12 bits: check
// 2 gives 0x2000, the ticked box of TVS_CHECKBOXES, and 1 gives 0x1000, the empty one.
void CDlgMakeHybArchiveStep1::ShowTicks()
{
    for (int i = 0; i < m_model.ItemCount(); ++i)
        m_tree.SetItemState(m_treeItems[size_t(i)], INDEXTOSTATEIMAGEMASK(UINT(m_model.Item(i).check)),
                            TVIS_STATEIMAGEMASK);
}

// Rebuilds the list from the model. Selecting the focused row makes the control send
// LVN_ITEMCHANGED; m_filling keeps OnArchiveChanged from taking that for the user's choice and
// changing the model halfway through. A negative focus leaves no row selected.
void CDlgMakeHybArchiveStep1::FillArchives()
{
    m_filling = true;
    m_list.DeleteAllItems();
    const auto& archives = m_model.Archives();
    for (size_t row = 0; row < archives.size(); ++row)
        m_list.InsertItem(int(row), CString::FromUtf8(archives[row].name).GetString());
    if (m_model.Focused() >= 0)
        m_list.SetItemState(m_model.Focused(), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_filling = false;
    ShowTicks();
}

// The tests run in a fixed order and the first gap decides: with both fields empty the answer is
// 1, not 0. Callers have to compare with -1, because 0 also means not ready.
int CDlgMakeHybArchiveStep1::CheckReady()
{
    if (DialogItemText(*this, kArchiveTargetCombo).empty())
        return 1;
    if (DialogItemText(*this, kArchiveOutputCombo).empty())
        return 0;
    return m_model.Archives().empty() ? 3 : -1;
}

// Only Delete is handled here; Next belongs to the wizard, which polls CheckReady through CanMake.
void CDlgMakeHybArchiveStep1::UpdateButtons()
{
    if (CWnd* remove = GetDlgItem(kArchiveDelete))
        remove->EnableWindow(m_model.CanDelete() ? TRUE : FALSE);
}

// Archives without a name are left out, so an index into this result is not a row of the model.
// The names become the file choices of the update page, and an empty result keeps the wizard from
// going there.
std::vector<std::string> CDlgMakeHybArchiveStep1::GetArchiveNames()
{
    std::vector<std::string> names;
    for (const ArchiveEntry& entry : m_model.Archives())
        if (!entry.name.empty())
            names.push_back(entry.name);
    return names;
}

// The model applies the click and answers false when it cannot, which is reported as no archive
// being selected. The ticks are repainted in both cases, so the tree shows what the model holds.
void CDlgMakeHybArchiveStep1::ClickTick(int index)
{
    if (!m_model.ClickStateIcon(index)) {
        m_host.Build().MessageBox(lumide::build::BoxKind::Error, "Error", "Select an archive file.");
        m_model.ShowArchive(-1);
    }
    ShowTicks();
}

// The notification carries no position, so the cursor is hit-tested against the tree. Only a hit
// on the tick itself counts; a click on the label or the expand button changes nothing in the
// model.
void CDlgMakeHybArchiveStep1::OnTreeClick(NMHDR*, LRESULT* result)
{
    CPoint point;
    ::GetCursorPos(&point);
    m_tree.ScreenToClient(&point);
    UINT flags = 0;
    HTREEITEM hit = m_tree.HitTest(point, &flags);
    if (hit != nullptr && (flags & TVHT_ONITEMSTATEICON) != 0)
        for (size_t i = 0; i < m_treeItems.size(); ++i)
            if (m_treeItems[i] == hit)
                ClickTick(int(i));
    // A nonzero result keeps the tree from toggling the tick on its own, which would undo what
    // ShowTicks has just painted.
    if (result)
        *result = 1;
}

void CDlgMakeHybArchiveStep1::OnArchiveChanged(NMHDR* header, LRESULT* result)
{
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // The control reports every state change of a row. Going from row 0 to row 1 also reports row
    // 0 losing its selection; only the step from unselected to selected passes, so the model
    // switches archive once.
    if (!m_filling && change != nullptr && (change->uNewState & LVIS_SELECTED) != 0 &&
        (change->uOldState & LVIS_SELECTED) == 0) {
        m_model.ShowArchive(change->iItem);
        ShowTicks();
        UpdateButtons();
    }
    if (result)
        *result = 0;
}

// Checks the edited label before the list may keep it. The result starts as FALSE, which makes the
// list restore the old text, and turns TRUE only after the model has taken the name, so label and
// model stay equal.
void CDlgMakeHybArchiveStep1::OnArchiveRenamed(NMHDR* header, LRESULT* result)
{
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(header);
    if (result)
        *result = FALSE;
    // The text is null when the user cancelled the edit.
    if (info == nullptr || info->item.pszText == nullptr || info->item.iItem < 0)
        return;
    const std::string name = CString(reinterpret_cast<const char16_t*>(info->item.pszText)).ToUtf8();
    // Unlike GetArchiveNames this keeps empty names, because the edited row's number is used as an
    // index into the list.
    std::vector<std::string> names;
    for (const ArchiveEntry& entry : m_model.Archives())
        names.push_back(entry.name);
    const NameProblem problem = ArchiveNameProblem(name, names, info->item.iItem);
    if (!problem.message.empty()) {
        m_host.Build().MessageBox(problem.warning ? lumide::build::BoxKind::Warning : lumide::build::BoxKind::Error,
                                  problem.caption, problem.message);
        return;
    }
    m_model.Archives()[size_t(info->item.iItem)].name = name;
    if (result)
        *result = TRUE;
}

void CDlgMakeHybArchiveStep1::OnAdd()
{
    m_model.AddArchive();
    FillArchives();
    UpdateButtons();
}

void CDlgMakeHybArchiveStep1::OnDelete()
{
    if (m_model.DeleteFocusedArchive()) {
        // FillArchives silences the selection notification, so OnArchiveChanged will not load the
        // archive that is focused after the delete. It is shown explicitly here, which keeps the
        // ticks in step with the selected row.
        m_model.ShowArchive(m_model.Focused());
        FillArchives();
    }
    UpdateButtons();
}

void CDlgMakeHybArchiveStep1::OnSelectAll()
{
    m_model.SetAll(true);
    ShowTicks();
}

void CDlgMakeHybArchiveStep1::OnDeselectAll()
{
    m_model.SetAll(false);
    ShowTicks();
}

void CDlgMakeHybArchiveStep1::OnChooseTarget()
{
    if (lumide::build::ChooseFolderInto(*this, kArchiveTargetCombo, "Choose a Compiled Folder"))
        UpdateButtons();
}

void CDlgMakeHybArchiveStep1::OnChooseOutput()
{
    if (lumide::build::ChooseFolderInto(*this, kArchiveOutputCombo, "Choose a Output Folder"))
        UpdateButtons();
}

void CDlgMakeHybArchiveStep1::OnFolderEdited()
{
    UpdateButtons();
}

// Collects the page's data, runs the build or the check for the given mode and then leads the user
// to the trouble spot. The folders are read from the fields at the moment of the call, so typed
// text counts without any earlier notification.
int CDlgMakeHybArchiveStep1::MakeArchives(int mode)
{
    ArchiveBuildInput input;
    input.outputFolder = DialogItemText(*this, kArchiveOutputCombo);
    input.compiledFolder = DialogItemText(*this, kArchiveTargetCombo);
    input.applicationFolder = m_model.ApplicationFolder();
    input.activeApplication = m_host.Build().ActiveApplicationPath();
    // Only files added by AddNodes have an entry; the application and the styles get "". The
    // lambda refers to this page's map and is used while the call below runs.
    input.serviceUrl = [this](const std::string& source) {
        const auto found = m_serviceUrls.find(source);
        return found != m_serviceUrls.end() ? found->second : std::string();
    };
    input.archives = m_model.Archives();
    BuildHostReporter reporter(m_host.Build());
    ArchiveBuildOutcome outcome;
    // The qualified name is needed: inside the class the plain name would find this method instead
    // of the free function.
    const int result = lumide::archive::MakeArchives(input, mode, reporter, &outcome);
    const int focus = outcome.focus == ArchiveFocus::OutputField     ? kArchiveOutputCombo
                      : outcome.focus == ArchiveFocus::CompiledField ? kArchiveTargetCombo
                      : outcome.focus == ArchiveFocus::ArchiveList   ? kArchiveList
                                                                     : 0;
    if (CWnd* field = focus != 0 ? GetDlgItem(focus) : nullptr)
        field->SetFocus();
    // When the outcome names a row, that archive becomes the selected one and the tree shows its
    // ticks.
    if (outcome.row >= 0) {
        m_model.ShowArchive(outcome.row);
        FillArchives();
    }
    // A check-only pass or a failed build leaves the stored histories as they were.
    if (result == kArchivesDone && mode == kBuild)
        SaveComboHistories(&m_target, m_output, m_host);
    return result;
}

// ---- the wizard ----

namespace lumide::archive {
namespace {

constexpr const char* kReadOnlyCaption = "TypeDefinition (Read Only)";
constexpr const char* kNoArchiveMessage = "You must make one or more files.";

std::string SaveFailedMessage(const std::string& path)
{
    return "Fail to save xml.\n\"" + path + "\"";
}

// The type definition may not be written: its owner lacks the write bit
// (access(2) would let root through).
bool IsReadOnlyFile(const std::string& path)
{
    // A path that is missing or cannot be queried does not count as read-only. Mode 0444 has no
    // 0200 bit and gives true; 0644 has it and gives false.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

}  // namespace
}  // namespace lumide::archive

LUM_BEGIN_MESSAGE_MAP(CDlgMakeHybArchiveWizard, CArchiveDialog)
    LUM_ON_BN_CLICKED(kWizardPrevious, OnPrevious)
    LUM_ON_BN_CLICKED(kWizardNext, OnNext)
    LUM_ON_BN_CLICKED(kWizardFinish, OnFinish)
LUM_END_MESSAGE_MAP()

CDlgMakeHybArchiveWizard::CDlgMakeHybArchiveWizard(ArchiveDialogHost& host, CWnd* pParent)
    : CArchiveDialog(kArchiveWizardDialog, WizardTable, host, pParent), m_files(host), m_update(host)
{
    // The update page keeps this pointer to offer arrow keys to the wizard's PreTranslateMessage.
    m_update.SetWizard(this);
    // The static initialiser runs once, at the first wizard; later wizards reuse the registered
    // template. The page objects already exist here, but their windows are created in
    // OnInitDialog, which comes after this.
    static const bool registered = [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kArchiveFilePage, FilePageTable());
        return true;
    }();
    (void)registered;
}

CDlgMakeHybArchiveWizard::~CDlgMakeHybArchiveWizard() = default;

BOOL CDlgMakeHybArchiveWizard::OnInitDialog()
{
    CArchiveDialog::OnInitDialog();
    RECT place{};
    // The placeholder's rectangle comes in screen coordinates and has to be converted, since
    // MoveWindow places a child relative to the wizard's client area.
    if (HWND placeholder = ::GetDlgItem(m_hWnd, kWizardPagePlace)) {
        ::GetWindowRect(placeholder, &place);
        ScreenToClient(&place);
    }
    // Both pages are created up front and live as long as the dialog, so edits on either survive
    // going back and forth. They must exist before ShowPage, which shows one and hides the other.
    for (CDialog* page : {static_cast<CDialog*>(&m_files), static_cast<CDialog*>(&m_update)}) {
        page->Create(page == &m_files ? kArchiveFilePage : kArchiveUpdatePage, this);
        page->MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top);
    }
    m_page = 0;
    (void)ShowPage(0);
    // This waits until the update page has its window, because SetReadOnly refills the lists and
    // passes the flag on to each grid.
    if (IsReadOnlyFile(m_host.TemplateProject().typedefPath)) {
        m_readOnly = true;
        m_update.SetReadOnly(true);
        SetWindowText(CString::FromUtf8(kReadOnlyCaption));
    }
    // The separator's left end is anchored at (0, 1) and its right end at (1, 1), so it stays near
    // the bottom and widens with the window. The buttons have both points at (1, 1) and follow the
    // lower right corner without growing.
    SetResize(kArchiveSeparator, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    for (int id : {kWizardPrevious, kWizardNext, kWizardFinish, int(IDCANCEL)})
        SetResize(id, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    return TRUE;
}

bool CDlgMakeHybArchiveWizard::CanMake()
{
    // The handle is tested first so that a call made before the page's window exists gives false
    // without reading its fields.
    return m_files.GetSafeHwnd() != nullptr && m_files.CheckReady() == -1;
}

int CDlgMakeHybArchiveWizard::MakeButton() const
{
    return kWizardFinish;
}

// Next is available only on the file page, and only while that page is ready. The result depends
// on m_page, so callers that switch pages set it first.
void CDlgMakeHybArchiveWizard::UpdateNextButton()
{
    if (CWnd* next = GetDlgItem(kWizardNext))
        next->EnableWindow(m_page == 0 && CanMake() ? TRUE : FALSE);
}

BOOL CDlgMakeHybArchiveWizard::PreTranslateMessage(MSG* pMsg)
{
    // Polling on each message picks up typed text, a folder chosen from the list and deleted
    // archives alike, without a handler for each.
    UpdateNextButton();
    // Tab on Cancel goes round to the current page's first field.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && ::GetKeyState(VK_SHIFT) >= 0) {
        // GetKeyState is negative while Shift is held, so Shift+Tab does not come here and keeps
        // its usual way backwards.
        CWnd* cancel = GetDlgItem(IDCANCEL);
        if (cancel != nullptr && pMsg->hwnd == cancel->GetSafeHwnd()) {
            if (m_page == 0) {
                if (CWnd* field = m_files.GetDlgItem(kArchiveTargetCombo))
                    field->SetFocus();
            } else {
                m_update.List(0).SetFocus();
            }
            // The key counts as handled; passing it on would move the focus a second time.
            return TRUE;
        }
    }
    return CArchiveDialog::PreTranslateMessage(pMsg);
}

// Every refusal returns before the windows and m_page are touched, so a refused switch leaves the
// current page as it was. Missing names are reported with a box, while the CheckReady refusal is
// silent.
bool CDlgMakeHybArchiveWizard::ShowPage(int page)
{
    if (page == 1) {
        const std::vector<std::string> names = m_files.GetArchiveNames();
        if (names.empty()) {
            (void)m_host.Build().MessageBox(lumide::build::BoxKind::Error, "", kNoArchiveMessage);
            return false;
        }
        if (m_files.CheckReady() != -1)
            return false;
        // Handed over at each visit, so archives renamed or an output folder changed on the file
        // page reach the update page's choices.
        m_update.SetFileChoices(names, DialogItemText(m_files, kArchiveOutputCombo));
        m_files.ShowWindow(SW_HIDE);
        m_update.ShowWindow(SW_SHOW);
    } else {
        m_update.ShowWindow(SW_HIDE);
        m_files.ShowWindow(SW_SHOW);
    }
    m_page = page;
    if (CWnd* previous = GetDlgItem(kWizardPrevious))
        previous->EnableWindow(page == 1 ? TRUE : FALSE);
    UpdateNextButton();
    return true;
}

// The check-only pass reports its own problems and sets the focus, so a failure needs nothing more
// here than staying on the page.
void CDlgMakeHybArchiveWizard::OnNext()
{
    if (m_page != 0 || m_files.MakeArchives(kCheckOnly) != kArchivesDone)
        return;
    (void)ShowPage(1);
}

void CDlgMakeHybArchiveWizard::OnPrevious()
{
    if (m_page == 1)
        (void)ShowPage(0);
}

void CDlgMakeHybArchiveWizard::OnOK()
{
    // Enter in a field is not Finish: the page's own controls take it.
}

// Copies the page's working element into the loaded project document, checks it there and then
// writes the whole document to the project file. Without a document there is no element to copy
// to, and the method returns false without a message.
bool CDlgMakeHybArchiveWizard::SaveUpdateInfo()
{
    lumide::build::BuildHost& build = m_host.Build();
    const TemplateRequest project = m_host.TemplateProject();
    xmlNode* root = project.projectDoc != nullptr ? xmlDocGetRootElement(project.projectDoc) : nullptr;
    xmlNode* update = EnsureUpdateElement(root);
    if (update == nullptr)
        return false;
    // The empty path is tested first, so nothing is copied when there is no file to write to.
    if (project.projectFile.empty() || CopyUpdateTo(update, m_update.Update()) != 1) {
        (void)ShowPage(1);
        (void)build.MessageBox(lumide::build::BoxKind::Error, "Error", SaveFailedMessage(project.projectFile));
        return false;
    }
    // The check reads the copied element, so when it refuses, the loaded document already holds
    // the new information while the file on disk is untouched.
    if (CheckResourceFiles(update) == 0) {
        (void)ShowPage(1);
        (void)build.MessageBox(lumide::build::BoxKind::Warning, "Warning", kResourceFileWarning);
        return false;
    }
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(project.projectDoc, &text, &size, "UTF-8", 1);
    // The dump carries no byte order mark of its own, so the three UTF-8 bytes go in front: a dump
    // of 1000 bytes makes a file of 1003. The dump's buffer belongs to the caller and is released
    // with xmlFree once copied.
    std::string bytes = "\xEF\xBB\xBF";
    if (text != nullptr)
        bytes.append(reinterpret_cast<const char*>(text), size_t(size));
    xmlFree(text);
    if (size > 0 && CTiFile::ReplaceFile(project.projectFile.c_str(), bytes.data(), bytes.size()) != 0) {
        (void)build.MessageBox(lumide::build::BoxKind::Error, "Error", SaveFailedMessage(project.projectFile));
        return false;
    }
    m_host.RefreshProjectStatus();
    return true;
}

// The update information is saved before any archive is built, and stays
// saved when a build fails.
void CDlgMakeHybArchiveWizard::OnFinish()
{
    // Readiness is tested first, so an incomplete file page never leads to a write of the project
    // file.
    if (m_files.CheckReady() != -1 || !SaveUpdateInfo())
        return;
    if (m_files.MakeArchives(kBuild) == kArchivesDone) {
        EndDialog(IDOK);
        return;
    }
    // The fields and the archive list that a failed build points to are on the file page, so that
    // page is brought back.
    if (m_page == 1)
        (void)ShowPage(0);
}
