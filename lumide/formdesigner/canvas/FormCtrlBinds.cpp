// CQDFormCtrl (CQDFormCtrl.h): the form's bind marks and the
// bind-information popup. A form loaded (3025) gets its project tree's
// bound and effect marks recomputed before the view hears of it; a click on
// a component's bind mark (2129) opens the popup of that mark's kind,
// whose entries send 34374 + n to the view.
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/bindings/BindItems.h"
#include "lumide/formdesigner/bindings/InnerDatasets.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/edits/FormInitValues.h"
#include "lumide/formdesigner/edits/FormLayoutEdits.h"
#include "lumide/formdesigner/canvas/FormCtrlEdits.h"
#include "lumide/formdesigner/edits/FormUndo.h"
#include "lumide/project/model/tree/CQDTreeModel.h"
#include "lummfc/controls/CMenu.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>


namespace fb = lumide::formbindings;

// Connects the canvas to the binding functions in fb: it refreshes bind marks, shows the
// bind-information popup, and turns dropped datasets, animations and gesture sets into bindings or
// property values. Most of the fb edits receive a port object that lives for one call and leads
// their undo records, commits, dialogs and row refreshes back to the canvas. Changes are recorded
// in the canvas's pending undo group, so a record has to be added before CommitUndoGroup runs. The
// reference rewrite only adds its records and does not commit them itself.
LRESULT CQDFormCtrl::OnFormLoaded(WPARAM wParam, LPARAM lParam)
{
    (void)ForwardToInvisiblePane(QDFORM_MSG_FORMCREATED, wParam, lParam);
    if (m_pFDLItem && m_pDesignForm) {
        fb::BindItemsPort port;
        fb::RefreshAllBindMarks(m_pFDLItem, m_pDesignForm.Get(), port);
    }
    // The view is held through an interface, so the cast finds out whether it is a window at all.
    // Without one the result is -1, although the marks are already refreshed by then.
    CWnd* view = dynamic_cast<CWnd*>(m_pView);
    if (!view || !view->GetSafeHwnd())
        return -1;
    return view->SendMessage(QDFORM_MSG_FORMCREATED, wParam, lParam);
}

LRESULT CQDFormCtrl::OnBindInfoClicked(WPARAM component, LPARAM kind)
{
    return ShowBindInfoMenu(reinterpret_cast<Cy_Object*>(component), int(kind));
}

// Returns 0 once the menu has been shown, also when nothing was chosen, and -1 when it could not
// be built. The entries stay in m_bindInfoEntries after the menu closes: entry n belongs to
// command kBindInfoFirstCommand + n.
int CQDFormCtrl::ShowBindInfoMenu(Cy_Object* component, int kind)
{
    // Cleared before the checks, so that a call that fails leaves no entries of an earlier popup
    // behind.
    m_bindInfoEntries.clear();
    CWnd* view = dynamic_cast<CWnd*>(m_pView);
    if (!component || !m_pFDLItem || !m_pDesignForm || !view || !view->GetSafeHwnd())
        return -1;
    m_bindInfoEntries = fb::BindInfoEntries(m_pFDLItem, m_pDesignForm.Get(), component, kind);
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return -1;
    // Limits the command range: with 34374 as the first, the last one used is 34374 + 30 = 34404.
    // Entries beyond that stay in the vector but get no menu line.
    constexpr size_t kMostEntries = 31;
    for (size_t n = 0; n < m_bindInfoEntries.size() && n < kMostEntries; ++n) {
        const CString text(m_bindInfoEntries[n].text.GetString());
        (void)menu.AppendMenu(MF_STRING, fb::kBindInfoFirstCommand + n, text.GetString());
    }
    POINT cursor{0, 0};
    (void)::GetCursorPos(&cursor);
    (void)TrackBindInfoMenu(menu, cursor.x, cursor.y, view);
    menu.DestroyMenu();
    return 0;
}

