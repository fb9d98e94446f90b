// The scripted host's targets and input.
#include "lumide/drive/DriveTargets.h"

#include "lumide/assembly/OutputAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/controls/toolbox/QDCompToolBox.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/base/CQDView.h"
#include "lumide/views/css/preview/CKestrelixPreviewForm.h"
#include "lumide/views/adl/CAdlFrameView.h"
#include "lumide/controls/menueditor/CQDMEEmbeddedFrame.h"
#include "lumide/views/adl/CAdlMenuView.h"
#include "lumide/views/css/view/CCSSView.h"
#include "lumide/views/style/CBarStyleProperty.h"
#include "lumide/views/theme/view/CThemeView.h"
#include "lumide/database/view/CDatabaseView.h"
#include "lumide/views/style/pages/StylePageSet.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/docking/CXTPDockingPaneContainers.h"
#include "lumuikit/docking/CXTPTaskPanel.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportControl.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "lumuikit/report/CXTPReportRecordItem.h"
#include "lumuikit/report/CXTPReportRow.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CTreeCtrl.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

namespace lumide::drive {
namespace {

bool WindowRect(CWnd* wnd, RECT& out)
{
    if (wnd == nullptr || !::IsWindow(wnd->GetSafeHwnd()) || !::IsWindowVisible(wnd->GetSafeHwnd()))
        return false;
    return ::GetWindowRect(wnd->GetSafeHwnd(), &out) != FALSE;
}

bool ClientToScreenRect(HWND hwnd, RECT rect, RECT& out)
{
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    if (!::ClientToScreen(hwnd, &corners[0]) || !::ClientToScreen(hwnd, &corners[1]))
        return false;
    out = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    return true;
}

CView* ActiveView(CMainFrame* frame)
{
    CMDIChildWnd* child = frame != nullptr ? frame->MDIGetActive() : nullptr;
    return child != nullptr ? child->GetActiveView() : nullptr;
}

CFormDesignView* ActiveFormView(CMainFrame* frame)
{
    return dynamic_cast<CFormDesignView*>(ActiveView(frame));
}

bool ToolboxItemRect(CMainFrame* frame, const CString& caption, RECT& out)
{
    CQDCompToolBox* box = frame->GetComponentToolBox();
    if (box == nullptr || !::IsWindowVisible(box->GetSafeHwnd()))
        return false;
    for (int g = 0; g < box->GetGroupCount(); ++g) {
        CXTPTaskPanelGroup* group = box->GetAt(g);
        for (int i = 0; group != nullptr && i < group->GetItemCount(); ++i) {
            CXTPTaskPanelGroupItem* item = group->GetAt(i);
            if (item == nullptr || item->GetCaption().CompareNoCase(caption) != 0)
                continue;
            const CRect rect = box->GetItemRect(item);
            return !rect.IsRectEmpty() && ClientToScreenRect(box->GetSafeHwnd(), rect, out);
        }
    }
    return false;
}

// The value field of a row of the grid, scrolled into view.
bool GridRowRect(CXTPPropertyGrid& grid, CXTPPropertyGridItem* row, RECT& out)
{
    if (row == nullptr)
        return false;
    CXTPPropertyGridView& view = grid.GetGridView();
    const int index = row->GetIndex();
    if (index < 0 || !::IsWindowVisible(view.GetSafeHwnd()))
        return false;
    // A row below or above the shown ones is scrolled to, as the user
    // would before clicking it.
    CRect client;
    view.GetClientRect(&client);
    CRect rect = row->GetItemRect();
    if (rect.top < client.top || rect.bottom > client.bottom) {
        view.SetTopIndex(index);
        view.UpdateWindow();
        rect = row->GetItemRect();
    }
    rect = row->GetValueRect();
    return !rect.IsRectEmpty() && ClientToScreenRect(view.GetSafeHwnd(), rect, out);
}

bool PropertyRowRect(CMainFrame* frame, const CString& name, RECT& out)
{
    auto* pane = dynamic_cast<CBarProperty*>(frame->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId));
    return pane != nullptr && GridRowRect(pane->GetGrid(), pane->FindRowByPath(name, CString()), out);
}

// The first component of that id below from, depth first.
Cy_Object* FindById(Cy_Object* from, const char* id, int depth)
{
    if (from == nullptr || depth > 32)
        return nullptr;
    if (Cy_Object* child = from->GetChildObject(id))
        return child;
    for (int k = 0;; ++k) {
        const char* childId = from->GetChildObjectID(k);
        if (childId == nullptr)
            return nullptr;
        if (Cy_Object* found = FindById(from->GetChildObject(childId), id, depth + 1))
            return found;
    }
}

bool ComponentRect(CMainFrame* frame, const std::string& id, RECT& out)
{
    CFormDesignView* view = ActiveFormView(frame);
    CQDPIDFormBase* form = view != nullptr ? view->GetDesignForm() : nullptr;
    const HWND window = form != nullptr ? form->GetWindowHandle() : nullptr;
    if (window == nullptr || !::IsWindowVisible(window))
        return false;
    Cy_Object* component = id == "form" ? static_cast<Cy_Object*>(form)
                                        : form->GetObjectByIDList(Cy_XString(id.c_str()));
    if (component == nullptr && id.find('.') == std::string::npos)
        component = FindById(form, id.c_str(), 0);
    if (component == nullptr)
        return false;
    // Where the designer draws it: the form's rectangle of the component
    // in the design window's pixels, the zoom applied.
    Cy_Rect rect = component == form ? form->GetBaseRect()
                                     : form->GetRectRoot(component, CYGETRECT_ROOT, CYGETSTEPRECT_NONE);
    form->ConvertToBaseRect(rect, 0, 1);
    const RECT client{LONG(rect.left), LONG(rect.top), LONG(rect.right), LONG(rect.bottom)};
    return client.right > client.left && client.bottom > client.top && ClientToScreenRect(window, client, out);
}

// The row of the invisible-object pane of the active form view that
// shows the object's id.
bool InvisibleObjectRect(CMainFrame* frame, const std::string& id, RECT& out)
{
    CFormDesignView* view = ActiveFormView(frame);
    CQDFormCtrl* canvas = view != nullptr ? view->GetCanvasHost() : nullptr;
    CBarInvisibleObject* pane = canvas != nullptr ? canvas->GetInvisiblePane() : nullptr;
    if (pane == nullptr || !::IsWindowVisible(pane->List().GetSafeHwnd()))
        return false;
    CListCtrl& list = pane->List();
    const CString wanted = CString::FromUtf8(id);
    for (int row = 0; row < list.GetItemCount(); ++row) {
        RECT rect{};
        if (list.GetItemText(row, 0) == wanted && list.GetItemRect(row, &rect, LVIR_BOUNDS))
            return ClientToScreenRect(list.GetSafeHwnd(), rect, out);
    }
    return false;
}

bool CaptionIs(CQDFilterTree& tree, HTREEITEM item, const std::string& caption)
{
    const Cy_XString text = tree.GetItemText(item);
    return caption == (text.GetString() ? text.GetString() : "");
}

bool CaptionIs(CTreeCtrl& tree, HTREEITEM item, const std::string& caption)
{
    return tree.GetItemText(item).ToUtf8() == caption;
}

// The item that parts[k..] names below item's level: parts[k] one of the
// items from first on, each later part a child of the one before. A
// caption may hold slashes itself (a form in a sub-folder of its service
// is "sub/a"): parts[k..j] joined by "/" name one item as well.
template <typename Tree>
HTREEITEM FollowPath(Tree& tree, HTREEITEM first, const std::vector<std::string>& parts, size_t k)
{
    for (HTREEITEM item = first; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        std::string caption;
        for (size_t j = k; j < parts.size(); ++j) {
            caption += (j == k ? "" : "/") + parts[j];
            if (!CaptionIs(tree, item, caption))
                continue;
            if (j + 1 == parts.size())
                return item;
            if (HTREEITEM found = FollowPath(tree, tree.GetChildItem(item), parts, j + 1))
                return found;
        }
    }
    return nullptr;
}

// A path's first part may be at any depth: the first item, depth first
// and in order, from which the whole path follows.
template <typename Tree>
HTREEITEM FindTreePath(Tree& tree, HTREEITEM first, const std::vector<std::string>& parts)
{
    for (HTREEITEM item = first; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        if (CaptionIs(tree, item, parts[0])) {
            if (parts.size() == 1)
                return item;
            if (HTREEITEM found = FollowPath(tree, tree.GetChildItem(item), parts, 1))
                return found;
        }
        if (HTREEITEM below = FindTreePath(tree, tree.GetChildItem(item), parts))
            return below;
    }
    return nullptr;
}

std::vector<std::string> SplitPath(const std::string& path)
{
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t slash = path.find('/', from);
        parts.push_back(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos)
            return parts;
        from = slash + 1;
    }
}

