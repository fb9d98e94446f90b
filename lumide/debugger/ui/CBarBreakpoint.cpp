// The breakpoints pane (CBarBreakpoint.h) and its table.
#include "lumide/debugger/ui/CBarBreakpoint.h"

#include "lumide/debugger/core/BreakpointStore.h"
#include "lumide/debugger/core/CQDDebugCtrl.h"
#include "lumide/options/ConfigXml.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/object/CCmdUI.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace lumide::debugger {
namespace {

// Keeps a project's breakpoints in step between the pane's rows, their XML elements and the
// markers of open editors, and passes changes to the controller while debugging. Commands, editor
// toggles and tick boxes work through InsertRow, DeleteRow and SetRowEnabled, which carry a change
// on to the other places. Each row holds a raw pointer to its element, so an element has to
// outlive its row. Rows and elements count lines from 1, editor calls from 0, hence the "line - 1"
// throughout. GoToSource opens a file and can mark the current line, which ClearCurrentLineMarker
// takes away again.
constexpr const char* kNotInProject = "File is not exist. Cannot open.\n\"%s\"";
constexpr const char* kAdlSourceOpen = "Cannot open file. ADL source editor opened.\n\"%s\"";
constexpr uint32_t kIconError = 16;

DialogTemplate BreakpointPaneTemplate()
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 300;
    t.cy = 100;
    t.items.push_back({u"SysListView32", kIdBreakpointList, u"", 0, 0, 300, 100,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, 0});
    return t;
}

std::string Format(const char* pattern, const std::string& value)
{
    std::string text(pattern);
    const size_t at = text.find("%s");
    // Replaces just the first "%s" and does not read the value as a pattern, so a percent sign in
    // a path stays as it is.
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for the negative values that
    // bytes of non-ASCII text can have as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string Attr(_xmlNode* node, const char* name)
{
    const char* value = AttrText(node, name);
    // A missing attribute may come as null, from which a std::string must not be built.
    return value ? value : "";
}

void SetAttr(_xmlNode* node, const char* name, const std::string& value)
{
    xmlSetProp(node, BAD_CAST name, BAD_CAST value.c_str());
}

bool IsEnabled(_xmlNode* node)
{
    // Anything but the exact text "false" counts as enabled, a missing attribute included.
    return Attr(node, "enable") != "false";
}

// The editor's lines (1-based) that carry a breakpoint marker, in order.
std::vector<int> MarkedLines(CLumcodeedit& editor)
{
    std::vector<int> lines;
    const int count = editor.GetLineCount();
    for (int line = 0; line < count; ++line)
        if (editor.HasBreakpoint(line))
            lines.push_back(line + 1);
    return lines;
}

} // namespace

void RegisterBreakpointPane()
{
    static std::once_flag once;
    // Every pane's constructor calls this function; call_once keeps the registration to one per
    // process.
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdBreakpointPane, BreakpointPaneTemplate());
    });
}

LUM_IMPLEMENT_DYNAMIC(CBarBreakpoint, CQDPane)

LUM_BEGIN_MESSAGE_MAP(CBarBreakpoint, CQDPane)
    LUM_ON_MESSAGE(WM_CHECKLIST_CHANGED, OnCheckChanged)
LUM_END_MESSAGE_MAP()

CBarBreakpoint::CBarBreakpoint(BreakpointPaneSite& site, CWnd* parent)
    : CQDPane(kIdBreakpointPane, parent)
    , m_site(site)
{
    RegisterBreakpointPane();
}

CBarBreakpoint::~CBarBreakpoint() = default;

void CBarBreakpoint::DoDataExchange(CDataExchange* pDX)
{
    CQDPane::DoDataExchange(pDX);
    DDX_Control(pDX, kIdBreakpointList, m_list);
}

