// The layout list dialogs' site (LayoutListAssembly.h).
#include "lumide/assembly/LayoutListAssembly.h"

#include "lumide/assembly/PaneProjectPort.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/formdesigner/canvas/FormCtrlEdits.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewLayoutList.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/wizards/ui/layout/DlgLayoutSet.h"
#include "lumide/wizards/ui/screen/DlgScreenTemplateGet.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "platform/window/MessageBox.h"

namespace lumide {

namespace {

class FrameLayoutSet : public LayoutSetSite {
public:
    CTiFileItem* SelectedFileItem() override
    {
        CMainFrame* frame = GetMainFrame();
        CBarProject* pane = frame != nullptr ? FrameProjectPane(*frame) : nullptr;
        if (pane == nullptr || !pane->GetTree().GetSafeHwnd())
            return nullptr;
        HTREEITEM selected = pane->GetTree().GetSelectedItem();
        return selected != nullptr ? PaneOpenPort(*pane).GetItemFile(selected) : nullptr;
    }
    _xmlNode* ActiveApplication() override
    {
        CMainFrame* frame = GetMainFrame();
        ShellProjectPort* project = frame != nullptr ? frame->GetProjectPort() : nullptr;
        return project != nullptr ? project->GetActiveApplicationElement() : nullptr;
    }
    std::unique_ptr<wizards::LayoutListWriteSite> WriteSite(CTiFileItem* form, CTiObject* component) override
    {
        CFormDesignView* view = formview::LinkedFormDesignView(form);
        Cy_Object* owner = nullptr;
        if (view != nullptr)
            owner = component != nullptr ? component->GetObject() : view->GetDesignForm();
        return std::make_unique<formview::FormViewLayoutListSite>(view, owner);
    }
    bool FormSize(CTiFileItem* form, int& width, int& height) override
    {
        Cy_Rect position;
        if (form == nullptr || !formedits::PositionRect(form, position) || position.IsEmpty())
            return false;
        width = int(position.Width());
        height = int(position.Height());
        return true;
    }
    bool ComponentSize(CTiObject* component, int& width, int& height) override
    {
        auto* form = component != nullptr ? dynamic_cast<CTiFileItem*>(component->GetFDLItem()) : nullptr;
        CFormDesignView* view = formview::LinkedFormDesignView(form);
        CQDPIDFormBase* design = view != nullptr ? view->GetDesignForm() : nullptr;
        if (design == nullptr || component->GetObject() == nullptr)
            return false;
        const Cy_Rect area = design->GetRectRoot(component->GetObject(), CYGETRECT_FORM, CYGETSTEPRECT_NONE);
        width = int(area.Width());
        height = int(area.Height());
        return true;
    }
    bool RunTemplatePicker(CWnd* owner, wizards::LayoutListTable& rows) override
    {
        CDlgScreenTemplateGet picker(owner);
        picker.SetTarget(&rows);
        return picker.DoModal() == IDOK;
    }
};

}  // namespace

LayoutSetSite& FrameLayoutSetSite()
{
    static FrameLayoutSet site;
    return site;
}

INT_PTR RunLayoutList(CWnd* parent, CTiFileItem* item)
{
    CDlgLayoutSet dialog(parent, &FrameLayoutSetSite());
    dialog.SetFileItem(item);
    return dialog.DoModal();
}

bool RunSubLayoutList(CWnd* parent, CTiObject* component)
{
    if (component == nullptr)
        return false;
    CDlgSubLayoutSet dialog(parent, &FrameLayoutSetSite());
    dialog.SetObject(component);
    return dialog.DoModal() == IDOK;
}

}  // namespace lumide
