// The design canvas's sites over the main frame (FormCanvasSites.h).
#include "lumide/assembly/FormCanvasSites.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/assembly/ContentsAssembly.h"
#include "lumide/assembly/PanesAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/database/query/CBarQuery.h"
#include "lumide/frame/open/OpenPorts.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/panes/dataset/CBarDataset.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/upgrade/ProjectUpgrade.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/tree.h>

namespace lumide {

namespace {

using project::CBarProjectModel;

// Lets the design canvas reach the main frame, its panes, the design engines and the project model
// without holding pointers to them. Four site classes split the work, and FrameCanvasSites joins
// one static object of each into the set that is handed out. They carry no state: a call fetches
// the frame, pane or model it needs, tests it for null and forwards, so a canvas may outlive a
// pane or call before one exists. RebuildFormItem is the exception to plain forwarding, as it
// replaces part of the project tree in a fixed order.
class FrameShell : public FrameShellSite {
public:
    std::optional<BOOL> RouteCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        CMainFrame* frame = GetMainFrame();
        // Without a frame the optional holds FALSE, not nothing. The upcast names the base's
        // OnCmdMsg; being virtual, the frame's own override still runs.
        return frame != nullptr && static_cast<CCmdTarget*>(frame)->OnCmdMsg(id, code, extra, info);
    }
    HACCEL Accelerators() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetDefaultAccelerator() : nullptr;
    }
    CXTPCommandBars* CommandBars() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetCommandBars() : nullptr;
    }
    void SetStatusText(int pane, const Cy_XString& text) override
    {
        // A string may give a null pointer for its text, so an empty literal takes its place
        // before the conversion.
        if (CMainFrame* frame = GetMainFrame())
            frame->SetStatusPaneText(pane, CString::FromUtf8(text.GetString() ? text.GetString() : ""));
    }
    void RefreshFrameTitle() override
    {
        if (CMainFrame* frame = GetMainFrame())
            frame->UpdateTitle();
    }
    int FilterInputWhileDatasetEditing(HWND window, unsigned message) override
    {
        CMainFrame* frame = GetMainFrame();
        // Without a frame the answer is 0, which differs from the 1 that the form view's
        // SwallowKey takes as swallowed.
        return frame != nullptr ? frame->FilterInputWhileDatasetEditing(window, message) : 0;
    }
    void AddMessage(const Cy_XString& line) override
    {
        // The open port is tested as well as the frame; a line sent while either is missing is
        // dropped.
        if (CMainFrame* frame = GetMainFrame(); frame != nullptr && frame->GetOpenPort() != nullptr)
            frame->GetOpenPort()->AddOutputLine(CString::FromUtf8(line.GetString() ? line.GetString() : ""));
    }
    bool EditEllipticalArc(std::array<int, 5>& values) override { return RunEllipticalArcDialog(values); }
    HWND QueryPane() override
    {
        ::CBarQuery* pane = FrameQueryPane();
        // GetSafeHwnd also covers a pane object whose window has not been created: it answers
        // null.
        return pane != nullptr ? pane->GetSafeHwnd() : nullptr;
    }
    HWND DatasetPane() override
    {
        CBarDataset* pane = MainFrameDatasetPane();
        return pane != nullptr ? pane->GetSafeHwnd() : nullptr;
    }
    void RefreshDatasetPane(int show, int clear) override
    {
        if (CBarDataset* pane = MainFrameDatasetPane())
            pane->Refresh(show, clear);
    }
};

class FrameComponentImages : public ComponentImageSite {
public:
    int ImageIndexOfClass(const char* className) override
    {
        CMainFrame* frame = GetMainFrame();
        // -1 means no icon, since 0 is a valid image index.
        return frame != nullptr && className != nullptr ? frame->GetComponentImageIndex(Cy_XString(className)) : -1;
    }
    CImageList* ImageList(int index) override
    {
        CQDImageListArray* lists = GetImageListArray();
        // With three lists, 0 to 2 are answered; -1 and 3 give null without reaching the array.
        return lists != nullptr && index >= 0 && index < lists->GetSize() ? lists->GetImageList(index) : nullptr;
    }
};

