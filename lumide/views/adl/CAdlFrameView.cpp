// The application frame view (CAdlFrameView.h).
#include "lumide/views/adl/CAdlFrameView.h"

#include "lumide/controls/util/ListUtils.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/adl/AdlViewCommands.h"
#include "lumide/views/adl/AdlViewSite.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/TiObjectTree.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"

#include <libxml/tree.h>

#include <string>

namespace frames = lumide::views::frames;

namespace {

constexpr int kUndoAreaFrames = 14;
constexpr int kUndoCreate = 1;
constexpr int kUndoDelete = 2;
// Bounds both the climb in FrameDottedId and the recursion in FillChildren, so neither can run
// away on a very deep or looped tree.
constexpr int kMaxDepth = 64;
constexpr UINT kFrameSaveCommand = 57603;

// The buttons' row and widths in pixels (the form's 14 and 41, 45, 66, 45
// dialog units), right to left from the lower right corner.
constexpr int kButtonHeight = 23;
// Stored as they stand on screen: Add, Insert, Change Type, Delete. LayOut reads them from the
// end; together they take 297 pixels.
constexpr int kButtonWidths[] = {62, 68, 99, 68};

// Indexed like the first five ids of each command array. The same index added to kFrameSet gives
// the frame type, so the order here must follow both.
constexpr const char16_t* kKindCaptions[] = {u"FrameSet", u"VFrameSet", u"HFrameSet", u"TileFrameSet",
                                             u"ChildFrame"};

// The result doubles as the offset from kFrameSet to the frame type. 0 is a valid hit, so callers
// test for >= 0.
int IndexIn(const UINT (&ids)[7], UINT id)
{
    for (int i = 0; i < 7; ++i)
        if (ids[i] == id)
            return i;
    return -1;
}

// The element's index among the element children of its parent.
int ElementIndex(const _xmlNode* element)
{
    // Text and comment nodes are skipped: among text, A, text, B the element B has index 1. A null
    // element gives 0, the same as a first child.
    int index = 0;
    for (const _xmlNode* at = element ? element->prev : nullptr; at; at = at->prev)
        index += at->type == XML_ELEMENT_NODE;
    return index;
}

// The explorer's tree item decides the type where there is one; the object's own item type is the
// fallback. A null object gives -1.
int ProjectTypeOf(CTiObject* object)
{
    if (!object)
        return -1;
    TiObjectTree* tree = object->GetTree();
    return tree && object->GetTreeItem() ? tree->TreeItemType(object->GetTreeItem()) : object->GetItemType();
}

// The chain of names from the MainFrame down to the object, joined by
// ".", as the explorer's tree holds them.
Cy_XString FrameDottedId(CTiObject* object)
{
    std::string id = object && object->GetName() ? object->GetName() : "";
    TiObjectTree* tree = object ? object->GetTree() : nullptr;
    TiTreeItem item = tree ? object->GetTreeItem() : nullptr;
    // Climbs until the item is a MainFrame. For Child in Set1 in Main the id grows from "Child" to
    // "Set1.Child" to "Main.Set1.Child". A parent without an object ends the climb early and
    // leaves the shorter path.
    for (int depth = 0; item && tree->TreeItemType(item) != frames::kMainFrame && depth < kMaxDepth; ++depth) {
        item = tree->TreeParent(item);
        CTiObject* parent = item ? tree->TreeItemObject(item) : nullptr;
        if (!parent)
            break;
        id = std::string(parent->GetName() ? parent->GetName() : "") + "." + id;
    }
    return Cy_XString(id.c_str());
}

CString Wide(const char* text)
{
    return CString::FromUtf8(text ? text : "");
}

// The view tree as FindTreeItem walks it: item names are the objects'.
struct ViewTreeWalk {
    // Names are read from the objects and not from the item texts. FrameDottedId does the same, so
    // a renamed object is still found while its item shows the old text.
    const CTiTreeCtrlBase& tree;
    HTREEITEM Root() const { return tree.GetRootItem(); }
    HTREEITEM FirstChild(HTREEITEM item) const { return tree.GetChildItem(item); }
    HTREEITEM NextSibling(HTREEITEM item) const { return tree.GetNextSiblingItem(item); }
    const char* Name(HTREEITEM item) const
    {
        auto* object = reinterpret_cast<CTiObject*>(tree.GetItemData(item));
        return object && object->GetName() ? object->GetName() : "";
    }
};

} // namespace

