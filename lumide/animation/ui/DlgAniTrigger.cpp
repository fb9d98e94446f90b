// The animation trigger dialog (DlgAniTrigger.h).
#include "lumide/animation/ui/DlgAniTrigger.h"

#include "lumide/animation/ui/AnimationUiResources.h"
#include "lumide/animation/ui/UiText.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <string>

namespace lumide::animation {

// Lets the user choose which of a component's effect properties triggers an animation.
// AskAnimationTrigger gives the dialog the component and the animation, then runs it modally.
// OnInitDialog fills the list from EffectPropertiesOf, and each selection stores its text as the
// trigger. The setters must come before DoModal, since the list and the question are built from
// their values.
std::vector<Cy_XString> EffectPropertiesOf(const Cy_Object* object)
{
    std::vector<Cy_XString> names;
    if (!object)
        return names;
    const Cy_ObjectMapPtr& map = object->GetObjPropertyMap();
    // A property counts when it has a name and its type code is kEffectValueKind; empty map slots
    // are skipped.
    for (int i = 0; i < CyObjMapCount(map); ++i)
        if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
            row && row->item.name && row->info.typeCode == kEffectValueKind)
            names.emplace_back(row->item.name);
    return names;
}

LUM_IMPLEMENT_DYNAMIC(CDlgAniTrigger, CQDResizeDialog)

LUM_BEGIN_MESSAGE_MAP(CDlgAniTrigger, CQDResizeDialog)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgAniTrigger::CDlgAniTrigger(CWnd* parent) : CQDResizeDialog(kIdTriggerDialog, parent, 0)
{
    RegisterAnimationUiResources();
}

// A null component clears the name as well, and the dialog then cancels itself on opening.
void CDlgAniTrigger::SetComponent(Cy_Object* component)
{
    m_component = component;
    m_componentName = component && component->GetName() ? Cy_XString(component->GetName()) : Cy_XString();
}

void CDlgAniTrigger::SetAnimation(Cy_Object* animation)
{
    // Null keeps the earlier name, whereas an animation without a name sets an empty one.
    if (animation)
        m_animationName = animation->GetName() ? Cy_XString(animation->GetName()) : Cy_XString();
}

BOOL CDlgAniTrigger::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    HWND ok = ::GetDlgItem(m_hWnd, IDOK);
    HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (ok && cancel)
        AlignButton(m_hWnd, {cancel, ok}, 1);
    SendDlgItemMessage(kIdTriggerList, LB_RESETCONTENT);
    const std::vector<Cy_XString> names = EffectPropertiesOf(m_component);
    for (const Cy_XString& name : names)
        SendDlgItemMessage(kIdTriggerList, LB_ADDSTRING, 0, LPARAM(Wide(name).GetString()));
    // Registered before the window is enlarged below, so the list takes up the new height and the
    // buttons move down with the corner.
    SetResize(kIdTriggerList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    // With nothing to choose from, the dialog ends during initialization, and AskAnimationTrigger
    // returns false.
    if (!m_component || names.empty()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CString question;
    GetDlgItemText(kIdTriggerQuestion, question);
    question.Replace(u"[Animation]", Wide(m_animationName).GetString());
    question.Replace(u"[Component]", Wide(m_componentName).GetString());
    SetDlgItemText(kIdTriggerQuestion, question);
    const int itemHeight = int(SendDlgItemMessage(kIdTriggerList, LB_GETITEMHEIGHT, 0));
    CRect frame;
    GetWindowRect(&frame);
    // Adds one item height for each name after the first: four names of height 16 add 48, and a
    // single name adds nothing.
    SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height() + itemHeight * (int(names.size()) - 1),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Stays disabled until OnCommand sees a selection.
    if (CWnd* okButton = GetDlgItem(IDOK))
        okButton->EnableWindow(FALSE);
    return TRUE;
}

BOOL CDlgAniTrigger::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kIdTriggerList && HIWORD(wParam) == LBN_SELCHANGE) {
        const LRESULT chosen = SendDlgItemMessage(kIdTriggerList, LB_GETCURSEL);
        // Cleared first, so losing the selection also drops the earlier choice.
        m_trigger = Cy_XString();
        if (chosen >= 0) {
            const LRESULT length = SendDlgItemMessage(kIdTriggerList, LB_GETTEXTLEN, WPARAM(chosen));
            // LB_GETTEXT writes a terminating null as well, hence the extra unit: a length of 7
            // needs 8, cut back to 7 afterwards. An error length of -1 counts as 0.
            std::u16string text(size_t(std::max<LRESULT>(length, 0)) + 1, u'\0');
            SendDlgItemMessage(kIdTriggerList, LB_GETTEXT, WPARAM(chosen), LPARAM(text.data()));
            text.resize(size_t(std::max<LRESULT>(length, 0)));
            m_trigger = Narrow(CString(text.c_str()));
        }
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(chosen >= 0);
        return TRUE;
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}

HBRUSH CDlgAniTrigger::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base sets up the device context first, so the question's own text colour is applied last
    // and lasts.
    HBRUSH brush = CQDResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd && pWnd->GetDlgCtrlID() == kIdTriggerQuestion)
        pDC->SetTextColor(kTriggerQuestionColour);
    return brush;
}

bool AskAnimationTrigger(CWnd* parent, Cy_Object* component, Cy_Object* animation, Cy_XString& trigger)
{
    CDlgAniTrigger dialog(parent);
    dialog.SetComponent(component);
    dialog.SetAnimation(animation);
    // Needs both OK and a stored choice; otherwise the caller's trigger is left untouched.
    if (dialog.DoModal() != IDOK || dialog.GetTrigger().IsEmpty())
        return false;
    trigger = dialog.GetTrigger();
    return true;
}

}  // namespace lumide::animation