class FrameDesignEngines : public DesignEngineSite {
public:
    Cy_PlatformGlobal* PlatformGlobal(const Cy_XString& screen) override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetPlatformGlobalTools().GetPlatformGlobal(screen, 1) : nullptr;
    }
    Cy_PlatformEventHandler* EventHandler() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetPlatformGlobalTools().GetEventHandler() : nullptr;
    }
    // A definition older than the current format is converted, with the
    // user's consent and a backup, before the canvas takes it: what the
    // designer saves afterwards is of the current format and opens again
    // without the previous version's warning.
    std::optional<int> ConfirmUpgrade(CTiFDLItem* item) override { return project::UpgradeFormItem(item); }
    Cy_XString ResolveServiceUrl(const Cy_XString& url) override
    {
        Cy_XString resolved;
        CBarProjectModel* model = FrameProjectModel();
        // Only a result of 1 counts as resolved. Otherwise the caller gets its own URL back
        // unchanged, so the answer alone does not tell whether resolving worked. No base file is
        // given here.
        if (model == nullptr || model->ResolveServiceUrl(url.GetString(), &resolved, nullptr) != 1)
            return url;
        return resolved;
    }
    void LoadStageDone() override
    {
        if (CMainFrame* frame = GetMainFrame())
            frame->StepFormOpenProgress();
    }
};

class FrameProjectItems : public ProjectItemSite {
public:
    CTiObject* CurrentApplication() override
    {
        CBarProjectModel* model = FrameProjectModel();
        return model != nullptr ? model->GetActiveAdlItem() : nullptr;
    }
    // The form's document was parsed again (a source text applied, a
    // snapshot restored): the item and the items below its tree item held
    // elements of the old tree, so the item takes the new `Form` element
    // and the items below are made again from it.
    void RebuildFormItem(CTiFDLItem* item) override
    {
        CBarProjectModel* model = FrameProjectModel();
        HTREEITEM formItem = item != nullptr ? item->GetTreeItem() : nullptr;
        Cy_XmlDoc* document = item != nullptr ? item->GetDocument() : nullptr;
        _xmlNode* root = document != nullptr ? document->GetRootNode() : nullptr;
        // Everything needed is checked before the first change, so an early return leaves the item
        // and its tree as they were.
        if (model == nullptr || formItem == nullptr || root == nullptr)
            return;
        _xmlNode* form = root->children;
        // Only direct children of the root are looked at; text nodes are stepped over and case is
        // ignored, so whitespace followed by "form" ends on the second node.
        while (form != nullptr &&
               (form->type != XML_ELEMENT_NODE || xmlStrcasecmp(form->name, BAD_CAST "Form") != 0))
            form = form->next;
        if (form == nullptr)
            return;
        // The new element must be set before the reload: LoadFormTree is handed the item and its
        // tree item, not the element.
        item->SetNode(form);
        // The first child is asked for afresh on each pass, since the one just deleted can't lead
        // to its sibling. A refused delete must leave the loop, or the same child would come back
        // without end.
        while (HTREEITEM child = model->GetTree().GetChildItem(formItem))
            if (!model->GetTree().DeleteItem(child))
                return;
        (void)model->LoadFormTree(item, formItem);
    }
    std::optional<HTREEITEM> AddProjectItem(const char* text, _xmlNode* element, int type, HTREEITEM folder) override
    {
        CBarProjectModel* model = FrameProjectModel();
        // Without a model or a text the optional is set and holds a null item; it is not empty.
        return model != nullptr && text != nullptr ? model->AddFileItem(text, element, type, folder) : nullptr;
    }
};

}  // namespace

const CanvasSites& FrameCanvasSites()
{
    // The four sites are declared before the set made from them, so they are built earlier and
    // destroyed later than it. All are made on the first call and stay until the process ends.
    static FrameShell shell;
    static FrameComponentImages images;
    static FrameDesignEngines engines;
    static FrameProjectItems items;
    static const CanvasSites sites{shell, images, engines, items};
    return sites;
}

}  // namespace lumide