// The placeholders take the property, the frame's dotted path and the rejected value, in the order
// OnPropertyChanged passes them.
const char16_t* const CAdlFrameView::kInvalidValueLine = u"Fail to set property '%s' of '%s'. Invalid value '%s'.";

LUM_IMPLEMENT_DYNCREATE(CAdlFrameView, CQDMDIView)
LUM_BEGIN_MESSAGE_MAP(CAdlFrameView, CQDMDIView)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_MESSAGE(kMsgPropertyEdited, OnPropertyChanged)
    LUM_ON_MESSAGE(kMsgCheckDuplicateId, OnCheckDuplicateID)
LUM_END_MESSAGE_MAP()

CAdlFrameView::CAdlFrameView() = default;
CAdlFrameView::~CAdlFrameView() = default;

lumide::views::AdlViewSite& CAdlFrameView::Site() const
{
    return lumide::views::AdlViewSiteOf(*this);
}

void CAdlFrameView::InitControls()
{
    // Does nothing once the tree exists, so a repeated call creates no second set of controls. The
    // view's own window must exist first, as it is their parent.
    if (m_tree.GetSafeHwnd() || !GetSafeHwnd())
        return;
    const CRect none(0, 0, 10, 10);
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                      TVS_SHOWSELALWAYS,
                  none, this, kTreeId);
    m_tree.InitControl();
    m_tree.EnableMultiSelect(TRUE);
    if (CImageList* images = Site().ItemImages()) {
        // InsertViewItem passes the item type as the image index, so this list has to be ordered
        // by item type.
        m_tree.SetImageList(images, TVSIL_NORMAL);
        m_tree.SetImageList(images, TVSIL_STATE);
    }
    struct Button {
        CTiButtonControl& button;
        UINT id;
        const char16_t* caption;
    };
    const Button buttons[] = {{m_add, kAddId, u"Add"},
                              {m_insert, kInsertId, u"Insert"},
                              {m_changeType, kChangeTypeId, u"Change Type"},
                              {m_delete, kDeleteId, u"Delete"}};
    for (const Button& entry : buttons) {
        entry.button.Create(entry.caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, none, this, entry.id);
        entry.button.SetTooltipText(CString(entry.caption));
        entry.button.EnableToolTips(TRUE);
    }
    // LayOut ignores any WM_SIZE that arrives before the tree exists, so the current client size
    // is applied here, replacing the placeholder rectangle the controls were created with.
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    UpdateControlState();
}

void CAdlFrameView::LayOut(int cx, int cy)
{
    if (!m_tree.GetSafeHwnd())
        return;
    // The tree gets the space above the button row; in a view lower than the row its height stops
    // at 0 and does not go negative.
    m_tree.MoveWindow(0, 0, cx, cy > kButtonHeight ? cy - kButtonHeight : 0);
    CTiButtonControl* row[] = {&m_delete, &m_changeType, &m_insert, &m_add};
    int right = cx;
    for (int i = 0; i < 4; ++i) {
        // Each button ends where the one placed before it begins. With cx 400, Delete starts at
        // 332, Change Type at 233, Insert at 165 and Add at 103.
        right -= kButtonWidths[3 - i];
        row[i]->MoveWindow(right, cy - kButtonHeight, kButtonWidths[3 - i], kButtonHeight);
    }
}

void CAdlFrameView::OnSize(UINT type, int cx, int cy)
{
    CQDMDIView::OnSize(type, cx, cy);
    LayOut(cx, cy);
}

void CAdlFrameView::OnSetFocus(CWnd* old)
{
    CQDMDIView::OnSetFocus(old);
    // The view passes the focus on, so that the keyboard works on the tree as soon as the view is
    // activated.
    if (m_tree.GetSafeHwnd())
        m_tree.SetFocus();
}

CTiButtonControl& CAdlFrameView::GetButton(UINT id)
{
    switch (id) {
    case kInsertId: return m_insert;
    case kChangeTypeId: return m_changeType;
    case kDeleteId: return m_delete;
    default: return m_add;
    }
}

void CAdlFrameView::UpdateControlState()
{
    if (!m_add.GetSafeHwnd())
        return;
    const BOOL writable = !IsReadOnly();
    // Writability sets all four buttons alike first. OnSelectionChanged then narrows them to what
    // the selected frame allows, so it has to come second.
    for (CTiButtonControl* button : {&m_add, &m_insert, &m_changeType, &m_delete})
        button->EnableWindow(writable);
    if (writable && m_tree.GetSelectedItem())
        OnSelectionChanged();
}

void CAdlFrameView::InitialiseView(const QDViewOpenArgs& args)
{
    CQDMDIView::InitialiseView(args);
    (void)SetViewObject(args.fileItem, args.object);
}

