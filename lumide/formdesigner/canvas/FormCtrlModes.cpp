// CQDFormCtrl (CQDFormCtrl.h): the design modes the form view's commands
// switch on the design form (tab order, transformation, graphic path,
// resize flags and sub-layout editing), the end of whatever mode runs
// before the view saves or leaves the design page, the place of the
// sub-edit bar and the refresh of the selection marks.
//
// The modes and who has the input:
//   form overlay --Begin--> mode overlay --Complete/Cancel/Begin--> form overlay
// Transformation and graphic path complete themselves and give the input
// back; tab order and resize are completed here and the form overlay then
// takes the input. Taking the input from the tab-order or resize overlay
// completes it once more, so the host's own end comes first and the
// second run finds nothing left to write.
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_ResizeLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace {

// What the sub-edit overlay and a completed resize tell the canvas.
constexpr UINT kEndingMessage = Cy_SubEditLayout::kEndingMessage;
// CompleteResizeEdit sends this pair itself around the overlay's write, kEndingMessage before it
// and kEndedMessage after it, both with a first parameter of 1.
constexpr UINT kEndedMessage = Cy_SubEditLayout::kEndedMessage;

}  // namespace

// --- tab order ----------------------------------------------------------------------

int CQDFormCtrl::CanEditTabOrder()
{
    // A read-only form is refused here, before the design form is asked whether its tab order can
    // be edited.
    if (!m_pDesignForm || m_pDesignForm->GetReadOnly())
        return 0;
    return m_pDesignForm->CanTaborderEdit();
}

int CQDFormCtrl::BeginTabOrderEdit() { return m_pDesignForm ? m_pDesignForm->TaborderEdit() : 0; }

int CQDFormCtrl::CompleteTabOrderEdit()
{
    // The guard is the overlay's existence, not whether it has the input, so this returns 1 for an
    // idle overlay too. EndPendingEdits therefore tests IsLayoutFocus before it offers this call.
    Cy_TabOrderLayout* overlay = m_pDesignForm ? m_pDesignForm->GetTabOrderLayoutPtr() : nullptr;
    if (!overlay)
        return 0;
    overlay->EndCompleteEdit();
    m_pDesignForm->SetFocusFormLayout();
    return 1;
}

int CQDFormCtrl::CancelTabOrderEdit()
{
    Cy_TabOrderLayout* overlay = m_pDesignForm ? m_pDesignForm->GetTabOrderLayoutPtr() : nullptr;
    if (!overlay)
        return 0;
    // The cancel must come before the focus change. If the form overlay took the input first, the
    // tab-order overlay would complete itself and write the order the user is discarding.
    overlay->EndCancelEdit();
    m_pDesignForm->SetFocusFormLayout();
    return 1;
}

int CQDFormCtrl::EnlargeTabOrderMarks()
{
    if (!m_pDesignForm)
        return 0;
    m_pDesignForm->SetTabOrderSizeUp();
    return 1;
}

int CQDFormCtrl::ShrinkTabOrderMarks()
{
    if (!m_pDesignForm)
        return 0;
    m_pDesignForm->SetTabOrderSizeDown();
    return 1;
}

int CQDFormCtrl::ToggleTabOrderView()
{
    if (!m_pDesignForm)
        return 0;
    // Any nonzero state counts as shown and becomes 0; only 0 becomes 1. The form is then
    // invalidated so that the change is painted.
    m_pDesignForm->ShowTabOrderView(m_pDesignForm->IsShowTabOrderView() == 0 ? 1 : 0);
    m_pDesignForm->InvalidateForm();
    return 1;
}

int CQDFormCtrl::IsTabOrderViewShown() { return m_pDesignForm ? m_pDesignForm->IsShowTabOrderView() : 0; }

int CQDFormCtrl::ToggleLockControls()
{
    if (!m_pDesignForm)
        return 0;
    // The test is for exactly 1, unlike the one in ToggleTabOrderView: a state of 1 becomes 0, and
    // every other value becomes 1.
    m_pDesignForm->SetLockComponents(m_pDesignForm->GetLockComponents() == 1 ? 0 : 1);
    return 1;
}

// --- transformation -------------------------------------------------------------------