BOOL CBarBreakpoint::OnInitDialog()
{
    CQDPane::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InitControl(TRUE);
    if (CImageList* images = m_site.RowImages())
        m_list.SetImageList(images, LVSIL_SMALL);
    m_list.InsertColumn(0, u"Filename", LVCFMT_LEFT, 450);
    m_list.InsertColumn(1, u"Line", LVCFMT_LEFT, 80);
    m_list.SetUseCheckAllButton();
    SetResize(kIdBreakpointList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    // The root has to be set before Reload, which reaches the project's element through it, and
    // the columns have to exist before Reload fills in rows.
    m_root = m_site.BreakpointsRoot();
    Reload();
    return TRUE;
}

bool CBarBreakpoint::IsDebugging()
{
    CQDDebugCtrl* controller = m_site.Controller();
    return controller != nullptr && controller->IsDebugging();
}

_xmlNode* CBarBreakpoint::GetProjectNode(int create)
{
    // The element is kept until ResetProject. A null result is not kept, so a lookup without
    // create that finds nothing does not stop a later call with create 1 from adding the element.
    if (m_project == nullptr) {
        BreakpointStore store(m_root, m_site.ProjectFolder());
        m_project = store.GetProjectNode(create == 1);
    }
    return m_project;
}

int CBarBreakpoint::Reload()
{
    // Clears the rows before any early return, so a closed or unknown project leaves an empty
    // list. The result is 1 once the project's element is found, even if it holds no breakpoints.
    if (m_list.GetSafeHwnd())
        m_list.DeleteAllItems();
    if (m_site.ProjectFolder().empty())
        return 0;
    _xmlNode* project = GetProjectNode(0);
    if (project == nullptr)
        return 0;
    for (_xmlNode* child = project->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && NameIsNoCase(child, "Breakpoint"))
            InsertRow(child, -1);
    return 1;
}

void CBarBreakpoint::ResetProject()
{
    // The kept element belongs to the former project; without this reset, Reload would list that
    // project's breakpoints again.
    m_project = nullptr;
    Reload();
}

std::string CBarBreakpoint::RowFile(int row)
{
    return m_list.GetItemText(row, 0).ToUtf8();
}

int CBarBreakpoint::RowLine(int row)
{
    return std::atoi(m_list.GetItemText(row, 1).ToUtf8().c_str());
}

int CBarBreakpoint::FindRow(const std::string& file, int line)
{
    const std::string text = std::to_string(line);
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (SameNoCase(RowFile(row), file) && m_list.GetItemText(row, 1).ToUtf8() == text)
            return row;
    return -1;
}

void CBarBreakpoint::SetRowIcon(int row, bool enabled)
{
    m_list.SetItem(row, 0, LVIF_IMAGE, nullptr, enabled ? kIconBreakpoint : kIconBreakpointDisabled, 0, 0, 0);
    // While the flag is set, OnCheckChanged ignores tick messages. Without it, a tick set by code
    // would be taken for the user's and lead back into SetRowEnabled.
    m_settingCheck = true;
    m_list.SetCheck(row, enabled ? TRUE : FALSE);
    m_settingCheck = false;
}

void CBarBreakpoint::AddBreakpointNode(const std::string& file, int line, bool enable)
{
    _xmlNode* project = GetProjectNode(1);
    if (project == nullptr)
        return;
    // The new element belongs to the tree under the project's element; the row made below just
    // points to it.
    _xmlNode* element = xmlNewChild(project, nullptr, BAD_CAST "Breakpoint", nullptr);
    SetAttr(element, "filename", file);
    SetAttr(element, "line", std::to_string(line));
    SetAttr(element, "enable", enable ? "true" : "false");
    InsertRow(element, -1);
}

void CBarBreakpoint::InsertRow(_xmlNode* element, int index)
{
    // Before the list window exists, a new element simply stays in the tree, and the Reload in
    // OnInitDialog makes its row.
    if (element == nullptr || !m_list.GetSafeHwnd())
        return;
    const std::string file = Attr(element, "filename");
    const std::string line = Attr(element, "line");
    const bool enabled = IsEnabled(element);
    // A negative index appends the row at the end.
    const int row = m_list.InsertItem(index < 0 ? m_list.GetItemCount() : index, CString::FromUtf8(file),
                                      enabled ? kIconBreakpoint : kIconBreakpointDisabled);
    m_list.SetItemText(row, 1, CString::FromUtf8(line));
    // DeleteRow and the editor sync get back to the element through this pointer, without
    // searching the tree.
    m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(element));
    SetRowIcon(row, enabled);
    m_list.RefreshState();
    // A disabled breakpoint stays the pane's until it is enabled.
    if (enabled && IsDebugging())
        m_site.Controller()->AddBreakpoint(file, std::atoi(line.c_str()));
}