// No TPM_RETURNCMD flag is passed, so the choice reaches the owner as a command message;
// ShowBindInfoMenu ignores the value returned here.
UINT CQDFormCtrl::TrackBindInfoMenu(CMenu& menu, int x, int y, CWnd* owner)
{
    CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(nullptr);
    UINT chosen = 0;
    if (popup && popup->LoadMenu(&menu, TRUE))
        chosen = CXTPCommandBars::TrackPopupMenu(popup, 0, x, y, owner, nullptr);
    // Gives back the reference held since CreatePopupBar, also when LoadMenu failed and nothing
    // was tracked.
    if (popup)
        popup->InternalRelease();
    return chosen;
}

// ---- datasets bound to components ------------------------------------------------------------------

namespace FormCtrlBindsDetail {

// The canvas host's end of binding: records into the pending group, the
// commit as the host's undo point, the dialogs and panes through the
// binding site.
class CanvasBindingPort : public fb::DatasetBindingPort {
public:
    CanvasBindingPort(CQDFormCtrl& canvas, bool inView) : m_canvas(canvas), m_inView(inView) {}
    // Without a pending group the change is made but not recorded. The action number comes from
    // the binding code and is passed on unchanged.
    void RecordBindItem(int action, const Cy_XString& id, int index, _xmlNode* before, _xmlNode* after) override
    {
        if (CTiUndoItem* group = m_canvas.GetPendingUndo())
            (void)group->Add(1, __qd_action_design{action}, id, index, before, after);
    }
    void CommitUndoGroup() override { (void)m_canvas.CommitUndoGroup(); }
    // Asked of the canvas at each call and not kept, so the port does not hold on to a group
    // across a commit.
    CTiUndoItem* UndoGroup() override { return m_canvas.GetPendingUndo(); }
    bool AskInnerBinding(Cy_Object* component, Cy_Object* dataset,
                         std::vector<std::pair<Cy_XString, Cy_XString>>& pairs) override
    {
        return m_canvas.GetBindingSite().AskInnerBinding(component, dataset, pairs);
    }
    _xmlNode* RunBindItemEditor(const fb::BindItemEditorRequest& request) override
    {
        return m_canvas.GetBindingSite().RunBindItemEditor(request);
    }
    // Set by whoever creates the port: the binding calls pass whether the form design view is
    // shown, ListDatasets passes true.
    bool FillsEditorLists() override { return m_inView; }
    int PropertyRowType(const char* name) override
    {
        return m_canvas.GetBindingSite().PropertyRowType(name);
    }
    void SetColumnList(const char* name, Cy_Object* dataset) override
    {
        m_canvas.GetBindingSite().SetColumnList(name, dataset);
    }
    // The row is found by its name alone, so the project item is not used. The hook may be unset,
    // and then nothing is refreshed.
    void RefreshPropertyRow(CTiObject*, const char* name) override
    {
        if (CQDPIDFormBase::Site().refreshPropertyRow)
            CQDPIDFormBase::Site().refreshPropertyRow(name);
    }
    fb::NamedObjects GlobalDatasets() override
    {
        return m_canvas.GetBindingSite().GlobalDatasets();
    }

private:
    CQDFormCtrl& m_canvas;
    bool m_inView;
};

}  // namespace FormCtrlBindsDetail

// The result of the binding code is passed on as it is; OnDatasetDropped takes 0 as success and
// anything else as failure.
int CQDFormCtrl::BindDatasetToComponent(Cy_Object* component, Cy_Object* dataset, const Cy_XString& column)
{
    FormCtrlBindsDetail::CanvasBindingPort port(*this, m_pView && m_pView->IsFormDesignView());
    return fb::BindDatasetToComponent(m_pDesignForm.Get(), component, dataset, column, port);
}

