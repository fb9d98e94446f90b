// Components dragged from the component toolbox onto the design page: the
// item's class placed where it is dropped.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumuikit/docking/CXTPTaskPanel.h"
#include "lummfc/ole/COleDataObject.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using lumide::formview::kCmdToolFirst;

UINT CFormDesignView::ToolboxItemOf(COleDataObject* data)
{
    std::string record;
    // The record must be exactly one UINT, the command id; anything else gives 0, which stands for
    // no toolbox item.
    if (data == nullptr || !data->GetProcessRecord(CXTPTaskPanel::GetItemClipboardFormat(), &record) ||
        record.size() != sizeof(UINT))
        return 0;
    UINT command = 0;
    std::memcpy(&command, record.data(), sizeof(command));
    return command > UINT(kCmdToolFirst) ? command : 0;
}

bool CFormDesignView::TakesToolboxItem(UINT command)
{
    CQDPIDFormBase* form = GetDesignForm();
    if (form == nullptr || m_pCanvas == nullptr || form->GetReadOnly() || !OnDesignPage() ||
        IsNonDefaultLayoutShown())
        return false;
    // Classes start one above kCmdToolFirst, so kCmdToolFirst + 3 is index 2. An id at or below
    // kCmdToolFirst wraps round in the unsigned subtraction to a huge index and fails the bound
    // below.
    const size_t index = command - UINT(kCmdToolFirst) - 1;
    return index < m_toolsSite.ComponentClasses().size();
}

BOOL CFormDesignView::DropToolboxItem(UINT command, CPoint point)
{
    if (!TakesToolboxItem(command))
        return FALSE;
    CQDPIDFormBase* form = GetDesignForm();
    CWnd* window = m_pCanvas->GetDesignFormWnd();
    if (window == nullptr || window->GetSafeHwnd() == nullptr)
        return FALSE;
    // The point comes in the view's client coordinates and goes through screen coordinates into
    // those of the design window, which the form then converts to its base coordinates.
    POINT at{point.x, point.y};
    (void)::ClientToScreen(GetSafeHwnd(), &at);
    (void)::ScreenToClient(window->GetSafeHwnd(), &at);
    Cy_Point base(at.x, at.y);
    form->ConvertToBasePoint(base, 1, 1);
    const Cy_XString className = m_toolsSite.ComponentClasses()[command - UINT(kCmdToolFirst) - 1];
    // Placed inside the container under the point (in sub-edit mode the
    // container edited when none is); an invisible class places nothing.
    Cy_Object* made = form->CreateComponentAt(className, base);
    // Leaving here keeps the chosen tool and the selection as they were and adds no undo point.
    if (made == nullptr)
        return FALSE;
    // The press on the toolbox item chose its tool; once dropped, the
    // next click on the form selects again instead of placing another.
    EndInserting();
    SetToolboxCommand(CQDFormCtrl::kPointerTool);
    (void)form->ClearTracker();
    (void)form->AddTracker(CYTRCK_COMPONENT, nullptr, made, 0);
    (void)form->OnUpdateSelection();
    (void)form->OnUndoPoint();
    return TRUE;
}

void CFormDesignView::InsertComponent(UINT commandId)
{
    CQDPIDFormBase* form = GetDesignForm();
    CWnd* window = m_pCanvas != nullptr ? m_pCanvas->GetDesignFormWnd() : nullptr;
    if (form == nullptr || window == nullptr || window->GetSafeHwnd() == nullptr || !TakesToolboxItem(commandId))
        return;
    RECT client{};
    (void)::GetClientRect(window->GetSafeHwnd(), &client);
    Cy_Rect shown = form->GetBaseRect();
    form->ConvertToBaseRect(shown, 0, 1);
    // The form's rectangle is cut to the window's client area to get its visible part. With a
    // client width of 800 and a form from 100 to 1000, left is 100 and right 800, so the component
    // goes to x 450. A form scrolled wholly out of sight leaves nothing and no component is
    // placed.
    const LONG left = std::max(client.left, LONG(shown.left));
    const LONG top = std::max(client.top, LONG(shown.top));
    const LONG right = std::min(client.right, LONG(shown.right));
    const LONG bottom = std::min(client.bottom, LONG(shown.bottom));
    if (right <= left || bottom <= top)
        return;
    // DropToolboxItem expects view coordinates, so the centre is converted back from the design
    // window before the call. Going through the drop gives both ways of inserting the same
    // placement, selection and undo point.
    POINT at{(left + right) / 2, (top + bottom) / 2};
    (void)::ClientToScreen(window->GetSafeHwnd(), &at);
    (void)::ScreenToClient(GetSafeHwnd(), &at);
    (void)DropToolboxItem(commandId, CPoint(at.x, at.y));
}

bool CFormDesignView::IsEditingOtherLayout() const
{
    return IsNonDefaultLayoutShown();
}
