// The hotkey list over the form's design view (HotKeyListAssembly.h).
#include "lumide/assembly/HotKeyListAssembly.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/dialogs/hotkeys/CDlgNewHotKeyList.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewLayoutList.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumwidgets/Menu/Cy_Menu.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <unistd.h>

namespace lumide {
namespace {

constexpr UINT kCloseUndoStep = 2127;

class ViewHotKeySite : public dialogs::HotKeyListSite {
public:
    explicit ViewHotKeySite(CFormDesignView& view) : m_view(view) {}

    bool ViewReadOnly() override { return m_view.CQDView::IsReadOnly() != FALSE; }
    _xmlNode* ShownNamedLayout() override
    {
        return m_view.ShowsNonDefaultLayout() ? m_view.GetShownFormLayout() : nullptr;
    }
    bool IsMenu(Cy_Object* object) override { return dynamic_cast<Cy_Menu*>(object) != nullptr; }
    CTiObject* FindGlobalDataset(const std::string& name) override
    {
        project::CBarProjectModel* model = FrameProjectModel();
        CTiGlobalvarsItem* globals = model != nullptr ? model->GetGlobalvarsItem() : nullptr;
        HTREEITEM item = globals != nullptr ? globals->GetTreeItem() : nullptr;
        return item != nullptr ? FindDataset(model->GetTree(), item, name) : nullptr;
    }
    bool GlobalDatasetsReadOnly() override
    {
        project::CBarProjectModel* model = FrameProjectModel();
        CTiGlobalvarsItem* globals = model != nullptr ? model->GetGlobalvarsItem() : nullptr;
        if (globals == nullptr || globals->GetFile() == nullptr)
            return true;
        const std::string path = globals->GetFile()->GetFileFullPath().GetString();
        CMainFrame* frame = GetMainFrame();
        return ::access(path.c_str(), W_OK) != 0 ||
               (frame != nullptr && frame->GetProjectHooks().IsFileOpenInView(path.c_str()));
    }
    bool OfferToCanvas(CTiObject* owner, const CString& value) override
    {
        CQDFormCtrl* canvas = m_view.GetCanvasHost();
        if (canvas == nullptr)
            return false;
        CTiPropGridItemHotKey row(CString(u"hotkey"));
        row.SetHotKey(value);
        return canvas->ApplyPropertyEdit(owner, &row) == 1;
    }
    CTiUndoItem* PendingUndo() override
    {
        CQDFormCtrl* canvas = m_view.GetCanvasHost();
        return canvas != nullptr ? canvas->GetPendingUndo() : nullptr;
    }

private:
    static CTiObject* FindDataset(project::CQDFilterTreeModel& tree, HTREEITEM parent, const std::string& name)
    {
        for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child)) {
            CTiObject* object = tree.GetItemData(child);
            if (tree.GetItemType(child) == project::kItemDataset && object != nullptr &&
                object->GetName() != nullptr && name == object->GetName())
                return object;
            if (CTiObject* below = FindDataset(tree, child, name))
                return below;
        }
        return nullptr;
    }

    CFormDesignView& m_view;
};

std::string FormNameOf(CTiFDLItem* form)
{
    std::string name = form->GetName() != nullptr ? form->GetName() : "";
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

}  // namespace

INT_PTR RunHotKeyList(CTiFDLItem* form)
{
    CFormDesignView* view = form != nullptr ? formview::LinkedFormDesignView(form) : nullptr;
    if (view == nullptr)
        return IDCANCEL;
    ViewHotKeySite site(*view);
    std::string layout;
    if (_xmlNode* shown = site.ShownNamedLayout()) {
        xmlChar* name = xmlGetProp(shown, BAD_CAST "name");
        layout = name != nullptr ? reinterpret_cast<const char*>(name) : "";
        xmlFree(name);
    }
    CDlgNewHotKeyList dialog(form, site, FormNameOf(form), layout, view);
    dialog.SetCloseUndoStep([view] {
        if (CQDFormCtrl* canvas = view->GetCanvasHost())
            ::SendMessageW(canvas->GetSafeHwnd(), kCloseUndoStep, 0, 0);
    });
    return dialog.DoModal();
}

}  // namespace lumide
