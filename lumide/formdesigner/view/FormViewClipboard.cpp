// CFormDesignView (CFormDesignView.h): Copy, Cut, Paste, Paste Special and
// Delete over the form clipboard, the bind state command and the entries
// of the bind-information popup.
//
// Who a command acts on follows the design form's keyboard focus:
//   in-place editor   its text (the edit context copies, cuts, pastes);
//   graphic path      Cut and Delete remove its points;
//   invisible objects the selected invisible objects (pane or overlay);
//   form overlay      the tracked components.
// The clipboard's ports record into the canvas host's pending undo group
// and close it through CommitClipboardEdits, the view's one commit step.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/edits/FormClipboard.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/view/FormViewClipboardDialog.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumide/options/ConfigFile.h"
#include "lummfc/object/CCmdUI.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_TextArea.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <vector>

namespace fc = lumide::formclipboard;
using lumide::formview::kCmdEditCopy;
using lumide::formview::kCmdEditCut;
using lumide::formview::kCmdEditPaste;
namespace fb = lumide::formbindings;

namespace {

// Deepest nesting level CopyAt follows, with the pasted container itself as level 0. The test is
// "greater than", so level 256 is still copied and level 257 returns at once, which bounds the
// recursion.
constexpr int kMaxInitValueDepth = 256;

// The in-place editor's text context: the edit's or the text area's.
Cy_EditCompCtx* EditContextOf(Cy_Object* editor)
{
    if (auto* edit = dynamic_cast<Cy_Edit*>(editor))
        return edit->GetEditContext();
    if (auto* area = dynamic_cast<Cy_TextArea*>(editor))
        return area->GetEditContext();
    return nullptr;
}

// The records go into whatever group the canvas host holds pending when
// they are made.
void AddRecord(CQDFormCtrl* canvas, int action, const Cy_XString& id, int index, _xmlNode* before, _xmlNode* after)
{
    // Without a canvas or a pending group no record is made. Records belong to the group that is
    // open at the time, so callers add them before CommitClipboardEdits.
    if (CTiUndoItem* group = canvas ? canvas->GetPendingUndo() : nullptr)
        (void)group->Add(1, __qd_action_design{action}, id, index, before, after);
}

// Lets bind item edits join the canvas host's pending undo group, the same one a paste records
// into, and closes it through the view's commit step. It holds the view by reference, so it must
// not outlive it.
class ViewBindPort : public fb::BindItemsPort {
public:
    explicit ViewBindPort(CFormDesignView& view) : m_view(view) {}
    void RecordBindItem(int action, const Cy_XString& id, int index, _xmlNode* before, _xmlNode* after) override
    {
        AddRecord(m_view.GetCanvasHost(), action, id, index, before, after);
    }
    void CommitUndoGroup() override { m_view.CommitClipboardEdits(); }

private:
    CFormDesignView& m_view;
};

// What PasteClipboard needs from the view: the Paste Special question, the undo records and the
// InitValue copies. It lives on PasteFromClipboard's stack for one paste. With a null m_form,
// CopyAt finds no item and copies nothing.
class ViewPastePort : public fc::FormPastePort {
public:
    ViewPastePort(CFormDesignView& view, CTiFDLItem* form) : m_view(view), m_form(form), m_binds(view) {}
    bool ShowPasteSpecial(fc::PasteOptions& options) override { return m_view.AskPasteSpecial(options); }
    void RecordInitValue(Cy_Object* target, _xmlNode* before, _xmlNode* after) override
    {
        if (CTiUndoItem* group = m_view.GetCanvasHost() ? m_view.GetCanvasHost()->GetPendingUndo() : nullptr)
            (void)group->Add(1, __qd_action_design{fc::kActionInitValue}, target, 0, before, after);
    }
    void CopyInitValues(Cy_Object* component, _xmlNode* source) override { CopyAt(component, source, 0); }
    void CommitUndoGroup() override { m_view.CommitClipboardEdits(); }
    fb::BindItemsPort& Binds() override { return m_binds; }

private:
    // A pasted container's InitValue copied from its source element, then
    // each nested container's from its element in the source's default
    // layout (tag and id), each one recorded as made.
    void CopyAt(Cy_Object* component, _xmlNode* source, int depth)
    {
        CTiObject* item = m_form && component ? m_form->FindObjectItem(component) : nullptr;
        _xmlNode* element = item ? item->GetNode() : nullptr;
        _xmlNode* init = TiFindChild(source, "InitValue");
        // A target without an element ends this branch, and the containers nested inside it are
        // skipped with it. Past this test component is known to be non-null, which the child loop
        // below depends on.
        if (!element || !source || depth > kMaxInitValueDepth)
            return;
        if (init) {
            // The copy is deep (last argument 1) and made for the target's document, because a
            // node must belong to the tree it is linked into. The source element stays where it
            // is.
            if (_xmlNode* copy = xmlDocCopyNode(init, element->doc, 1)) {
                (void)xmlAddChild(element, copy);
                RecordInitValue(component, nullptr, copy);
            }
        }
        _xmlNode* layout = nullptr;
        // Stops at the first Layout whose name is absent or empty. Named layouts are passed over,
        // and without a default one the nested containers are left alone.
        for (_xmlNode* at = xmlFirstElementChild(source); at && !layout; at = xmlNextElementSibling(at)) {
            const char* name = Cy_XmlNode(at).GetAttrStr("name");
            if (std::strcmp(reinterpret_cast<const char*>(at->name), "Layout") == 0 && (!name || !*name))
                layout = at;
        }
        for (int i = 0; layout && i < component->GetChildCount(); ++i) {
            Cy_Object* child = component->GetChild(i);
            const char* id = child ? child->GetName() : nullptr;
            if (!id || !child->IsDerivedFrom(Cy_FormBase::_TypeCode()))
                continue;
            for (_xmlNode* at = xmlFirstElementChild(layout); at; at = xmlNextElementSibling(at)) {
                const char* atId = Cy_XmlNode(at).GetAttrStr("id");
                // Id and tag must both agree: for a child named Div00 the element needs the id
                // Div00 and a tag the child is an instance of. An element with the right id but
                // another tag is passed over and the search goes on.
                if (atId && std::strcmp(atId, id) == 0 && child->IsInstanceOf(reinterpret_cast<const char*>(at->name))) {
                    CopyAt(child, at, depth + 1);
                    break;
                }
            }
        }
    }

