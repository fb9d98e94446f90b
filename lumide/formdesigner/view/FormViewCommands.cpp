// CFormDesignView (CFormDesignView.h): the commands the menus, toolbars,
// accelerators and context menus send the active form view, and their
// update handlers.
//
// The marks every handler tests:
//   S  the view is set up (status bit 0x10); an update handler leaves the
//      command's state alone without it, a command does nothing;
//   D  the design page is shown;
//   N  no layout other than the default one is shown;
//   W  the document is writable;
//   F  the view has a design form;
//   E  no sub layout is being edited;
//   k  the number of selected components.
// A command with a handler and no update handler stays enabled.
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewCommands.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lumdesignkit/controls/zoom/CTiDlgZoomCustom.h"
#include "lumide/controls/tab/QdZoomButton.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/docking/CXTPTaskPanel.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <optional>
#include <string>
#include <vector>

using namespace lumide::formview;

namespace lumide::formview {

// An empty title doubles as the sign that the page has no text to print: OnFilePrint gives up on
// it. For a path "Main.form" the script page gives "Main.form :: Script".
CString PrintTitle(const CString& path, int page)
{
    // The choice of words below knows two pages only and would call any other one "Script", so the
    // others have to leave here.
    if (page != kSourcePage && page != kScriptPage)
        return CString();
    CString title;
    title.Format(u"%s :: %s", path.GetString(), page == kSourcePage ? u"Design Source" : u"Script");
    return title;
}

}  // namespace lumide::formview

namespace {

// The arrangement flag of each command of 25001..25021; 0 for the two
// unused ids.
uint32_t AlignFlag(UINT id)
{
    // One entry for each id from 25001, in id order: 25007 and 25012 are the unused ones, and
    // 25015 has 768, which is the flags of 25013 and 25014 (256 and 512) together. A new command
    // needs its entry at exactly its own place.
    static constexpr uint32_t kFlags[] = {1,    2,    4,   8,   16,   32,   0,    64,    128,   65536, 131072,
                                          0,    256,  512, 768, 4096, 8192, 16384, 32768, 1024,  2048};
    // Keeps the index inside the table. Since id is unsigned, a smaller one would wrap to a huge
    // index, and kCmdAlignLast has to stay the id of the table's last entry.
    if (id < kCmdAlignFirst + 1 || id > kCmdAlignLast)
        return 0;
    return kFlags[id - kCmdAlignFirst - 1];
}

}  // namespace

// ---- the marks ---------------------------------------------------------------------

bool CFormDesignView::IsSetUp() const { return (GetStatus() & kStatusSetUp) != 0; }

bool CFormDesignView::OnDesignPage() const { return GetCurrentPage() == kDesignPage; }

bool CFormDesignView::IsWritable() const { return IsReadOnly() == FALSE; }

// Without a canvas this answers true, so a caller that goes on to use m_pCanvas needs its own null
// test.
bool CFormDesignView::IsNotSubEditing() const { return !m_pCanvas || m_pCanvas->IsSubEditing() == 0; }

// A missing design form counts as nothing selected, which lets the handlers test k >= 1 or k >= 2
// without testing F as well.
int CFormDesignView::SelectedCount() const
{
    CQDPIDFormBase* form = GetDesignForm();
    return form ? form->GetSelectedCompCount() : 0;
}

// ---- the main frame's edit operations ----------------------------------------------

int CFormDesignView::CanCopy()
{
    if (!IsSetUp() || !OnDesignPage() || IsNonDefaultLayoutShown())
        return 0;
    return CanCopySelection();
}

// Tests N alone, unlike CanCopy, CanCut and CanDelete. A nonzero answer therefore does not imply S
// or D; Paste tests D itself before it acts.
int CFormDesignView::CanPaste()
{
    if (IsNonDefaultLayoutShown())
        return 0;
    return CanPasteClipboard();
}

int CFormDesignView::CanCut()
{
    if (!IsSetUp() || !OnDesignPage() || IsNonDefaultLayoutShown())
        return 0;
    return CanCutSelection();
}

int CFormDesignView::CanDelete()
{
    if (!IsSetUp() || !OnDesignPage() || IsNonDefaultLayoutShown())
        return 0;
    return CanDeleteSelection();
}

// The form clipboard's operations (FormViewClipboard.cpp) behind the
// view's own checks.
int CFormDesignView::Copy()
{
    // S is not tested here, only in CanCopy, and the same holds for Cut and Paste. A 0 means that
    // the operation was not tried or that it reported 0 itself.
    if (!OnDesignPage() || IsNonDefaultLayoutShown())
        return 0;
    return CopySelection();
}