int CQDFormCtrl::BeginTransformEdit()
{
    if (!m_pDesignForm)
        return 0;
    // A return of 1 means the request was passed on, not that the mode started. The other
    // transformation methods ask IsTransforming for themselves and return 0 when it is not
    // running.
    m_pDesignForm->TransformEdit();
    return 1;
}

int CQDFormCtrl::CompleteTransformEdit()
{
    if (!m_pDesignForm || !m_pDesignForm->IsTransforming())
        return 0;
    m_pDesignForm->GetTransformLayoutPtr()->EndCompleteTransform();
    return 1;
}

int CQDFormCtrl::CancelTransformEdit()
{
    if (!m_pDesignForm || !m_pDesignForm->IsTransforming())
        return 0;
    m_pDesignForm->GetTransformLayoutPtr()->EndCancelTransform();
    return 1;
}

// The arguments say which axes to toggle, not the state wanted: zero leaves an axis as it is. With
// the overlay at vertical 1, horizontal 0, a call with (1, 1) sets 0 and 1, and a call with (0, 1)
// sets 1 and 1.
int CQDFormCtrl::FlipTransform(int vertical, int horizontal)
{
    if (!m_pDesignForm || !m_pDesignForm->IsTransforming())
        return 0;
    Cy_TransformLayout* overlay = m_pDesignForm->GetTransformLayoutPtr();
    int flipVertical = 0;
    int flipHorizontal = 0;
    // Both flags are read first because SetFlip takes both at once, and the axis that is not
    // toggled must be handed back unchanged.
    overlay->GetFlip(flipVertical, flipHorizontal);
    if (vertical)
        flipVertical = flipVertical ? 0 : 1;
    if (horizontal)
        flipHorizontal = flipHorizontal ? 0 : 1;
    overlay->SetFlip(flipVertical, flipHorizontal);
    return 1;
}

int CQDFormCtrl::ResetTransform()
{
    if (!m_pDesignForm || !m_pDesignForm->IsTransforming())
        return 0;
    m_pDesignForm->GetTransformLayoutPtr()->ResetAll(1, 1);
    return 1;
}

int CQDFormCtrl::CenterTransformOrigin()
{
    if (!m_pDesignForm || !m_pDesignForm->IsTransforming())
        return 0;
    m_pDesignForm->GetTransformLayoutPtr()->SetCenterOrigin();
    return 1;
}

int CQDFormCtrl::RotateTransform(int degrees)
{
    if (!m_pDesignForm || !m_pDesignForm->IsTransforming())
        return 0;
    m_pDesignForm->GetTransformLayoutPtr()->SetRotate_Relative(degrees);
    return 1;
}

int CQDFormCtrl::ScaleTransform(double x, double y)
{
    if (!m_pDesignForm || !m_pDesignForm->IsTransforming())
        return 0;
    m_pDesignForm->GetTransformLayoutPtr()->SetScale_Relative(x, y);
    return 1;
}

// --- graphic path ---------------------------------------------------------------------

int CQDFormCtrl::BeginGraphicPathEdit()
{
    if (!m_pDesignForm)
        return 0;
    m_pDesignForm->GraphicpathEdit();
    return 1;
}

// Turns a menu command's id into the kind that ExecuteGraphicPathCommand switches on; the two must
// be changed together. The ids have gaps and do not follow the order of the kinds, so they are
// looked up, not computed: 29505 gives 5, which adds a curve, while 29503 is not in the table and
// gives 0.
int CQDFormCtrl::GraphicPathCommandKind(UINT id)
{
    struct Row {
        UINT id;
        int kind;
    };
    static constexpr Row kRows[] = {{29511, 1}, {29512, 2}, {29501, 3},  {29502, 4},  {29505, 5},  {29509, 6},
                                    {29510, 7}, {29513, 8}, {29514, 9}, {29515, 10}, {29516, 11}, {29517, 12}};
    for (const Row& row : kRows)
        if (row.id == id)
            return row.kind;
    return 0;
}