    CFormDesignView& m_view;
    CTiFDLItem* m_form;
    ViewBindPort m_binds;
};

}  // namespace

// ---- focus ---------------------------------------------------------------------------

CFormDesignView::ClipboardFocus CFormDesignView::GetClipboardFocus() const
{
    // The order of the tests is the ranking: an open in-place editor wins over the graphic path,
    // that over the invisible objects, and components are what remains. Any result but None means
    // that a design form exists.
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return ClipboardFocus::None;
    // The editor must exist as well as have the focus, since CanCopySelection calls a method on it
    // without testing again.
    if (form->IsFocusInplaceEditLayout() && form->GetInplaceEdit())
        return ClipboardFocus::InplaceEditor;
    if (form->IsFocusGraphicpathLayout())
        return ClipboardFocus::GraphicPath;
    CBarInvisibleObject* pane = m_pCanvas ? m_pCanvas->GetInvisiblePane() : nullptr;
    const HWND focus = ::GetFocus();
    const HWND paneWindow = pane ? pane->GetSafeHwnd() : nullptr;
    // Both handles are tested before the comparison, because with no pane and no focused window
    // two nulls would compare equal.
    if (form->IsFocusInvLayout() || (paneWindow && focus && (focus == paneWindow || ::IsChild(paneWindow, focus))))
        return ClipboardFocus::InvisibleObjects;
    return ClipboardFocus::Components;
}

// Resolves the form's selected project items to their objects. Items without an object are left
// out, so the result can be shorter than the selection, and it is empty when there is no form.
std::vector<Cy_Object*> CFormDesignView::SelectedInvisibleObjects() const
{
    std::vector<Cy_Object*> objects;
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return objects;
    CTiObjectList& items = form->GetSelectedInvItems();
    for (int i = 0; i < items.GetSize(); ++i)
        if (auto* item = static_cast<CTiObject*>(items.GetAt(i)); item && item->GetObject())
            objects.push_back(item->GetObject());
    return objects;
}

// Runs one edit command in the editor's text context. The result is 1 only if the context reports
// exactly 1; no form, no editor, an editor of another kind and an unknown command all give 0.
int CFormDesignView::InplaceEditorCommand(int command)
{
    CQDPIDFormBase* form = GetDesignForm();
    Cy_EditCompCtx* context = form ? EditContextOf(form->GetInplaceEdit()) : nullptr;
    if (!context)
        return 0;
    switch (command) {
    case kCmdEditCopy: return context->OnCopy() == 1 ? 1 : 0;
    case kCmdEditCut: return context->OnCut() == 1 ? 1 : 0;
    case kCmdEditPaste: return context->OnPaste() == 1 ? 1 : 0;
    default: return 0;
    }
}