void CBarBreakpoint::DeleteRow(int row, bool updateEditor)
{
    // Also takes the -1 of a failed FindRow, so DeleteBreakpoint does nothing for a breakpoint
    // that is not listed.
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    // File and line are copied now because the editor and the controller are told by these values,
    // and the row is deleted further down.
    const std::string file = RowFile(row);
    const int line = RowLine(row);
    if (updateEditor)
        if (CLumcodeedit* editor = m_site.OpenEditorOf(file))
            editor->RemoveBreakpoint(line - 1);
    if (IsDebugging())
        m_site.Controller()->DeleteBreakpoints(file, line);
    auto* element = reinterpret_cast<_xmlNode*>(m_list.GetItemData(row));
    m_list.DeleteItem(row);
    if (element != nullptr) {
        // xmlFreeNode does not detach a node, so without the unlink the project's child list would
        // still point at freed memory. The row that held the pointer is already gone by then.
        xmlUnlinkNode(element);
        xmlFreeNode(element);
    }
    m_list.RefreshState();
}

void CBarBreakpoint::DeleteBreakpoint(const std::string& file, int line, bool updateEditor)
{
    DeleteRow(FindRow(file, line), updateEditor);
}

void CBarBreakpoint::SetRowEnabled(int row, int enable)
{
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    auto* element = reinterpret_cast<_xmlNode*>(m_list.GetItemData(row));
    // The element is written first, then the row, the open editor and, during a debug run, the
    // controller. All of them get the same state, whatever it was before.
    if (element != nullptr)
        SetAttr(element, "enable", enable ? "true" : "false");
    SetRowIcon(row, enable != 0);
    m_list.RefreshState();
    const std::string file = RowFile(row);
    const int line = RowLine(row);
    if (CLumcodeedit* editor = m_site.OpenEditorOf(file))
        editor->EnableBreakpoint(line - 1, enable ? TRUE : FALSE);
    if (IsDebugging())
        m_site.Controller()->EnableBreakpoint(file, line, enable ? 1 : 0);
}

void CBarBreakpoint::ToggleFromEditor()
{
    std::string path;
    bool focused = false;
    CLumcodeedit* editor = m_site.ActiveScriptEditor(path, focused);
    if (editor == nullptr || path.empty())
        return;
    const int line = editor->GetCurrentLineNumber();
    if (editor->HasBreakpoint(line - 1)) {
        const int row = FindRow(path, line);
        if (row < 0)
            AddBreakpointNode(path, line, true);
        else
            SetRowEnabled(row, 1);
    } else {
        DeleteBreakpoint(path, line, true);
    }
}

// F9 and the menu's toggle: the caret line's marker first, the list after
// it. The editor has no key of its own for it.
bool CBarBreakpoint::ToggleAtCaret()
{
    std::string path;
    bool focused = false;
    CLumcodeedit* editor = m_site.ActiveScriptEditor(path, focused);
    // Without a project folder no marker is set, as there would be no project element to hold the
    // breakpoint.
    if (editor == nullptr || m_site.ProjectFolder().empty())
        return false;
    // The marker has to change before ToggleFromEditor runs, since that method reads the new
    // marker state to choose between adding and deleting.
    editor->ToggleBreakpoint(editor->GetCurrentLineNumber() - 1);
    ToggleFromEditor();
    return true;
}

void CBarBreakpoint::RemoveBreakpoint(const Cy_XString& path, int line)
{
    // The editor is left untouched (false); the row, its element and the controller's breakpoint
    // go.
    if (path.GetString() != nullptr)
        DeleteBreakpoint(path.GetString(), line, false);
}

// Ctrl+F9: the caret line's breakpoint between its two forms.
void CBarBreakpoint::SwitchEnabledAtCaret()
{
    std::string path;
    bool focused = false;
    CLumcodeedit* editor = m_site.ActiveScriptEditor(path, focused);
    if (editor == nullptr)
        return;
    const int line = editor->GetCurrentLineNumber();
    const int row = FindRow(path, line);
    // Needs both a marker and a row; a line with just one of them is left as it is.
    if (!editor->HasBreakpoint(line - 1) || row < 0)
        return;
    // The state comes from the marker, not the row: a disabled marker leads to enabling, any other
    // to disabling.
    SetRowEnabled(row, editor->HasMarker(line - 1, codeedit::kMarkerBreakpointDisabled) ? 1 : 0);
}

void CBarBreakpoint::ApplyBreakpoints(const std::string& file, CLumcodeedit& editor)
{
    // Every line is cleared first, so markers that the store does not list are gone before the
    // stored ones are added. The line count also goes to the store as a limit for its lookup.
    const int count = editor.GetLineCount();
    for (int line = 0; line < count; ++line)
        editor.RemoveBreakpoint(line);
    BreakpointStore store(m_root, m_site.ProjectFolder());
    for (const BreakpointMarker& marker : store.MarkersFor(file, count))
        editor.AddBreakpoint(marker.line - 1, marker.enabled ? TRUE : FALSE);
}

