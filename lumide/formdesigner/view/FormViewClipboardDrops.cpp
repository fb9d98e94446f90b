// CFormDesignView (CFormDesignView.h): a dataset dropped onto a component
// and the bind commands of the datasets' entries.
//
// The drop popup takes the component alone as the selection and finds the
// dataset among the form's datasets (then the global ones, where a global
// dataset whose name a form dataset already has is refused with a
// message). Its entries, like the context menu's dataset submenus, are the
// command ranges 42001 (bind items), 44001 (inner dataset) and 46001
// (create components and bind) plus the entry's index.
//
// The view is also the drop target of the project explorer's drags: a
// dataset of this form or of the global variables, or a column of one, is
// bound as it is; a dataset of a service is first copied into the form as
// an invisible dataset. Only the explorer's own record, written in this
// process, is read.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/tree/CQDTreeModel.h"
#include "lumide/formdesigner/bindings/DatasetBinding.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/resources/InvisibleObjectResources.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/resource/MenuTable.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <string>

namespace fb = lumide::formbindings;

namespace FormViewDropsDetail {

// The drop popup's place in the designer's menu: the submenu at position
// 5, whose only entry is a placeholder.
constexpr int kDropSubmenu = 5;

CString Utf16(const Cy_XString& text) { return CString(text.GetString() ? text.GetString() : ""); }

// Compares object identity, not names, so a form dataset and a global one of the same name stay
// apart. The result -1 sends ShowDropMenu on to its search by name.
int IndexOf(const fb::NamedObjects& list, Cy_Object* object)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].second == object)
            return int(i);
    return -1;
}

// The submenu the popup is built in: the designer menu's, taken out of it
// with its placeholder, or a new one.
HMENU DropSubmenu()
{
    HMENU popup = nullptr;
    if (HMENU designer = lummfc::LoadMenuFromModules(lumide::kIdDesignerMenu)) {
        // RemoveMenu detaches the submenu without destroying it, so it survives the DestroyMenu of
        // its parent, which would otherwise take it along. The caller owns the returned handle,
        // taken out or new, and must destroy it.
        if (HMENU sub = ::GetSubMenu(designer, kDropSubmenu)) {
            ::RemoveMenu(designer, kDropSubmenu, MF_BYPOSITION);
            popup = sub;
        }
        ::DestroyMenu(designer);
    }
    return popup ? popup : ::CreatePopupMenu();
}

}  // namespace FormViewDropsDetail