int CFormDesignView::Cut()
{
    if (!OnDesignPage() || IsNonDefaultLayoutShown())
        return 0;
    return CutSelection();
}

int CFormDesignView::Paste()
{
    if (!OnDesignPage() || IsNonDefaultLayoutShown())
        return 0;
    return PasteFromClipboard();
}

int CFormDesignView::PasteSpecial()
{
    if (!OnDesignPage() || IsNonDefaultLayoutShown() || !m_pCanvas)
        return 0;
    // Set ahead of the paste because PasteFromClipboard takes no argument that would tell it which
    // kind of paste is wanted.
    m_pCanvas->PasteSpecialFlag() = 1;
    (void)PasteFromClipboard();
    // The 1 says that the paste was attempted; its own result is dropped above.
    return 1;
}

// ---- arrangement --------------------------------------------------------------------

void CFormDesignView::OnAlign(UINT id)
{
    // Unused ids and ids outside the range both come back as 0 and are dropped by the test below,
    // so the canvas never gets an empty flag.
    const uint32_t flag = AlignFlag(id);
    // The canvas host refuses while the form is read-only, whatever a
    // stale button still offers.
    if (flag && m_pCanvas)
        (void)m_pCanvas->AlignSelected(flag);
}

// For the commands that need two components or more: with a single one selected these are disabled
// while those of OnUpdateAlignOne are enabled.
void CFormDesignView::OnUpdateAlignMany(CCmdUI* pCmdUI)
{
    if (IsSetUp())
        pCmdUI->Enable(OnDesignPage() && SelectedCount() >= 2 && IsWritable());
}

void CFormDesignView::OnUpdateAlignOne(CCmdUI* pCmdUI)
{
    if (IsSetUp())
        pCmdUI->Enable(OnDesignPage() && SelectedCount() >= 1 && IsWritable());
}

// ---- design commands ------------------------------------------------------------------

void CFormDesignView::OnLockControls()
{
    if (IsSetUp() && m_pCanvas)
        (void)m_pCanvas->ToggleLockControls();
}

void CFormDesignView::OnUpdateLockControls(CCmdUI* pCmdUI)
{
    if (!IsSetUp())
        return;
    pCmdUI->Enable(OnDesignPage());
    CQDPIDFormBase* form = GetDesignForm();
    // Only the value 1 counts as locked; any other value, or no form at all, shows the command
    // unchecked.
    pCmdUI->SetCheck(form && form->GetLockComponents() == 1 ? 1 : 0);
}

void CFormDesignView::OnChangeOrder(UINT id)
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form || form->GetReadOnly())
        return;
    // Four consecutive ids index this table directly, the first giving 1 and the fourth giving 8.
    // No other id may be routed to this handler.
    static constexpr int kOrders[] = {1, 2, 4, 8};
    (void)form->ChangeOrder(kOrders[id - kCmdOrderFirst]);
}

void CFormDesignView::OnUpdateChangeOrder(CCmdUI* pCmdUI)
{
    if (IsSetUp())
        pCmdUI->Enable(OnDesignPage() && SelectedCount() >= 1 && !IsNonDefaultLayoutShown() && IsWritable());
}

void CFormDesignView::OnTabOrderEdit()
{
    if (IsSetUp() && OnDesignPage() && IsNotSubEditing() && m_pCanvas)
        (void)m_pCanvas->BeginTabOrderEdit();
}

void CFormDesignView::OnUpdateTabOrderEdit(CCmdUI* pCmdUI)
{
    // The canvas test has to come before CanEditTabOrder, since the view can be set up and on its
    // design page with no canvas to ask.
    if (IsSetUp())
        pCmdUI->Enable(OnDesignPage() && IsNotSubEditing() && m_pCanvas && m_pCanvas->CanEditTabOrder());
}

// Ends the mode that OnTabOrderEdit begins. Any id other than kCmdTabOrderEnd cancels, so a
// further command added to this handler would cancel too.
void CFormDesignView::OnTabOrderEnd(UINT id)
{
    if (!IsSetUp() || !OnDesignPage() || !IsNotSubEditing() || !m_pCanvas)
        return;
    if (id == kCmdTabOrderEnd)
        (void)m_pCanvas->CompleteTabOrderEdit();
    else
        (void)m_pCanvas->CancelTabOrderEdit();
}

void CFormDesignView::OnTabOrderView()
{
    if (IsSetUp() && OnDesignPage() && m_pCanvas)
        (void)m_pCanvas->ToggleTabOrderView();
}