void CBarBreakpoint::UpdateContents(const std::string& file, CLumcodeedit& editor)
{
    // Runs before the early return, so the error line is cleared even when the pane lists no
    // breakpoints.
    editor.ClearErrorLine();
    if (m_list.GetItemCount() == 0)
        return;
    // An editor without markers means that the file has no breakpoints left, so its rows and
    // elements are removed instead of being given new lines.
    if (!editor.HasAnyBreakpoint()) {
        RemoveFileBreakpoints(file);
        return;
    }
    BreakpointStore store(m_root, m_site.ProjectFolder());
    store.UpdateContents(file, MarkedLines(editor));
    // The store has the editor's current marker lines by now; the line column is read again from
    // the elements so that the later lookups by FindRow use the updated numbers.
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (auto* element = reinterpret_cast<_xmlNode*>(m_list.GetItemData(row)))
            m_list.SetItemText(row, 1, CString::FromUtf8(Attr(element, "line")));
}

void CBarBreakpoint::MarkBreakpoints(const Cy_XString& path, CLumcodeedit& editor)
{
    if (editor.GetSafeHwnd() && path.GetString() != nullptr)
        ApplyBreakpoints(path.GetString(), editor);
}

void CBarBreakpoint::UpdateContents(const Cy_XString& path, CLumcodeedit* editor)
{
    if (editor != nullptr && editor->GetSafeHwnd() && path.GetString() != nullptr)
        UpdateContents(std::string(path.GetString()), *editor);
}

void CBarBreakpoint::RemoveFileBreakpoints(const std::string& file)
{
    // Runs from the last row up because DeleteRow moves the rows below it: going forward, the row
    // after a deleted one would be skipped.
    for (int row = m_list.GetItemCount() - 1; row >= 0; --row)
        if (SameNoCase(RowFile(row), file))
            DeleteRow(row, false);
}

int CBarBreakpoint::IsBreakpointEnabled(const std::string& fileOrUrl, int line)
{
    const int row = FindRow(UrlToLocalPath(fileOrUrl), line);
    if (row < 0)
        return 0;
    auto* element = reinterpret_cast<_xmlNode*>(m_list.GetItemData(row));
    return element != nullptr && IsEnabled(element) ? 1 : 0;
}

int CBarBreakpoint::GoToSource(const std::string& fileOrUrl, int line, int markCurrent)
{
    std::string path = UrlToLocalPath(fileOrUrl);
    // A name with "::" is a service name and has to be resolved to a location first; one that
    // cannot be resolved ends the call with 0.
    if (path.find("::") != std::string::npos) {
        const std::string full = m_site.ResolveServiceName(path);
        if (full.empty())
            return 0;
        path = UrlToLocalPath(full);
    }
    if (path.empty())
        return 0;
    // Folds "." and ".." parts, so "/w/prj/form/../a.js" becomes "/w/prj/a.js" before it is used
    // to open the source and find its breakpoints.
    path = std::filesystem::path(path).lexically_normal().string();

    std::string extension = Lower(std::filesystem::path(path).extension().string());
    // extension() keeps the leading dot, so ".JFDL" is compared below as "jfdl". Just the last
    // suffix counts: "main.jfdl.js" is taken as "js".
    if (!extension.empty())
        extension.erase(0, 1);
    if (extension != "jfdl" && extension != "jjs" && extension != "js" && extension != "jadl")
        return 0;
    CLumcodeedit* editor = nullptr;
    // Two of the outcomes show the user a message, while Failed returns quietly.
    switch (m_site.OpenSource(path, editor)) {
    case SourceOpen::Opened:
        break;
    case SourceOpen::NotInProject:
        m_site.ShowErrorBox("Error", Format(kNotInProject, path), kIconError);
        return 0;
    case SourceOpen::AdlSourceOpen:
        m_site.ShowErrorBox("Error", Format(kAdlSourceOpen, path), kIconError);
        return 0;
    case SourceOpen::Failed:
        return 0;
    }
    if (editor == nullptr)
        return 0;
    // The stored breakpoints are put in on every visit, so an editor opened just now shows them
    // too.
    ApplyBreakpoints(path, *editor);
    editor->GotoLine(line - 1);
    editor->SetFocus();
    if (markCurrent == 1) {
        // An earlier current line marker in this editor is removed before the new one is set. File
        // and line are then remembered so that ClearCurrentLineMarker can find the marker later.
        if (editor->FindMarker(0, int(codeedit::MarkerMask(codeedit::kMarkerCurrentLine)), 1) >= 0)
            editor->SetCurrentLineMarker(-1);
        editor->SetCurrentLineMarker(line - 1);
        m_currentFile = path;
        m_currentLine = line;
    }
    return 1;
}

