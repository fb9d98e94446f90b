// The contents editors' dialogs over the main frame (ContentsAssembly.h).
#include "lumide/assembly/ContentsAssembly.h"

#include "lumide/assembly/FormCanvasSites.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/SaveXmlDocText.h"
#include "lumide/contents/ui/DatasetContentsView.h"
#include "lumide/contents/ui/DlgCtse.h"
#include "lumide/contents/ui/DlgEditBindItem.h"
#include "lumide/contents/ui/DlgEditChart.h"
#include "lumide/contents/ui/DlgSmallContents.h"
#include "lumide/dialogs/small/CDlgEnterFilter.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "lumide/formdesigner/bindings/DatasetBinding.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/canvas/ContentsEditors.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/panes/dataset/CBarDataset.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/resources/ContentsEditorResources.h"

#include "lummfc/controls/CMenu.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/WinMenu.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"

#include <libxml/tree.h>

#include <memory>

namespace lumide {

namespace {

// Runs the contents dialogs over the main frame and connects the dataset pane to it. Each dialog
// function fills a dialog from its request, shows it modally, and writes its results only after
// OK; XML results are copied first, because the dialog that made them is local to the call. The
// dataset pane is made later, through a registered factory: the pane asks the one global site for
// its editor, and that editor carries a site of its own which finds the right form canvas through
// the open form views. Frame, project and views are looked up at the time of use and may be null.
std::string ContentsText(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// A copy of an element kept until the next call of the same dialog.
class KeptElement {
public:
    // Gives a deep copy that lives in a document of its own. The pointer belongs to this object:
    // the next call, even one with a null element, frees it, so a caller that needs it longer has
    // to copy it.
    _xmlNode* Keep(_xmlNode* element)
    {
        // The former document goes before the element is read, so the element must not be part of
        // the copy handed out last time.
        m_doc.reset();
        if (!element)
            return nullptr;
        m_doc.reset(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
        _xmlNode* copy = m_doc ? xmlDocCopyNode(element, m_doc.get(), 1) : nullptr;
        if (!copy)
            return nullptr;
        // Until it is made the root, the copy is not linked into the document, and xmlFreeDoc
        // would not free it with the rest.
        xmlDocSetRootElement(m_doc.get(), copy);
        return copy;
    }

private:
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> m_doc{nullptr, xmlFreeDoc};
};

// The design form of the open form view that shows the form.
Cy_PIDFormBase* DesignFormOf(CTiFDLItem* form)
{
    // The first open view with a canvas wins. A form that is in the project but open in no view
    // has no design form here, and the answer is null.
    for (CFormDesignView* view : CFormDesignView::OpenViews())
        if (view->GetFDLItem() == form && view->GetCanvasHost() != nullptr)
            return view->GetCanvasHost()->GetDesignForm();
    return nullptr;
}

// The root of the open project's type definition: the component classes,
// and the names an id must not take.
_xmlNode* ProjectTypeDefinitionRoot()
{
    // Each step may be missing (no project, no type definition, no document) and then gives null.
    // The node still belongs to the type definition's document, so callers must not free it.
    project::CBarProjectModel* model = FrameProjectModel();
    CTiTypedefItem* definition = model ? model->GetTypedefItem() : nullptr;
    Cy_XmlDoc* document = definition ? definition->GetDocument() : nullptr;
    return document ? xmlDocGetRootElement(document->GetDocument()) : nullptr;
}

// What the bind item editor asks of the IDE: the default screen's engine
// and the design surface of the form, where create mode makes its
// components.
class BindEditorHost : public contents::ContentsHost {
public:
    // The design form is looked up once and kept, so a host is good for one dialog run only; a
    // view opened or closed later is not noticed.
    explicit BindEditorHost(CTiFDLItem* form) : m_item(form), m_form(DesignFormOf(form)) {}
    Cy_PlatformGlobal* DesignGlobal() override { return FrameCanvasSites().engine.PlatformGlobal(Cy_XString("")); }
    Cy_PIDFormBase* DesignForm() override { return m_form; }
    // The drop point is in the design window: the form's content starts
    // past the rulers and moves with the scroll bars; in a container the
    // point is taken from the container's own corner.
    void CreateOrigin(Cy_Object* container, int& x, int& y) override
    {
        // Both outputs are set before the first return, so without a design form the caller gets
        // (0, 0) and not leftover values.
        x = y = 0;
        if (!m_form)
            return;
        Cy_Point zero(0, 0);
        // Converting the window's zero point to base space and negating it tells where the base
        // origin lies in the window. If zero converts to (-30, -20), the origin is (30, 20); a
        // container whose corner is at (100, 50) then gives (130, 70).
        m_form->ConvertToBasePoint(zero, 1, 0);
        x = -zero.x;
        y = -zero.y;
        // As the toolbox places a dropped component: from the container's
        // corner in base space (its own step's place on a form with steps).
        const Cy_Rect place = container ? m_form->GetRectRoot(container, CYGETRECT_ROOT, CYGETSTEPRECT_OWN)
                                        : Cy_PIDFormBase::GetRect(m_form);
        x += place.left;
        y += place.top;
    }
    Cy_Object* CreateComponent(const std::string& classId, Cy_Object* container, int x, int y) override
    {
        return m_form ? m_form->CreateComponent(Cy_XString(classId.c_str()), x, y, container) : nullptr;
    }
    // A component made for a refused OK goes again, its element with it.
    void DeleteComponent(Cy_Object* component) override
    {
        // The design form deletes by id, not by pointer, so the dotted id has to be worked out
        // while the component still exists.
        if (m_form && component)
            m_form->DeleteObject(formbindings::DottedIdOf(m_form, component));
    }
    bool FormWrites() override
    {
        // The text is thrown away; what counts is whether the form's document could be written out
        // at all. A form without an item or a document answers false.
        Cy_XmlDoc* document = m_item ? m_item->GetDocument() : nullptr;
        Cy_XString text;
        return document && document->SaveXML(text, Cy_XString(), 1) != 0;
    }
    // Create mode offers the classes of the project's type definition.
    _xmlNode* TypeDefinitionRoot() override { return ProjectTypeDefinitionRoot(); }

private:
    CTiFDLItem* m_item;
    Cy_PIDFormBase* m_form;
};

// Makes one entry for each named object, in the order given. An object that is no Cy_Dataset, or
// is null, keeps its entry with an empty column list, so its name can still be offered.
std::vector<contents::BindDataset> BindDatasets(const formbindings::NamedObjects& datasets)
{
    std::vector<contents::BindDataset> out;
    for (const auto& [name, object] : datasets) {
        contents::BindDataset entry{ContentsText(name), {}};
        if (auto* dataset = dynamic_cast<Cy_Dataset*>(object)) {
            for (int i = 0; i < dataset->GetRawColCount(); ++i)
                if (const Cy_ColInfo* column = dataset->GetRawColInfo(i))
                    entry.columns.push_back(ContentsText(column->GetId()));
            // Constants follow the columns in the same list: three columns and two constants give
            // five names, the constants being the last two.
            const Cy_VariableArray& constants = dataset->GetConsts();
            for (int i = 0; i < constants.GetCount(); ++i)
                entry.columns.push_back(ContentsText(constants.GetAt(i)->name));
        }
        out.push_back(std::move(entry));
    }
    return out;
}

constexpr UINT kDatasetContentsPaneId = lumide::datasetpane::kPaneId;

// The canvas of the open form view whose form holds the dataset's item.
CQDFormCtrl* CanvasOfItem(CTiObject* item)
{
    // The item is matched by a round trip: the form is asked which item it has for the item's
    // object, and only the very same item counts. A null item, or one without an object, matches
    // no form.
    for (CFormDesignView* view : CFormDesignView::OpenViews())
        if (CTiFDLItem* form = view->GetFDLItem(); form && item && item->GetObject() &&
                                                   form->FindObjectItem(item->GetObject()) == item)
            return view->GetCanvasHost();
    return nullptr;
}

// The pane's view answers through the canvas of the form that holds the
// attached dataset: its pending undo group and undo point; the frame
// hears the editing mode.
class FrameDatasetSite : public DatasetViewSite {
public:
    // Set by AssembledDatasetEditor's constructor and null before that, which is why the undo
    // methods test it.
    CDatasetContentsView* view = nullptr;
    CTiUndoItem* UndoGroup() override
    {
        CQDFormCtrl* canvas = view ? CanvasOfItem(view->GetTargetObject()) : nullptr;
        return canvas ? canvas->GetPendingUndo() : nullptr;
    }
    void CloseUndoStep() override
    {
        // SendMessage returns only when the canvas has handled the message, so the undo point is
        // set before the view goes on with its next change.
        if (CQDFormCtrl* canvas = view ? CanvasOfItem(view->GetTargetObject()) : nullptr)
            (void)canvas->SendMessage(QDFORM_MSG_UNDOPOINT);
    }
    void SetDatasetEditMode(int mode) override
    {
        if (CMainFrame* frame = GetMainFrame())
            frame->SetDatasetEditMode(mode);
    }
    // A column's new id is checked against the type definition's names.
    _xmlNode* TypeDefinitionRoot() override { return ProjectTypeDefinitionRoot(); }
    // The main frame's accelerators, as a pane of the frame takes them;
    // none while a modal dialog has the frame disabled.
    bool TranslateShortcut(MSG* message) override
    {
        CMainFrame* frame = GetMainFrame();
        if (!frame || !frame->GetSafeHwnd() || !::IsWindowEnabled(frame->GetSafeHwnd()))
            return false;
        HACCEL table = frame->GetDefaultAccelerator();
        // True means the frame has taken the key as a command; the message is then used up and
        // must not be translated or dispatched again.
        return table && ::TranslateAcceleratorW(frame->GetSafeHwnd(), table, message) != 0;
    }
};

// Holds the site in a base class because bases are constructed in the order they are listed. As
// the first base, it exists before CDatasetContentsView is given the reference and is destroyed
// after it; as a plain member of the editor it would be made too late and destroyed too early.
struct DatasetViewSiteHolder {
    FrameDatasetSite site;
};

// The pane's editor: the dataset contents view over the frame's site.
class AssembledDatasetEditor : private DatasetViewSiteHolder,
                               public CDatasetContentsView,
                               public lumide::datasetpane::DatasetEditor {
public:
    // The link back to the view is set only after the view's own constructor has run. A question
    // asked during that constructor finds no view and gets a null undo group.
    AssembledDatasetEditor() : CDatasetContentsView(site) { site.view = this; }

    BOOL CreateEditor(CWnd* parent, int id) override
    {
        if (!CreateView(parent))
            return FALSE;
        // CreateView takes no id, so the control id is given once the window exists; when creation
        // fails there is no window to give it to.
        SetDlgCtrlID(id);
        return TRUE;
    }
    CWnd* Window() override { return this; }
    // The qualified call is needed here and in the forwarding methods below: the bare name would
    // find this override again and recurse without end.
    int AttachObject(CTiObject* item, int save) override { return CDatasetContentsView::AttachObject(item, save); }
    CTiObject* GetTargetObject() override { return CDatasetContentsView::GetTargetObject(); }
    void EnableControls(int enable) override { CDatasetContentsView::EnableControls(enable); }
    void ClearContents(int save) override { CDatasetContentsView::ClearContents(save); }
    void SetReadOnly(int readOnly) override { CDatasetContentsView::SetReadOnly(readOnly); }
    void SetModeFlag(int home) override { CDatasetContentsView::SetModeFlag(home); }
    int PartOf(HWND window) override { return GetPaneOfHandle(window); }
    bool IsSourceEditor(HWND window) override
    {
        const HWND source = SourceEditor().GetSafeHwnd();
        // Both handles are tested for null first, as a source editor not yet created would
        // otherwise equal a null window. Windows inside the editor count as the editor.
        return source != nullptr && window != nullptr && (window == source || ::IsChild(source, window));
    }
    void CopyInFocusedPart() override { CopyInFocusedPane(); }
    void CutInFocusedPart() override { CutInFocusedPane(); }
    void PasteInFocusedPart() override { PasteInFocusedPane(); }
    void DeleteIn(CWnd* window) override { DeleteInPane(window); }
    void SetSelectedCellsUndefined() override { CDatasetContentsView::SetSelectedCellsUndefined(); }
    void SetSelectedCellsEmpty() override { CDatasetContentsView::SetSelectedCellsEmpty(); }
    // The window passed in is not used: the selection goes by the focus, unlike DeleteIn, which
    // acts on the window it is given.
    void SelectAllIn(HWND) override { SelectAllInFocusedPane(); }
    void ResetAndRefresh() override { CDatasetContentsView::ResetAndRefresh(); }
    int ApplyXmlSource(int flags) override { return CDatasetContentsView::ApplyXmlSource(flags); }
    BOOL EditorPreTranslate(MSG* message) override { return CDatasetContentsView::PreTranslateMessage(message); }
};

// The pane's questions: its editor, the frame's keys, a form view's page
// and selection, the command-bar popup.
class FrameDatasetPaneSite : public lumide::datasetpane::DatasetPaneSite {
public:
    std::unique_ptr<lumide::datasetpane::DatasetEditor> MakeEditor() override
    {
        // Every editor comes with its own site, so two panes would not share a view pointer. The
        // caller owns the editor.
        return std::make_unique<AssembledDatasetEditor>();
    }
    bool TranslateFrameKeys(MSG* message) override
    {
        CMainFrame* frame = GetMainFrame();
        if (!frame || !frame->GetSafeHwnd() || !::IsWindowEnabled(frame->GetSafeHwnd()))
            return false;
        HACCEL table = frame->GetDefaultAccelerator();
        // The same rule as for the view's shortcuts: a true answer means that the message is used
        // up.
        return table && ::TranslateAcceleratorW(frame->GetSafeHwnd(), table, message) != 0;
    }
    CTiObjectList* DesignSelection(CWnd* view) override
    {
        auto* form = dynamic_cast<CFormDesignView*>(view);
        CQDPIDFormBase* design = form ? form->GetDesignForm() : nullptr;
        // This is the address of the design form's own list, not a copy. It changes with the
        // selection and is good only while that form lives; null for a view that is no form view
        // or has no design form.
        return design ? &design->GetSelectedInvItems() : nullptr;
    }
    int DesignPage(CWnd* view) override
    {
        auto* form = dynamic_cast<CFormDesignView*>(view);
        // -1 stands for a view that is not a form view, so it must not be used as a page index.
        return form ? form->GetCurrentPage() : -1;
    }
    UINT TrackPopup(HMENU menu, POINT at, CWnd* owner) override
    {
        UINT chosen = 0;
        // The menu handle is only borrowed. CMenu destroys the handle it holds when it goes out of
        // scope, so the Detach below has to run on every way out of the block, or the caller's
        // menu would be destroyed.
        CMenu wrapped;
        if (wrapped.Attach(menu)) {
            CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(nullptr);
            // TPM_RETURNCMD makes the call return the chosen command instead of sending it to the
            // owner; 0 means that nothing was chosen or the popup could not be shown.
            if (popup && popup->LoadMenu(&wrapped, TRUE))
                chosen = CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, at.x, at.y, owner, nullptr);
            // Gives back the reference that came with CreatePopupBar, whether or not the menu was
            // loaded.
            if (popup)
                popup->InternalRelease();
            (void)wrapped.Detach();
        }
        return chosen;
    }
};

// Panes are given this object's address, so it is global in order to outlive them.
FrameDatasetPaneSite g_datasetPaneSite;

// Looked up at each call and not kept, since the pane may be made later or go away. The cast gives
// null when another kind of window stands under the id.
CBarDataset* FrameDatasetPane()
{
    CMainFrame* frame = GetMainFrame();
    return frame ? dynamic_cast<CBarDataset*>(frame->m_paneManager.GetPaneWindow(kDatasetContentsPaneId)) : nullptr;
}

}  // namespace

void InstallDatasetContentsPane()
{
    RegisterContentsEditorResources();
    // Only the factory is registered here. The main frame is asked for when the factory runs, so
    // it need not exist at this point.
    RegisterPaneFactory(kDatasetContentsPaneId, [](const PaneInfo&) -> std::unique_ptr<CWnd> {
        return std::make_unique<CBarDataset>(&g_datasetPaneSite, GetMainFrame());
    });
}

void RemoveDatasetContentsPane() { RemovePaneFactory(kDatasetContentsPaneId); }

void ShowDatasetInContentsPane(Cy_Object* dataset)
{
    CBarDataset* pane = FrameDatasetPane();
    if (!pane || !dataset)
        return;
    // The first open form that knows the dataset supplies the item. When none does, nothing is
    // called and the pane goes on showing what it had.
    for (CFormDesignView* form : CFormDesignView::OpenViews())
        if (CTiObject* item = form->GetFDLItem() ? form->GetFDLItem()->FindObjectItem(dataset) : nullptr) {
            pane->ShowDataset(item);
            return;
        }
}

CBarDataset* MainFrameDatasetPane()
{
    return FrameDatasetPane();
}

_xmlNode* RunBindItemEditor(const formbindings::BindItemEditorRequest& request)
{
    // Each editor function has its own static copy, so a Bind returned from here is not freed by a
    // run of the contents editor, only by the next OK here.
    static KeptElement kept;
    // Without a form there is no Bind to edit.
    if (!request.form || !request.form->GetNode())
        return nullptr;
    // The host is declared before the dialog because the dialog takes it by reference; locals are
    // destroyed in reverse order, so the host is still there when the dialog goes.
    BindEditorHost host(request.form);
    CDlgEditBindItem dialog(GetMainFrame(), host, request.form,
                            request.createMode ? contents::BindItemModel::Create : contents::BindItemModel::Edit);
    std::vector<contents::BindComponent> components;
    for (const auto& [name, object] : request.objects) {
        // The dotted id comes from the form's item. An object without an item falls back to its
        // plain name, and a null object to empty text, but its entry stays in the list.
        CTiObject* item = request.form && object ? request.form->FindObjectItem(object) : nullptr;
        const Cy_XString dotted = item ? item->GetDottedID() : Cy_XString(object ? object->GetName() : "");
        components.push_back({ContentsText(name), object, ContentsText(dotted)});
    }
    dialog.Model().SetComponents(std::move(components));
    dialog.Model().SetDatasets(BindDatasets(request.datasets));
    if (request.createMode)
        dialog.Model().SetCreatePoint(request.container, request.x, request.y);
    dialog.SetPresets(ContentsText(request.componentPath), "", ContentsText(request.dataset), ContentsText(request.column));
    if (dialog.DoModal() != IDOK)
        return nullptr;
    // The root has to be copied here, before the dialog goes out of scope at the end of the
    // function.
    return kept.Keep(dialog.GetRootNode());
}

bool RunInnerBindDialog(Cy_Object* component, Cy_Object* dataset, std::vector<std::pair<Cy_XString, Cy_XString>>& pairs)
{
    CDlgBindInner dialog(GetMainFrame());
    dialog.m_pComponent = component;
    dialog.m_pDataset = dataset;
    if (dialog.DoModal() != IDOK)
        return false;
    // The old pairs are dropped only after OK: a cancelled dialog leaves the caller's list as it
    // was, and an accepted one replaces it instead of adding to it.
    pairs.clear();
    for (const auto& [name, value] : dialog.m_pairs)
        pairs.emplace_back(Cy_XString(name.c_str()), Cy_XString(value.c_str()));
    return true;
}

bool RunContentsEditor(Cy_Object* component, _xmlNode* element, _xmlNode* dataset, _xmlNode*& result)
{
    static KeptElement kept;
    CDlgCtse dialog(GetMainFrame());
    dialog.SetTarget(component, element);
    dialog.SetContentsNode(dataset);
    if (dialog.DoModal() != IDOK)
        return false;
    // A cancelled dialog leaves the result untouched. After OK without a result node it is set to
    // null and the answer is false, so callers should go by the return value.
    result = kept.Keep(dialog.GetResult());
    return result != nullptr;
}

bool RunChartEditor(const formedits::ContentsEditorRequest& request, Cy_XString& formats)
{
    CDlgEditChart dialog(GetMainFrame(), FrameCanvasSites().engine.PlatformGlobal(Cy_XString("")), request.component);
    dialog.SetDesignObject(request.item);
    // The formats go in as a node but come back as text, so the caller has to parse them again.
    // The request's own node is not written to here.
    dialog.SetFormatsText(contents::SaveXmlDocText(request.formats));
    dialog.SetFormatId(ContentsText(request.formatId));
    dialog.SetReadOnly(request.readOnly ? 1 : 0);
    if (dialog.DoModal() != IDOK)
        return false;
    formats = Cy_XString(dialog.GetFormatsText().c_str());
    return true;
}

bool RunEllipticalArcDialog(std::array<int, 5>& values)
{
    CDlgEditEarc dialog(GetMainFrame());
    // The array order is rx, ry, rotation, large arc, sweep: {50, 30, 0, 1, 0} means radii 50 and
    // 30, no rotation, large arc on, sweep off. Both copies must keep to it.
    dialog.m_values = {values[0], values[1], values[2], values[3], values[4]};
    if (dialog.DoModal() != IDOK)
        return false;
    const contents::ArcValues& v = dialog.m_values;
    values = {v.rx, v.ry, v.rotation, v.largeArc, v.sweep};
    return true;
}

bool FrameServicePrompts::EnterFilter(std::string& text)
{
    CDlgEnterFilter dialog(GetMainFrame());
    if (dialog.DoModal() != IDOK)
        return false;
    text = dialog.GetFilter().ToUtf8();
    return true;
}

bool FrameServicePrompts::ChooseDisplayText(_xmlNode* columnInfo, std::string& text)
{
    CDlgBsDispText dialog(GetMainFrame());
    dialog.m_pColumnInfo = columnInfo;
    // The text goes both ways: the present display text is what the dialog is given, and it is
    // overwritten only after OK.
    dialog.m_strDispText = text;
    if (dialog.DoModal() != IDOK)
        return false;
    text = dialog.m_strDispText;
    return true;
}

}  // namespace lumide
