// The form view's template, sites and broadcasts (FormViewAssembly.h).
#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/dialogs/small/CDlgSetDistribute.h"
#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/FormBindingsSite.h"
#include "lumide/assembly/FormCanvasSites.h"
#include "lumide/assembly/HotKeyListAssembly.h"
#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/assembly/FormLayoutStripSite.h"
#include "lumide/assembly/LayoutListAssembly.h"
#include "lumide/formdesigner/view/FormViewLayoutList.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/StylePaneAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/assembly/BookmarkAssembly.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/canvas/ContentsEditors.h"
#include "lumide/formdesigner/menus/FormatToolbar.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewSave.h"
#include "lumide/formdesigner/view/FormViewSaveTree.h"
#include "lumide/assembly/ShellDialogsAssembly.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/frame/open/OpenPorts.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/upgrade/ProjectUpgrade.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/project/pane/PropertyPaneHost.h"
#include "lumide/views/css/view/CCSSView.h"
#include "lumide/views/style/CBarStyleProperty.h"
#include "lumide/assembly/AnimationAssembly.h"
#include "lumide/contents/ui/DlgEditPosition.h"
#include "lumide/assembly/ContentsAssembly.h"
#include "lumide/panes/dataset/CBarDataset.h"
#include "lumide/assembly/TrayInnerDataset.h"
#include "lumide/views/adl/CAdlFrameView.h"
#include "lumide/views/adl/CAdlMenuView.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/formdesigner/bindings/InnerDatasets.h"
#include "lumdesignmodel/project/TiObjectTree.h"
#include "lumide/contents/ui/DlgEditSplitter.h"
#include "lumide/contents/ui/DlgEditTextContents.h"
#include "lumide/contents/ui/gridctse/DlgEditGridCtse.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumide/toolbars/components/CQDCompToolBar.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumide/controls/toolbox/QDCompToolBox.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using lumide::project::CBarProjectModel;

// The dataset contents editor's pane.
constexpr UINT kDatasetContentsPaneId = lumide::datasetpane::kPaneId;

void FormOutputLine(const Cy_XString& line) { lumide::FrameCanvasSites().shell.AddMessage(line); }

Cy_PlatformGlobal* FormEngineOf(const Cy_XString& screen)
{
    return lumide::FrameCanvasSites().engine.PlatformGlobal(screen);
}

// The design form's frame end: the frame's window, status panes and the
// output pane.
class FrameOfDesignForm : public lumide::DesignFormFrameSite {
public:
    // A canvas with its invisible-object pane hears the form's selection of
    // those objects (and the frame after it).
    bool IsInvisiblePaneDialog(HWND window) override
    {
        auto* canvas = dynamic_cast<CQDFormCtrl*>(CWnd::FromHandlePermanent(window));
        return canvas != nullptr && canvas->GetInvisiblePane() != nullptr;
    }
    HWND MainWindow() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
    }
    void SetStatusText(int pane, const std::string& text) override
    {
        if (CMainFrame* frame = GetMainFrame())
            frame->SetStatusPaneText(pane, CString::FromUtf8(text));
    }
    void AddMessage(const std::string& line) override { FormOutputLine(Cy_XString(line.c_str())); }
    // The Distribute dialog, its caption the direction's.
    bool AskDistributeInterval(const char* caption, int& interval) override
    {
        double value = interval;
        CDlgSetDistribute dialog(GetMainFrame());
        dialog.SetInterval(&value);
        dialog.SetHorizontal(std::string(caption != nullptr ? caption : "") == "Horizontal" ? 1 : 0);
        if (dialog.DoModal() != IDOK)
            return false;
        interval = int(value);
        return true;
    }
};

// The design form's resources: the frame's component information and the
// default engine.
class FrameDesignResources : public lumide::DesignResourceSite {
public:
    bool ComponentInfo(const char* className, const char* attribute, std::string& out) override
    {
        CMainFrame* frame = GetMainFrame();
        _xmlNode* info = frame != nullptr && className != nullptr ? frame->FindComponentInfo(Cy_XString(className))
                                                                  : nullptr;
        if (info == nullptr)
            return false;
        xmlChar* value = xmlGetProp(info, reinterpret_cast<const xmlChar*>(attribute));
        out = value != nullptr ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        return true;
    }
    std::optional<Cy_PlatformGlobal*> DefaultGlobal() override { return FormEngineOf(Cy_XString()); }
};

CBarProperty* FormPropertyPane() { return lumide::MainFramePropertyPane(); }

void ShowEngineObject(CFormDesignView* view, Cy_Object* object);

std::string ElementId(_xmlNode* node)
{
    xmlChar* value = node != nullptr ? xmlGetProp(node, reinterpret_cast<const xmlChar*>("id")) : nullptr;
    std::string id = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return id;
}

// The component items below a tree item tied to the design form's objects
// of their dotted ids (a reloaded form made new ones).
void TieComponentItems(CTiTreeCtrl& tree, HTREEITEM parent, const std::string& prefix, CQDPIDFormBase& form)
{
    for (HTREEITEM child = tree.GetChildItem(parent); child != nullptr; child = tree.GetNextSiblingItem(child)) {
        CTiObject* item = tree.GetItemData(child);
        std::string below = prefix;
        if (item != nullptr && item->GetItemType() == int(QD_ITEM_COMPONENT)) {
            const std::string id = ElementId(item->GetNode());
            if (!id.empty()) {
                below = prefix.empty() ? id : prefix + "." + id;
                Cy_Object* object = form.GetObjectByIDList(Cy_XString(below.c_str()));
                if (object != nullptr && object != item->GetObject())
                    item->SetObject(object, int(QD_ITEM_COMPONENT));
                // The form's lookups by object then start at the item.
                if (object != nullptr && form.GetFDLItem() != nullptr)
                    form.GetFDLItem()->NoteObjectItem(object, child);
            }
        }
        TieComponentItems(tree, child, below, form);
    }
}