int CQDFormCtrl::BindInnerDataset(Cy_Object* component, Cy_Object* dataset)
{
    FormCtrlBindsDetail::CanvasBindingPort port(*this, m_pView && m_pView->IsFormDesignView());
    return fb::BindInnerDataset(m_pDesignForm.Get(), component, dataset, port);
}

int CQDFormCtrl::OpenBindItemEditor(Cy_Object* component, Cy_Object* dataset, const Cy_XString& column,
                                    bool createMode, int x, int y)
{
    FormCtrlBindsDetail::CanvasBindingPort port(*this, m_pView && m_pView->IsFormDesignView());
    return fb::OpenBindItemEditor(m_pDesignForm.Get(), component, dataset, column, createMode, x, y, port);
}

int CQDFormCtrl::ListDatasets(fb::NamedObjects& out, bool withGlobals)
{
    FormCtrlBindsDetail::CanvasBindingPort port(*this, true);
    return fb::ListDatasets(m_pDesignForm.Get(), withGlobals, port, out);
}

// The list is emptied first, so without a design form the caller gets an empty list and 0, not the
// contents of an earlier call.
int CQDFormCtrl::ListBindableObjects(fb::NamedObjects& out, Cy_Object* object, const Cy_XString& prefix)
{
    out.clear();
    return m_pDesignForm ? fb::ListBindableObjects(m_pDesignForm.Get(), object, prefix, out) : 0;
}

// Returns 1 for a missing or read-only form, 0 when the drop menu took over or the binding
// succeeded, and -1 when the binding failed.
LRESULT CQDFormCtrl::OnDatasetDropped(WPARAM component, LPARAM dataset)
{
    if (!m_pDesignForm || m_pDesignForm->GetReadOnly())
        return 1;
    auto* target = reinterpret_cast<Cy_Object*>(component);
    auto* dropped = reinterpret_cast<Cy_Object*>(dataset);
    // 0x8000 means Ctrl is down now, 0x0001 that it was pressed since the last query, so a Ctrl
    // released just before the drop can still count.
    const bool ctrl = (::GetAsyncKeyState(VK_CONTROL) & 0x8001) != 0;
    // When the view shows its menu, the drop is finished here; otherwise the dataset is bound at
    // once, with an empty column because the whole dataset was dropped.
    if (m_pView && m_pView->ShowDropMenu(target, dropped, Cy_XString(), ctrl))
        return 0;
    return BindDatasetToComponent(target, dropped, Cy_XString()) == 0 ? 0 : -1;
}

namespace FormCtrlBindsDetail {

// Each layout a rewrite changes, as it was: recorded afterwards as that
// layout's change of its container (action 10), so that Undo puts the
// references back and Redo rewrites them again.
class RecordingReferencePort : public fb::DatasetReferencePort {
public:
    // The copies belong to this port and are freed with it, so Record has to be called while the
    // port still exists.
    ~RecordingReferencePort() override
    {
        for (const Kept& kept : m_kept)
            xmlFreeNode(kept.before);
    }
    // Must be called before the layout is changed. Only the first call for a layout takes a copy:
    // with two references in one layout, the second call would otherwise keep a state that is
    // already half rewritten.
    void WillRewrite(Cy_Object* container, _xmlNode* layout) override
    {
        for (const Kept& kept : m_kept)
            if (kept.layout == layout)
                return;
        if (_xmlNode* copy = xmlCopyNode(layout, 1))
            m_kept.push_back({container, layout, copy});
    }
    // The state afterwards is the live layout node itself, so this must run after the rewrite;
    // earlier, both sides of the record would be equal.
    void Record(CTiUndoItem* group) const
    {
        for (const Kept& kept : m_kept)
            if (group)
                (void)group->Add(1, __qd_action_design{kLayoutChanged}, kept.container, 0, kept.before, kept.layout);
    }

private:
    static constexpr int kLayoutChanged = 10;
    // The container and layout are borrowed from the form; only the before node is owned here.
    struct Kept {
        Cy_Object* container;
        _xmlNode* layout;
        _xmlNode* before;
    };
    std::vector<Kept> m_kept;
};

}  // namespace FormCtrlBindsDetail