int CQDFormCtrl::ExecuteGraphicPathCommand(int kind)
{
    Cy_GraphicPathLayout* path = m_pDesignForm ? m_pDesignForm->GetGraphicpathLayoutPtr() : nullptr;
    // The overlay can exist while no path is being edited, so both are checked before any command
    // reaches it.
    if (!path || !path->IsEditing())
        return 0;
    switch (kind) {
    case 1: path->EndCompleteEdit(); break;
    case 2: path->EndCancelEdit(); break;
    case 3: path->AddMoveTo(); break;
    case 4: path->AddLineTo(); break;
    case 5: path->AddCurveTo(); break;
    case 6: {
        // A new arc starts from the dialog's own proposal.
        std::array<int, 5> values{0, 0, 0, 0, 0};
        // When the dialog gives 0, the method leaves before AddArc and the path stays as it was.
        if (!m_sites.shell.EditEllipticalArc(values))
            return 0;
        path->AddArc(values[0], values[1], values[2], values[3], values[4]);
        break;
    }
    case 7: path->AddClose(); break;
    case 8: path->RemoveCurrent(); break;
    case 9: path->RemoveAll(); break;
    case 10: {
        std::array<int, 5> values{0, 0, 0, 0, 0};
        // The arc's present values are read before the dialog opens, so the user edits those and
        // not zeros. If they cannot be read, no dialog appears and nothing changes.
        if (!path->GetArcProperties(values.data()))
            return 0;
        if (!m_sites.shell.EditEllipticalArc(values))
            return 0;
        path->SetArcProperties(values[0], values[1], values[2], values[3], values[4]);
        break;
    }
    case 11: path->ResetControlPoint(1); break;
    case 12: path->ResetControlPoint(0); break;
    // This also catches the 0 that GraphicPathCommandKind gives for an unknown id.
    default: return 0;
    }
    return 1;
}

// --- resize flags ---------------------------------------------------------------------

int CQDFormCtrl::BeginResizeEdit() { return m_pDesignForm ? m_pDesignForm->ResizeEdit() : 0; }

int CQDFormCtrl::CompleteResizeEdit()
{
    if (!m_pDesignForm || !m_pDesignForm->IsResizing())
        return 0;
    // The flags change the components' places: the canvas hears of the
    // change around them as it does when a sub-edit ends.
    (void)SendMessage(kEndingMessage, 1, 0);
    // SendMessage returns only when the receiver has handled the message, so the canvas has
    // finished with the ending message before the flags are written here.
    m_pDesignForm->GetResizeLayoutPtr()->EndCompleteEdit();
    (void)SendMessage(kEndedMessage, 1, 0);
    m_pDesignForm->SetFocusFormLayout();
    return 1;
}

int CQDFormCtrl::CancelResizeEdit()
{
    if (!m_pDesignForm || !m_pDesignForm->IsResizing())
        return 0;
    Cy_ResizeLayout* overlay = m_pDesignForm->GetResizeLayoutPtr();
    // No ending and ended messages are sent around a cancel, unlike a completion. As with the tab
    // order, the cancel has to precede the focus change, which would otherwise complete the
    // overlay.
    overlay->EndCancelEdit();
    m_pDesignForm->SetFocusFormLayout();
    return 1;
}

// --- sub-layout editing ---------------------------------------------------------------

int CQDFormCtrl::IsSubEditing() { return m_pDesignForm ? m_pDesignForm->IsSubEdit() : 0; }

int CQDFormCtrl::SaveSubEdit()
{
    // Only the overlay's existence is checked here, whereas CompleteSubEdit and CancelSubEdit ask
    // IsSubEdit first.
    Cy_SubEditLayout* sub = m_pDesignForm ? m_pDesignForm->GetSubEditLayoutPtr() : nullptr;
    if (!sub)
        return 0;
    sub->EndSaveEdit();
    return 1;
}

int CQDFormCtrl::CompleteSubEdit()
{
    if (!m_pDesignForm || !m_pDesignForm->IsSubEdit())
        return 0;
    m_pDesignForm->GetSubEditLayoutPtr()->EndCompleteEdit(0);
    return 1;
}

int CQDFormCtrl::CancelSubEdit()
{
    if (!m_pDesignForm || !m_pDesignForm->IsSubEdit())
        return 0;
    m_pDesignForm->GetSubEditLayoutPtr()->EndCancelEdit();
    return 1;
}

