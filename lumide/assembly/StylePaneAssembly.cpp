// Pane 3915 over the main frame: the property pane it writes through, the
// active view, the frame's dataset editing lock.
#include "lumide/assembly/StylePaneAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/core/ViewHost.h"
#include "lumide/dialogs/colour/CDlgColorPicker.h"

#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/css/view/CCSSView.h"
#include "lumide/views/style/CBarStyleProperty.h"
#include "lumide/views/style/pages/StylePageSet.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumuikit/docking/CXTPDockingPane.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using lumide::style::kStylePaneId;

class FrameStyleSite : public lumide::style::StylePaneSite {
public:
    CBarProperty* PropertyPane() override { return lumide::MainFramePropertyPane(); }
    bool HasActiveView() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr && frame->m_viewManager.GetActiveView() != nullptr;
    }
    // What the property pane shows is the frame's current object; a
    // component of a form view is found among its form's items.
    CTiObject* CurrentProjectObject() override
    {
        CBarProperty* pane = PropertyPane();
        if (pane == nullptr)
            return nullptr;
        if (pane->GetGrid().m_pTiObject != nullptr)
            return pane->GetGrid().m_pTiObject;
        auto* view = dynamic_cast<CFormDesignView*>(pane->GetLinkedView());
        CTiFDLItem* form = view != nullptr ? view->GetFDLItem() : nullptr;
        Cy_Object* object = pane->GetGrid().m_pObject;
        return form != nullptr && object != nullptr ? form->FindObjectItem(object) : nullptr;
    }
    Cy_Object* CurrentDesignObject() override
    {
        CBarProperty* pane = PropertyPane();
        return pane != nullptr ? pane->GetGrid().m_pObject : nullptr;
    }
    bool IsAnyDocumentViewOpen() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr && frame->m_viewManager.GetFrameCount() > 0;
    }
    bool IsDesignOrCssViewOpen() override { return !CFormDesignView::OpenViews().empty(); }
    bool FilterFrameInput(MSG* msg) override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr && frame->FilterInputWhileDatasetEditing(msg->hwnd, msg->message) != 0;
    }
    bool TranslateFrameAccelerator(MSG* msg) override { return lumide::AssembledViewHost().TranslateMainAccelerator(msg); }
};

// The site keeps no state of its own: one serves the frame's pane.
FrameStyleSite& Site()
{
    static FrameStyleSite site;
    return site;
}

// The image ids of the application's globals, as the design-time engine
// of the active form view holds them; for a theme's style sheet, the
// theme's own images.
std::vector<std::string> ApplicationImageIds()
{
    std::vector<std::string> ids;
    CMainFrame* frame = GetMainFrame();
    if (auto* sheet = frame != nullptr ? dynamic_cast<CCSSView*>(frame->m_viewManager.GetActiveView()) : nullptr)
        return sheet->GetThemeImages();
    auto* view = frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->m_viewManager.GetActiveView()) : nullptr;
    Cy_PlatformGlobal* global = view != nullptr ? view->GetCanvasSites().engine.PlatformGlobal(Cy_XString()) : nullptr;
    Cy_GlobalVariableContext* context = global != nullptr ? global->GetGlobalVariableContext() : nullptr;
    if (context == nullptr)
        return ids;
    const Cy_ImageUrl& images = context->GetImageUrlList();
    for (int i = 0; images.Get() && i < images->GetCount(); ++i)
        if (const char* name = images->GetKeyAt(i); name != nullptr && *name)
            ids.emplace_back(name);
    return ids;
}

// A chosen image file as a style value: the service URL when a service of
// the project holds its folder, else the path relative to the active form
// view's file; empty when neither applies.
std::string ImageValueOf(const std::string& path)
{
    Cy_XString value;
    if (lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
        model != nullptr && model->MakeServiceUrl(path.c_str(), &value) && !value.IsEmpty())
        return value.GetString();
    CMainFrame* frame = GetMainFrame();
    auto* view = frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->m_viewManager.GetActiveView()) : nullptr;
    const std::string form = view != nullptr ? view->GetFilePath().ToUtf8() : std::string();
    if (form.empty())
        return std::string();
    Cy_XString absolute(path.c_str()), relative;
    if (CTiFile::GetRelativePath(Cy_XString(form.c_str()), absolute, relative, 0) < 0 || relative.IsEmpty())
        return std::string();
    return relative.GetString();
}

// A swatch's colour chosen in the colour picker dialog.
class DialogColourPicker : public lumide::style::ColourPicker {
public:
    std::optional<lumide::style::PickedColour> Pick(int32_t start) override
    {
        CDlgColorPicker dialog(static_cast<uint32_t>(start));
        if (dialog.DoModal() != IDOK)
            return std::nullopt;
        const lumide::dialogs::ColorComponents& picked = dialog.GetNewColor();
        return lumide::style::PickedColour{picked.red, picked.green, picked.blue, picked.alpha};
    }
};

// The frame's pane with its pages.
class AssembledStylePane : public CBarStyleProperty {
public:
    AssembledStylePane() : CBarStyleProperty(Site()), m_pages(Rows())
    {
        m_pages.Background().SetImageIds(ApplicationImageIds);
        m_pages.Background().SetImageValueOf(ImageValueOf);
        m_pages.SetFrameAccelerators([](MSG* msg) { return Site().TranslateFrameAccelerator(msg); });
        m_pages.SetColourPicker(&m_picker);
        SetPages(&m_pages);
    }

private:
    DialogColourPicker m_picker;
    lumide::style::StylePageSet m_pages;
};

}  // namespace

namespace lumide {

CBarStyleProperty* FrameStylePane()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? dynamic_cast<CBarStyleProperty*>(frame->m_paneManager.GetPaneWindow(kStylePaneId))
                            : nullptr;
}

void ShowInFrameStylePane(Cy_Object* object)
{
    CMainFrame* frame = GetMainFrame();
    CXTPDockingPane* pane = frame != nullptr ? frame->m_paneManager.FindPane(kStylePaneId) : nullptr;
    CBarStyleProperty* window = FrameStylePane();
    if (pane == nullptr || pane->IsClosed() || window == nullptr || window->GetSafeHwnd() == nullptr)
        return;
    window->ShowObject(object);
}

void InstallStylePane()
{
    RegisterPaneFactory(kStylePaneId, [](const PaneInfo&) { return std::make_unique<AssembledStylePane>(); });
}

void RemoveStylePane()
{
    RemovePaneFactory(kStylePaneId);
}

}  // namespace lumide