// The project tree's items of a view's form tied to the objects the view
// made: the project pane loads a form's tree before any view has its
// objects, and the designer's edits go through the items' objects.
void TieFormItems(CFormDesignView* view)
{
    CTiFDLItem* item = view != nullptr ? view->GetFDLItem() : nullptr;
    CQDPIDFormBase* form = view != nullptr ? view->GetDesignForm() : nullptr;
    CTiTreeCtrl* tree = item != nullptr ? item->GetTreeCtrl() : nullptr;
    if (tree != nullptr && form != nullptr && item->GetTreeItem() != nullptr)
        TieComponentItems(*tree, item->GetTreeItem(), std::string(), *form);
}

// The canvas's property pane over the frame's: its pseudo list, its
// initial-value mode, its rows and what it shows.
class FramePropertyPane : public lumide::PropertyPaneSite {
public:
    Cy_XString PseudoState() override
    {
        CBarProperty* pane = FormPropertyPane();
        const int status = pane != nullptr ? pane->GetSelectedStatus() : 1;
        return status == 1 ? Cy_XString() : Cy_CSSObject::GetPseudoString(status);
    }
    bool InitValueMode() override
    {
        CBarProperty* pane = FormPropertyPane();
        return pane != nullptr && pane->GetMode() == lumide::project::kModeInitialValues;
    }
    void RefreshRow(const char* row) override
    {
        if (CBarProperty* pane = FormPropertyPane(); pane != nullptr && row != nullptr)
            (void)pane->RefreshProperty(CString::FromUtf8(row), 1);
    }
    void ShowItem(FormCtrlView* shown, CTiObject* item) override
    {
        CBarProperty* pane = FormPropertyPane();
        auto* view = dynamic_cast<CFormDesignView*>(shown);
        if (pane == nullptr)
            return;
        if (item != nullptr && item->GetObject() != nullptr)
            ShowEngineObject(view, item->GetObject());
        else if (item != nullptr)
            (void)pane->ShowTreeObject(view, item);
        else
            (void)pane->ClearProperties();
    }
    std::optional<int> Ask(const Cy_XString& text, const Cy_XString& caption, UINT type) override
    {
        CBarProperty* pane = FormPropertyPane();
        return ::MessageBoxW(pane != nullptr ? pane->GetSafeHwnd() : nullptr,
                             CString::FromUtf8(text.GetString() ? text.GetString() : "").GetString(),
                             CString::FromUtf8(caption.GetString() ? caption.GetString() : "").GetString(), type);
    }
    void SetRowReadOnly(const char* row, int readOnly) override
    {
        if (CTiPropGridItem* found = RowOf(row))
            found->SetReadOnly(readOnly != 0 ? TRUE : FALSE);
    }
    // The marks of layout values: bold for set, blue for a layout's own.
    void MarkRow(const char* row, int set) override
    {
        if (CTiPropGridItem* found = RowOf(row))
            found->SetItemEdit(set);
    }
    void ColorRow(const char* row, int layoutValue) override
    {
        if (CTiPropGridItem* found = RowOf(row))
            found->SetValueColor(layoutValue != 0 ? 0xFF0000 : 0, layoutValue != 0 ? 1 : 0);
    }
    void ShowRowValue(const char* row, const Cy_XString& value) override
    {
        if (CTiPropGridItem* found = RowOf(row))
            found->SetValue(CString::FromUtf8(value.GetString() ? value.GetString() : ""));
    }
    Cy_XString RowDefault(const char* row) override
    {
        CTiPropGridItem* found = RowOf(row);
        return found != nullptr ? Cy_XString(found->GetDefaultValue().ToUtf8().c_str()) : Cy_XString();
    }

private:
    static CTiPropGridItem* RowOf(const char* row)
    {
        CBarProperty* pane = FormPropertyPane();
        return pane != nullptr && row != nullptr ? pane->FindRowByPath(CString::FromUtf8(row), CString()) : nullptr;
    }
};

// An engine object of a view's form in the property pane: listed in the
// object list and its rows in the grid; null empties the pane.
void ShowEngineObject(CFormDesignView* view, Cy_Object* object)
{
    CBarProperty* pane = FormPropertyPane();
    if (pane == nullptr || view == nullptr)
        return;
    if (object == nullptr) {
        (void)pane->ShowObject(view, nullptr);
        return;
    }
    if (pane->ShowObject(view, object) != 1 || pane->GetLinkedView() != view)
        return;
    (void)pane->GetGrid().ShowProperties(object, true, false, false);
    // The style pane follows what the property pane shows.
    lumide::ShowInFrameStylePane(object);
}

CFormDesignView* FormViewOf(CWnd* window)
{
    return dynamic_cast<CFormDesignView*>(window);
}

// The property pane's neighbours in the IDE: a form view it shows owns
// the edits of its rows (message 3024 to the view, which hands it to its
// canvas), and the pane's lines go to the output pane.
class FormPaneHost : public lumide::project::PropertyPaneHost {
public:
    explicit FormPaneHost(CBarProperty& pane) : m_pane(pane) {}

    // Add Application Property (the grid's verb 100) over a screen.
    bool RunAddApplicationPropertyDialog(CTiObject* screen,
                                         std::vector<std::pair<std::string, std::string>>& pairs) override
    {
        return lumide::RunAddApplicationProperty(screen, &m_pane.GetGrid(), pairs);
    }