// The component's bind type decides between binding at once, showing the popup and opening the
// bind item editor. The popup's command ids carry an index into the ListDatasets result, and the
// command handlers build that list again, so both sides must ask for it with the same arguments.
bool CFormDesignView::ShowDropMenu(Cy_Object* component, Cy_Object* dataset, const Cy_XString& column, bool ctrl)
{
    using namespace FormViewDropsDetail;
    CQDPIDFormBase* form = GetDesignForm();
    if (!component || !dataset || !form || !m_pCanvas)
        return true;
    const int type = form->GetDatasetBindType(component);
    // A grid is bound at once with an empty column, before the selection or the drop text is
    // touched.
    if (type & fb::kBindTypeGrid) {
        (void)m_pCanvas->BindDatasetToComponent(component, dataset, Cy_XString());
        return true;
    }
    // Kept in the view because the popup's command arrives in OnBindDatasetCommand, which is given
    // no column and reads it from here.
    SetDropText(column);
    if (!Cy_PIDFormBase::GetCanvas(component))
        return true;
    (void)form->ClearTracker(nullptr);
    // The form itself is tracked through its grid layout, not as a component, which is why the
    // count test below lets it through with no component selected.
    if (component == form)
        (void)form->AddTracker(2, form->GetGridLayoutPtr(), nullptr, 0);
    else
        (void)form->AddTracker(CYTRCK_COMPONENT, nullptr, component, 0);
    (void)form->OnUpdateSelection();
    if (form->GetSelectedCompCount() == 0 && component != form)
        return true;
    fb::NamedObjects datasets;
    if (m_pCanvas->ListDatasets(datasets, true) == 0)
        return true;
    int n = IndexOf(datasets, dataset);
    if (n < 0) {
        // Not one of the form's nor a listed global one: the global of the
        // same name, when it is listed; a form dataset of that name wins.
        const Cy_XString name(dataset->GetName());
        Cy_Object* global = nullptr;
        for (const auto& entry : m_bindingSite.GlobalDatasets())
            if (entry.first == name)
                global = entry.second;
        // Say the list holds a and ds, and the dragged global is named ds. If entry 1 is that
        // global object, n becomes 1; if it is another object, the form's own ds, the message is
        // shown and nothing is bound. The loop ends at whichever comes first in the list.
        for (size_t i = 0; i < datasets.size() && n < 0; ++i) {
            if (global && datasets[i].second == global) {
                n = int(i);
            } else if (datasets[i].first == name) {
                lumide::formview::FormMessage message;
                message.text = CString(u"Dataset '") + Utf16(name) + CString(u"' is already exist.");
                message.caption = u"Error";
                message.style = MB_OK | MB_ICONERROR;
                (void)Ask(message);
                return true;
            }
        }
        if (n < 0)
            return true;
    }
    POINT cursor{0, 0};
    (void)::GetCursorPos(&cursor);
    if (type & fb::kBindTypeInner) {
        HMENU popup = DropSubmenu();
        if (!popup)
            return true;
        // Counted before the new entries are appended. With one placeholder the menu grows to
        // three entries, and removing position 0 once leaves the two new ones; a menu fresh from
        // CreatePopupMenu counts 0 and loses nothing.
        const int placeholders = ::GetMenuItemCount(popup);
        const CString quoted = CString(u" \"") + Utf16(Cy_XString(dataset->GetName())) + CString(u"\"");
        (void)::AppendMenuW(popup, MF_STRING, fb::kCmdBindDatasetFirst + UINT(n),
                            (CString(u"&Bind Dataset with") + quoted).GetString());
        (void)::AppendMenuW(popup, MF_STRING, fb::kCmdBindInnerFirst + UINT(n),
                            (CString(u"Bind &inner dataset with") + quoted).GetString());
        for (int i = 0; i < placeholders; ++i)
            (void)::RemoveMenu(popup, 0, MF_BYPOSITION);
        (void)TrackDropMenu(popup, cursor.x, cursor.y);
        ::DestroyMenu(popup);
        return true;
    }
    // The point in the design form window, where the bind item editor
    // takes off the rulers and the scroll.
    POINT client = cursor;
    CWnd* formWindow = m_pCanvas->GetDesignFormWnd();
    (void)::ScreenToClient(formWindow && formWindow->GetSafeHwnd() ? formWindow->GetSafeHwnd() : GetSafeHwnd(), &client);
    // When the form itself was the drop target no component may be selected, and component is used
    // instead.
    Cy_Object* target = form->GetSelectedComp(0);
    (void)m_pCanvas->OpenBindItemEditor(target ? target : component, datasets[size_t(n)].second, GetDropText(), ctrl,
                                        client.x, client.y);
    // Cleared so that the column does not carry over into a later command. The popup branch
    // returns without doing this, since its command still has to read the text.
    SetDropText(Cy_XString());
    return true;
}

UINT CFormDesignView::TrackDropMenu(HMENU menu, int x, int y)
{
    // The wrapper only borrows the handle: it is detached before the function ends, because
    // ShowDropMenu destroys the menu afterwards. The result is also 0 when the menu cannot be
    // attached or loaded.
    CMenu wrapped;
    if (!wrapped.Attach(menu))
        return 0;
    CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(nullptr);
    UINT chosen = 0;
    if (popup && popup->LoadMenu(&wrapped, TRUE))
        chosen = CXTPCommandBars::TrackPopupMenu(popup, 0, x, y, this, nullptr);
    if (popup)
        popup->InternalRelease();
    (void)wrapped.Detach();
    return chosen;
}

// Falls back to the form when no component is selected, which is also the state after a drop onto
// the form itself.
Cy_Object* CFormDesignView::BindCommandTarget() const
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return nullptr;
    Cy_Object* first = form->GetSelectedComp(0);
    return first ? first : form;
}

void CFormDesignView::OnBindDatasetCommand(UINT id)
{
    Cy_Object* target = BindCommandTarget();
    fb::NamedObjects datasets;
    if (!target || !m_pCanvas || m_pCanvas->ListDatasets(datasets, true) == 0)
        return;
    // Two command ranges share this handler. With their first ids at 42001 and 46001, id 46003
    // gives create and n = 2, while 42003 gives the same dataset without create. The inner dataset
    // range lies between them and has its own handler, so its ids must not be routed here.
    const bool create = id >= fb::kCmdCreateAndBindFirst;
    const size_t n = size_t(id - (create ? fb::kCmdCreateAndBindFirst : fb::kCmdBindDatasetFirst));
    // The list is built anew for the command, so an index from a menu shown earlier is tested
    // against the present count.
    if (n >= datasets.size())
        return;
    (void)m_pCanvas->OpenBindItemEditor(target, datasets[n].second, GetDropText(), create, 0, 0);
    SetDropText(Cy_XString());
}

void CFormDesignView::OnBindInnerDatasetCommand(UINT id)
{
    Cy_Object* target = BindCommandTarget();
    fb::NamedObjects datasets;
    if (!target || !m_pCanvas || m_pCanvas->ListDatasets(datasets, true) == 0)
        return;
    const size_t n = size_t(id - fb::kCmdBindInnerFirst);
    if (n < datasets.size())
        (void)m_pCanvas->BindInnerDataset(target, datasets[n].second);
}

