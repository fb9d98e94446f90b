// The animation pane's preview group (DlgAniPreview.h).
#include "lumide/animation/ui/DlgAniPreview.h"

#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/FormPreviewRun.h"
#include "lumide/animation/ui/AnimationUiResources.h"
#include "lumide/animation/ui/BarAnimation.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"

namespace lumide::animation {

// Runs the pane's preview button, which both starts and stops the play. OnPreview first asks the
// pane to start, by a message, and then plays in the form or in the runtime depending on the owner
// kind. Stopping goes through the pane's StopPreview, whether the user presses the button again or
// the runtime reports its end.
LUM_IMPLEMENT_DYNAMIC(CDlgAniPreview, CQDResizeDialog)

LUM_BEGIN_MESSAGE_MAP(CDlgAniPreview, CQDResizeDialog)
    LUM_ON_MESSAGE(WM_ANIPREVIEW_ENDED, OnPreviewEnded)
LUM_END_MESSAGE_MAP()

CDlgAniPreview::CDlgAniPreview(CBarAnimation* pane)
    : CQDResizeDialog(IDD, pane, 0)
    , m_pane(pane)
    , m_runtime(pane->Host())
{
    RegisterAnimationUiResources();
}

CDlgAniPreview::~CDlgAniPreview() = default;

BOOL CDlgAniPreview::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    SetResize(kIdTarget, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(kIdPreview, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    // The selector is never offered: the preview always plays on the
    // animation's own target, else on the selected components.
    if (CWnd* target = GetDlgItem(kIdTarget))
        target->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CDlgAniPreview::PreTranslateMessage(MSG* pMsg)
{
    if (m_pane && m_pane->FilterKey(this, pMsg))
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgAniPreview::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kIdPreview && HIWORD(wParam) == BN_CLICKED) {
        OnPreview();
        return TRUE;
    }
    if (LOWORD(wParam) == kIdTarget && HIWORD(wParam) == CBN_SELCHANGE) {
        // Stored one higher than the list index: index 0 becomes 1, and no selection (-1) becomes
        // 0. The initial 2 therefore equals index 1.
        m_targetSelection = int(SendDlgItemMessage(kIdTarget, CB_GETCURSEL)) + 1;
        return TRUE;
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}

void CDlgAniPreview::OnPreview()
{
    if (!m_pane || !m_pane->GetCurrentItem() || !m_pane->GetCurrentAnimation())
        return;
    // The pane's state decides, not the button's caption, so a second press during a run only
    // stops it.
    if (m_pane->PreviewState().IsRunning()) {
        m_pane->StopPreview(1);
        return;
    }
    // SendMessage waits for the pane's answer, so the pane has finished its part before the play
    // begins. A nonzero answer refuses the start, and the caption stays as it is.
    if (m_pane->SendMessage(WM_ANIPREVIEW_START, WPARAM(m_pane->GetCurrentItem()), LPARAM(m_targetSelection)) != 0)
        return;
    if (m_pane->GetOwnerKind() == kOwnerForm)
        RunInForm();
    else if (m_pane->GetOwnerKind() == kOwnerGlobals)
        RunInRuntime();
    // A runtime preview that could not be set up is ended by the timer.
    SetStopCaption();
}

LRESULT CDlgAniPreview::OnPreviewEnded(WPARAM, LPARAM)
{
    // A notice that arrives when the runtime is no longer running is ignored, so it cannot stop a
    // form preview.
    if (m_runtime.IsRunning() && m_pane)
        m_pane->StopPreview(1);
    return 0;
}

void CDlgAniPreview::SetStopCaption()
{
    SetDlgItemText(kIdPreview, u"Stop");
}

void CDlgAniPreview::SetPreviewCaption()
{
    SetDlgItemText(kIdPreview, u"Preview");
}

void CDlgAniPreview::EnableControls(BOOL enable)
{
    if (CWnd* button = GetDlgItem(kIdPreview))
        button->EnableWindow(enable);
}

int CDlgAniPreview::RunInForm()
{
    CTiObject* item = m_pane ? m_pane->GetCurrentItem() : nullptr;
    if (!item || !item->GetFDLItem())
        return 0;
    // The namespace must be spelled out, because the member of the same name would hide the free
    // function.
    return animation::RunInForm(item->GetObject(), m_pane->Host().DesignFormOf(item->GetFDLItem()));
}

int CDlgAniPreview::RunInRuntime()
{
    CTiObject* item = m_pane ? m_pane->GetCurrentItem() : nullptr;
    // Passes this dialog's window, whose message map handles WM_ANIPREVIEW_ENDED. Returns 0
    // without a current item.
    return item ? m_runtime.RunInRuntime(item->GetObject(), m_hWnd) : 0;
}

void CDlgAniPreview::Shutdown()
{
    m_runtime.Shutdown();
}

}  // namespace lumide::animation
