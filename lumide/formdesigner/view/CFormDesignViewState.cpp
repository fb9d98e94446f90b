// CFormDesignView (CFormDesignView.h): the title and the project-tree
// text, the modified test and the panes' messages, the editors, options,
// the shown-layout test, mouse activation and keys, the composite
// component id, reloading the design, and closing.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/formdesigner/view/FormViewState.h"
#include "lumide/formdesigner/view/FormViewTitle.h"
#include "lumide/formdesigner/edits/FormUndo.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lummfc/frame/CFrameWnd.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace lumide::formview;

bool CFormDesignView::ScriptOptionsOn()
{
    const COptScript& script = GetOptionItems().script;
    return script.removefunc != 0 || script.intellisense != 0;
}

CQDPIDFormBase* CFormDesignView::GetDesignForm() const
{
    return m_pCanvas ? m_pCanvas->GetDesignForm() : nullptr;
}

CTiFDLItem* CFormDesignView::GetFDLItem() const
{
    return dynamic_cast<CTiFDLItem*>(GetFileItem());
}

CString CFormDesignView::GetFilePath() const
{
    CString path = CQDView::GetFilePath();
    if (path.IsEmpty())
        if (CTiFDLItem* item = GetFDLItem())
            path = CString(item->get_filepath().GetString());
    return path;
}

Cy_XString CFormDesignView::GetServiceId() const
{
    // The form's service is the project folder it lies in.
    const std::filesystem::path path(CString(GetFilePath()).ToUtf8());
    return Cy_XString(path.parent_path().filename().string().c_str());
}

// ---- modified, read-only, editors, options -----------------------------------

BOOL CFormDesignView::IsModified() const
{
    if ((GetStatus() & kStatusSetUp) == 0)
        return FALSE;
    // The canvas host's side: a sub layout's edits, or the design history
    // away from its save point.
    if (IsSubLayoutEdited() && m_subUndo.Count() > 0)
        return TRUE;
    if (m_designUndo.IsModified())
        return TRUE;
    auto& pages = const_cast<FormPages&>(m_pages);
    for (const CLumcodeedit* editor : {&pages.SourceEditor(), &pages.ScriptEditor()})
        if (editor->GetSafeHwnd() && editor->GetModify())
            return TRUE;
    return FALSE;
}

LRESULT CFormDesignView::OnIsModified(WPARAM, LPARAM)
{
    return IsModified();
}

LRESULT CFormDesignView::OnToCanvasHost(WPARAM wParam, LPARAM lParam)
{
    const MSG* current = GetCurrentMessage();
    if (!current || !m_pCanvas || !m_pCanvas->GetSafeHwnd())
        return 0;
    return m_pCanvas->SendMessage(current->message, wParam, lParam);
}

void CFormDesignView::ApplyReadOnly()
{
    // A form of a read-only project may be writable itself, but no save of
    // it can replace it: it is designed read-only as a read-only file is.
    // The Output pane says why the designer takes no edit of it.
    if (Site().isProjectReadOnly && Site().isProjectReadOnly()) {
        SetReadOnly(TRUE);
        m_canvasSites.shell.AddMessage(
            Cy_XString(("The form opens read only, its project is read only : \"" + GetFilePath().ToUtf8() + "\"")
                           .c_str()));
    }
    const BOOL readOnly = IsReadOnly();
    if (m_pCanvas)
        m_pCanvas->SetReadOnly(readOnly);
    for (CLumcodeedit* editor : {&SourceEditor(), &ScriptEditor()})
        if (editor->GetSafeHwnd())
            editor->SetReadOnly(readOnly);
}

CLumcodeedit* CFormDesignView::GetEditor(int page)
{
    return m_pages.EditorOf(page);
}