void CAdlFrameView::ShowAgain(const QDViewOpenArgs& args)
{
    CQDMDIView::ShowAgain(args);
    // Without an object the selection stays as the user left it.
    if (args.object)
        SelectObject(args.object);
}

int CAdlFrameView::SetViewObject(CTiFileItem* file, CTiObject* object)
{
    if (!file || !object)
        return 0;
    // The view shows a whole MainFrame even when opened for a frame inside it: the root becomes
    // the nearest MainFrame ancestor, and the object asked for is selected below it.
    CTiObject* root = object;
    if (ProjectTypeOf(object) != frames::kMainFrame) {
        TiObjectTree* tree = object->GetTree();
        TiTreeItem frame = tree ? tree->TreeAncestorOfType(object->GetTreeItem(), frames::kMainFrame) : nullptr;
        root = frame ? tree->TreeItemObject(frame) : nullptr;
    }
    CQDMDIView::SetViewObject(file, root);
    m_root = root;
    if (m_root)
        FillFrameTree();
    // Has to follow FillFrameTree, because the object is looked up among the items of the filled
    // tree.
    SelectObject(object);
    GetViewHost().UpdatePositionPanes(this);
    return 1;
}

// ---- the tree ----

CTiObject* CAdlFrameView::ObjectOf(HTREEITEM item) const
{
    // The item data is the object pointer stored by InsertViewItem. The tree does not own the
    // objects, so deleting an item leaves its object alone.
    return item ? reinterpret_cast<CTiObject*>(m_tree.GetItemData(item)) : nullptr;
}

int CAdlFrameView::ItemTypeOf(HTREEITEM item) const
{
    return ProjectTypeOf(ObjectOf(item));
}

bool CAdlFrameView::HoldsFrame(HTREEITEM item) const
{
    // Asks the view's tree, from which FillChildren leaves out the application menu. A MainFrame
    // with nothing but a menu therefore counts as holding no frame.
    return item && m_tree.GetChildItem(item) != nullptr;
}

HTREEITEM CAdlFrameView::InsertViewItem(CTiObject* object, HTREEITEM parent, HTREEITEM after)
{
    // The type serves as both the normal and the selected image, so selecting an item does not
    // change its icon.
    const int type = ProjectTypeOf(object);
    return m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, Wide(object->GetName()), type,
                             type, 0, 0, reinterpret_cast<LPARAM>(object), parent, after);
}

void CAdlFrameView::FillFrameTree()
{
    if (!m_tree.GetSafeHwnd())
        return;
    // The items are rebuilt from nothing, so every HTREEITEM held from before is invalid after
    // this call, and the selection is gone. Callers select again afterwards.
    m_tree.DeleteAllItems();
    if (!m_root)
        return;
    HTREEITEM root = InsertViewItem(m_root, TVI_ROOT, TVI_LAST);
    FillChildren(root, m_root, 0);
}

void CAdlFrameView::FillChildren(HTREEITEM viewItem, CTiObject* object, int depth)
{
    TiObjectTree* tree = object->GetTree();
    // A null viewItem means that the insertion of this object failed; its subtree is then left
    // out, since there is nothing to hang it on.
    if (!tree || !viewItem || depth >= kMaxDepth)
        return;
    for (TiTreeItem child = tree->TreeFirstChild(object->GetTreeItem()); child; child = tree->TreeNextSibling(child)) {
        CTiObject* childObject = tree->TreeItemObject(child);
        if (!childObject || tree->TreeItemType(child) == frames::kApplicationMenu)
            continue;
        FillChildren(InsertViewItem(childObject, viewItem, TVI_LAST), childObject, depth + 1);
    }
    // Expanding comes after the loop because a tree item without children has nothing to expand.
    m_tree.Expand(viewItem, TVE_EXPAND);
}

HTREEITEM CAdlFrameView::FindTreeItem(const Cy_XString& dotted) const
{
    if (!m_tree.GetSafeHwnd())
        return nullptr;
    return frames::FindTreeItem(ViewTreeWalk{m_tree}, dotted.GetString() ? dotted.GetString() : "");
}