    // A contents row of a form view's component: the form's own editor of
    // the component's contents (a Splitter's formats, a Grid's ...) first.
    bool EditComponentContents(CWnd* view, Cy_Object* object, const std::string& property) override
    {
        CFormDesignView* form = FormViewOf(view);
        CQDFormCtrl* canvas = form != nullptr ? form->GetCanvasHost() : nullptr;
        if (canvas == nullptr || object == nullptr)
            return false;
        return canvas->OpenContentsEditor(Cy_XString(object->GetName() ? object->GetName() : ""), object,
                                          Cy_XString(property.c_str())) != 0;
    }
    // A tray popup menu's inner dataset in the contents editor: on OK the
    // tray's items are written into its element as one undo step and the
    // tray's views follow; a cancel changes nothing.
    bool EditViewContents(CWnd*, CTiObject* object) override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        Cy_Object* engine = m_pane.GetGrid().m_pObject;
        TiObjectTree* tree = object != nullptr ? object->GetTree() : nullptr;
        TiTreeItem trayItem = tree != nullptr ? tree->TreeAncestorOfType(object->GetTreeItem(), lumide::project::kItemTray) : nullptr;
        CTiObject* tray = trayItem != nullptr ? tree->TreeItemObject(trayItem) : nullptr;
        std::string property;
        if (model == nullptr || tray == nullptr || !lumide::views::HasInnerDatasetProperty(engine, &property))
            return false;
        struct Port : lumide::formbindings::InnerDatasetPort {
            bool EditContents(Cy_Object* component, _xmlNode* element, _xmlNode* dataset, _xmlNode*& result) override
            {
                confirmed = lumide::RunContentsEditor(component, element, dataset, result);
                return confirmed;
            }
            bool confirmed = false;
        } port;
        if (lumide::views::EditPropertyInnerDataset(engine, property.c_str(), tray, port) != 1 || !port.confirmed)
            return false;
        // Writing the items replaces the popup elements, so their tree
        // items (the one shown here among them) are made again: the pane
        // shows the tray, whose items were written, and the tree selects it.
        auto trayTreeItem = reinterpret_cast<HTREEITEM>(tray->GetTreeItem());
        auto* file = dynamic_cast<CTiFileItem*>(tray->GetADLItem());
        if (file != nullptr &&
            model->WriteCollectionProperty(tray, "items", file->GetUndoItem(), 17)) {
            file->OnUndoPoint();
            model->AddTrayPopupItems(tray->GetNode(), trayTreeItem);
        }
        (void)model->OnObjectChanged(tray, true);
        model->GetTree().SelectItem(trayTreeItem);
        (void)m_pane.ShowProjectObject(tray, true, true);
        return true;
    }
    // A contents row no own editor takes: the text contents editor.
    bool RunTextContentsEditor(std::string& text) override
    {
        CDlgEditTextContents dialog(m_pane.GetSafeHwnd() ? m_pane.GetTopLevelParent() : nullptr);
        dialog.SetContentsText(text);
        if (dialog.DoModal() != IDOK)
            return false;
        text = dialog.GetContentsText();
        return true;
    }

    HWND GetEditTarget(CTiObject* object, bool& projectSide) override
    {
        projectSide = false;
        // The application's frame and menu views take their objects' edits
        // as project objects.
        CWnd* linked = m_pane.GetLinkedView();
        if ((dynamic_cast<CAdlFrameView*>(linked) != nullptr || dynamic_cast<CAdlMenuView*>(linked) != nullptr) &&
            linked->GetSafeHwnd() != nullptr) {
            projectSide = true;
            return linked->GetSafeHwnd();
        }
        // What the explorer shows (an application's frame, a global
        // dataset, a screen ...) while no form view is linked is the
        // project pane's to write into its file.
        CFormDesignView* view = FormViewOf(m_pane.GetLinkedView());
        CMainFrame* frame = GetMainFrame();
        CBarProject* explorer = frame != nullptr ? lumide::FrameProjectPane(*frame) : nullptr;
        projectSide = view == nullptr && object != nullptr && object == m_pane.GetShownProjectObject() &&
                      explorer != nullptr && explorer->GetSafeHwnd() != nullptr;
        if (projectSide)
            return explorer->GetSafeHwnd();
        if (view == nullptr || view->GetSafeHwnd() == nullptr)
            return nullptr;
        return view->GetSafeHwnd();
    }
    lumide::project::PropertyViewKind GetViewKind(CWnd* view) override
    {
        if (dynamic_cast<CCSSView*>(view) != nullptr)
            return lumide::project::PropertyViewKind::kCss;
        return FormViewOf(view) != nullptr ? lumide::project::PropertyViewKind::kFormDesign
                                           : lumide::project::PropertyViewKind::kOther;
    }
    // A CSS view's selectors part by part, each with its rule, and the
    // object its selected item designates in the preview.
    std::vector<lumide::project::CssSelectorPart> GetCssSelectorParts(CWnd* window) override
    {
        std::vector<lumide::project::CssSelectorPart> parts;
        auto* view = dynamic_cast<CCSSView*>(window);
        const cssLoader* sheet = view != nullptr ? &view->GetSheet() : nullptr;
        for (int i = 0; sheet != nullptr && i < sheet->GetCount(); ++i) {
            cssObject* rule = sheet->GetCssObject(i);
            for (int s = 0; s < rule->GetSelectorCount(); ++s) {
                const cssSelector* chain = rule->GetSelector(s);
                for (int p = 0; p < chain->GetCount(); ++p) {
                    const selector part = chain->Get(p);
                    parts.push_back({part.text.ToUtf8(), part.kind, reinterpret_cast<Cy_Object*>(rule)});
                }
            }
        }
        return parts;
    }
    Cy_Object* GetCurrentCssStyle(CWnd* window) override
    {
        auto* view = dynamic_cast<CCSSView*>(window);
        return view != nullptr ? view->GetItemObject() : nullptr;
    }
    // A rule picked in the pane's object list selects its item in the view.
    bool SelectObjectInView(CWnd* window, Cy_Object* object) override
    {
        auto* view = dynamic_cast<CCSSView*>(window);
        if (view == nullptr)
            return true;
        lumide::css::CssTreeItem* item =
            view->GetSelectorTree().FindRuleItem(reinterpret_cast<const cssObject*>(object));
        if (item == nullptr)
            return false;
        view->SelectItem(item);
        return true;
    }
    bool IsMultipleSelection() override
    {
        CFormDesignView* view = FormViewOf(m_pane.GetLinkedView());
        CQDPIDFormBase* form = view != nullptr ? view->GetDesignForm() : nullptr;
        if (form == nullptr)
            return false;
        const CTiObjectList& visual = form->GetSelectedItems();
        const CTiObjectList& invisible = form->GetSelectedInvItems();
        const int count = (visual.Get() ? visual.Get()->GetCount() : 0) +
                          (invisible.Get() ? invisible.Get()->GetCount() : 0);
        return count > 1;
    }
    Cy_FormBase* GetDesignForm(CWnd* window) override
    {
        CFormDesignView* view = FormViewOf(window);
        CQDPIDFormBase* form = view != nullptr ? view->GetDesignForm() : nullptr;
        return form != nullptr ? dynamic_cast<Cy_FormBase*>(form->GetFormInstance()) : nullptr;
    }
    // An object is listed under the tag its form writes it with: the id
    // the type definition of the form's engine gives its class.
    std::string GetObjectTagName(Cy_Object* object) override
    {
        CFormDesignView* view = FormViewOf(m_pane.GetLinkedView());
        CQDPIDFormBase* form = view != nullptr ? view->GetDesignForm() : nullptr;
        if (form == nullptr)
            return PropertyPaneHost::GetObjectTagName(object);
        return CBasicCompList(form->GetPlatformGlobal()).GetObjectTagName(object).GetString();
    }
    void WriteOutput(const std::string& line) override { FormOutputLine(Cy_XString(line.c_str())); }
    void ShowInStylePane(Cy_Object* object) override { lumide::ShowInFrameStylePane(object); }
    bool EditEffect(CTiPropGridItem* row) override { return lumide::RunFrameEffectEditor(row); }
    bool RefusesEdits() override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        return model != nullptr && model->RefusesEdits();
    }
    // The initial-value, event and bind buttons of the pane's bar: for a
    // visual object of the active view's form.
    bool IsDesignObjectVisual() override
    {
        CMainFrame* frame = GetMainFrame();
        CFormDesignView* view = FormViewOf(m_pane.GetLinkedView());
        if (frame == nullptr || view == nullptr || frame->m_viewManager.GetActiveView() != view)
            return false;
        Cy_Object* object = m_pane.GetGrid().m_pObject;
        return object != nullptr &&
               (IsVisibleObject(object) == 1 || object->IsInstanceOf(Cy_VisualObject::_TypeCode()) != 0);
    }

