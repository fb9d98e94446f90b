// The application frame view's joining (AdlViewAssembly.h).
#include "lumide/assembly/AdlViewAssembly.h"

#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/OutputAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/adl/CAdlFrameView.h"
#include "lumide/views/adl/CAdlMenuView.h"

#include "lumdesignmodel/project/CTiObject.h"

namespace lumide {

namespace {

// Entry 2 of the IDE's image lists: the project tree's item icons.
constexpr int kTreeImageList = 2;

// Null stands for "no item" throughout: a null object and an object without a tree item give the
// same answer, and the callers below test only the result.
HTREEITEM ItemOf(CTiObject* object)
{
    return object ? reinterpret_cast<HTREEITEM>(object->GetTreeItem()) : nullptr;
}

class FrameAdlSite : public ModelAdlViewSite {
public:
    project::CBarProjectModel* Model() override { return FrameProjectModel(); }
    void ShowTreeObject(CWnd* view, CTiObject* object) override
    {
        if (CBarProperty* pane = MainFramePropertyPane())
            (void)pane->ShowTreeObject(view, object);
    }
    void AddOutputLine(int kind, const CString& line) override
    {
        CMainFrame* frame = GetMainFrame();
        // The line goes through "%s" so that percent signs in it are printed and not taken as
        // format directives.
        if (CBarMessage* output = frame ? FrameOutputPane(*frame) : nullptr)
            (void)output->AddMessage(kind, "%s", line.ToUtf8().c_str());
    }
    bool IsFocusInProjectPane() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame && frame->IsFocusInProjectExplorer();
    }
    BOOL RouteToProjectPane(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        CMainFrame* frame = GetMainFrame();
        CBarProject* pane = frame ? FrameProjectPane(*frame) : nullptr;
        // Without a frame or pane the answer is FALSE, so the command counts as not handled.
        return pane ? pane->OnCmdMsg(id, code, extra, info) : FALSE;
    }
    CImageList* ItemImages() override
    {
        CQDImageListArray* lists = GetImageListArray();
        return lists ? lists->GetImageList(kTreeImageList) : nullptr;
    }
};

}  // namespace

CTiObject* ModelAdlViewSite::InsertFrame(int type, CTiObject* parent, CTiObject* before)
{
    project::CBarProjectModel* model = Model();
    HTREEITEM item = model ? model->InsertFrameAt(type, ItemOf(parent), ItemOf(before)) : nullptr;
    // An item can only have come from a model, so testing the item also covers the model pointer.
    return item ? model->GetTree().GetItemData(item) : nullptr;
}

CTiObject* ModelAdlViewSite::AddFrameItem(_xmlNode* element, int type, CTiObject* parent, int after)
{
    project::CBarProjectModel* model = Model();
    HTREEITEM parentItem = ItemOf(parent);
    if (!model || !parentItem)
        return nullptr;
    // An `after` of 0 or less puts the item first; a larger one is looked up as a child position
    // of the parent. When that finds no child, place is null and the next line appends at the end.
    HTREEITEM place = after > 0 ? model->GetTree().GetChildItem(parentItem, after) : TVI_FIRST;
    HTREEITEM item = model->AddFrameItem(element, type, parentItem, place ? place : TVI_LAST);
    return item ? model->GetTree().GetItemData(item) : nullptr;
}

void ModelAdlViewSite::DeleteFrameItem(CTiObject* object)
{
    project::CBarProjectModel* model = Model();
    // The item is deleted through the model's tree; an object that has no tree item is left alone.
    if (HTREEITEM item = ItemOf(object); model && item)
        (void)model->GetTree().DeleteItem(item);
}

views::AdlViewSite& FrameAdlViewSite()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static FrameAdlSite site;
    return site;
}

void InstallAdlViews()
{
    SetTemplateViewClass(134, LUM_RUNTIME_CLASS(CAdlFrameView));
    SetTemplateViewClass(135, LUM_RUNTIME_CLASS(CAdlMenuView));
}

void RemoveAdlViews()
{
    // The two ids must match those set in InstallAdlViews, or a template would keep its view class
    // after the undo.
    SetTemplateViewClass(134, nullptr);
    SetTemplateViewClass(135, nullptr);
}

}  // namespace lumide
