// CBarInvisibleObject (CBarInvisibleObject.h): opening, the canvas's
// messages and calls, the view styles and the context menu.
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/InvisibleObjectRules.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/InvisibleObjectResources.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/resource/MenuTable.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

// Keeps the rows of a list control in step with a form's objects and offers the view styles and
// context menu over them. A row carries its object's pointer as item data, and selecting, renaming
// and removing find the row by that pointer, so objects with equal names stay apart. Rows arrive
// singly through OnObjectAdded or in bulk through OnReload, both by way of AddObjectItem. The list
// window exists only after OnInitDialog has subclassed it, so calls that may come earlier test its
// handle first. The view style is kept in the shared options, read when the pane opens and written
// by SetViewStyle.
LUM_IMPLEMENT_DYNAMIC(CBarInvisibleObject, CQDPane)

LUM_BEGIN_MESSAGE_MAP(CBarInvisibleObject, CQDPane)
    LUM_ON_MESSAGE(QDINV_MSG_ADDED, OnObjectAdded)
    LUM_ON_MESSAGE(QDINV_MSG_REMOVED, OnObjectRemoved)
    LUM_ON_MESSAGE(QDINV_MSG_RELOAD, OnReload)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_CONTEXTMENU()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_CAPTURECHANGED()
    LUM_ON_WM_SETCURSOR()
    LUM_ON_COMMAND(lumide::kIdInvisibleEdit, OnEdit)
    LUM_ON_COMMAND_RANGE(lumide::invisible::kViewBig, lumide::invisible::kViewReport, OnViewStyle)
    LUM_ON_NOTIFY(LVN_ITEMCHANGED, lumide::kIdInvisibleObjectList, OnItemChanged)
    LUM_ON_NOTIFY(NM_CLICK, lumide::kIdInvisibleObjectList, OnListClick)
    LUM_ON_NOTIFY(NM_DBLCLK, lumide::kIdInvisibleObjectList, OnListDblClk)
    LUM_ON_NOTIFY(NM_SETFOCUS, lumide::kIdInvisibleObjectList, OnListSetFocus)
    LUM_ON_NOTIFY(LVN_BEGINDRAG, lumide::kIdInvisibleObjectList, OnListBeginDrag)
LUM_END_MESSAGE_MAP()

namespace {

constexpr COLORREF kListBackground = RGB(225, 225, 225);
constexpr int kIdColumnWidth = 250;
constexpr int kNormalImageList = 11;
constexpr int kSmallImageList = 10;

// A refused owner becomes null, and the pane then works without image lists, design form or
// selection list.
InvisibleObjectOwner* CountedOwner(InvisibleObjectOwner* owner)
{
    return owner && LUM_DYNAMIC_DOWNCAST(CQDResizeDialog, owner->GetCanvasWnd()) ? owner : nullptr;
}

// A null object or a null name gives an empty text.
CString NameOf(Cy_Object* object)
{
    const char* name = object ? object->GetName() : nullptr;
    return CString::FromUtf8(name ? name : "");
}

}  // namespace

CBarInvisibleObject::CBarInvisibleObject(CWnd* pParentWnd, InvisibleObjectOwner* owner)
    : CQDPane(lumide::kIdInvisibleObjectDialog, pParentWnd), m_pOwner(CountedOwner(owner))
{
    lumide::RegisterInvisibleObjectResources();
}

CBarInvisibleObject::~CBarInvisibleObject()
{
    // The flag tells a cursor this pane created from a borrowed one, which must not be destroyed
    // here.
    if (m_bDragCursorMade && m_hDragCursor)
        (void)DestroyCursor(m_hDragCursor);
}

BOOL CBarInvisibleObject::OnInitDialog()
{
    CQDPane::OnInitDialog();
    // On failure the dialog still opens, but the list has no handle and the drop target is not
    // registered.
    if (!m_list.SubclassDlgItem(lumide::kIdInvisibleObjectList, this))
        return TRUE;
    const DWORD mode =
        lumide::invisible::ListModeOfStyleName(GetOptionItems().layout.invarea_viewstyle.GetString());
    // The view type is a two-bit value, not a set of flags, so the old bits must be cleared first:
    // small icon (2) combined with report (1) would give 3, which is list. LVS_SHAREIMAGELISTS
    // keeps the control from destroying the owner's image lists when it goes.
    m_list.ModifyStyle(DWORD(WS_BORDER) | DWORD(LVS_TYPEMASK), mode | DWORD(LVS_SHOWSELALWAYS) | DWORD(LVS_SHAREIMAGELISTS));
    m_list.ModifyStyleEx(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, 0, SWP_FRAMECHANGED);
    m_list.SetBkColor(kListBackground);
    // Report view needs a column to show its rows; the other views ignore it.
    m_list.InsertColumn(0, u"ID", LVCFMT_LEFT, kIdColumnWidth);
    if (m_pOwner) {
        m_list.SetImageList(m_pOwner->GetImageList(kNormalImageList), LVSIL_NORMAL);
        m_list.SetImageList(m_pOwner->GetImageList(kSmallImageList), LVSIL_SMALL);
    }
    m_dropTarget.Register(this);
    CRect client;
    GetClientRect(&client);
    m_list.MoveWindow(client);
    return TRUE;
}

