// CBarInvisibleObject (CBarInvisibleObject.h): the list's selection, clicks
// and focus, the edit request, the form's insert mode and the keys.
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"

#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/InvisibleObjectRules.h"
#include "lumide/resources/InvisibleObjectResources.h"
#include "lumuikit/resources/KitCursors.h"
#include "platform/window/WinUser.h"

namespace {

// The surface's input mode while the user has picked a class to place, and
// its click type of a new component being drawn.
constexpr int kInputInsert = 1;
constexpr int kClickPlaceNew = 4;

}  // namespace

int InvisibleObjectOwner::DropGestureSet(Cy_Object* component, Cy_Object* gestureSet)
{
    CQDPIDFormBase* form = GetDesignForm();
    return form ? form->NotifyGestureSetBinding(component, gestureSet) : 0;
}

// --- selection -------------------------------------------------------------------------

void CBarInvisibleObject::NotifySelection()
{
    CTiObjectList* selection = SelectionList();
    const WPARAM list = reinterpret_cast<WPARAM>(selection);
    if (!m_pOwner)
        return;
    if (CWnd* canvas = m_pOwner->GetCanvasWnd())
        canvas->SendMessage(QDINV_MSG_SELECTION, list, kSelectionKind);
    for (HWND pane : {m_pOwner->GetDatasetPane(), m_pOwner->GetQueryPane()})
        if (pane)
            ::SendMessageW(pane, QDINV_MSG_SELECTION, list, kSelectionKind);
}

void CBarInvisibleObject::RefreshDatasetPane()
{
    if (m_pOwner)
        m_pOwner->RefreshDatasetPane(0, 1);
}

// Only a change of the selection bit of an item whose object has a project
// item counts; the form's selection list then follows the list.
void CBarInvisibleObject::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if (!IsLoaded() || !(change->uChanged & LVIF_STATE))
        return;
    const int step = lumide::invisible::SelectionChangeOf(change->uOldState, change->uNewState);
    CQDPIDFormBase* form = Form();
    Cy_Object* object = ObjectAt(change->iItem);
    CTiFDLItem* definition = form ? form->GetFDLItem() : nullptr;
    CTiObject* item = step != 0 && object && definition ? definition->FindObjectItem(object) : nullptr;
    if (!item)
        return;
    CTiObjectList& selection = form->GetSelectedInvItems();
    if (step > 0) {
        (void)selection.Add(item);
    } else {
        for (int i = selection.GetCount() - 1; i >= 0; --i)
            if (selection.GetAt(i) == item)
                (void)selection.RemoveAt(i);
    }
    NotifySelection();
}

void CBarInvisibleObject::OnListClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bDragging)
        return;
    if (IsInsertMode()) {
        (void)PlaceInsertedObject();
        return;
    }
    CQDPIDFormBase* form = Form();
    if (form && ::GetFocus() != nullptr)
        (void)form->ClearTracker(nullptr);
    if (m_list.GetSelectedCount() == 0)
        RefreshDatasetPane();
}

void CBarInvisibleObject::OnListDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    EditSelected();
}

void CBarInvisibleObject::OnListSetFocus(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CQDPIDFormBase* form = Form();
    if (!IsLoaded() || !form)
        return;
    form->SetFocusInvLayout();
    (void)form->OnUpdateInvSelection();
}

void CBarInvisibleObject::OnEdit() { EditSelected(); }

void CBarInvisibleObject::EditSelected()
{
    const int item = m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    Cy_Object* object = ObjectAt(item);
    CWnd* canvas = m_pOwner ? m_pOwner->GetCanvasWnd() : nullptr;
    if (object && canvas)
        canvas->SendMessage(QDINV_MSG_EDIT, reinterpret_cast<WPARAM>(object), 0);
}

// --- insert mode -------------------------------------------------------------------------

bool CBarInvisibleObject::IsInsertMode() const
{
    CQDPIDFormBase* form = Form();
    return form && form->GetInputMode() == kInputInsert;
}

// A click in the list while the user has picked an invisible class places
// the object as a click on the form would.
bool CBarInvisibleObject::PlaceInsertedObject()
{
    CQDPIDFormBase* form = Form();
    if (!form || !form->IsInsertClassInvisible())
        return false;
    form->_ForceSetClickType(kClickPlaceNew);
    if (HWND window = form->GetWindowHandle())
        ::SendMessageW(window, WM_LBUTTONUP, 0, 0);
    return true;
}

BOOL CBarInvisibleObject::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CQDPIDFormBase* form = Form();
    if (m_bDragging || !IsInsertMode() || !form)
        return CQDPane::OnSetCursor(pWnd, nHitTest, message);
    HCURSOR cursor = nullptr;
    if (form->IsInsertClassInvisible())
        cursor = m_pOwner->GetInsertCursor(form->GetInsertClassName().GetString());
    else
        cursor = lumuikit::KitCursor(lumuikit::KitCursorShape::NoDrop);
    ::SetCursor(cursor ? cursor : ::LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
}

// --- keys ----------------------------------------------------------------------------------

// Ctrl+E edits; the main frame's lock comes first, Escape never closes or
// cancels anything here, and the rest of the keys are the canvas's. Only
// keys go to the canvas's filter: whatever it takes never reaches its
// window, and a paint left unvalidated comes back for ever.
BOOL CBarInvisibleObject::PreTranslateMessage(MSG* pMsg)
{
    if (m_pOwner && m_pOwner->FilterInputWhileDatasetEditing(pMsg->hwnd, pMsg->message))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 'E' && (::GetKeyState(VK_CONTROL) & 0x8000) &&
        pMsg->hwnd == m_list.GetSafeHwnd()) {
        EditSelected();
        return TRUE;
    }
    const bool key = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    if (m_pOwner && key)
        return m_pOwner->FilterKey(pMsg);
    return CQDPane::PreTranslateMessage(pMsg);
}