// ---- the canvas host's tests ---------------------------------------------------------------

int CFormDesignView::CanCopySelection()
{
    CQDPIDFormBase* form = GetDesignForm();
    switch (GetClipboardFocus()) {
    case ClipboardFocus::None: return 0;
    case ClipboardFocus::InplaceEditor: {
        Cy_Variant text;
        // A negative result means the call failed, which counts as nothing to copy, just as an
        // empty selection does.
        if (form->GetInplaceEdit()->CallMethod(Cy_XString("getSelectedText"), nullptr, 0, text) < 0)
            return 0;
        Cy_XString selected;
        text.ToString(selected);
        return selected.IsEmpty() ? 0 : 1;
    }
    case ClipboardFocus::InvisibleObjects: return SelectedInvisibleObjects().empty() ? 0 : 1;
    // The graphic path offers Cut and Delete of its points only.
    case ClipboardFocus::GraphicPath: return 0;
    case ClipboardFocus::Components: return fc::CanCopyComponents(form);
    }
    return 0;
}

int CFormDesignView::CanCutSelection()
{
    CQDPIDFormBase* form = GetDesignForm();
    const ClipboardFocus focus = GetClipboardFocus();
    // None has to be tested first: it is the result when there is no form, and GetReadOnly would
    // then be called on null.
    if (focus == ClipboardFocus::None || form->GetReadOnly())
        return 0;
    if (focus == ClipboardFocus::GraphicPath)
        return 1;
    if (focus == ClipboardFocus::Components)
        return fc::CanCutComponents(form);
    return CanCopySelection();
}

int CFormDesignView::CanDeleteSelection()
{
    CQDPIDFormBase* form = GetDesignForm();
    const ClipboardFocus focus = GetClipboardFocus();
    if (focus == ClipboardFocus::None || form->GetReadOnly())
        return 0;
    return focus == ClipboardFocus::GraphicPath ? 1 : CanCopySelection();
}

int CFormDesignView::CanPasteClipboard()
{
    CQDPIDFormBase* form = GetDesignForm();
    const ClipboardFocus focus = GetClipboardFocus();
    if (focus == ClipboardFocus::None)
        return 0;
    if (focus == ClipboardFocus::InplaceEditor) {
        Cy_XString text;
        if (fc::GetClipboardText(text))
            return text.IsEmpty() || form->GetReadOnly() ? 0 : 1;
    }
    return fc::CanPasteComponents(form);
}

// ---- the operations ----------------------------------------------------------------------------

int CFormDesignView::CopySelection()
{
    CQDPIDFormBase* form = GetDesignForm();
    switch (GetClipboardFocus()) {
    case ClipboardFocus::None: return 0;
    case ClipboardFocus::InplaceEditor: return InplaceEditorCommand(kCmdEditCopy);
    case ClipboardFocus::InvisibleObjects: {
        const std::vector<Cy_Object*> objects = SelectedInvisibleObjects();
        return objects.empty() ? 0 : fc::CopyInvisibleObjects(GetFDLItem(), objects);
    }
    case ClipboardFocus::GraphicPath:
    case ClipboardFocus::Components: {
        const std::vector<Cy_Object*> components = fc::TrackedComponents(form);
        return components.empty() ? 0 : fc::CopyComponents(GetFDLItem(), form, components);
    }
    }
    return 0;
}

int CFormDesignView::CutSelection()
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form || form->GetReadOnly())
        return 0;
    switch (GetClipboardFocus()) {
    case ClipboardFocus::None: return 0;
    case ClipboardFocus::InplaceEditor: return InplaceEditorCommand(kCmdEditCut);
    case ClipboardFocus::GraphicPath:
        if (Cy_GraphicPathLayout* path = form->GetGraphicpathLayoutPtr()) {
            path->RemoveAll();
            return 1;
        }
        return 0;
    case ClipboardFocus::InvisibleObjects: {
        // The copy comes before any deletion, and a failed copy ends the cut with the objects
        // still in place. Otherwise they would be gone with nothing on the clipboard to paste
        // back.
        if (!CopySelection())
            return 0;
        // The loop runs over a list fixed before the first deletion, so the selection may change
        // as objects go. The commit follows the loop, so cutting three objects asks for one undo
        // point, not three.
        for (Cy_Object* object : SelectedInvisibleObjects())
            form->DeleteInvObj(Cy_XString(object->GetName() ? object->GetName() : ""));
        CommitClipboardEdits();
        return 1;
    }
    case ClipboardFocus::Components: {
        const std::vector<Cy_Object*> components = fc::TrackedComponents(form);
        // The deletion is handed over as a callback, so CutComponents decides whether and when it
        // runs. Inside it the delete precedes the commit, since closing the group first would
        // leave the deletion outside it.
        return fc::CutComponents(GetFDLItem(), form, components, [this, form] {
            (void)form->DeleteComponent();
            CommitClipboardEdits();
        });
    }
    }
    return 0;
}

