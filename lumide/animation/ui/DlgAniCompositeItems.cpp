// The composite members and templates pages (DlgAniCompositeItems.h).
#include "lumide/animation/ui/DlgAniCompositeItems.h"

#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/AnimationUtil.h"
#include "lumide/animation/core/CompositeMembers.h"
#include "lumide/animation/ui/AnimationUiResources.h"
#include "lumide/animation/ui/BarAnimation.h"
#include "lumide/animation/ui/UiText.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lummfc/controls/CMenu.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"

namespace lumide::animation {

namespace {

// Edits a composite animation's members through a list whose rows mirror the composite's items by
// index. Fill rebuilds the rows from the items. OnCreateMember and OnRemove change the items first
// and the row after, then have the pane write the items and mark an undo point. Selection changes
// arrive through OnNotify and make the pane show either the chosen member or the composite again.
// The flag m_filling mutes that path while the code itself changes the rows. The templates page at
// the end only hosts a list and passes keys to the pane.
Cy_Object* EngineObject(Cy_Object* object)
{
    if (object && object->IsInstanceOf(CTiObject::_TypeCode()))
        return static_cast<CTiObject*>(object)->GetObject();
    return object;
}

// Checks the class before the cast, so a composite with no items, or with items of another class,
// gives null. The callers keep their holder in scope for as long as they use the returned pointer.
Cy_CompositeAnimationItems* MembersOf(Cy_Object* composite, Cy_Variant& holder)
{
    Cy_ObjectArrayObject* items = CQdAnimationUtil::GetItems(composite, holder);
    return items && items->IsInstanceOf(Cy_CompositeAnimationItems::_TypeCode())
               ? static_cast<Cy_CompositeAnimationItems*>(items)
               : nullptr;
}

}  // namespace

// ---- members ----

LUM_IMPLEMENT_DYNAMIC(CDlgAniCompositeItems, CQDResizeDialog)

CDlgAniCompositeItems::CDlgAniCompositeItems(CBarAnimation* pane)
    : CQDResizeDialog(IDD, pane, 0)
    , m_pane(pane)
{
    // Done in the constructor, which runs before the dialog window can be created from IDD.
    RegisterAnimationUiResources();
}

BOOL CDlgAniCompositeItems::OnInitDialog()
{
    // The base call comes first because the list control must exist before it can be subclassed.
    CQDResizeDialog::OnInitDialog();
    m_list.SubclassDlgItem(kIdList, this);
    // The two points anchor the top left and bottom right corners as fractions of the dialog's
    // growth. The list keeps its left edge and widens, while the two buttons below use 1 for both
    // and so move with the right edge.
    SetResize(kIdList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(kIdAdd, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    SetResize(kIdRemove, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    return TRUE;
}

BOOL CDlgAniCompositeItems::PreTranslateMessage(MSG* pMsg)
{
    // The pane sees each message before the dialog's own key handling; one it takes goes no
    // further.
    if (m_pane && m_pane->FilterKey(this, pMsg))
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CDlgAniCompositeItems::Fill(Cy_Object* composite)
{
    // A project item without an engine object becomes null here, and null leaves the list empty.
    composite = EngineObject(composite);
    if (!m_list.GetSafeHwnd())
        return;
    // Deleting rows can raise selection notifications. With the flag set, OnSelectionChanged
    // ignores them and the pane does not switch pages in the middle of a refill.
    m_filling = true;
    m_list.DeleteAllItems();
    Cy_Variant holder;
    if (Cy_CompositeAnimationItems* members = composite ? MembersOf(composite, holder) : nullptr)
        for (int i = 0; i < members->GetCount(); ++i)
            AddRow(members->GetAt(i).Get());
    m_filling = false;
}

// Appends at the end and returns the new row's index, or -1 without a member or a list window.
// Only the row is added; the caller has already put the member into the items.
int CDlgAniCompositeItems::AddRow(Cy_Object* member)
{
    if (!member || !m_list.GetSafeHwnd())
        return -1;
    return m_list.InsertItem(m_list.GetItemCount(), Wide(Cy_XString(member->GetName())).GetString());
}

int CDlgAniCompositeItems::DeleteRow(int index)
{
    // RowCount is 0 without a list window, so this test covers that case too.
    if (index < 0 || index >= RowCount())
        return 0;
    m_list.DeleteItem(index);
    return 1;
}

// Finds the row by the member's identity in the shown composite, not by its old text. A member
// that is not among the items changes nothing.
void CDlgAniCompositeItems::SetRowText(Cy_Object* member, const CString& name)
{
    Cy_Variant holder;
    Cy_CompositeAnimationItems* members =
        m_pane && m_pane->GetCurrentAnimation() ? MembersOf(m_pane->GetCurrentAnimation(), holder) : nullptr;
    // The double bound keeps the index inside both the items and the rows, should their counts
    // differ.
    for (int i = 0; members && i < members->GetCount() && i < RowCount(); ++i)
        if (members->GetAt(i).Get() == member)
            m_list.SetItemText(i, 0, name.GetString());
}

void CDlgAniCompositeItems::EnableControls(BOOL enable)
{
    for (int id : {kIdList, kIdAdd, kIdRemove})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

int CDlgAniCompositeItems::RowCount() const
{
    return m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
}

CString CDlgAniCompositeItems::RowText(int row) const
{
    return m_list.GetSafeHwnd() ? m_list.GetItemText(row, 0) : CString();
}

int CDlgAniCompositeItems::SelectedRow() const
{
    // Searching from -1 starts before the first row, so the result is the lowest selected index,
    // or -1 if nothing is selected.
    return m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CDlgAniCompositeItems::SelectRow(int row)
{
    if (!m_list.GetSafeHwnd())
        return;
    // Every row is set, so the previous selection is cleared as well; a row such as -1 clears them
    // all. These changes raise the same notifications as a user's click and therefore reach
    // OnSelectionChanged.
    for (int i = 0; i < RowCount(); ++i)
        m_list.SetItemState(i, i == row ? UINT(LVIS_SELECTED) : 0u, LVIS_SELECTED);
}

bool CDlgAniCompositeItems::CanAdd() const
{
    return m_pane && m_pane->GetCurrentItem() && m_pane->GetCurrentAnimation() &&
           m_pane->Host().TypeDefinitionHasComponents();
}

void CDlgAniCompositeItems::OnAdd()
{
    if (!CanAdd())
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, kCommandTransition, u"TransitionAnimation");
    menu.AppendMenu(MF_STRING, kCommandProperty, u"PropertyAnimation");
    CPoint at;
    ::GetCursorPos(&at);
    UINT chosen = 0;
    CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(nullptr);
    // TPM_RETURNCMD hands the chosen id back as the result, which is why OnCreateMember is called
    // directly below. It stays 0 when the menu is dismissed.
    if (popup && popup->LoadMenu(&menu, TRUE))
        chosen = CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, at.x, at.y, this, nullptr);
    // Released even if LoadMenu failed, since the popup was created by then.
    if (popup)
        popup->InternalRelease();
    menu.DestroyMenu();
    if (chosen)
        OnCreateMember(chosen);
}

void CDlgAniCompositeItems::OnCreateMember(UINT id)
{
    // OnCommand passes on a whole range of ids, so one such as 29405 ends up with a null class
    // name and is dropped below.
    const char* className = id == kCommandTransition ? "TransitionAnimation"
                            : id == kCommandProperty ? "PropertyAnimation"
                                                     : nullptr;
    Cy_Object* composite = m_pane ? m_pane->GetCurrentAnimation() : nullptr;
    if (!className || !m_pane->GetCurrentItem() || !composite)
        return;
    // A running preview is stopped before the items change, so that it does not play on a
    // composite that is being edited.
    m_pane->StopPreview(1);
    Cy_Variant holder;
    if (Cy_CompositeAnimationItems* members = MembersOf(composite, holder)) {
        Cy_ObjectPtrT<Cy_Animation> member;
        if (id == kCommandTransition)
            member = new Cy_TransitionAnimation;
        else
            member = new Cy_PropertyAnimation;
        // The name is made while the member is still outside the items, so it is compared with the
        // existing members only. Name and parent are both set before OnCreated runs.
        member->SetName(MakeMemberName(composite, Cy_XString(className)).GetString());
        member->SetParentObject(composite);
        member->OnCreated();
        // On failure no row is added, which keeps row i matched to entry i, and neither the write
        // nor the undo point follows.
        if (members->Add(Cy_ObjectPtr(member.Get())) < 0)
            return;
        AddRow(member.Get());
    }
    // Written first and marked second, so the undo point comes after the finished change. OnRemove
    // ends in the same order.
    m_pane->WriteItems(this);
    m_pane->MarkUndoPoint();
}

void CDlgAniCompositeItems::OnRemove()
{
    const int row = SelectedRow();
    Cy_Object* composite = m_pane ? m_pane->GetCurrentAnimation() : nullptr;
    if (row < 0 || !composite || !m_pane->GetCurrentItem())
        return;
    m_pane->StopPreview(1);
    Cy_Variant holder;
    Cy_CompositeAnimationItems* members = MembersOf(composite, holder);
    if (!members)
        return;
    // The row index is used directly as the index into the items.
    Cy_Object* member = row < members->GetCount() ? members->GetAt(row).Get() : nullptr;
    if (!member || members->RemoveAt(row) <= 0) {
        Cy_XString line;
        line.Format("Fail to delete. : \"%s\"", member ? member->GetName() : "");
        m_pane->Host().AddOutputLine(0, line);
    }
    // The pane shows the composite again rather than a member it lost.
    m_filling = true;
    // Deleting the selected row changes the selection, and the flag keeps that from re-entering
    // OnSelectionChanged.
    DeleteRow(row);
    m_filling = false;
    // Since the selection change was muted above, the pane has to be told explicitly to leave the
    // member's pages.
    if (m_pane->IsEditingSubItem())
        m_pane->ShowComposite();
    m_list.Invalidate();
    m_pane->WriteItems(this);
    m_pane->MarkUndoPoint();
}

void CDlgAniCompositeItems::OnSelectionChanged()
{
    if (m_filling || !m_pane)
        return;
    // A field being edited elsewhere in the pane commits before the pages
    // change.
    int inside = 0;
    m_pane->IsFocusInPane(&inside);
    // Moving the focus to the top-level window makes the edited field lose it while its old pages
    // are still shown.
    if (inside)
        if (CWnd* top = m_pane->GetTopLevelParent())
            top->SetFocus();
    const int row = SelectedRow();
    // No selection means the composite itself is edited. Going from row 0 to row 2 can pass
    // through here, as the list may report the deselection before the new selection.
    if (row < 0) {
        m_pane->ShowComposite();
        return;
    }
    Cy_Variant holder;
    Cy_CompositeAnimationItems* members =
        m_pane->GetCurrentAnimation() ? MembersOf(m_pane->GetCurrentAnimation(), holder) : nullptr;
    Cy_Object* member = members && row < members->GetCount() ? members->GetAt(row).Get() : nullptr;
    // The pages for the member's type are put up first, and Bind then connects the member to them.
    if (member)
        m_pane->ShowPages(CBarAnimation::GetPageType(member, 1));
    m_pane->Bind(member, 1);
}

BOOL CDlgAniCompositeItems::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id == UINT(kIdAdd)) {
        OnAdd();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == UINT(kIdRemove)) {
        OnRemove();
        return TRUE;
    }
    // The range 29401 to 29410 is wider than the two commands in the menu; the other ids are
    // consumed without effect.
    if (id >= kCommandTransition && id <= kCommandLast) {
        OnCreateMember(id);
        return TRUE;
    }
    return CQDResizeDialog::OnCommand(wParam, lParam);
}

BOOL CDlgAniCompositeItems::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == UINT_PTR(kIdList) && header->code == LVN_ITEMCHANGED) {
        const auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
        // The XOR keeps only a change of the selected bit. Going from 0 to LVIS_FOCUSED gives no
        // selected bit and is ignored, while going from LVIS_SELECTED to 0 does give it.
        if ((change->uChanged & LVIF_STATE) && ((change->uNewState ^ change->uOldState) & LVIS_SELECTED))
            OnSelectionChanged();
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
}

// ---- templates ----

LUM_IMPLEMENT_DYNAMIC(CDlgAniTemplates, CQDResizeDialog)

CDlgAniTemplates::CDlgAniTemplates(CBarAnimation* pane)
    : CQDResizeDialog(IDD, pane, 0)
    , m_pane(pane)
{
    RegisterAnimationUiResources();
}

BOOL CDlgAniTemplates::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    m_list.SubclassDlgItem(kIdList, this);
    SetResize(kIdList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    return TRUE;
}

BOOL CDlgAniTemplates::PreTranslateMessage(MSG* pMsg)
{
    if (m_pane && m_pane->FilterKey(this, pMsg))
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CDlgAniTemplates::EnableControls(BOOL enable)
{
    if (m_list.GetSafeHwnd())
        m_list.EnableWindow(enable);
}

// Consumes the list's item changes with a zero result; unlike on the members page, a selection
// here does not reach the pane.
BOOL CDlgAniTemplates::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == UINT_PTR(kIdList) && header->code == LVN_ITEMCHANGED) {
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
}

}  // namespace lumide::animation