// The item at PATH from the tree's top, each part the exact label of a
// child of the one before; null when a part is missing or PATH names none.
template <typename Tree>
HTREEITEM ChildByLabels(Tree& tree, const std::string& path)
{
    HTREEITEM item = TVI_ROOT;
    for (const std::string& part : SplitPath(path)) {
        HTREEITEM child = tree.GetChildItem(item);
        while (child != nullptr && CString(tree.GetItemText(child)).ToUtf8() != part)
            child = tree.GetNextSiblingItem(child);
        if (child == nullptr)
            return nullptr;
        item = child;
    }
    return item == TVI_ROOT ? nullptr : item;
}

// An item's parents expanded and the item scrolled in, as a user would
// before pointing at it; false when it shows no caption.
template <typename Tree>
bool ShownItemRect(Tree& tree, HTREEITEM item, RECT& rect)
{
    tree.EnsureVisible(item);
    tree.UpdateWindow();
    rect = RECT{};
    return tree.GetItemRect(item, &rect, TRUE) && rect.right > rect.left;
}

bool TreeItemRect(CMainFrame* frame, const std::string& path, RECT& out)
{
    CBarProject* pane = lumide::FrameProjectPane(*frame);
    if (pane == nullptr || !::IsWindowVisible(pane->GetSafeHwnd()))
        return false;
    CQDFilterTree& tree = pane->GetTree();
    const std::vector<std::string> parts = SplitPath(path);
    HTREEITEM item = FindTreePath(tree, tree.GetRootItem(), parts);
    if (item == nullptr)
        return false;
    // The rectangle is its caption's, in the tree shown (the filtered one
    // while a filter is typed).
    RECT rect{};
    if (!ShownItemRect(tree, item, rect))
        return false;
    HWND shown = tree.IsFilteredVisible() ? tree.GetFilteredTree().GetSafeHwnd() : tree.GetSafeHwnd();
    return ClientToScreenRect(shown, rect, out);
}

// frametree:ID.ID...: the active frame view's tree item of that dotted id
// (ids with case); its caption's rectangle.
bool FrameTreeItemRect(CMainFrame* frame, const std::string& dotted, RECT& out)
{
    auto* view = dynamic_cast<CAdlFrameView*>(ActiveView(frame));
    HTREEITEM item = view != nullptr ? view->FindTreeItem(Cy_XString(dotted.c_str())) : nullptr;
    if (item == nullptr)
        return false;
    CTiTreeCtrlBase& tree = view->GetTree();
    RECT rect{};
    if (!ShownItemRect(tree, item, rect))
        return false;
    return ClientToScreenRect(tree.GetSafeHwnd(), rect, out);
}

// csstree:PART/PART: the active CSS view's selector item of that path
// below "CSS Document", each part compared without regard to case; its
// caption's rectangle.
bool CssTreeItemRect(CMainFrame* frame, const std::string& path, RECT& out)
{
    auto* view = dynamic_cast<CCSSView*>(ActiveView(frame));
    if (view == nullptr)
        return false;
    lumide::css::CssTreeItem* item = view->GetSelectorTree().GetRoot();
    for (const std::string& part : SplitPath(path)) {
        item = item != nullptr ? item->FindChild(CString::FromUtf8(part)) : nullptr;
        if (item == nullptr)
            return false;
    }
    CTiTreeCtrlBase& tree = view->GetTreeCtrl();
    HTREEITEM shown = view->GetTreeWindowItem(item);
    if (shown == nullptr)
        return false;
    RECT rect{};
    if (!ShownItemRect(tree, shown, rect))
        return false;
    return ClientToScreenRect(tree.GetSafeHwnd(), rect, out);
}

// dbtree:PATH: the active database view's schema item at PATH, by the
// labels shown ("db/Tables/items"); its caption's rectangle.
bool DatabaseTreeItemRect(CMainFrame* frame, const std::string& path, RECT& out)
{
    auto* view = dynamic_cast<CDatabaseView*>(ActiveView(frame));
    if (view == nullptr)
        return false;
    CTreeCtrl& tree = view->Tree();
    HTREEITEM item = ChildByLabels(tree, path);
    if (item == nullptr)
        return false;
    RECT rect{};
    if (!ShownItemRect(tree, item, rect))
        return false;
    return ClientToScreenRect(tree.GetSafeHwnd(), rect, out);
}

