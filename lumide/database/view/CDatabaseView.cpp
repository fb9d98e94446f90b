// The database view (CDatabaseView.h).
#include "lumide/database/view/CDatabaseView.h"

#include "lumide/core/NoSite.h"
#include "lumide/core/ViewHost.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/view/DatabaseViewSite.h"
#include "lumide/resources/DatabaseViewResources.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "platform/window/MessageBox.h"

#include <algorithm>

using namespace lumide::database;

namespace {

constexpr int kTreePercent = 30;
constexpr int kTitleHeight = 20;
constexpr int kPanelIndent = 6;
constexpr int kButtonWidth = 70;

std::string Utf8(const Cy_XString& text) { return text.GetString() != nullptr ? text.GetString() : ""; }

}  // namespace

LUM_IMPLEMENT_DYNCREATE(CDatabaseView, CQDMDIView)
LUM_BEGIN_MESSAGE_MAP(CDatabaseView, CQDMDIView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_DESTROY()
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_MESSAGE(WM_SPLITBAR_MOVED, OnSplitMoved)
LUM_END_MESSAGE_MAP()

CDatabaseView::CDatabaseView()
{
    lumide::RegisterDatabaseViewResources();
}

CDatabaseView::~CDatabaseView() = default;

DatabaseViewSite& CDatabaseView::Site() const
{
    DatabaseViewSite* site = GetViewHost().DatabaseViews();
    return site != nullptr ? *site : lumide::NoSite<DatabaseViewSite>();
}

// ---- opening ----

void CDatabaseView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDMDIView::InitialiseView(args);
    InitControls();
    if (args.object != nullptr) {
        OpenDatabase(args.object->GetObject(), args.object->GetName() ? args.object->GetName() : "", args.item);
        SetTitleText(m_databaseName);
    }
}

void CDatabaseView::ShowAgain(const QDViewOpenArgs& args)
{
    CQDMDIView::ShowAgain(args);
    if (args.object != nullptr)
        OpenDatabase(args.object->GetObject(), args.object->GetName() ? args.object->GetName() : "", args.item);
}

void CDatabaseView::OpenDatabase(Cy_Object* connection, const std::string& name, HTREEITEM owner)
{
    if (!m_runner)
        m_runner = std::make_unique<CQDDbRunner>(Site().Output());
    if (connection != nullptr)
        m_databaseName = name;
    m_runner->OpenDatabase(connection, m_databaseName);
    m_tree.Fill(m_runner->Tree());
    if (owner != nullptr)
        m_owner = owner;
    if (connection != nullptr && m_owner != nullptr)
        Site().RefreshConnectionItem(m_owner, connection);
}

void CDatabaseView::UpdateTitle(const std::string& name)
{
    m_databaseName = name;
    SetTitleText(UpdatedTitle(GetTitleText().ToUtf8(), name));
}

// ---- windows and layout ----

