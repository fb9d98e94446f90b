// The animation pane's interpolation page and its graph control.
#include "lumide/animation/ui/DlgAniInterpolation.h"

#include "lumide/animation/ui/AnimationUiResources.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinMessages.h"

namespace lumide::animation {

// Shows an animation's easing curve in a graph control that fills the page. SetAnimation resolves
// the engine object and stores its easing function, which Function hands out. The graph holds a
// reference to the page but gets its window only in OnInitDialog, so the other methods check its
// handle before they repaint or start it.
LUM_IMPLEMENT_DYNAMIC(CDlgAniInterpolation, CQDResizeDialog)

CDlgAniInterpolation::CDlgAniInterpolation(CWnd* ownerPane, PaneKeyFilter* keys)
    : CQDResizeDialog(IDD, ownerPane, 0)
    , m_ownerPane(ownerPane)
    , m_keys(keys)
    , m_info(new Cy_InterpolationInfo)
    , m_graph(*this)
{
    RegisterAnimationUiResources();
}

CDlgAniInterpolation::~CDlgAniInterpolation()
{
    // The window goes while the page and its members are still whole, because the graph refers
    // back to the page.
    if (m_graph.GetSafeHwnd())
        m_graph.DestroyWindow();
}

BOOL CDlgAniInterpolation::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    CRect frame;
    GetWindowRect(&frame);
    // Only the height grows: a page of 300 by 100 becomes 300 by 120.
    SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height() + kExtraHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CWnd* placeholder = GetDlgItem(kPlaceholderId))
        placeholder->ShowWindow(SW_HIDE);
    // Measured again so that the graph also covers the added height.
    GetWindowRect(&frame);
    const CRect whole(0, 0, frame.Width(), frame.Height());
    if (m_graph.Create(u"", CQdInterpolationGraphCtrl::kStyle, whole, this, CQdInterpolationGraphCtrl::kId))
        SetResize(CQdInterpolationGraphCtrl::kId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    return TRUE;
}

BOOL CDlgAniInterpolation::PreTranslateMessage(MSG* pMsg)
{
    if (m_keys && m_keys->FilterKey(this, pMsg))
        return TRUE;
    // The press is only observed here; it still goes on to the control under the pointer.
    if (pMsg->message == WM_LBUTTONDOWN && m_graph.GetSafeHwnd())
        m_graph.ToggleDrawing();
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CDlgAniInterpolation::SetAnimation(Cy_Object* object)
{
    if (!object)
        return;
    if (object->IsInstanceOf(CTiObject::_TypeCode())) {
        object = static_cast<CTiObject*>(object)->GetObject();
        if (!object)
            return;
    }
    // Cleared first, so an object without a readable interpolation, or one that is not an
    // animation, does not keep the previous curve.
    m_function = nullptr;
    Cy_Variant interpolation;
    if (object->GetProperty(Cy_XString("interpolation"), interpolation) == 0 &&
        object->IsInstanceOf(Cy_Animation::_TypeCode()))
        m_function = EasingOfAnimation(*static_cast<Cy_Animation*>(object));
    // A curve still growing belongs to the previous animation, so it is stopped before the
    // repaint.
    if (m_graph.GetGraphEnabled() && m_graph.IsRunning())
        m_graph.StopDrawing();
    if (m_graph.GetSafeHwnd())
        m_graph.Invalidate(FALSE);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CDlgAniInterpolation::SetGraphEnabled(int enabled)
{
    m_graph.SetGraphEnabled(enabled);
    if (!enabled && m_graph.GetSafeHwnd())
        m_graph.Invalidate(FALSE);
}

void CDlgAniInterpolation::PlayCurve()
{
    if (m_graph.GetSafeHwnd())
        m_graph.StartDrawing();
}

}  // namespace lumide::animation