// dbgrid:ROW,COL: a cell of the active database view's record grid (the
// row and column shown, from 0); dbgrid:CAPTION: a shown button of the
// grid by its caption.
bool DatabaseGridTargetRect(CMainFrame* frame, const std::string& name, RECT& out)
{
    auto* view = dynamic_cast<CDatabaseView*>(ActiveView(frame));
    if (view == nullptr)
        return false;
    CBarQueryResult& pane = view->Grid();
    int row = -1, column = -1;
    char rest = 0;
    if (std::sscanf(name.c_str(), "%d,%d%c", &row, &column, &rest) == 2) {
        CListCtrl& grid = pane.Grid();
        CRect rect;
        if (row < 0 || row >= grid.GetItemCount() || column < 0 || !grid.GetSubItemRect(row, column, LVIR_LABEL, rect))
            return false;
        return ClientToScreenRect(grid.GetSafeHwnd(), rect, out);
    }
    const CString caption = CString::FromUtf8(name);
    for (UINT id : {CBarQueryResult::kAddId, CBarQueryResult::kDeleteId, CBarQueryResult::kInsertId}) {
        CWnd& button = pane.Button(id);
        CString text;
        button.GetWindowText(text);
        if (text == caption && button.IsWindowVisible())
            return ::GetWindowRect(button.GetSafeHwnd(), &out) != FALSE;
    }
    return false;
}

// themetree:PATH: the label of the active theme view's item at PATH
// ("images/a.png", by labels); themetree:PATH#mark: the item's mark.
bool ThemeTreeItemRect(CMainFrame* frame, const std::string& name, RECT& out)
{
    auto* view = dynamic_cast<CThemeView*>(ActiveView(frame));
    if (view == nullptr)
        return false;
    std::string path = name;
    const bool mark = path.size() > 5 && path.compare(path.size() - 5, 5, "#mark") == 0;
    if (mark)
        path.resize(path.size() - 5);
    CThemeTreeCtrl& tree = view->GetTreeCtrl();
    HTREEITEM item = ChildByLabels(tree, path);
    if (item == nullptr)
        return false;
    RECT rect{};
    if (!ShownItemRect(tree, item, rect))
        return false;
    if (mark) {
        // The state image left of the label, found as the tree finds it.
        const int y = (rect.top + rect.bottom) / 2;
        int left = -1, right = -1;
        for (int x = rect.left - 1; x >= 0; --x) {
            UINT where = 0;
            const bool on = tree.HitTest(CPoint(x, y), &where) == item && (where & TVHT_ONITEMSTATEICON) != 0;
            if (on && right < 0)
                right = x + 1;
            if (on)
                left = x;
            else if (right >= 0)
                break;
        }
        if (left < 0)
            return false;
        rect.left = left;
        rect.right = right;
    }
    return ClientToScreenRect(tree.GetSafeHwnd(), rect, out);
}

// preview@X,Y: the point (X, Y) of the active CSS view's preview window,
// as a one-pixel rectangle.
bool CssPreviewPointRect(CMainFrame* frame, const std::string& place, RECT& out)
{
    auto* view = dynamic_cast<CCSSView*>(ActiveView(frame));
    CKestrelixPreviewForm* form = view != nullptr ? view->GetPreviewForm() : nullptr;
    Cy_Window* window = form != nullptr ? form->GetFormWindow() : nullptr;
    const size_t comma = place.find(',');
    if (window == nullptr || window->GetWindowHandle() == nullptr || comma == std::string::npos)
        return false;
    char* end = nullptr;
    const long x = std::strtol(place.c_str(), &end, 10);
    if (end != place.c_str() + comma)
        return false;
    const long y = std::strtol(place.c_str() + comma + 1, &end, 10);
    if (*end != '\0' || x < 0 || y < 0)
        return false;
    return ClientToScreenRect(window->GetWindowHandle(), RECT{int(x), int(y), int(x) + 1, int(y) + 1}, out);
}

bool ControlRectByCaption(CXTPCommandBar* bar, const CString& caption, RECT& out)
{
    if (bar == nullptr || !::IsWindowVisible(bar->GetSafeHwnd()))
        return false;
    for (int i = 0; i < bar->GetControlCount(); ++i) {
        CXTPControl* control = bar->GetControl(i);
        if (control == nullptr || !control->IsVisible() || PlainCaption(control->GetCaption()) != caption)
            continue;
        const CRect rect = control->GetRect();
        return !rect.IsRectEmpty() && ClientToScreenRect(bar->GetSafeHwnd(), rect, out);
    }
    return false;
}

// The bars a menu path walks, outermost first: the open popups from the
// one tracked first to the innermost, each dropped down from a control of
// the one before, led by the menu bar when the first drops down from it
// (or when no popup is open).
std::vector<CXTPCommandBar*> MenuLevels(CXTPCommandBars* bars)
{
    std::vector<CXTPCommandBar*> levels;
    CXTPCommandBar* bar = CXTPCommandBars::GetOpenPopup();
    for (int depth = 0; bar != nullptr && depth < 16; ++depth) {
        levels.insert(levels.begin(), bar);
        auto* popup = dynamic_cast<CXTPPopupBar*>(bar);
        CXTPControlPopup* from = popup != nullptr ? popup->GetControlPopup() : nullptr;
        bar = from != nullptr ? from->GetParent() : nullptr;
    }
    if (levels.empty())
        levels.push_back(bars->GetMenuBar());
    return levels;
}

// menu:View is the menu bar's item, menu:View/Toolbox an item of its
// open menu, menu:View/Panes/Output one of that item's drop-down (a step
// runs while they are open). In a context menu the first caption is the
// menu's own item: menu:SVN/Update.
bool MenuItemRect(CMainFrame* frame, const std::string& path, RECT& out)
{
    CXTPCommandBars* bars = frame->GetCommandBars();
    if (bars == nullptr)
        return false;
    const std::vector<std::string> parts = SplitPath(path);
    const std::vector<CXTPCommandBar*> levels = MenuLevels(bars);
    return parts.size() <= levels.size() &&
           ControlRectByCaption(levels[parts.size() - 1], CString::FromUtf8(parts.back()), out);
}

// toolbar:ID is the shown button of command ID on one of the frame's
// shown tool bars (the menu bar aside).
bool ToolbarButtonRect(CMainFrame* frame, const std::string& id, RECT& out)
{
    CXTPCommandBars* bars = frame->GetCommandBars();
    char* end = nullptr;
    const long command = std::strtol(id.c_str(), &end, 10);
    if (bars == nullptr || id.empty() || *end != '\0' || command <= 0)
        return false;
    for (int i = 0; i < bars->GetCount(); ++i) {
        CXTPCommandBar* bar = bars->GetAt(i);
        if (bar == nullptr || bar == bars->GetMenuBar() || !::IsWindowVisible(bar->GetSafeHwnd()))
            continue;
        for (int k = 0; k < bar->GetControlCount(); ++k) {
            CXTPControl* control = bar->GetControl(k);
            if (control == nullptr || !control->IsVisible() || control->GetID() != command)
                continue;
            const CRect rect = control->GetRect();
            return !rect.IsRectEmpty() && ClientToScreenRect(bar->GetSafeHwnd(), rect, out);
        }
    }
    return false;
}

