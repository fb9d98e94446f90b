// CBarInvisibleObject (CBarInvisibleObject.h): dragging an object out of
// the list onto a component of the form.
//
//   1. begin (the list loaded, a form, not in insert mode, the object of a
//      component class): the drag cursor is set, the mouse captured, and
//      the form's invisible-object layout holds the dragged object;
//   2. moves: over the form window the layout tracks the point and marks
//      the component that takes a binding; elsewhere it tracks the point
//      with no object, so nothing is marked, and the pane keeps the object;
//   3. release: over the form window, the component under the point takes
//      the object (a dataset through the form's dataset drop, an animation
//      as 2040 (component, animation) to the form window's parent, a
//      gesture set through the canvas's gesture-set drop) when its binding
//      type allows; outside it nothing is bound. In every case the marks
//      are cleared, the arrow comes back, the capture is released and the
//      drag ends. A capture taken by another window ends the drag the same
//      way, binding nothing.
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Touch/Cy_Gesture.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/InvisibleObjectRules.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

namespace {

constexpr UINT kMsgInvisibleDrop = 2040;

// The form window's client point under a screen point; false outside its
// client area.
bool FormWindowPoint(HWND formWindow, POINT screen, Cy_Point& out)
{
    if (!formWindow)
        return false;
    POINT point = screen;
    ::ScreenToClient(formWindow, &point);
    RECT client{};
    ::GetClientRect(formWindow, &client);
    out = Cy_Point(point.x, point.y);
    return point.x >= client.left && point.x < client.right && point.y >= client.top && point.y < client.bottom;
}

}  // namespace

void CBarInvisibleObject::OnListBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (IsInsertMode()) {
        (void)PlaceInsertedObject();
        return;
    }
    (void)BeginObjectDrag(reinterpret_cast<const NMLISTVIEW*>(pNMHDR)->iItem);
}

HCURSOR CBarInvisibleObject::MakeDragCursor(Cy_Object* object, int item, bool& made) const
{
    made = false;
    HICON icon = m_pOwner ? m_pOwner->GetComponentIcon(object) : nullptr;
    // Else the class's icon the row shows, from the pane's small images.
    HICON rowIcon = nullptr;
    if (!icon) {
        LVITEMW row{};
        row.mask = LVIF_IMAGE;
        row.iItem = item;
        CImageList* images = m_list.GetSafeHwnd() ? m_list.GetImageList(LVSIL_SMALL) : nullptr;
        if (images && ::SendMessageW(m_list.GetSafeHwnd(), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&row)) &&
            row.iImage >= 0)
            icon = rowIcon = images->ExtractIcon(row.iImage);
    }
    if (!icon)
        return nullptr;
    HCURSOR cursor = MakeDragCursorFrom(icon, made);
    if (rowIcon && (made || reinterpret_cast<HICON>(cursor) != rowIcon))
        (void)::DestroyIcon(rowIcon);
    else if (rowIcon)
        made = true;
    return cursor;
}

HCURSOR CBarInvisibleObject::MakeDragCursorFrom(HICON icon, bool& made) const
{
    made = false;
    plat::IconPixels pixels;
    if (!plat::GetIconPixels(icon, pixels))
        return reinterpret_cast<HCURSOR>(icon);
    const std::vector<uint8_t> bgra = lumide::invisible::ComposeCursorPixels(
        lumide::invisible::DrawDragCursor(pixels.bgra.data(), pixels.width, pixels.height));
    HCURSOR cursor = plat::CreateCursorFromPixels(lumide::invisible::kDragCursorSide,
                                                  lumide::invisible::kDragCursorSide, bgra.data(),
                                                  lumide::invisible::kDragCursorHotSpot,
                                                  lumide::invisible::kDragCursorHotSpot);
    made = cursor != nullptr;
    return cursor ? cursor : reinterpret_cast<HCURSOR>(icon);
}

bool CBarInvisibleObject::BeginObjectDrag(int item)
{
    CQDPIDFormBase* form = Form();
    Cy_Object* object = ObjectAt(item);
    if (!IsLoaded() || m_bDragging || !form || !object || IsInsertMode())
        return false;
    bool made = false;
    HCURSOR cursor = MakeDragCursor(object, item, made);
    if (!cursor)
        return false;
    m_hDragCursor = cursor;
    m_bDragCursorMade = made;
    ::SetCursor(cursor);
    SetCapture();
    m_bDragging = 1;
    m_pDragObject = object;
    if (Cy_InvCompLayout* layout = form->GetInvCompLayoutPtr())
        layout->SetDragObject(object);
    return true;
}

void CBarInvisibleObject::OnMouseMove(UINT nFlags, CPoint point)
{
    CQDPIDFormBase* form = Form();
    Cy_InvCompLayout* layout = form ? form->GetInvCompLayoutPtr() : nullptr;
    if (!m_bDragging || !layout) {
        CQDPane::OnMouseMove(nFlags, point);
        return;
    }
    ClientToScreen(&point);
    Cy_Point at;
    const bool inside = FormWindowPoint(form->GetWindowHandle(), point, at);
    layout->SetDragObject(inside ? m_pDragObject : nullptr);
    layout->OnMouseMove(at);
    layout->InvalidateLayout(0, 0, 1, 1);
}

void CBarInvisibleObject::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CQDPane::OnLButtonUp(nFlags, point);
        return;
    }
    ClientToScreen(&point);
    EndObjectDrag(point, true);
}

// Another window took the mouse (a box, the desktop): the drag ends with
// nothing bound.
void CBarInvisibleObject::OnCaptureChanged(CWnd* pWnd)
{
    if (m_bDragging && (!pWnd || pWnd->GetSafeHwnd() != m_hWnd))
        EndObjectDrag(CPoint(0, 0), false);
    CQDPane::OnCaptureChanged(pWnd);
}

void CBarInvisibleObject::EndObjectDrag(CPoint screenPoint, bool drop)
{
    CQDPIDFormBase* form = Form();
    Cy_Object* object = m_pDragObject;
    Cy_Object* component = nullptr;
    int bindType = 0;
    if (form) {
        form->EndInplaceEdit();
        Cy_Point at;
        if (drop && FormWindowPoint(form->GetWindowHandle(), screenPoint, at)) {
            component = form->HitTest(at);
            if (component == form)
                component = nullptr;
            bindType = component ? form->GetDatasetBindType(component) : 0;
        }
        if (Cy_InvCompLayout* layout = form->GetInvCompLayoutPtr()) {
            layout->SetDragObject(nullptr);
            layout->InvalidateLayout(0, 0, 1, 1);
        }
    }
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    m_bDragging = 0;
    m_pDragObject = nullptr;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_bDragCursorMade && m_hDragCursor)
        (void)DestroyCursor(m_hDragCursor);
    m_hDragCursor = nullptr;
    m_bDragCursorMade = false;
    if (!form || !component || !bindType || !object)
        return;
    if (CyObjectAs<Cy_Dataset>(object))
        (void)form->OnDropDataset(component, object);
    else if (CyObjectAs<Cy_Animation>(object))
        // The component first, then the animation, as the canvas host reads
        // the message (and as the design form's own notice sends it).
        ::SendMessageW(::GetParent(form->GetWindowHandle()), kMsgInvisibleDrop, reinterpret_cast<WPARAM>(component),
                       reinterpret_cast<LPARAM>(object));
    else if (CyObjectAs<Cy_GestureSet>(object))
        (void)m_pOwner->DropGestureSet(component, object);
}