int CQDFormCtrl::RewriteDatasetReferences(int mode, Cy_Object* object, const Cy_XString& oldId, const Cy_XString& newId)
{
    FormCtrlBindsDetail::RecordingReferencePort port;
    const int found = fb::RewriteDatasetReferences(m_pFDLItem, mode, object, oldId, newId, port);
    // Follows the rewrite because the port reads the changed layouts now. The group stays open, so
    // a caller can join this with other changes in one undo step.
    port.Record(m_pUndoItem);
    // The property pane's inner dataset row reads its value again.
    if (found && mode == 0 && CQDPIDFormBase::Site().refreshPropertyRow)
        CQDPIDFormBase::Site().refreshPropertyRow("innerdataset");
    return found;
}

// Renames in two places: the bind items that name the dataset in their datasetid, then the
// references inside the layouts. Empty or equal ids end it before anything is recorded.
void CQDFormCtrl::FollowDatasetRename(const Cy_XString& oldId, const Cy_XString& newId)
{
    if (!m_pFDLItem || !m_pDesignForm || oldId.IsEmpty() || newId.IsEmpty() || oldId.Compare(newId) == 0)
        return;
    lumide::formedits::PendingUndoRecorder recorder(*this);
    // The matching items are collected once, before the loop, so changing datasetid does not
    // affect which items are visited.
    for (_xmlNode* item : fb::BindItemsNaming(m_pFDLItem, "datasetid", oldId.GetString()))
        (void)fb::SetBindItemAttribute(m_pFDLItem, item, "datasetid", newId.GetString(), &recorder);
    (void)RewriteDatasetReferences(0, m_pDesignForm.Get(), oldId, newId);
}

// ---- drops ------------------------------------------------------------------------------------------

CTiObject* CQDFormCtrl::CopyServiceDataset(CTiObject* datasetItem)
{
    _xmlNode* source = datasetItem ? datasetItem->GetNode() : nullptr;
    if (!source || !m_pDesignForm || !m_pFDLItem)
        return nullptr;
    CQDPIDFormBase* form = m_pDesignForm.Get();
    Cy_XmlNode element(source);
    Cy_XString id(element.GetAttrStr("id"));
    // Ids are gathered over the form's whole component canvas, since the copy must not share its
    // id with any object there.
    Cy_XStrArray used;
    form->GetAllObjectsID(form->GetComponentCanvas(), used, 0);
    // Taken: the copy goes under the next free id, on an element of its
    // own (freed once the object is made; the host writes its own copy).
    std::unique_ptr<_xmlNode, void (*)(_xmlNode*)> renamed(nullptr, [](_xmlNode* node) { xmlFreeNode(node); });
    if (used.Find(id.GetString() ? id.GetString() : "") >= 0) {
        id = form->GetNextID(id, form->GetComponentCanvas());
        // The source node belongs to the service's entry, so the new id is written to a copy and
        // the entry keeps its own.
        renamed.reset(xmlCopyNode(source, 1));
        if (!renamed)
            return nullptr;
        (void)xmlSetProp(renamed.get(), reinterpret_cast<const xmlChar*>("id"),
                         reinterpret_cast<const xmlChar*>(id.GetString()));
        // The wrapper now points at the renamed copy, which must stay alive until
        // CreateInvisibleObject below has returned.
        element = Cy_XmlNode(renamed.get());
    }
    Cy_Object* made = form->CreateInvisibleObject(Cy_XString("Dataset"), id, &element, 1);
    // Callers get the project item, not the object; it is null when no object was made.
    return made ? m_pFDLItem->FindObjectItem(made) : nullptr;
}

