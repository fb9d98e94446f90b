// The form view's template, sites and broadcasts (FormViewAssembly.h).
#include "lumide/assembly/FormViewAssembly.h"

#include "lumdesignkit/project/CTiADLItem.h"
#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumdesignkit/project/CTiFile.h"
#include "lumdesignkit/project/CTiTypedefItem.h"
#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/frame/open/OpenPorts.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/toolbars/components/CQDCompToolBar.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using lumide::project::CBarProjectModel;

CBarProjectModel* FormProjectModel()
{
    CMainFrame* frame = GetMainFrame();
    CBarProject* pane = frame != nullptr ? lumide::FrameProjectPane(*frame) : nullptr;
    return pane != nullptr ? &pane->GetModel() : nullptr;
}

void FormOutputLine(const Cy_XString& line)
{
    if (CMainFrame* frame = GetMainFrame(); frame != nullptr && frame->GetOpenPort() != nullptr)
        frame->GetOpenPort()->AddOutputLine(CString::FromUtf8(line.GetString() ? line.GetString() : ""));
}

Cy_PlatformGlobal* FormEngineOf(const Cy_XString& screen)
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? frame->GetPlatformGlobalTools().GetPlatformGlobal(screen, 1) : nullptr;
}

// The canvas's end: the frame's commands, accelerators, bars, status
// panes, icons and engines, the project pane's services and application.
void FillCanvasSite(FormCtrlSite& site)
{
    site.routeCommand = [](UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) -> BOOL {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr && static_cast<CCmdTarget*>(frame)->OnCmdMsg(id, code, extra, info);
    };
    site.accelerators = []() -> HACCEL {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetDefaultAccelerator() : nullptr;
    };
    site.commandBars = []() -> CXTPCommandBars* {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetCommandBars() : nullptr;
    };
    site.setStatusText = [](int pane, const Cy_XString& text) {
        if (CMainFrame* frame = GetMainFrame())
            frame->SetStatusPaneText(pane, CString::FromUtf8(text.GetString() ? text.GetString() : ""));
    };
    site.imageIndexOfClass = [](const char* className) {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr && className != nullptr ? frame->GetComponentImageIndex(Cy_XString(className)) : -1;
    };
    site.imageList = [](int index) -> CImageList* {
        CQDImageListArray* lists = GetImageListArray();
        return lists != nullptr && index >= 0 && index < lists->GetSize() ? lists->GetImageList(index) : nullptr;
    };
    site.platformGlobal = [](const Cy_XString& screen) { return FormEngineOf(screen); };
    site.eventHandler = []() -> Cy_PlatformEventHandler* {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetPlatformGlobalTools().GetEventHandler() : nullptr;
    };
    site.resolveServiceUrl = [](const Cy_XString& url) {
        Cy_XString resolved;
        CBarProjectModel* model = FormProjectModel();
        if (model == nullptr || model->ResolveServiceUrl(url.GetString(), &resolved, nullptr) != 1)
            return url;
        return resolved;
    };
    site.currentApplication = []() -> CTiObject* {
        CBarProjectModel* model = FormProjectModel();
        return model != nullptr ? model->GetActiveAdlItem() : nullptr;
    };
    site.refreshFrameTitle = [] {
        if (CMainFrame* frame = GetMainFrame())
            frame->UpdateTitle();
    };
    site.filterInputWhileDatasetEditing = [](HWND window, unsigned message) {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->FilterInputWhileDatasetEditing(window, message) : 0;
    };
    site.addMessage = [](const Cy_XString& line) { FormOutputLine(line); };
}

// The design form's end: the frame's window, status panes, component
// information and the default engine.
void FillDesignFormSite(CQDFormSite& site)
{
    site.mainWindow = []() -> HWND {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
    };
    site.setStatusText = [](int pane, const std::string& text) {
        if (CMainFrame* frame = GetMainFrame())
            frame->SetStatusPaneText(pane, CString::FromUtf8(text));
    };
    site.componentInfo = [](const char* className, const char* attribute, std::string& out) {
        CMainFrame* frame = GetMainFrame();
        _xmlNode* info = frame != nullptr && className != nullptr ? frame->FindComponentInfo(Cy_XString(className))
                                                                  : nullptr;
        if (info == nullptr)
            return false;
        xmlChar* value = xmlGetProp(info, reinterpret_cast<const xmlChar*>(attribute));
        out = value != nullptr ? reinterpret_cast<const char*>(value) : "";
        xmlFree(value);
        return true;
    };
    site.defaultGlobal = [] { return FormEngineOf(Cy_XString()); };
    site.addMessage = [](const std::string& line) { FormOutputLine(Cy_XString(line.c_str())); };
}