void CDatabaseView::InitControls()
{
    if (m_tree.GetSafeHwnd() != nullptr || GetSafeHwnd() == nullptr)
        return;
    const CRect none(0, 0, 0, 0);
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                      TVS_SHOWSELALWAYS,
                  none, this, kTreeId);
    if (CImageList* images = Site().TreeImages())
        m_tree.SetImageList(images, TVSIL_NORMAL);
    m_placeholder.Create(u"", WS_CHILD, none, this, kPlaceholderId);
    m_title.Create(u"", WS_CHILD | WS_VISIBLE | SS_LEFT, none, this, kTitleId);
    m_line.Create(u"", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, none, this, kLineId);
    m_create.Create(u"Create", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, none, this, kCmdCreateButton);
    m_drop.Create(u"Drop", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, none, this, kCmdDropButton);
    if (!m_runner)
        m_runner = std::make_unique<CQDDbRunner>(Site().Output());
    m_grid = std::make_unique<CBarQueryResult>(m_runner.get(), this);
    m_grid->Create(CBarQueryResult::kTemplateId, this);
    DatabaseViewSite& site = Site();
    m_grid->SetConfirm([&site](const std::string& question) {
        return site.Ask(question, "Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES;
    });
    m_grid->ShowWindow(SW_SHOW);
    m_viewEditor = std::make_unique<CDlgViewEdit>(this);
    m_viewEditor->Create(CDlgViewEdit::kTemplateId, this);
    m_viewEditor->SetActions(
        [this](const std::string& sql) { return RunBuilt(sql); },
        [&site](const std::string& text) { (void)site.Ask(text, "Warning", MB_OK | MB_ICONEXCLAMATION); });
    m_viewEditor->ShowWindow(SW_HIDE);
    m_triggerEditor = std::make_unique<CDlgTriggerEdit>(this);
    m_triggerEditor->Create(CDlgTriggerEdit::kTemplateId, this);
    m_triggerEditor->SetActions(
        [this](const std::string& sql) { return RunBuilt(sql); },
        [&site](const std::string& text) { (void)site.Ask(text, "Warning", MB_OK | MB_ICONEXCLAMATION); },
        [this] { return SchemaNames(); }, [this] { return GetConnection(); },
        [&site](const std::string& line) { site.Output().AddLine(kLineError, line); });
    m_triggerEditor->ShowWindow(SW_HIDE);
    auto outputLine = [&site](int kind) {
        return [&site, kind](const std::string& line) { site.Output().AddLine(kind, line); };
    };
    m_tableEditor = std::make_unique<CDlgTableEdit>(this);
    m_tableEditor->Create(CDlgTableEdit::kTemplateId, this);
    m_tableEditor->SetActions(
        [this](const std::string& sql, bool isQuery) { return RunBuilt(sql, isQuery); },
        [&site](const std::string& text) { (void)site.Ask(text, "Warning", MB_OK | MB_ICONEXCLAMATION); },
        [this] { return GetConnection(); }, outputLine(kLinePlain));
    m_tableEditor->ShowWindow(SW_HIDE);
    m_indexEditor = std::make_unique<CDlgIndexEdit>(this);
    m_indexEditor->Create(CDlgIndexEdit::kTemplateId, this);
    m_indexEditor->SetActions(
        [this](const std::string& sql) { return RunBuilt(sql); },
        [&site](const std::string& text) { (void)site.Ask(text, "Warning", MB_OK | MB_ICONEXCLAMATION); },
        [this] { return GetConnection(); }, outputLine(kLineError), outputLine(kLinePlain));
    m_indexEditor->ShowWindow(SW_HIDE);
    m_split.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSplitWidth, 0), this, kSplitId);
    m_split.SetPanes(&m_tree, &m_placeholder);
    m_panel = 4;
    LayOut();
}

int CDatabaseView::TreeWidth() const
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width() * kTreePercent / 100 + m_splitOffset;
    return std::max(0, std::min(width, client.Width() - kSplitWidth));
}

void CDatabaseView::LayOut()
{
    if (GetSafeHwnd() == nullptr || m_tree.GetSafeHwnd() == nullptr || !m_indexEditor)
        return;
    CRect client;
    GetClientRect(&client);
    const int treeWidth = TreeWidth();
    const int right = treeWidth + kSplitWidth;
    const int rightWidth = std::max(0, client.Width() - right);
    const int treeHeight = std::max(0, client.Height() - kButtonRow);
    m_tree.MoveWindow(0, 0, treeWidth, treeHeight);
    m_split.MoveWindow(treeWidth, 0, kSplitWidth, client.Height());
    m_create.MoveWindow(3, treeHeight + 3, kButtonWidth, kButtonRow - 6);
    m_drop.MoveWindow(6 + kButtonWidth, treeHeight + 3, kButtonWidth, kButtonRow - 6);
    m_title.MoveWindow(right + kPanelIndent, 2, std::max(0, rightWidth - kPanelIndent), kTitleHeight - 4);
    m_line.MoveWindow(right + kPanelIndent + 1, kTitleHeight, std::max(0, rightWidth - kPanelIndent - 1), 2);
    const int panelTop = kTitleHeight + 3;
    m_placeholder.MoveWindow(right, panelTop, rightWidth, std::max(0, client.Height() - panelTop));
    for (CWnd* panel : Panels())
        panel->MoveWindow(right + kPanelIndent, panelTop, std::max(0, rightWidth - kPanelIndent),
                          std::max(0, client.Height() - panelTop));
    // Each side keeps at least its margin.
    m_split.SetPanesLimit(kSplitMargin, std::max(kSplitMargin, client.Width() - kSplitMargin));
}