int CFormDesignView::PasteFromClipboard()
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form || !m_pCanvas)
        return 0;
    // The editor takes the paste before the form clipboard is looked at, so pasting while a value
    // is edited goes into that value and adds no components.
    if (GetClipboardFocus() == ClipboardFocus::InplaceEditor)
        return InplaceEditorCommand(kCmdEditPaste);
    ViewPastePort port(*this, GetFDLItem());
    const int pasted = fc::PasteClipboard(GetFDLItem(), form, CurrentPasteOptions(), m_pCanvas->PasteSpecialFlag(), port);
    return pasted == 1 ? 1 : 0;
}

// Gives a copy of the stored defaults, so changes made in the dialog stay in this copy unless
// "Option Save" is ticked. A new option needs a line here as well as in the dialog's tables.
fc::PasteOptions CFormDesignView::CurrentPasteOptions()
{
    const COptPasteSpecial& stored = GetOptionItems().pasteSpecial;
    fc::PasteOptions options;
    options.normal = stored.pasteoptionnormal;
    options.style = stored.pasteoptionstyle;
    options.user = stored.pasteoptionuser;
    options.event = stored.pasteoptionevent;
    options.bindItem = stored.pasteoptionbinditem;
    options.initValue = stored.pasteoptioninitvalue;
    return options;
}

bool CFormDesignView::AskPasteSpecial(fc::PasteOptions& options)
{
    // When set, this callback answers in place of the dialog and no window is opened.
    if (m_askPasteSpecial)
        return m_askPasteSpecial(options);
    CDlgPasteSpecial dialog(&options, GetOptionItems().pasteSpecial, this);
    return dialog.DoModal() == IDOK;
}

void CFormDesignView::CommitClipboardEdits()
{
    // SendMessage returns only after the canvas has handled the message, so callers can go on
    // knowing that the undo point was dealt with. Without a canvas window nothing is sent.
    if (m_pCanvas && m_pCanvas->GetSafeHwnd())
        (void)m_pCanvas->SendMessage(QDFORM_MSG_UNDOPOINT, 0, 0);
}

// ---- bind state and the bind-information entries ------------------------------------------------

void CFormDesignView::ToggleBindState()
{
    CQDPIDFormBase* form = GetDesignForm();
    if (!form)
        return;
    // The focus of the marks serves as the on/off state: with it the marks are turned off,
    // otherwise they are shown and the lines reported go to AddOutputLine.
    Cy_BindLayout* marks = form->GetBindLayoutPtr();
    if (marks && marks->IsLayoutFocus()) {
        (void)form->ShowBindState(0);
        return;
    }
    (void)fb::ShowBindState(form, [this](const Cy_XString& line) { AddOutputLine(0, 0, line); });
}

void CFormDesignView::OnBindInfoEntry(UINT id)
{
    CQDPIDFormBase* form = GetDesignForm();
    // An id below the first command wraps to a huge unsigned index, so the one upper bound test
    // refuses both ends. An id two above the first picks entry 2.
    const size_t index = size_t(id - fb::kBindInfoFirstCommand);
    if (!form || !m_pCanvas || index >= m_pCanvas->BindInfoEntries().size())
        return;
    (void)fb::SelectBindInfoEntry(form, m_pCanvas->BindInfoEntries()[index]);
}

// ---- the frame's commands ------------------------------------------------------------------------

void CFormDesignView::OnEditCopy() { (void)Copy(); }

void CFormDesignView::OnEditCut() { (void)Cut(); }

void CFormDesignView::OnEditPaste() { (void)Paste(); }

// IsSetUp is asked first, so the selection test is not run on a view that is not set up. Cut and
// Paste keep the same order.
void CFormDesignView::OnUpdateEditCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(IsSetUp() && CanCopy() != 0); }

void CFormDesignView::OnUpdateEditCut(CCmdUI* pCmdUI) { pCmdUI->Enable(IsSetUp() && CanCut() != 0); }

void CFormDesignView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSetUp() && OnDesignPage() && CanPaste() != 0);
}