// page:Design, page:Source, page:Script: the active form view's page tab.
bool PageTabRect(CMainFrame* frame, const std::string& page, RECT& out)
{
    static const std::map<std::string, int> kPages = {{"Design", 0}, {"Source", 1}, {"Script", 2}};
    CFormDesignView* view = ActiveFormView(frame);
    const auto found = kPages.find(page);
    if (view == nullptr || found == kPages.end() || !::IsWindowVisible(view->GetPageTabs().GetSafeHwnd()))
        return false;
    const HWND tabs = view->GetPageTabs().GetSafeHwnd();
    RECT item{};
    return ::SendMessageW(tabs, TCM_GETITEMRECT, WPARAM(found->second), LPARAM(&item)) != 0 &&
           ClientToScreenRect(tabs, item, out);
}

// layout:N is the N-th tab (from 0) of the active form view's layout strip.
bool LayoutTabRect(CMainFrame* frame, const std::string& index, RECT& out)
{
    CFormDesignView* view = ActiveFormView(frame);
    char* end = nullptr;
    const long tab = std::strtol(index.c_str(), &end, 10);
    if (view == nullptr || index.empty() || *end != '\0' || tab < 0 || tab >= view->GetLayoutBar().GetTabCount())
        return false;
    const HWND tabs = view->GetLayoutBar().GetTabCtrl().GetSafeHwnd();
    RECT item{};
    return ::IsWindowVisible(tabs) && ::SendMessageW(tabs, TCM_GETITEMRECT, WPARAM(tab), LPARAM(&item)) != 0 &&
           ClientToScreenRect(tabs, item, out);
}

// pane:Properties is the pane's tab in a group that shows tabs, else its
// group's caption.
// The splitter along the inner edge of the docked strip holding the
// pane's group (a drag on it makes the strip wider or narrower).
bool PaneEdgeRect(CXTPDockingPaneTabbedContainer& group, RECT& out)
{
    const HWND parent = ::GetParent(group.GetSafeHwnd());
    auto* strip = dynamic_cast<CXTPDockingPaneSplitterContainer*>(CWnd::FromHandlePermanent(parent));
    if (strip == nullptr || !::IsWindowVisible(parent))
        return false;
    const CRect edge = strip->GetEdgeSplitterRect();
    return !edge.IsRectEmpty() && ClientToScreenRect(parent, edge, out);
}

bool PaneGripRect(CMainFrame* frame, const CString& name, RECT& out)
{
    const bool edge = name.GetLength() > 5 && name.Right(5) == u"/edge";
    const CString caption = edge ? name.Left(name.GetLength() - 5) : name;
    for (CXTPDockingPane* pane : frame->m_paneManager.GetPaneList()) {
        CXTPDockingPaneBase* container = pane->GetContainer();
        if (pane->GetTitle() != caption || container == nullptr ||
            container->GetType() != xtpPaneTypeTabbedContainer)
            continue;
        auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(container);
        if (edge)
            return PaneEdgeRect(*group, out);
        const std::vector<CXTPDockingPane*>& panes = group->GetPanes();
        const std::vector<CRect> tabs = group->GetTabRects();
        const auto at = std::find(panes.begin(), panes.end(), pane);
        CRect rect = group->GetCaptionRect();
        if (at != panes.end() && static_cast<size_t>(at - panes.begin()) < tabs.size())
            rect = tabs[static_cast<size_t>(at - panes.begin())];
        return ::IsWindowVisible(group->GetSafeHwnd()) && !rect.IsRectEmpty() &&
               ClientToScreenRect(group->GetSafeHwnd(), rect, out);
    }
    return false;
}

bool IsDialogWindow(HWND window)
{
    char16_t name[32] = {};
    return window != nullptr && ::IsWindowVisible(window) &&
           ::GetClassNameW(window, reinterpret_cast<LPWSTR>(name), 32) > 0 &&
           std::u16string_view(name) == std::u16string_view(WC_DIALOGW);
}

// A page tab of a tab control by its caption.
bool TabRect(HWND tabs, const CString& caption, RECT& out)
{
    const int count = int(::SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int k = 0; k < count; ++k) {
        char16_t text[260] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = reinterpret_cast<LPWSTR>(text);
        item.cchTextMax = 260;
        RECT rect{};
        if (::SendMessageW(tabs, TCM_GETITEMW, WPARAM(k), LPARAM(&item)) == 0 || PlainCaption(CString(text)) != caption)
            continue;
        return ::SendMessageW(tabs, TCM_GETITEMRECT, WPARAM(k), LPARAM(&rect)) != 0 && ClientToScreenRect(tabs, rect, out);
    }
    return false;
}

// A row of a list view by the text of its first column.
bool ListViewRowRect(HWND list, const CString& caption, RECT& out)
{
    const int count = int(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        char16_t text[260] = {};
        LVITEMW item{};
        item.iSubItem = 0;
        item.pszText = reinterpret_cast<LPWSTR>(text);
        item.cchTextMax = 260;
        (void)::SendMessageW(list, LVM_GETITEMTEXTW, WPARAM(row), LPARAM(&item));
        if (CString(text) != caption)
            continue;
        RECT rect{};
        rect.left = LVIR_LABEL;
        return ::SendMessageW(list, LVM_GETITEMRECT, WPARAM(row), LPARAM(&rect)) != 0 &&
               ClientToScreenRect(list, rect, out);
    }
    return false;
}

// The dialog's control of that id: its own child, else one inside a
// page it holds (a wizard's pages are child dialogs), the first shown.
HWND FindDialogControl(HWND parent, int id, int depth)
{
    if (HWND own = ::GetDlgItem(parent, id); own != nullptr && ::IsWindowVisible(own))
        return own;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr && depth < 8;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (::IsWindowVisible(child))
            if (HWND found = FindDialogControl(child, id, depth + 1))
                return found;
    return nullptr;
}