void CDatabaseView::OnSize(UINT type, int cx, int cy)
{
    CQDMDIView::OnSize(type, cx, cy);
    LayOut();
}

void CDatabaseView::MoveSplit(int dx)
{
    CRect client;
    GetClientRect(&client);
    const int base = client.Width() * kTreePercent / 100;
    const int lower = kSplitMargin;
    const int upper = std::max(lower, client.Width() - kSplitMargin - kSplitWidth);
    const int width = std::clamp(base + m_splitOffset + dx, lower, upper);
    m_splitOffset = width - base;
    LayOut();
    Invalidate();
}

LRESULT CDatabaseView::OnSplitMoved(WPARAM bar, LPARAM lParam)
{
    if (reinterpret_cast<HWND>(bar) != m_split.GetSafeHwnd())
        return 0;
    const int distance = LOWORD(lParam);
    MoveSplit(HIWORD(lParam) == 0 ? -distance : distance);
    return 0;
}

void CDatabaseView::OnDestroy()
{
    if (m_runner)
        m_runner->OpenDatabase(nullptr, "");
    CQDMDIView::OnDestroy();
}

// ---- title and panels ----

CString CDatabaseView::GetTitleText() const
{
    CString text;
    if (m_title.GetSafeHwnd() != nullptr)
        m_title.GetWindowText(text);
    return text;
}

void CDatabaseView::SetTitleText(const std::string& text)
{
    if (m_title.GetSafeHwnd() != nullptr)
        m_title.SetWindowText(CString::FromUtf8(text));
}

std::vector<CWnd*> CDatabaseView::Panels() const
{
    return {m_tableEditor.get(), m_indexEditor.get(), m_triggerEditor.get(), m_viewEditor.get(), m_grid.get()};
}

void CDatabaseView::ShowPanel(int panel, const std::string& title)
{
    m_panel = panel;
    const std::vector<CWnd*> panels = Panels();
    for (size_t i = 0; i < panels.size(); ++i)
        panels[i]->ShowWindow(int(i) == panel ? SW_SHOW : SW_HIDE);
    SetTitleText(title + " - " + m_databaseName);
}

void CDatabaseView::ShowGrid()
{
    m_grid->ShowContent(m_runner->Grid());
    ShowPanel(4, "");
    SetTitleText(m_runner->Title());
}

// ---- commands ----

int CDatabaseView::RunBuilt(const std::string& sql, bool isQuery)
{
    const int run = m_runner->ExecuteBuilt(sql, isQuery);
    if (run == 0)
        m_tree.Fill(m_runner->Tree());
    return run;
}

std::vector<std::string> CDatabaseView::SchemaNames() const
{
    std::vector<std::string> names;
    if (!m_runner)
        return names;
    for (const DbTreeItem& group : m_runner->Tree().children)
        if (group.type == kItemTables || group.type == kItemViews)
            for (const DbTreeItem& item : group.children)
                names.push_back(item.text);
    std::sort(names.begin(), names.end());
    return names;
}

void CDatabaseView::OpenTreeItem(HTREEITEM item)
{
    if (item == nullptr || !m_runner)
        return;
    const int type = m_tree.GetItemType(item);
    const std::string text = Utf8(m_tree.GetItemText(item));
    if (type == kItemDatabase) {
        OpenDatabase(m_runner->GetConnection(), m_databaseName, nullptr);
    } else if (type == kItemTable || type == kItemView) {
        BeginWaitCursor();
        const int run = type == kItemTable ? m_runner->EditTable(text) : m_runner->ShowView(text);
        EndWaitCursor();
        if (run == 0)
            ShowGrid();
    }
}