void CFormDesignView::OnUpdateTabOrderView(CCmdUI* pCmdUI)
{
    if (!IsSetUp())
        return;
    const bool enabled = OnDesignPage() && m_pCanvas && m_pCanvas->CanEditTabOrder();
    pCmdUI->Enable(enabled);
    // An enabled command implies a canvas, so the pointer may be used here without another test. A
    // disabled command keeps the check mark it had.
    if (enabled)
        pCmdUI->SetCheck(m_pCanvas->IsTabOrderViewShown() ? 1 : 0);
}

void CFormDesignView::OnTabOrderMarks(UINT id)
{
    if (!IsSetUp() || !OnDesignPage() || IsNonDefaultLayoutShown() || !m_pCanvas)
        return;
    // As in OnTabOrderEnd, one id is tested and every other one takes the second branch.
    if (id == kCmdTabOrderIncrease)
        (void)m_pCanvas->EnlargeTabOrderMarks();
    else
        (void)m_pCanvas->ShrinkTabOrderMarks();
}

void CFormDesignView::OnBindState()
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!IsSetUp() || !OnDesignPage() || IsNonDefaultLayoutShown() || !form)
        return;
    ToggleBindState();
}

void CFormDesignView::OnUpdateBindState(CCmdUI* pCmdUI)
{
    if (IsSetUp())
        pCmdUI->Enable(OnDesignPage() && !IsNonDefaultLayoutShown() && GetDesignForm() != nullptr);
}

// ---- design modes ----------------------------------------------------------------------

void CFormDesignView::OnTransform(UINT id)
{
    if (!m_pCanvas)
        return;
    CQDFormCtrl& canvas = *m_pCanvas;
    switch (id) {
    case 26000:
        // Entering the mode is the one step that tests W here; the commands below are handed to
        // the canvas as they come.
        if (IsWritable())
            (void)canvas.BeginTransformEdit();
        break;
    case 26001: (void)canvas.CompleteTransformEdit(); break;
    case 26002: (void)canvas.CancelTransformEdit(); break;
    case 26003: (void)canvas.FlipTransform(1, 0); break;
    case 26004: (void)canvas.FlipTransform(0, 1); break;
    case 26005: (void)canvas.ResetTransform(); break;
    case 26006: (void)canvas.CenterTransformOrigin(); break;
    case 26007: (void)canvas.RotateTransform(90); break;
    case 26008: (void)canvas.RotateTransform(180); break;
    case 26009: (void)canvas.RotateTransform(-90); break;
    case 26010: (void)canvas.ScaleTransform(0.5, 0.5); break;
    case 26011: (void)canvas.ScaleTransform(2.0, 2.0); break;
    default: break;
    }
}

void CFormDesignView::OnGraphicPath(UINT id)
{
    if (!m_pCanvas)
        return;
    // The first id opens the mode. The rest are translated to a kind by the canvas class, where 0
    // stands for an id that is no path command and nothing is run.
    if (id == kCmdGraphicPathFirst)
        (void)m_pCanvas->BeginGraphicPathEdit();
    else if (const int kind = CQDFormCtrl::GraphicPathCommandKind(id))
        (void)m_pCanvas->ExecuteGraphicPathCommand(kind);
}

// Each id is tested by itself and an unknown one does nothing, unlike OnSubEditEnd, where whatever
// is left over cancels.
void CFormDesignView::OnResizeEdit(UINT id)
{
    if (!m_pCanvas)
        return;
    if (id == kCmdResizeEdit)
        (void)m_pCanvas->BeginResizeEdit();
    else if (id == 34773)
        (void)m_pCanvas->CompleteResizeEdit();
    else if (id == 34774)
        (void)m_pCanvas->CancelResizeEdit();
}

void CFormDesignView::OnSubEditEnd(UINT id)
{
    if (!m_pCanvas)
        return;
    if (id == kCmdSubEditApply)
        (void)m_pCanvas->SaveSubEdit();
    else if (id == kCmdSubEditApply + 1)
        (void)m_pCanvas->CompleteSubEdit();
    else
        (void)m_pCanvas->CancelSubEdit();
    // The canvas is asked again instead of going by the id: as long as it still reports a sub
    // edit, for example after an apply that keeps it open, the view must not end its own side of
    // the edit.
    if (!m_pCanvas->IsSubEditing())
        EndSubLayoutEdit();
}

void CFormDesignView::OnSubLayoutNames()
{
    if (CQDPIDFormBase* form = GetDesignForm()) {
        // The form holds this state, not the view, so OnUpdateSubLayoutNames and
        // OnUpdateWindowListNames read their check mark from the same place.
        form->ShowSubLayoutName(form->IsShowSubLayoutName() ? 0 : 1);
        form->InvalidateForm();
    }
}