// The bar's rectangle and region are worked out in the design window's
// pixels, where the container, the rulers and the base rectangle meet;
// only the final move goes into the canvas's own pixels.
int CQDFormCtrl::PlaceSubEditBar()
{
    if (!m_pDesignForm || !m_pDesignForm->IsSubEdit())
        return 0;
    Cy_Object* container = m_pDesignForm->GetSubEditLayoutPtr()->GetSubEditObject();
    CWnd* bar = GetSubEditBar();
    if (!container || !bar || !bar->GetSafeHwnd())
        return 0;
    CRect client;
    bar->GetClientRect(&client);
    const int height = client.Height();

    Cy_Rect rect = m_pDesignForm->GetRectRoot(container, CYGETRECT_ROOT, CYGETSTEPRECT_NONE);
    m_pDesignForm->ConvertToBaseRect(rect, 0, 1);
    // The bar stands directly on the container's top edge and has its width. A container with left
    // 100, top 50 and right 400 and a bar 24 high give a rectangle from (100, 26) to (400, 50).
    const CRect placed(rect.left, rect.top - height, rect.right, rect.top);

    Cy_Point rulers;
    if (Cy_RulerLayout* ruler = m_pDesignForm->GetRulerLayoutPtr())
        rulers = ruler->GetRulerPos();
    const Cy_Rect base = m_pDesignForm->GetBaseRect();
    // The region is measured from the bar's own top left corner, so each limit has the bar's
    // position subtracted. With the rulers reaching to (120, 30) and the bar at (100, 26), left is
    // 20 and top is 4, which cuts away the part over the rulers. A bar clear of the rulers gives a
    // negative difference, raised to 0.
    const int left = std::max(0, int(rulers.x) - placed.left);
    const int top = std::max(0, int(rulers.y) - placed.top);
    // The far sides end at the base rectangle or at the bar's own edge, whichever comes first: a
    // base right of 300 with the bar at 100 and 300 wide leaves 200.
    const int right = std::min(int(base.right) - placed.left, placed.Width());
    // A bar wholly outside the visible area gets a right or bottom smaller than left or top; the
    // maximum below turns that into an empty region instead of a reversed one. Once set, the
    // region belongs to the system, so it is not deleted here.
    const int bottom = std::min(int(base.bottom) - placed.top, height);
    (void)::SetWindowRgn(bar->GetSafeHwnd(), ::CreateRectRgn(left, top, std::max(left, right), std::max(top, bottom)),
                         TRUE);

    POINT origin{placed.left, placed.top};
    // Only the origin is mapped. Width, height and region are relative to the bar and stay valid
    // in the canvas.
    if (const HWND form = FormWindow())
        (void)::MapWindowPoints(form, m_hWnd, &origin, 1);
    // Above the design window, whose child it is not.
    (void)::SetWindowPos(bar->GetSafeHwnd(), HWND_TOP, origin.x, origin.y, placed.Width(), placed.Height(),
                         SWP_NOACTIVATE);
    return 1;
}

// --- the selection marks --------------------------------------------------------------

int CQDFormCtrl::UpdateTrackers()
{
    if (!m_pDesignForm)
        return 0;
    for (int i = 0; i < m_pDesignForm->GetTrackerCount(); ++i) {
        Cy_Tracker* tracker = m_pDesignForm->GetTracker(i);
        if (!tracker)
            continue;
        // The form's own mark depends on the layout, so the layout is recalculated and the mark
        // given its component again before its position is updated. Other marks need only the last
        // step.
        if (tracker->GetTrackerType() == Cy_Tracker::kForm) {
            (void)m_pDesignForm->OnRecalcLayout();
            (void)tracker->UpdateTrackerComponent(tracker->GetComponent());
        }
        (void)tracker->UpdatePosition();
    }
    return 1;
}

// --- ending what runs -----------------------------------------------------------------

int CQDFormCtrl::AskSaveChanges()
{
    // Gives IDYES, IDNO or IDCANCEL; closing the box or pressing Escape counts as IDCANCEL.
    return MsgBox(m_hWnd, CString(u"Save changes?"), u"Confirm", MB_YESNOCANCEL | MB_ICONQUESTION);
}

// Ends a mode by the user's answer: yes runs complete, no runs cancel, and anything else leaves
// the mode running and returns 0, so the caller can give up what it was about to do. The results
// of complete and cancel are not passed on.
int CQDFormCtrl::EndModeAsAnswered(int answer, int (CQDFormCtrl::*complete)(), int (CQDFormCtrl::*cancel)())
{
    // The message box took the keyboard focus; the design window gets it back before the mode
    // ends, and also when the user cancels.
    if (const HWND form = FormWindow())
        (void)::SetFocus(form);
    if (answer == IDYES)
        (void)(this->*complete)();
    else if (answer == IDNO)
        (void)(this->*cancel)();
    else
        return 0;
    return 1;
}