void CDatabaseView::Drop()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    if (item == nullptr || !m_runner)
        return;
    const int type = m_tree.GetItemType(item);
    if (type != kItemTable && type != kItemIndex && type != kItemTrigger && type != kItemView)
        return;
    DatabaseViewSite& site = Site();
    // The runner asks with its question text.
    (void)m_runner->Drop(type, Utf8(m_tree.GetItemText(item)), [&site](const std::string& question) {
        return site.Ask(question, "Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES;
    });
    m_tree.Fill(m_runner->Tree());
}

void CDatabaseView::RunCommand(UINT id)
{
    HTREEITEM item = m_tree.GetSafeHwnd() != nullptr ? m_tree.GetSelectedItem() : nullptr;
    const int type = item != nullptr ? m_tree.GetItemType(item) : 0;
    switch (id) {
    case kCmdCreateButton: {
        CPoint at;
        ::GetCursorPos(&at);
        if (const unsigned chosen = Site().TrackMenu(CreateButtonMenu(), at.x, at.y))
            RunCommand(chosen);
        break;
    }
    case kCmdDropButton:
    case kCmdDeleteTable:
    case kCmdDeleteIndex:
    case kCmdDeleteTrigger:
    case kCmdDeleteView:
        Drop();
        break;
    case kCmdEditData:
        if (type == kItemTable)
            OpenTreeItem(item);
        break;
    case kCmdCreateTable:
        ShowPanel(0, "Create Table");
        m_tableEditor->NewTable();
        break;
    case kCmdEditTable:
    case kCmdRename:
    case kCmdAddColumn: {
        if (type != kItemTable)
            break;
        const std::string table = Utf8(m_tree.GetItemText(item));
        if (id == kCmdEditTable) {
            ShowPanel(0, "Show Info");
            m_tableEditor->ShowTableInfo(table);
        } else if (id == kCmdRename) {
            ShowPanel(0, "Rename");
            m_tableEditor->RenameTable(table);
        } else {
            ShowPanel(0, "Add Column");
            m_tableEditor->AddColumn(table);
        }
        break;
    }
    case kCmdCreateIndex:
        ShowPanel(1, "Create Index");
        m_indexEditor->ResetEditor(true);
        break;
    case kCmdEditIndex: {
        if (type != kItemIndex)
            break;
        HTREEITEM table = m_tree.GetParentItem(item);
        while (table != nullptr && m_tree.GetItemType(table) != kItemTable)
            table = m_tree.GetParentItem(table);
        ShowPanel(1, "Show Info");
        m_indexEditor->ResetEditor(false);
        if (table != nullptr)
            m_indexEditor->ShowIndexInfo(Utf8(m_tree.GetItemText(table)), Utf8(m_tree.GetItemText(item)));
        break;
    }
    case kCmdCreateTrigger:
        ShowPanel(2, "Create Trigger");
        m_triggerEditor->ResetEditor(true);
        break;
    case kCmdEditTrigger: {
        if (type != kItemTrigger)
            break;
        // The trigger's table: its nearest table ancestor.
        HTREEITEM table = m_tree.GetParentItem(item);
        while (table != nullptr && m_tree.GetItemType(table) != kItemTable)
            table = m_tree.GetParentItem(table);
        ShowPanel(2, "Show Info");
        m_triggerEditor->ResetEditor(false);
        if (table != nullptr)
            m_triggerEditor->ShowTriggerInfo(Utf8(m_tree.GetItemText(table)), Utf8(m_tree.GetItemText(item)));
        break;
    }
    case kCmdCreateView:
        ShowPanel(3, "Create View");
        m_viewEditor->ResetEditor(true);
        break;
    case kCmdEditView:
        if (type != kItemView)
            break;
        ShowPanel(3, "Show Info");
        m_viewEditor->ResetEditor(false);
        m_viewEditor->ShowViewInfo(Utf8(m_tree.GetItemText(item)), m_runner->GetConnection());
        break;
    case kCmdRefresh:
        if (m_runner)
            OpenDatabase(m_runner->GetConnection(), m_databaseName, nullptr);
        break;
    default:
        break;
    }
}