void CFormDesignView::OnUpdateSubLayoutNames(CCmdUI* pCmdUI)
{
    CQDPIDFormBase* form = GetDesignForm();
    pCmdUI->SetCheck(form && form->IsShowSubLayoutName() ? 1 : 0);
}

// Shows the same mark as OnUpdateSubLayoutNames but also sets the enabled state, which needs F and
// D.
void CFormDesignView::OnUpdateWindowListNames(CCmdUI* pCmdUI)
{
    CQDPIDFormBase* form = GetDesignForm();
    pCmdUI->Enable(form && OnDesignPage());
    pCmdUI->SetCheck(form && form->IsShowSubLayoutName() ? 1 : 0);
}


void CFormDesignView::OnUpdateLayoutResize(CCmdUI* pCmdUI)
{
    // The reverse of mark N: this command makes sense only while a layout other than the default
    // one is shown, where most of the design commands are off.
    pCmdUI->Enable(OnDesignPage() && IsNonDefaultLayoutShown());
}

void CFormDesignView::OnUpdateSelectResize(CCmdUI* pCmdUI)
{
    // A lone mark of the form counts as no component.
    pCmdUI->Enable(OnDesignPage() && IsNonDefaultLayoutShown() && SelectedCount() >= 1);
}

void CFormDesignView::OnUpdateLayoutList(CCmdUI* pCmdUI) { pCmdUI->Enable(IsWritable()); }

// ---- rulers, guide lines, the invisible-object area --------------------------------------

void CFormDesignView::OnGuideLines(UINT id)
{
    // Without a form or without its ruler layout there are no guide lines, and the command ends
    // before anything is redrawn.
    CQDPIDFormBase* form = GetDesignForm();
    Cy_RulerLayout* ruler = form ? form->GetRulerLayoutPtr() : nullptr;
    if (!ruler)
        return;
    if (id == kCmdGuideLinesAll) {
        (void)ruler->DeleteAllSeparator();
    } else {
        // Kind 0 is vertical; every id other than kCmdGuideLinesVertical is taken as kind 1.
        const int kind = id == kCmdGuideLinesVertical ? 0 : 1;
        // As many as were counted at the start, the first each time.
        const int count = ruler->GetSeparatorCount(kind);
        // Deleting a line moves the later ones down. With three lines, the indexes 0, 1, 2 would
        // remove the first and the third and then find nothing, leaving the second. The fixed
        // count also ends the loop if a deletion is refused.
        for (int i = 0; i < count; ++i)
            (void)ruler->DeleteSeparator(0, kind);
    }
    form->InvalidateForm();
}

void CFormDesignView::OnRulerUnit(UINT id)
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return;
    // Any id but kCmdRulerPercent means pixels. The ruler and the grid get the same unit so that
    // they agree, and either may be missing without holding up the other.
    const _CYPIDMEASURETYPE unit = id == kCmdRulerPercent ? CYPIDMEASURE_PERCENT : CYPIDMEASURE_PIXEL;
    if (Cy_RulerLayout* ruler = form->GetRulerLayoutPtr())
        ruler->SetRulerStyle(unit);
    if (Cy_GridLayout* grid = form->GetGridLayoutPtr())
        grid->SetMatrixStyle(unit);
    form->InvalidateForm();
}

void CFormDesignView::OnShowInvisibleArea()
{
    if (m_pCanvas)
        m_pCanvas->ShowInvisiblePane();
}

void CFormDesignView::OnInvisibleViewStyle(UINT id)
{
    // The command id itself is handed over as the style, so the pane has to know these ids;
    // renumbering them affects it as well.
    if (CBarInvisibleObject* pane = m_pCanvas ? m_pCanvas->GetInvisiblePane() : nullptr)
        pane->SetViewStyle(id);
}

void CFormDesignView::OnOpenUrl()
{
    CQDPIDFormBase* form = GetDesignForm();
    Cy_Object* object = form ? form->GetSelectedComp(0) : nullptr;
    if (!object)
        return;
    // The result of GetProperty is not looked at; the empty text below is what stops the command
    // for a component that has no address to open.
    Cy_Variant url;
    (void)object->GetProperty(Cy_XString("url"), url);
    const Cy_XString text = url.ToString();
    if (text.IsEmpty())
        return;
    // The property may hold a service address, so the engine site resolves it before the frame
    // opens it.
    m_frameSite.OpenFile(m_canvasSites.engine.ResolveServiceUrl(text));
}

// ---- selections -------------------------------------------------------------------------