// Returns 1 when the caller may go on, and 0 when the user cancelled or there is no design form.
// The modes are tested in a fixed order and the first one found running returns, so a single call
// ends at most one of them. A nonzero keepSubEdit leaves a running sub-edit open.
int CQDFormCtrl::EndPendingEdits(int keepSubEdit)
{
    if (!m_pDesignForm)
        return 0;
    // The pointer tool, the input state, the in-place edit and the animation are dealt with before
    // any question is asked, so they stay reset even if the user then cancels.
    if (m_pView)
        m_pView->SetToolboxCommand(kPointerTool);
    m_pDesignForm->ResetInputState();
    m_pDesignForm->EndInplaceEdit();
    (void)m_pDesignForm->RequestStopAnimation();

    Cy_TabOrderLayout* tabOrder = m_pDesignForm->GetTabOrderLayoutPtr();
    if (m_pDesignForm->IsTransforming())
        return EndModeAsAnswered(AskSaveChanges(), &CQDFormCtrl::CompleteTransformEdit,
                                 &CQDFormCtrl::CancelTransformEdit);
    // The tab-order overlay may exist without being in use, so having the input is what marks its
    // mode as running.
    if (tabOrder && tabOrder->IsLayoutFocus())
        return EndModeAsAnswered(AskSaveChanges(), &CQDFormCtrl::CompleteTabOrderEdit,
                                 &CQDFormCtrl::CancelTabOrderEdit);
    if (m_pDesignForm->IsResizing())
        return EndModeAsAnswered(AskSaveChanges(), &CQDFormCtrl::CompleteResizeEdit, &CQDFormCtrl::CancelResizeEdit);
    if (keepSubEdit == 0 && m_pDesignForm->IsSubEdit()) {
        CTiUndoItemList* undo = m_pView ? m_pView->GetSubEditUndoList() : nullptr;
        // With an empty sub-edit undo list, or none, there is no change to ask about, and the
        // sub-edit is completed silently. One entry is enough to bring up the question.
        if (!undo || undo->Count() == 0) {
            (void)CompleteSubEdit();
            return 1;
        }
        const int answer = AskSaveChanges();
        if (answer == IDYES)
            (void)CompleteSubEdit();
        else if (answer == IDNO)
            (void)CancelSubEdit();
        else
            return 0;
        return 1;
    }
    // Reached when no mode was running or the sub-edit is being kept. An in-place editor still
    // editing after the earlier EndInplaceEdit is completed here without a question.
    if (Cy_InplaceEditorLayout* editor = m_pDesignForm->GetInplaceEditorLayoutPtr(); editor && editor->IsEditing())
        editor->EndCompleteEdit();
    return 1;
}

// --- the layout tab control's news ----------------------------------------------------

LRESULT CQDFormCtrl::OnLayoutTabChanged(WPARAM, LPARAM)
{
    return m_pLayoutTabs ? m_pLayoutTabs->OnLayoutTabChanged() : 0;
}

LRESULT CQDFormCtrl::OnPlaceLayoutTabs(WPARAM, LPARAM)
{
    // With a layout tab object, its own handler answers; the bar is placed from here only when
    // there is none.
    if (m_pLayoutTabs)
        return m_pLayoutTabs->OnPlaceLayoutTabs();
    (void)PlaceSubEditBar();
    return 0;
}

BOOL CQDFormCtrl::RouteLayoutTabClick(MSG* pMsg)
{
    // Takes only the release of the right button on the tab control's own window; everything else
    // gets FALSE so that the caller handles it as usual.
    if (pMsg->message != WM_RBUTTONUP || !m_pLayoutTabs || !m_wndLayoutTab.GetSafeHwnd() ||
        pMsg->hwnd != m_wndLayoutTab.GetSafeHwnd())
        return FALSE;
    // The message carries coordinates relative to the window it was sent to, which the test above
    // has shown to be the tab control, so they need no conversion. The macros keep the sign, so a
    // release left of or above the control stays negative.
    const POINT client{GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
    m_pLayoutTabs->OnLayoutTabRightClick(client);
    return TRUE;
}