// stylepane:PAGE: the caption of the page's group in the style pane's
// task panel (text, border, background, appearance; a click expands or
// collapses it). stylepane:PAGE/ID: a shown control of the page by its
// dialog id; for a slider, stylepane:PAGE/ID/thumb is its thumb and
// stylepane:PAGE/ID/N the point of its channel where position N lies.
bool StylePaneControlRect(CMainFrame* frame, const std::string& path, RECT& out)
{
    auto* pane = dynamic_cast<CBarStyleProperty*>(frame->m_paneManager.GetPaneWindow(lumide::style::kStylePaneId));
    auto* pages = pane != nullptr ? dynamic_cast<lumide::style::StylePageSet*>(pane->GetPages()) : nullptr;
    if (pages == nullptr || pane->GetSafeHwnd() == nullptr || !::IsWindowVisible(pane->GetSafeHwnd()))
        return false;
    const size_t slash = path.find('/');
    const std::string page = path.substr(0, slash);
    struct PageOf {
        const char* name;
        CWnd* window;
        UINT group;
    };
    const PageOf known[] = {{"text", &pages->Text(), lumide::style::kTextGroupId},
                            {"border", &pages->Border(), lumide::style::kBorderGroupId},
                            {"background", &pages->Background(), lumide::style::kBackgroundGroupId},
                            {"appearance", &pages->Appearance(), lumide::style::kAppearanceGroupId}};
    const PageOf* found = nullptr;
    for (const PageOf& each : known)
        if (page == each.name)
            found = &each;
    if (found == nullptr)
        return false;
    if (slash == std::string::npos) {
        CXTPTaskPanel& panel = pane->GetTaskPanel();
        CXTPTaskPanelGroup* group = panel.FindGroup(found->group);
        CRect caption = group != nullptr ? panel.GetCaptionRect(group) : CRect(0, 0, 0, 0);
        if (caption.IsRectEmpty())
            return false;
        panel.ClientToScreen(&caption);
        out = caption;
        return true;
    }
    CWnd* window = found->window;
    const int id = std::atoi(path.c_str() + slash + 1);
    if (window->GetSafeHwnd() == nullptr || id <= 0 || !::IsWindowVisible(window->GetSafeHwnd()))
        return false;
    const HWND control = FindDialogControl(window->GetSafeHwnd(), id, 0);
    if (control == nullptr || ::GetWindowRect(control, &out) == FALSE)
        return false;
    const size_t part = path.find('/', slash + 1);
    if (part == std::string::npos)
        return true;
    // A slider's thumb, or the point of its channel for a position.
    const std::string what = path.substr(part + 1);
    RECT rect{};
    POINT origin{0, 0};
    ::ClientToScreen(control, &origin);
    if (what == "thumb") {
        ::SendMessageW(control, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&rect));
        if (rect.right <= rect.left)
            return false;
        out = RECT{origin.x + rect.left, origin.y + rect.top, origin.x + rect.right, origin.y + rect.bottom};
        return true;
    }
    char* end = nullptr;
    const long position = std::strtol(what.c_str(), &end, 10);
    const LONG low = LONG(::SendMessageW(control, TBM_GETRANGEMIN, 0, 0));
    const LONG high = LONG(::SendMessageW(control, TBM_GETRANGEMAX, 0, 0));
    RECT thumb{};
    ::SendMessageW(control, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&rect));
    ::SendMessageW(control, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    if (what.empty() || *end != '\0' || position < low || position > high || high <= low || rect.right <= rect.left)
        return false;
    // The channel's ends lie two pixels inside its rectangle.
    const LONG first = rect.left + 2, last = rect.right - 2;
    const LONG x = origin.x + first + LONG((last - first) * (position - low) / (high - low));
    const LONG y = origin.y + (thumb.top + thumb.bottom) / 2;
    out = RECT{x, y, x + 1, y + 1};
    return true;
}

}  // namespace

bool SetStylePanePicker(CMainFrame* frame, lumide::style::ColourPicker* picker)
{
    auto* pane = frame != nullptr ? dynamic_cast<CBarStyleProperty*>(
                                        frame->m_paneManager.GetPaneWindow(lumide::style::kStylePaneId))
                                  : nullptr;
    auto* pages = pane != nullptr ? dynamic_cast<lumide::style::StylePageSet*>(pane->GetPages()) : nullptr;
    if (pages == nullptr)
        return false;
    pages->SetColourPicker(picker);
    return true;
}

namespace {

// The first shown control of that class (a report control: a table or a
// tree; a tree view) in the dialog or one of its pages, depth first.
template <typename Control>
Control* FindShownControl(HWND parent, int depth)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr && depth < 8;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child))
            continue;
        if (auto* control = dynamic_cast<Control*>(CWnd::FromHandlePermanent(child)))
            return control;
        if (Control* found = FindShownControl<Control>(child, depth + 1))
            return found;
    }
    return nullptr;
}

// grid#ROW,COL is the cell of the row shown ROW-th (from 0, a tree's open
// rows counted) in the column shown COL-th; grid#ROW,COL/icon the image
// at the cell's caption (a tree's check image), as the control's own hit
// press takes it.
bool ReportCellRect(HWND dialog, const std::string& cell, RECT& out)
{
    CXTPReportControl* report = FindShownControl<CXTPReportControl>(dialog, 0);
    int row = -1, column = -1, used = 0;
    if (report == nullptr || std::sscanf(cell.c_str(), "%d,%d%n", &row, &column, &used) != 2 || row < 0 ||
        column < 0)
        return false;
    const std::string part = cell.substr(size_t(used));
    if (!part.empty() && part != "/icon")
        return false;
    CXTPReportRows* rows = report->GetRows();
    if (row >= rows->GetCount())
        return false;
    CXTPReportColumn* shown = nullptr;
    for (int k = 0, seen = 0; k < report->GetColumns()->GetCount() && shown == nullptr; ++k)
        if (report->GetColumns()->GetAt(k)->IsVisible() && seen++ == column)
            shown = report->GetColumns()->GetAt(k);
    if (shown == nullptr)
        return false;
    CXTPReportRow* target = rows->GetAt(row);
    CRect rect = report->GetCellRect(target, shown);
    if (rect.IsRectEmpty())
        return false;
    if (!part.empty()) {
        // The image sits just before the caption, after the tree's indent
        // and button.
        CXTPReportRecord* record = target->GetRecord();
        CXTPReportRecordItem* item = record != nullptr ? record->GetItem(shown) : nullptr;
        if (item == nullptr || item->GetIconIndex() < 0)
            return false;
        rect.right = report->GetCaptionLeft(target, shown, item, rect);
        rect.left = rect.right - CXTPReportControl::kIconSize;
    }
    return ClientToScreenRect(report->GetSafeHwnd(), rect, out);
}