void CFormDesignView::OnSelectAllInContainer()
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!IsSetUp() || !OnDesignPage() || !form)
        return;
    Cy_Object* container = form->GetSelectedComp(0);
    // Only a Div or a tab page is accepted. With several components selected, the first one alone
    // decides which container is meant.
    if (!container || !(container->IsInstanceOf("Div") || form->IsTabPage(container)))
        return;
    // The container's components sit on its inner form's canvas.
    Cy_PVOIDArray all;
    // The inner form is tried first. The container's own canvas is used only if that gave nothing,
    // so no component is collected twice.
    for (Cy_Object* holder : {static_cast<Cy_Object*>(Cy_SubEditLayout::InnerFormOf(container)), container})
        if (Cy_Canvas* canvas = holder ? Cy_PIDFormBase::GetCanvas(holder) : nullptr; canvas && all.GetCount() == 0)
            form->GetAllVisualComponents(canvas, all);
    // The choice is complete before the first AddTracker call, because those calls change the very
    // selection the container was read from. If nothing qualifies, the selection stays as it was.
    std::vector<Cy_Object*> chosen;
    for (int i = 0; i < all.GetCount(); ++i) {
        auto* component = static_cast<Cy_Object*>(all.GetAt(i));
        if (component && component != container && !form->IsTabPage(component))
            chosen.push_back(component);
    }
    if (chosen.empty())
        return;
    // The last argument is 0 for the first component and 1 for those after it. Here it goes by
    // position, while OnEditSelectAll goes by what was accepted.
    for (size_t i = 0; i < chosen.size(); ++i)
        (void)form->AddTracker(CYTRCK_COMPONENT, nullptr, chosen[i], i > 0 ? 1 : 0);
}

void CFormDesignView::OnEditSelectAll()
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form || !form->GetRootCanvas())
        return;
    Cy_PVOIDArray all;
    form->GetAllVisualComponents(form->GetRootCanvas(), all);
    // Sums what AddTracker returns, so the last argument stays 0 until a component has been taken.
    // If the first call returns 0, the second component is still passed as the first one.
    int kept = 0;
    for (int i = 0; i < all.GetCount(); ++i)
        if (auto* component = static_cast<Cy_Object*>(all.GetAt(i)); component && !form->IsTabPage(component))
            kept += form->AddTracker(CYTRCK_COMPONENT, nullptr, component, kept > 0 ? 1 : 0);
}

void CFormDesignView::OnUpdateEditSelectAll(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// Goes from the selected component's type name to its first property of the dataset edit type,
// then to that property's row in the property pane, and has the main frame edit this row. A step
// that yields nothing ends the command quietly.
void CFormDesignView::OnEditInnerDataset()
{
    CQDPIDFormBase* form = GetDesignForm();
    Cy_Object* component = form ? form->GetSelectedComp(0) : nullptr;
    if (!component)
        return;
    const Cy_XString property =
        m_panesSite.FirstPropertyOfEditType(Cy_XString(component->GetTypeName()), kEditTypeDataset);
    if (property.IsEmpty())
        return;
    const LPARAM row = m_panesSite.PropertyRowOfEditType(property, kEditTypeDataset);
    const HWND frame = m_designFormSites.frame.MainWindow();
    if (row && frame)
        (void)::SendMessageW(frame, kMsgEditDatasetRow, 0, row);
}

// ---- the components' own commands --------------------------------------------------------

void CFormDesignView::OnComponentCommand(UINT id)
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return;
    // Looks for the main component of the selection, not simply the first one. A main object that
    // is no Cy_Component leaves this null, and the search goes on.
    Cy_Component* component = nullptr;
    for (int i = 0; i < form->GetSelectedCompCount() && !component; ++i)
        if (Cy_Object* object = form->GetSelectedComp(i); object && form->IsMainSelectedComp(object))
            component = dynamic_cast<Cy_Component*>(object);
    // The component gets its command number counted from 0. A negative answer means that it was
    // not carried out, and the tree is then left alone.
    if (!component || component->SetCommand(int32_t(id - kCmdComponentFirst)) < 0)
        return;
    // The form-like object whose children the tree lists under the
    // component: its super object, or at design time (where components
    // have none) a container that is form-like itself, as a Tab is.
    Cy_Object* holder = component->GetSuperObject();
    // The cast also fails for null, so a missing super object and one that is not form-like both
    // take the fallback.
    if (!dynamic_cast<Cy_FormBase*>(holder))
        holder = dynamic_cast<Cy_FormBase*>(static_cast<Cy_Object*>(component)) ? component : nullptr;
    if (!holder)
        return;
    // Has to follow SetCommand: it compares the tree with the children the component has after the
    // command.
    SyncComponentChildren(component, holder);
    form->InvalidateCompRect(component);
}