CBarProperty* FormPropertyPane()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr
               ? dynamic_cast<CBarProperty*>(frame->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId))
               : nullptr;
}

// The view's end: the frame's status and insert-mode panes and its
// Objects bar (the component toolbar), the project tree's texts and
// items, the type definition and the form-id rule.
void FillViewSite(FormViewSite& site)
{
    site.updateInsertModePane = [](HWND window) {
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr)
            return;
        auto* editor = dynamic_cast<CLumcodeedit*>(CWnd::FromHandlePermanent(window));
        frame->SetInsertMode(editor != nullptr, editor != nullptr && ::GetKeyState(VK_INSERT) & 1,
                             editor != nullptr && editor->GetReadOnly());
    };
    site.isComponentToolbarShown = [] {
        CMainFrame* frame = GetMainFrame();
        CQDCompToolBar* bar = frame != nullptr ? frame->GetObjectsBar() : nullptr;
        return bar != nullptr && bar->IsVisible();
    };
    site.showComponentToolbar = [](bool show) {
        CMainFrame* frame = GetMainFrame();
        if (CQDCompToolBar* bar = frame != nullptr ? frame->GetObjectsBar() : nullptr)
            bar->SetVisible(show ? TRUE : FALSE);
    };
    // The frame's lock while a dataset's source is edited.
    site.swallowKey = [](MSG* message) {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr && message != nullptr &&
               frame->FilterInputWhileDatasetEditing(message->hwnd, message->message) == 1;
    };
    // The property pane: its read-only bit, emptied, or showing a view's
    // design form.
    site.setPaneReadOnly = [](FormViewPane pane, bool readOnly) {
        if (CBarProperty* properties = pane == FormViewPane::kProperty ? FormPropertyPane() : nullptr)
            (void)properties->ModifyStatus(readOnly ? 0x100 : 0, readOnly ? 0 : 0x100);
    };
    site.clearProperties = [] {
        if (CBarProperty* properties = FormPropertyPane())
            (void)properties->ClearProperties();
    };
    site.showFormProperties = [](CFormDesignView* view) {
        CBarProperty* properties = FormPropertyPane();
        CQDPIDFormBase* form = view != nullptr ? view->GetDesignForm() : nullptr;
        if (properties != nullptr && form != nullptr)
            (void)properties->ShowObject(view, form->GetFormInstance());
    };
    site.typeDefinitionRoot = []() -> _xmlNode* {
        CBarProjectModel* model = FormProjectModel();
        CTiTypedefItem* typedefItem = model != nullptr ? model->GetTypedefItem() : nullptr;
        Cy_XmlDoc* document = typedefItem != nullptr ? typedefItem->GetDocument() : nullptr;
        return document != nullptr ? xmlDocGetRootElement(document->GetDocument()) : nullptr;
    };
    site.setTreeItemText = [](HTREEITEM item, const CString& text) {
        if (CBarProjectModel* model = FormProjectModel(); model != nullptr && item != nullptr)
            (void)model->GetTree().SetItemText(item, text.ToUtf8().c_str());
    };
}

// The broadcasts over the open form views, oldest first.
class OpenFormViews : public lumide::FormViewsPort {
public:
    void ApplyApplicationToForms(Cy_ApplicationObject* application) override
    {
        CTiObject* active = CQDFormCtrl::Site().currentApplication ? CQDFormCtrl::Site().currentApplication() : nullptr;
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
            CBarProjectModel* model = FormProjectModel();
            Cy_XString resolved;
            if (model == nullptr || model->ResolveServiceUrl(url.c_str(), &resolved, base.c_str()) != 1)
                continue;
            return SamePath(resolved.GetString(), path.ToUtf8());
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

FormViewsPort& FormDesignViewsPort()
{
    return g_formViews;
}

void InstallFormViews()
{
    SetTemplateViewClass(129, LUM_RUNTIME_CLASS(CFormDesignView));
    FillCanvasSite(CQDFormCtrl::Site());
    FillDesignFormSite(CQDPIDFormBase::Site());
    FillViewSite(CFormDesignView::Site());
    SetFormDesignViews(&g_formViews);
}

void RemoveFormViews()
{
    SetTemplateViewClass(129, nullptr);
    CQDFormCtrl::Site() = FormCtrlSite();
    CQDPIDFormBase::Site() = CQDFormSite();
    CFormDesignView::Site() = FormViewSite();
    SetFormDesignViews(nullptr);
}

}  // namespace lumide