// dbview:ID: a shown control of the active database view itself by its
// id (the Create button 1831, Drop 1833); dbpanel:ID: a shown control of
// the panel it shows (the table editor's name 1914, Add Field 1831,
// Execute 1939); dbpanel:grid#ROW,COL: a cell of that panel's grid, as
// dialog:grid#ROW,COL takes it.
bool DatabaseViewControlRect(CMainFrame* frame, const std::string& name, bool panel, RECT& out)
{
    auto* view = dynamic_cast<CDatabaseView*>(ActiveView(frame));
    if (view == nullptr)
        return false;
    HWND parent = view->GetSafeHwnd();
    if (panel) {
        // The panels by their numbers: 0 table ... 3 view editor, 4 grid.
        CWnd* shown = nullptr;
        switch (view->CurrentPanel()) {
        case 0: shown = &view->TableEditor(); break;
        case 1: shown = &view->IndexEditor(); break;
        case 2: shown = &view->TriggerEditor(); break;
        case 3: shown = &view->ViewEditor(); break;
        case 4: shown = &view->Grid(); break;
        default: return false;
        }
        parent = shown->GetSafeHwnd();
        if (name.rfind("grid#", 0) == 0)
            return ReportCellRect(parent, name.substr(5), out);
    }
    char* end = nullptr;
    const long id = std::strtol(name.c_str(), &end, 0);
    if (end == nullptr || *end != '\0' || id <= 0 || id > 0xFFFF)
        return false;
    const HWND control = panel ? FindDialogControl(parent, int(id), 0) : ::GetDlgItem(parent, int(id));
    return control != nullptr && ::IsWindowVisible(control) && ::GetWindowRect(control, &out) != FALSE;
}

// grid:ROW,COL is a cell of the active view's grid: its own list of items
// when it shows one in report style, else its first shown report control.
bool ViewGridCellRect(CMainFrame* frame, const std::string& cell, RECT& out)
{
    CView* view = ActiveView(frame);
    if (view == nullptr)
        return false;
    for (HWND child = ::GetWindow(view->GetSafeHwnd(), GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandlePermanent(child));
        if (list == nullptr || !::IsWindowVisible(child))
            continue;
        int row = -1, column = -1;
        char rest = 0;
        if (std::sscanf(cell.c_str(), "%d,%d%c", &row, &column, &rest) != 2 || row < 0 || row >= list->GetItemCount() ||
            column < 0)
            return false;
        CRect rect;
        if (!list->GetSubItemRect(row, column, LVIR_LABEL, rect))
            return false;
        return ClientToScreenRect(child, rect, out);
    }
    return ReportCellRect(view->GetSafeHwnd(), cell, out);
}

// button:CAPTION is a shown button of the active view (or of a panel it
// shows) by its caption, or by its tooltip when it shows an icon alone.
// A shown button among parent's children by its caption or tooltip; with
// deep, in the shown windows below them too (a panel's buttons).
bool ShownButtonRect(HWND parent, const CString& caption, bool deep, RECT& out)
{
    for (HWND child = parent != nullptr ? ::GetWindow(parent, GW_CHILD) : nullptr; child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child))
            continue;
        auto* button = dynamic_cast<CButton*>(CWnd::FromHandlePermanent(child));
        if (button == nullptr) {
            if (deep && ShownButtonRect(child, caption, true, out))
                return true;
            continue;
        }
        CString text;
        button->GetWindowText(text);
        auto* icon = dynamic_cast<CTiButtonControl*>(button);
        if (text == caption || (icon != nullptr && icon->GetTips().GetText() == caption))
            return ::GetWindowRect(child, &out) != FALSE;
    }
    return false;
}

bool ViewButtonRect(CMainFrame* frame, const CString& caption, RECT& out)
{
    CView* view = ActiveView(frame);
    const HWND window = view != nullptr ? view->GetSafeHwnd() : nullptr;
    // The view's own buttons first, then those of the panels it shows.
    return ShownButtonRect(window, caption, false, out) || ShownButtonRect(window, caption, true, out);
}

// dialog:title is the top dialog's caption bar (its whole window when it
// draws none), dialog:ID its shown control of that id (in a page too), dialog:ID/CAPTION the
// page tab of that caption in the tab control ID, dialog:ID:ROW the value of
// the row of that caption in the property grid ID.
// dialogtree:PART/PART: the item of that path in the top dialog's tree
// (found as tree: finds the project tree's), its caption's rectangle;
// with "#tick" after the path, its tick box, just left of the caption.
bool DialogTreeItemRect(CMainFrame* frame, std::string path, RECT& out)
{
    const HWND dialog = TopDialog(frame);
    CTreeCtrl* tree = dialog != nullptr ? FindShownControl<CTreeCtrl>(dialog, 0) : nullptr;
    const size_t mark = path.rfind("#tick");
    const bool tick = mark != std::string::npos && mark + 5 == path.size();
    if (tick)
        path.resize(mark);
    HTREEITEM item = tree != nullptr && !path.empty() ? FindTreePath(*tree, tree->GetRootItem(), SplitPath(path))
                                                      : nullptr;
    if (item == nullptr)
        return false;
    RECT rect{};
    if (!ShownItemRect(*tree, item, rect))
        return false;
    if (tick) {
        constexpr int kTickWidth = 16;
        rect.right = rect.left;
        rect.left -= kTickWidth;
    }
    return ClientToScreenRect(tree->GetSafeHwnd(), rect, out);
}

// droplist:TEXT is the entry of that text in the drop-down list open
// under a grid cell (the list has the focus while open), scrolled into
// view as the user would scroll to it.
bool DropListEntryRect(const std::string& text, RECT& out)
{
    const HWND list = ::GetFocus();
    WCHAR kind[32] = {};
    if (list == nullptr || !::IsWindowVisible(list) || ::GetClassNameW(list, kind, 32) == 0 ||
        std::u16string_view(kind) != WC_LISTBOXW)
        return false;
    const CString wanted = CString::FromUtf8(text);
    const LRESULT index = ::SendMessageW(list, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(wanted.GetString()));
    if (index < 0)
        return false;
    RECT client{}, rect{};
    (void)::GetClientRect(list, &client);
    if (::SendMessageW(list, LB_GETITEMRECT, WPARAM(index), LPARAM(&rect)) < 0)
        return false;
    if (rect.top < client.top || rect.bottom > client.bottom) {
        (void)::SendMessageW(list, LB_SETTOPINDEX, WPARAM(index), 0);
        ::UpdateWindow(list);
        if (::SendMessageW(list, LB_GETITEMRECT, WPARAM(index), LPARAM(&rect)) < 0)
            return false;
    }
    return rect.bottom > rect.top && ClientToScreenRect(list, rect, out);
}