namespace FormCtrlBindsDetail {

// The project item's property set to the dropped object's name in the
// pending group, the group committed and the row shown again: 0, -1
// without the component's project item.
int NameOnComponent(CQDFormCtrl& canvas, CTiFDLItem* form, Cy_Object* component, Cy_Object* named,
                    const Cy_XString& property, const Cy_XString& row)
{
    CTiObject* item = form ? form->FindObjectItem(component) : nullptr;
    if (!item)
        return -1;
    // The value is stored for the pseudo state the binding site reports as current, or for the
    // empty one when it reports none.
    const Cy_XString pseudo = canvas.GetBindingSite().CurrentPseudo();
    (void)item->SetProperty(property.GetString(), Cy_Variant(Cy_XString(named->GetName())), canvas.GetPendingUndo(), 1,
                            pseudo.GetString() ? pseudo.GetString() : "", nullptr);
    (void)canvas.CommitUndoGroup();
    // Refreshed after the commit, so the row reads the stored value. The row's name can differ
    // from the property's: a trigger T is stored as style.T but shown in row T.
    if (CQDPIDFormBase::Site().refreshPropertyRow)
        CQDPIDFormBase::Site().refreshPropertyRow(row.GetString());
    return 0;
}

}  // namespace FormCtrlBindsDetail

// Returns 1 on a read-only form, -1 when the form, the component, its canvas or the animation is
// missing, and 0 when the question was cancelled or left empty. Otherwise the result is that of
// NameOnComponent.
LRESULT CQDFormCtrl::OnAnimationDropped(WPARAM component, LPARAM animation)
{
    auto* target = reinterpret_cast<Cy_Object*>(component);
    auto* dropped = reinterpret_cast<Cy_Object*>(animation);
    if (m_pDesignForm && m_pDesignForm->GetReadOnly())
        return 1;
    if (!m_pDesignForm || !target || !dropped || !Cy_PIDFormBase::GetCanvas(target))
        return -1;
    Cy_XString trigger;
    if (!m_bindingSite.AskAnimationTrigger(target, dropped, trigger) || trigger.IsEmpty())
        return 0;
    return FormCtrlBindsDetail::NameOnComponent(*this, m_pFDLItem, target, dropped, Cy_XString("style.") + trigger,
                                                trigger);
}

LRESULT CQDFormCtrl::OnGestureSetDropped(WPARAM component, LPARAM gestureSet)
{
    auto* target = reinterpret_cast<Cy_Object*>(component);
    auto* dropped = reinterpret_cast<Cy_Object*>(gestureSet);
    if (m_pDesignForm && m_pDesignForm->GetReadOnly())
        return 1;
    if (!m_pDesignForm || !target || !dropped || !Cy_PIDFormBase::GetCanvas(target))
        return -1;
    // Without a project form the drop ends quietly with 0; NameOnComponent would have answered -1.
    if (!m_pFDLItem)
        return 0;
    return FormCtrlBindsDetail::NameOnComponent(*this, m_pFDLItem, target, dropped, Cy_XString("bindgestureset"),
                                                Cy_XString("bindgestureset"));
}

const lumide::project::CQDTreeModel* CQDFormCtrl::GetProjectTree()
{
    return m_bindingSite.ProjectTree();
}

bool CQDFormCtrl::IsFormDesignView()
{
    return m_pView != nullptr && m_pView->IsFormDesignView();
}

Cy_Object* CQDFormCtrl::CreateDropDataset(CTiObject* entry)
{
    // A column entry stands for the dataset it lies in.
    const lumide::project::CQDTreeModel* tree = GetProjectTree();
    HTREEITEM item = entry ? entry->GetTreeItem() : nullptr;
    // Type 14 is a column entry and 13 a dataset entry. The entry is replaced only when its parent
    // really is a dataset; otherwise it is passed on as it came, and a null one makes
    // CopyServiceDataset return null.
    if (tree && item && tree->GetItemType(item) == 14)
        if (HTREEITEM parent = tree->GetParentItem(item))
            if (CTiObject* dataset = tree->GetItemData(parent); dataset && tree->GetItemType(parent) == 13)
                entry = dataset;
    CTiObject* made = CopyServiceDataset(entry);
    return made ? made->GetObject() : nullptr;
}

