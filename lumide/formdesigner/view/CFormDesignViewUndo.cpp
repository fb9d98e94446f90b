// CFormDesignView (CFormDesignView.h): Undo and Redo of the design page
// over the view's two lists and its canvas host's pending group.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lummfc/object/CCmdUI.h"

#include <cstring>
#include <vector>

int CFormDesignView::CanUndo()
{
    CQDPIDFormBase* form = m_pCanvas ? m_pCanvas->GetDesignForm() : nullptr;
    return form ? lumide::formundo::CanUndoOnForm(form, m_designUndo, m_subUndo, 0) : 0;
}

int CFormDesignView::CanRedo()
{
    CQDPIDFormBase* form = m_pCanvas ? m_pCanvas->GetDesignForm() : nullptr;
    return form ? lumide::formundo::CanUndoOnForm(form, m_designUndo, m_subUndo, 1) : 0;
}

int CFormDesignView::Undo() { return RunUndo(1); }
int CFormDesignView::Redo() { return RunUndo(0); }

int CFormDesignView::RunUndo(int undo)
{
    CQDPIDFormBase* form = m_pCanvas ? m_pCanvas->GetDesignForm() : nullptr;
    CTiUndoItem* pending = m_pCanvas ? m_pCanvas->GetPendingUndo() : nullptr;
    if (!form || !pending)
        return 0;
    CQDFormCtrl* canvas = m_pCanvas.get();
    const int applied = lumide::formundo::RunFormUndoCommand(
        form, m_designUndo, m_subUndo, *pending, undo,
        [canvas](CTiUndoItem& group, int index, int how) { canvas->ApplyUndoRecord(group, index, how); },
        [this](const lumide::formundo::GroupMarks& marks) { RefreshAfterUndo(marks); });
    // The records change the engine's components behind the surface's
    // back: the whole surface is painted anew (a component brought back
    // has no picture of its own yet), and the position panes show where
    // the selection now is.
    if (applied) {
        form->InvalidateForm();
        canvas->ShowMainSelectionPlace();
    }
    UpdateTitle();
    return applied;
}

void CFormDesignView::RefreshAfterUndo(const lumide::formundo::GroupMarks& marks)
{
    CQDPIDFormBase* form = m_pCanvas ? m_pCanvas->GetDesignForm() : nullptr;
    if (!form)
        return;
    // One refresh, the first that applies:
    //   1. a component came or went: the default layout, where it shows;
    //   2. a Layout element of the form came, went or was replaced: the
    //      layout tabs made again (the bar holds the elements themselves);
    //   3. a container's Layout element, in sub-edit mode: its tabs again;
    //   4. a layout entry: the layout of the entry shown, the trackers reset.
    if (marks.componentsChanged) {
        if (IsNonDefaultLayoutShown())
            (void)SelectLayoutTab(0);
        return;
    }
    if (marks.formLayoutsChanged) {
        OnFormLayoutsChanged();
        return;
    }
    SubLayoutTabs* subTabs = form->IsSubEdit() ? GetSubLayoutTabs() : nullptr;
    if (marks.subLayoutsChanged) {
        if (subTabs)
            subTabs->BuildSubLayoutTabs(0);
        return;
    }
    if (!marks.selectLayout)
        return;
    if (subTabs)
        subTabs->SelectSubLayoutByName(Cy_XString(marks.layoutName.c_str()));
    else
        (void)SelectLayoutTab(LayoutTabIndex(marks.layoutName.c_str()));
    form->ResetTracker();
}

void CFormDesignView::ReloadLayoutTabs()
{
    const int wasShown = m_bLayoutBarShown;
    ArrangeDesignPage();
    // The bar, still shown, starts again on its first tab: the layout shown
    // before may be gone.
    if (wasShown && m_bLayoutBarShown) {
        ShowDefaultLayout(m_wndLayout.GetDefaultLayout());
        ApplyLayoutScreen(m_wndLayout.GetDefaultLayout());
    }
}

int CFormDesignView::LayoutTabIndex(const char* name) const
{
    const std::vector<_xmlNode*> layouts = FormLayouts();
    for (size_t i = 0; i < layouts.size(); ++i) {
        const char* own = Cy_XmlNode(layouts[i]).GetAttrStr("name");
        if (std::strcmp(own ? own : "", name ? name : "") == 0)
            return int(i);
    }
    return 0;
}

void CFormDesignView::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(CanUndo() ? TRUE : FALSE); }
void CFormDesignView::OnUpdateEditRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(CanRedo() ? TRUE : FALSE); }