frames::FrameFocus CAdlFrameView::CurrentFocus() const
{
    // The snapshot that the buttons, the menus and the edits are all judged by. Without a tree or
    // a caret item it keeps its defaults, and the parent's values are filled in only when the
    // caret item has a parent.
    frames::FrameFocus focus;
    if (!m_tree.GetSafeHwnd())
        return focus;
    focus.selected = int(m_tree.GetSelectedCount());
    HTREEITEM caret = m_tree.GetSelectedItem();
    if (!caret)
        return focus;
    focus.type = ItemTypeOf(caret);
    focus.holdsFrame = focus.type == frames::kMainFrame && HoldsFrame(caret);
    if (HTREEITEM parent = m_tree.GetParentItem(caret)) {
        focus.parentType = ItemTypeOf(parent);
        focus.parentHoldsFrame = focus.parentType == frames::kMainFrame && HoldsFrame(parent);
    }
    return focus;
}

CTiObject* CAdlFrameView::GetSelectedObject() const
{
    // With several items selected there is no single object, so null is returned although the tree
    // still has a caret item.
    if (!m_tree.GetSafeHwnd() || m_tree.GetSelectedCount() != 1)
        return nullptr;
    return ObjectOf(m_tree.GetSelectedItem());
}

void CAdlFrameView::SelectSingle(HTREEITEM item)
{
    // Multiple selection is off while the old selection is cleared, and on again before the new
    // item is selected.
    m_tree.EnableMultiSelect(FALSE);
    m_tree.ClearSelection();
    m_tree.EnableMultiSelect(TRUE);
    m_tree.SelectItem(item);
    m_tree.SelectItemEx(item, TRUE);
    // Called directly, so that the property pane and the buttons are brought up to date without
    // relying on a notification from the tree.
    OnSelectionChanged();
}

void CAdlFrameView::SelectObject(CTiObject* object)
{
    // A null object, or one with no item in this view, leaves the selection unchanged.
    if (HTREEITEM item = object ? FindTreeItem(FrameDottedId(object)) : nullptr)
        SelectSingle(item);
}

int CAdlFrameView::GetObjectList(std::vector<CTiObject*>& objects)
{
    // Walks the view's tree from the root and appends to the caller's list without clearing it, so
    // the returned size includes entries that were there before.
    for (HTREEITEM item = m_tree.GetSafeHwnd() ? m_tree.GetRootItem() : nullptr; item;
         item = m_tree.GetNextTreeItem(item))
        if (CTiObject* object = ObjectOf(item))
            objects.push_back(object);
    return int(objects.size());
}

void CAdlFrameView::OnObjectAdded(CTiObject* object, int)
{
    // Read again whole: an undo that brings a frame back lists its parent's
    // frames anew, so the other items' objects are not the ones shown.
    FillFrameTree();
    SelectObject(object);
}

void CAdlFrameView::OnObjectInserted(CTiObject* object, int position)
{
    OnObjectAdded(object, position);
}

void CAdlFrameView::OnObjectRemoved(CTiObject* object, int)
{
    // The path is built from the object's explorer item, so the lookup relies on the object still
    // hanging in the explorer's tree.
    HTREEITEM item = object ? FindTreeItem(FrameDottedId(object)) : nullptr;
    if (!item)
        return;
    // Losing the MainFrame empties the view. m_root must be cleared with the items, or the next
    // FillFrameTree would read the removed object again.
    if (item == m_tree.GetRootItem()) {
        m_tree.DeleteAllItems();
        m_root = nullptr;
        SetItemObject(nullptr);
        return;
    }
    m_tree.DeleteItem(item);
}

void CAdlFrameView::OnObjectChanged(CTiObject* object)
{
    // The lookup works after a rename because both the path and the tree walk use the objects'
    // present names. The item text is written only when it differs.
    HTREEITEM item = object ? FindTreeItem(FrameDottedId(object)) : nullptr;
    if (!item || item == m_tree.GetRootItem())
        return;
    const CString name = Wide(object->GetName());
    if (m_tree.GetItemText(item) != name)
        m_tree.SetItemText(item, name);
}

void CAdlFrameView::OnSelectionChanged()
{
    HTREEITEM caret = m_tree.GetSelectedItem();
    if (!caret)
        return;
    const frames::FrameFocus focus = CurrentFocus();
    // The property pane follows the selection in read-only views too; only the button states below
    // are left out for them. With more than one item selected the pane is told to show nothing.
    Site().ShowTreeObject(this, focus.selected == 1 ? ObjectOf(caret) : nullptr);
    if (IsReadOnly() || !m_add.GetSafeHwnd())
        return;
    const frames::FrameButtons states = frames::ButtonStates(focus, false);
    m_add.EnableWindow(states.add);
    m_insert.EnableWindow(states.insert);
    m_changeType.EnableWindow(states.changeType);
    m_delete.EnableWindow(states.remove);
}