bool DialogTargetRect(CMainFrame* frame, const std::string& name, RECT& out)
{
    const HWND dialog = TopDialog(frame);
    if (dialog == nullptr || !::GetWindowRect(dialog, &out))
        return false;
    if (name == "title") {
        POINT client{0, 0};
        if (::ClientToScreen(dialog, &client) && client.y > out.top)
            out.bottom = client.y;
        return true;
    }
    if (name.rfind("grid#", 0) == 0)
        return ReportCellRect(dialog, name.substr(5), out);
    const size_t slash = name.find('/');
    char* end = nullptr;
    const std::string number = name.substr(0, std::min(slash, name.find(':')));
    const long id = std::strtol(number.c_str(), &end, 0);
    if (number.empty() || end == nullptr || *end != '\0' || id <= 0 || id > 0xFFFF)
        return false;
    const HWND control = FindDialogControl(dialog, int(id), 0);
    if (control == nullptr)
        return false;
    // ID:ROW: the value field of a row of the property grid ID.
    if (const size_t colon = name.find(':'); colon != std::string::npos && colon < slash) {
        CWnd* window = CWnd::FromHandlePermanent(control);
        const CString caption = CString::FromUtf8(name.substr(colon + 1));
        if (auto* grid = dynamic_cast<CTiPropGrid*>(window))
            return GridRowRect(*grid, grid->FindItem(caption, 0), out);
        // A grid of the kit's own rows (the hotkey list): by caption.
        auto* grid = dynamic_cast<CXTPPropertyGrid*>(window);
        return grid != nullptr && GridRowRect(*grid, grid->FindItem(caption.GetString()), out);
    }
    if (slash != std::string::npos) {
        const CString caption = CString::FromUtf8(name.substr(slash + 1));
        char16_t kind[32] = {};
        (void)::GetClassNameW(control, reinterpret_cast<LPWSTR>(kind), 32);
        // ID/CAPTION: the row of a list view whose first column reads so,
        // else the page tab of a tab control.
        if (std::u16string_view(kind) == u"SysListView32")
            return ListViewRowRect(control, caption, out);
        return TabRect(control, caption, out);
    }
    return ::GetWindowRect(control, &out) != FALSE;
}

}  // namespace

HWND TopDialog(CMainFrame* frame)
{
    const HWND active = ::GetActiveWindow();
    if (IsDialogWindow(active) && (frame == nullptr || active != frame->GetSafeHwnd()))
        return active;
    if (frame == nullptr)
        return nullptr;
    const HWND last = ::GetLastActivePopup(frame->GetSafeHwnd());
    return last != frame->GetSafeHwnd() && IsDialogWindow(last) ? last : nullptr;
}

bool ScreenRectOf(CMainFrame* frame, const std::string& name, RECT& out)
{
    if (frame == nullptr || name.empty())
        return false;
    if (name == "frame")
        return WindowRect(frame, out);
    if (name == "canvas")
        return WindowRect(ActiveView(frame), out);
    if (name == "editor") {
        auto* view = dynamic_cast<CQDView*>(ActiveView(frame));
        return WindowRect(view != nullptr ? view->GetEditor(0) : nullptr, out);
    }
    if (name == "project")
        return WindowRect(lumide::FrameProjectPane(*frame), out);
    if (name == "output")
        return WindowRect(lumide::FrameOutputPane(*frame), out);
    if (name == "properties")
        return WindowRect(frame->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId), out);
    if (name == "toolbox")
        return WindowRect(frame->GetComponentToolBox(), out);
    if (name.rfind("toolbox:", 0) == 0)
        return ToolboxItemRect(frame, CString::FromUtf8(name.substr(8)), out);
    if (name.rfind("property:", 0) == 0)
        return PropertyRowRect(frame, CString::FromUtf8(name.substr(9)), out);
    if (name.rfind("pane:", 0) == 0) {
        // pane:ID is the docking pane's window; pane:CAPTION its tab.
        const std::string id = name.substr(5);
        if (!id.empty() && id.size() <= 5 && id.find_first_not_of("0123456789") == std::string::npos)
            return WindowRect(frame->m_paneManager.GetPaneWindow(std::atoi(id.c_str())), out);
        return PaneGripRect(frame, CString::FromUtf8(id), out);
    }
    if (name.rfind("tree:", 0) == 0 && name.size() > 5)
        return TreeItemRect(frame, name.substr(5), out);
    if (name.rfind("grid:", 0) == 0 && name.size() > 5)
        return ViewGridCellRect(frame, name.substr(5), out);
    if (name.rfind("button:", 0) == 0 && name.size() > 7)
        return ViewButtonRect(frame, CString::FromUtf8(name.substr(7)), out);
    if (name.rfind("csstree:", 0) == 0 && name.size() > 8)
        return CssTreeItemRect(frame, name.substr(8), out);
    if (name.rfind("themetree:", 0) == 0 && name.size() > 10)
        return ThemeTreeItemRect(frame, name.substr(10), out);
    if (name.rfind("frametree:", 0) == 0 && name.size() > 10)
        return FrameTreeItemRect(frame, name.substr(10), out);
    if (name.rfind("dbtree:", 0) == 0 && name.size() > 7)
        return DatabaseTreeItemRect(frame, name.substr(7), out);
    if (name.rfind("dbgrid:", 0) == 0 && name.size() > 7)
        return DatabaseGridTargetRect(frame, name.substr(7), out);
    if (name.rfind("dbview:", 0) == 0 && name.size() > 7)
        return DatabaseViewControlRect(frame, name.substr(7), false, out);
    if (name.rfind("dbpanel:", 0) == 0 && name.size() > 8)
        return DatabaseViewControlRect(frame, name.substr(8), true, out);
    if (name == "menu-editor") {
        // The active menu view's embedded editor frame.
        auto* view = dynamic_cast<CAdlMenuView*>(ActiveView(frame));
        return WindowRect(view != nullptr ? view->GetMenuEditor() : nullptr, out);
    }
    if (name.rfind("preview@", 0) == 0 && name.size() > 8)
        return CssPreviewPointRect(frame, name.substr(8), out);
    if (name.rfind("menu:", 0) == 0 && name.size() > 5)
        return MenuItemRect(frame, name.substr(5), out);
    if (name.rfind("toolbar:", 0) == 0 && name.size() > 8)
        return ToolbarButtonRect(frame, name.substr(8), out);
    if (name.rfind("dialog:", 0) == 0 && name.size() > 7)
        return DialogTargetRect(frame, name.substr(7), out);
    if (name.rfind("dialogtree:", 0) == 0 && name.size() > 11)
        return DialogTreeItemRect(frame, name.substr(11), out);
    if (name.rfind("droplist:", 0) == 0 && name.size() > 9)
        return DropListEntryRect(name.substr(9), out);
    if (name.rfind("object:", 0) == 0 && name.size() > 7)
        return InvisibleObjectRect(frame, name.substr(7), out);
    if (name.rfind("animation:", 0) == 0 && name.size() > 10) {
        // A shown control of the Animation Editor pane, by its id.
        CWnd* pane = frame->m_paneManager.GetPaneWindow(CQDPaneManager::kAnimationEditor);
        const int id = std::atoi(name.c_str() + 10);
        const HWND control = pane != nullptr && id > 0 ? FindDialogControl(pane->GetSafeHwnd(), id, 0) : nullptr;
        return control != nullptr && ::GetWindowRect(control, &out) != FALSE;
    }
    if (name.rfind("stylepane:", 0) == 0 && name.size() > 10)
        return StylePaneControlRect(frame, name.substr(10), out);
    if (name.rfind("page:", 0) == 0)
        return PageTabRect(frame, name.substr(5), out);
    if (name.rfind("layout:", 0) == 0)
        return LayoutTabRect(frame, name.substr(7), out);
    return ComponentRect(frame, name, out);
}