void CBarInvisibleObject::OnSize(UINT nType, int cx, int cy)
{
    CQDPane::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is being created, before the list is subclassed.
    if (m_list.GetSafeHwnd())
        m_list.MoveWindow(0, 0, cx, cy);
}

// --- the list's items ----------------------------------------------------------------

int CBarInvisibleObject::AddObjectItem(Cy_Object* object)
{
    // The row stores the bare pointer and takes no reference, so it must be deleted before the
    // object is.
    const int item = m_list.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, m_list.GetItemCount(),
                                       NameOf(object).GetString(), 0, 0, lumide::invisible::ItemImageOf(object),
                                       reinterpret_cast<LPARAM>(object));
    return item;
}

Cy_Object* CBarInvisibleObject::ObjectAt(int item) const
{
    // A negative index gives null, so a failed search result can be passed in directly.
    return item < 0 ? nullptr : reinterpret_cast<Cy_Object*>(m_list.GetItemData(item));
}

int CBarInvisibleObject::FindItemByData(Cy_Object* object) const
{
    if (!object || !m_list.GetSafeHwnd())
        return -1;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (ObjectAt(i) == object)
            return i;
    return -1;
}

CTiObjectList* CBarInvisibleObject::SelectionList()
{
    CQDPIDFormBase* form = Form();
    return form ? &form->GetSelectedInvItems() : nullptr;
}

void CBarInvisibleObject::ClearItems()
{
    // The selection list belongs to the form, so deleting the rows alone could leave it naming
    // objects that are no longer shown.
    if (CTiObjectList* selection = SelectionList())
        selection->Clear();
    if (m_list.GetSafeHwnd())
        m_list.DeleteAllItems();
}

void CBarInvisibleObject::ClearSelection()
{
    // Index -1 addresses every item. The mask holds just the selected bit, so the focused item
    // keeps its focus.
    if (m_list.GetSafeHwnd())
        m_list.SetItemState(-1, 0, LVIS_SELECTED);
}

void CBarInvisibleObject::SelectItemByData(Cy_Object* object)
{
    const int item = FindItemByData(object);
    if (item < 0)
        return;
    // This adds to the selection; a caller that wants the object selected alone calls
    // ClearSelection first.
    m_list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(item, FALSE);
}

void CBarInvisibleObject::UpdateItem(Cy_Object* object)
{
    const int item = FindItemByData(object);
    if (item < 0)
        return;
    // The object already has its new name, so the row's text supplies the old one. It must be read
    // before SetItemText overwrites it, because the form's table is rekeyed from it.
    const std::string oldName = m_list.GetItemText(item, 0).ToUtf8();
    m_list.SetItemText(item, 0, NameOf(object).GetString());
    if (CQDPIDFormBase* form = Form())
        (void)lumide::invisible::RekeyInvisibleObject(form, object, oldName.c_str());
}

void CBarInvisibleObject::EnableList(int flag)
{
    if (m_list.GetSafeHwnd())
        m_list.EnableWindow(flag ? FALSE : TRUE);
}

// --- the canvas's messages -----------------------------------------------------------

LRESULT CBarInvisibleObject::OnObjectAdded(WPARAM wParam, LPARAM)
{
    auto* object = reinterpret_cast<Cy_Object*>(wParam);
    if (!object || !m_list.GetSafeHwnd())
        return -1;
    const int item = AddObjectItem(object);
    // Clearing before selecting leaves the new object as the sole selected row.
    ClearSelection();
    m_list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(item, FALSE);
    return 0;
}