BOOL CAdlFrameView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == kTreeId && header->code == TVN_SELCHANGED) {
        OnSelectionChanged();
        *pResult = 0;
        return TRUE;
    }
    return CQDMDIView::OnNotify(wParam, lParam, pResult);
}

// ---- commands ----

bool CAdlFrameView::IsCommandEnabled(UINT id) const
{
    if (IsReadOnly())
        return false;
    const frames::FrameFocus focus = CurrentFocus();
    // The position in the id array selects the frame type: an id at index 2 is judged as kFrameSet
    // + 2, the type captioned HFrameSet.
    if (const int at = IndexIn(kAddCommands, id); at >= 0)
        return frames::CanAdd(focus, frames::kFrameSet + at);
    if (const int at = IndexIn(kInsertCommands, id); at >= 0)
        return frames::CanInsert(focus, frames::kFrameSet + at);
    if (const int at = IndexIn(kChangeTypeCommands, id); at >= 0)
        return frames::CanChangeType(focus, frames::kFrameSet + at);
    if (id == kDeleteCommand || id == kDeleteId)
        return frames::CanDelete(focus);
    // What is left, such as the buttons that open a menu, needs only a writable view. The entries
    // of that menu are judged one by one.
    return true;
}

void CAdlFrameView::RunCommand(UINT id)
{
    if (IsReadOnly())
        return;
    POINT cursor{0, 0};
    switch (id) {
    // The three menu buttons change nothing themselves. They open a popup at the mouse, and the
    // chosen entry comes back through OnCmdMsg as an id of one of the command arrays.
    case kAddId: (void)::GetCursorPos(&cursor); TrackPopup(Popup::Add, cursor); return;
    case kInsertId: (void)::GetCursorPos(&cursor); TrackPopup(Popup::Insert, cursor); return;
    case kChangeTypeId: (void)::GetCursorPos(&cursor); TrackPopup(Popup::ChangeType, cursor); return;
    case kDeleteId:
    case kDeleteCommand: DeleteSelection(); return;
    default: break;
    }
    if (const int at = IndexIn(kAddCommands, id); at >= 0)
        AddFrame(frames::kFrameSet + at);
    else if (const int at = IndexIn(kInsertCommands, id); at >= 0)
        InsertFrame(frames::kFrameSet + at);
    else if (const int at = IndexIn(kChangeTypeCommands, id); at >= 0)
        ChangeFrameType(frames::kFrameSet + at);
}

BOOL CAdlFrameView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Save is handed to the project pane while the focus lies there, before this view or its base
    // class gets to see it.
    if (nID == kFrameSaveCommand && Site().IsFocusInProjectPane())
        return Site().RouteToProjectPane(nID, nCode, pExtra, pHandlerInfo);
    bool undone = false;
    if (lumide::views::RouteFileUndo(*this, nID, nCode, pExtra, pHandlerInfo, &undone))
        return TRUE;
    const bool ours = nID == kAddId || nID == kInsertId || nID == kChangeTypeId || nID == kDeleteId ||
                      nID == kDeleteCommand || IndexIn(kAddCommands, nID) >= 0 ||
                      IndexIn(kInsertCommands, nID) >= 0 || IndexIn(kChangeTypeCommands, nID) >= 0;
    if (ours && nCode == CN_UPDATE_COMMAND_UI && pExtra) {
        static_cast<CCmdUI*>(pExtra)->Enable(IsCommandEnabled(nID));
        return TRUE;
    }
    if (ours && nCode == CN_COMMAND) {
        // With handler info given, the caller only asks whether the command is handled; running it
        // then would edit the file during a mere query.
        if (!pHandlerInfo)
            RunCommand(nID);
        return TRUE;
    }
    return CQDMDIView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CAdlFrameView::PreTranslateMessage(MSG* pMsg)
{
    // Caught before the key reaches the tree. In a read-only view it takes the normal way through
    // the base class.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE && !IsReadOnly()) {
        DeleteSelection();
        return TRUE;
    }
    return CQDMDIView::PreTranslateMessage(pMsg);
}