// Brings the tree in line with the children of super. It takes one list of the items below the
// component, reports objects that are gone, then children that have no item, and closes with an
// undo point. The tree is not touched here directly; the canvas is sent a message for each change.
void CFormDesignView::SyncComponentChildren(Cy_Object* component, Cy_Object* super)
{
    if (!m_pCanvas || !super)
        return;
    // Without the frame's answers the form item's own tree gives them.
    CTiFDLItem* formItem = GetFDLItem();
    CTiTreeCtrl* tree = formItem ? formItem->GetTreeCtrl() : nullptr;
    // Each answer is the site's, else the form item's own tree's; none when
    // neither has one.
    auto treeItemOf = [this, formItem](Cy_Object* object) -> std::optional<HTREEITEM> {
        // An empty optional means that the site cannot answer, while a null item inside one is an
        // answer: the object has no item. Only the first leads on to the form item's own tree.
        if (std::optional<HTREEITEM> answered = m_treeSite.TreeItemOfObject(object))
            return answered;
        if (!formItem)
            return std::nullopt;
        CTiObject* found = formItem->FindObjectItem(object);
        return found ? found->GetTreeItem() : nullptr;
    };
    auto itemsBelow = [this, tree](HTREEITEM item) -> std::optional<lumide::FormTreeSite::ItemObjects> {
        if (auto answered = m_treeSite.ComponentItemsBelow(item))
            return answered;
        if (!tree)
            return std::nullopt;
        lumide::FormTreeSite::ItemObjects below;
        // The component's first child item is the list node, and the entries wanted are one level
        // further down, under that node.
        const HTREEITEM list = tree->GetChildItem(item);
        for (HTREEITEM child = list ? tree->GetChildItem(list) : nullptr; child;
             child = tree->GetNextSiblingItem(child)) {
            CTiObject* data = tree->GetItemData(child);
            // An item without data is still listed, with a null object, which both passes below
            // step over.
            below.push_back({child, data ? data->GetObject() : nullptr});
        }
        return below;
    };
    auto containersOf = [this, tree, formItem](HTREEITEM item) -> std::optional<std::vector<Cy_Object*>> {
        if (auto answered = m_treeSite.ContainerObjectsOf(item))
            return answered;
        if (!tree)
            return std::nullopt;
        std::vector<Cy_Object*> containers;
        const HTREEITEM top = formItem->GetTreeItem();
        // Climbs from the item's parent to the form's own item, which is still included. Each
        // object goes in at the front, so the result runs from the outermost container inwards;
        // nodes without an object, such as list nodes, add nothing.
        for (HTREEITEM at = tree->GetParentItem(item); at; at = tree->GetParentItem(at)) {
            if (CTiObject* data = tree->GetItemData(at); data && data->GetObject())
                containers.insert(containers.begin(), data->GetObject());
            if (at == top)
                break;
        }
        return containers;
    };
    const std::optional<HTREEITEM> item = treeItemOf(component);
    // Both cases end here: nobody could answer, or the answer was that the component has no item.
    if (!item || !*item)
        return;
    const std::optional<lumide::FormTreeSite::ItemObjects> found = itemsBelow(*item);
    if (!found)
        return;
    const lumide::FormTreeSite::ItemObjects& below = *found;
    bool changed = false;
    // 1. Items whose object the holder no longer knows by its name go.
    for (const auto& [treeItem, object] : below) {
        if (!object)
            continue;
        const char* name = object->GetName();
        // Compared by address, not by name alone, so an object whose name now belongs to a
        // different one also counts as gone.
        if (super->GetChildObject(name ? name : "") == object)
            continue;
        // A detached object can no longer be placed through its parents, so its path is put into
        // its name before the message goes out. Inside containers "Main" and "Tab00", an object
        // "page3" becomes "Main.Tab00.page3".
        if (!object->GetParentObject()) {
            std::string dotted;
            if (const auto containers = containersOf(treeItem))
                for (Cy_Object* container : *containers)
                    if (container && container->GetName() && *container->GetName())
                        dotted += std::string(container->GetName()) + ".";
            dotted += name ? name : "";
            object->SetName(dotted.c_str());
        }
        (void)m_pCanvas->SendMessage(QDFORM_MSG_DELETED, reinterpret_cast<WPARAM>(object),
                                     reinterpret_cast<LPARAM>(treeItem));
        changed = true;
    }
    // 2. Children without an item get one.
    for (int i = 0; i < super->GetChildCount(); ++i) {
        Cy_Object* child = super->GetChild(i);
        const char* name = child ? child->GetName() : nullptr;
        // Matching goes by name, so a child without one could not be recognised as listed and is
        // passed over.
        if (!child || !name)
            continue;
        bool listed = false;
        for (const auto& entry : below)
            if (entry.second && entry.second->GetName() && std::string(entry.second->GetName()) == name)
                listed = true;
        if (listed)
            continue;
        (void)m_pCanvas->SendMessage(QDFORM_MSG_CREATED, reinterpret_cast<WPARAM>(child), 0);
        changed = true;
    }
    // Sent once after all the messages above, not once per object, and not at all if the tree
    // already agreed with the children.
    if (changed)
        (void)m_pCanvas->SendMessage(QDFORM_MSG_UNDOPOINT, 0, 0);
}