void CFormDesignView::ApplyOptions()
{
    COptFont& fonts = GetOptionItems().font;
    if (SourceEditor().GetSafeHwnd())
        (void)fonts.ApplyXmlEditorStyle(&SourceEditor());
    if (ScriptEditor().GetSafeHwnd())
        (void)fonts.ApplyScriptEditorStyle(&ScriptEditor());
    UpdateTitle();
    if (m_pCanvas && m_pCanvas->GetSafeHwnd())
        m_pCanvas->ApplyDesignOptions();
    const int undomax = lumide::formundo::DesignUndoLimit();
    m_designUndo.SetMaxUndo(undomax);
    m_subUndo.SetMaxUndo(undomax);
    if (ScriptEditor().GetSafeHwnd())
        ScriptEditor().SendMessage(kMsgScriptOptions, ScriptOptionsOn() ? 1 : 0, 0);
}

void CFormDesignView::ShowComponentToolbar(int state)
{
    if (state < 0 && Site().isComponentToolbarShown && !Site().isComponentToolbarShown() &&
        Site().showComponentToolbar)
        Site().showComponentToolbar(true);
}

int CFormDesignView::SaveXml(Cy_XString& out) const
{
    CTiFDLItem* item = GetFDLItem();
    if (!item)
        return 0;
    Cy_XmlDoc* document = m_pCanvas && m_pCanvas->GetFormDoc() ? m_pCanvas->GetFormDoc() : item->GetDocument();
    return document ? SaveDOM(document, out) : 0;
}

// ---- titles -------------------------------------------------------------------

CString CFormDesignView::FormTitleText() const
{
    CTiFDLItem* item = GetFDLItem();
    _xmlNode* form = item ? item->GetNode() : nullptr;
    if (!form)
        return CString();
    xmlChar* title = xmlGetProp(form, reinterpret_cast<const xmlChar*>("titletext"));
    CString text = title ? CString(Cy_XString(reinterpret_cast<const char*>(title)).GetString()) : CString();
    xmlFree(title);
    return text;
}

void CFormDesignView::GetTitle(CString& out, BOOL decorate) const
{
    const bool showTitle = GetOptionItems().projectExplorer.showtabtitle != 0 && GetFDLItem() != nullptr;
    out = FormatViewTitle(GetFilePath(), FormTitleText(), showTitle, decorate && IsModified(), decorate != FALSE);
}

void CFormDesignView::SetTreeText(bool modified)
{
    CTiFDLItem* item = GetFDLItem();
    if (!item || !item->GetTreeItem() || !Site().setTreeItemText)
        return;
    const bool showTitle = GetOptionItems().projectExplorer.showtreetitle != 0;
    Site().setTreeItemText(item->GetTreeItem(), FormatTreeItemText(GetFilePath(), FormTitleText(), showTitle, modified));
}

void CFormDesignView::UpdateTitle()
{
    CQDView::UpdateTitle();
    SetTreeText(IsModified() != FALSE);
}

// ---- layouts --------------------------------------------------------------------

bool CFormDesignView::IsNonDefaultLayoutShown() const
{
    ShownLayout shown;
    if (m_subLayout.component) {
        // Only a component with a layout of its own inside a form counts.
        _xmlNode* layout = nullptr;
        for (_xmlNode* child = m_subLayout.component->children; child && !layout; child = child->next)
            if (child->type == XML_ELEMENT_NODE && xmlStrEqual(child->name, reinterpret_cast<const xmlChar*>("Layout")))
                layout = child;
        shown.subLayoutEdited = layout != nullptr && m_subLayout.containerIsForm;
        shown.subLayoutName = m_subLayout.layoutName;
    }
    shown.layoutBarShown = m_bLayoutBarShown != 0 && m_wndLayout.GetSafeHwnd() != nullptr;
    shown.layoutBarOffDefault = m_wndLayout.IsOffDefault() != 0;
    return lumide::formview::IsNonDefaultLayoutShown(shown);
}

void CFormDesignView::BeginSubLayoutEdit(_xmlNode* component, bool containerIsForm, const Cy_XString& layoutName)
{
    m_subLayout.component = component;
    m_subLayout.containerIsForm = containerIsForm;
    m_subLayout.layoutName = layoutName;
}

void CFormDesignView::EndSubLayoutEdit()
{
    m_subLayout = SubLayoutEdit();
    m_subUndo.Clear();
}

