// The pane scene (PaneScene.h).
#include "tests/controls/PaneScene.h"

#include "lumide/controls/tab/QdZoomButtonTheme.h"
#include "lummfc/window/AfxWin.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <cctype>

namespace panescene {

namespace {

// Builds a popup window with a filter field, a tree, a scroll bar and a zoom button, and turns
// what happens in them into text lines. Key presses pass through PreTranslateMessage before they
// are dispatched, the messages the trees post arrive in WindowProc, and the tree's and the
// button's requests come in through the overridden interface methods. Log gathers the lines and
// drops them until the message that Open posts last has been handled. So Open has to succeed
// first, and a message loop has to run before anything is recorded.
struct Row {
    const char* label;
    int type;
    // A parent has to stand earlier in the table than its children, because Open looks it up among
    // the items already inserted.
    int parent;  // index of the parent row, -1 for the top
};

// The orders project: Base holds one form, Main two forms and two scripts.
constexpr Row kRows[] = {
    {"Project 'orders'", 0, -1}, {"Base", 2, 0},        {"manage.xfdl", 38, 1}, {"Main", 2, 0},
    {"main.xfdl", 38, 3},        {"orders.xfdl", 38, 3}, {"math.js", 47, 3},     {"util.js", 47, 3},
};

}  // namespace

PaneScene::PaneScene() = default;

PaneScene::~PaneScene()
{
    // Closing here lets the window go while the child controls and this class's WindowProc still
    // exist; once the base destructor runs, both are gone.
    Close();
}

bool PaneScene::Open()
{
    // A window class takes a system colour as its index plus one, cast to a brush, so that index 0
    // cannot be mistaken for no brush.
    const HBRUSH face = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    if (!CreateEx(0, AfxRegisterWndClass(0, nullptr, face), u"Project", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                  nullptr))
        return false;
    if (!m_filter.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(4, 4, 200, 26), this, kFilterId))
        return false;
    if (!m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                           TVS_SHOWSELALWAYS | TVS_EDITLABELS,
                       CRect(4, 30, kWidth - 4, 236), this, kTreeId) ||
        !m_tree.CreateFilteredCopy(this))
        return false;
    m_tree.SetProjectPort(this);
    if (!m_bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(4, 246, 200, 262), this, kBarId) ||
        !m_zoom.Create(u"100%", WS_CHILD | WS_VISIBLE, CRect(204, 242, 284, 266), this, kZoomId))
        return false;
    m_bar.SetScrollRange(0, 240, FALSE);
    m_bar.SetScrollPos(120);
    m_zoom.SetTheme(new CQdZoomButtonTheme);
    m_zoom.SetPushButtonStyle(xtpButtonSplitDropDown);
    // The button keeps plain pointers to the scene and the bar. Both outlive it: m_bar is declared
    // before m_zoom and is therefore destroyed after it.
    m_zoom.m_pZoomForm = this;
    m_zoom.m_pZoomBar = &m_bar;

    std::vector<HTREEITEM> items;
    // Item i belongs to row i of the table, so a row's parent index also works as an index into
    // items: "main.xfdl" has parent 3 and goes under "Main".
    for (const Row& row : kRows)
        items.push_back(
            m_tree.InsertItem(row.label, row.type, nullptr, 0, row.parent < 0 ? TVI_ROOT : items[size_t(row.parent)]));
    m_tree.ExpandAll(items[0], TRUE);
    m_tree.SelectItem(items[0], TRUE, TRUE);
    // The log starts once what opening posted has arrived.
    PostMessage(kMsgOpened, 0, 0);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return true;
}

void PaneScene::Close()
{
    // A second call finds no window and does nothing, so the destructor may follow an explicit
    // Close.
    if (GetSafeHwnd() == nullptr)
        return;
    m_tree.DeleteAllItems();
    DestroyWindow();
}

void PaneScene::Log(const std::string& line)
{
    if (!m_opened)
        return;
    // The line is stored before the callback runs, so a callback that looks at log already finds
    // it there.
    log.push_back(line);
    if (onLog)
        onLog(line);
}

std::string PaneScene::LabelOf(HTREEITEM item)
{
    return item != nullptr ? m_tree.GetItemText(item).GetString() : "(none)";
}

HTREEITEM PaneScene::ShownItem(const char* label)
{
    CTiTreeCtrl& shown = m_tree.IsFilteredVisible() ? static_cast<CTiTreeCtrl&>(m_tree.GetFilteredTree()) : m_tree;
    // If two items carry the same label, the first one the walk meets is returned.
    for (HTREEITEM at = shown.GetRootItem(); at; at = shown.GetNextItem(at, FALSE))
        if (shown.GetItemText(at) == Cy_XString(label))
            return at;
    return nullptr;
}

RECT PaneScene::ShownLabelRect(const char* label)
{
    CTreeCtrl& shown = m_tree.IsFilteredVisible() ? static_cast<CTreeCtrl&>(m_tree.GetFilteredTree()) : m_tree;
    CRect rect;
    // A label that is not shown raises no error: the rectangle is converted without having been
    // filled. Check ShownItem first, as the demo program does.
    if (HTREEITEM item = ShownItem(label))
        shown.GetItemRect(item, &rect, TRUE);
    shown.ClientToScreen(&rect);
    return rect;
}