void CFormDesignView::OnTabPageCommand(UINT id)
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form || form->GetSelectedCompCount() != 1)
        return;
    Cy_Object* tab = form->GetSelectedComp(0);
    // A tab page is refused even where it passes the type test; the property set below belongs to
    // the Tab itself.
    if (!tab || !tab->IsInstanceOf("Tab") || form->IsTabPage(tab))
        return;
    const int page = int(id - kCmdTabPageFirst);
    int pages = 0;
    for (int i = 0; i < tab->GetChildCount(); ++i)
        pages += form->IsTabPage(tab->GetChild(i)) ? 1 : 0;
    // Pages count from 0. With three pages the first three ids are accepted and the fourth does
    // nothing.
    if (page >= pages)
        return;
    // The Tab's own index change brings its buttons to the page.
    (void)tab->SetProperty(Cy_XString("tabindex"), Cy_Variant(page));
    form->InvalidateCompRect(tab);
}

// The quick view of this form, through the frame's hook (QuickView).
void CFormDesignView::OnQuickView()
{
    (void)QuickView(0, 0);
}

// ---- component tools ------------------------------------------------------------------------

void CFormDesignView::ChooseComponentTool(UINT id)
{
    // The order of this list gives the tools their ids, so it has to match the order in which the
    // tool commands were numbered.
    const std::vector<Cy_XString> classes = m_toolsSite.ComponentClasses();
    // 1. A composite form cannot insert itself.
    const Cy_XString composite = GetCompositeComponentId();
    // Changing id here, before it is used, makes the toolbox, the remembered command and the input
    // mode all fall back to kCmdToolFirst together. The tool is found by its caption, which has to
    // equal the composite's id.
    if (!composite.IsEmpty())
        if (CXTPControl* control = m_toolsSite.ToolByCaption(CString(composite.GetString()));
            control && UINT(control->GetID()) == id)
            id = kCmdToolFirst;
    // 2. The first toolbox group that has the tool shows it chosen.
    ShowToolInToolbox(id);
    // 3. and 4.
    m_nToolboxCommand = int(id);
    const size_t count = classes.size();
    // With three classes, kCmdToolFirst + 1 to + 3 insert classes 0 to 2 and + 4 inserts a
    // dataset; kCmdToolFirst and any other id end inserting. The first test keeps the unsigned
    // subtraction from wrapping.
    if (id > kCmdToolFirst && id - kCmdToolFirst - 1 < count)
        StartInserting(classes[id - kCmdToolFirst - 1]);
    else if (id == kCmdToolFirst + 1 + count)
        StartInserting(Cy_XString("dataset"));
    else
        EndInserting();
}

void CFormDesignView::ShowToolInToolbox(UINT id)
{
    if (CXTPTaskPanel* toolbox = m_toolsSite.Toolbox())
        for (int i = 0; i < toolbox->GetGroupCount(); ++i)
            if (CXTPTaskPanelGroup* group = toolbox->GetAt(i))
                if (CXTPTaskPanelGroupItem* item = group->FindItem(id)) {
                    group->SetSelectedItem(item);
                    // Leaves the loop over the groups: a later group that holds the same tool
                    // keeps its own selection.
                    break;
                }
}

// Only remembers and shows the command. The form's input mode stays as it is, unlike in
// ChooseComponentTool, which also starts or ends inserting.
void CFormDesignView::SetToolboxCommand(int command)
{
    m_nToolboxCommand = command;
    ShowToolInToolbox(UINT(command));
}

void CFormDesignView::StartInserting(const Cy_XString& className)
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return;
    // The id is drawn when the tool is chosen and handed over with the class, so the form has both
    // before anything is placed.
    const Cy_XString id = form->GetNextID(className, nullptr);
    form->SetInputMode(1, className, id);
}

void CFormDesignView::EndInserting()
{
    if (CQDPIDFormBase* form = GetDesignForm())
        form->SetInputMode(0, Cy_XString(""), Cy_XString(""));
}

void CFormDesignView::OnComponentTool(UINT id) { ChooseComponentTool(id); }