LRESULT CBarInvisibleObject::OnObjectRemoved(WPARAM wParam, LPARAM)
{
    auto* object = reinterpret_cast<Cy_Object*>(wParam);
    if (!object)
        return -1;
    const int item = FindItemByData(object);
    if (item >= 0)
        m_list.DeleteItem(item);
    // The object is examined after its row is gone, so the sender must keep it alive until this
    // handler returns, as DeleteSelectedObjects does with its Cy_ObjectPtr. An object without a
    // row still gets this far and returns 0.
    if (CyObjectAs<Cy_NormalDataset>(object))
        RefreshDatasetPane();
    return 0;
}

// The flag goes first, so the list's notifications of the emptying and
// the refill are not taken for the user's selection.
LRESULT CBarInvisibleObject::OnReload(WPARAM wParam, LPARAM)
{
    ModifyStatus(0, kStatusLoaded);
    ClearItems();
    auto* form = reinterpret_cast<Cy_FormBase*>(wParam);
    if (!form || !m_list.GetSafeHwnd())
        return -1;
    // Null entries are skipped, so row numbers can differ from the form's indices: with entry 1
    // null, entry 2 lands in row 1.
    for (int i = 0; i < form->GetInvisibleObjectCount(); ++i)
        if (Cy_Object* object = form->GetInvisibleObject(i))
            (void)AddObjectItem(object);
    ModifyStatus(kStatusLoaded, 0);
    return 0;
}

// --- view styles and the context menu -------------------------------------------------

void CBarInvisibleObject::SetViewStyle(UINT command)
{
    const lumide::invisible::ViewStyle* style = lumide::invisible::ViewStyleOfCommand(command);
    if (!style)
        return;
    if (m_list.GetSafeHwnd()) {
        // The type bits are replaced as a whole, for the same reason as in OnInitDialog.
        m_list.ModifyStyle(LVS_TYPEMASK, style->mode);
        m_list.Invalidate();
    }
    // Stored even when the list has no window yet; OnInitDialog then applies it.
    GetOptionItems().layout.invarea_viewstyle = style->name;
}

void CBarInvisibleObject::OnViewStyle(UINT command) { SetViewStyle(command); }

// Puts Edit and a separator ahead of the resource submenu's entries and a separator and View
// behind them: entries A and B give Edit, separator, A, B, separator, View.
HMENU CBarInvisibleObject::BuildContextMenu() const
{
    HMENU popup = nullptr;
    if (HMENU designer = lummfc::LoadMenuFromModules(lumide::kIdDesignerMenu)) {
        // The submenu is taken out of the loaded menu, which goes.
        if (HMENU sub = ::GetSubMenu(designer, lumide::kDesignerMenuInvisibleSubmenu)) {
            ::RemoveMenu(designer, lumide::kDesignerMenuInvisibleSubmenu, MF_BYPOSITION);
            // RemoveMenu detaches the submenu without destroying it; still attached, it would be
            // destroyed along with its parent.
            popup = sub;
        }
        ::DestroyMenu(designer);
    }
    // Without the resource menu or its submenu, an empty popup still carries Edit and View.
    if (!popup)
        popup = ::CreatePopupMenu();
    if (!popup)
        return nullptr;
    ::InsertMenuW(popup, 0, MF_BYPOSITION | MF_STRING, lumide::kIdInvisibleEdit, u"&Edit\tCtrl+E");
    ::InsertMenuW(popup, 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    // Once appended, this submenu belongs to the popup and is destroyed with it. Its commands
    // reach OnViewStyle through the message map's range.
    HMENU view = ::CreatePopupMenu();
    ::AppendMenuW(view, MF_STRING, lumide::invisible::kViewBig, u"Big");
    ::AppendMenuW(view, MF_STRING, lumide::invisible::kViewList, u"List");
    ::AppendMenuW(view, MF_STRING, lumide::invisible::kViewSmall, u"Small");
    ::AppendMenuW(view, MF_STRING, lumide::invisible::kViewReport, u"Report");
    ::AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(view), u"&View");
    return popup;
}

void CBarInvisibleObject::OnContextMenu(CWnd*, CPoint pos)
{
    CMenu menu;
    if (!menu.Attach(BuildContextMenu()))
        return;
    // A context menu opened from the keyboard reports (-1, -1), so the pane's top left corner is
    // used, in screen coordinates like a mouse position.
    if (pos.x == -1 && pos.y == -1) {
        CRect window;
        GetWindowRect(&window);
        pos = window.TopLeft();
    }
    CXTPCommandBars::TrackPopupMenu(&menu, 0, pos.x, pos.y, this);
    // Frees the popup from BuildContextMenu together with its View submenu.
    menu.DestroyMenu();
}