POINT PaneScene::ZoomDropDownPoint()
{
    CRect rect = m_zoom.GetDropDownRect();
    m_zoom.ClientToScreen(&rect);
    return rect.CenterPoint();
}

std::vector<RECT> PaneScene::OpenMenuItemRects()
{
    std::vector<RECT> rects;
    CXTPPopupBar* popup = CXTPCommandBars::GetOpenPopup();
    if (popup == nullptr)
        return rects;
    // No control is skipped, so a position in the result is also the control's index in the popup.
    for (int i = 0; i < popup->GetControlCount(); ++i) {
        CRect rect = popup->GetControl(i)->GetRect();
        popup->ClientToScreen(&rect);
        rects.push_back(rect);
    }
    return rects;
}

CQDTreeCtrl* PaneScene::FocusedTree()
{
    const HWND focus = ::GetFocus();
    if (focus == m_tree.GetFilteredTree().GetSafeHwnd())
        return &m_tree.GetFilteredTree();
    // Focus in the filter field matches neither tree and gives null, which leaves the key to the
    // normal handling.
    return focus == m_tree.GetSafeHwnd() ? &m_tree : nullptr;
}

void PaneScene::ApplyFilter()
{
    CString text;
    m_filter.GetWindowText(text);
    std::string lower = text.ToUtf8();
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    Log("filter " + lower);
    const HTREEITEM root = m_tree.CQDFilterTreeModel::GetRootItem();
    if (lower.empty()) {
        m_tree.ShowFiltered(false, true);
    } else {
        // A filter already on display is taken down before the new marks are set. The marks come
        // before the filtered view is shown, and the expansion after it.
        if (m_tree.IsFilteredShown())
            m_tree.ShowFiltered(false, false);
        m_tree.MarkVisible(lower.c_str(), root);
        m_tree.ShowFiltered(true, true);
        m_tree.ExpandAll(root, TRUE);
    }
    // Takes the focus out of the field, since F2, Ctrl+C and Ctrl+V are handled only while a tree
    // has it.
    m_tree.SetFocus();
}

// TRUE means the key is used up and is not dispatched to the control; whatever is not handled here
// goes to the base class.
BOOL PaneScene::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CWnd::PreTranslateMessage(pMsg);
    if (pMsg->hwnd == m_filter.GetSafeHwnd() && pMsg->wParam == VK_RETURN) {
        ApplyFilter();
        return TRUE;
    }
    CQDTreeCtrl* tree = FocusedTree();
    if (tree == nullptr || pMsg->hwnd != tree->GetSafeHwnd())
        return CWnd::PreTranslateMessage(pMsg);
    // The high bit of the key state says that the key is down; the low bit is only its toggle
    // state.
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (pMsg->wParam == VK_F2) {
        m_tree.EditSelectedLabel(0);
        return TRUE;
    }
    if (control && pMsg->wParam == 'C') {
        Log("copy " + LabelOf(tree->GetCaretItem()) + " -> " + std::to_string(tree->CopyItemToClipboard()));
        return TRUE;
    }
    if (control && pMsg->wParam == 'V') {
        // Unlike the copy, this writes no line of its own; one appears only if the tree calls a
        // port method that logs.
        tree->PasteFromClipboard();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT PaneScene::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kMsgOpened) {
        m_opened = true;
        return 0;
    }
    // What the trees post to their owner, by item and tree.
    if (message == CQDTreeCtrl::kMsgActivate) {
        Log("posted 1057 " + LabelOf(reinterpret_cast<HTREEITEM>(lParam)));
        return 0;
    }
    if (message == CQDTreeCtrl::kMsgSelChanged) {
        // The sender's address in wParam is only compared, never followed. The label is the
        // selection at the time of handling, not one carried by the message.
        const bool copy = reinterpret_cast<CWnd*>(wParam) == &m_tree.GetFilteredTree();
        Log(std::string("posted 1058 ") + (copy ? "copy " : "full ") + LabelOf(m_tree.GetSelectedItem()));
        return 0;
    }
    if (message == CQDTreeCtrl::kMsgExpanded)
        return 0;  // the scene's expansions, not the user's
    if (message == WM_PAINT) {
        // Constructing the paint DC also validates the window; without it WM_PAINT would keep
        // coming back.
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void PaneScene::OnLabelEdited(HTREEITEM item, const CString& text)
{
    // Logged before the label is set, so that LabelOf still reads the old name.
    Log("rename " + LabelOf(item) + " -> " + text.ToUtf8());
    m_tree.SetItemLabel(item, text);
}

void PaneScene::CopyFileItemToService(HTREEITEM item, HTREEITEM target, int type, BOOL move)
{
    // The request is only recorded; the tree's items stay as they are.
    Log("copy into " + LabelOf(target) + ": " + LabelOf(item) + " " + std::to_string(type) +
        (move ? " move" : " copy"));
}

void PaneScene::MoveFileIntoService(HTREEITEM parent, HTREEITEM target, const CString& path, int type)
{
    Log("move into " + LabelOf(target) + ": from " + LabelOf(parent) + " " + path.ToUtf8() + " " +
        std::to_string(type));
}

void PaneScene::SetZoom(int percent)
{
    // Stored as given, without a range check, and handed back by GetZoom.
    m_zoomPercent = percent;
    Log("zoom " + std::to_string(percent));
}

}  // namespace panescene