namespace FormCtrlBindsDetail {

// The inner-dataset edit over the canvas: its pending group, the property
// pane's mode and rows, the layout shown and the view's source page.
class CanvasInnerDatasetPort : public fb::InnerDatasetPort {
public:
    CanvasInnerDatasetPort(CQDFormCtrl& canvas, bool namedLayout) : m_canvas(canvas), m_namedLayout(namedLayout) {}

    // Besides opening the editor, this sets the starting point that CommitUndoGroup needs, so it
    // has to come first in an edit.
    bool EditContents(Cy_Object* component, _xmlNode* element, _xmlNode* dataset, _xmlNode*& result) override
    {
        // The element's attributes as the edit found them: Undo takes away
        // those the property values it sets add.
        m_element = element;
        m_attributesBefore = lumide::formundo::AttributeNames(element);
        // Marks where this edit's records begin: with 2 records already pending, those from index
        // 2 on are its own.
        m_recordsBefore = m_canvas.GetPendingUndo() ? m_canvas.GetPendingUndo()->Count() : 0;
        return m_canvas.GetBindingSite().EditDatasetContents(component, element, dataset, result);
    }
    int PropertyGridMode() override
    {
        return m_canvas.GetCanvasSites().pane.InitValueMode() ? 4 : 0;
    }
    // Decided when the port was created, so the answer stays the same for the whole edit.
    bool IsNonDefaultLayoutShown() override { return m_namedLayout; }
    int StoreInitValue(CTiObject* item, const Cy_XString& name, const Cy_XString& value) override
    {
        lumide::formedits::CanvasEditSites sites(m_canvas);
        return lumide::formedits::ApplyInitValueEdit(item, name, value, sites);
    }
    int StoreLayoutValue(CTiObject* item, const Cy_XString& name, const Cy_XString& value) override
    {
        lumide::formedits::CanvasEditSites sites(m_canvas);
        return lumide::formedits::ApplyLayoutPropertyEdit(item, name, value, sites);
    }
    CTiUndoItem* UndoGroup() override { return m_canvas.GetPendingUndo(); }
    // The attribute places are noted before the commit, while the group is still pending. Without
    // a preceding EditContents there is no element to compare with, and the group is committed as
    // it is.
    void CommitUndoGroup() override
    {
        if (CTiUndoItem* pending = m_canvas.GetPendingUndo(); pending && m_element)
            lumide::formundo::NoteAttributePlaces(*pending, m_recordsBefore, m_attributesBefore, m_element);
        (void)m_canvas.CommitUndoGroup();
    }
    void RefreshPropertyRow(const char* name) override
    {
        m_canvas.GetCanvasSites().pane.RefreshRow(name);
    }
    void UpdateSourceFromDesign() override
    {
        FormCtrlView* view = m_canvas.GetView();
        if (FormCtrlPageView* pages = view ? view->GetPageView() : nullptr)
            pages->UpdateSourceFromDesign();
    }

private:
    CQDFormCtrl& m_canvas;
    bool m_namedLayout;
    // Borrowed from the form's tree and null until EditContents has run.
    _xmlNode* m_element = nullptr;
    std::vector<std::string> m_attributesBefore;
    int m_recordsBefore = 0;
};

}  // namespace FormCtrlBindsDetail

int CQDFormCtrl::EditInnerDataset(Cy_Object* component, const Cy_XString& property)
{
    FormCtrlBindsDetail::CanvasInnerDatasetPort port(*this, IsNamedLayoutShown());
    return fb::EditInnerDataset(m_pFDLItem, component, property, port);
}