int CFormDesignView::SelectLayoutTab(int index)
{
    if (!m_bLayoutBarShown || !m_wndLayout.GetSafeHwnd())
        return 0;
    return m_wndLayout.SelectTab(index);
}

// ---- activation and keys ----------------------------------------------------------

int CFormDesignView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int result = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
        return result;
    // Property edits go into the layout shown.
    if (Site().setLayoutRecord) {
        if (IsNonDefaultLayoutShown())
            Site().setLayoutRecord(m_wndLayout.GetShownLayout(), false);
        else
            Site().setLayoutRecord(m_wndLayout.GetDefaultLayout(), true);
    }
    if (CFrameWnd* frame = GetParentFrame()) {
        const HWND focus = ::GetFocus();
        const bool focusInside = focus && (focus == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), focus));
        if (frame->GetActiveView() != this || focusInside)
            frame->SetActiveView(this, TRUE);
        else
            OnActivateView(TRUE, this, this);
    }
    if (CQDPIDFormBase* form = GetDesignForm(); form && Site().setPaneReadOnly) {
        const bool readOnly = form->GetReadOnly() != 0;
        for (FormViewPane pane : {FormViewPane::kProperty, FormViewPane::kStyleProperty, FormViewPane::kQuery})
            Site().setPaneReadOnly(pane, readOnly);
    }
    return result;
}

BOOL CFormDesignView::PreTranslateMessage(MSG* pMsg)
{
    const bool key = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    // While a dataset's source is edited the main frame holds the keys.
    if (key && Site().swallowKey && Site().swallowKey(pMsg))
        return TRUE;
    const BOOL taken = CQDView::PreTranslateMessage(pMsg);
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_INSERT) {
            if (pMsg->hwnd && Site().updateInsertModePane)
                Site().updateInsertModePane(pMsg->hwnd);
        } else if (CLumcodeedit* editor = GetEditor(-1); editor && editor->GetSafeHwnd()) {
            editor->RefreshHScrollInfo();
        }
    }
    return taken;
}

// ---- the composite component id ------------------------------------------------------

Cy_XString CFormDesignView::GetCompositeCompId(CQDPIDFormBase* form)
{
    if (!form)
        return Cy_XString();
    Cy_XString known = form->GetCompositeCompFormID();
    if (!known.IsEmpty())
        return known;
    _xmlNode* root = Site().typeDefinitionRoot ? Site().typeDefinitionRoot() : nullptr;
    if (!root)
        return Cy_XString();
    const ModuleResolver resolve = [this](const char* module) {
        const Cy_XString url(module);
        return m_canvasSites.engine.ResolveServiceUrl(url);
    };
    const CString path = GetFilePath();
    Cy_XString id = FindCompositeComponentId(Cy_XmlNode(root), resolve, Cy_XString(path.GetString(), path.GetLength()));
    if (!id.IsEmpty())
        form->SetCompositeCompForm(1, id);
    return id;
}

Cy_XString CFormDesignView::GetCompositeComponentId()
{
    return GetCompositeCompId(GetDesignForm());
}

// ---- reloading -----------------------------------------------------------------------

int CFormDesignView::ReloadForm(int removeTrackers)
{
    CQDPIDFormBase* form = GetDesignForm();
    if (removeTrackers && form)
        (void)form->ClearTracker(nullptr);
    if (m_pCanvas)
        (void)m_pCanvas->ClearForm();
    return 1;
}

namespace {

// The dotted id of a component: its id and those of its containers below
// the form, joined by ".".
std::string DottedId(const Cy_Object* form, const Cy_Object* component)
{
    std::string path;
    for (int depth = 0; component && component != form && depth < 256; ++depth) {
        const char* id = component->GetName();
        path = std::string(id ? id : "") + (path.empty() ? "" : ".") + path;
        component = component->GetParentObject();
    }
    return component == form ? path : std::string();
}

// The component a dotted id names inside the form; null when a part of it
// names nothing.
Cy_Object* ResolveDottedId(Cy_Object* form, const std::string& path)
{
    Cy_Object* at = form;
    size_t from = 0;
    while (at && from <= path.size()) {
        const size_t dot = path.find('.', from);
        const std::string part = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        at = at->GetChildObject(part.c_str());
        if (dot == std::string::npos)
            break;
        from = dot + 1;
    }
    return at == form ? nullptr : at;
}

}  // namespace