// ---- the drop target ------------------------------------------------------------------------------

DROPEFFECT FormViewDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return m_view.OnDragEnter(pDataObject, dwKeyState, point);
}

DROPEFFECT FormViewDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return m_view.OnDragOver(pDataObject, dwKeyState, point);
}

// Leaving is the one event that is also passed to the base class; the view alone answers the
// others.
void FormViewDropTarget::OnDragLeave(CWnd* pWnd)
{
    m_view.OnDragLeave();
    COleDropTarget::OnDragLeave(pWnd);
}

BOOL FormViewDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    return m_view.OnDrop(pDataObject, dropEffect, point);
}

namespace FormViewDropsDetail {

constexpr int kGlobalVariablesItem = 11;
constexpr int kDatasetItem = 13;
constexpr int kDatasetColumnItem = 14;

bool IsUnder(const CTiTreeCtrl& tree, HTREEITEM item, int type)
{
    return tree.GetParentItem(item, type) != nullptr;
}

// A point of the view's client area in the design form window's.
bool ToFormWindow(HWND view, CWnd* formWindow, CPoint& point)
{
    if (!formWindow || !formWindow->GetSafeHwnd())
        return false;
    // Goes by way of screen coordinates. With the view at screen (100, 50) and the form window at
    // (130, 80), the point (40, 60) becomes (140, 110) and then (10, 30). The caller's point is
    // written only on success.
    POINT at{point.x, point.y};
    (void)::ClientToScreen(view, &at);
    (void)::ScreenToClient(formWindow->GetSafeHwnd(), &at);
    point = CPoint(at.x, at.y);
    return true;
}

}  // namespace FormViewDropsDetail

// Sorts a drag into three results: dataset set, which can be bound as it is; service set, which
// has to be copied into the form first; or an empty value, which the callers refuse. OnDragOver
// calls it again for each move, so it must stay free of side effects.
CFormDesignView::DraggedDataset CFormDesignView::ReadDraggedDataset(COleDataObject* data) const
{
    using namespace FormViewDropsDetail;
    DraggedDataset dragged;
    const lumide::project::CQDTreeModel* tree = m_bindingSite.ProjectTree();
    std::string record;
    // A byte count that does not divide into whole UTF-16 units is refused: 26 bytes give 13
    // units, 27 are turned away.
    if (!tree || !data || !data->GetProcessRecord(CLIPFORMAT(QdsComponentClipboardFormat()), &record) ||
        record.size() % sizeof(char16_t) != 0)
        return dragged;
    // The bytes are copied into a u16string because a std::string buffer need not be aligned for
    // char16_t.
    std::u16string text(record.size() / sizeof(char16_t), u'\0');
    record.copy(reinterpret_cast<char*>(text.data()), record.size());
    const HTREEITEM item = tree->ParseProjectDragData(text);
    const int type = item ? tree->GetItemType(item) : 0;
    if (type != kDatasetItem && type != kDatasetColumnItem)
        return dragged;
    // A column's dataset is its parent in the tree; a dataset is its own.
    HTREEITEM datasetTree = type == kDatasetColumnItem ? tree->GetParentItem(item) : item;
    CTiObject* object = tree->GetItemData(item);
    CTiObject* datasetItem = datasetTree ? tree->GetItemData(datasetTree) : nullptr;
    if (!object || !datasetItem || !tree->GetParentItem(item))
        return dragged;
    dragged.item = object;
    dragged.datasetItem = datasetItem;
    dragged.column = type == kDatasetColumnItem;
    Cy_Object* engine = datasetItem->GetObject();
    CTiFDLItem* form = GetFDLItem();
    // A dataset object qualifies only under the global variables or in this view's own form. One
    // of another form falls through to the service test and, failing that, to the empty result.
    if (engine && engine->IsDerivedFrom(Cy_Dataset::_TypeCode()) &&
        (IsUnder(*tree, item, kGlobalVariablesItem) || (form && datasetItem->GetFDLItem() == form))) {
        dragged.dataset = engine;
        return dragged;
    }
    if (lumide::project::IsServiceFileDragItem(object)) {
        dragged.service = true;
        return dragged;
    }
    // A fresh value, since dragged already holds the item pointers by now.
    return DraggedDataset();
}

void CFormDesignView::ClearDropFeedback()
{
    CQDPIDFormBase* form = GetDesignForm();
    Cy_InvCompLayout* overlay = form ? form->GetInvCompLayoutPtr() : nullptr;
    if (!overlay)
        return;
    // Takes back both things OnDragEnter may have set, so the caller need not know which kind of
    // drag it was.
    overlay->SetDragObject(nullptr);
    overlay->SetExternalDrag(0);
    overlay->InvalidateLayout(0, 0, 1, 1);
}