void CAdlFrameView::BuildPopup(Popup which, CMenu& menu) const
{
    (void)menu.CreatePopupMenu();
    auto entries = [&](CMenu& into, const UINT (&ids)[7]) {
        bool any = false;
        // The id arrays hold seven entries, but only the first five have a caption and appear in
        // the menu.
        for (int i = 0; i < 5; ++i) {
            const bool enabled = IsCommandEnabled(ids[i]);
            any = any || enabled;
            (void)into.AppendMenu(MF_STRING | (enabled ? 0u : MF_GRAYED), ids[i], kKindCaptions[i]);
        }
        // Tells the context menu whether the submenu has at least one usable entry; if not, the
        // submenu itself is greyed.
        return any;
    };
    switch (which) {
    case Popup::Add: (void)entries(menu, kAddCommands); return;
    case Popup::Insert: (void)entries(menu, kInsertCommands); return;
    case Popup::ChangeType: (void)entries(menu, kChangeTypeCommands); return;
    case Popup::Context: break;
    }
    struct Sub {
        const char16_t* caption;
        const UINT (&ids)[7];
    };
    const Sub subs[] = {{u"Add", kAddCommands}, {u"Insert", kInsertCommands}, {u"Change Type", kChangeTypeCommands}};
    for (const Sub& sub : subs) {
        CMenu popup;
        (void)popup.CreatePopupMenu();
        // Once appended, the submenu belongs to the menu above it. Detach gives up the handle, as
        // otherwise the local CMenu would destroy it at the end of this pass of the loop.
        const bool any = entries(popup, sub.ids);
        (void)menu.AppendMenu(MF_POPUP | (any ? 0u : MF_GRAYED), reinterpret_cast<UINT_PTR>(popup.Detach()),
                              sub.caption);
    }
    (void)menu.AppendMenu(MF_STRING | (IsCommandEnabled(kDeleteCommand) ? 0u : MF_GRAYED), kDeleteCommand,
                          u"Delete");
}

void CAdlFrameView::TrackPopup(Popup which, CPoint screen)
{
    if (IsReadOnly())
        return;
    // With frames shown but none selected the context menu would have nothing to act on. An empty
    // tree does not stop it.
    if (which == Popup::Context && m_tree.GetRootItem() && !m_tree.GetSelectedItem())
        return;
    CMenu menu;
    BuildPopup(which, menu);
    // The bars' tracking sends the command chosen to the view.
    (void)CXTPCommandBars::TrackPopupMenu(&menu, 0, screen.x, screen.y, this);
}

void CAdlFrameView::OnContextMenu(CWnd*, CPoint point)
{
    if (IsReadOnly() || !m_tree.GetSafeHwnd())
        return;
    // Windows sends -1, -1 when the menu is called up from the keyboard, so there is no mouse
    // position to use.
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: below the focused item.
        CRect rect;
        HTREEITEM caret = m_tree.GetSelectedItem();
        if (caret && m_tree.GetItemRect(caret, &rect, TRUE))
            point = CPoint(rect.left, rect.bottom);
        else
            point = CPoint(0, 0);
        // Both positions chosen above are in the tree's client coordinates, while TrackPopup
        // expects screen coordinates.
        m_tree.ClientToScreen(&point);
    } else {
        // A right click on an item makes it the one the menu is for.
        CPoint client = point;
        m_tree.ScreenToClient(&client);
        // An item that is already selected keeps the whole selection, so Delete from the menu
        // still applies to all the selected frames.
        if (HTREEITEM item = m_tree.HitTest(client); item && !m_tree.IsSelected(item))
            SelectSingle(item);
    }
    TrackPopup(Popup::Context, point);
}

// ---- edits ----

void CAdlFrameView::AddFrame(int kind)
{
    const frames::FrameFocus focus = CurrentFocus();
    CTiObject* focused = ObjectOf(m_tree.GetSelectedItem());
    // The rules are checked again here, so the edit does not depend on a menu or button having
    // been greyed in time.
    if (!frames::CanAdd(focus, kind) || !focused || !focused->GetNode())
        return;
    CTiObject* added = Site().InsertFrame(kind, focused, nullptr);
    if (!added)
        return;
    // The site has already made the element and its undo step; what remains is to show the new
    // frame and select it. The position is not used by OnObjectAdded.
    OnObjectAdded(added, -1);
    m_tree.SetFocus();
}

void CAdlFrameView::InsertFrame(int kind)
{
    const frames::FrameFocus focus = CurrentFocus();
    HTREEITEM caret = m_tree.GetSelectedItem();
    CTiObject* focused = ObjectOf(caret);
    CTiObject* parent = caret ? ObjectOf(m_tree.GetParentItem(caret)) : nullptr;
    if (!frames::CanInsert(focus, kind) || !focused || !parent || !focused->GetNode() || !parent->GetNode())
        return;
    // Below a frame set or TabFrame the frames stand in its holder element.
    _xmlNode* container = focused->GetNode()->parent;
    // The focused frame's element must stand directly in the place where its parent's item type
    // keeps its frames. If the element tree and the view's tree disagree, nothing is inserted.
    if (frames::IsFrameSet(focus.parentType) || focus.parentType == frames::kTabFrame) {
        if (container != frames::FrameContents(parent->GetNode(), false))
            return;
    } else if (container != parent->GetNode()) {
        return;
    }
    CTiObject* added = Site().InsertFrame(kind, parent, focused);
    if (!added)
        return;
    OnObjectInserted(added, -1);
    m_tree.SetFocus();
}

