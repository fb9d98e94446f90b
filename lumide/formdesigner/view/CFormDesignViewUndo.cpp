// CFormDesignView (CFormDesignView.h): Undo and Redo of the design page
// over the view's two lists and its canvas host's pending group.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lummfc/object/CCmdUI.h"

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
    UpdateTitle();
    return applied;
}

void CFormDesignView::RefreshAfterUndo(const lumide::formundo::GroupMarks& marks)
{
    CQDPIDFormBase* form = m_pCanvas ? m_pCanvas->GetDesignForm() : nullptr;
    if (!form)
        return;
    // A component came or went: the default layout is where it shows.
    if (marks.componentsChanged) {
        if (IsNonDefaultLayoutShown())
            (void)SelectLayoutTab(0);
        return;
    }
    if (marks.formLayoutsChanged)
        OnFormLayoutsChanged();
    if (marks.formLayoutsChanged || marks.subLayoutsChanged)
        return;
    if (marks.selectLayout)
        form->ResetTracker();
}

void CFormDesignView::OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(CanUndo() ? TRUE : FALSE); }
void CFormDesignView::OnUpdateEditRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(CanRedo() ? TRUE : FALSE); }