DROPEFFECT CFormDesignView::OnDragEnter(COleDataObject* data, DWORD, CPoint)
{
    // Toolbox items are tried first, because ReadDraggedDataset accepts nothing but project tree
    // records.
    if (const UINT tool = ToolboxItemOf(data))
        return TakesToolboxItem(tool) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    CQDPIDFormBase* form = GetDesignForm();
    Cy_InvCompLayout* overlay = form ? form->GetInvCompLayoutPtr() : nullptr;
    if (!overlay)
        return DROPEFFECT_NONE;
    const DraggedDataset dragged = ReadDraggedDataset(data);
    if (dragged.dataset) {
        overlay->SetDragObject(dragged.dataset);
        overlay->InvalidateLayout(0, 0, 1, 1);
        return DROPEFFECT_MOVE;
    }
    if (dragged.service) {
        overlay->SetExternalDrag(1);
        return DROPEFFECT_COPY;
    }
    return DROPEFFECT_NONE;
}

DROPEFFECT CFormDesignView::OnDragOver(COleDataObject* data, DWORD, CPoint point)
{
    if (const UINT tool = ToolboxItemOf(data))
        return TakesToolboxItem(tool) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    CQDPIDFormBase* form = GetDesignForm();
    const DraggedDataset dragged = form ? ReadDraggedDataset(data) : DraggedDataset();
    if (!dragged.dataset && !dragged.service)
        return DROPEFFECT_NONE;
    // From here on point is in the form window's coordinates, which the overlay and HitTest are
    // given.
    if (!FormViewDropsDetail::ToFormWindow(GetSafeHwnd(), m_pCanvas ? m_pCanvas->GetDesignFormWnd() : nullptr, point))
        return DROPEFFECT_NONE;
    if (Cy_InvCompLayout* overlay = form->GetInvCompLayoutPtr()) {
        overlay->OnMouseMove(Cy_Point(point.x, point.y));
        overlay->InvalidateLayout(0, 0, 1, 1);
    }
    Cy_Object* under = form->HitTest(Cy_Point(point.x, point.y));
    // Over empty ground, or a component whose bind type is 0, the effect is none; OnDrop refuses
    // by the same test.
    return under && form->GetDatasetBindType(under) != 0 ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
}

void CFormDesignView::OnDragLeave()
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return;
    ClearDropFeedback();
    form->InvalidateForm();
}

BOOL CFormDesignView::OnDrop(COleDataObject* data, DROPEFFECT, CPoint point)
{
    const bool ctrl = (::GetAsyncKeyState(VK_CONTROL) & 0x8001) != 0;
    CQDPIDFormBase* form = GetDesignForm();
    if (!form || !m_pCanvas)
        return FALSE;
    if (form->GetReadOnly()) {
        // OLE sends no leave event after a drop, so the feedback has to be cleared here and not
        // left to OnDragLeave.
        ClearDropFeedback();
        return FALSE;
    }
    // Ends an open in-place edit before the drop changes the form, for toolbox items as well as
    // datasets.
    form->EndInplaceEdit();
    if (const UINT tool = ToolboxItemOf(data))
        return DropToolboxItem(tool, point);
    const DraggedDataset dragged = ReadDraggedDataset(data);
    Cy_Object* dataset = dragged.dataset;
    // A service's dataset must exist in the form before it can be bound, so the object of the new
    // copy takes the place of dataset.
    if (!dataset && dragged.service)
        if (CTiObject* copied = m_pCanvas->CopyServiceDataset(dragged.datasetItem))
            dataset = copied->GetObject();
    if (!dataset)
        return FALSE;
    if (!FormViewDropsDetail::ToFormWindow(GetSafeHwnd(), m_pCanvas->GetDesignFormWnd(), point))
        return FALSE;
    Cy_Object* component = form->HitTest(Cy_Point(point.x, point.y));
    const int type = form->GetDatasetBindType(component);
    ClearDropFeedback();
    if (!component || type == 0)
        return FALSE;
    // A column's id; the tree shows a form dataset's columns by their
    // names alone, without a node.
    Cy_XString column;
    // The node's id is preferred; the item's name steps in when there is no node or the id is
    // empty. For a drag of a whole dataset column stays empty.
    if (dragged.column && dragged.item->GetNode())
        column = Cy_XString(Cy_XmlNode(dragged.item->GetNode()).GetAttrStr("id"));
    if (dragged.column && column.IsEmpty() && dragged.item->GetName())
        column = Cy_XString(dragged.item->GetName());
    (void)ShowDropMenu(component, dataset, column, ctrl);
    return TRUE;
}