void CAdlFrameView::DeleteFrameItem(HTREEITEM item)
{
    CTiObject* object = ObjectOf(item);
    HTREEITEM parentItem = item ? m_tree.GetParentItem(item) : nullptr;
    CTiObject* parent = ObjectOf(parentItem);
    // The root item has no parent and so is never deleted here.
    if (!object || !parent)
        return;
    // Counted among the view's items, unlike index, which counts elements. It has to be taken
    // before DeleteItem, after which the item handle is no longer valid.
    int position = 0;
    for (HTREEITEM at = m_tree.GetPrevSiblingItem(item); at; at = m_tree.GetPrevSiblingItem(at))
        ++position;
    const int parentType = ProjectTypeOf(parent);
    _xmlNode* container = frames::IsFrameSet(parentType) || parentType == frames::kTabFrame
                              ? frames::FrameContents(parent->GetNode(), false)
                              : parent->GetNode();
    m_tree.DeleteItem(item);
    _xmlNode* element = object->GetNode();
    if (!container || !element)
        return;
    // -1 marks an element that does not stand directly in the expected container. Such an element
    // is neither unlinked nor freed below.
    const int index = element->parent == container ? ElementIndex(element) : -1;
    CTiFileItem* file = GetFileItem();
    // Recorded while the element is still in the document, as it is freed at the end. The undo
    // point is left to DeleteSelection and ChangeFrameType, which set it after all their steps.
    if (CTiUndoItem* undo = file ? file->GetUndoItem() : nullptr)
        undo->Add(static_cast<__qd_act_area>(kUndoAreaFrames), static_cast<__qd_action_basic>(kUndoDelete),
                  object->GetObject(), index, element, nullptr, position);
    Site().DeleteFrameItem(object);
    if (::GetFocus() != m_tree.GetSafeHwnd())
        m_tree.SetFocus();
    if (index >= 0) {
        // The site leaves the element to its caller, so it is released here. xmlFreeNode does not
        // detach a node; without the unlinking first, its siblings and parent would keep pointers
        // to freed memory.
        xmlUnlinkNode(element);
        xmlFreeNode(element);
    }
}

void CAdlFrameView::DeleteSelection()
{
    HTREEITEM root = m_tree.GetSafeHwnd() ? m_tree.GetRootItem() : nullptr;
    if (!root)
        return;
    m_tree.SetRedraw(FALSE);
    CArray<HTREEITEM, HTREEITEM> items;
    // The handles are gathered before the first deletion, because removing items while walking the
    // tree would break the walk.
    lumide::controls::CollectSelectedTreeItems(&m_tree, items, root);
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        if (items[i] != root)
            DeleteFrameItem(items[i]);
    // Set once after the loop and not for each frame, when all the deletions have been recorded.
    if (CTiFileItem* file = GetFileItem())
        file->OnUndoPoint();
    m_tree.SetRedraw(TRUE);
    m_tree.Invalidate();
}