private:
    CBarProperty& m_pane;
};

// The frame's property pane with its host.
class AssembledPropertyPane : public CBarProperty {
public:
    AssembledPropertyPane() : CBarProperty(nullptr), m_host(*this) { SetHost(&m_host); }
    ~AssembledPropertyPane() override { SetHost(nullptr); }

private:
    FormPaneHost m_host;
};

// The view's frame end: the insert-mode pane, the lock while a dataset's
// source is edited, and opening a file of the project.
class FrameOfFormView : public lumide::FormFrameSite {
public:
    void UpdateInsertModePane(HWND window) override
    {
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr)
            return;
        auto* editor = dynamic_cast<CLumcodeedit*>(CWnd::FromHandlePermanent(window));
        frame->SetInsertMode(editor != nullptr, editor != nullptr && ::GetKeyState(VK_INSERT) & 1,
                             editor != nullptr && editor->GetReadOnly());
    }
    bool SwallowKey(MSG* message) override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr && message != nullptr &&
               frame->FilterInputWhileDatasetEditing(message->hwnd, message->message) == 1;
    }
    void OpenFile(const Cy_XString& path) override
    {
        if (CMainFrame* frame = GetMainFrame(); frame != nullptr && path.GetLength() > 0)
            (void)frame->OpenFile(path, nullptr);
    }
};

// The component tools: the project's component list in its order
// (21001 + i the i-th), the frame's toolbox and its Objects bar.
class FrameComponentTools : public lumide::ComponentToolsSite {
public:
    std::vector<Cy_XString> ComponentClasses() override
    {
        std::vector<Cy_XString> classes;
        CMainFrame* frame = GetMainFrame();
        lumide::ShellProjectPort* project = frame != nullptr ? frame->GetProjectPort() : nullptr;
        const CBasicCompList* list = project != nullptr ? project->GetComponentList() : nullptr;
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
            const _BASIC_COMP_INFO_* record = list->Items(i);
            classes.push_back(record != nullptr ? record->id : Cy_XString());
        }
        return classes;
    }
    CXTPTaskPanel* Toolbox() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetComponentToolBox() : nullptr;
    }
    CXTPControl* ToolByCaption(const CString& caption) override
    {
        CQDCompToolBar* bar = ObjectsBar();
        CXTPControls* controls = bar != nullptr ? bar->GetControls() : nullptr;
        for (int i = 0; controls != nullptr && i < controls->GetCount(); ++i)
            if (CXTPControl* control = controls->GetAt(i); control != nullptr && control->GetCaption() == caption)
                return control;
        return nullptr;
    }
    // Without a frame the bar counts as hidden, and showing it does nothing.
    bool IsToolbarShown() override
    {
        CQDCompToolBar* bar = ObjectsBar();
        return bar != nullptr && bar->IsVisible();
    }
    void ShowToolbar(bool show) override
    {
        if (CQDCompToolBar* bar = ObjectsBar())
            bar->SetVisible(show ? TRUE : FALSE);
    }

private:
    static CQDCompToolBar* ObjectsBar()
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetObjectsBar() : nullptr;
    }
};

// The property pane: its read-only bit, emptied, showing a view's design
// form or an object of it, a row of the object it shows read again.
class FramePropertyPanes : public lumide::FormPanesSite {
public:
    // The frame's dataset pane hears the views' pages and files.
    CBarDataset* DatasetPane() override { return lumide::MainFrameDatasetPane(); }
    void SetPaneReadOnly(lumide::FormViewPane pane, bool readOnly) override
    {
        if (CBarProperty* properties = pane == lumide::FormViewPane::kProperty ? FormPropertyPane() : nullptr)
            (void)properties->ModifyStatus(readOnly ? 0x100 : 0, readOnly ? 0 : 0x100);
        CBarStyleProperty* style = pane == lumide::FormViewPane::kStyleProperty ? lumide::FrameStylePane() : nullptr;
        if (style != nullptr)
            style->SetStatusBit100(readOnly ? 1 : 0);
    }
    void ClearProperties() override
    {
        if (CBarProperty* properties = FormPropertyPane())
            (void)properties->ClearProperties();
    }
    void ShowFormProperties(CFormDesignView* view) override
    {
        CBarProperty* properties = FormPropertyPane();
        CQDPIDFormBase* form = view != nullptr ? view->GetDesignForm() : nullptr;
        if (properties != nullptr && form != nullptr)
            (void)properties->ShowObject(view, form->GetFormInstance());
    }
    void ShowTreeObject(CFormDesignView* view, Cy_Object* object) override { ShowEngineObject(view, object); }
    void RefreshPropertyRow(CTiObject* object, const char* name) override
    {
        CBarProperty* pane = FormPropertyPane();
        if (pane == nullptr || name == nullptr || object == nullptr)
            return;
        CTiPropGrid& grid = pane->GetGrid();
        if (grid.m_pTiObject == object || (object->GetObject() != nullptr && grid.m_pObject == object->GetObject()))
            (void)pane->RefreshProperty(CString::FromUtf8(name), 1);
    }
};