void CFormDesignView::OnUpdateComponentTool(CCmdUI* pCmdUI)
{
    if (!IsSetUp())
        return;
    pCmdUI->SetCheck(int(pCmdUI->m_nID) == m_nToolboxCommand ? 1 : 0);
    pCmdUI->Enable(OnDesignPage() && !IsNonDefaultLayoutShown() && IsWritable());
    // Has to come after Enable, which would otherwise turn the form's own composite tool on again.
    // It runs with the update of every tool, whichever of them is being updated.
    DisableOwnCompositeTool();
}

void CFormDesignView::DisableOwnCompositeTool()
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return;
    const Cy_XString composite = form->GetCompositeCompFormID();
    if (composite.IsEmpty())
        return;
    if (CXTPControl* control = m_toolsSite.ToolByCaption(CString(composite.GetString())))
        control->SetEnabled(FALSE);
}

// ---- zoom -------------------------------------------------------------------------------------

void CFormDesignView::OnZoom(UINT id)
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return;
    if (id == kCmdZoomCustom) {
        const int current = form->GetZoom();
        int chosen = current;
        // A callback, if set, takes the place of the dialog; its answer is used as it is, with no
        // separate way to report a cancel.
        if (m_askCustomZoom) {
            chosen = m_askCustomZoom(current);
        } else {
            lumdesignkit::RegisterTiDialogs();
            CTiDlgZoomCustom dialog(this);
            // The dialog works on chosen through this pointer, which is why a cancel puts the
            // current zoom back below. The calls after it then set the zoom the form already has.
            dialog.SetZoomPercentile(&chosen);
            if (dialog.DoModal() != IDOK)
                chosen = current;
        }
        SetZoomDisplay(chosen);
        form->SetZoom(chosen);
        return;
    }
    const int percent = lumide::controls::ZoomOfCommand(id);
    // 0 marks an id that stands for no zoom step; it must not reach the form as a percentage.
    if (percent == 0)
        return;
    form->SetZoom(percent);
    SetZoomDisplay(percent);
}

void CFormDesignView::OnUpdateZoom(CCmdUI* pCmdUI) { pCmdUI->Enable(OnDesignPage()); }

// ---- edit and file commands ---------------------------------------------------------------------

void CFormDesignView::OnEditDelete()
{
    CQDPIDFormBase* form = GetDesignForm();
    // CanDelete brings in S, D and N, so this command and its update handler go by the same test.
    if (!form || !CanDelete())
        return;
    Cy_GraphicPathLayout* path = form->GetGraphicpathLayoutPtr();
    // While a graphic path is being edited and has the focus, the delete goes to the form's window
    // as a key press, for the path editing to handle.
    if (form->IsFocusGraphicpathLayout() && path && path->IsEditing()) {
        if (const HWND window = form->GetWindowHandle())
            (void)::SendMessageW(window, WM_KEYDOWN, VK_DELETE, 0);
        // Leaves even if there was no window to send to; falling through would delete the
        // component whose path is being edited.
        return;
    }
    // The canvas host knows where the focus is: the invisible-object pane
    // deletes its own selection, the form its components.
    if (CQDFormCtrl* canvas = GetCanvasHost())
        (void)canvas->DeleteSelection();
}

void CFormDesignView::OnUpdateEditDelete(CCmdUI* pCmdUI)
{
    if (IsSetUp())
        pCmdUI->Enable(CanDelete());
}

void CFormDesignView::OnEditPasteSpecial() { (void)PasteSpecial(); }

void CFormDesignView::OnUpdateEditPasteSpecial(CCmdUI* pCmdUI)
{
    // S is part of the condition here, so a view that is not set up disables the command instead
    // of leaving its state alone. The clipboard is asked last, once all the cheaper tests have
    // passed.
    pCmdUI->Enable(IsSetUp() && OnDesignPage() && !IsNonDefaultLayoutShown() && m_pCanvas && CanPasteClipboard() != 0);
}

void CFormDesignView::OnFilePrint()
{
    const int page = GetCurrentPage();
    // The design page has no editor text to send, so the user gets a message instead of a command
    // that silently does nothing.
    if (page == kDesignPage) {
        ::MessageBoxW(GetSafeHwnd(), kPrintDesignPageText, u"Print", MB_OK | MB_ICONINFORMATION);
        return;
    }
    CLumcodeedit* editor = GetEditor(page);
    const CString title = PrintTitle(GetFilePath(), page);
    // Stops for a page without an editor, and for one that PrintTitle does not name.
    if (!editor || title.IsEmpty())
        return;
    m_frameSite.PrintEditorText(editor, std::u16string(title.GetString(), size_t(title.GetLength())));
}