void CAdlFrameView::ChangeFrameType(int kind)
{
    const frames::FrameFocus focus = CurrentFocus();
    HTREEITEM caret = m_tree.GetSelectedItem();
    CTiObject* focused = ObjectOf(caret);
    CTiObject* parent = caret ? ObjectOf(m_tree.GetParentItem(caret)) : nullptr;
    _xmlNode* element = focused ? focused->GetNode() : nullptr;
    if (!frames::CanChangeType(focus, kind) || !element || !parent || !parent->GetNode())
        return;
    _xmlNode* container =
        frames::IsFrameSet(focus.parentType) ? frames::FrameContents(parent->GetNode(), false) : parent->GetNode();
    // The element must be a direct child of the container, since the new element will be put in
    // beside its siblings there.
    if (!container || element->parent != container)
        return;
    // The copy with the new type is built in a document of its own before anything is deleted. If
    // it cannot be made, the file and the tree are still unchanged.
    xmlDoc* scratch = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    _xmlNode* copy = frames::CopyFrameAs(element, kind, scratch);
    if (!copy) {
        xmlFreeDoc(scratch);
        return;
    }
    m_tree.SetRedraw(FALSE);
    // Both are read before DeleteFrameItem, which frees the element: next says where the new
    // element goes, index where its project item goes.
    const int index = ElementIndex(element);
    _xmlNode* next = element->next;
    DeleteFrameItem(caret);
    // The new element takes the old one's place among its siblings.
    _xmlNode* changed = xmlDocCopyNode(copy, container->doc, 1);
    // The changed element is a deep copy made for the container's document, so it does not depend
    // on the scratch document.
    xmlFreeDoc(scratch);
    if (changed) {
        // No next node means that the old element was the last one, so the new one is appended.
        if (next)
            (void)xmlAddPrevSibling(next, changed);
        else
            (void)xmlAddChild(container, changed);
    }
    // The element index fits as the item to follow, which counts from 1: index 2 puts the new item
    // after the second child, and index 0 makes it the first.
    CTiObject* added = changed ? Site().AddFrameItem(changed, kind, parent, index) : nullptr;
    CTiFileItem* file = GetFileItem();
    if (added) {
        // The creation follows the deletion recorded by DeleteFrameItem, and one undo point is set
        // after both.
        if (CTiUndoItem* undo = file ? file->GetUndoItem() : nullptr)
            undo->Add(static_cast<__qd_act_area>(kUndoAreaFrames), static_cast<__qd_action_basic>(kUndoCreate),
                      added->GetObject(), index, nullptr, changed, -1);
    }
    if (file)
        file->OnUndoPoint();
    // The old item is gone and the new frame has none yet, so the tree is read again before the
    // new object is selected.
    FillFrameTree();
    SelectObject(added);
    m_tree.SetRedraw(TRUE);
    m_tree.Invalidate();
    m_tree.SetFocus();
}

// ---- the property pane ----

bool CAdlFrameView::IsValidTabFrameTabIndex(CTiPropGridItem* row, CTiObject* object)
{
    // True means "no objection" and is the answer wherever the rule does not apply: for other item
    // types, for other properties, and when row or object is missing.
    if (!row || !object || ProjectTypeOf(object) != frames::kTabFrame)
        return true;
    TiObjectTree* tree = object->GetTree();
    if (!tree || !object->GetTreeItem())
        return true;
    if (CompareStrNoCase(row->GetPropID(1).ToUtf8().c_str(), "tabindex") != 0)
        return true;
    // The pages are the TabFrame's direct children in the explorer's tree; their number is what
    // the entered text is checked against.
    int pages = 0;
    for (TiTreeItem page = tree->TreeFirstChild(object->GetTreeItem()); page; page = tree->TreeNextSibling(page))
        ++pages;
    return frames::IsValidTabIndexText(row->GetValue().ToUtf8(), pages);
}

LRESULT CAdlFrameView::OnPropertyChanged(WPARAM wParam, LPARAM lParam)
{
    auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
    CTiObject* object = GetSelectedObject();
    // A null row or object counts as valid, so past this branch both are known to be set and can
    // be used without another check.
    if (IsValidTabFrameTabIndex(row, object))
        return CQDMDIView::OnPropertyEdited(wParam, lParam);
    CString line;
    line.Format(kInvalidValueLine, row->GetPropID(1).GetString(), Wide(FrameDottedId(object).GetString()).GetString(),
                row->GetValue().GetString());
    Site().AddOutputLine(0, line);
    // The base class is not called for a rejected value; -1 is returned in place of its result.
    return -1;
}

LRESULT CAdlFrameView::OnCheckDuplicateID(WPARAM wParam, LPARAM lParam)
{
    auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
    CTiObject* focused = m_tree.GetSafeHwnd() ? ObjectOf(m_tree.GetSelectedItem()) : nullptr;
    TiObjectTree* tree = focused ? focused->GetTree() : nullptr;
    if (!wParam || !row || !tree || !focused->GetTreeItem())
        return 0;
    const std::string value = row->GetValue().ToUtf8();
    TiTreeItem parent = tree->TreeParent(focused->GetTreeItem());
    // Searches the explorer's tree and not the view's, so a name used by the application menu,
    // which this view does not show, also counts. The comparison is case-sensitive, and the first
    // match ends it with 1.
    for (TiTreeItem child = parent ? tree->TreeFirstChild(parent) : nullptr; child; child = tree->TreeNextSibling(child)) {
        CTiObject* sibling = tree->TreeItemObject(child);
        if (sibling && value == (sibling->GetName() ? sibling->GetName() : ""))
            return 1;
    }
    return 0;
}