// The project: its read-only state and type definition, the tree's texts
// and the items of an open form's objects.
class ProjectFormTree : public lumide::FormTreeSite {
public:
    bool IsProjectReadOnly() override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        return model != nullptr && model->IsProjectReadOnly();
    }
    _xmlNode* TypeDefinitionRoot() override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        CTiTypedefItem* typedefItem = model != nullptr ? model->GetTypedefItem() : nullptr;
        Cy_XmlDoc* document = typedefItem != nullptr ? typedefItem->GetDocument() : nullptr;
        return document != nullptr ? xmlDocGetRootElement(document->GetDocument()) : nullptr;
    }
    void SetTreeItemText(HTREEITEM item, const CString& text) override
    {
        if (CBarProjectModel* model = lumide::FrameProjectModel(); model != nullptr && item != nullptr)
            (void)model->GetTree().SetItemText(item, text.ToUtf8().c_str());
    }
    void RefreshFormItem(CTiFDLItem* item) override
    {
        for (CFormDesignView* view : CFormDesignView::OpenViews())
            if (view->GetFDLItem() == item)
                TieFormItems(view);
    }
    // The project tree's item of an object of an open form view.
    std::optional<HTREEITEM> TreeItemOfObject(Cy_Object* object) override
    {
        for (CFormDesignView* view : CFormDesignView::OpenViews()) {
            CTiFDLItem* item = view->GetFDLItem();
            if (CTiObject* found = item != nullptr && object != nullptr ? item->FindObjectItem(object) : nullptr)
                return found->GetTreeItem();
        }
        return nullptr;
    }
};

// The project pane: its window and what is inside it, its commands, the
// launch toolbar's choice and the quick view, and source control's notice
// of an edit.
class FrameScriptPage : public lumide::ScriptPageSite {
public:
    bool IsRuntimeSelected() override
    {
        CMainFrame* frame = GetMainFrame();
        CQDLaunchToolbar* launch = frame != nullptr ? frame->GetLaunchToolbar() : nullptr;
        return launch == nullptr || launch->IsRuntimeSelected() != FALSE;
    }
    CBarBookmark* BookmarkPane() override { return lumide::ProcessBookmarkPane(); }
    lumide::ScriptBreakpoints* BreakpointPane() override { return lumide::FrameBreakpointPane(); }
    int QuickView(CFormDesignView* view, int debug, int askVariables) override
    {
        return lumide::RunFormQuickView(view, debug, askVariables);
    }
    bool IsProjectPaneWindow(HWND window) override
    {
        CBarProject* pane = ProjectPane();
        const HWND own = pane != nullptr ? pane->GetSafeHwnd() : nullptr;
        return own != nullptr && window != nullptr && (window == own || ::IsChild(own, window));
    }
    BOOL ProjectPaneCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        CBarProject* pane = ProjectPane();
        return pane != nullptr && static_cast<CCmdTarget*>(pane)->OnCmdMsg(id, code, extra, info);
    }
    // A script edit tells the source-control adaptor that the selected
    // item's file is being edited, once per file.
    bool IsSourceControlOn() override { return lumide::IsSourceControlActive(); }
    void RefreshSourceControlItem() override { lumide::PrepareSourceControlEdit(); }

private:
    static CBarProject* ProjectPane()
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? lumide::FrameProjectPane(*frame) : nullptr;
    }
};

// The save's end: components through the project's services and the
// engines, the view's frame activated, the property pane showing its
// linked form view's form again, and Save As's tree steps over the
// project pane's model.
class AssembledFormSave : public lumide::formview::SaveAsTreeSteps {
public:
    AssembledFormSave() : SaveAsTreeSteps([] { return lumide::FrameProjectModel(); }) {}

    // A component's module ("Base::panel.jfdl") through the project's
    // services.
    bool ResolveModule(const Cy_XString& module, Cy_XString& path) override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        return model != nullptr && module.GetLength() > 0 &&
               model->ResolveServiceUrl(module.GetString(), &path, nullptr) == 1;
    }
    // A saved form that is a component of the type definition: the
    // design-time engine builds its class again from the file.
    void ReloadComponent(const Cy_XString& id) override
    {
        if (CMainFrame* frame = GetMainFrame(); frame != nullptr && id.GetLength() > 0)
            (void)frame->GetPlatformGlobalTools().ModifyComponent(id.GetString(), nullptr);
    }
    void ActivateFrame(CFormDesignView* view) override
    {
        CMainFrame* frame = GetMainFrame();
        CFrameWnd* owner = view != nullptr ? view->GetParentFrame() : nullptr;
        if (frame != nullptr && owner != nullptr && owner != frame)
            frame->MDIActivate(owner);
    }
    // The form's Save As dialog over the project's form services.
    bool AskSaveAs(CString& path, CString& group) override { return lumide::RunFormSaveAs(path, group); }
    void RefreshProperties() override
    {
        CBarProperty* pane = FormPropertyPane();
        CFormDesignView* view = pane != nullptr ? FormViewOf(pane->GetLinkedView()) : nullptr;
        if (view != nullptr)
            view->GetPanesSite().ShowFormProperties(view);
    }
};

// The format toolbar's end: the property pane's pseudo state and rows.
class PropertyPaneFormat : public lumide::FormatSite {
public:
    int Pseudo() override
    {
        CBarProperty* pane = FormPropertyPane();
        return pane != nullptr ? pane->GetSelectedStatus() : 1;
    }
    void RefreshPropertyRow(const char* name) override
    {
        if (CBarProperty* pane = FormPropertyPane(); pane != nullptr && name != nullptr)
            (void)pane->RefreshProperty(CString::FromUtf8(name), 1);
    }
    void RefreshStylePane() override
    {
        if (CBarStyleProperty* style = lumide::FrameStylePane())
            style->RefreshObject();
    }
    void RefreshAllRows() override
    {
        if (CBarProperty* pane = FormPropertyPane(); pane != nullptr && pane->GetGrid().m_pObject != nullptr)
            (void)pane->GetGrid().ResetValues(false, false);
    }
    // The position editor over the object's engine object; the toolbar
    // writes the change list with undo.
    bool EditPosition(CTiObject* object, std::vector<std::pair<Cy_XString, Cy_XString>>& values) override
    {
        CDlgEditPosition dialog(object != nullptr ? object->GetObject() : nullptr);
        if (dialog.DoModal() != IDOK)
            return false;
        values = dialog.ChangeList();
        return true;
    }
};