void CBarBreakpoint::ClearCurrentLineMarker()
{
    // A line below 0 means that no marker is remembered. Otherwise the position is forgotten below
    // even if no open editor is found for the file.
    if (m_currentLine < 0)
        return;
    if (CLumcodeedit* editor = m_site.OpenEditorOf(m_currentFile))
        editor->SetCurrentLineMarker(-1);
    m_currentFile.clear();
    m_currentLine = -1;
}

void CBarBreakpoint::SendAllBreakpoints()
{
    CQDDebugCtrl* controller = m_site.Controller();
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        // Disabled breakpoints are not sent; SetRowEnabled tells the controller when one is
        // enabled during the run.
        if (!m_list.GetCheck(row))
            continue;
        const std::string file = RowFile(row);
        const int line = RowLine(row);
        const std::string command = FormatBreakpointCommand(m_site.MapSite(), file, line, 1);
        // An empty command means that the line has no place in a generated script. The row is
        // reported and the loop goes on, so one bad file does not hold back the others.
        if (command.empty())
            m_site.AddDebugMessage(
                "Fail to set breakpoint (line " + std::to_string(line) + ") : \"" + file + "\"", 0);
        else if (controller != nullptr)
            controller->QueueCommand(command);
    }
}

bool CBarBreakpoint::IsCommandEnabled(UINT id)
{
    const int rows = m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
    const UINT selected = m_list.GetSafeHwnd() ? m_list.GetSelectedCount() : 0;
    switch (id) {
    case kCmdToggleBreakpointMenu: {
        std::string path;
        bool focused = false;
        // The menu's toggle also needs the editor to have the focus, while the two key commands
        // below are always enabled: their handlers do nothing when there is no fitting editor.
        return m_site.ActiveScriptEditor(path, focused) != nullptr && focused;
    }
    case kCmdToggleBreakpointKey:
    case kCmdEnableBreakpointKey:
        return true;
    case kCmdGoToBreakpointSource:
        return selected == 1;
    case kCmdDeleteBreakpoints:
    case kCmdEnableDisableBreakpoints:
        return selected >= 1;
    case kCmdDeleteAllBreakpoints:
    case kCmdEnableDisableAllBreakpoints:
        return rows > 0;
    default:
        return false;
    }
}

const char16_t* CBarBreakpoint::EnableAllCaption()
{
    // Follows the rule of the command in RunCommand: one unticked row makes it enable, and with
    // all rows ticked it disables.
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (!m_list.GetCheck(row))
            return u"&Enable/Disable All";
    return u"Disable All Breakpoints";
}

HMENU CBarBreakpoint::BuildContextMenu()
{
    // The caller gets the menu and has to destroy it, as OnNotify does after showing it.
    HMENU menu = ::CreatePopupMenu();
    if (menu == nullptr)
        return nullptr;
    ::AppendMenuW(menu, MF_STRING, kCmdGoToBreakpointSource, u"Go To So&urce");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, kCmdDeleteBreakpoints, u"&Delete");
    ::AppendMenuW(menu, MF_STRING, kCmdDeleteAllBreakpoints, u"Delete &All");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, kCmdEnableDisableBreakpoints, u"E&nable/Disable");
    ::AppendMenuW(menu, MF_STRING, kCmdEnableDisableAllBreakpoints, EnableAllCaption());
    return menu;
}