bool CDatabaseView::IsCommandEnabled(UINT id) const
{
    HTREEITEM item = m_tree.GetSafeHwnd() != nullptr ? m_tree.GetSelectedItem() : nullptr;
    const int type = item != nullptr ? m_tree.GetItemType(item) : 0;
    switch (id) {
    case kCmdCreateTable:
    case kCmdCreateIndex:
    case kCmdCreateTrigger:
    case kCmdCreateView:
    case kCmdRefresh: return true;
    case kCmdEditTable:
    case kCmdEditData:
    case kCmdDeleteTable:
    case kCmdAddColumn:
    case kCmdRename: return type == kItemTable;
    case kCmdEditIndex:
    case kCmdDeleteIndex: return type == kItemIndex;
    case kCmdEditTrigger:
    case kCmdDeleteTrigger: return type == kItemTrigger;
    case kCmdEditView:
    case kCmdDeleteView: return type == kItemView;
    default: return false;
    }
}

BOOL CDatabaseView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    static constexpr UINT kCommands[] = {kCmdCreateTable, kCmdCreateIndex, kCmdCreateTrigger, kCmdCreateView,
                                         kCmdEditTable,   kCmdEditIndex,   kCmdEditTrigger,   kCmdEditView,
                                         kCmdEditData,    kCmdDeleteTable, kCmdDeleteIndex,   kCmdDeleteTrigger,
                                         kCmdDeleteView,  kCmdRefresh,     kCmdAddColumn,     kCmdRename};
    if (pHandlerInfo == nullptr && std::find(std::begin(kCommands), std::end(kCommands), nID) != std::end(kCommands)) {
        if (nCode == CN_UPDATE_COMMAND_UI) {
            if (pExtra != nullptr)
                static_cast<CCmdUI*>(pExtra)->Enable(IsCommandEnabled(nID));
            return TRUE;
        }
        if (nCode == CN_COMMAND && IsCommandEnabled(nID)) {
            RunCommand(nID);
            return TRUE;
        }
    }
    return CQDMDIView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CDatabaseView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == kCmdCreateButton || id == kCmdDropButton || (id >= kCmdCreateTable && id <= kCmdRename)) {
        RunCommand(id);
        return TRUE;
    }
    return CQDMDIView::OnCommand(wParam, lParam);
}

BOOL CDatabaseView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == kTreeId && header->code == NM_DBLCLK) {
        // Only a double click on the caret item's label counts.
        CPoint at;
        ::GetCursorPos(&at);
        m_tree.ScreenToClient(&at);
        UINT flags = 0;
        HTREEITEM hit = m_tree.HitTest(at, &flags);
        if (hit != nullptr && hit == m_tree.GetSelectedItem() && (flags & TVHT_ONITEMLABEL) != 0)
            OpenTreeItem(hit);
        *result = -1;
        return TRUE;
    }
    return CQDMDIView::OnNotify(wParam, lParam, result);
}

void CDatabaseView::OnContextMenu(CWnd* window, CPoint point)
{
    if (window == nullptr || window->GetSafeHwnd() != m_tree.GetSafeHwnd())
        return;
    ShowContextMenu(point);
}

void CDatabaseView::ShowContextMenu(CPoint screen)
{
    HTREEITEM caret = m_tree.GetSelectedItem();
    if (caret == nullptr)
        return;
    CPoint at = screen;
    m_tree.ScreenToClient(&at);
    UINT flags = 0;
    const bool onLabel = m_tree.HitTest(at, &flags) == caret && (flags & TVHT_ONITEMLABEL) != 0;
    const int type = onLabel ? m_tree.GetItemType(caret) : 0;
    const auto menu = TreeContextMenu(type, Utf8(m_tree.GetItemText(caret)));
    if (const unsigned chosen = Site().TrackMenu(menu, screen.x, screen.y))
        RunCommand(chosen);
}