// The canvas of the open form view whose form holds a project item.
CQDFormCtrl* CanvasHolding(CTiObject* item)
{
    if (item == nullptr)
        return nullptr;
    for (CFormDesignView* view : CFormDesignView::OpenViews()) {
        CTiFDLItem* form = view->GetFDLItem();
        if (form == nullptr)
            continue;
        if (static_cast<CTiObject*>(form) == item ||
            (item->GetObject() != nullptr && form->FindObjectItem(item->GetObject()) == item))
            return view->GetCanvasHost();
    }
    return nullptr;
}

// What the grid contents editor needs of the frame: the default
// design-time engine and whether the open project has an application.
class FrameGridCtseSite : public lumide::contents::GridCtseEditorSite {
public:
    Cy_PlatformGlobal* DesignEngine() override
    {
        return lumide::FrameCanvasSites().engine.PlatformGlobal(Cy_XString(""));
    }
    bool HasProjectApplication() override { return lumide::FrameCanvasSites().project.CurrentApplication() != nullptr; }
};

// The contents editors' end where the IDE has them: the grid and splitter
// contents editors over the main frame, the property pane's setter and
// items button, the dataset contents pane, the frame's file opening and
// the chart contents editor (ContentsAssembly.h). The inner-dataset
// editor keeps the canvas's own road; the project pane's SQL editors keep
// the answers of none, so they answer as cancelled.
class FrameContentsEditors : public lumide::ContentsEditorSite {
public:
    bool EditGrid(const lumide::formedits::ContentsEditorRequest& request, Cy_XString& formats) override
    {
        FrameGridCtseSite site;
        CDlgEditGridCtse dialog(GetMainFrame(), site);
        Cy_XString path;
        CTiObject* form = request.item != nullptr ? request.item->GetFDLItem() : nullptr;
        if (auto* file = dynamic_cast<CTiFileItem*>(form); file != nullptr && file->GetFile() != nullptr)
            path = file->GetFile()->GetFileFullPath();
        dialog.TakeRequest(request, path);
        if (dialog.DoModal() != IDOK)
            return false;
        formats = Cy_XString(dialog.GetContents().c_str());
        return true;
    }
    // The splitter's items load against its engine object with the default
    // design-time engine's item class.
    bool EditSplitter(const lumide::formedits::ContentsEditorRequest& request, Cy_XString& formats) override
    {
        CDlgEditSplitter dialog(GetMainFrame(), lumide::FrameCanvasSites().engine.PlatformGlobal(Cy_XString("")),
                                request.component);
        dialog.SetDesignObject(request.item);
        (void)dialog.LoadContents(request.formats);
        dialog.SetFormatId(request.formatId.GetString() ? request.formatId.GetString() : "");
        dialog.SetReadOnly(request.readOnly ? 1 : 0);
        if (dialog.DoModal() != IDOK)
            return false;
        formats = Cy_XString(dialog.GetContentsText().c_str());
        return true;
    }
    bool EditChart(const lumide::formedits::ContentsEditorRequest& request, Cy_XString& formats) override
    {
        return lumide::RunChartEditor(request, formats);
    }
    // Written into the pending undo group of the canvas whose form holds
    // the item, then an undo point: one step, as a row edit is.
    bool SetProperty(CTiObject* item, const char* property, const Cy_XString& value) override
    {
        CQDFormCtrl* canvas = CanvasHolding(item);
        if (canvas == nullptr || property == nullptr)
            return false;
        const int result = item->SetProperty(property, Cy_Variant(value), canvas->GetPendingUndo(), 1, nullptr, nullptr);
        if (result < 0) {
            if (result == -5)
                FormOutputLine(Cy_XString((std::string("'") + property + "' is not exist.").c_str()));
            return false;
        }
        (void)canvas->SendMessage(QDFORM_MSG_UNDOPOINT);
        return true;
    }
    bool IsShownInPropertyPane(Cy_Object* object) override
    {
        CBarProperty* pane = FormPropertyPane();
        return pane != nullptr && object != nullptr && pane->GetGrid().m_pObject == object;
    }
    void PressItemsButton() override
    {
        CBarProperty* pane = FormPropertyPane();
        CTiPropGridItem* row = pane != nullptr ? pane->FindRowByPath(CString(u"items"), CString()) : nullptr;
        CXTPPropertyGridInplaceButtons* buttons = row != nullptr ? row->GetInplaceButtons() : nullptr;
        if (CXTPPropertyGridInplaceButton* button = buttons != nullptr ? buttons->Find(100) : nullptr)
            row->OnInplaceButtonDown(button);
    }
    void ShowDatasetItem(Cy_Object* dataset) override { lumide::ShowDatasetInContentsPane(dataset); }
    void ShowDatasetContentsPane() override
    {
        if (CMainFrame* frame = GetMainFrame())
            frame->m_paneManager.OnShowPane(kDatasetContentsPaneId);
    }
    bool IsDatasetContentsFocused() override
    {
        CMainFrame* frame = GetMainFrame();
        CWnd* pane = frame != nullptr ? frame->m_paneManager.GetPaneWindow(kDatasetContentsPaneId) : nullptr;
        const HWND own = pane != nullptr ? pane->GetSafeHwnd() : nullptr;
        const HWND focus = ::GetFocus();
        return own != nullptr && focus != nullptr && (focus == own || ::IsChild(own, focus));
    }
    void OpenFile(const Cy_XString& path) override
    {
        if (CMainFrame* frame = GetMainFrame(); frame != nullptr && path.GetLength() > 0)
            (void)frame->OpenFile(CString::FromUtf8(path.GetString()));
    }
};