bool ReleaseCtrl() { return plat::window_input::KeyUp(kControlKey, 0, false); }

bool Click(POINT at, bool shift)
{
    using plat::window_input::MouseButton;
    constexpr UINT kShift = 0x10;
    bool ok = !shift || plat::window_input::KeyDown(kShift, 0, false);
    ok = ok && plat::window_input::MouseMove(at) && plat::window_input::MouseButtonDown(MouseButton::Left, at) &&
         plat::window_input::MouseButtonUp(MouseButton::Left, at);
    if (shift)
        ok = plat::window_input::KeyUp(kShift, 0, false) && ok;
    return ok;
}

bool RightClick(POINT at)
{
    using plat::window_input::MouseButton;
    return plat::window_input::MouseMove(at) && plat::window_input::MouseButtonDown(MouseButton::Right, at) &&
           plat::window_input::MouseButtonUp(MouseButton::Right, at);
}

bool Drag(POINT from, POINT to, bool ctrl)
{
    // Ctrl goes down before the press; the caller lets it go once the drop
    // was handled (ReleaseCtrl), as a hand still on the key at the drop.
    if (ctrl && !plat::window_input::KeyDown(kControlKey, 0, false))
        return false;
    using plat::window_input::MouseButton;
    if (!plat::window_input::MouseMove(from) || !plat::window_input::MouseButtonDown(MouseButton::Left, from))
        return false;
    // On in at least two moves of at most 8 pixels each (the first past
    // the 4-pixel threshold a drag starts at), the last onto the end point,
    // then the release there.
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int steps = std::max(2, (std::max(std::abs(dx), std::abs(dy)) + 7) / 8);
    for (int k = 1; k <= steps; ++k) {
        const POINT at{from.x + dx * k / steps, from.y + dy * k / steps};
        if (!plat::window_input::MouseMove(at))
            return false;
    }
    return plat::window_input::MouseButtonUp(MouseButton::Left, to);
}

bool Type(const std::string& text)
{
    return plat::window_input::Characters(CString::FromUtf8(text).str());
}

bool ParseKey(const std::string& name, unsigned& virtualKey, bool& ctrl, bool& shift, bool& alt)
{
    ctrl = shift = alt = false;
    std::string rest = name;
    for (;;) {
        std::string lower = rest;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (lower.rfind("ctrl+", 0) == 0 && rest.size() > 5) {
            ctrl = true;
            rest = rest.substr(5);
        } else if (lower.rfind("shift+", 0) == 0 && rest.size() > 6) {
            shift = true;
            rest = rest.substr(6);
        } else if (lower.rfind("alt+", 0) == 0 && rest.size() > 4) {
            alt = true;
            rest = rest.substr(4);
        } else {
            break;
        }
    }
    std::string upper = rest;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    static const std::map<std::string, unsigned> kKeys = {
        {"TAB", 0x09},  {"ENTER", 0x0D}, {"RETURN", 0x0D}, {"SPACE", 0x20}, {"ESCAPE", 0x1B}, {"ESC", 0x1B},
        {"BACK", 0x08}, {"BACKSPACE", 0x08}, {"DELETE", 0x2E}, {"INSERT", 0x2D}, {"HOME", 0x24}, {"END", 0x23},
        {"PAGEUP", 0x21}, {"PAGEDOWN", 0x22}, {"LEFT", 0x25}, {"UP", 0x26}, {"RIGHT", 0x27}, {"DOWN", 0x28}};
    if (const auto found = kKeys.find(upper); found != kKeys.end()) {
        virtualKey = found->second;
        return true;
    }
    if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0]))) {
        virtualKey = static_cast<unsigned char>(upper[0]);
        return true;
    }
    if (upper.size() >= 2 && upper[0] == 'F' && std::all_of(upper.begin() + 1, upper.end(), ::isdigit)) {
        const int n = std::atoi(upper.c_str() + 1);
        if (n >= 1 && n <= 12) {
            virtualKey = 0x70 + unsigned(n - 1);
            return true;
        }
    }
    return false;
}

bool PressKey(const std::string& name, std::string& why)
{
    unsigned key = 0;
    bool ctrl = false, shift = false, alt = false;
    if (!ParseKey(name, key, ctrl, shift, alt)) {
        why = "no key " + name;
        return false;
    }
    using plat::window_input::KeyDown;
    using plat::window_input::KeyUp;
    bool ok = true;
    const std::pair<bool, UINT> modifiers[] = {{ctrl, 0x11}, {shift, 0x10}, {alt, 0x12}};
    for (const auto& [held, code] : modifiers)
        if (held)
            ok = KeyDown(code, 0, false) && ok;
    ok = KeyDown(key, 0, false) && KeyUp(key, 0, false) && ok;
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        if (it->first)
            ok = KeyUp(it->second, 0, false) && ok;
    if (!ok)
        why = "the key was refused";
    return ok;
}

namespace {

CMainFrame* g_openFrame = nullptr;
std::string g_openPath;

void OpenNow(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    CMainFrame* frame = g_openFrame;
    g_openFrame = nullptr;
    if (frame != nullptr && ::IsWindow(frame->GetSafeHwnd()))
        (void)frame->OpenFile(CString::FromUtf8(g_openPath));
}

}  // namespace

CString PlainCaption(const CString& caption)
{
    CString plain;
    for (int i = 0; i < caption.GetLength(); ++i) {
        if (caption[i] == u'\t')
            break;
        if (caption[i] == u'&' && i + 1 < caption.GetLength())
            ++i;
        plain += caption[i];
    }
    return plain;
}

void PostOpen(CMainFrame* frame, const std::string& path)
{
    g_openFrame = frame;
    g_openPath = path;
    ::SetTimer(nullptr, 0, 1, &OpenNow);
}

}  // namespace lumide::drive