void CFormDesignView::ReloadDesign()
{
    // 1. The selection, by dotted ids, to find again in the new form.
    std::vector<std::string> selected;
    if (CQDPIDFormBase* form = GetDesignForm())
        for (int i = 0; i < form->GetSelectedCompCount(); ++i)
            if (std::string path = DottedId(form, form->GetSelectedComp(i)); !path.empty())
                selected.push_back(std::move(path));
    CTiFDLItem* item = GetFDLItem();
    if (item)
        m_canvasSites.project.RebuildFormItem(item);
    if (!m_pCanvas || m_pCanvas->ClearForm() != 1)
        return;
    if (item && Site().refreshFormItem)
        Site().refreshFormItem(item);
    if (Site().clearProperties)
        Site().clearProperties();
    if (Site().showFormProperties)
        Site().showFormProperties(this);
    m_bReloaded = 1;
    m_wndLayout.RemoveAll();
    if (m_bLayoutBarShown && m_pCanvas->GetFormDoc())
        (void)m_wndLayout.Fill(m_pCanvas->GetFormDoc()->GetRootNode());
    // The form rebuilt from its document stands in its default layout, and
    // the strip is back on Default: edits go to the default layout again.
    m_bNamedLayoutMode = 0;
    if (_xmlNode* defaults = m_bLayoutBarShown ? m_wndLayout.GetDefaultLayout() : nullptr)
        m_layoutStripOwner.SetCurrentLayout(defaults, true);
    // The components selected before, as far as the new form has them.
    if (CQDPIDFormBase* form = GetDesignForm()) {
        int kept = 0;
        for (const std::string& path : selected)
            if (Cy_Object* component = ResolveDottedId(form, path))
                kept += form->AddTracker(CYTRCK_COMPONENT, nullptr, component, kept > 0 ? 1 : 0);
    }
}

// ---- closing ---------------------------------------------------------------------------

BOOL CFormDesignView::OnCloseView()
{
    const BOOL closed = CQDView::OnCloseView();
    (void)Close();
    return closed;
}

int CFormDesignView::Close()
{
    if (m_bClosed)
        return 1;
    m_bClosed = true;
    // 1. No pane keeps this view as the active form view.
    if (Site().forgetActiveFormView)
        Site().forgetActiveFormView();
    if (Site().clearProperties)
        Site().clearProperties();
    // 2. The tree objects let go of the engine objects of this form.
    CTiFDLItem* item = GetFDLItem();
    if (item)
        item->ClearObjectPtr(nullptr, 1);
    // 3. Unsaved changes go: the document is the one loaded, the tree
    // shows it and the item's text loses its mark.
    if (IsModified()) {
        if (m_pCanvas && m_pCanvas->GetFormDoc()) {
            (void)m_pCanvas->RestoreSnapshot();
            // The reload replaced every node: the item stands for the new
            // document's form, not for the freed one.
            if (item)
                if (_xmlNode* form = FormElementOf(m_pCanvas->GetFormDoc()))
                    item->SetNode(form);
        }
        SetTreeText(false);
    }
    // 4. The dataset pane forgets the file.
    if (CBarDataset* datasets = Site().datasetPane ? Site().datasetPane() : nullptr) {
        const CString path = GetFilePath();
        datasets->ForgetFile(Cy_XString(path.GetString(), path.GetLength()));
    }
    // 5. The component toolbar goes with the last form view.
    LeaveOpenViews();
    if (OpenViews().empty() && Site().showComponentToolbar)
        Site().showComponentToolbar(false);
    if (m_bDropTargetRegistered) {
        m_dropTarget.Revoke();
        m_bDropTargetRegistered = false;
    }
    return 1;
}