void CBarBreakpoint::RunCommand(UINT id)
{
    if (!m_list.GetSafeHwnd())
        return;
    std::vector<int> selected;
    // The selected rows are collected before anything changes, because deleting a row while
    // walking the selection would shift what is left of it.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        selected.push_back(row);
    switch (id) {
    case kCmdToggleBreakpointMenu:
    case kCmdToggleBreakpointKey:
        ToggleAtCaret();
        return;
    case kCmdEnableBreakpointKey:
        SwitchEnabledAtCaret();
        return;
    case kCmdGoToBreakpointSource:
        if (selected.size() == 1)
            GoToSource(RowFile(selected[0]), RowLine(selected[0]), 0);
        return;
    case kCmdDeleteBreakpoints:
        // Goes from the highest row down: with rows 2 and 5 selected, deleting 5 first leaves 2
        // where it was.
        for (auto row = selected.rbegin(); row != selected.rend(); ++row)
            DeleteRow(*row, true);
        return;
    case kCmdDeleteAllBreakpoints: {
        // Deletes row by row so that open editors and a running controller hear of each
        // breakpoint. One row goes in each pass, so the loop ends even with duplicates, where
        // FindRow picks the first match.
        while (m_list.GetItemCount() > 0) {
            const int last = m_list.GetItemCount() - 1;
            const int row = FindRow(RowFile(last), RowLine(last));
            DeleteRow(row >= 0 ? row : last, true);
        }
        m_list.DeleteAllItems();
        // Removes what is still below the project's element, such as text between elements, which
        // has no row. This comes after the rows are gone, since they pointed at children of this
        // element.
        if (_xmlNode* project = GetProjectNode(0)) {
            while (_xmlNode* child = project->children) {
                xmlUnlinkNode(child);
                xmlFreeNode(child);
            }
        }
        return;
    }
    case kCmdEnableDisableBreakpoints:
        // Each selected row is flipped by its own tick, so a mixed selection stays mixed.
        for (int row : selected)
            SetRowEnabled(row, m_list.GetCheck(row) ? 0 : 1);
        return;
    case kCmdEnableDisableAllBreakpoints: {
        // Decided over the whole list before any row changes, as the loop below alters the ticks
        // it depends on. Ticks on, off, on enable just the middle row; on, on disables both.
        bool anyUnticked = false;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            anyUnticked = anyUnticked || !m_list.GetCheck(row);
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            if (anyUnticked && !m_list.GetCheck(row))
                SetRowEnabled(row, 1);
            else if (!anyUnticked)
                SetRowEnabled(row, 0);
        }
        return;
    }
    default:
        return;
    }
}

BOOL CBarBreakpoint::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The range test relies on the pane's menu ids lying between these two constants; a new menu
    // command needs an id in that range to reach RunCommand.
    const bool own = nID == kCmdToggleBreakpointKey || nID == kCmdEnableBreakpointKey ||
                     (nID >= kCmdGoToBreakpointSource && nID <= kCmdToggleBreakpointMenu);
    if (own && nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr) {
        static_cast<CCmdUI*>(pExtra)->Enable(IsCommandEnabled(nID) ? TRUE : FALSE);
        return TRUE;
    }
    if (own && nCode == CN_COMMAND) {
        // With handler info given, the framework is just asking whether a handler exists, so the
        // command must not run, but the answer is still TRUE.
        if (pHandlerInfo == nullptr)
            RunCommand(nID);
        return TRUE;
    }
    return CQDPane::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CBarBreakpoint::OnCheckChanged(WPARAM wParam, LPARAM lParam)
{
    // lParam is the row and wParam its new tick. Ticks set by SetRowIcon are skipped, as the
    // method that set them has the change in hand.
    if (!m_settingCheck)
        SetRowEnabled(int(lParam), wParam ? 1 : 0);
    return 0;
}

BOOL CBarBreakpoint::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == UINT_PTR(kIdBreakpointList) && header->code == NM_DBLCLK) {
        const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        // The item is -1 for a double click outside the rows; it opens nothing but still counts as
        // handled.
        if (item->iItem >= 0)
            GoToSource(RowFile(item->iItem), RowLine(item->iItem), 0);
        *pResult = 0;
        return TRUE;
    }
    if (header != nullptr && header->idFrom == UINT_PTR(kIdBreakpointList) && header->code == NM_RCLICK) {
        CMenu menu;
        // Attach fails for a null menu, so nothing is shown when the menu could not be built.
        if (menu.Attach(BuildContextMenu())) {
            POINT at{};
            ::GetCursorPos(&at);
            // The popup takes screen coordinates, which GetCursorPos gives, and this pane is its
            // owner. The menu is destroyed once tracking returns.
            CXTPCommandBars::TrackPopupMenu(&menu, 0, at.x, at.y, this);
            menu.DestroyMenu();
        }
        *pResult = 0;
        return TRUE;
    }
    return CQDPane::OnNotify(wParam, lParam, pResult);
}

} // namespace lumide::debugger