// The form views the templates make, each over the assembly's sites. The
// record only makes them: what it makes is of CFormDesignView's own class.
CObject* MakeAssembledFormView()
{
    static AssembledFormSave save;
    static lumide::FrameLayoutStrip strip;
    static PropertyPaneFormat format;
    static lumide::FrameBinding binding;
    static FrameContentsEditors contents;
    static FrameOfFormView frame;
    static FramePropertyPanes panes;
    static FrameComponentTools tools;
    static ProjectFormTree tree;
    static FrameScriptPage script;
    static FrameOfDesignForm designFrame;
    static FrameDesignResources designResources;
    static FramePropertyPane pane;
    static const lumide::CanvasSites& frameSites = lumide::FrameCanvasSites();
    static const lumide::CanvasSites canvas{frameSites.shell, frameSites.images, frameSites.engine,
                                            frameSites.project, pane};
    const lumide::DesignFormSites designForm{designFrame, designResources};
    auto* view = new CFormDesignView(lumide::FormViewSites{save, strip, format, binding, contents,
                                                           lumide::AssembledScriptHost(), frame, tools, panes, tree,
                                                           script, designForm, canvas});
    // Add Sub Layout keeps the view's own popup; Sub Layout List runs the
    // sub layout list dialog over the container being edited.
    view->SetSubLayoutDialogs({}, [view](CTiObject* container) { return lumide::RunSubLayoutList(view, container); });
    return view;
}
CRuntimeClass* FormViewClass() { return LUM_RUNTIME_CLASS(CFormDesignView); }
CRuntimeClass g_assembledFormView = {"CFormDesignView", static_cast<int>(sizeof(CFormDesignView)), 0xFFFF,
                                     &MakeAssembledFormView, &FormViewClass, nullptr};

// The broadcasts over the open form views, oldest first.
class OpenFormViews : public lumide::FormViewsSite {
public:
    void ApplyApplicationToForms(Cy_ApplicationObject* application) override
    {
        CTiObject* active = lumide::FrameCanvasSites().project.CurrentApplication();
        for (CFormDesignView* view : Views()) {
            CQDFormCtrl* canvas = view->GetCanvasHost();
            if (canvas == nullptr)
                continue;
            CTiObject* current = canvas->GetADLItem();
            if (application != nullptr && current != nullptr && current->GetObject() == application)
                (void)canvas->ApplyStyles(1);
            else
                (void)canvas->SetApplication(active);
        }
    }
    void ReapplyStylesOfFile(const CString& path) override
    {
        for (CFormDesignView* view : Views())
            if (UsesStyleSheet(*view, path))
                (void)view->GetCanvasHost()->ApplyStyles(1);
    }
    void ReloadViewsOfScreen(const Cy_XString& key, const Cy_XString& screen) override
    {
        for (CFormDesignView* view : Views()) {
            CQDFormCtrl* canvas = view->GetCanvasHost();
            if (canvas == nullptr || canvas->GetDesignForm() == nullptr)
                continue;
            const Cy_XString shownScreen = ShownScreenId(*view);
            const Cy_XString shownKey = EngineKeyOfScreen(shownScreen);
            const bool all = key.GetLength() == 0;
            const bool sameKey = std::strcmp(key.GetString(), shownKey.GetString()) == 0;
            const bool sameScreen = view->IsNonDefaultLayoutShown() && screen.GetLength() > 0 &&
                                    std::strcmp(screen.GetString(), shownScreen.GetString()) == 0;
            if (all || sameKey || sameScreen) {
                (void)canvas->ApplyTheme(shownKey, 0);
                (void)canvas->ApplyStyles(1);
            }
        }
    }
    bool RefreshViewsForComponents(const std::vector<Cy_XString>& components) override
    {
        if (components.empty())
            return false;
        std::set<std::string> changed;
        for (const Cy_XString& name : components)
            changed.insert(name.GetString());
        bool any = false;
        // Reopening closes a view: the walk goes over a copy.
        const std::vector<CFormDesignView*> views = Views();
        for (CFormDesignView* view : views) {
            if (!IsOpen(view))
                continue;
            _xmlNode* form = CFormDesignView::FormElementOf(FormDocument(*view));
            if (form == nullptr)
                continue;
            if (UsesAnyClass(form, changed)) {
                view->ReloadDesign();
                any = true;
                continue;
            }
            xmlChar* inherited = xmlGetProp(form, reinterpret_cast<const xmlChar*>("inheritanceid"));
            const bool reopen = inherited != nullptr && changed.count(reinterpret_cast<const char*>(inherited)) != 0;
            xmlFree(inherited);
            if (reopen) {
                Reopen(*view);
                any = true;
            }
        }
        if (any)
            if (CMainFrame* frame = GetMainFrame())
                (void)frame->ApplyApplicationTheme();
        return any;
    }
    void ResetFormTools() override
    {
        for (CFormDesignView* view : Views()) {
            view->SetToolboxCommand(CQDFormCtrl::kPointerTool);
            if (CQDPIDFormBase* form = view->GetDesignForm())
                form->ResetInputState();
        }
    }
    void ApplyOptionsToForms() override
    {
        for (CFormDesignView* view : Views())
            view->ApplyLayoutTabPosition();
    }
    void SyncInvisibleObjectPanes(CObject* given, bool closeOthers) override
    {
        // A new view (the frame tells it so): its form's tree items tied
        // to the objects it made.
        if (closeOthers) {
            auto* opened = dynamic_cast<CFormDesignView*>(given);
            TieFormItems(opened);
        }
        for (CFormDesignView* view : Views()) {
            CQDFormCtrl* canvas = view->GetCanvasHost();
            if (canvas == nullptr || canvas->GetSafeHwnd() == nullptr)
                continue;
            const bool self = static_cast<CObject*>(static_cast<CQDView*>(view)) == given;
            if (closeOthers) {
                if (!self && canvas->IsInvisiblePaneFloating())
                    canvas->CloseInvisiblePane();
            } else if (self) {
                if (!canvas->IsInvisiblePaneFloating() && canvas->IsInvisiblePaneClosed()) {
                    canvas->ShowInvisiblePane();
                    if (CXTPDockingPane* pane = canvas->GetPaneManager().FindPane(QDFORMCTRL_INVISIBLEPANE))
                        if (CWnd* child = pane->GetChild())
                            child->SetFocus();
                }
            } else if (canvas->IsInvisiblePaneFloating() && !canvas->IsInvisiblePaneClosed()) {
                canvas->GetPaneManager().HidePane(QDFORMCTRL_INVISIBLEPANE);
            }
        }
    }

private:
    static const std::vector<CFormDesignView*>& Views() { return CFormDesignView::OpenViews(); }
    static bool IsOpen(CFormDesignView* view)
    {
        const auto& open = Views();
        return std::find(open.begin(), open.end(), view) != open.end();
    }
    static Cy_XmlDoc* FormDocument(CFormDesignView& view)
    {
        CQDFormCtrl* canvas = view.GetCanvasHost();
        if (canvas != nullptr && canvas->GetFormDoc() != nullptr)
            return canvas->GetFormDoc();
        CTiFDLItem* item = view.GetFDLItem();
        return item != nullptr ? item->GetDocument() : nullptr;
    }
    static std::string Attribute(_xmlNode* node, const char* name)
    {
        xmlChar* value = node != nullptr ? xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)) : nullptr;
        std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        return text;
    }
    // Paths compared lexically normal and without case.
    static bool SamePath(const std::string& left, const std::string& right)
    {
        const std::string a = std::filesystem::path(left).lexically_normal().string();
        const std::string b = std::filesystem::path(right).lexically_normal().string();
        return CString::FromUtf8(a).CompareNoCase(CString::FromUtf8(b)) == 0;
    }
    // The form's first "Style" whose url resolves decides.
    static bool UsesStyleSheet(CFormDesignView& view, const CString& path)
    {
        _xmlNode* form = CFormDesignView::FormElementOf(FormDocument(view));
        if (form == nullptr || view.GetCanvasHost() == nullptr)
            return false;
        CTiFDLItem* item = view.GetFDLItem();
        const std::string base = item != nullptr && item->GetFile() != nullptr
                                     ? std::string(item->GetFile()->GetFileFullPath().GetString())
                                     : std::string();
        for (_xmlNode* child = form->children; child != nullptr; child = child->next) {
            if (child->type != XML_ELEMENT_NODE || xmlStrcasecmp(child->name, BAD_CAST "Style") != 0)
                continue;
            const std::string url = Attribute(child, "url");
            if (url.empty())
                continue;
            CBarProjectModel* model = lumide::FrameProjectModel();
            Cy_XString resolved;
            if (model == nullptr || model->ResolveServiceUrl(url.c_str(), &resolved, base.c_str()) != 1)
                continue;
            if (SamePath(resolved.GetString(), path.ToUtf8()))
                return true;
        }
        return false;
    }
    static bool UsesAnyClass(_xmlNode* node, const std::set<std::string>& classes)
    {
        for (_xmlNode* child = node->children; child != nullptr; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            if (classes.count(reinterpret_cast<const char*>(child->name)) != 0 || UsesAnyClass(child, classes))
                return true;
        }
        return false;
    }
    // The screen id of the layout the view shows (the sub layout edited,
    // else the form's first layout): its first comma-separated id.
    static Cy_XString ShownScreenId(CFormDesignView& view)
    {
        _xmlNode* layout = view.GetLayoutBar().GetShownLayout();
        if (layout == nullptr)
            layout = view.GetLayoutBar().GetDefaultLayout();
        std::string screens = Attribute(layout, "screenid");
        screens = screens.substr(0, screens.find(','));
        return Cy_XString(screens.c_str());
    }
    // The key of the engine serving a screen: the screen's theme in the
    // active application's screen list, else the application's; empty when
    // no engine serves it.
    static Cy_XString EngineKeyOfScreen(const Cy_XString& screen)
    {
        CMainFrame* frame = GetMainFrame();
        lumide::ShellProjectPort* project = frame != nullptr ? frame->GetProjectPort() : nullptr;
        _xmlNode* application = project != nullptr ? project->GetActiveApplicationElement() : nullptr;
        if (application == nullptr || screen.GetLength() == 0)
            return Cy_XString();
        std::string key = Attribute(application, "themeid");
        for (_xmlNode* info = application->children; info != nullptr; info = info->next) {
            if (info->type != XML_ELEMENT_NODE || xmlStrcmp(info->name, BAD_CAST "ScreenInfo") != 0)
                continue;
            for (_xmlNode* entry = info->children; entry != nullptr; entry = entry->next)
                if (entry->type == XML_ELEMENT_NODE && Attribute(entry, "name") == screen.GetString()) {
                    const std::string theme = Attribute(entry, "themeid");
                    if (!theme.empty())
                        key = theme;
                }
        }
        if (frame->GetPlatformGlobalTools().GetPlatformGlobal(Cy_XString(key.c_str()), 0) == nullptr)
            return Cy_XString();
        return Cy_XString(key.c_str());
    }
    static void Reopen(CFormDesignView& view)
    {
        CMainFrame* frame = GetMainFrame();
        const CString path = view.GetFilePath();
        HTREEITEM item = view.GetTreeItem();
        if (CFrameWnd* owner = view.GetParentFrame())
            owner->DestroyWindow();
        if (frame != nullptr)
            (void)frame->OpenFormView(Cy_XString(path.ToUtf8().c_str()), item, 0);
    }
};

OpenFormViews g_formViews;

}  // namespace

namespace lumide {

FormViewsSite& FormDesignViewsSite()
{
    return g_formViews;
}

void InstallFormViews()
{
    SetTemplateViewClass(129, &g_assembledFormView);
    CFormDesignView::GetListDialogs().layoutList = [](CTiFDLItem* item) {
        return lumide::RunLayoutList(lumide::formview::LinkedFormDesignView(item), item);
    };
    CFormDesignView::GetListDialogs().hotKeyList = [](CTiFDLItem* item) { return lumide::RunHotKeyList(item); };
    RegisterPaneFactory(project::kPropertyPaneId,
                        [](const PaneInfo&) { return std::make_unique<AssembledPropertyPane>(); });
    InstallStylePane();
}

void RemoveFormViews()
{
    SetTemplateViewClass(129, nullptr);
    CFormDesignView::GetListDialogs().layoutList = nullptr;
    CFormDesignView::GetListDialogs().hotKeyList = nullptr;
    RemovePaneFactory(project::kPropertyPaneId);
    RemoveStylePane();
}

}  // namespace lumide
